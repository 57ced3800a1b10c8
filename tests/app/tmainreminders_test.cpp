/*
 * Tests the reminder commands of the main window against a local SMTP server and a fixed clock set
 * to 12/12/2026 at 10:00. The fixture does four things before each test: it points the reminder
 * settings at the server's port, turns the summary box on, installs the clock and writes a loan
 * file. Each test queues its answers to the confirmation and summary boxes with answerMessageBoxes
 * before triggering a command, because those boxes are modal. It then checks the messages the
 * server received, the box texts, the reminder dates in memory and those saved in the loan file. A
 * separate test builds its catalogue in memory behind a server that never answers, then cancels
 * the run from its progress window.
 */
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlocalsmtpserver.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tmain.h"
#include "tmainreminders.h"
#include "tmodaldialogs.h"
#include "tprogramfoldertest.h"
#include "treminderloans.h"
#include "tscriptedprompts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using TModalDialogs::answerMessageBoxes;

// A small catalogue on 12/12/2026: Martin has two loans due for a reminder, Blanc one but no
// address, Roux one not due yet, Durand one already reminded.
class MainRemindersTest : public TProgramFolderTest
{
protected:
    // Runs before each test. It builds the shared catalogue from the base folder, the server, the
    // clock and the loan file.
    void SetUp() override
    {
        TProgramFolderTest::SetUp();
        // Stops early when the base class could not prepare the program folder, so the loan file
        // is never written into a missing place.
        if (HasFatalFailure())
            return;
        // The server must be listening before its port is copied into the settings below.
        ASSERT_TRUE(server.started());
        // From here on, "today" for the program is the fixed clock's 12/12/2026. TearDown undoes
        // this.
        TClock::install(&clock);
        TReminderLoans::sendThroughLocalServer(settings);
        settings.ReminderSummary = true;
        // The port setting is text, so the server's numeric port is converted. Every send in these
        // tests goes to this local server.
        settings.ReminderPort = QString::number(server.port());

        const QString loanDate = QStringLiteral("01/11/2026");
        // With today at 12/12, the loans fall into five cases. Alpha (01/12) and Beta (05/12) are
        // past due for Martin. Delta is past due, but Blanc's address is only spaces. Gamma
        // (20/12) is not due yet. Epsilon already carries a reminder dated 05/11. The loans are
        // written in this order, which the later checks rely on.
        ASSERT_TRUE(TReminderLoans(settings)
                        .borrower("Martin", "martin@example.org")
                        .borrower("Blanc", "  ")
                        .borrower("Roux", "roux@example.org")
                        .borrower("Durand", "durand@example.org")
                        .loan("Martin", "Alpha", loanDate, QStringLiteral("01/12/2026"))
                        .loan("Roux", "Gamma", loanDate, QStringLiteral("20/12/2026"))
                        .loan("Blanc", "Delta", loanDate, QStringLiteral("01/12/2026"))
                        .loan("Martin", "Beta", loanDate, QStringLiteral("05/12/2026"))
                        .loan("Durand", "Epsilon", loanDate, QStringLiteral("01/11/2026"), {QStringLiteral("05/11/2026")})
                        .write(loanFile()));
    }
    // Removes the fixed clock, so code run after the test does not see the fixed date.
    void TearDown() override { TClock::install(nullptr); }

    // The loan file that SetUp writes and remindersOnDisk reads back.
    QString loanFile() const { return dir.filePath(QStringLiteral("Films.PRE")); }

    // The reminder dates of each loan, by title, as the loan file on disk holds them.
    QMap<QString, QStringList> remindersOnDisk() const { return TReminderLoans::remindersOnDisk(settings, loanFile()); }

    // Makes exactly the rows of borrowers with this last name the selection. It then refreshes the
    // window so the selection-dependent actions and the reminder icon follow.
    void selectBorrower(TMain &window, const QString &lastName)
    {
        TCatalogue &c = window.catalogue();
        c.grdBorrowers.ClearSelection();
        // Grid rows are numbered from 1 up to ShownRecordCount inclusive.
        for (int row = 1; row <= c.grdBorrowers.ShownRecordCount(); ++row) {
            // Rows whose record is not a TBorrower give a null cast and are skipped.
            if (auto *b = dynamic_cast<TBorrower *>(c.grdBorrowers.RecordAt(row)); b && b->LastName() == lastName)
                c.grdBorrowers.SetRowSelected(row, true);
        }
        window.refreshStatus();
    }

