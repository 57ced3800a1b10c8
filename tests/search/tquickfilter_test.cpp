/*
 * Checks the quick filter. wordsMatch, filterWords and filterForm match case- and accent-folded
 * words with AND or OR. A TQuickFilter bound to a TConfiguration sets Visible on each movie,
 * artist, loan and borrower record. The settings choose the operator and the fields searched,
 * while filter.state holds the text, flag boxes, role switches and loan switches. The filter keeps
 * folded texts and earlier runs between calls, so the tests change titles, settings and texts
 * between runs and compare with a fresh filter. filterMovies returns the visible count, and
 * changedVisibility tells whether the last run changed any record.
 */
#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tconfiguration.h"
#include "tloancollection.h"
#include "tmoviecollection.h"
#include "tquickfilter.h"
#include "ttexthelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(QuickFilterWords, MatchFoldedWordsWithEitherOperator)
{
    struct Case
    {
        const char *filter;
        const char *field;
        bool all;
        bool matches;
    };
    // all true needs every word (AND), false needs one (OR). For "le film" against "Le dernier
    // métro", "le" is found but "film" is not, so AND fails and OR passes. "2001,odyssée" matches
    // as two words.
    const Case cases[] = {
        {"le film", "Le Film de ma vie", true, true},
        {"le film", "Le dernier métro", true, false},
        {"le film", "Le dernier métro", false, true},
        {"le film", "Un FILM", false, true},
        {"le film", "Rien", false, false},
        {"METRO", "Le dernier Métro", true, true},
        {"été", "L'ETE meurtrier", true, true},
        {"l'été", "L'été meurtrier", true, true},
        {"peau-d'âne", "Peau-d'Âne", true, true},
        // A text without words passes everything with "ET logique" and nothing with "OU logique".
        {"  ;; ", "Quoi que ce soit", true, true},
        {"  ;; ", "Quoi que ce soit", false, false},
        {"2001,odyssée", "2001 : l'odyssée de l'espace", true, true},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromUtf8(c.field);
        EXPECT_EQ(wordsMatch(filterWords(QString::fromUtf8(c.filter)), filterForm(field), c.all), c.matches)
            << c.filter << " / " << c.field << " all=" << c.all;
    }
}

// The filter form is read from a table made once; it must be what lower-casing and folding the
// whole text gives, character by character and in texts that need the long way (a capital that
// lower-cases to two characters, characters outside the basic plane).
TEST(QuickFilterWords, FilterFormIsTheTextLoweredAndFolded)
{
    QString everyCharacter;
    // Every basic-plane code unit except surrogates is placed in one string, so filterForm is
    // compared with the library's lower-casing and FoldAccents for each of them at once.
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (!QChar::isSurrogate(c))
            everyCharacter.append(QChar(char16_t(c)));
    }
    EXPECT_EQ(filterForm(everyCharacter), FoldAccents(everyCharacter.toLower()));
    // İ lower-cases to two code units, the Deseret letter is written as a surrogate pair, and the
    // empty text checks the case with no characters.
    for (const char *text : {"ÉTÉ À LA MAISON Œuvre ÇA", "İstanbul", "Déseret \xf0\x90\x90\x80 ÉTÉ", ""}) {
        const QString source = QString::fromUtf8(text);
        EXPECT_EQ(filterForm(source), FoldAccents(source.toLower())) << text;
    }
    EXPECT_EQ(filterForm(QString::fromUtf8("Été")), QStringLiteral("ete"));
}

class QuickFilterTest : public testing::Test
{
protected:
    // settings is declared before filter, so it is already constructed when the initializer list
    // hands it to filter.
    QuickFilterTest() : filter(settings) {}

    TMovie *addMovie(const QString &director, const QString &title)
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetLastName(director);
        movie->SetTitle(title);
        return movies.add(std::move(movie));
    }
    // Runs the filter over all movies and returns the titles left visible, in collection order.
    QStringList shownTitles()
    {
        filter.filterMovies(movies);
        QStringList titles;
        for (const auto &movie : movies) {
            if (movie->Visible)
                titles.append(movie->Title());
        }
        return titles;
    }

    TConfiguration settings;
    TMovieCollection movies;
    TQuickFilter filter;
};

