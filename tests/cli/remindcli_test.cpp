/*
 * Runs the remind command against a local SMTP server on a loan file built for each test, then
 * reads that file from disk to see which reminder dates were stored. The fixture writes the
 * settings into an INI file before every run, so a setting changed inside a test applies to the
 * next run. The tests cover a dry run, a real send with its ".old" backup, and a second run that
 * sends nothing. They also cover a failed connection that stores no date, a login whose password
 * comes from the environment, and refused settings or arguments.
 */
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tclirun.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tinifile.h"
#include "tlocalsmtpserver.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tscriptedprompts.h"
#include "treminderloans.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString daysAgo(int days)
{
    // Returns today minus days as dd/MM/yyyy; a negative count gives a future date, so daysAgo(-5)
    // is five days from now.
    return QDate::currentDate().addDays(-days).toString(QStringLiteral("dd/MM/yyyy"));
}

// vidorama-cli remind on a small catalogue: Martin has two loans due for a reminder, Blanc one
// but no address, Roux one not due yet. The settings file of the tool names the mail server.
class RemindCliTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Program folder and FixedFolder lie in the temporary folder, mail goes to the local
        // server, and BackupDatabases makes a save keep the previous file as ".old", which the
        // first test checks.
        ASSERT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        settings.FixedFolder = dir.path() + QLatin1Char('/');
        TReminderLoans::sendThroughLocalServer(settings);
        settings.BackupDatabases = true;
        database = dir.filePath(QStringLiteral("Films.FIL"));
        // The movie database is a copy of the fixture with owner read and write permission,
        // whatever the fixture's permissions were.
        ASSERT_TRUE(QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database));
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);

        // Every loan dates from 40 days ago; due dates 10 and 8 days back are past, while
        // daysAgo(-5) falls five days ahead and is not reminded. An address of two spaces counts
        // as no address.
        const QString loanDate = daysAgo(40);
        ASSERT_TRUE(TReminderLoans(settings)
                        .borrower("Martin", "martin@example.org")
                        .borrower("Blanc", "  ")
                        .borrower("Roux", "roux@example.org")
                        .loan("Martin", "Alpha", loanDate, daysAgo(10))
                        .loan("Roux", "Gamma", loanDate, daysAgo(-5))
                        .loan("Blanc", "Delta", loanDate, daysAgo(10))
                        .loan("Martin", "Beta", loanDate, daysAgo(8))
                        .write(loanFile()));
        // The first save left no ".old" copy: the one the run makes is its own.
        QFile::remove(loanFile() + QStringLiteral(".old"));
    }
    // The password variable is cleared after each test, so a value set by one test does not reach
    // the next.
    void TearDown() override { qunsetenv("VIDORAMA_SMTP_PASSWORD"); }

    QString loanFile() const { return dir.filePath(QStringLiteral("Films.PRE")); }

    // Saves the current settings with this port to tool.ini before each run, so the run sees every
    // change made since SetUp; the database path is always the last argument.
    CliRun remind(int port, const QStringList &options = {})
    {
        settings.ReminderPort = QString::number(port);
        const QString file = dir.filePath(QStringLiteral("tool.ini"));
        EXPECT_TRUE(settings.toIniFile().save(file));
        return runCli(QStringList{QStringLiteral("--settings"), file, QStringLiteral("remind")} + options
                      + QStringList{database});
    }

    // The reminder dates of each loan, by title, as the loan file on disk holds them.
    QMap<QString, QStringList> remindersOnDisk() const { return TReminderLoans::remindersOnDisk(settings, loanFile()); }

    QTemporaryDir dir;
    TConfiguration settings;
    QString database;
};

