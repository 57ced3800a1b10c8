/*
 * Tests reserving movies through the borrower chooser or by name, cancelling reservations, the
 * chooser's checks and the list of borrower names offered. The fixture installs a fixed clock at
 * 12/12/2026 10:00 so reservation dates are known, and turns reservations on. It holds one
 * registered borrower (Martin Léa), one loan to Roux Zoé and the movies A, B and C. TReservations
 * works on these collections and calls TChooserHooks, which plays the chooser dialog and records
 * the titles of movies redrawn.
 */
#include "tborrowercollection.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tloancollection.h"
#include "tloanhooks.h"
#include "tmoviecollection.h"
#include "treservations.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Plays the borrower chooser and records the movies redrawn.
class TChooserHooks : public TLoanHooks
{
public:
    // With no choice set it returns false, as a cancelled dialog would; each call counts as one
    // opening.
    bool chooseReservationBorrower(TBorrowerName &name) override
    {
        ++chooserOpened;
        if (!choice)
            return false;
        name = *choice;
        return true;
    }
    void movieChanged(TMovie &movie) override { redrawn.append(movie.Title()); }

    std::optional<TBorrowerName> choice;
    int chooserOpened = 0;
    QStringList redrawn;
};

class ReservationsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Makes "today" 12/12/2026; TearDown removes the clock so later tests do not see it.
        TClock::install(&clock);
        settings.Reservation = true;
        auto borrower = std::make_unique<TBorrower>(settings);
        borrower->SetLastName(QStringLiteral("Martin"));
        borrower->SetFirstName(QStringLiteral("Léa"));
        borrowers.add(std::move(borrower));
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetBorrowerLastName(QStringLiteral("Roux"));
        loan->SetBorrowerFirstName(QStringLiteral("Zoé"));
        loans.add(std::move(loan));
        for (const char *title : {"A", "B", "C"}) {
            auto movie = std::make_unique<TMovie>(settings);
            movie->SetTitle(QString::fromLatin1(title));
            movies.add(std::move(movie));
        }
    }
    void TearDown() override { TClock::install(nullptr); }

    TMovie *movie(int i) const { return movies.at(i); }

    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    TConfiguration settings;
    TChooserHooks hooks;
    TBorrowerCollection borrowers;
    TLoanCollection loans;
    TMovieCollection movies;
    // Declared last, so the collections, settings and hooks it is given are constructed before it.
    TReservations reservations{settings, movies, borrowers, loans, hooks};
};

