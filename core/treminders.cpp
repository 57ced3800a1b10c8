/*
 * Builds and sends overdue-loan reminder e-mails in steps. planRun fills each borrower's
 * ReminderLoans with dueLoans. planReminders turns those lists into TOutgoingReminder texts
 * through composeReminder and fillPlaceholders. sendPlanned passes each text to the TSender.
 * recordResults writes the reminder date onto the loans of sent messages and empties that
 * borrower's list. mimeMessage separately formats a message as ASCII headers, with encodedWords
 * for other text, and a quoted-printable UTF-8 body. runSummary turns the counts into translated
 * French lines.
 */
#include "treminders.h"

#include "tborrower.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tloancollection.h"
#include "ttexthelpers.h"

#include <QCoreApplication>
#include <QUuid>

namespace TReminders {

namespace {

const QString crlf = QStringLiteral("\r\n");

// Indices follow the order of fieldTitles; any index past 8 gives the comments.
QString fieldValue(int field, const TLoan &loan)
{
    switch (field) {
    case 0:
        return loan.MovieDirector();
    case 1:
        return loan.MovieTitle();
    case 2:
        return loan.BorrowerName();
    case 3:
        return loan.BorrowerLastName();
    case 4:
        return loan.BorrowerFirstName();
    case 5:
        return loan.BorrowerCode();
    case 6:
        return loan.LoanDate();
    case 7:
        return loan.DueDate();
    case 8:
        return loan.ReturnedDate();
    default:
        return loan.Comments();
    }
}

// Every line, the last one too, ends with CR LF; an empty list gives an empty text.
QString joinedLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + crlf;
    return text;
}

// Plain ASCII that fits on the header line stays as it is. An encoded word takes at most 36 bytes of UTF-8 (48 characters of base 64), cut between
// characters, so that each folded line stays under 76 characters.
QByteArray encodedWords(const QString &text)
{
    // Any character outside 32 to 126, such as a tab or "é", forces encoding.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    }
    // "=?" could be read as the start of an encoded word: such text is encoded too.
    if (ascii && !text.contains(QStringLiteral("=?")) && text.size() <= 60)
        return text.toLatin1();
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        // Each chunk becomes its own encoded word, and each word after the first starts a folded
        // continuation line with "\r\n ".
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        QString character(text.at(i));
        // A surrogate pair is kept together so that no chunk is cut inside a character.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        const QByteArray bytes = character.toUtf8();
        // Twelve three-byte characters fill 36 bytes exactly, and the thirteenth starts a new
        // word. 36 bytes make 48 base-64 characters, plus 12 for "=?UTF-8?B?" and "?=".
        if (chunk.size() + bytes.size() > 36)
            flush();
        chunk += bytes;
    }
    flush();
    return out;
}

QByteArray quotedPrintable(const QString &body)
{
    QString text = body;
    // CR LF must become LF before lone CRs are replaced; in the other order each CR LF would turn
    // into two breaks.
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');
    QByteArray out;
    for (int n = 0; n < lines.size(); ++n) {
        // A text ending with CR LF leaves an empty last piece: it is no line of its own.
        if (n == lines.size() - 1 && lines.at(n).isEmpty())
            break;
        const QByteArray bytes = lines.at(n).toUtf8();
        QByteArray line;
        for (int i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes.at(i));
            const bool last = i == bytes.size() - 1;
            QByteArray piece;
            // Printable bytes stay literal except "=" and a "." starting an output line
            // (continuation lines included). A space or tab stays literal unless it is the last
            // byte of the line, since trailing blanks can be lost in transit.
            if ((b >= 33 && b <= 126 && b != '=' && !(b == '.' && line.isEmpty())) || ((b == ' ' || b == '\t') && !last))
                piece = QByteArray(1, char(b));
            else
                piece = '=' + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
            // 75 characters plus the "=" of the soft break make 76. A three-character piece is
            // never split, because it moves whole to the next line.
            if (line.size() + piece.size() > 75) {
                out += line + "=\r\n";
                line.clear();
            }
            line += piece;
        }
        out += line + "\r\n";
    }
    return out;
}

} // namespace

QStringList fieldTitles()
{
    // The titles are matched literally inside braces, and their order is the index fieldValue
    // uses.
    return {QStringLiteral("Réalisateur"),
            QStringLiteral("Titre"),
            QStringLiteral("Emprunteur"),
            QStringLiteral("Nom de l'emprunteur"),
            QStringLiteral("Prénom de l'emprunteur"),
            QStringLiteral("Code de l'emprunteur"),
            QStringLiteral("Date de prêt"),
            QStringLiteral("Date due"),
            QStringLiteral("Date de retour"),
            QStringLiteral("Commentaire")};
}

