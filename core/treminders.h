#pragma once
// Overdue reminders by e-mail: which loans of a borrower are due for a reminder, the text of the
// message written from the simple or the list template, the MIME message sent, and the reminder
// date recorded on the loans once the message went out.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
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

// Sends one message to an address; false with the reason in error when it did not go out.
using TSender = std::function<bool(const QString &to, const QString &subject, const QString &body, QString *error)>;

struct TRunCounts
{
    int sent = 0;
    int loansReminded = 0;
    int withoutAddress = 0;
    int failed = 0;
    // The reasons of the failures, one per failed message.
    QStringList errors;
};

// One run over the borrowers, in order, each with the loans of its ReminderLoans list: a
// borrower without address is counted and skipped, one whose list body has no "@" line gets
// nothing; the day is recorded on the loans of a message that went out, and that borrower's list
// emptied. Only messages really sent leave a reminder date.
TRunCounts sendReminders(const TConfiguration &settings, const QList<TBorrower *> &borrowers, const TSender &send,
                         const QDate &today);

// The lines of the summary that apply, joined by CR LF; empty when none does. "Aucun courriel"
// only when the window is visible.
QString runSummary(const TRunCounts &counts, bool windowVisible);

} // namespace TReminders
