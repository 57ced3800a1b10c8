/*
 * Drives the loan editor and the reservation borrower chooser through their widgets with
 * GoogleTest and Qt Test. Each test gets a fixture catalogue that holds one known borrower, a
 * fixed clock, scripted prompts that collect every message, and the loan dialogs installed on that
 * catalogue. Most tests first register a callback with whenOpen and then call lend, modify or
 * reserve, which opens the dialog modally. The callback checks and fills the dialog and presses
 * OK, and the test then checks the records the call made. Two tests build the editor straight from
 * a form, so they can still read its state after a refused OK.
 */
#include "tborrowerchooser.h"
#include "tcatalogue.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "teditloanform.h"
#include "tmodaldialogs.h"
#include "trecorddialogs.h"
#include "tscriptedprompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using TModalDialogs::clickOk;
using TModalDialogs::whenOpen;

// Background the editor is expected to give a box whose value differs between the loans edited
// together.
const QColor LightYellow(255, 255, 170);

class LoanDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before anything is written when the temporary
        // directory could not be made.
        ASSERT_TRUE(dir.isValid());
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.FixedFolder = settings.programFolder;
        // Reservation is switched on for the reservation test. The 14-day default is the loan
        // length from which the first test's due date is built.
        settings.Reservation = true;
        settings.DefaultLoanDuration = 14;
        // The fixed clock is installed before any dialog reads today. TearDown removes it again
        // because the clock is a fixture member that dies with the test.
        TClock::install(&clock);
        catalogue.setUpGrids();
        auto borrower = std::make_unique<TBorrower>(settings);
        borrower->SetLastName(QStringLiteral("Martin"));
        borrower->SetFirstName(QStringLiteral("Léa"));
        borrower->SetCode(QStringLiteral("C-0042"));
        // The one borrower every test lends to. Its code lets the code box complete both names.
        catalogue.borrowers.add(std::move(borrower));
        // From here on, the catalogue's lend, modify and reserve calls open the dialogs that
        // whenOpen catches.
        installLoanDialogs(catalogue, nullptr);
    }
    void TearDown() override { TClock::install(nullptr); }

    // Adds a movie owned by the catalogue and returns a pointer into it. The Id is the title, so a
    // loan's Id can be checked against the movie it came from.
    TMovie *addMovie(const QString &last, const QString &title, const QString &number)
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetLastName(last);
        movie->SetTitle(title);
        movie->SetNumber(number);
        movie->Id = title;
        return catalogue.movies.add(std::move(movie));
    }
    // Adds a loan to the fixture's borrower with a fixed loan date. The validation test uses one
    // so that a loan limit of 1 is already reached.
    TLoan *addLoan(const QString &title, const QString &due, const QString &comments)
    {
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetMovieTitle(title);
        loan->SetBorrowerLastName(QStringLiteral("Martin"));
        loan->SetBorrowerFirstName(QStringLiteral("Léa"));
        loan->SetLoanDate(QStringLiteral("01/12/2026"));
        loan->SetDueDate(due);
        loan->SetComments(comments);
        return catalogue.loans.add(std::move(loan));
    }

    QTemporaryDir dir;
    TConfiguration settings;
    // Collects the messages given by the catalogue and the dialogs, with their text and kind, for
    // the tests to read and count.
    TScriptedPrompts prompts;
    // Ten in the morning of the day from which every expected loan, due and return date is
    // counted.
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    // Declared last because it is built from settings and prompts, and members are constructed in
    // declaration order.
    TCatalogue catalogue{settings, prompts};
};

