/*
 * Exercises the loan database's commands on in-memory collections of borrowers, loans,
 * borrower-loan copies and movies. Prompts come from a scripted answer list, and a recording hooks
 * object plays the loan dialog through an editable callback and answers artist lookups. Each test
 * runs in a temporary folder used as both the program and fixed folder, with reservations on and
 * the clock fixed at 12 December 2026, 10:00. Two borrowers are made up front: Martin Léa (C-0042)
 * at index 0 and Dubois Paul (B-7) at index 1. The tests cover loading, lending with reservations
 * and limits, the dialog's checks, modifying, closing, deleting, saving a partly read file,
 * transferring, and following artist changes.
 */
#include "tbackupcopy.h"
#include "tborrowercollection.h"
#include "tborrowerdatabase.h"
#include "tborrowerloanscollection.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tloancollection.h"
#include "tloandatabase.h"
#include "tloanfile.h"
#include "tloanhooks.h"
#include "tmoviecollection.h"
#include "tscriptedprompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A bare grid row that stands for the single artist the hooks know; it has no hint text.
class TArtistRow : public TGridRow
{
public:
    TArtistRow() : TGridRow(1) {}
    QString HintText() const override { return {}; }
};

// Records what the commands asked of the window, plays the loan dialog and stands for the
// artist database.
class TRecordingHooks : public TLoanHooks
{
public:
    // Each notification appends a line to calls, giving the selection size or the movie title.
    void loansRefilled(const QList<TLoan *> &selection) override
    {
        calls.append(QStringLiteral("loansRefilled %1").arg(selection.size()));
    }
    void movieChanged(TMovie &movie) override { calls.append(QStringLiteral("movie ") + movie.Title()); }
    // Only the name 'kubrick stanley', in any case, finds an artist: the shared kubrick row. Any
    // other name gives null.
    TGridRow *artistNamed(const QString &name) override
    {
        return name.compare(QStringLiteral("kubrick stanley"), Qt::CaseInsensitive) == 0 ? &kubrick : nullptr;
    }
    // Returns artistDisplayName for any row, so a test renames the artist by changing that field.
    QString artistName(const TGridRow &) override { return artistDisplayName; }
    // Every form shown is recorded first. With no edit callback set, the dialog counts as
    // cancelled and returns false; otherwise the callback stands for the user's changes and the
    // dialog is accepted.
    bool editLoans(TLoanForm &form) override
    {
        forms.append(form);
        if (!edit)
            return false;
        edit(form);
        return true;
    }

    QStringList calls;
    QList<TLoanForm> forms;
    std::function<void(TLoanForm &)> edit;
    TArtistRow kubrick;
    QString artistDisplayName = QStringLiteral("Kubrick Stanley");
};

class LoanDatabaseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.FixedFolder = settings.programFolder;
        // Reservation is switched on so that lending a reserved movie goes through the reservation
        // questions tested below.
        settings.Reservation = true;
        TClock::install(&clock);
        addBorrower(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("C-0042"));
        addBorrower(QStringLiteral("Dubois"), QStringLiteral("Paul"), QStringLiteral("B-7"));
    }
    void TearDown() override
    {
        TClock::install(nullptr);
        EXPECT_FALSE(prompts.answersLeft()) << "an expected question was not asked";
    }

    TBorrower *addBorrower(const QString &last, const QString &first, const QString &code)
    {
        auto borrower = std::make_unique<TBorrower>(settings);
        borrower->SetLastName(last);
        borrower->SetFirstName(first);
        borrower->SetCode(code);
        return borrowers.add(std::move(borrower));
    }
    // Every movie gets the director Varda Agnès, and its Id defaults to its title, which is why a
    // loan moved to movie B carries the Id 'B'.
    TMovie *addMovie(const QString &title, const QString &id = QString())
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetLastName(QStringLiteral("Varda"));
        movie->SetFirstName(QStringLiteral("Agnès"));
        movie->SetTitle(title);
        movie->Id = id.isEmpty() ? title : id;
        return movies.add(std::move(movie));
    }
    // Marks the movie reserved on 01/12/2026 under the names as given, so a test can pass odd case
    // and spacing.
    void reserve(TMovie *movie, const QString &last, const QString &first)
    {
        movie->SetReserved(true);
        movie->SetReservationDate(QStringLiteral("01/12/2026"));
        movie->SetReservationLastName(last);
        movie->SetReservationFirstName(first);
    }
    // Lends through the dialog to the borrower, the dialog changing nothing else.
    QList<TLoan *> lendTo(const QList<TMovie *> &selected, const QString &last, const QString &first)
    {
        // New loans are taken as those from the old count on, so this relies on lend appending its
        // loans at the end. The callback only sets the borrower and leaves the dialog's other
        // defaults.
        const int before = loans.count();
        hooks.edit = [&](TLoanForm &form) {
            form.values.lastName = last;
            form.values.firstName = first;
        };
        loanDb.lend(selected);
        QList<TLoan *> made;
        for (int i = before; i < loans.count(); ++i)
            made.append(loans.at(i));
        return made;
    }
    TLoanForm formFor(const QString &last, const QString &first, const QString &lent, const QString &due,
                      const QString &returned)
    {
        // Each call adds a fresh, unlent movie so the movie check passes and only the given
        // borrower and dates decide the result.
        TLoanForm form = loanDb.lendForm({addMovie(QStringLiteral("Pour le contrôle"))});
        form.values.lastName = last;
        form.values.firstName = first;
        form.values.loanDate = lent;
        form.values.dueDate = due;
        form.values.returnedDate = returned;
        return form;
    }
    QStringList titles(const QList<TLoan *> &list) const
    {
        QStringList result;
        for (const TLoan *loan : list)
            result.append(loan->MovieTitle());
        return result;
    }

    QTemporaryDir dir;
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    TConfiguration settings;
    TScriptedPrompts prompts;
    TRecordingHooks hooks;
    TBorrowerCollection borrowers;
    TLoanCollection loans;
    TBorrowerLoansCollection borrowerLoans;
    TMovieCollection movies;
    // borrowerDb and loanDb are built from the members declared above them, so they must stay
    // last: members are built in declaration order and destroyed in reverse.
    TBorrowerDatabase borrowerDb{settings, prompts, borrowers, loans, borrowerLoans, movies, hooks};
    TLoanDatabase loanDb{settings, prompts, loans, movies, borrowerDb, borrowerLoans, hooks};
};

TEST_F(LoanDatabaseTest, LoadingTiesEachLoanToItsMovieArtistAndBorrower)
{
    settings.AutomaticBorrowerCreation = true;
    borrowers.clear();
    // Only Dubois Paul exists before loading, so the created Martin Léa comes second and takes the
    // code from the file.
    addBorrower(QStringLiteral("Dubois"), QStringLiteral("Paul"), QStringLiteral("B-7"));
    auto kubrick = std::make_unique<TMovie>(settings);
    kubrick->SetLastName(QStringLiteral("Kubrick"));
    kubrick->SetFirstName(QStringLiteral("Stanley"));
    kubrick->SetTitle(QStringLiteral("2001 : l'odyssée de l'espace"));
    kubrick->Id = QStringLiteral("38712.5123456789");
    TMovie *odyssey = movies.add(std::move(kubrick));
    TMovie *cleo = addMovie(QStringLiteral("Cléo de 5 à 7"), QStringLiteral("40000.25"));

    const QString path = dir.filePath(QStringLiteral("Films.PRE"));
    // The fixture is copied into the temporary folder so the later write and reload leave the
    // fixture itself untouched.
    QFile::copy(TFixtures::path(QStringLiteral("loans-v3.pre")), path);
    ASSERT_TRUE(loanDb.load(path, false));
    ASSERT_EQ(loans.count(), 2);
    TLoan *open = loans.at(0), *returned = loans.at(1);

    EXPECT_EQ(open->Movie, odyssey);
    EXPECT_TRUE(odyssey->Loaned);
    EXPECT_EQ(odyssey->CurrentLoan, open);
    EXPECT_EQ(odyssey->StateStyle, settings.MovieOverdue);
    EXPECT_EQ(open->DirectorArtist, &hooks.kubrick);
    EXPECT_EQ(borrowers.count(), 2) << "Martin Léa was created quietly";
    EXPECT_EQ(open->borrower(), borrowers.at(1));
    EXPECT_EQ(borrowers.at(1)->Code(), QStringLiteral("C-0042"));

    // The returned loan had no Id: director and title found it, without marking the movie lent.
    EXPECT_EQ(returned->Id, QStringLiteral("40000.25"));
    EXPECT_EQ(returned->Movie, cleo);
    EXPECT_FALSE(cleo->Loaned);
    EXPECT_EQ(returned->BorrowerCode(), QStringLiteral("B-7")) << "the code comes from the borrower";
    EXPECT_FALSE(settings.databaseModified);

    // An open loan without Id marks its movie lent and the database modified.
    returned->SetReturnedDate(QString());
    returned->Id.clear();
    ASSERT_TRUE(TLoanFile(settings, prompts).write(loans, path).written);
    // load with false replaces the loans in memory, so the count stays at 2 until the merge below
    // brings it to 4.
    ASSERT_TRUE(loanDb.load(path, false));
    EXPECT_TRUE(cleo->Loaned);
    EXPECT_EQ(cleo->CurrentLoan, loans.at(1));
    EXPECT_TRUE(settings.databaseModified);

    // A merge adds the loans of another file to those in memory.
    ASSERT_TRUE(loanDb.load(path, true));
    EXPECT_EQ(loans.count(), 4);
}