TEST_F(ReservationsTest, ReserveThroughTheChooserSkipsReservedMovies)
{
    // B is already reserved to Roux, so reserve must leave it as it is.
    movie(1)->SetReserved(true);
    movie(1)->SetReservationLastName(QStringLiteral("Roux"));
    hooks.choice = TBorrowerName{QStringLiteral("Blanc"), QStringLiteral("Jules"), {}};
    auto copy = std::make_unique<TMovie>(settings);
    // The copy stands for A through SourceMovie; reserving it must mark A itself.
    copy->assign(*movie(0));
    copy->SourceMovie = movie(0);

    ASSERT_TRUE(reservations.reserve({copy.get(), movie(1)}));
    EXPECT_TRUE(movie(0)->Reserved()) << "a view copy stands for its movie";
    EXPECT_EQ(movie(0)->ReservationDate(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(movie(0)->FutureBorrower(), QStringLiteral("Blanc Jules"));
    EXPECT_EQ(movie(1)->ReservationLastName(), QStringLiteral("Roux")) << "already reserved: untouched";
    // A reserved movie takes the reserved-movie style from the settings.
    EXPECT_EQ(movie(0)->StateStyle, settings.MovieReserved);
    EXPECT_TRUE(settings.databaseModified);
    // Only A is redrawn; the skipped B is not.
    EXPECT_EQ(hooks.redrawn, QStringList{QStringLiteral("A")});
    EXPECT_EQ(borrowers.count(), 1) << "a reservation creates no borrower";

    // With every movie already reserved, reserve returns false without opening the chooser.
    EXPECT_FALSE(reservations.reserve({movie(0), movie(1)}));
    EXPECT_EQ(hooks.chooserOpened, 1) << "every movie reserved: the chooser does not open";
}

TEST_F(ReservationsTest, TheChooserInsistsOnAKnownBorrower)
{
    // An empty name is always refused. An unknown name is accepted only when automatic borrower
    // creation is on. A last name differing only in case ("martin") counts as unknown.
    const struct
    {
        TBorrowerName name;
        bool automatic;
        const char *message;
    } cases[] = {
        {{}, false, "Le choix d'un emprunteur est obligatoire."},
        {{QStringLiteral("Blanc"), QString(), {}},
         false,
         "Cet emprunteur est introuvable dans la base des emprunteurs"},
        {{QStringLiteral("martin"), QStringLiteral("Léa"), {}},
         false,
         "Cet emprunteur est introuvable dans la base des emprunteurs"},
        {{QStringLiteral("Martin"), QStringLiteral("Léa"), {}}, false, ""},
        {{QStringLiteral("Blanc"), QString(), {}}, true, ""},
        {{}, true, "Le choix d'un emprunteur est obligatoire."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        settings.AutomaticBorrowerCreation = c.automatic;
        EXPECT_EQ(reservations.checkChooser(c.name), QString::fromUtf8(c.message));
    }
    // Without borrower mode, no lookup is done and any name passes.
    settings.BorrowerMode = false;
    EXPECT_TRUE(reservations.checkChooser({QStringLiteral("Blanc"), QString(), {}}).isEmpty());
}

TEST_F(ReservationsTest, ReserveToAndCancel)
{
    // The name matches the registered borrower whatever its case, and the reservation takes the
    // registered spelling "Martin".
    ASSERT_TRUE(reservations.reserveTo({movie(0)}, QStringLiteral("MARTIN LÉA")));
    EXPECT_EQ(movie(0)->ReservationLastName(), QStringLiteral("Martin"));
    // A stays with Martin; B goes to Roux Zoé, a name known only from a loan.
    ASSERT_TRUE(reservations.reserveTo({movie(0), movie(1)}, QStringLiteral("Roux Zoé")));
    EXPECT_EQ(movie(0)->ReservationLastName(), QStringLiteral("Martin"));
    EXPECT_EQ(movie(1)->FutureBorrower(), QStringLiteral("Roux Zoé")) << "found among the loans";
    // A name found neither among borrowers nor loans reserves nothing and returns false.
    EXPECT_FALSE(reservations.reserveTo({movie(2)}, QStringLiteral("Personne")));
    EXPECT_FALSE(movie(2)->Reserved());

    // Reset so the check below shows that cancel itself marks the database modified.
    settings.databaseModified = false;
    // C was never reserved and is passed over; A was not passed and stays reserved.
    reservations.cancel({movie(1), movie(2)});
    EXPECT_FALSE(movie(1)->Reserved());
    EXPECT_TRUE(movie(1)->ReservationDate().isEmpty());
    EXPECT_TRUE(movie(1)->FutureBorrower().isEmpty());
    EXPECT_EQ(movie(1)->StateStyle.Color, TColors::clNone);
    EXPECT_TRUE(settings.databaseModified);
    EXPECT_TRUE(movie(0)->Reserved());
}

TEST_F(ReservationsTest, TheSubmenusOfferEachBorrowerOnce)
{
    // Adds a second loan to Martin Léa, a blank name and a lower-case "aubert".
    for (const QString &name : {QStringLiteral("Martin"), QStringLiteral("  "), QStringLiteral("aubert")}) {
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetBorrowerLastName(name);
        loan->SetBorrowerFirstName(name == QStringLiteral("Martin") ? QStringLiteral("Léa") : QString());
        loans.add(std::move(loan));
    }
    // Each name appears once, the blank one is dropped, and the order ignores case ("aubert"
    // before "Martin").
    EXPECT_EQ(
        reservations.borrowerNames(),
        (QStringList{QStringLiteral("aubert"), QStringLiteral("Martin Léa"), QStringLiteral("Roux Zoé")}));
}

} // namespace
