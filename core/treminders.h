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

// One message of a run, written before anything is sent. The sending reads only its texts, so
// that it may run on another thread than the one that owns the borrower and the loans.
struct TOutgoingReminder
{
    TBorrower *borrower = nullptr;
    QList<TLoan *> loans;
    QString to;
    QString subject;
    QString body;
};

struct TReminderPlan
{
    QList<TOutgoingReminder> messages;
    int withoutAddress = 0;
    // The display names of the borrowers counted in withoutAddress.
    QStringList withoutAddressNames;
};

// The messages of a run over the borrowers, in order, each with the loans of its ReminderLoans
// list: a borrower without address (blanks trimmed) is counted and skipped, one whose list body
// has no "@" line gets nothing.
TReminderPlan planReminders(const TConfiguration &settings, const QList<TBorrower *> &borrowers);
// A run over the borrowers as it starts: each one's ReminderLoans made the loans due now, then
// the messages of planReminders.
TReminderPlan planRun(const TConfiguration &settings, const QList<TBorrower *> &borrowers, const TLoanCollection &loans,
                      const QDateTime &now);

struct TSendResult
{
    enum class Outcome
    {
        NotTried,
        Sent,
        Failed
    };
    Outcome outcome = Outcome::NotTried;
    QString error;
};

// Sends the messages in order, one result per message. Once cancelled answers true, the messages
// left are not tried, and a message that failed because of the cancel counts as not tried. progress is told how many messages were done after each one. Touches no
// record.
QList<TSendResult> sendPlanned(const QList<TOutgoingReminder> &messages, const TSender &send,
                               const std::function<bool()> &cancelled = {},
                               const std::function<void(int done)> &progress = {});

// Back with the records: the day recorded on the loans of every message that went out and that
// borrower's list emptied; the counts of the run. Only messages really sent leave a reminder date.
TRunCounts recordResults(const TReminderPlan &plan, const QList<TSendResult> &results, const QDate &today);

// The three steps above in one go, on the caller's thread.
TRunCounts sendReminders(const TConfiguration &settings, const QList<TBorrower *> &borrowers, const TSender &send,
                         const QDate &today);

// The lines of the summary that apply, joined by CR LF; empty when none does. "Aucun courriel"
// only when the window is visible. Each failure follows its count with the borrower and the reason.
QString runSummary(const TRunCounts &counts, bool windowVisible);

} // namespace TReminders