TEST_F(LoanDatabaseTest, LendingAMovieReservedByTheSameBorrowerFulfilsTheReservation)
{
    TMovie *movie = addMovie(QStringLiteral("Cléo de 5 à 7"));
    // The reservation names differ from the borrower's only in case and surrounding spaces, yet
    // still match: no question is asked and the loan clears the reservation.
    reserve(movie, QStringLiteral("  MARTIN "), QStringLiteral("léa "));
    const QList<TLoan *> made = lendTo({movie}, QStringLiteral("Martin"), QStringLiteral("Léa"));
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(movie->Reserved());
    EXPECT_TRUE(movie->ReservationLastName().isEmpty());
    EXPECT_TRUE(movie->Loaned);
    EXPECT_EQ(made[0]->Id, movie->Id);
    EXPECT_EQ(made[0]->borrower(), borrowers.at(0));
    EXPECT_TRUE(settings.databaseModified);
}

TEST_F(LoanDatabaseTest, LendingAMovieReservedBySomebodyElseAsks)
{
    TMovie *movie = addMovie(QStringLiteral("Cléo de 5 à 7"));
    reserve(movie, QStringLiteral("Roux"), QStringLiteral("Zoé"));
    // The one scripted No refuses the loan; the same lend with Yes then lends while keeping the
    // reservation.
    prompts.expect({TPromptAnswer::No});
    EXPECT_TRUE(lendTo({movie}, QStringLiteral("Martin"), QStringLiteral("Léa")).isEmpty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNo);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Le film 'Cléo de 5 à 7' a déjà été réservé par Roux Zoé le "
                             "01/12/2026.\r\nSouhaitez-vous tout de même créer un nouveau prêt "
                             "(la réservation sera conservée) ?"));
    EXPECT_FALSE(movie->Loaned);

    prompts.expect({TPromptAnswer::Yes});
    EXPECT_EQ(lendTo({movie}, QStringLiteral("Martin"), QStringLiteral("Léa")).size(), 1);
    EXPECT_TRUE(movie->Reserved()) << "the reservation is kept";
    EXPECT_TRUE(movie->Loaned);
}

TEST_F(LoanDatabaseTest, SeveralReservedMoviesOfferYesNoAndToAll)
{
    QList<TMovie *> five;
    for (const char *title : {"A", "B", "C", "D", "E"}) {
        five.append(addMovie(QString::fromLatin1(title)));
        reserve(five.last(), QStringLiteral("Roux"), QStringLiteral("Zoé"));
    }
    // With several reserved movies each question offers Yes, No, All and No to all: Yes lends A,
    // No skips B, and All lends C, D and E without asking again.
    prompts.expect({TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::All});
    const QList<TLoan *> made = lendTo(five, QStringLiteral("Martin"), QStringLiteral("Léa"));
    EXPECT_EQ(titles(made), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D"),
                                         QStringLiteral("E")}));
    ASSERT_EQ(prompts.shown.size(), 3u) << "yes to all asks no more";
    EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNoAllNoToAll);
    EXPECT_EQ(hooks.forms.last().title, QStringLiteral("Ajout de nouveaux prêts"));
    EXPECT_EQ(hooks.forms.last().selectedMovies.first(), QStringLiteral("Varda Agnès - A"));

    QList<TMovie *> three;
    for (const char *title : {"F", "G", "H"}) {
        three.append(addMovie(QString::fromLatin1(title)));
        reserve(three.last(), QStringLiteral("Roux"), QStringLiteral("Zoé"));
    }
    // No skips F and No to all stops at G, so H is never asked about and only two questions are
    // added, five in all.
    prompts.expect({TPromptAnswer::No, TPromptAnswer::NoToAll});
    EXPECT_TRUE(lendTo(three, QStringLiteral("Martin"), QStringLiteral("Léa")).isEmpty());
    EXPECT_EQ(prompts.shown.size(), 5u) << "no to all stops";
    EXPECT_FALSE(three[2]->Loaned);
}

