/*
 * Tests TBonusChoice, which splits a bonus setting into preset lines and separator lines, rebuilds
 * the setting from them, composes a movie's bonus text from the lines chosen in the chooser, and
 * gathers the distinct bonus lines of a movie collection. Each test feeds plain string lists and
 * compares the returned lists or CRLF-joined text.
 */
#include "tbonuschoice.h"

#include "tconfiguration.h"
#include "tmoviecollection.h"

#include <gtest/gtest.h>

namespace {

// The chooser's separator entry; in the chosen list it expands to the text of every separator
// entry of the setting, in setting order.
const QString sep = QStringLiteral("<Séparateur>");

TEST(BonusChoiceTest, ComposeAppendsEachChosenLineAndExpandsTheSeparator)
{
    // Two separator entries, one carrying text after the marker and one bare, so one separator
    // choice yields two lines: the text and an empty line.
    const QStringList setting = {QStringLiteral("Making of"), QStringLiteral("[Sep]--- Disque suivant ---"),
                                 QStringLiteral("Bande annonce"), QStringLiteral("[Sep]")};
    const struct
    {
        const char *name;
        QString current;
        bool replace;
        QStringList chosen;
        QString expected;
    } cases[] = {
        {"two separator entries give their text and an empty line",
         {},
         false,
         {QStringLiteral("Making of"), sep, QStringLiteral("Bande annonce")},
         QStringLiteral("Making of\r\n--- Disque suivant ---\r\n\r\nBande annonce\r\n")},
        {"replace drops the current text",
         QStringLiteral("Ancien\r\n"),
         true,
         {QStringLiteral("Making of")},
         QStringLiteral("Making of\r\n")},
        {"appending keeps the current text",
         QStringLiteral("Ancien\r\n"),
         false,
         {QStringLiteral("Making of")},
         QStringLiteral("Ancien\r\nMaking of\r\n")},
        {"appended lines start on a line of their own",
         QStringLiteral("Ancien"),
         false,
         {QStringLiteral("Making of")},
         QStringLiteral("Ancien\r\nMaking of\r\n")},
        {"nothing chosen and replace empties", QStringLiteral("Ancien"), true, {}, QString()},
        {"a chosen line is copied as it is",
         {},
         false,
         {QStringLiteral("\"Scènes coupées\"")},
         QStringLiteral("\"Scènes coupées\"\r\n")},
    };
    // Each case composes from scratch with the same setting; SCOPED_TRACE names the failing case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TBonusChoice::compose(c.current, c.replace, c.chosen, setting), c.expected);
    }
}

// With no separator entry in the setting, the separator choice expands to nothing and only the
// real line is written.
TEST(BonusChoiceTest, TheSeparatorWithoutSeparatorEntriesAddsNothing)
{
    EXPECT_EQ(
        TBonusChoice::compose({}, false, {sep, QStringLiteral("Making of")}, {QStringLiteral("Making of")}),
        QStringLiteral("Making of\r\n"));
}

// The marker at the start makes a separator entry; elsewhere in the text it leaves the entry a
// preset, so "Bêtisier [Sep] inclus" is kept among the presets.
TEST(BonusChoiceTest, TheSettingSplitsIntoPresetsAndSeparatorsAndJoinsBack)
{
    const QStringList setting = {QStringLiteral("Making of"), QStringLiteral("[Sep]--- Disque ---"),
                                 QStringLiteral("Bêtisier [Sep] inclus"), QStringLiteral("[Sep]")};
    const QStringList presets = TBonusChoice::presetLines(setting);
    const QStringList separators = TBonusChoice::separatorLines(setting);
    EXPECT_EQ(presets, QStringList({QStringLiteral("Making of"), QStringLiteral("Bêtisier [Sep] inclus")}));
    EXPECT_EQ(separators, QStringList({QStringLiteral("--- Disque ---"), QString()}));
    // Join puts all presets first, then each separator with the marker prefixed back, so the order
    // can differ from the original setting while the entries stay the same.
    EXPECT_EQ(TBonusChoice::join(presets, separators),
              QStringList({QStringLiteral("Making of"), QStringLiteral("Bêtisier [Sep] inclus"),
                           QStringLiteral("[Sep]--- Disque ---"), QStringLiteral("[Sep]")}));

    // The chooser offers only the entries without the marker anywhere; the separator button
    // has something to insert as soon as one entry holds it.
    EXPECT_EQ(TBonusChoice::availableLines(setting), QStringList({QStringLiteral("Making of")}));
    EXPECT_TRUE(TBonusChoice::hasSeparator({QStringLiteral("Bêtisier [Sep] inclus")}));
    EXPECT_FALSE(TBonusChoice::hasSeparator({QStringLiteral("Making of")}));
}

// Bonus texts split on CRLF and on bare LF; lines are trimmed, blanks dropped, and "  bande
// ANNONCE " merges with "Bande annonce" regardless of case and spaces.
TEST(BonusChoiceTest, TheMoviesGiveTheirDistinctBonusLinesSorted)
{
    TConfiguration settings;
    TMovieCollection movies;
    for (const QString &bonus :
         {QStringLiteral("Making of\r\nBande annonce\r\n"),
          QStringLiteral("  bande ANNONCE \r\n\r\nÉpilogue\nCommentaires audio"), QString()}) {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetBonus(bonus);
        movies.add(std::move(movie));
    }
    // The sort puts "Épilogue" between "Commentaires audio" and "Making of", not after them.
    EXPECT_EQ(TBonusChoice::fromMovies(movies),
              QStringList({QStringLiteral("Bande annonce"), QStringLiteral("Commentaires audio"),
                           QStringLiteral("Épilogue"), QStringLiteral("Making of")}));
    // An empty collection gives an empty list.
    EXPECT_TRUE(TBonusChoice::fromMovies(TMovieCollection()).isEmpty());
}

} // namespace
