/*
 * Tests search and replace over movies and artists: the static replaced() rule on a single value,
 * then replaceInMovies and replaceInArtists applying it to chosen fields with optional
 * confirmation. The fixture owns each movie through a unique_ptr, while the list handed to the
 * replacement holds raw pointers. TScriptedPrompts answers questions from the queue set by
 * expect() and records what was shown. Fields are picked by their French captions, so the indices
 * follow the caption lists.
 */
#include "tartist.h"
#include "tconfiguration.h"
#include "tmovie.h"
#include "tscriptedprompts.h"
#include "ttextreplacement.h"

#include <gtest/gtest.h>

namespace {

class TextReplacementTest : public testing::Test
{
protected:
    // Only the unique_ptrs move when owned grows, never the movies themselves, so the pointers
    // kept in movies stay valid.
    TMovie *addMovie(const QString &title, const QString &comments = QString())
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(title);
        movie->SetComments(comments);
        owned.push_back(std::move(movie));
        movies.append(owned.back().get());
        return owned.back().get();
    }
    // Gives -1 when the caption is not among the movie fields.
    static int field(const char *choice) { return int(TTextReplacement::movieFields().indexOf(QString::fromUtf8(choice))); }

    TConfiguration settings;
    TScriptedPrompts prompts;
    // Declared after prompts, so prompts is already constructed when it is passed in.
    TTextReplacement replacement{prompts};
    std::vector<std::unique_ptr<TMovie>> owned;
    QList<TMovie *> movies;
};

TEST_F(TextReplacementTest, ValueRulesAsATable)
{
    const struct
    {
        const char *value;
        const char *search;
        bool partial;
        bool ignoreCase;
        std::optional<const char *> result;
    } rows[] = {
        {"La Brume", "la brume", false, true, "X"},
        {"La Brume", "la brume", false, false, std::nullopt},
        {"La Brume du soir", "brume", false, true, std::nullopt},
        {"La Brume et la BRUME", "brume", true, true, "La X et la X"},
        {"La Brume et la BRUME", "BRUME", true, false, "La Brume et la X"},
        {"abc", "", true, false, std::nullopt},
        {"", "", false, false, "X"},
    };
    // In whole mode the entire value must match; partial mode replaces every occurrence.
    // ignoreCase decides whether BRUME matches brume, and nullopt means nothing changed. An empty
    // search changes nothing in partial mode, while an empty value matches it in whole mode.
    for (const auto &row : rows) {
        const std::optional<QString> result =
            TTextReplacement::replaced(QString::fromUtf8(row.value), QString::fromUtf8(row.search), QStringLiteral("X"),
                                       row.partial, row.ignoreCase);
        EXPECT_EQ(result, row.result ? std::optional<QString>(QString::fromUtf8(*row.result)) : std::nullopt)
            << row.value << " / " << row.search;
    }
}

TEST_F(TextReplacementTest, WholeFieldWithCaseIgnoredLeavesOtherTitles)
{
    TMovie *same = addMovie(QStringLiteral("LA BRUME"));
    TMovie *other = addMovie(QStringLiteral("La brume du soir"));
    TReplaceRequest request{QStringLiteral("la brume"), QStringLiteral("Le Brouillard")};
    request.field = field("Titre");
    request.confirm = false;
    request.ignoreCase = true;
    // No confirmation is asked. Only the title equal to the search apart from case changes, and
    // one progress caption is recorded.
    EXPECT_EQ(replacement.replaceInMovies(movies, request), 1);
    EXPECT_EQ(same->Title(), QStringLiteral("Le Brouillard"));
    EXPECT_EQ(other->Title(), QStringLiteral("La brume du soir"));
    EXPECT_EQ(prompts.progressCaptions, QStringList{QStringLiteral("Remplacement")});
}