TEST_F(LoanDialogsTest, LendingOneMovieOpensTheFilledDialogAndOkMakesTheLoan)
{
    TMovie *movie = addMovie(QStringLiteral("Varda"), QStringLiteral("Cléo de 5 à 7"), QStringLiteral("12"));
    // whenOpen must be set up before lend below, because lend opens the editor modally and only
    // returns once the editor is closed.
    whenOpen<TEditLoanForm>([&](TEditLoanForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ajout d'un nouveau prêt"));
        EXPECT_EQ(dialog.cbxTitle->currentText(), QStringLiteral("Cléo de 5 à 7"));
        EXPECT_EQ(dialog.cbxDirector->currentText(), movie->Director());
        EXPECT_EQ(dialog.grpSelectedMovies, nullptr);
        // The loan date is today, read from the fixed clock.
        EXPECT_EQ(dialog.edtLoanDate->text(), QStringLiteral("12/12/2026"));
        // Saturday 26/12 is a day off: the due date moves on to Monday.
        EXPECT_EQ(dialog.edtDueDate->text(), QStringLiteral("28/12/2026"));
        // "Reste" marks days left: the 14-day loan plus the two days the weekend added gives 16.
        EXPECT_EQ(dialog.lblDelay->text(), QStringLiteral("Reste"));
        EXPECT_EQ(dialog.lblDelayDays->text(), QStringLiteral("16"));
        // Typing a known last name completes the first name and the code.
        QTest::keyClicks(dialog.cbxLastName->lineEdit(), QStringLiteral("Martin"));
        EXPECT_EQ(dialog.cbxFirstName->currentText(), QStringLiteral("Léa"));
        EXPECT_EQ(dialog.cbxCode->currentText(), QStringLiteral("C-0042"));
        // The lines are typed with plain line feeds.
        dialog.memComments->setPlainText(QStringLiteral("ligne 1\nligne 2"));
        // OK closes the dialog only when every check passes.
        clickOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Lending one movie opens the editor in its one-movie form. True means OK was accepted and the
    // loan was written.
    ASSERT_TRUE(catalogue.loanDatabase.lend({movie}));
    ASSERT_EQ(catalogue.loans.count(), 1);
    const TLoan *loan = catalogue.loans.at(0);
    EXPECT_EQ(loan->MovieTitle(), QStringLiteral("Cléo de 5 à 7"));
    EXPECT_EQ(loan->BorrowerLastName(), QStringLiteral("Martin"));
    EXPECT_EQ(loan->BorrowerFirstName(), QStringLiteral("Léa"));
    EXPECT_EQ(loan->BorrowerCode(), QStringLiteral("C-0042"));
    EXPECT_EQ(loan->DueDate(), QStringLiteral("28/12/2026"));
    // The line feeds from the text box are stored as CR LF pairs.
    EXPECT_EQ(loan->Comments(), QStringLiteral("ligne 1\r\nligne 2"));
    // Lending marks the movie as lent and links it to the new loan.
    EXPECT_TRUE(movie->Loaned);
    EXPECT_EQ(movie->CurrentLoan, loan);
    // A successful lend shows no message.
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(LoanDialogsTest, ChoosingADirectorOffersHisMoviesNotLentAndLendsTheChosenOne)
{
    TMovie *lent = addMovie(QStringLiteral("Varda"), QStringLiteral("Sans toit ni loi"), QStringLiteral("1"));
    // Marked as lent, so the title choice must leave it out.
    lent->Loaned = true;
    TMovie *free = addMovie(QStringLiteral("Varda"), QStringLiteral("Le Bonheur"), QStringLiteral("2"));
    // A movie by another director, which the title list must not offer either.
    addMovie(QStringLiteral("Demy"), QStringLiteral("Lola"), QStringLiteral("3"));
    whenOpen<TEditLoanForm>([&](TEditLoanForm &dialog) {
        // Lending with no movie given opens the editor with an empty movie choice.
        EXPECT_TRUE(dialog.cbxTitle->currentText().isEmpty());
        // The number box stays hidden until the details button reveals it.
        EXPECT_FALSE(dialog.cbxNumber->isVisible());
        QTest::mouseClick(dialog.btnMovieDetails, Qt::LeftButton);
        EXPECT_TRUE(dialog.cbxNumber->isVisible());
        const int varda = dialog.cbxDirector->findText(free->Director());
        ASSERT_GE(varda, 0);
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice.
        // The test therefore emits it to run the dialog's director handler.
        dialog.cbxDirector->setCurrentIndex(varda);
        emit dialog.cbxDirector->activated(varda);
        // Only one of the director's two movies is free and the other director's movie is not
        // listed, so a single title remains, with its number filled in.
        ASSERT_EQ(dialog.cbxTitle->count(), 1);
        EXPECT_EQ(dialog.cbxTitle->currentText(), QStringLiteral("Le Bonheur"));
        EXPECT_EQ(dialog.cbxNumber->currentText(), QStringLiteral("2"));
        dialog.cbxLastName->setCurrentText(QStringLiteral("Martin"));
        dialog.cbxFirstName->setCurrentText(QStringLiteral("Léa"));
        clickOk(dialog);
    });
    // With an empty list, the lent movie is the one picked in the dialog.
    ASSERT_TRUE(catalogue.loanDatabase.lend(QList<TMovie *>{}));
    ASSERT_EQ(catalogue.loans.count(), 1);
    EXPECT_EQ(catalogue.loans.at(0)->MovieTitle(), QStringLiteral("Le Bonheur"));
    // The loan takes the Id of the chosen movie, which addMovie set to its title.
    EXPECT_EQ(catalogue.loans.at(0)->Id, QStringLiteral("Le Bonheur"));
    EXPECT_TRUE(free->Loaned);
}

TEST_F(LoanDialogsTest, AFailedCheckKeepsTheDialogOpenWithItsMessageAndFocus)
{
    struct Case
    {
        QString lastName, firstName, dueDate, returnedDate;
        int loanLimit;
        QString message;
        TPromptKind kind;
        QString focus;
    };
    const QString martin = QStringLiteral("Martin"), lea = QStringLiteral("Léa");
    // Each case makes exactly one check fail: no borrower, an unknown borrower, a due date that is
    // no calendar day, a return date after today, or a borrower already at the loan limit. The
    // limit case is the only warning.
    const Case cases[] = {
        {{}, {}, {}, {}, 0, QStringLiteral("Le choix d'un emprunteur est obligatoire."), TPromptKind::Error,
         QStringLiteral("cbxLastName")},
        {QStringLiteral("Inconnu"), QStringLiteral("Jean"), {}, {}, 0,
         QStringLiteral("Cet emprunteur est introuvable dans la base des emprunteurs"), TPromptKind::Error,
         QStringLiteral("cbxLastName")},
        {martin, lea, QStringLiteral("31/02/2027"), {}, 0,
         QStringLiteral("La format de la date due est incorrect (31/02/2027)."), TPromptKind::Error,
         QStringLiteral("edtDueDate")},
        {martin, lea, {}, QStringLiteral("13/12/2026"), 0, QStringLiteral("La date de retour est dans le futur."),
         TPromptKind::Error, QStringLiteral("edtReturnedDate")},
        {martin, lea, {}, {}, 1,
         QStringLiteral("Cet emprunteur a déjà 1 prêt(s) de film en cours, il ne peut en emprunter davantage"),
         TPromptKind::Warning, QStringLiteral("cbxLastName")},
    };
    TMovie *movie = addMovie(QStringLiteral("Varda"), QStringLiteral("Cléo de 5 à 7"), QStringLiteral("12"));
    // One loan is already held by the fixture's borrower, so a limit of 1 is reached in the last
    // case.
    addLoan(QStringLiteral("Déjà prêté"), QString(), QString());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The limit is set for each case; the cases testing other checks use 0.
        settings.LoanLimit = c.loanLimit;
        // Cleared for each case, so that exactly one message is counted per OK.
        prompts.shown.clear();
        // The dialog is built from the form directly, outside any modal loop, so it can still be
        // inspected after OK is refused.
        TLoanForm form = catalogue.loanDatabase.lendForm({movie});
        TEditLoanForm dialog(catalogue, form);
        // Shown so that its visibility and its focus can be checked.
        dialog.show();
        dialog.cbxLastName->setCurrentText(c.lastName);
        dialog.cbxFirstName->setCurrentText(c.firstName);
        // A case with no due date keeps the date the form computed.
        if (!c.dueDate.isEmpty())
            dialog.edtDueDate->setText(c.dueDate);
        dialog.edtReturnedDate->setText(c.returnedDate);
        clickOk(dialog);
        // A refused OK leaves the dialog open and not accepted.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, c.message);
        EXPECT_EQ(prompts.shown[0].kind, c.kind);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        const QWidget *focus = dialog.focusWidget();
        // The line edit of a drop-down takes its focus.
        if (qobject_cast<const QComboBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        // The focus lands on the box of the failing field.
        EXPECT_EQ(focus->objectName(), c.focus);
        // The form keeps its values until OK succeeds.
        EXPECT_EQ(form.values.lastName, QString());
    }
}

TEST_F(LoanDialogsTest, ModifyingSeveralLoansPaintsTheDifferingBoxesAndKeepsTheirValues)
{
    // Both loans have the same borrower and comments but different titles and due dates, so only
    // those two fields differ.
    TLoan *first = addLoan(QStringLiteral("Lola"), QStringLiteral("20/12/2026"), QStringLiteral("Avant"));
    TLoan *second = addLoan(QStringLiteral("Le Bonheur"), QStringLiteral("22/12/2026"), QStringLiteral("Avant"));
    whenOpen<TEditLoanForm>([&](TEditLoanForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modification des prêts"));
        // A field whose values differ shows "..." on the light yellow background, while a shared
        // value is shown plainly.
        EXPECT_EQ(dialog.edtDueDate->text(), QStringLiteral("..."));
        EXPECT_EQ(dialog.edtDueDate->palette().color(QPalette::Base), LightYellow);
        EXPECT_EQ(dialog.cbxTitle->currentText(), QStringLiteral("..."));
        EXPECT_EQ(dialog.cbxTitle->lineEdit()->palette().color(QPalette::Base), LightYellow);
        EXPECT_EQ(dialog.cbxLastName->currentText(), QStringLiteral("Martin"));
        EXPECT_NE(dialog.cbxLastName->lineEdit()->palette().color(QPalette::Base), LightYellow);
        EXPECT_NE(dialog.memComments->palette().color(QPalette::Base), LightYellow);
        // No delay is shown while several loans are edited.
        EXPECT_TRUE(dialog.lblDelay->text().isEmpty());
        // Only the comments change. The fields left at "..." must keep each loan's own value.
        dialog.memComments->setPlainText(QStringLiteral("Rendus ensemble"));
        clickOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    // modify opens the editor on both loans and applies only what was changed, as the values below
    // show.
    ASSERT_TRUE(catalogue.loanDatabase.modify(QList<TLoan *>{first, second}));
    EXPECT_EQ(first->DueDate(), QStringLiteral("20/12/2026"));
    EXPECT_EQ(second->DueDate(), QStringLiteral("22/12/2026"));
    EXPECT_EQ(first->MovieTitle(), QStringLiteral("Lola"));
    EXPECT_EQ(second->MovieTitle(), QStringLiteral("Le Bonheur"));
    EXPECT_EQ(first->Comments(), QStringLiteral("Rendus ensemble"));
    EXPECT_EQ(second->Comments(), QStringLiteral("Rendus ensemble"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(LoanDialogsTest, TheDelayFollowsTheDueAndReturnDates)
{
    // Due one day before the fixed today, so the loan is one day late.
    TLoan *loan = addLoan(QStringLiteral("Lola"), QStringLiteral("11/12/2026"), QString());
    // The dialog is never shown here, so setText on the date boxes alone must update the labels.
    TLoanForm form = catalogue.loanDatabase.modifyForm({loan});
    TEditLoanForm dialog(catalogue, form);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modification du prêt"));
    EXPECT_EQ(dialog.lblDelay->text(), QStringLiteral("Retard"));
    EXPECT_EQ(dialog.lblDelayDays->text(), QStringLiteral("1"));
    // The label of a late loan is painted red.
    EXPECT_EQ(dialog.lblDelay->palette().color(QPalette::WindowText), QColor(Qt::red));

    struct Case
    {
        QString due, label, days;
    };
    // A due date three days ahead gives three days left. A due date of today, or a day written
    // with one digit, blanks both labels.
    const Case cases[] = {
        {QStringLiteral("15/12/2026"), QStringLiteral("Reste"), QStringLiteral("3")},
        {QStringLiteral("12/12/2026"), {}, {}},
        {QStringLiteral("1/12/2026"), {}, {}},
    };
    for (const Case &c : cases) {
        dialog.edtDueDate->setText(c.due);
        EXPECT_EQ(dialog.lblDelay->text(), c.label) << c.due.toStdString();
        EXPECT_EQ(dialog.lblDelayDays->text(), c.days) << c.due.toStdString();
    }

    // The same day written with two digits is read, and the loan shows as late again.
    dialog.edtDueDate->setText(QStringLiteral("01/12/2026"));
    EXPECT_EQ(dialog.lblDelay->text(), QStringLiteral("Retard"));
    // Double-clicking the empty return date puts today in it, which hides the delay.
    QTest::mouseDClick(dialog.edtReturnedDate, Qt::LeftButton);
    EXPECT_EQ(dialog.edtReturnedDate->text(), QStringLiteral("12/12/2026"));
    EXPECT_TRUE(dialog.lblDelay->text().isEmpty());
    // A return date already typed stays.
    dialog.edtReturnedDate->setText(QStringLiteral("10/12/2026"));
    QTest::mouseDClick(dialog.edtReturnedDate, Qt::LeftButton);
    // A return date that is already filled stays as it was typed.
    EXPECT_EQ(dialog.edtReturnedDate->text(), QStringLiteral("10/12/2026"));
}

TEST_F(LoanDialogsTest, LendingSeveralMoviesListsThemInsteadOfTheMovieChoice)
{
    TMovie *cleo = addMovie(QStringLiteral("Varda"), QStringLiteral("Cléo de 5 à 7"), QStringLiteral("12"));
    // A movie with no director, which is listed by its title alone.
    TMovie *lola = addMovie(QString(), QStringLiteral("Lola"), QStringLiteral("13"));
    whenOpen<TEditLoanForm>([&](TEditLoanForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ajout de nouveaux prêts"));
        // With several movies, the title and director choice gives way to a list of them.
        ASSERT_NE(dialog.grpSelectedMovies, nullptr);
        EXPECT_EQ(dialog.grpSelectedMovies->title(), QStringLiteral("Films sélectionnés"));
        EXPECT_EQ(dialog.cbxTitle, nullptr);
        ASSERT_EQ(dialog.lstSelectedMovies->count(), 2);
        // Each line of the list is the director, a dash and the title.
        EXPECT_EQ(dialog.lstSelectedMovies->item(0)->text(), cleo->Director() + QStringLiteral(" - Cléo de 5 à 7"));
        EXPECT_EQ(dialog.lstSelectedMovies->item(1)->text(), QStringLiteral("Lola"));
        // Typing a known code fills in the last name.
        QTest::keyClicks(dialog.cbxCode->lineEdit(), QStringLiteral("C-0042"));
        EXPECT_EQ(dialog.cbxLastName->currentText(), QStringLiteral("Martin"));
        clickOk(dialog);
    });
    // One loan is written for each movie in the list.
    ASSERT_TRUE(catalogue.loanDatabase.lend({cleo, lola}));
    EXPECT_EQ(catalogue.loans.count(), 2);
    EXPECT_TRUE(cleo->Loaned);
    EXPECT_TRUE(lola->Loaned);
}

TEST_F(LoanDialogsTest, TheReservationChooserInsistsOnAKnownBorrower)
{
    TMovie *movie = addMovie(QStringLiteral("Varda"), QStringLiteral("Cléo de 5 à 7"), QStringLiteral("12"));
    // reserve below opens this chooser for the movie.
    whenOpen<TBorrowerChooser>([&](TBorrowerChooser &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Réservation"));
        // OK with no borrower is refused with a message, and the chooser stays open.
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Le choix d'un emprunteur est obligatoire.")});
        // A last name not found among the borrowers is refused with a second message.
        QTest::keyClicks(dialog.cbxLastName->lineEdit(), QStringLiteral("Dupont"));
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        // value(1) returns an empty string when there is no second text, so the check fails
        // instead of reading past the list.
        EXPECT_EQ(prompts.texts().value(1), QStringLiteral("Cet emprunteur est introuvable dans la base des emprunteurs"));
        // The code completes both names.
        dialog.cbxLastName->setCurrentText(QString());
        // The code is typed in lower case and still matches the borrower's upper-case code.
        QTest::keyClicks(dialog.cbxCode->lineEdit(), QStringLiteral("c-0042"));
        EXPECT_EQ(dialog.cbxLastName->currentText(), QStringLiteral("Martin"));
        EXPECT_EQ(dialog.cbxFirstName->currentText(), QStringLiteral("Léa"));
        clickOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(catalogue.reservations.reserve({movie}));
    EXPECT_TRUE(movie->Reserved());
    EXPECT_EQ(movie->ReservationLastName(), QStringLiteral("Martin"));
    EXPECT_EQ(movie->ReservationFirstName(), QStringLiteral("Léa"));
    // The reservation is dated today, read from the fixed clock.
    EXPECT_EQ(movie->ReservationDate(), QStringLiteral("12/12/2026"));
}

} // namespace
