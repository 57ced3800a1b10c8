#pragma once
// The borrowers and loans the reminder tests (window and command line) start from: every
// borrower's first name is "Lou", every movie's director "Dupont". Written to the loan file the
// test names and to the borrower file of the settings.
#include "tborrowercollection.h"
#include "tloancollection.h"

#include <QMap>
#include <QString>
#include <QStringList>

class TConfiguration;

class TReminderLoans
{
public:
    explicit TReminderLoans(const TConfiguration &settings);

    TReminderLoans &borrower(const char *lastName, const char *email);
    TReminderLoans &loan(const char *borrowerLastName, const char *title, const QString &loanDate,
                         const QString &dueDate, const QStringList &reminders = {});
    // False when one of the two files could not be written.
    bool write(const QString &loanFile) const;

    // The settings of a run of reminders sent through the test's mail server on 127.0.0.1 by
    // "Médiathèque" <films@example.org>, with loans and borrowers kept.
    static void sendThroughLocalServer(TConfiguration &settings);
    // The reminder dates of each loan, by title, as the loan file holds them.
    static QMap<QString, QStringList> remindersOnDisk(const TConfiguration &settings, const QString &loanFile);

private:
    const TConfiguration &m_settings;
    TBorrowerCollection m_borrowers;
    TLoanCollection m_loans;
};
