/*
 * Tests TMovieEditor and its helpers: merging several movies into one working movie for a joint
 * edit, committing the dialog values back, the list groups of the dialog, the checks on the number
 * and purchase date, adding a movie, storing downloaded pictures, updating through a search view
 * copy, the drop-down choices, director name completion and the title case and rating rules. A
 * fixture holds a catalogue on a temporary program folder and scripted prompts whose answers must
 * all be used.
 */
#include "tcatalogue.h"
#include "tconfiguration.h"
#include "tdirectorcompletion.h"
#include "tfixtures.h"
#include "tmovieeditor.h"
#include "tmovieeditrules.h"
#include "tscriptedprompts.h"
#include "ttexthelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Group = TMovieEditLists::Group;

class MovieEditorTest : public testing::Test
{
protected:
    // The program folder gets a trailing slash, artist mode is off, and the grids exist before any
    // movie is linked to one.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.ArtistMode = false;
        catalogue.setUpGrids();
    }
    // Every answer queued with prompts.expect() must have been consumed by a question.
    void TearDown() override { EXPECT_FALSE(prompts.answersLeft()); }

    // Every added movie has director last name "Lestrade" and is linked to the movie grid; empty
    // number and category stay empty.
    TMovie *addMovie(const QString &title, const QString &number = QString(), const QString &category = QString())
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetLastName(QStringLiteral("Lestrade"));
        movie->SetTitle(title);
        movie->SetNumber(number);
        movie->SetCategory(category);
        movie->Grid = &catalogue.grdMovies;
        return catalogue.movies.add(std::move(movie));
    }
    // The five artist lists are parallel and must keep the same length: last names are given, role
    // is the same for all, the other lists are filled with empty strings.
    static void setArtists(TMovie &movie, const QStringList &lastNames, const QString &role = QStringLiteral("Acteur"))
    {
        movie.ArtistLastNames.assign(lastNames);
        const QStringList empty(lastNames.size(), QString());
        movie.ArtistFirstNames.assign(empty);
        movie.ArtistNickNames.assign(empty);
        movie.ArtistRoles.assign(QStringList(lastNames.size(), role));
        movie.ArtistCharacters.assign(empty);
    }
    // The dialog opened on the movies, its values as the user changed them, then OK.
    void updateAll(const QList<TMovie *> &movies, const std::function<void(TMovieEditValues &)> &change)
    {
        // merged() builds one working movie that shows common values and marks differing ones as
        // mixed; the same values are then committed to each movie, so anything left mixed keeps
        // each movie's own value.
        std::unique_ptr<TMovie> working = editor.merged(movies);
        TMovieEditValues values = TMovieEditValues::fromMovie(*working);
        change(values);
        for (TMovie *movie : movies)
            editor.commitUpdate(*movie, values);
    }

    QTemporaryDir dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    TCatalogue catalogue{settings, prompts};
    TMovieEditor editor{catalogue};
};

} // namespace

