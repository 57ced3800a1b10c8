/*
 * Tests the statistics computed over the collections: movie totals of value, quote, weight and
 * flags; the count, share and duration texts; artist counts by role and without a movie; and loan
 * and borrower counts. TStatistics functions take the collections and, where dates matter, an
 * explicit "now", so results do not depend on the day the tests run. The last test builds a
 * catalogue of 20002 movies so that the artist search is done in two halves.
 */
#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tconfiguration.h"
#include "tloancollection.h"
#include "tmoviecollection.h"
#include "tstatistics.h"

#include <gtest/gtest.h>

namespace {

TEST(StatisticsTest, MovieTotalsOnASmallFixture)
{
    TConfiguration settings;
    TMovieCollection movies;
    // Each row gives a movie's price and currency, its quote, its weight and whether flag 1 is
    // set; the quote currency is always €.
    const struct
    {
        const char *cost;
        const char *currency;
        const char *quote;
        const char *weight;
        bool flag1;
    } rows[] = {
        {"10,50", "€", "5", "250 g", true},
        {"4,5", "", "1,25", "1.500", false},
        {"99", "$", "x", "abc", true},
        {"pas un prix", "€", "", "", false},
    };
    for (const auto &row : rows) {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetCost(QString::fromUtf8(row.cost));
        movie->SetCurrency(QString::fromUtf8(row.currency));
        movie->SetQuote(QString::fromUtf8(row.quote));
        movie->SetQuoteCurrency(QStringLiteral("€"));
        movie->SetWeight(QString::fromUtf8(row.weight));
        movie->SetFlag(1, row.flag1);
        movies.add(std::move(movie));
    }
    // Only the first and third flags have labels, so only they appear in flagsText.
    settings.Header.FlagLabel = {QStringLiteral("Vu"), QString(), QStringLiteral("Prêté"), QString()};
    const TMovieTotals totals = TStatistics::movieTotals(movies, settings);
    EXPECT_EQ(totals.count, 4);
    // 10.50 € plus 4.5 with no currency gives 15.0; the $ price has no converter and "pas un prix"
    // is not a number.
    EXPECT_DOUBLE_EQ(totals.value, 15.0) << "the dollar price and the text are left out";
    // 5 + 1.25 = 6.25; "x" and the empty quote are skipped.
    EXPECT_DOUBLE_EQ(totals.quote, 6.25);
    // Totals are in kilograms: "250 g" gives 0.25 and "1.500" gives 0.0015, read as 1.5 g, so
    // 0.2515; "abc" and the empty weight are skipped.
    EXPECT_DOUBLE_EQ(totals.weight, 0.2515);
    // Flag 1 is set on the first and third movies.
    EXPECT_EQ(totals.flags[0], 2);
    EXPECT_EQ(TStatistics::amountText(totals.value, settings.Currency), QStringLiteral("15,00 €"));
    // 0.2515 kg is shown with two decimals and a decimal comma.
    EXPECT_EQ(TStatistics::weightText(totals.weight), QStringLiteral("0,25 Kg"));
    // Each labelled flag gives its count and its share of the 4 movies: 2 of 4 is 50,00%.
    EXPECT_EQ(TStatistics::flagsText(totals, settings),
              QStringLiteral("2 Vu (50,00%)\r\n0 Prêté (0,00%)\r\n"));

    // With a converter that knows the dollar, the dollar price counts converted; the text still not.
    const TStatistics::TCurrencyConverter converter = [](double amount, const QString &currency) {
        // An unknown currency gives nullopt, so that price stays out of the total.
        return currency == QLatin1String("$") ? std::optional<double>(amount / 2) : std::nullopt;
    };
    // The 99 $ price halved adds 49.5.
    EXPECT_DOUBLE_EQ(TStatistics::movieTotals(movies, settings, converter).value, 15.0 + 49.5);
}

TEST(StatisticsTest, TextsAsATable)
{
    EXPECT_EQ(TStatistics::countText(0), QStringLiteral("Aucun"));
    EXPECT_EQ(TStatistics::countText(7), QStringLiteral("7"));
    // 1 of 3 gives 33,33%; a zero count reads "Aucun" with no share.
    EXPECT_EQ(TStatistics::shareText(1, 3), QStringLiteral("1 (33,33%)"));
    EXPECT_EQ(TStatistics::shareText(0, 3), QStringLiteral("Aucun"));
    EXPECT_EQ(TStatistics::durationText(0), QStringLiteral("00:00:00"));
    // The argument is in days: 1.5 days is 36 hours, and 61 seconds add 00:01:01.
    EXPECT_EQ(TStatistics::durationText(1.5 + 61.0 / 86400), QStringLiteral("36:01:01")) << "days add to the hours";
}

TEST(StatisticsTest, ArtistsByRoleLoansAndBorrowers)
{
    TConfiguration settings;
    TMovieCollection movies;
    auto movie = std::make_unique<TMovie>(settings);
    // The movie's last name makes Lestrade its director, so Lestrade is the one artist with a
    // movie.
    movie->SetLastName(QStringLiteral("Lestrade"));
    movies.add(std::move(movie));
    TArtistCollection artists;
    const std::pair<const char *, int> people[] = {
        {"Lestrade", ArtistRole::Director}, {"Roux", ArtistRole::Actor}, {"Noir", ArtistRole::Composer}};
    for (const auto &[name, role] : people) {
        auto artist = std::make_unique<TArtist>(settings);
        artist->SetLastName(QLatin1String(name));
        artist->setRole(role, true);
        artists.add(std::move(artist));
    }
    const TArtistTotals a = TStatistics::artistTotals(artists, movies);
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(a.directors, 1);
    EXPECT_EQ(a.actors, 1);
    EXPECT_EQ(a.composers, 1);
    EXPECT_EQ(a.producers, 0);
    EXPECT_EQ(a.withoutMovie, 2);

    TLoanCollection loans;
    TBorrowerCollection borrowers;
    const QDateTime now(QDate(2024, 5, 20), QTime(12, 0));
    const struct
    {
        const char *last;
        const char *due;
        const char *returned;
    } rows[] = {{"Martin", "10/05/2024", ""}, {"Martin", "30/05/2024", ""}, {"Durand", "01/05/2024", "02/05/2024"}};
    for (const auto &row : rows) {
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetBorrowerLastName(QLatin1String(row.last));
        loan->SetDueDate(QLatin1String(row.due));
        loan->SetReturnedDate(QLatin1String(row.returned));
        loans.add(std::move(loan));
    }
    for (const char *name : {"Martin", "Durand", "Petit"}) {
        auto borrower = std::make_unique<TBorrower>(settings);
        borrower->SetLastName(QLatin1String(name));
        borrowers.add(std::move(borrower));
    }
    const TLoanTotals l = TStatistics::loanTotals(loans, now);
    EXPECT_EQ(l.count, 3);
    EXPECT_EQ(l.open, 2);
    // A loan is open while it has no returned date, and overdue when it is also due before "now".
    EXPECT_EQ(l.overdue, 1);
    const TBorrowerTotals b = TStatistics::borrowerTotals(borrowers, loans, now);
    EXPECT_EQ(b.count, 3);
    // Only Martin has an open loan (the overdue one included); Durand's was returned and Petit has
    // none.
    EXPECT_EQ(b.withOpenLoan, 1);
    EXPECT_EQ(b.withOverdueLoan, 1);
}

TEST(StatisticsTest, ArtistsWithoutMovieInALargeCatalogue)
{
    // Large enough to be gathered in two halves: a name only in the first half, one only in the
    // second, names in both, a director, names differing only by case, an entry without first name.
    TConfiguration settings;
    TMovieCollection movies;
    const int count = 20002;
    for (int i = 0; i < count; ++i) {
        auto movie = std::make_unique<TMovie>(settings);
        // Each movie lists one artist "Nom0" to "Nom39" (i modulo 40) with first name "Jean", so
        // every name appears in both halves.
        movie->ArtistLastNames.add(QStringLiteral("Nom%1").arg(i % 40));
        movie->ArtistFirstNames.add(QStringLiteral("Jean"));
        movie->ArtistNickNames.add(QString());
        // "PREMIER" without a first name appears only in movie 5, in the first half.
        if (i == 5) {
            movie->ArtistLastNames.add(QStringLiteral("PREMIER"));
            movie->ArtistFirstNames.add(QString());
        }
        // "Dernier" is the director of the last movie only, in the second half.
        if (i == count - 1)
            movie->SetLastName(QStringLiteral("Dernier"));
        movies.add(std::move(movie));
    }
    TArtistCollection artists;
    const auto addArtist = [&](const QString &last, const QString &first) {
        auto artist = std::make_unique<TArtist>(settings);
        artist->SetLastName(last);
        artist->SetFirstName(first);
        artists.add(std::move(artist));
    };
    // nom0 to nom39 match the movies' names when case is ignored; nom40 to nom44 match nothing.
    for (int k = 0; k < 45; ++k)
        addArtist(QStringLiteral("nom%1").arg(k), QStringLiteral("jean"));
    addArtist(QStringLiteral("Premier"), QString());
    addArtist(QStringLiteral("Dernier"), QString());
    addArtist(QStringLiteral("Absent"), QString());
    // Premier and Dernier are found, in different halves; Absent and nom40 to nom44 are not.
    EXPECT_EQ(artists.countWithoutMovie(movies), 5 + 1) << "nom40 to nom44 and Absent";
}

} // namespace