TEST_F(LoanDatabaseTest, TheLoanLimitHoldsForTheDialogAndForLendTo)
{
    settings.LoanLimit = 2;
    const QString refusal =
        QStringLiteral("Cet emprunteur a déjà 2 prêt(s) de film en cours, il ne peut en emprunter davantage");
    TMovie *a = addMovie(QStringLiteral("A")), *b = addMovie(QStringLiteral("B")),
           *c = addMovie(QStringLiteral("C"));
    // lendTo finds the borrower from a name written in any case and copies the borrower's code
    // into the loan.
    ASSERT_TRUE(loanDb.lendTo({a}, QStringLiteral("martin léa")));
    EXPECT_EQ(loans.at(0)->BorrowerCode(), QStringLiteral("C-0042"));

    // Two more through lend-to: the first passes, the second meets the limit.
    EXPECT_TRUE(loanDb.lendTo({b, c}, QStringLiteral("Martin Léa")));
    EXPECT_TRUE(b->Loaned);
    EXPECT_FALSE(c->Loaned);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Warning);
    EXPECT_EQ(prompts.shown[0].text, refusal);

    TLoanForm form = loanDb.lendForm({c});
    form.values.lastName = QStringLiteral("Martin");
    form.values.firstName = QStringLiteral("Léa");
    // check reports the same refusal as a warning, and another borrower with no open loans passes.
    TLoanCheck check = loanDb.check(form);
    EXPECT_EQ(check.message, refusal);
    EXPECT_TRUE(check.warning);
    form.values.lastName = QStringLiteral("Dubois");
    form.values.firstName = QStringLiteral("Paul");
    EXPECT_TRUE(loanDb.check(form).passed());

    // Several movies at once count together: one open loan and two more would pass the limit.
    loans.at(1)->SetReturnedDate(QStringLiteral("12/12/2026"));
    TLoanForm several = loanDb.lendForm({c, addMovie(QStringLiteral("D"))});
    several.values.lastName = QStringLiteral("Martin");
    several.values.firstName = QStringLiteral("Léa");
    EXPECT_EQ(loanDb.check(several).message, refusal);

    // A LoanLimit of 0 lifts the limit, while a name matching no borrower still makes lendTo fail.
    settings.LoanLimit = 0;
    EXPECT_TRUE(loanDb.check(several).passed());
    EXPECT_FALSE(loanDb.lendTo({c}, QStringLiteral("Personne")));
}