TEST_F(MovieEditorTest, JointEditWritesOnlyWhatWasDecided)
{
    TMovie *a = addMovie(QStringLiteral("Un"), QStringLiteral("1"), QStringLiteral("Drame"));
    TMovie *b = addMovie(QStringLiteral("Deux"), QStringLiteral("2"), QStringLiteral("Comédie"));
    TMovie *c = addMovie(QStringLiteral("Trois"), QStringLiteral("3"), QStringLiteral("Western"));
    a->SetFlag(1, true);
    a->SetFlag(2, true);
    b->SetFlag(2, true);
    b->UserStyle.FontBold = true;
    setArtists(*a, {QStringLiteral("Roux")});
    setArtists(*b, {QStringLiteral("Blanc")});
    setArtists(*c, {QStringLiteral("Noir"), QStringLiteral("Gris")});

    // Categories all differ, so the category shows as mixed; the director last name is common to
    // all three.
    std::unique_ptr<TMovie> working = editor.merged({a, b, c});
    const TMovieEditValues shown = TMovieEditValues::fromMovie(*working);
    EXPECT_EQ(shown.text(MovieCol::Category), MixedValue());
    EXPECT_EQ(shown.text(MovieCol::LastName), QStringLiteral("Lestrade"));
    // The flags array is zero-based while Flag() is one-based: flags[0] is Flag(1), set only on a
    // and so mixed (no value); flags[2] is Flag(3), set on none and so false.
    EXPECT_FALSE(shown.flags[0].has_value());
    EXPECT_EQ(shown.flags[2], std::optional<bool>(false));
    // The artist lists differ, so the box is empty with the mixed mark; b's bold style makes the
    // style mixed too.
    EXPECT_TRUE(shown.lists.artistsMixed);
    EXPECT_EQ(shown.lists.count(Group::Artists), 0);
    EXPECT_TRUE(shown.styleMixed);

    // OK without touching anything: every movie keeps its own values.
    updateAll({a, b, c}, [](TMovieEditValues &) {});
    EXPECT_EQ(a->Category(), QStringLiteral("Drame"));
    EXPECT_EQ(b->Category(), QStringLiteral("Comédie"));
    EXPECT_EQ(c->Category(), QStringLiteral("Western"));
    EXPECT_EQ(a->Title(), QStringLiteral("Un"));
    EXPECT_TRUE(a->Flag(1));
    EXPECT_FALSE(b->Flag(1));
    EXPECT_EQ(c->ArtistLastNames.items(), (QStringList{QStringLiteral("Noir"), QStringLiteral("Gris")}));
    EXPECT_TRUE(b->UserStyle.FontBold);
    EXPECT_FALSE(a->UserStyle.FontBold);
    // Committing untouched values still marks the database as modified.
    EXPECT_TRUE(settings.databaseModified);

    // A typed category, a decided flag and an added artist go to all three.
    updateAll({a, b, c}, [this](TMovieEditValues &values) {
        values.texts[MovieCol::Category] = QStringLiteral("Policier");
        values.flags[0] = false;
        // Adding to a mixed artist list replaces each movie's whole list with the box content,
        // here only "Vert".
        values.lists.addArtist({QStringLiteral("Vert"), {}, {}, QStringLiteral("Acteur"), {}}, settings);
    });
    for (TMovie *movie : {a, b, c}) {
        EXPECT_EQ(movie->Category(), QStringLiteral("Policier"));
        EXPECT_FALSE(movie->Flag(1));
        EXPECT_EQ(movie->ArtistLastNames.items(), QStringList{QStringLiteral("Vert")});
        EXPECT_EQ(movie->ArtistRoles.items(), QStringList{QStringLiteral("Acteur")});
    }
    // flags[1] was never set, so Flag(2) stays true on a and false on c.
    EXPECT_TRUE(a->Flag(2)) << "flag 2 stayed undecided";
    EXPECT_FALSE(c->Flag(2));
}

TEST_F(MovieEditorTest, DeleteAllWritesEmptyListsToEveryMovie)
{
    TMovie *a = addMovie(QStringLiteral("Un"));
    TMovie *b = addMovie(QStringLiteral("Deux"));
    setArtists(*a, {QStringLiteral("Roux")});
    setArtists(*b, {QStringLiteral("Blanc")});
    a->Languages.assign({QStringLiteral("Français")});
    a->Formats.assign({QStringLiteral("5.1")});
    b->Languages.assign({QStringLiteral("Anglais")});
    b->Formats.assign({QString()});
    a->Subtitles.assign({QStringLiteral("Anglais")});

    // deleteAll writes an empty list to every movie even though the group was mixed; languages and
    // their formats are not touched and stay per movie.
    updateAll({a, b}, [](TMovieEditValues &values) {
        EXPECT_TRUE(values.lists.languagesMixed);
        values.lists.deleteAll(Group::Artists);
        values.lists.deleteAll(Group::Subtitles);
    });
    for (TMovie *movie : {a, b}) {
        EXPECT_TRUE(movie->ArtistLastNames.isEmpty());
        EXPECT_TRUE(movie->ArtistCharacters.isEmpty());
        EXPECT_TRUE(movie->Subtitles.isEmpty());
    }
    EXPECT_EQ(a->Languages.items(), QStringList{QStringLiteral("Français")}) << "languages were left mixed";
    // b keeps its single empty format, paired with its one language.
    EXPECT_EQ(b->Formats.items(), QStringList{QString()});
}