TEST_F(QuickFilterTest, BothWordsInOneFieldWithAndEitherWithOr)
{
    addMovie(QStringLiteral("Truffaut"), QStringLiteral("Le Film"));
    addMovie(QStringLiteral("Le Réalisateur"), QStringLiteral("Film noir"));
    addMovie(QStringLiteral("Autre"), QStringLiteral("Rien"));
    filter.state.text = QStringLiteral("le film");
    // With AND every word must be in one field. "Film noir" has "film" in its title but "le" only
    // in its director, so it passes only with OR.
    settings.FilterLogicalOperator = true;
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("Le Film")}) << "words spread over two fields do not pass";
    settings.FilterLogicalOperator = false;
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("Le Film"), QStringLiteral("Film noir")}));
}

TEST_F(QuickFilterTest, FieldChoicesDecideWhereWordsAreLooked)
{
    TMovie *a = addMovie(QStringLiteral("Varda"), QStringLiteral("Cléo"));
    a->SetSummary(QStringLiteral("Une chanteuse à Paris"));
    TMovie *b = addMovie(QStringLiteral("Paris"), QStringLiteral("Autre"));
    TMovie *c = addMovie(QStringLiteral("X"), QStringLiteral("Y"));
    c->SetKeywords(QStringLiteral("paris"));
    c->SetLocation(QStringLiteral("Étagère Paris"));
    Q_UNUSED(b);
    filter.state.text = QStringLiteral("PARIS");
    // With the default choices all three pass: Cléo by its summary, Autre by its director's name,
    // Y by its keywords or location. Without the name and keyword choices only the summary match
    // is left, and it goes with CommentsFilter. AllFilter searches every field whatever the other
    // choices.
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("Cléo"), QStringLiteral("Autre"), QStringLiteral("Y")}));
    settings.FullNameFilter = false;
    settings.KeywordFilter = false;
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("Cléo")});
    settings.CommentsFilter = false;
    EXPECT_EQ(shownTitles(), QStringList());
    settings.AllFilter = true;
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("Cléo"), QStringLiteral("Autre"), QStringLiteral("Y")}));
}

TEST_F(QuickFilterTest, FieldsAfterATextFoldedTheLongWayAreReadWhole)
{
    // A capital that lower-cases to two characters makes the director's folded text longer than
    // the director: the title after it is still read from its first letter to its last.
    addMovie(QString::fromUtf8("İpek Öztürk"), QString::fromUtf8("Été indien"));
    // "ozturk" also checks that the director's own Ö and ü fold to plain letters.
    for (const char *text : {"ete indien", "indien", "ozturk"}) {
        filter.state.text = QString::fromUtf8(text);
        EXPECT_EQ(shownTitles(), QStringList{QString::fromUtf8("Été indien")}) << text;
    }
    // "indiens" has one letter more than the title's last word, so no field may match it.
    filter.state.text = QStringLiteral("indiens");
    EXPECT_EQ(shownTitles(), QStringList());
}

TEST_F(QuickFilterTest, SpecialTextsIgnoreTheFields)
{
    TMovie *pictured = addMovie(QStringLiteral("A"), QStringLiteral("Avec image"));
    pictured->Pictures.add(QStringLiteral("./a.jpg"));
    pictured->SetRating(QStringLiteral("Génial"));
    TMovie *plain = addMovie(QStringLiteral("B"), QStringLiteral("Sans image"));
    plain->SetRating(QStringLiteral("Non défini"));
    // All field choices are off, so only the special texts select records, and a plain word such
    // as "image" shows nothing. Letter case in the special texts does not matter, and +v and -V
    // pass both records here.
    settings.FullNameFilter = settings.TitleFilter = settings.CommentsFilter = settings.KeywordFilter = false;
    const std::pair<const char *, QStringList> cases[] = {
        {"+i", {QStringLiteral("Avec image")}},
        {"+I", {QStringLiteral("Avec image")}},
        {"-i", {QStringLiteral("Sans image")}},
        {"+n", {QStringLiteral("Avec image")}},
        {"-n", {QStringLiteral("Sans image")}},
        {"+v", {QStringLiteral("Avec image"), QStringLiteral("Sans image")}},
        {"-V", {QStringLiteral("Avec image"), QStringLiteral("Sans image")}},
        {"", {QStringLiteral("Avec image"), QStringLiteral("Sans image")}},
        {"image", {}},
    };
    for (const auto &[text, expected] : cases) {
        filter.state.text = QString::fromLatin1(text);
        EXPECT_EQ(shownTitles(), expected) << text;
    }
}