TEST_F(LoanDatabaseTest, DialogChecksInOrder)
{
    // Each row fails at the first check, in the order borrower, loan date, date formats, then date
    // order and the future. '--' counts as an empty loan date, 31/11 is refused as no real date,
    // and a return dated today passes. A '...' loan date passes even with a due date in 2020.
    const struct
    {
        const char *last;
        const char *lent;
        const char *due;
        const char *returned;
        TLoanField field;
        const char *message;
    } cases[] = {
        {"", "12/12/2026", "", "", TLoanField::Borrower, "Le choix d'un emprunteur est obligatoire."},
        {"Inconnu", "12/12/2026", "", "", TLoanField::Borrower,
         "Cet emprunteur est introuvable dans la base des emprunteurs"},
        {"Martin", "", "", "", TLoanField::LoanDate, "La date du prêt est obligatoire"},
        {"Martin", "--", "", "", TLoanField::LoanDate, "La date du prêt est obligatoire"},
        {"Martin", "2026", "", "", TLoanField::LoanDate,
         "Le format de la date de prêt est incorrect (2026)."},
        {"Martin", "12/12/2026", "31/11/2026", "", TLoanField::DueDate,
         "La format de la date due est incorrect (31/11/2026)."},
        {"Martin", "12/12/2026", "", "hier", TLoanField::ReturnedDate,
         "La format de la date de retour est incorrect (hier)."},
        {"Martin", "12/12/2026", "11/12/2026", "", TLoanField::DueDate,
         "La date due est antérieure à celle du prêt."},
        {"Martin", "10/12/2026", "", "09/12/2026", TLoanField::ReturnedDate,
         "La date de retour est antérieure à celle du prêt."},
        {"Martin", "10/12/2026", "", "13/12/2026", TLoanField::ReturnedDate,
         "La date de retour est dans le futur."},
        {"Martin", "...", "01/01/2020", "--", TLoanField::None, ""},
        {"Martin", "10/12/2026", "12/12/2026", "12/12/2026", TLoanField::None, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        // A first name is given only with a last name, so the first row has no borrower at all.
        const QString first = *c.last ? QStringLiteral("Léa") : QString();
        const TLoanForm form = formFor(QString::fromUtf8(c.last), first, QString::fromUtf8(c.lent),
                                       QString::fromUtf8(c.due), QString::fromUtf8(c.returned));
        const TLoanCheck check = loanDb.check(form);
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
        EXPECT_EQ(check.field, c.field);
        EXPECT_FALSE(check.warning);
    }
    // A form made from no movies fails on the movie before any other field.
    TLoanForm noMovie = loanDb.lendForm({});
    EXPECT_EQ(loanDb.check(noMovie).field, TLoanField::Movie);
    EXPECT_EQ(loanDb.check(noMovie).message, QStringLiteral("Le choix d'un film est obligatoire."));
    // With AutomaticBorrowerCreation on, an unknown borrower no longer fails the check.
    settings.AutomaticBorrowerCreation = true;
    EXPECT_TRUE(
        loanDb.check(formFor(QStringLiteral("Inconnu"), QString(), QStringLiteral("12/12/2026"), {}, {}))
            .passed());
}

TEST_F(LoanDatabaseTest, TheLendFormOpensWithTheDefaults)
{
    settings.DefaultLoanDuration = 14;
    settings.DeployLoanWindow = true;
    TMovie *one = addMovie(QStringLiteral("Cléo de 5 à 7"));
    TMovie *lent = addMovie(QStringLiteral("Sans toit ni loi"));
    lent->Loaned = true;
    auto copy = std::make_unique<TMovie>(settings);
    copy->assign(*one);
    copy->SourceMovie = one;

    // The copy's SourceMovie makes the form use the original movie, and the already lent movie is
    // dropped, leaving one movie and the singular title.
    const TLoanForm form = loanDb.lendForm({copy.get(), lent});
    EXPECT_EQ(form.title, QStringLiteral("Ajout d'un nouveau prêt"));
    EXPECT_EQ(form.movie, one) << "a view copy stands for its movie; a lent movie is left out";
    EXPECT_EQ(form.values.director, QStringLiteral("Varda Agnès"));
    EXPECT_EQ(form.values.title, QStringLiteral("Cléo de 5 à 7"));
    EXPECT_EQ(form.values.loanDate, QStringLiteral("12/12/2026"));
    EXPECT_EQ(form.values.dueDate, QStringLiteral("28/12/2026")) << "Saturday 26 moves to Monday 28";
    EXPECT_TRUE(form.showMovieDetails);

    // A selection of only lent movies fails before any dialog is recorded.
    EXPECT_FALSE(loanDb.lend({lent}));
    EXPECT_TRUE(hooks.forms.isEmpty()) << "lent movies are not lent again";
}

TEST_F(LoanDatabaseTest, ModifyMovesALoanAndFollowsItsReturnDate)
{
    TMovie *a = addMovie(QStringLiteral("A")), *b = addMovie(QStringLiteral("B")),
           *c = addMovie(QStringLiteral("C"));
    TLoan *loan = lendTo({a}, QStringLiteral("Martin"), QStringLiteral("Léa")).first();
    ASSERT_EQ(a->CurrentLoan, loan);

    // The edit callback moves the loan by changing the form's movie and title; the form still
    // opens on the loan's current movie, a.
    hooks.edit = [&](TLoanForm &form) {
        form.movie = b;
        form.values.title = b->Title();
    };
    ASSERT_TRUE(loanDb.modify({loan}));
    EXPECT_EQ(hooks.forms.last().title, QStringLiteral("Modification du prêt"));
    EXPECT_EQ(hooks.forms.last().movie, a);
    EXPECT_FALSE(a->Loaned);
    EXPECT_EQ(a->CurrentLoan, nullptr);
    EXPECT_TRUE(b->Loaned);
    EXPECT_EQ(b->CurrentLoan, loan);
    EXPECT_EQ(loan->Id, QStringLiteral("B"));
    EXPECT_EQ(loan->MovieTitle(), QStringLiteral("B"));

    // Setting a return date frees the movie and gives the OldLoan style; clearing it lends the
    // same movie to the loan again.
    hooks.edit = [](TLoanForm &form) { form.values.returnedDate = QStringLiteral("12/12/2026"); };
    ASSERT_TRUE(loanDb.modify({loan}));
    EXPECT_FALSE(b->Loaned);
    EXPECT_EQ(loan->StateStyle, settings.OldLoan);
    hooks.edit = [](TLoanForm &form) { form.values.returnedDate.clear(); };
    ASSERT_TRUE(loanDb.modify({loan}));
    EXPECT_TRUE(b->Loaned);
    EXPECT_EQ(b->CurrentLoan, loan);

    // A returned loan moved to another movie does not make it lent.
    hooks.edit = [&](TLoanForm &form) {
        form.movie = c;
        form.values.title = c->Title();
        form.values.returnedDate = QStringLiteral("11/12/2026");
    };
    ASSERT_TRUE(loanDb.modify({loan}));
    EXPECT_FALSE(b->Loaned);
    EXPECT_FALSE(c->Loaned);
    EXPECT_EQ(loan->Id, QStringLiteral("C"));
    EXPECT_EQ(loan->Movie, c);

    // Moving an open loan to a movie reserved by somebody else asks; No leaves the loan alone.
    hooks.edit = [](TLoanForm &form) { form.values.returnedDate.clear(); };
    // The loan is reopened first so that movie c is lent when the move to the reserved movie a is
    // refused.
    ASSERT_TRUE(loanDb.modify({loan}));
    reserve(a, QStringLiteral("Roux"), QStringLiteral("Zoé"));
    hooks.edit = [&](TLoanForm &form) {
        form.movie = a;
        form.values.title = a->Title();
        form.values.comments = QStringLiteral("changé");
    };
    prompts.expect({TPromptAnswer::No});
    EXPECT_FALSE(loanDb.modify({loan}));
    EXPECT_EQ(prompts.shown.back().buttons, TPromptButtons::YesNo);
    EXPECT_EQ(loan->Movie, c);
    EXPECT_TRUE(c->Loaned);
    // The refused modify applies nothing from the form, not even the unrelated comment.
    EXPECT_TRUE(loan->Comments().isEmpty());
}

TEST_F(LoanDatabaseTest, AJointModifyKeepsWhatDiffers)
{
    TMovie *a = addMovie(QStringLiteral("A")), *b = addMovie(QStringLiteral("B"));
    TLoan *first = lendTo({a}, QStringLiteral("Martin"), QStringLiteral("Léa")).first();
    TLoan *second = lendTo({b}, QStringLiteral("Dubois"), QStringLiteral("Paul")).first();
    second->UserStyle.FontBold = true;
    // Only the comment is edited, so the fields shown as '...' stay as they were on each loan,
    // including the differing user styles.
    hooks.edit = [](TLoanForm &form) { form.values.comments = QStringLiteral("Relancé par téléphone"); };
    ASSERT_TRUE(loanDb.modify({first, second}));
    const TLoanForm &form = hooks.forms.last();
    EXPECT_EQ(form.title, QStringLiteral("Modification des prêts"));
    EXPECT_EQ(form.values.lastName, QStringLiteral("..."));
    EXPECT_EQ(form.values.title, QStringLiteral("..."));
    EXPECT_TRUE(form.values.styleMixed);
    EXPECT_TRUE(loanDb.check(form).passed()) << "no movie choice in the multi-loan form";
    EXPECT_EQ(first->BorrowerName(), QStringLiteral("Martin Léa"));
    EXPECT_EQ(second->MovieTitle(), QStringLiteral("B"));
    EXPECT_EQ(second->Comments(), QStringLiteral("Relancé par téléphone"));
    EXPECT_FALSE(first->UserStyle.FontBold);
    EXPECT_TRUE(second->UserStyle.FontBold);

    prompts.expect({TPromptAnswer::No});
    // confirmStyleChange asks before one style is spread over all selected loans; No makes it
    // return false.
    EXPECT_FALSE(loanDb.confirmStyleChange(form));
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("La modification des couleurs s'appliquera à l'ensemble des "
                             "films sélectionnés. Voulez-vous continuer ?"));
}