TEST_F(MovieEditorTest, ListGroupsAddReplaceAndMove)
{
    TMovieEditLists lists;
    const TMovieArtistEntry roux{QStringLiteral("Roux"), QStringLiteral("Anna"), {}, QStringLiteral("Actrice"), {}};
    EXPECT_TRUE(lists.addArtist(roux, settings));
    // An identical entry is refused, as is an entry with no last name, first name or nickname even
    // when a role and character are given.
    EXPECT_FALSE(lists.addArtist(roux, settings)) << "the same line is not added twice";
    EXPECT_FALSE(lists.addArtist({{}, {}, {}, QStringLiteral("Acteur"), QStringLiteral("Le maire")}, settings))
        << "an entry needs a name";
    EXPECT_TRUE(lists.addArtist({QStringLiteral("Blanc"), {}, {}, {}, {}}, settings));
    EXPECT_FALSE(lists.replaceArtist(1, roux, settings)) << "the new line is already in the box";
    // Moving index 1 up puts "Blanc" first; moving the first line up or the last line down is
    // refused.
    EXPECT_TRUE(lists.moveUp(Group::Artists, 1));
    EXPECT_FALSE(lists.moveUp(Group::Artists, 0));
    EXPECT_FALSE(lists.moveDown(Group::Artists, 1));
    // A line shows last name, first name, then the role in brackets; empty parts are left out.
    EXPECT_EQ(lists.lines(Group::Artists, settings),
              (QStringList{QStringLiteral("Blanc"), QStringLiteral("Roux Anna (Actrice)")}));

    lists.languagesMixed = true;
    // A blank language is refused, but the attempt still clears the mixed mark so the group will
    // be written.
    EXPECT_FALSE(lists.addLanguage({QStringLiteral("  "), QStringLiteral("5.1")}, settings));
    EXPECT_FALSE(lists.languagesMixed) << "an add clears the mark even when nothing is added";
    EXPECT_TRUE(lists.addLanguage({QStringLiteral("Français"), QStringLiteral("5.1")}, settings));
    // The same language with another format is a different line and is accepted.
    EXPECT_TRUE(lists.addLanguage({QStringLiteral("Français"), QStringLiteral("2.0")}, settings));
    lists.remove(Group::Languages, 0);
    EXPECT_EQ(lists.lines(Group::Languages, settings), QStringList{QStringLiteral("Français (2.0)")});

    TMovie movie(settings);
    // writeTo splits the box lines back into the parallel lists, with an empty first name where
    // the line had none, and a format per language.
    lists.writeTo(movie);
    EXPECT_EQ(movie.ArtistLastNames.items(), (QStringList{QStringLiteral("Blanc"), QStringLiteral("Roux")}));
    EXPECT_EQ(movie.ArtistFirstNames.items(), (QStringList{QString(), QStringLiteral("Anna")}));
    EXPECT_EQ(movie.Formats.items(), QStringList{QStringLiteral("2.0")});
}