QList<TLoan *> dueLoans(const TBorrower &borrower, const TLoanCollection &loans, const QDateTime &now)
{
    QList<TLoan *> due;
    // Only the loans recorded under the borrower's last and first names that report themselves due
    // at `now`.
    for (TLoan *loan : loans.loansOf(borrower.LastName(), borrower.FirstName())) {
        if (loan->isDueForReminder(now))
            due.append(loan);
    }
    return due;
}

// One pass over the text, so that a value holding "{Titre}" is not replaced in its turn.
QString fillPlaceholders(QString text, const TLoan &loan)
{
    // Built once and kept for every later call.
    static const QStringList titles = fieldTitles();
    QString out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text.at(i) == u'{') {
            for (int f = 0; f < titles.size(); ++f) {
                const QString placeholder = u'{' + titles.at(f) + u'}';
                // The match is case-sensitive, and the first title that matches wins. An unknown
                // "{Foo}" matches none and is copied one character at a time.
                if (QStringView(text).mid(i).startsWith(placeholder)) {
                    out += fieldValue(f, loan);
                    i += int(placeholder.size());
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text.at(i++);
    }
    return out;
}

std::optional<TReminderText> composeReminder(const TConfiguration &s, const QList<TLoan *> &due)
{
    if (due.isEmpty())
        return std::nullopt;
    // One loan: the simple template, with the subject left as written.
    if (due.size() == 1)
        return TReminderText{s.ReminderSimpleTitle, fillPlaceholders(joinedLines(s.ReminderSimpleBody), *due.first())};
    const QStringList &lines = s.ReminderMultipleBody;
    qsizetype repeated = -1;
    // The first line starting with "@" is the repeated one: the lines before it form the header
    // and the lines after it the footer.
    for (qsizetype i = 0; i < lines.size() && repeated < 0; ++i) {
        if (lines.at(i).startsWith(u'@'))
            repeated = i;
    }
    if (repeated < 0)
        return std::nullopt;
    const TLoan &last = *due.last();
    // For example, with lines "Bonjour {Emprunteur}", "@- {Titre}" and "Merci" and two loans A and
    // B, the body is "Bonjour …\r\n- A\r\n- B\r\nMerci\r\n". Header and footer take the last
    // loan's values.
    QString body = fillPlaceholders(joinedLines(lines.mid(0, repeated)), last);
    for (const TLoan *loan : due)
        body += fillPlaceholders(lines.at(repeated).mid(1), *loan) + crlf;
    body += fillPlaceholders(joinedLines(lines.mid(repeated + 1)), last);
    return TReminderText{s.ReminderMultipleTitle, body};
}

bool isValidAddress(const QString &address)
{
    const qsizetype at = address.indexOf(u'@');
    // Rejects an address with no "@", with "@" first or last, or with a second "@".
    if (at <= 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    for (const QChar c : address) {
        // Code 32 and below covers the space and every control character.
        if (c.unicode() <= 32 || c.unicode() == 127 || QStringLiteral("<>,;\"()[]\\").contains(c))
            return false;
    }
    return true;
}

QString headerSafe(const QString &value)
{
    QString out = value;
    for (QChar &c : out) {
        // Tabs, CR and LF all become spaces, so the value cannot start a new header line.
        if (c.unicode() < 32 || c.unicode() == 127)
            c = u' ';
    }
    return out;
}

QByteArray mimeMessage(const TMailMessage &m)
{
    QByteArray from;
    const QString name = headerSafe(m.fromName).trimmed();
    if (!name.isEmpty()) {
        QString quoted = name;
        // Backslash and double quote are escaped for the quoted-string form.
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        const QByteArray words = encodedWords(name);
        // An encoded name leaves the address to a folded line of its own.
        from = words.startsWith("=?") ? QByteArray(words + "\r\n ") : QByteArray('"' + quoted.toLatin1() + "\" ");
    }
    from += '<' + headerSafe(m.fromAddress).toUtf8() + '>';
    // With no "@", indexOf gives -1, so mid(0) takes the whole address as the domain.
    const QString domain = m.fromAddress.mid(m.fromAddress.indexOf(u'@') + 1);
    QByteArray out;
    out += "Date: " + m.date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    out += "From: " + from + "\r\n";
    out += "To: <" + headerSafe(m.to).toUtf8() + ">\r\n";
    if (!m.cc.isEmpty())
        out += "Cc: <" + headerSafe(m.cc).toUtf8() + ">\r\n";
    out += "Subject: " + encodedWords(headerSafe(m.subject)) + "\r\n";
    // A random UUID before the "@" makes each Message-ID distinct.
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
           + headerSafe(domain).toUtf8() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    // The empty line ends the headers.
    out += "\r\n";
    out += quotedPrintable(m.body);
    return out;
}

void recordReminder(const QList<TLoan *> &loans, const QDate &day)
{
    for (TLoan *loan : loans) {
        // The list is read, extended by the day, and assigned back to the loan.
        QStringList dates = loan->Reminders.items();
        dates.append(formatDate(day));
        loan->Reminders.assign(dates);
    }
}

TReminderPlan planReminders(const TConfiguration &settings, const QList<TBorrower *> &borrowers)
{
    TReminderPlan plan;
    for (TBorrower *borrower : borrowers) {
        // A borrower with nothing due is skipped and not counted.
        if (borrower->ReminderLoans.isEmpty())
            continue;
        const QString address = borrower->Email().trimmed();
        if (address.isEmpty()) {
            // The borrower is counted and named for the summary, and no message is made.
            ++plan.withoutAddress;
            plan.withoutAddressNames.append(borrower->DisplayName());
            continue;
        }
        const std::optional<TReminderText> text = composeReminder(settings, borrower->ReminderLoans);
        // A list template without an "@" line skips the borrower without counting it anywhere.
        if (!text)
            continue;
        // The message keeps its own copy of the loan list and texts, so sending needs no access to
        // the borrower.
        plan.messages.append({borrower, borrower->ReminderLoans, address, text->subject, text->body});
    }
    return plan;
}

TReminderPlan planRun(const TConfiguration &settings, const QList<TBorrower *> &borrowers, const TLoanCollection &loans,
                      const QDateTime &now)
{
    // Every list is replaced, so loans left over from an earlier run are dropped.
    for (TBorrower *borrower : borrowers)
        borrower->ReminderLoans = dueLoans(*borrower, loans, now);
    return planReminders(settings, borrowers);
}

QList<TSendResult> sendPlanned(const QList<TOutgoingReminder> &messages, const TSender &send,
                               const std::function<bool()> &cancelled, const std::function<void(int done)> &progress)
{
    // Results start as NotTried, so messages skipped after a cancel keep that outcome.
    QList<TSendResult> results(messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // An empty cancelled function never cancels.
        if (cancelled && cancelled())
            break;
        const TOutgoingReminder &message = messages.at(i);
        TSendResult &result = results[i];
        if (send(message.to, message.subject, message.body, &result.error))
            result.outcome = TSendResult::Outcome::Sent;
        else
            // A message interrupted by the cancel is no error of the server's.
            result.outcome = cancelled && cancelled() ? TSendResult::Outcome::NotTried : TSendResult::Outcome::Failed;
        if (progress)
            progress(int(i + 1));
    }
    return results;
}

TRunCounts recordResults(const TReminderPlan &plan, const QList<TSendResult> &results, const QDate &today)
{
    TRunCounts counts;
    counts.withoutAddress = plan.withoutAddress;
    // Walks only as far as the shorter of the two lists.
    for (qsizetype i = 0; i < plan.messages.size() && i < results.size(); ++i) {
        const TOutgoingReminder &message = plan.messages.at(i);
        const TSendResult &result = results.at(i);
        if (result.outcome == TSendResult::Outcome::Failed) {
            ++counts.failed;
            counts.errors.append(message.borrower->DisplayName() + QStringLiteral(" : ") + result.error);
        }
        // NotTried counts neither as failed nor as sent, and leaves the loans untouched.
        if (result.outcome != TSendResult::Outcome::Sent)
            continue;
        recordReminder(message.loans, today);
        ++counts.sent;
        counts.loansReminded += int(message.loans.size());
        // Emptying the list keeps a later planReminders from writing to this borrower again.
        message.borrower->ReminderLoans.clear();
    }
    return counts;
}

TRunCounts sendReminders(const TConfiguration &settings, const QList<TBorrower *> &borrowers, const TSender &send,
                         const QDate &today)
{
    const TReminderPlan plan = planReminders(settings, borrowers);
    // Uses the ReminderLoans lists as they stand, with no cancel and no progress.
    return recordResults(plan, sendPlanned(plan.messages, send), today);
}

QString runSummary(const TRunCounts &counts, bool windowVisible)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("TReminders", text); };
    QStringList lines;
    // The "none sent" line appears only when the window is visible and nothing was sent.
    if (counts.sent > 0)
        lines.append(tr("Nombre de courriels de relance envoyés = %1\r\nNombre de prêts hors délai concernés = %2")
                         .arg(counts.sent)
                         .arg(counts.loansReminded));
    else if (windowVisible)
        lines.append(tr("Aucun courriel de relance n'a été envoyé"));
    if (counts.withoutAddress > 0)
        lines.append(tr("Nombre de courriels non envoyés faute d'adresse = %1").arg(counts.withoutAddress));
    if (counts.failed > 0) {
        lines.append(tr("Nombre de courriels non envoyés suite à une erreur = %1").arg(counts.failed));
        // Each failure with its reason, so that the user knows what to mend.
        for (const QString &error : counts.errors)
            lines.append(QStringLiteral("   - ") + error);
    }
    // With no applicable line, the join is an empty string.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace TReminders