TEST_F(LoanDatabaseTest, CloseReturnsOnlyOpenLoans)
{
    // BorrowerLoanColor colours the borrower while a loan of theirs is open, which lets the test
    // see the style clear after the close.
    settings.BorrowerLoanColor = true;
    TMovie *a = addMovie(QStringLiteral("A")), *b = addMovie(QStringLiteral("B"));
    TLoan *open = lendTo({a}, QStringLiteral("Martin"), QStringLiteral("Léa")).first();
    TLoan *returned = lendTo({b}, QStringLiteral("Martin"), QStringLiteral("Léa")).first();
    returned->SetReturnedDate(QStringLiteral("03/12/2026"));
    // The returned loan is set up by hand, so its movie is freed by hand too. databaseModified is
    // then reset so that only the close can set it.
    b->Loaned = false;
    EXPECT_EQ(borrowers.at(0)->StateStyle, settings.MovieLoaned);
    settings.databaseModified = false;

    // A copy in the borrower-loans grid stands for its loan.
    borrowerLoans.rebuild({borrowers.at(0)}, loans);
    // Closing the copy dates the original loan with today's date, 12/12/2026, while the already
    // returned loan is left as it is and no question is asked.
    loanDb.close({borrowerLoans.at(0), returned});
    EXPECT_EQ(open->ReturnedDate(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(returned->ReturnedDate(), QStringLiteral("03/12/2026")) << "a return date is never rewritten";
    EXPECT_FALSE(a->Loaned);
    EXPECT_EQ(a->CurrentLoan, open) << "the movie keeps its last loan";
    EXPECT_TRUE(settings.databaseModified);
    EXPECT_EQ(borrowers.at(0)->StateStyle, TRowStyle::noState());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LoanDatabaseTest, DeletingLoansFreesTheirMovies)
{
    TMovie *a = addMovie(QStringLiteral("A")), *b = addMovie(QStringLiteral("B")),
           *c = addMovie(QStringLiteral("C"));
    TLoan *first = lendTo({a}, QStringLiteral("Martin"), QStringLiteral("Léa")).first();
    lendTo({b}, QStringLiteral("Martin"), QStringLiteral("Léa"));
    lendTo({c}, QStringLiteral("Dubois"), QStringLiteral("Paul"));
    borrowerLoans.rebuild({borrowers.at(0)}, loans);
    ASSERT_EQ(borrowerLoans.count(), 2);

    // Both answers are queued: No refuses the first delete, and Yes allows the second, made
    // through the borrower-loans copy.
    prompts.expect({TPromptAnswer::No, TPromptAnswer::Yes});
    EXPECT_FALSE(loanDb.remove({first}));
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("Souhaitez-vous effacer cette entrée de la base des prêts ?\r\n\r\nA - Martin Léa"));
    ASSERT_TRUE(loanDb.remove({borrowerLoans.at(0)}));
    EXPECT_EQ(loans.count(), 2);
    EXPECT_FALSE(a->Loaned);
    EXPECT_EQ(a->CurrentLoan, nullptr);
    EXPECT_EQ(borrowerLoans.count(), 1) << "its copy left the borrower-loans grid";

    // Deleting a movie takes its loans without a question.
    loanDb.deleteLoansOf(*b);
    EXPECT_EQ(loans.count(), 1);
    // No question is added: the count stays at the two from the earlier deletes.
    EXPECT_EQ(prompts.shown.size(), 2u);

    prompts.expect({TPromptAnswer::Yes});
    // removeAll asks once, then empties the loans and the borrower-loans grid and frees movie c,
    // the last one lent.
    ASSERT_TRUE(loanDb.removeAll());
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("Tous les prêts seront irrémédiablement effacés. Voulez-vous continuer ?"));
    EXPECT_TRUE(loans.isEmpty());
    EXPECT_FALSE(c->Loaned);
    EXPECT_EQ(c->CurrentLoan, nullptr);
    EXPECT_TRUE(borrowerLoans.isEmpty());
}