TEST_F(MovieEditorTest, NumberCheckAnswers)
{
    TMovie *twelve = addMovie(QStringLiteral("Douze"), QStringLiteral("12"));
    twelve->SetFirstName(QStringLiteral("Jean"));
    TMovie *other = addMovie(QStringLiteral("Autre"), QStringLiteral("7"));
    using Mode = TMovieEditor::Mode;
    using Check = TMovieEditor::NumberCheck;

    // The answers are consumed one per question in order: Yes closes, No closes as a cancel,
    // Cancel keeps the dialog open.
    prompts.expect({TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel});
    EXPECT_EQ(editor.checkNumber(Mode::Add, QStringLiteral("12"), QStringLiteral("0"), nullptr), Check::Close);
    EXPECT_EQ(editor.checkNumber(Mode::Add, QStringLiteral("12"), QStringLiteral("0"), nullptr), Check::CloseAsCancel);
    // Updating "other" from 7 to 12, a number held by another movie, asks the third question.
    EXPECT_EQ(editor.checkNumber(Mode::Update, QStringLiteral("12"), QStringLiteral("7"), other), Check::Stay);
    ASSERT_EQ(prompts.shown.size(), 3u);
    // The message names the other movie by director last name and first name, then title after a
    // slash.
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Un autre film (Lestrade Jean/Douze) est déjà associé au numéro "
                                                     "'12'. Voulez-vous vraiment mettre à jour la base ?"));
    EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNoCancel);

    // No question: the movie itself has the number, the number did not change, duplicate mode, an
    // empty box, a free number, the check turned off.
    EXPECT_EQ(editor.checkNumber(Mode::Update, QStringLiteral("12"), QStringLiteral("1"), twelve), Check::Close);
    other->SetNumber(QStringLiteral("12"));
    EXPECT_EQ(editor.checkNumber(Mode::Update, QStringLiteral("12"), QStringLiteral("12"), other), Check::Close);
    EXPECT_EQ(editor.checkNumber(Mode::Duplicate, QStringLiteral("12"), QStringLiteral("0"), nullptr), Check::Close);
    EXPECT_EQ(editor.checkNumber(Mode::Add, QString(), QStringLiteral("0"), nullptr), Check::Close);
    EXPECT_EQ(editor.checkNumber(Mode::Add, QStringLiteral("13"), QStringLiteral("0"), nullptr), Check::Close);
    settings.CheckNumber = false;
    EXPECT_EQ(editor.checkNumber(Mode::Add, QStringLiteral("12"), QStringLiteral("0"), nullptr), Check::Close);
}

TEST_F(MovieEditorTest, PurchaseDates)
{
    // The replacement string counts as a valid date, as do an empty box, "..." and a year alone.
    settings.ReplacementString = QStringLiteral("--");
    const struct
    {
        const char *text;
        bool accepted;
    } cases[] = {{"31/02/2005", false}, {"2005", true}, {"", true}, {"12/03/2005", true},
                 {"...", true},         {"--", true},   {"mars 2005", false}};
    // Each refused date shows exactly one error prompt, so the prompt count must equal the
    // refusals.
    int refused = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(editor.checkPurchaseDate(QString::fromUtf8(c.text)), c.accepted) << c.text;
        refused += c.accepted ? 0 : 1;
    }
    ASSERT_EQ(int(prompts.shown.size()), refused);
    EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
    // The message quotes the refused text.
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Le format de la date d'achat est incorrect (31/02/2005)."));
}

