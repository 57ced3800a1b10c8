/*
 * Checks the static helpers of TMovieDisplayLines that turn movie data into display text. They
 * build an artist line from one TMovieArtistEntry, build language and subtitle lists from a
 * movie's parallel lists, and report whether a merged movie's artist, language or subtitle group
 * is undecided. Each test builds a TConfiguration, sets only the switches it relies on, and
 * compares the helpers' results with literal expected strings.
 */
#include "tconfiguration.h"
#include "tmovie.h"
#include "tmoviedisplaylines.h"

#include <gtest/gtest.h>

namespace {

// Converts UTF-8 literals in the order last name, first name, nickname, role, character, so
// accented test data such as "Léa" reaches the entry intact.
TMovieArtistEntry entry(const char *last, const char *first, const char *nick, const char *role, const char *character)
{
    return {QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(nick), QString::fromUtf8(role),
            QString::fromUtf8(character)};
}

} // namespace

TEST(MovieDisplayLines, ArtistLines)
{
    TConfiguration settings;
    // With LastNameFirst the last name comes before the first name, as in "Lestrade Jean-Marc".
    settings.LastNameFirst = true;
    // Under this value the cases below expect the role in capitals: "Acteur" gives "ACTEUR" and
    // "Réalisateur" gives "RÉALISATEUR".
    settings.RoleCaseLetter = 2;
    const struct
    {
        TMovieArtistEntry entry;
        const char *line;
    } cases[] = {
        {entry("Lestrade", "Jean-Marc", "", "Acteur", "Le maire"), "Lestrade Jean-Marc (ACTEUR) - Le maire"},
        {entry("Lestrade", "Jean-Marc", "Jimbo", "", ""), "Jimbo"},
        {entry("", "Léa", "", "Réalisateur", ""), "Léa (RÉALISATEUR)"},
        {entry("Roux", "", "", "", "Anna"), "Roux - Anna"},
    };
    // The cases expect a nickname to replace both names ("Jimbo"), an empty role to drop its
    // parentheses, and an empty character to drop the " - " part.
    for (const auto &c : cases)
        EXPECT_EQ(TMovieDisplayLines::artistLine(c.entry, settings), QString::fromUtf8(c.line));
}

TEST(MovieDisplayLines, LanguagesAndSubtitlesWithReplacementText)
{
    TConfiguration settings;
    // Under this value the expected results capitalise each word's first letter: "français" gives
    // "Français" and "5.1 dts" gives "5.1 Dts".
    settings.RoleCaseLetter = 3;
    // Entries equal to the replacement string count as empty. The third language gives " (2.0)",
    // the second format adds no parentheses to "Anglais", and the second subtitle comes back as an
    // empty string.
    settings.ReplaceEmptyFields = true;
    settings.ReplacementString = QStringLiteral("--");
    TMovie movie(settings);
    movie.Languages.assign({QStringLiteral("français"), QStringLiteral("anglais"), QStringLiteral("--")});
    movie.Formats.assign({QStringLiteral("5.1 dts"), QStringLiteral("--"), QStringLiteral("2.0")});
    movie.Subtitles.assign({QStringLiteral("néerlandais"), QStringLiteral("--")});
    EXPECT_EQ(TMovieDisplayLines::languages(movie, settings),
              (QStringList{QStringLiteral("Français (5.1 Dts)"), QStringLiteral("Anglais"), QStringLiteral(" (2.0)")}));
    EXPECT_EQ(TMovieDisplayLines::subtitles(movie, settings), (QStringList{QStringLiteral("Néerlandais"), QString()}));
}

TEST(MovieDisplayLines, UndecidedGroupsOfAMergedMovie)
{
    TConfiguration settings;
    TMovie first(settings), second(settings);
    first.ArtistLastNames.assign({QStringLiteral("Roux")});
    first.ArtistFirstNames.assign({QString()});
    first.ArtistNickNames.assign({QString()});
    first.ArtistRoles.assign({QStringLiteral("Acteur")});
    first.ArtistCharacters.assign({QString()});
    // The second movie copies the first and differs only in the role of its single artist.
    second.assign(first);
    second.ArtistRoles.put(0, QStringLiteral("Actrice"));
    first.Subtitles.assign({QStringLiteral("anglais")});
    second.Subtitles.assign({QStringLiteral("anglais")});

    TMovie working(settings);
    working.assign(first);
    // Before the merge the working movie holds one movie's data, so nothing is undecided. After
    // merging the differing role the artists become undecided, while the identical subtitles and
    // the two empty language lists stay decided.
    EXPECT_FALSE(TMovieDisplayLines::artistsUndecided(working));
    working.merge(second);
    EXPECT_TRUE(TMovieDisplayLines::artistsUndecided(working));
    EXPECT_FALSE(TMovieDisplayLines::languagesUndecided(working)) << "both movies have no languages";
    EXPECT_FALSE(TMovieDisplayLines::subtitlesUndecided(working));
}