TEST_F(LoanDatabaseTest, ALoanFileReadInPartIsNotWrittenOverUnchanged)
{
    // The loans after the damaged one are not in memory: even without the backup setting, the
    // first save of a change keeps the whole file in the ".old" copy.
    settings.BackupDatabases = false;
    const QString path = dir.filePath(QStringLiteral("Films.PRE"));
    QFile::copy(TFixtures::path(QStringLiteral("loans-bad-marker.pre")), path);
    // The copy is made readable and writable by its owner so the saves below can replace it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = TFixtures::readBytes(path);
    // load returns false for a file read only in part, keeping the one loan before the damage.
    EXPECT_FALSE(loanDb.load(path, false));
    ASSERT_EQ(loans.count(), 1);
    // A save with nothing changed leaves the file byte for byte as it was.
    ASSERT_TRUE(loanDb.save(path));
    EXPECT_EQ(TFixtures::readBytes(path), original);

    loanDb.close({loans.at(0)});
    // After the close, the save writes just the loan in memory, and the full original survives at
    // the backup path from TBackupCopy::pathFor.
    ASSERT_TRUE(loanDb.save(path));
    TLoanCollection again;
    ASSERT_EQ(TLoanFile(settings, prompts).read(again, path).status, TLoanFile::ReadStatus::Complete);
    EXPECT_EQ(again.count(), 1) << "once changed, the loans in memory are written";
    EXPECT_EQ(TFixtures::readBytes(TBackupCopy::pathFor(path)), original);
}