TEST_F(QuickFilterTest, FlagBoxesOfNamedFlagsOnly)
{
    TMovie *seen = addMovie(QStringLiteral("A"), QStringLiteral("Vu"));
    // SetFlag counts from 1 while state.flags and FlagLabel count from 0, so flag 1 is flags[0].
    seen->SetFlag(1, true);
    seen->SetFlag(2, true);
    addMovie(QStringLiteral("B"), QStringLiteral("Pas vu"));
    settings.Header.FlagLabel = {QStringLiteral("Vu"), QString(), QString(), QString()};
    filter.state.flags[0] = TFlagFilter::Set;
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("Vu")});
    filter.state.flags[0] = TFlagFilter::Unset;
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("Pas vu")});
    filter.state.flags[0] = TFlagFilter::Any;
    // Vu has flag 2 set, so Unset would hide it; it still shows because that flag's label is
    // empty.
    filter.state.flags[1] = TFlagFilter::Unset;
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("Vu"), QStringLiteral("Pas vu")}))
        << "a flag without a name sets no condition";
}

TEST_F(QuickFilterTest, AChangedTextIsFoldedAgain)
{
    TMovie *movie = addMovie(QStringLiteral("A"), QStringLiteral("Avant"));
    filter.state.text = QStringLiteral("après");
    EXPECT_EQ(shownTitles(), QStringList());
    // The changed title must be folded again before this run, or the old "Avant" would still be
    // matched.
    movie->SetTitle(QStringLiteral("Après"));
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("Après")});
    // A title changed while titles are not looked in is read again when they are.
    settings.TitleFilter = false;
    EXPECT_EQ(shownTitles(), QStringList());
    movie->SetTitle(QStringLiteral("Avant"));
    movie->SetComments(QStringLiteral("vu"));
    EXPECT_EQ(shownTitles(), QStringList());
    settings.TitleFilter = true;
    filter.state.text = QStringLiteral("avant");
    // Turning titles back on makes the filter read the title that changed while they were off, so
    // "avant" now matches and "après" no longer does.
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("Avant")});
    filter.state.text = QStringLiteral("après");
    EXPECT_EQ(shownTitles(), QStringList());
    movies.clear();
    addMovie(QStringLiteral("B"), QStringLiteral("Autre"));
    EXPECT_EQ(shownTitles(), QStringList()) << "the texts of a record at the same place are another record's";
}

TEST_F(QuickFilterTest, RunsRememberedAgreeWithAFreshFilter)
{
    // Texts typed and erased in both word modes, with a title changed on the way: the filter that
    // remembers its runs shows what a filter that never ran shows.
    const char *titles[] = {"La maison bleue", "Le bleu du ciel", "Maison close", "Ciel de Paris", "Las Vegas"};
    for (const char *title : titles)
        addMovie(QStringLiteral("X"), QString::fromUtf8(title));
    const char *texts[] = {"l", "la", "la ", "la m", "la mai", "la maison", "la maison b", "la maison", "la mai",
                           "la", "l", "", "ciel", "ciel bleu", "ciel", "maison", "maison close", "maison"};
    for (const bool all : {true, false}) {
        settings.FilterLogicalOperator = all;
        for (const char *text : texts) {
            // The third record's title changes just before "ciel bleu", so nothing remembered from
            // the "ciel" run may be reused for that record.
            if (QLatin1String(text) == QLatin1String("ciel bleu"))
                movies.at(2)->SetTitle(QStringLiteral("Ciel bleu de Maison"));
            filter.state.text = QString::fromLatin1(text);
            const QStringList remembered = shownTitles();
            TQuickFilter fresh(settings);
            fresh.state = filter.state;
            fresh.filterMovies(movies);
            QStringList expected;
            for (const auto &movie : movies) {
                if (movie->Visible)
                    expected.append(movie->Title());
            }
            EXPECT_EQ(remembered, expected) << text << " all=" << all;
        }
    }
}

TEST_F(QuickFilterTest, ALargeListIsFilteredWhole)
{
    // Large enough to be decided in two halves: the matches at both ends and in the middle are
    // shown, the count and the change note cover both halves.
    const int count = 20001;
    // Every thousandth title, i = 0, 1000, …, 20000, is "Bleu i", giving 21 matches at both ends;
    // index count / 2 + 1 = 10001 is "Rouge".
    for (int i = 0; i < count; ++i)
        addMovie(QStringLiteral("X"), i % 1000 == 0 ? QStringLiteral("Bleu %1").arg(i)
                                                                      : QStringLiteral("Rouge"));
    filter.state.text = QStringLiteral("bleu");
    EXPECT_EQ(filter.filterMovies(movies), 21);
    EXPECT_TRUE(filter.changedVisibility());
    EXPECT_TRUE(movies.at(0)->Visible);
    EXPECT_TRUE(movies.at(count - 1)->Visible);
    EXPECT_FALSE(movies.at(count / 2 + 1)->Visible);
    // Index 19999 becomes the 22nd match. The following run with nothing changed keeps 22, and
    // changedVisibility turns false.
    movies.at(count - 2)->SetTitle(QStringLiteral("Bleu aussi"));
    EXPECT_EQ(filter.filterMovies(movies), 22) << "a title changed in the second half";
    EXPECT_EQ(filter.filterMovies(movies), 22);
    EXPECT_FALSE(filter.changedVisibility());
}