TEST_F(MovieEditorTest, CommitAddConvertsTheBoxesAndSelectsTheNewMovie)
{
    addMovie(QStringLiteral("Avant"));
    // With ReplaceEmptyFields on, empty one-line texts get the replacement string "--", as the
    // original title shows.
    settings.ReplaceEmptyFields = true;
    settings.ReplacementString = QStringLiteral("--");
    TMovieEditValues values = editor.emptyValues();
    values.texts[MovieCol::Title] = QStringLiteral("Nouveau");
    // The cost loses its currency sign, which goes to Currency, and the quote loses its thousands
    // space: "1 200,5" becomes "1200,5".
    values.texts[MovieCol::Cost] = QStringLiteral("12,50 €");
    values.texts[MovieCol::Quote] = QStringLiteral("1 200,5");
    values.texts[MovieCol::Bonus] = QStringLiteral("Making of\r\n");
    values.flags[2] = true;
    values.lists.addSubtitle(QStringLiteral("Anglais"), settings);

    TMovie *added = editor.commitAdd(values);
    ASSERT_EQ(catalogue.movies.count(), 2);
    EXPECT_GE(catalogue.movies.indexOf(added), 0);
    EXPECT_EQ(added->Title(), QStringLiteral("Nouveau"));
    EXPECT_EQ(added->OriginalTitle(), QStringLiteral("--"));
    EXPECT_EQ(added->Summary(), QString()) << "multi-line texts are never filled";
    EXPECT_EQ(added->Cost(), QStringLiteral("12,50"));
    EXPECT_EQ(added->Quote(), QStringLiteral("1200,5"));
    EXPECT_EQ(added->Currency(), QStringLiteral("€"));
    EXPECT_EQ(added->Bonus(), QStringLiteral("Making of\r\n"));
    EXPECT_TRUE(added->Flag(3));
    EXPECT_FALSE(added->Flag(1));
    EXPECT_EQ(added->Subtitles.items(), QStringList{QStringLiteral("Anglais")});
    // The new movie gets an id, counts as a change to the database and becomes the only selected
    // movie of the movie grid.
    EXPECT_FALSE(added->Id.isEmpty());
    EXPECT_TRUE(settings.databaseModified);
    EXPECT_EQ(catalogue.selectedMovies(catalogue.grdMovies), QList<TMovie *>{added});
}

TEST_F(MovieEditorTest, DownloadedPicturesAreStoredOnCommit)
{
    // XDG_CACHE_HOME is pointed into the temporary folder while the picture is cached and
    // committed, then set back.
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    settings.MoviePictureFolder = dir.filePath(QStringLiteral("images"));
    QDir().mkpath(settings.MoviePictureFolder);
    const QString cached = settings.cacheFolder() + QStringLiteral("a1.jpg");
    TFixtures::writeBytes(cached, "front");

    TMovie *movie = addMovie(QStringLiteral("Titre"));
    TMovieEditValues values = TMovieEditValues::fromMovie(*movie);
    values.pictures = {cached};
    editor.commitUpdate(*movie, values);
    qputenv("XDG_CACHE_HOME", oldCache);

    // The cached picture is moved, not copied: it is stored under the picture folder with the
    // movie title as name, and the cache file is gone.
    const QString stored = settings.MoviePictureFolder + QStringLiteral("/Titre.jpg");
    EXPECT_EQ(movie->Pictures.items(), QStringList{stored});
    EXPECT_EQ(TFixtures::readBytes(stored), QByteArray("front"));
    EXPECT_FALSE(QFileInfo::exists(cached));
}

TEST_F(MovieEditorTest, UpdateThroughAViewCopyWritesTheSourceAndItsLoan)
{
    TMovie *movie = addMovie(QStringLiteral("Ancien titre"));
    // The copy lives in the search view; the source movie holds the current loan, whose director
    // and title start equal to the movie's.
    TMovie *copy = catalogue.search.addCopyOf(movie);
    auto loan = std::make_unique<TLoan>(settings);
    loan->SetMovieDirector(movie->Director());
    loan->SetMovieTitle(movie->Title());
    movie->Loaned = true;
    movie->CurrentLoan = catalogue.loans.add(std::move(loan));

    TMovieEditValues values = TMovieEditValues::fromMovie(*copy);
    values.texts[MovieCol::Title] = QStringLiteral("Nouveau titre");
    values.texts[MovieCol::FirstName] = QStringLiteral("Jean");
    // Committing through the copy writes the source, the copy and the loan; the loan's director is
    // last name then first name.
    editor.commitUpdate(*copy, values);
    EXPECT_EQ(movie->Title(), QStringLiteral("Nouveau titre"));
    EXPECT_EQ(copy->Title(), QStringLiteral("Nouveau titre"));
    EXPECT_EQ(movie->CurrentLoan->MovieTitle(), QStringLiteral("Nouveau titre"));
    EXPECT_EQ(movie->CurrentLoan->MovieDirector(), QStringLiteral("Lestrade Jean"));

    // With loans turned off, a later commit no longer updates the current loan.
    settings.LoanMode = false;
    values.texts[MovieCol::Title] = QStringLiteral("Troisième");
    editor.commitUpdate(*copy, values);
    EXPECT_EQ(movie->CurrentLoan->MovieTitle(), QStringLiteral("Nouveau titre")) << "loans are off";
}