    // The SMTP server that records each message it receives. Its message list grows over the whole
    // test.
    TLocalSmtpServer server;
    // Fixed "now" shared by every fixture test: 12/12/2026, 10:00.
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
};

// Sends to all due borrowers, then checks that the dates saved in the loan file are used by a
// second window.
TEST_F(MainRemindersTest, SendsToEveryDueBorrowerAndTheDatesAreFoundAfterARestart)
{
    {
        // The window lives in this block so it is destroyed, and the catalogue closed, before the
        // file is read back.
        TMain window(settings);
        window.loadDatabases(database);
        window.show();
        QAction *send = window.action(QStringLiteral("actLoanSendReminders"));
        ASSERT_TRUE(send->isEnabled());
        QStringList texts;
        // "&Oui" answers the confirmation and "OK" closes the summary. Each box's text is appended
        // to texts in order.
        answerMessageBoxes({QStringLiteral("&Oui"), QStringLiteral("OK")}, &texts);
        send->trigger();
        // The summary counts one mail to Martin covering his two loans. It also counts Blanc's
        // blank address as one mail not sent. Gamma and Epsilon count nowhere.
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Confirmez-vous l'envoi des courriels de relance ?"),
                                      QStringLiteral("Nombre de courriels de relance envoyés = 1\n"
                                                     "Nombre de prêts hors délai concernés = 2\n"
                                                     "Nombre de courriels non envoyés faute d'adresse = 1")}));
        const QList<QByteArray> messages = server.messages();
        ASSERT_EQ(messages.size(), 1);
        const QByteArray &message = messages.first();
        // The message begins with the sender and recipient as the local server records them,
        // followed by a blank line.
        EXPECT_TRUE(message.startsWith("MAIL FROM:<films@example.org>\r\nRCPT TO:<martin@example.org>\r\n\r\n"));
        // The subject is non-ASCII, so it is sent as a UTF-8 base64 encoded word.
        EXPECT_TRUE(message.contains(QByteArray(QByteArray("Subject: =?UTF-8?B?") + QByteArray("Restitution de films en prêt").toBase64())));
        // The list template: one line per due loan, in loan order.
        EXPECT_TRUE(message.contains(" - Dupont - Alpha - =C3=A9ch=C3=A9ance : 01/12/2026\r\n"
                                     " - Dupont - Beta - =C3=A9ch=C3=A9ance : 05/12/2026\r\n"))
            << message.constData();

        TCatalogue &c = window.catalogue();
        QStringList shown;
        // Lists each loan as title=last reminder date, in catalogue order, to compare with the
        // expected list.
        for (const auto &loan : c.loans)
            shown.append(loan->MovieTitle() + u'=' + loan->LastReminder());
        // Only the two mailed loans take today's date. Delta stays blank because no mail was sent,
        // and Epsilon keeps its earlier date.
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Alpha=12/12/2026"), QStringLiteral("Gamma="),
                                      QStringLiteral("Delta="), QStringLiteral("Beta=12/12/2026"),
                                      QStringLiteral("Epsilon=05/11/2026")}));
        // Recording the dates changes the loans, so the title gets the unsaved mark until the save
        // below.
        EXPECT_TRUE(window.windowTitle().endsWith(u'*')) << "the loans are to be saved";
        window.action(QStringLiteral("actFileSave"))->trigger();
        ASSERT_TRUE(window.closeCatalogue(true));
    }
    // Read after the block, once the first window has saved and been destroyed.
    const QMap<QString, QStringList> dates = remindersOnDisk();
    EXPECT_EQ(dates.value(QStringLiteral("Alpha")), QStringList{QStringLiteral("12/12/2026")});
    EXPECT_EQ(dates.value(QStringLiteral("Beta")), QStringList{QStringLiteral("12/12/2026")});
    EXPECT_TRUE(dates.value(QStringLiteral("Delta")).isEmpty());
    EXPECT_EQ(dates.value(QStringLiteral("Epsilon")), QStringList{QStringLiteral("05/11/2026")});

    // The next start finds them, and nothing is due any more but the loan without address.
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    QStringList texts;
    answerMessageBoxes({QStringLiteral("&Oui"), QStringLiteral("OK")}, &texts);
    // The same run in a new window finds nothing due except Blanc's loan.
    window.action(QStringLiteral("actLoanSendReminders"))->trigger();
    // value(1) is the summary. It returns an empty string if fewer than two boxes appeared, which
    // fails the check instead of crashing.
    EXPECT_EQ(texts.value(1), QStringLiteral("Aucun courriel de relance n'a été envoyé\n"
                                             "Nombre de courriels non envoyés faute d'adresse = 1"));
    // Still the one message from the first run, since the server's list is cumulative.
    EXPECT_EQ(server.messages().size(), 1);
}

