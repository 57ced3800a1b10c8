#include "tremindcli.h"

#include "tcatalogue.h"
#include "tclicommands.h"
#include "tclikind.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tinifile.h"
#include "tkeyringsecretstore.h"
#include "treminders.h"
#include "tsmtpclient.h"

#include <QFileInfo>
#include <algorithm>
#include <QTextStream>

namespace {

const char usageText[] = "usage: vidorama-cli [--settings FILE.ini] remind [--dry-run] DB.FIL";

int usage()
{
    TCliOutput::printError(QString::fromLatin1(usageText));
    return TRemindCli::UsageOrConfiguration;
}

int refuse(const QString &why)
{
    TCliOutput::printError(QStringLiteral("vidorama-cli: ") + why);
    return TRemindCli::UsageOrConfiguration;
}

// The mail password as the program keeps it: in the desktop keyring when one is running (a
// session bus is there to reach it), else from VIDORAMA_SMTP_PASSWORD.
void loadPassword(TConfiguration &settings)
{
    if (settings.ReminderUser.isEmpty() || !settings.ReminderPassword.isEmpty())
        return;
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        settings.ReminderPassword =
            TKeyringSecretStore(QStringLiteral("Vido'Rama")).valueOf(QStringLiteral("ReminderPassword")).value_or(QString());
    if (settings.ReminderPassword.isEmpty())
        settings.ReminderPassword = qEnvironmentVariable("VIDORAMA_SMTP_PASSWORD");
}

// What the settings lack for a run; empty when nothing.
QString configurationProblem(const TConfiguration &s)
{
    if (!s.BorrowerMode || !s.ReminderEmails || !s.LoanMode)
        return QStringLiteral("reminders are off in the settings (LoanMode, BorrowerMode and ReminderEmails must be on)");
    if (s.ReminderServer.trimmed().isEmpty())
        return QStringLiteral("no mail server in the settings (ReminderServer)");
    if (s.ReminderEmail.trimmed().isEmpty())
        return QStringLiteral("no sender address in the settings (ReminderEmail)");
    if (!s.ReminderUser.isEmpty() && s.ReminderPassword.isEmpty())
        return QStringLiteral("no password for the mail login %1: none in the desktop keyring, and "
                              "VIDORAMA_SMTP_PASSWORD is not set")
            .arg(s.ReminderUser);
    return QString();
}

void printMessage(const TReminders::TOutgoingReminder &message)
{
    QString text;
    QTextStream out(&text);
    // The message goes out with CR LF line ends; the terminal shows plain lines.
    const QString body = QString(message.body).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out << "To: " << message.to << "\nSubject: " << message.subject << "\n\n" << body;
    if (!body.endsWith(u'\n'))
        out << '\n';
    out << '\n';
    out.flush();
    TCliOutput::printLine(text.toUtf8());
}

} // namespace

namespace TRemindCli {

int run(const QStringList &words, TConfiguration &settings, bool settingsGiven)
{
    bool dryRun = false;
    QString database;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words.at(i) == QLatin1String("--dry-run"))
            dryRun = true;
        else if (database.isEmpty() && !words.at(i).startsWith(QLatin1String("--")))
            database = words.at(i);
        else
            return usage();
    }
    if (database.isEmpty())
        return usage();
    const QString path = TCliOutput::commandLinePath(database);
    if (QFileInfo(path).suffix().compare(QLatin1String("fil"), Qt::CaseInsensitive) != 0)
        return usage();
    if (!QFileInfo::exists(path))
        return refuse(QStringLiteral("no such file: ") + path);

    if (!settingsGiven) {
        // The program's own settings: the tool reads them and never writes them.
        const QString file = TConfiguration::existingSettingsFile(settings.programFolder);
        TIniFile ini;
        QString error;
        if (file.isEmpty() || !ini.load(file, &error))
            return refuse(QStringLiteral("no settings file of the program to read the reminder settings from; "
                                         "give one with --settings"));
        settings.readFrom(ini);
    }
    if (!dryRun)
        loadPassword(settings);
    const QString problem = configurationProblem(settings);
    if (!problem.isEmpty() && !(dryRun && problem.startsWith(QLatin1String("no password"))))
        return refuse(problem);

    TConsolePrompts prompts;
    // The catalogue lives until the process ends (the tool leaves through std::_Exit).
    auto *catalogue = new TCatalogue(settings, prompts);
    TCatalogue &c = *catalogue;
    c.setUpGrids();
    // As the window opens a database: the artists and the borrowers, then the movies with their
    // loans, each tied to its movie and borrower. A database not read whole is not reminded from.
    c.artistDatabase.load();
    c.borrowerDatabase.load();
    if (!c.movieDatabase.open(path))
        return refuse(QStringLiteral("the movie database could not be read whole: ") + path);

    QList<TBorrower *> borrowers;
    for (const auto &borrower : c.borrowers)
        borrowers.append(borrower.get());
    const TReminders::TReminderPlan plan =
        TReminders::planRun(settings, borrowers, c.loans, TClock::current().now());
    for (const QString &name : plan.withoutAddressNames)
        TCliOutput::printError(QStringLiteral("vidorama-cli: no e-mail address for %1").arg(name));

    if (dryRun) {
        for (const TReminders::TOutgoingReminder &message : plan.messages)
            printMessage(message);
        TCliOutput::printLine(QByteArray::number(plan.messages.size()) + " messages to send");
        return AllSent;
    }

    const QList<TReminders::TSendResult> results =
        TSmtpClient::sendPlanned(TSmtpSettings::fromConfiguration(settings), plan.messages);
    const TReminders::TRunCounts counts = TReminders::recordResults(plan, results, TClock::current().today());
    for (const QString &failure : counts.errors)
        TCliOutput::printError(QStringLiteral("vidorama-cli: not sent to ") + failure);
    // The dates of the messages that went are kept, even when the run was stopped.
    if (counts.sent > 0 && !c.writeLoans(settings.loanDatabase))
        return TCliCommands::WriteFailed;
    TCliOutput::printLine(QByteArray::number(counts.sent) + " reminders sent, "
                          + QByteArray::number(counts.loansReminded) + " loans reminded");
    const bool allWent = counts.failed == 0 && counts.withoutAddress == 0
                         && results.size() == plan.messages.size()
                         && std::all_of(results.cbegin(), results.cend(), [](const TReminders::TSendResult &r) {
                                return r.outcome == TReminders::TSendResult::Outcome::Sent;
                            });
    return allWent ? AllSent : SomeFailed;
}

} // namespace TRemindCli
