#pragma once
// Overdue reminders by e-mail: which loans of a borrower are due for a reminder, the text of the
// message written from the simple or the list template, the MIME message sent, and the reminder
// date recorded on the loans once the message went out.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TBorrower;
class TConfiguration;
class TLoan;
class TLoanCollection;

namespace TReminders {

// The ten field titles a template may hold between braces, in the order they are replaced.
QStringList fieldTitles();

// The borrower's loans due for a reminder at that moment, in loan-collection order.
QList<TLoan *> dueLoans(const TBorrower &borrower, const TLoanCollection &loans, const QDateTime &now);

// Every "{field title}" of the text replaced by the loan's value, case counting.
QString fillPlaceholders(QString text, const TLoan &loan);

struct TReminderText
{
    QString subject;
    // Lines joined and ended by CR LF.
    QString body;
};

// One due loan: the simple subject and body. Several: the list subject and body, its first line
// beginning with "@" written once per loan without the "@", then the placeholders left filled
// with the last loan's values. Nothing when several loans are due and the list body has no "@"
// line, or when no loan is given. The subject is used as written.
std::optional<TReminderText> composeReminder(const TConfiguration &settings, const QList<TLoan *> &due);

// The address is usable on the SMTP envelope and in a header: one "@" with text on both sides,
// no blank, control character, comma, semicolon, quote or angle bracket.
bool isValidAddress(const QString &address);

// A header value on one line: CR, LF and other control characters become blanks.
QString headerSafe(const QString &value);

struct TMailMessage
{
    QString fromName;
    QString fromAddress;
    QString to;
    // Empty for no carbon copy.
    QString cc;
    QString subject;
    QString body;
    QDateTime date;
};

// The whole message as sent after DATA: headers in ASCII (non-ASCII subject and sender name as
// UTF-8 encoded words, folded), a plain text body in UTF-8, quoted-printable so that no line is
// longer than 76 characters, lines ended by CR LF. Dot-stuffing is the transport's.
QByteArray mimeMessage(const TMailMessage &message);

// Appends the day ("dd/mm/yyyy") to the reminders of every loan.
void recordReminder(const QList<TLoan *> &loans, const QDate &day);

} // namespace TReminders
