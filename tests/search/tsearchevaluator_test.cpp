/*
 * Checks the search comparison helpers, TSearchEvaluator over small collections, runMovieSearch
 * across New, Complete and Refine runs, and the date check and JSON form of TSearchCriteria. The
 * SearchTest fixture holds one configuration and the movie, artist, borrower and loan collections.
 * addMovie and lend fill those collections, criterion and box build criteria, and found runs an
 * evaluator on a fixed clock over every movie in collection order. The expected title lists
 * therefore depend on insertion order, and overdue results do not depend on when the tests run.
 */
#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tconfiguration.h"
#include "tloancollection.h"
#include "tmoviecollection.h"
#include "tscriptedprompts.h"
#include "tsearchevaluator.h"

#include <gtest/gtest.h>

namespace {

// Each row gives a comparison kind, an operator, the field's value m, the searched value v and the
// expected outcome, so a failing row is reported on its own.
TEST(SearchCompare, EachKindAndOperator)
{
    struct Case
    {
        TSearchComparison kind;
        const char *op;
        const char *m;
        const char *v;
        bool result;
    };
    using K = TSearchComparison;
    // The integer rows show a numeric order between numbers: "120" < "90" is false, though it
    // would be true as texts. "190" == "90" is false, so "==" is no substring test there. Text
    // "==" is a case-insensitive substring, "=[" a prefix and "=]" a suffix. "<" ignores case,
    // since "abc" < "ZZZ". Accents fold with case ("été" is found in "L'ÉTÉ"). Decimals take a
    // comma. Dates compare as day/month/year, not as texts.
    const Case cases[] = {
        // An empty duration is no number: compared as texts, it sorts before "90".
        {K::Integer, "<", "", "90", true},
        {K::Integer, ">", "", "90", false},
        {K::Integer, "<", "120", "90", false},
        {K::Integer, ">=", "90", "90", true},
        {K::Integer, "==", "190", "90", false},
        {K::Integer, "<", "abc", "90", false},
        // A substring operator never finds anything in an empty or blank field.
        {K::Text, "!=", "", "x", false},
        {K::Text, "!=", "   ", "x", false},
        {K::Text, "!=", "Titre", "x", true},
        {K::Text, "==", "La Grande Illusion", "GRANDE", true},
        {K::Text, "=[", "La Grande Illusion", "la g", true},
        {K::Text, "=]", "La Grande Illusion", "illusion", true},
        {K::Text, "=]", "Illusion grande", "illusion", false},
        {K::Text, "=", "ABC", "abc", true},
        {K::Text, "<>", "ABC", "abd", true},
        {K::Text, "<", "abc", "abd", true},
        {K::Text, "<", "abc", "ZZZ", true},
        {K::Text, "==", "L'ÉTÉ MEURTRIER", "été", true},
        {K::Text, "=[", "Été", "ÉT", true},
        {K::Decimal, ">", "15,90", "9,5", true},
        {K::Decimal, "=", "15,90", "15,9", true},
        {K::Date, "<", "31/12/2019", "01/01/2020", true},
        {K::Date, ">", "02/01/2020", "01/12/2019", true},
        {K::Date, "=", "(vide)", "01/01/2020", false},
        {K::Rating, ">", "Génial", "Bien", true},
        {K::Rating, "<", "Nul", "Bof", true},
        {K::Rating, "<", "Non défini", "Nul", true},
        {K::Rating, "=", "très bien", "Très bien", true},
    };
    // The operator is Latin-1, while field and searched values are read as UTF-8 because the rows
    // hold accented letters.
    for (const Case &c : cases) {
        const QString op = QString::fromLatin1(c.op);
        const QString m = QString::fromUtf8(c.m);
        const QString v = QString::fromUtf8(c.v);
        bool result = false;
        switch (c.kind) {
        case K::Text: result = TSearchCompare::text(op, m, v); break;
        case K::Integer: result = TSearchCompare::integer(op, m, v); break;
        case K::Decimal: result = TSearchCompare::decimal(op, m, v); break;
        case K::Date: result = TSearchCompare::date(op, m, v); break;
        // Scale 0 orders the rating words ("Non défini" < "Nul" < "Bof" … "Génial"), ignoring
        // case.
        case K::Rating: result = TSearchCompare::rating(op, m, v, 0); break;
        // Kinds not listed leave result false.
        default: break;
        }
        EXPECT_EQ(result, c.result) << c.m << ' ' << c.op << ' ' << c.v;
    }
    // With scale 1 the marks are compared as texts: "12/20" < "15/20".
    EXPECT_TRUE(TSearchCompare::rating(QStringLiteral("<"), QStringLiteral("12/20"), QStringLiteral("15/20"), 1))
        << "the marks scale compares texts";
    // An empty list fails even "!=", like the empty text field above; "=" on a list matches any
    // entry ignoring case.
    EXPECT_FALSE(TSearchCompare::list(QStringLiteral("!="), {}, QStringLiteral("x"))) << "an empty list never matches";
    EXPECT_TRUE(TSearchCompare::list(QStringLiteral("="), {QStringLiteral("Anglais"), QStringLiteral("Français")},
                                     QStringLiteral("français")));
}

class SearchTest : public testing::Test
{
protected:
    // The Id is the new position plus one, as text, so ids are unique in insertion order; the
    // returned pointer is the one the collection now holds.
    TMovie *addMovie(const QString &title, const QString &duration = QString())
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(title);
        movie->SetDuration(duration);
        movie->Id = QString::number(movies.count() + 1);
        return movies.add(std::move(movie));
    }
    // The loan date is fixed and the due date chosen, so overdue depends only on `due` against
    // found's clock. The borrower is looked up by last name only, so a borrower record must be
    // added to borrowers before the call to be linked.
    TLoan *lend(TMovie *movie, const QString &lastName, const QString &due = QString())
    {
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetBorrowerLastName(lastName);
        loan->SetLoanDate(QStringLiteral("01/03/2026"));
        loan->SetDueDate(due);
        loan->tieTo(movie);
        loan->setBorrower(borrowers.findByName(lastName, QString()));
        return loans.add(std::move(loan));
    }
    // Operator criteria carry a false tick state, which they do not use.
    static TSearchCriterion criterion(SearchField::Id field, const char *op, const QString &value)
    {
        return {field, QString::fromLatin1(op), value, false};
    }
    // Tick-box criteria have no operator or value, only the state.
    static TSearchCriterion box(SearchField::Id field, bool state) { return {field, QString(), QString(), state}; }
    // artists is passed so artist criteria can find a card by the movie's last name.
    QStringList found(const QList<TSearchCriterion> &items)
    {
        TSearchCriteria criteria;
        criteria.items = items;
        const TSearchEvaluator evaluator(settings, criteria, &artists, QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
        QStringList titles;
        for (const auto &movie : movies) {
            if (evaluator.selects(*movie))
                titles.append(movie->Title());
        }
        return titles;
    }

    TConfiguration settings;
    TMovieCollection movies;
    TArtistCollection artists;
    TBorrowerCollection borrowers;
    TLoanCollection loans;
};

// Durations 80, empty and 120 against "< 90" and "> 90": the empty one counts as below (it sorts
// first as a text) but never above.
TEST_F(SearchTest, DurationBelowFindsTheEmptyDurationButAboveDoesNot)
{
    addMovie(QStringLiteral("Court"), QStringLiteral("80"));
    addMovie(QStringLiteral("Sans durée"));
    addMovie(QStringLiteral("Long"), QStringLiteral("120"));
    EXPECT_EQ(found({criterion(SearchField::Duration, "<", QStringLiteral("90"))}),
              (QStringList{QStringLiteral("Court"), QStringLiteral("Sans durée")}));
    EXPECT_EQ(found({criterion(SearchField::Duration, ">", QStringLiteral("90"))}), QStringList{QStringLiteral("Long")});
}

// "!= x" keeps only "Alpha": the empty title is skipped and "Xénon" holds an x once case is
// ignored.
TEST_F(SearchTest, TitleLackingATextSkipsEmptyTitles)
{
    addMovie(QString());
    addMovie(QStringLiteral("Alpha"));
    addMovie(QStringLiteral("Xénon"));
    EXPECT_EQ(found({criterion(SearchField::Title, "!=", QStringLiteral("x"))}), QStringList{QStringLiteral("Alpha")});
}

TEST_F(SearchTest, LoanCriteriaLookOnlyAtMoviesWithACurrentLoan)
{
    auto martin = std::make_unique<TBorrower>(settings);
    martin->SetLastName(QStringLiteral("Martin"));
    martin->SetCity(QStringLiteral("Lyon"));
    // Martin has to be in borrowers before lend runs, or the Martin loan gets no borrower and
    // BorrowerPresent and BorrowerCity would not select it.
    borrowers.add(std::move(martin));
    // This due date falls before found's clock and the next one after it, so only this loan is
    // overdue.
    lend(addMovie(QStringLiteral("Prêté à Martin")), QStringLiteral("Martin"), QStringLiteral("01/05/2026"));
    lend(addMovie(QStringLiteral("Prêté à Inconnu")), QStringLiteral("Inconnu"), QStringLiteral("01/12/2026"));
    addMovie(QStringLiteral("Libre"));
    addMovie(QStringLiteral("Autre"));
    const TSearchCriterion borrower = criterion(SearchField::LoanBorrower, "==", QStringLiteral("martin"));
    const TSearchCriterion title = criterion(SearchField::Title, "==", QStringLiteral("libre"));
    struct Case
    {
        QList<TSearchCriterion> criteria;
        QStringList titles;
    };
    // With borrower and title together, "Libre" is still selected: its missing loan leaves only
    // the title to decide. "Prêté à Inconnu" has no borrower record, so BorrowerPresent and
    // BorrowerCity keep only the Martin movie.
    const Case cases[] = {
        {{borrower}, {QStringLiteral("Prêté à Martin")}},
        // Without a current loan the borrower criterion says nothing: the title decides.
        {{borrower, title}, {QStringLiteral("Libre")}},
        {{box(SearchField::LoanPresent, true)}, {QStringLiteral("Prêté à Martin"), QStringLiteral("Prêté à Inconnu")}},
        {{box(SearchField::LoanPresent, false)}, {QStringLiteral("Libre"), QStringLiteral("Autre")}},
        {{box(SearchField::LoanOverdue, true)}, {QStringLiteral("Prêté à Martin")}},
        {{box(SearchField::BorrowerPresent, true)}, {QStringLiteral("Prêté à Martin")}},
        {{criterion(SearchField::BorrowerCity, "=", QStringLiteral("LYON"))}, {QStringLiteral("Prêté à Martin")}},
        {{criterion(SearchField::LoanDate, "=", QStringLiteral("01/03/2026"))},
         {QStringLiteral("Prêté à Martin"), QStringLiteral("Prêté à Inconnu")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(found(c.criteria), c.titles) << c.titles.join(u',').toStdString();
    // With LoanMode off, the same borrower criterion selects no movie at all.
    settings.LoanMode = false;
    EXPECT_EQ(found({borrower}), QStringList()) << "without loans the loan tab is not searched";
}

// The movie's last name "Varda" reaches the card "VARDA" regardless of case. The birth-place
// criterion only counts next to a ticked ArtistPresent. ArtistPresent false keeps the movie whose
// name has no card.
TEST_F(SearchTest, ArtistCriteriaNeedThePresenceCriterionAndTheArtist)
{
    TMovie *withArtist = addMovie(QStringLiteral("Avec fiche"));
    withArtist->SetLastName(QStringLiteral("Varda"));
    TMovie *without = addMovie(QStringLiteral("Sans fiche"));
    without->SetLastName(QStringLiteral("Inconnue"));
    auto varda = std::make_unique<TArtist>(settings);
    varda->SetLastName(QStringLiteral("VARDA"));
    varda->SetBirthPlace(QStringLiteral("Bruxelles"));
    artists.add(std::move(varda));
    const TSearchCriterion place = criterion(SearchField::ArtistBirthPlace, "=", QStringLiteral("bruxelles"));
    EXPECT_EQ(found({place}), QStringList()) << "not evaluated without the presence criterion";
    EXPECT_EQ(found({box(SearchField::ArtistPresent, true), place}), QStringList{QStringLiteral("Avec fiche")});
    EXPECT_EQ(found({box(SearchField::ArtistPresent, false)}), QStringList{QStringLiteral("Sans fiche")});
}

TEST_F(SearchTest, ListsFlagsPicturesAndReservation)
{
    TMovie *a = addMovie(QStringLiteral("A"));
    a->Languages.add(QStringLiteral("Français"));
    a->Pictures.add(QStringLiteral("./a.jpg"));
    // Flag number 2 is what the Flag2 criterion reads.
    a->SetFlag(2, true);
    a->SetReserved(true);
    a->SetReservationLastName(QStringLiteral("Durand"));
    addMovie(QStringLiteral("B"));
    // The reservation option is turned on before the searches that read the reservation fields.
    settings.Reservation = true;
    EXPECT_EQ(found({criterion(SearchField::Language, "=", QStringLiteral("français"))}), QStringList{QStringLiteral("A")});
    EXPECT_EQ(found({box(SearchField::Picture, false)}), QStringList{QStringLiteral("B")});
    EXPECT_EQ(found({box(SearchField::Flag2, true)}), QStringList{QStringLiteral("A")});
    const TSearchCriterion future = criterion(SearchField::FutureBorrower, "==", QStringLiteral("durand"));
    EXPECT_EQ(found({future}), QStringList()) << "the reservation details need the reservation box ticked";
    EXPECT_EQ(found({box(SearchField::Reserved, true), future}), QStringList{QStringLiteral("A")});
}

// runMovieSearch returns how many movies one run found. New fills result with the 2 short movies,
// "Un" and "Trois". Complete appends the same 2 again, so result holds 4 entries, index 2 is "Un"
// again and index 3 links to movies.at(2). Refine with "trois" keeps the 2 "Trois" copies.
TEST_F(SearchTest, CompletingTwiceDoublesAndRefiningKeepsTheMatches)
{
    addMovie(QStringLiteral("Un"), QStringLiteral("80"));
    addMovie(QStringLiteral("Deux"), QStringLiteral("100"));
    addMovie(QStringLiteral("Trois"), QStringLiteral("85"));
    TMovieSearchCollection result;
    TScriptedPrompts prompts;
    TSearchCriteria shortOnes;
    shortOnes.items = {criterion(SearchField::Duration, "<", QStringLiteral("90"))};
    // No artist collection is passed, since no artist criterion is used.
    const TSearchEvaluator evaluator(settings, shortOnes, nullptr, QDateTime::currentDateTime());
    EXPECT_EQ(runMovieSearch(result, movies, evaluator, TSearchType::New, prompts), 2);
    EXPECT_EQ(runMovieSearch(result, movies, evaluator, TSearchType::Complete, prompts), 2);
    ASSERT_EQ(result.count(), 4);
    EXPECT_EQ(result.at(2)->Title(), QStringLiteral("Un"));
    EXPECT_EQ(result.at(3)->SourceMovie, movies.at(2));

    TSearchCriteria three;
    three.items = {criterion(SearchField::Title, "==", QStringLiteral("trois"))};
    const TSearchEvaluator refine(settings, three, nullptr, QDateTime::currentDateTime());
    EXPECT_EQ(runMovieSearch(result, movies, refine, TSearchType::Refine, prompts), 2);
    ASSERT_EQ(result.count(), 2);
    EXPECT_EQ(result.at(0)->SourceMovie, movies.at(2)) << "a refined copy links to the movie of the base";
}

// Every index divisible by 997 gets 80 minutes: 0, 997, … 19940 (20 × 997), that is 21 matches
// among 20001 movies, checked in base order.
TEST_F(SearchTest, ALargeBaseIsSearchedWholeAndInOrder)
{
    // Large enough to be tested in two halves: the matches of both halves come back in the order
    // of the base.
    const int count = 20001;
    for (int i = 0; i < count; ++i)
        addMovie(QStringLiteral("Film %1").arg(i), i % 997 == 0 ? QStringLiteral("80") : QStringLiteral("120"));
    TMovieSearchCollection result;
    TScriptedPrompts prompts;
    TSearchCriteria shortOnes;
    shortOnes.items = {criterion(SearchField::Duration, "<", QStringLiteral("90"))};
    const TSearchEvaluator evaluator(settings, shortOnes, nullptr, QDateTime::currentDateTime());
    ASSERT_EQ(runMovieSearch(result, movies, evaluator, TSearchType::New, prompts), 21);
    for (int k = 0; k < 21; ++k)
        EXPECT_EQ(result.at(k)->SourceMovie, movies.at(k * 997));
}

// "31/02/2020" and "demain" are dropped, each with a message naming the field and the bad text. An
// empty value and the replacement string are kept as valid. Three criteria remain, with the title
// first once the purchase date is gone.
TEST(SearchCriteria, AnInvalidDateIsDroppedWithItsMessage)
{
    TConfiguration settings;
    TSearchCriteria criteria;
    criteria.items = {{SearchField::AcquisitionDate, QStringLiteral("<"), QStringLiteral("31/02/2020"), false},
                      {SearchField::Title, QStringLiteral("=="), QStringLiteral("x"), false},
                      {SearchField::LoanDueDate, QStringLiteral("="), QString(), false},
                      {SearchField::ArtistDeathDate, QStringLiteral("="), settings.ReplacementString, false},
                      {SearchField::LoanReturnedDate, QStringLiteral("="), QStringLiteral("demain"), false}};
    EXPECT_EQ(criteria.dropInvalidDates(settings),
              (QStringList{QStringLiteral("La date d'achat ayant un format incorrect (31/02/2020), elle a été ignorée."),
                           QStringLiteral("La date de retour effective ayant un format incorrect (demain), elle a été "
                                          "ignorée.")}));
    ASSERT_EQ(criteria.items.size(), 3);
    EXPECT_EQ(criteria.items.at(0).field, SearchField::Title);
}

// Fields are found by page and field caption, the page ignoring case ("général (2/2)").
// "Emprunteur" means the loan borrower on "Prêt" and another field on "Réservation". A missing
// operator takes "=", and tick boxes take JSON booleans. Writing and reading back gives the same
// items.
TEST(SearchCriteria, JsonNamesFieldsByPageAndCaption)
{
    const QByteArray json = R"json([{"page": "Général (1/2)", "field": "Durée", "operator": "<", "value": "90"},
        {"page": "Prêt", "field": "Emprunteur", "operator": "==", "value": "martin"},
        {"page": "Réservation", "field": "Emprunteur", "value": "Durand"},
        {"page": "général (2/2)", "field": "flag3", "value": true}])json";
    QString error;
    const std::optional<TSearchCriteria> criteria = TSearchCriteria::fromJson(json, 0, &error);
    ASSERT_TRUE(criteria) << error.toStdString();
    ASSERT_EQ(criteria->items.size(), 4);
    EXPECT_EQ(criteria->items.at(0), (TSearchCriterion{SearchField::Duration, QStringLiteral("<"), QStringLiteral("90")}));
    EXPECT_EQ(criteria->items.at(1).field, SearchField::LoanBorrower);
    EXPECT_EQ(criteria->items.at(2).op, QStringLiteral("=")) << "the picker's default operator";
    EXPECT_EQ(criteria->items.at(3), (TSearchCriterion{SearchField::Flag3, QString(), QString(), true}));
    EXPECT_EQ(TSearchCriteria::fromJson(criteria->toJson(), 0, &error)->items, criteria->items);

    // Each bad input must fail with an error containing the given words: no array, a field absent
    // from that page, an operator the field refuses, a text where a boolean is needed, a number
    // where a text is needed, and broken JSON.
    const std::pair<const char *, const char *> bad[] = {
        {"{}", "array"},
        {"[{\"page\": \"Détails\", \"field\": \"Durée\", \"value\": \"1\"}]", "no field"},
        {"[{\"page\": \"Détails\", \"field\": \"Résumé\", \"operator\": \"<\", \"value\": \"a\"}]", "no operator"},
        {"[{\"page\": \"Prêt\", \"field\": \"Hors délai\", \"value\": \"oui\"}]", "true or false"},
        {"[{\"page\": \"Détails\", \"field\": \"Poids\", \"value\": 12}]", "is a text"},
        {"[1", "not JSON"},
    };
    for (const auto &[text, reason] : bad) {
        EXPECT_FALSE(TSearchCriteria::fromJson(QByteArray(text), 0, &error)) << text;
        EXPECT_TRUE(error.contains(QLatin1String(reason))) << error.toStdString();
    }
}

} // namespace