TEST_F(MovieEditorTest, DropDownValues)
{
    // Artist mode on lets the artist records take part in the drop-down lists.
    settings.ArtistMode = true;
    TMovie *a = addMovie(QStringLiteral("Un"), {}, QStringLiteral(" Drame "));
    TMovie *b = addMovie(QStringLiteral("Deux"), {}, QStringLiteral("drame"));
    addMovie(QStringLiteral("Trois"), {}, QStringLiteral("Vol. 10"));
    addMovie(QStringLiteral("Quatre"), {}, QStringLiteral("Vol. 9"));
    a->SetLastName(QStringLiteral("Zorn"));
    setArtists(*b, {QStringLiteral("Albert"), QStringLiteral("Martin")}, QStringLiteral("Acteur"));
    b->ArtistRoles.put(0, QStringLiteral("Réalisateur"));
    b->SetCurrency(QStringLiteral("$"));
    b->SetQuoteCurrency(QStringLiteral("£"));
    auto artist = std::make_unique<TArtist>(settings);
    artist->SetLastName(QStringLiteral("Bernard"));
    artist->setRoleFlag(ArtistCol::Director, true);
    artist->setField(ArtistCol::Category, QStringLiteral("Animation"));
    catalogue.artists.add(std::move(artist));
    auto actor = std::make_unique<TArtist>(settings);
    actor->SetLastName(QStringLiteral("Claude"));
    catalogue.artists.add(std::move(actor));

    const TMovieEditChoices choices = editor.choices();
    // " Drame " and "drame" merge into "Drame", the artist record's category joins the list, and
    // numbers sort by value, so "Vol. 9" precedes "Vol. 10".
    EXPECT_EQ(choices.categories, (QStringList{QStringLiteral("Animation"), QStringLiteral("Drame"),
                                              QStringLiteral("Vol. 9"), QStringLiteral("Vol. 10")}));
    // Last names come from movie directors, from the artist record with the director flag but not
    // the one without, and from movie artists with the director role, so "Albert" is listed and
    // "Martin" is not.
    EXPECT_EQ(choices.lastNames, (QStringList{QStringLiteral("Albert"), QStringLiteral("Bernard"),
                                             QStringLiteral("Lestrade"), QStringLiteral("Zorn")}));
    // Currencies come from both the purchase currency and the quote currency.
    EXPECT_EQ(choices.currencies, (QStringList{QStringLiteral("$"), QStringLiteral("£")}));
}