TEST_F(QuickFilterTest, ArtistRolesAnyOrExactly)
{
    TArtistCollection artists;
    const auto add = [&](const char *name, bool director, bool actor) {
        auto artist = std::make_unique<TArtist>(settings);
        artist->SetLastName(QString::fromLatin1(name));
        artist->SetDirector(director);
        artist->SetActor(actor);
        artists.add(std::move(artist));
    };
    add("Both", true, true);
    add("Director", true, false);
    add("Actor", false, true);
    add("None", false, false);
    const auto shown = [&] {
        filter.filterArtists(artists);
        QStringList names;
        for (const auto &artist : artists) {
            if (artist->Visible)
                names.append(artist->LastName());
        }
        return names;
    };
    EXPECT_EQ(shown().size(), 4) << "no switch down, no role condition";
    // roles[0] asks for directors. Without rolesExactly any artist with that role passes; with it
    // the artist's roles must equal the switches, so only Director passes, and with roles[1] also
    // set only Both passes.
    filter.state.roles[0] = true;
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Both"), QStringLiteral("Director")}));
    filter.state.rolesExactly = true;
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Director")});
    filter.state.roles[1] = true;
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Both")});
    // "dir" is looked for in the names: Director contains it but fails the roles, and Both passes
    // the roles but lacks it.
    filter.state.text = QStringLiteral("dir");
    EXPECT_EQ(shown(), QStringList());
}

TEST_F(QuickFilterTest, LoanSwitchesShowOverdueLoansAlways)
{
    TLoanCollection loans;
    const auto add = [&](const char *title, const char *due, const char *returned) {
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetMovieTitle(QString::fromLatin1(title));
        loan->SetDueDate(QString::fromLatin1(due));
        loan->SetReturnedDate(QString::fromLatin1(returned));
        loans.add(std::move(loan));
    };
    add("Returned", "01/01/2026", "05/01/2026");
    add("Current", "31/12/2026", "");
    add("Overdue", "01/02/2026", "");
    // The fixed time lies after the Overdue due date and before the Current one, so the outcome
    // does not depend on when the test runs.
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0));
    const auto shown = [&](bool borrowerLoans) {
        if (borrowerLoans)
            filter.filterBorrowerLoans(loans, now);
        else
            filter.filterLoans(loans, now);
        QStringList titles;
        for (const auto &loan : loans) {
            if (loan->Visible)
                titles.append(loan->MovieTitle());
        }
        return titles;
    };
    // By default returned loans are hidden and current ones shown. The overdue loan still shows
    // when hideCurrentLoans is set.
    EXPECT_EQ(shown(false), (QStringList{QStringLiteral("Current"), QStringLiteral("Overdue")}));
    filter.state.showReturnedLoans = true;
    filter.state.hideCurrentLoans = true;
    EXPECT_EQ(shown(false), (QStringList{QStringLiteral("Returned"), QStringLiteral("Overdue")}));
    filter.state.text = QStringLiteral("current");
    // The text "current" matches only the Current loan, which the switches hide, so the text hides
    // the overdue loan as well.
    EXPECT_EQ(shown(false), QStringList());
    EXPECT_EQ(shown(true), (QStringList{QStringLiteral("Returned"), QStringLiteral("Overdue")}))
        << "the borrower's loans take the switches without the text";
}

TEST_F(QuickFilterTest, BorrowersByNameOrComments)
{
    TBorrowerCollection borrowers;
    auto borrower = std::make_unique<TBorrower>(settings);
    borrower->SetLastName(QStringLiteral("Martin"));
    borrower->SetComments(QStringLiteral("voisin"));
    borrowers.add(std::move(borrower));
    // filterBorrowers returns the number of visible borrowers. An empty text shows the one
    // borrower, and both the last name and the comments are searched regardless of letter case.
    const std::pair<const char *, int> cases[] = {{"", 1}, {"martin", 1}, {"VOISIN", 1}, {"autre", 0}};
    for (const auto &[text, shown] : cases) {
        filter.state.text = QString::fromLatin1(text);
        EXPECT_EQ(filter.filterBorrowers(borrowers), shown) << text;
    }
}

} // namespace