// Checks the borrower-tab command, which reminds only the selected borrowers, and the reminder
// icons of the borrower and loan panels.
TEST_F(MainRemindersTest, SelectionCommandFollowsTheDueLoansOfTheSelectedBorrowers)
{
    // With the summary off, no summary box is expected after the send.
    settings.ReminderSummary = false;
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    window.setCurrentTab(TMainTab::Borrowers);
    QAction *send = window.action(QStringLiteral("actBorrowerSendReminder"));
    auto *borrowerIcon = window.findChild<QLabel *>(QStringLiteral("imgBorrowerReminder"));
    ASSERT_NE(borrowerIcon, nullptr);
    selectBorrower(window, QStringLiteral("Durand"));
    // Durand's only loan already has a reminder, so nothing is due. The icon still shows, with the
    // earlier date in its tooltip.
    EXPECT_FALSE(send->isEnabled()) << "Durand was reminded already";
    EXPECT_FALSE(borrowerIcon->isHidden());
    EXPECT_EQ(borrowerIcon->toolTip(), QStringLiteral("Dernière relance = 05/11/2026"));
    selectBorrower(window, QStringLiteral("Roux"));
    EXPECT_FALSE(send->isEnabled()) << "Roux has no loan due";
    // Roux has no reminder at all, so the icon is hidden.
    EXPECT_TRUE(borrowerIcon->isHidden());
    selectBorrower(window, QStringLiteral("Martin"));
    ASSERT_TRUE(send->isEnabled());

    QStringList texts;
    // "&Non" declines the confirmation, so the first trigger must send nothing.
    answerMessageBoxes({QStringLiteral("&Non")}, &texts);
    send->trigger();
    EXPECT_TRUE(server.messages().isEmpty()) << "No sends nothing";

    // Without summary the run ends with a beep, no box.
    answerMessageBoxes({QStringLiteral("&Oui")}, &texts);
    send->trigger();
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_TRUE(server.messages().first().contains("RCPT TO:<martin@example.org>"));
    // One text from each confirmation. A third would mean a summary box appeared.
    EXPECT_EQ(texts.size(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    TCatalogue &c = window.catalogue();
    // Every loan copy shown for the selected borrower now carries today's date.
    for (const auto &copy : c.borrowerLoans)
        EXPECT_EQ(copy->LastReminder(), QStringLiteral("12/12/2026")) << "the borrower's loans are shown again";
    EXPECT_FALSE(send->isEnabled()) << "nothing is due any more for Martin";
    EXPECT_EQ(borrowerIcon->toolTip(), QStringLiteral("Dernière relance = 12/12/2026"));
    // The loan panel shows the icon of a reminded loan.
    auto *loanIcon = window.findChild<QLabel *>(QStringLiteral("imgLoanReminder"));
    ASSERT_NE(loanIcon, nullptr);
    // In the loan grid, row 1 shows the icon with today's date. Row 2 gives an empty hint, which
    // means the icon is hidden.
    for (const auto &[row, hint] : {std::pair{1, QStringLiteral("Dernière relance = 12/12/2026")},
                                    std::pair{2, QString()}}) {
        c.grdLoans.ClearSelection();
        c.grdLoans.SetRowSelected(row, true);
        EXPECT_EQ(loanIcon->isHidden(), hint.isEmpty()) << row;
        EXPECT_EQ(loanIcon->toolTip(), hint) << row;
    }

    // With reminders switched off in the settings, refreshStatus disables the send command and the
    // loan icon stays hidden.
    settings.ReminderEmails = false;
    window.refreshStatus();
    EXPECT_FALSE(window.action(QStringLiteral("actLoanSendReminders"))->isEnabled());
    c.grdLoans.ClearSelection();
    c.grdLoans.SetRowSelected(1, true);
    EXPECT_TRUE(loanIcon->isHidden()) << "no reminder icon while reminders are off";
}

// Checks the start-up run: no box is answered, and it only sends when AutomaticReminder is set.
TEST_F(MainRemindersTest, TheRunAtStartUpAsksNothingAndNeedsItsSettings)
{
    settings.ReminderSummary = false;
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // No answers are queued here, so any box this call opened would block the test.
    window.reminders().runAtStartUp();
    EXPECT_TRUE(server.messages().isEmpty()) << "AutomaticReminder is off";
    settings.AutomaticReminder = true;
    window.reminders().runAtStartUp();
    ASSERT_EQ(server.messages().size(), 1);
    // loans.at(0) is Alpha, the first loan written in SetUp.
    EXPECT_EQ(window.catalogue().loans.at(0)->LastReminder(), QStringLiteral("12/12/2026"));
}

// A server that accepts the connection and never answers: the window keeps running its events
// (the progress window opens and its button is clicked) and the cancelled run records nothing.
TEST(MainRemindersSilentServer, ARunCanBeCancelledWhileTheServerIsSilent)
{
    // With "--silent" the server accepts connections but never replies, so a run can only end by
    // being cancelled.
    TLocalSmtpServer silent({QStringLiteral("--silent")});
    ASSERT_TRUE(silent.started());
    QTemporaryDir dir;
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    TClock::install(&clock);
    TConfiguration settings;
    settings.setUpProgram(dir.path());
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    // The chained assignment sets all four options to true.
    settings.LoanMode = settings.BorrowerMode = settings.ReminderEmails = settings.ReminderSummary = true;
    settings.ReminderServer = QStringLiteral("127.0.0.1");
    settings.ReminderPort = QString::number(silent.port());
    settings.ReminderEmail = QStringLiteral("films@example.org");
    {
        TMain window(settings);
        window.show();
        TCatalogue &c = window.catalogue();
        auto borrower = std::make_unique<TBorrower>(settings);
        borrower->SetLastName(QStringLiteral("Martin"));
        borrower->SetEmail(QStringLiteral("martin@example.org"));
        c.borrowers.add(std::move(borrower));
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetBorrowerLastName(QStringLiteral("Martin"));
        loan->SetDueDate(QStringLiteral("01/12/2026"));
        // The loan is owned by the collection. This pointer is kept only to read its reminders
        // after the run.
        TLoan *due = c.loans.add(std::move(loan));

        bool progressShown = false;
        // Runs as soon as the progress window opens. It records whether the label is the expected
        // one, then clicks its only button.
        TModalDialogs::whenOpen<QProgressDialog>([&progressShown](QProgressDialog &progress) {
            progressShown = progress.labelText() == QStringLiteral("Envoi des courriels de relance en cours");
            auto *cancel = progress.findChild<QPushButton *>();
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), QStringLiteral("Annuler"));
            cancel->click();
        });
        QStringList texts;
        answerMessageBoxes({QStringLiteral("&Oui"), QStringLiteral("OK")}, &texts);
        QElapsedTimer run;
        run.start();
        window.reminders().run(TMainReminders::Scope::AllBorrowers);
        EXPECT_TRUE(progressShown);
        // A return well under 30 s shows the cancel ended the run without waiting for the
        // connection's time limit.
        EXPECT_LT(run.elapsed(), 30000) << "the cancel does not wait for the server's time limit";
        // texts.value(1) is the summary box after the confirmation.
        EXPECT_EQ(texts.value(1), QStringLiteral("Aucun courriel de relance n'a été envoyé"));
        EXPECT_TRUE(due->Reminders.isEmpty());
        // The run has fully ended, not merely paused.
        EXPECT_FALSE(window.reminders().running());
    }
    // Removed after the window's block ends, so the window never runs without the fixed clock.
    TClock::install(nullptr);
}

} // namespace