TEST_F(TextReplacementTest, ForcedPartialFieldsReplaceInsideWhateverTheBoxSays)
{
    TMovie *movie = addMovie(QStringLiteral("Titre"), QStringLiteral("Un Film, un FILM et un autre"));
    movie->Pictures.assign({QStringLiteral("/img/film.jpg"), QStringLiteral("/img/autre.jpg")});
    movie->Languages.assign({QStringLiteral("Français"), QStringLiteral("Anglais")});
    TReplaceRequest request{QStringLiteral("film"), QStringLiteral("long-métrage")};
    request.field = field("Commentaire");
    request.confirm = false;
    request.ignoreCase = true;
    // The comment is replaced inside its text. Both occurrences make one changed value, which is
    // what the returned 1 counts.
    EXPECT_EQ(replacement.replaceInMovies(movies, request), 1);
    EXPECT_EQ(movie->Comments(), QStringLiteral("Un long-métrage, un long-métrage et un autre"));
    request.field = field("Images (nom du fichier)");
    // Each picture entry is searched inside, and only the first one contains film.
    EXPECT_EQ(replacement.replaceInMovies(movies, request), 1);
    EXPECT_EQ(movie->Pictures.items(), (QStringList{QStringLiteral("/img/long-métrage.jpg"), QStringLiteral("/img/autre.jpg")}));
    // A list field of whole entries: the second entry alone matches.
    TReplaceRequest language{QStringLiteral("Anglais"), QStringLiteral("English")};
    language.field = field("Langue");
    language.confirm = false;
    EXPECT_EQ(replacement.replaceInMovies(movies, language), 1);
    EXPECT_EQ(movie->Languages.items(), (QStringList{QStringLiteral("Français"), QStringLiteral("English")}));
}

TEST_F(TextReplacementTest, ConfirmationAnswersYesNoAllCancel)
{
    TMovie *a = addMovie(QStringLiteral("brume"), QStringLiteral("brume"));
    TMovie *b = addMovie(QStringLiteral("brume"), QStringLiteral("brume"));
    TMovie *c = addMovie(QStringLiteral("brume"));
    TReplaceRequest request{QStringLiteral("brume"), QStringLiteral("neige")};
    request.field = int(TTextReplacement::movieFields().size()) - 1; // "Tous"
    // Yes for a's title, No for a's comment, Cancel at b: b and c stay unchanged.
    prompts.expect({TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel});
    // Cancel ends the whole run: the count covers only a's title, and nothing after b's first
    // question is changed.
    EXPECT_EQ(replacement.replaceInMovies(movies, request), 1);
    EXPECT_EQ(a->Title(), QStringLiteral("neige"));
    EXPECT_EQ(a->Comments(), QStringLiteral("brume"));
    EXPECT_EQ(b->Title(), QStringLiteral("brume"));
    EXPECT_EQ(c->Title(), QStringLiteral("brume"));
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(prompts.shown.at(0).buttons, TPromptButtons::YesNoCancelAll);
    EXPECT_EQ(prompts.shown.at(0).text,
              QStringLiteral("La chaîne de caractère recherchée a été trouvée dans le titre du film 'brume'. "
                             "Voulez-vous effectuer le remplacement ?"));
    // The second question already names the movie by its new title, because the title was replaced
    // before its comment was searched.
    EXPECT_EQ(prompts.shown.at(1).text,
              QStringLiteral("La chaîne de caractère recherchée a été trouvée dans une partie du commentaire du film "
                             "'neige'. Voulez-vous effectuer le remplacement ?"));
    // All answers every further match at once.
    prompts.shown.clear();
    prompts.expect({TPromptAnswer::All});
    // Four values still match: a's comment, b's title and comment, and c's title. All answers the
    // first question, and the rest change without asking.
    EXPECT_EQ(replacement.replaceInMovies(movies, request), 4);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(c->Title(), QStringLiteral("neige"));
    EXPECT_EQ(a->Comments(), QStringLiteral("neige"));
}

TEST_F(TextReplacementTest, ArtistFieldsAndQuestion)
{
    TArtist artist(settings);
    artist.SetLastName(QStringLiteral("Lestrade"));
    artist.SetCategory(QStringLiteral("Drame"));
    TReplaceRequest request{QStringLiteral("Drame"), QStringLiteral("Comédie")};
    request.target = TReplaceRequest::Target::Artists;
    request.field = int(TTextReplacement::artistFields().indexOf(QStringLiteral("Genre")));
    prompts.expect({TPromptAnswer::Yes});
    EXPECT_EQ(replacement.replaceInArtists({&artist}, request), 1);
    EXPECT_EQ(artist.field(ArtistCol::Category), QStringLiteral("Comédie"));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("La chaîne de caractère recherchée a été trouvée dans le genre de l'artiste "
                                         "'Lestrade'. Voulez-vous effectuer le remplacement ?")});
    // The sizes of the field lists are pinned, so an added or removed field shows up here.
    EXPECT_EQ(TTextReplacement::artistFields().size(), 10);
    EXPECT_EQ(TTextReplacement::movieFields().size(), 39);
}

} // namespace