TEST_F(RemindCliTest, SendsTheDueRemindersRecordsTheirDatesAndNamesWhatWasNotSent)
{
    TLocalSmtpServer server;
    ASSERT_TRUE(server.started());
    const QByteArray before = TFixtures::readBytes(loanFile());

    // The dry run shows the message and sends nothing.
    CliRun run = remind(server.port(), {QStringLiteral("--dry-run")});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_TRUE(run.lines.contains("To: martin@example.org")) << run.lines.join('\n').constData();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("Subject: Restitution de films en prêt").toUtf8()));
    EXPECT_TRUE(run.lines.contains(QStringLiteral(" - Dupont - Beta - échéance : %1").arg(daysAgo(8)).toUtf8()));
    // One message only: the borrower with two due loans gets both in one mail, while the others
    // are skipped for no address or no due date.
    EXPECT_EQ(run.lines.last(), QByteArray("1 messages to send"));
    EXPECT_TRUE(server.messages().isEmpty());
    EXPECT_EQ(TFixtures::readBytes(loanFile()), before);

    run = remind(server.port());
    // Status 3 reports a due reminder left unsent; here only the borrower without an address
    // causes it.
    EXPECT_EQ(run.exitCode, 3) << qPrintable(run.errors);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no e-mail address for Blanc Lou"))) << qPrintable(run.errors);
    ASSERT_EQ(server.messages().size(), 1);
    // The server records the envelope first, so the message must start with the sender from the
    // settings and the one recipient.
    EXPECT_TRUE(server.messages().first().startsWith("MAIL FROM:<films@example.org>\r\nRCPT TO:<martin@example.org>\r\n"));
    const QString today = daysAgo(0);
    const QMap<QString, QStringList> dates = remindersOnDisk();
    // Each sent loan gets today's date as its only reminder date; the unsent and not-due loans
    // keep none.
    EXPECT_EQ(dates.value(QStringLiteral("Alpha")), QStringList{today});
    EXPECT_EQ(dates.value(QStringLiteral("Beta")), QStringList{today});
    EXPECT_TRUE(dates.value(QStringLiteral("Delta")).isEmpty());
    EXPECT_TRUE(dates.value(QStringLiteral("Gamma")).isEmpty());
    // The ".old" file holds the loan file as it was before this run, since SetUp removed the copy
    // its own save left.
    EXPECT_EQ(TFixtures::readBytes(loanFile() + QStringLiteral(".old")), before);

    // A second run finds Martin reminded: nothing goes out.
    run = remind(server.port());
    // The reminded loans now carry today's date, so nothing new goes out, and the missing address
    // still gives status 3.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(RemindCliTest, AFailedMessageIsNamedAndLeavesItsLoansUndated)
{
    // Blanc gets an address, so that only the failure counts.
    TScriptedPrompts prompts;
    // The borrower file is read, changed and written back before any run, so the next run finds an
    // address for every due borrower.
    TBorrowerCollection borrowers;
    TBorrowerFile(settings, prompts).read(borrowers, settings.borrowerDatabase(), false);
    for (const auto &b : borrowers)
        if (b->LastName() == QLatin1String("Blanc"))
            b->SetEmail(QStringLiteral("blanc@example.org"));
    ASSERT_TRUE(TBorrowerFile(settings, prompts).write(borrowers, settings.borrowerDatabase()).written);

    // Opening and closing a listener yields a local port that nothing listens on any more, so the
    // send fails at connection.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const int nobody = probe.serverPort();
    probe.close();
    const QByteArray before = TFixtures::readBytes(loanFile());
    CliRun run = remind(nobody);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("not sent to Martin Lou : Connexion impossible"))) << qPrintable(run.errors);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("not sent to Blanc Lou"))) << qPrintable(run.errors);
    // A failed send leaves the loan file byte for byte unchanged, with no dates stored.
    EXPECT_EQ(TFixtures::readBytes(loanFile()), before);

    // With a login: the password comes from the environment when no keyring has it.
    TLocalSmtpServer server({QStringLiteral("--user"), QStringLiteral("lea"), QStringLiteral("secret")});
    ASSERT_TRUE(server.started());
    settings.ReminderUser = QStringLiteral("lea");
    run = remind(server.port());
    // With ReminderUser set and no password available, the command refuses with status 2 and names
    // the variable to set.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("VIDORAMA_SMTP_PASSWORD"))) << qPrintable(run.errors);
    qputenv("VIDORAMA_SMTP_PASSWORD", "secret");
    run = remind(server.port());
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    // Both due borrowers now get one message each, and the loan that failed before is dated today.
    EXPECT_EQ(server.messages().size(), 2);
    EXPECT_EQ(remindersOnDisk().value(QStringLiteral("Delta")), QStringList{daysAgo(0)});
}

TEST_F(RemindCliTest, AWrongCallOrSettingsThatCannotSendAreRefused)
{
    // Each settings fault gives status 2: reminders turned off, named in the error, then an empty
    // server name.
    settings.ReminderEmails = false;
    CliRun run = remind(25);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ReminderEmails"))) << qPrintable(run.errors);
    settings.ReminderEmails = true;
    settings.ReminderServer.clear();
    EXPECT_EQ(remind(25).exitCode, 2);
    // These calls pass no settings file: no database, an unknown --now option, the loan file in
    // place of the movie database, and a database that does not exist all give status 2.
    for (const QStringList &wrong : {QStringList{QStringLiteral("remind")},
                                     QStringList{QStringLiteral("remind"), QStringLiteral("--now"), database},
                                     QStringList{QStringLiteral("remind"), dir.filePath(QStringLiteral("Films.PRE"))},
                                     QStringList{QStringLiteral("remind"), dir.filePath(QStringLiteral("Absent.FIL"))}})
        EXPECT_EQ(runCli(wrong).exitCode, 2) << qPrintable(wrong.join(u' '));
}

} // namespace