TEST_F(LoanDatabaseTest, TransferredLoansGoToTheOtherLoanFile)
{
    TMovie *a = addMovie(QStringLiteral("A")), *b = addMovie(QStringLiteral("B"));
    lendTo({a}, QStringLiteral("Martin"), QStringLiteral("Léa"));
    lendTo({b}, QStringLiteral("Dubois"), QStringLiteral("Paul"));
    const QString target = dir.filePath(QStringLiteral("Autre.PRE"));
    QFile::copy(TFixtures::path(QStringLiteral("loans-v2.pre")), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);

    // With false the loan is copied and stays here; with true it moves, freeing movie b. The
    // target's two loans are kept, and the transferred ones are appended after them in order.
    ASSERT_TRUE(loanDb.transferLoans({a}, target, false));
    EXPECT_EQ(loans.count(), 2) << "a copy keeps the loans here";
    ASSERT_TRUE(loanDb.transferLoans({b}, target, true));
    EXPECT_EQ(loans.count(), 1);
    EXPECT_FALSE(b->Loaned);
    TLoanCollection written;
    TLoanFile(settings, prompts).read(written, target);
    ASSERT_EQ(written.count(), 4);
    EXPECT_EQ(written.at(2)->Id, QStringLiteral("A"));
    EXPECT_EQ(written.at(3)->Id, QStringLiteral("B"));
    EXPECT_EQ(written.at(3)->BorrowerName(), QStringLiteral("Dubois Paul"));

    // A target that cannot be read whole is not written over: the loans stay, their movie gone.
    const QString broken = dir.filePath(QStringLiteral("Casse.PRE"));
    QFile::copy(TFixtures::path(QStringLiteral("loans-bad-header.pre")), broken);
    // One message is shown, and the damaged file keeps its exact bytes.
    EXPECT_FALSE(loanDb.transferLoans({a}, broken, true));
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(TFixtures::readBytes(broken),
              TFixtures::readBytes(TFixtures::path(QStringLiteral("loans-bad-header.pre"))));
    ASSERT_EQ(loans.count(), 1);
    EXPECT_EQ(loans.at(0)->Movie, nullptr);
    EXPECT_FALSE(a->Loaned);
}

TEST_F(LoanDatabaseTest, DirectorTextsFollowTheirArtist)
{
    auto kubrick = std::make_unique<TMovie>(settings);
    kubrick->SetLastName(QStringLiteral("Kubrick"));
    kubrick->SetFirstName(QStringLiteral("Stanley"));
    kubrick->SetTitle(QStringLiteral("Barry Lyndon"));
    TMovie *movie = movies.add(std::move(kubrick));
    // Lending the Kubrick movie links the loan to the artist row the hooks return for 'Kubrick
    // Stanley'.
    TLoan *loan = lendTo({movie}, QStringLiteral("Martin"), QStringLiteral("Léa")).first();
    ASSERT_EQ(loan->DirectorArtist, &hooks.kubrick);

    hooks.artistDisplayName = QStringLiteral("KUBRICK Stanley");
    // artistsChanged rereads the linked artist's display name into the director text;
    // artistRemoved then drops the link but keeps the last text.
    loanDb.artistsChanged();
    EXPECT_EQ(loan->MovieDirector(), QStringLiteral("KUBRICK Stanley"));
    loanDb.artistRemoved(&hooks.kubrick);
    EXPECT_EQ(loan->DirectorArtist, nullptr);
    EXPECT_EQ(loan->MovieDirector(), QStringLiteral("KUBRICK Stanley"));
}

} // namespace