TEST_F(MovieEditorTest, DirectorNameCompletion)
{
    using Field = TDirectorCompletion::Field;
    TMovie *a = addMovie(QStringLiteral("Un"));
    a->SetFirstName(QStringLiteral("Jean-Marc"));
    a->SetNickName(QStringLiteral("JM"));
    TMovie *b = addMovie(QStringLiteral("Deux"));
    b->SetLastName(QStringLiteral("Autre"));
    setArtists(*b, {QStringLiteral("Roux"), QStringLiteral("Blanc")}, QStringLiteral("Acteur"));
    b->ArtistFirstNames.put(0, QStringLiteral("Paul"));
    b->ArtistFirstNames.put(1, QStringLiteral("Anna"));
    b->ArtistRoles.put(1, QStringLiteral("réalisateur"));
    auto artist = std::make_unique<TArtist>(settings);
    artist->SetLastName(QStringLiteral("Lestrade"));
    artist->setRoleFlag(ArtistCol::Director, true);
    catalogue.artists.add(std::move(artist));
    // b's second artist has role "réalisateur" in lower case and still counts as a director.
    const TDirectorCompletion completion(catalogue.artists, catalogue.movies);

    const auto names = [](const char *last, const char *first, const char *nick) {
        return TArtistNames{QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(nick)};
    };
    // The artist has no first name: the movies give it.
    EXPECT_EQ(completion.complete(Field::LastName, names("lestrade", "", ""), false), names("lestrade", "Jean-Marc", "JM"));
    // A match overwrites the other boxes, so the typed nickname "y" becomes empty for "Blanc".
    EXPECT_EQ(completion.complete(Field::LastName, names("blanc", "x", "y"), false), names("blanc", "Anna", ""));
    EXPECT_EQ(completion.complete(Field::LastName, names("roux", "x", "y"), false), names("roux", "", ""))
        << "an actor is no director; nothing found empties the other boxes";
    // With the third argument set, nothing found gives nullopt instead of emptying the other
    // boxes.
    EXPECT_EQ(completion.complete(Field::LastName, names("roux", "x", "y"), true), std::nullopt);
    // "Anna" is a director first name but not with last name "Autre", so no completion is given.
    EXPECT_EQ(completion.complete(Field::FirstName, names("Autre", "anna", ""), false), std::nullopt);
    EXPECT_EQ(completion.complete(Field::FirstName, names("...", "anna", ""), true), names("Blanc", "anna", ""));
    // A nickname alone completes both names; an unknown nickname, or names already in the other
    // boxes, gives nullopt.
    EXPECT_EQ(completion.complete(Field::NickName, names("", "", "jm"), false), names("Lestrade", "Jean-Marc", "jm"));
    EXPECT_EQ(completion.complete(Field::NickName, names("", "", "zz"), false), std::nullopt);
    EXPECT_EQ(completion.complete(Field::NickName, names("A", "B", "jm"), false), std::nullopt);
}

TEST(MovieEditRules, TitleCaseAndRatingBox)
{
    using TMovieEditRules::TitleCase;
    const QString title = QStringLiteral("qUAND i'm 64 ET i know");
    // Classic case lowercases all but the first letter, yet a lone "i", as in "i'm" and "i",
    // becomes "I".
    EXPECT_EQ(TMovieEditRules::applyTitleCase(title, TitleCase::Classic), QStringLiteral("Quand I'm 64 et I know"));
    EXPECT_EQ(TMovieEditRules::applyTitleCase(title, TitleCase::Upper), QStringLiteral("QUAND I'M 64 ET I KNOW"));
    EXPECT_EQ(TMovieEditRules::applyTitleCase(title, TitleCase::Lower), QStringLiteral("quand i'm 64 et i know"));
    // Mixed case capitalises each word and each part after a hyphen, but the letter after an
    // apostrophe is lowered.
    EXPECT_EQ(TMovieEditRules::applyTitleCase(QStringLiteral("l'AMI d'en-face"), TitleCase::Mixed),
              QStringLiteral("L'ami D'en-Face"));

    // Rating scale 0 has seven items; "..." has no index there.
    EXPECT_EQ(TMovieEditRules::ratingItems(0).size(), 7);
    EXPECT_EQ(TMovieEditRules::ratingIndex(0, QStringLiteral("Bien")), 2);
    EXPECT_EQ(TMovieEditRules::ratingIndex(0, QStringLiteral("...")), -1);
    EXPECT_EQ(TMovieEditRules::ratingIndex(0, QStringLiteral("Super")), 6);
    // Scale 1 starts at "20/20", so "0/20" sits at index 20; scale 2 does not know "Bien".
    EXPECT_EQ(TMovieEditRules::ratingItems(1).first(), QStringLiteral("20/20"));
    EXPECT_EQ(TMovieEditRules::ratingIndex(1, QStringLiteral("0/20")), 20);
    EXPECT_EQ(TMovieEditRules::ratingIndex(1, QStringLiteral("21/20")), 21);
    EXPECT_EQ(TMovieEditRules::ratingIndex(2, QStringLiteral("Bien")), -1);
}
