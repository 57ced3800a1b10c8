/*
 * Builds reminder-test data in memory through chained calls, then writes it. borrower() and loan()
 * fill two collections with a fixed first name and director; write() saves the loans to the file
 * it is given and the borrowers to the settings' borrower database. The settings are held by
 * reference, so they must outlive the object. The static helpers set the reminder options and read
 * reminder dates back from a loan file.
 */
#include "treminderloans.h"

#include "tborrowerfile.h"
#include "tconfiguration.h"
#include "tloanfile.h"
#include "tscriptedprompts.h"

TReminderLoans::TReminderLoans(const TConfiguration &settings) : m_settings(settings)
{
}

TReminderLoans &TReminderLoans::borrower(const char *lastName, const char *email)
{
    auto b = std::make_unique<TBorrower>(m_settings);
    b->SetLastName(QString::fromUtf8(lastName));
    b->SetFirstName(QStringLiteral("Lou"));
    b->SetEmail(QString::fromUtf8(email));
    m_borrowers.add(std::move(b));
    return *this;
}

TReminderLoans &TReminderLoans::loan(const char *borrowerLastName, const char *title, const QString &loanDate,
                                     const QString &dueDate, const QStringList &reminders)
{
    auto l = std::make_unique<TLoan>(m_settings);
    l->SetMovieDirector(QStringLiteral("Dupont"));
    l->SetMovieTitle(QString::fromUtf8(title));
    l->SetBorrowerLastName(QString::fromUtf8(borrowerLastName));
    l->SetBorrowerFirstName(QStringLiteral("Lou"));
    l->SetLoanDate(loanDate);
    l->SetDueDate(dueDate);
    // The reminder dates given, empty by default, become the loan's reminder list as written.
    l->Reminders.assign(reminders);
    m_loans.add(std::move(l));
    return *this;
}

bool TReminderLoans::write(const QString &loanFile) const
{
    TScriptedPrompts prompts;
    // The loan file is written first, and && skips the borrower file when it fails. The scripted
    // prompts hold no answers, so any question asked while writing fails the test.
    return TLoanFile(m_settings, prompts).write(m_loans, loanFile).written
        && TBorrowerFile(m_settings, prompts).write(m_borrowers, m_settings.borrowerDatabase()).written;
}

void TReminderLoans::sendThroughLocalServer(TConfiguration &settings)
{
    // Loans, borrowers and reminder e-mails are all switched on; the port is left to the test.
    settings.LoanMode = settings.BorrowerMode = settings.ReminderEmails = true;
    settings.ReminderServer = QStringLiteral("127.0.0.1");
    settings.ReminderName = QStringLiteral("Médiathèque");
    settings.ReminderEmail = QStringLiteral("films@example.org");
}

QMap<QString, QStringList> TReminderLoans::remindersOnDisk(const TConfiguration &settings, const QString &loanFile)
{
    TScriptedPrompts prompts;
    TLoanCollection loans;
    TLoanFile(settings, prompts).read(loans, loanFile);
    QMap<QString, QStringList> dates;
    // Titles key the map: of two loans with one title, the later one read replaces the earlier.
    for (const auto &loan : loans)
        dates.insert(loan->MovieTitle(), loan->Reminders.items());
    return dates;
}
