/*
 * Tests the overdue-loan reminders. It covers which loans a borrower is reminded of on a given
 * date, how the simple and list templates become a subject and body, how sent reminders are dated
 * on the loans, and how a mail message is built and its addresses checked. The fixture turns
 * reminder emails and borrower mode on and holds one borrower (Martin Léa, code B-7) and a loan
 * collection that addLoan fills. No server is used: a TSender lambda records each message and
 * decides whether it succeeds. A run is also driven as planReminders, then sendPlanned, then
 * recordResults, so that a cancelled run can be checked step by step.
 */
#include "tborrower.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tloancollection.h"
#include "treminders.h"

#include <gtest/gtest.h>

namespace {

class RemindersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // dueLoans returns nothing while ReminderEmails is off, as the second check in
        // ABorrowersDueLoansInLoanOrder shows, so the fixture turns it on.
        settings.ReminderEmails = true;
        settings.BorrowerMode = true;
        borrower.SetLastName(QStringLiteral("Martin"));
        borrower.SetFirstName(QStringLiteral("Léa"));
        borrower.SetCode(QStringLiteral("B-7"));
    }

    // Every loan is lent on 01/11/2026 to first name Léa, code B-7. The director is "Réal <title>"
    // and the comment is "note <title>", so template output shows which loan and which field each
    // placeholder took. The collection owns the loan, and the raw pointer it returns stays valid
    // until the collection is cleared.
    TLoan *addLoan(const QString &last, const QString &title, const QString &due,
                   const QStringList &reminders = {})
    {
        auto l = std::make_unique<TLoan>(settings);
        l->SetBorrowerLastName(last);
        l->SetBorrowerFirstName(QStringLiteral("Léa"));
        l->SetBorrowerCode(QStringLiteral("B-7"));
        l->SetMovieTitle(title);
        l->SetMovieDirector(QStringLiteral("Réal ") + title);
        l->SetLoanDate(QStringLiteral("01/11/2026"));
        l->SetDueDate(due);
        l->SetComments(QStringLiteral("note ") + title);
        l->Reminders.assign(reminders);
        return loans.add(std::move(l));
    }

    TConfiguration settings;
    TBorrower borrower{settings};
    TLoanCollection loans;
};

// With the defaults a movie due on the 10th is reminded from the 12th on, once; with further
// reminders every 7 days, one last reminded on the 1st is reminded again from the 9th.
TEST_F(RemindersTest, DueLoansFollowTheDelaysAtFixedDates)
{
    // Each row gives a day of December 2026 (at 9:00), whether further reminders are on, the due
    // date, the dates already reminded and whether the loan must come out due. The last row has an
    // unreadable due date and reminder date and is still reminded.
    const struct
    {
        int today;
        bool multiple;
        const char *due;
        QStringList reminders;
        bool expected;
    } cases[] = {
        {11, false, "10/12/2026", {}, false},
        {12, false, "10/12/2026", {}, true},
        {31, false, "01/10/2026", {QStringLiteral("01/12/2026")}, false},
        {8, true, "01/10/2026", {QStringLiteral("01/12/2026")}, false},
        {9, true, "01/10/2026", {QStringLiteral("20/11/2026"), QStringLiteral("01/12/2026")}, true},
        {12, true, "pas une date", {QStringLiteral("également faux")}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today);
        // A single-reminder loan already reminded on 01/12 is not reminded again on the 31st. With
        // further reminders it is: from the 9th, counted from the last recorded date even when an
        // earlier one precedes it.
        settings.MultipleReminder = c.multiple;
        // Clearing leaves each row with only its own loan.
        loans.clear();
        addLoan(QStringLiteral("Martin"), QStringLiteral("A"), QString::fromUtf8(c.due), c.reminders);
        const QDateTime now(QDate(2026, 12, c.today), QTime(9, 0));
        EXPECT_EQ(TReminders::dueLoans(borrower, loans, now).size(), c.expected ? 1 : 0);
    }
}

TEST_F(RemindersTest, ABorrowersDueLoansInLoanOrder)
{
    TLoan *second = addLoan(QStringLiteral("Martin"), QStringLiteral("B"), QStringLiteral("01/12/2026"));
    // The lower-case last name does not match "Martin", so this loan is not the borrower's.
    addLoan(QStringLiteral("martin"), QStringLiteral("C"), QStringLiteral("01/12/2026"));
    // Due on the 20th, after today the 12th, so it is not yet due.
    addLoan(QStringLiteral("Martin"), QStringLiteral("D"), QStringLiteral("20/12/2026"));
    TLoan *first = addLoan(QStringLiteral("Martin"), QStringLiteral("A"), QStringLiteral("02/12/2026"));
    const QDateTime now(QDate(2026, 12, 12), QTime(9, 0));
    // B comes before A, the order in which they were added.
    EXPECT_EQ(TReminders::dueLoans(borrower, loans, now), (QList<TLoan *>{second, first}));
    settings.ReminderEmails = false;
    EXPECT_TRUE(TReminders::dueLoans(borrower, loans, now).isEmpty());
}

TEST_F(RemindersTest, OneLoanTakesTheSimpleTemplateWithEveryPlaceholder)
{
    TLoan *loan = addLoan(QStringLiteral("Martin"), QStringLiteral("Alpha"), QStringLiteral("01/12/2026"));
    // With one loan the simple template is used; these checks cover the default subject and the
    // start and end of the default body.
    auto text = TReminders::composeReminder(settings, {loan});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->subject, QStringLiteral("Restitution d'un film en prêt"));
    EXPECT_TRUE(text->body.startsWith(QStringLiteral("Madame, Monsieur Martin,\r\n\r\nVous nous avez emprunté le "
                                                     "01/11/2026 le film \"Alpha\" de Réal Alpha (échéance : "
                                                     "01/12/2026).\r\n")));
    EXPECT_TRUE(text->body.endsWith(QStringLiteral("Le responsable de la médiathèque\r\n")));

    // A returned date is set so that {Date de retour} has a value to show.
    loan->SetReturnedDate(QStringLiteral("02/12/2026"));
    settings.ReminderSimpleTitle = QStringLiteral("Sujet {Titre}");
    // Each template line becomes one body line ending in CR LF. {Emprunteur} gives last then first
    // name. The lower-case {titre} and the unknown {Inconnu} are left as written, so only exact
    // placeholder names are replaced.
    settings.ReminderSimpleBody = {
        QStringLiteral("{Réalisateur}|{Titre}|{Emprunteur}|{Nom de l'emprunteur}|{Prénom de l'emprunteur}"),
        QStringLiteral("{Code de l'emprunteur}|{Date de prêt}|{Date due}|{Date de retour}|{Commentaire}"),
        QStringLiteral("{titre}{Titre}{Inconnu}")};
    text = TReminders::composeReminder(settings, {loan});
    // The subject keeps "{Titre}" as written: placeholders are filled only in the body.
    EXPECT_EQ(text->subject, QStringLiteral("Sujet {Titre}"));
    EXPECT_EQ(text->body, QStringLiteral("Réal Alpha|Alpha|Martin Léa|Martin|Léa\r\n"
                                         "B-7|01/11/2026|01/12/2026|02/12/2026|note Alpha\r\n"
                                         "{titre}Alpha{Inconnu}\r\n"));

    // A value that looks like a placeholder is written as it is.
    loan->SetMovieDirector(QStringLiteral("{Titre}"));
    // A substituted value is not scanned again, so a director named "{Titre}" is printed
    // literally.
    settings.ReminderSimpleBody = {QStringLiteral("{Réalisateur}")};
    EXPECT_EQ(TReminders::composeReminder(settings, {loan})->body, QStringLiteral("{Titre}\r\n"));
    // An empty template still gives a message, with an empty body.
    settings.ReminderSimpleBody = {};
    EXPECT_EQ(TReminders::composeReminder(settings, {loan})->body, QString());
}

TEST_F(RemindersTest, SeveralLoansTakeTheListTemplate)
{
    TLoan *a = addLoan(QStringLiteral("Martin"), QStringLiteral("Alpha"), QStringLiteral("01/12/2026"));
    TLoan *b = addLoan(QStringLiteral("Martin"), QStringLiteral("Beta"), QStringLiteral("03/12/2026"));
    // With two loans the list template is used; by default each loan becomes " - director - title
    // - échéance : due date".
    auto text = TReminders::composeReminder(settings, {a, b});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->subject, QStringLiteral("Restitution de films en prêt"));
    EXPECT_TRUE(text->body.contains(QStringLiteral("suivants :\r\n"
                                                   " - Réal Alpha - Alpha - échéance : 01/12/2026\r\n"
                                                   " - Réal Beta - Beta - échéance : 03/12/2026\r\n\r\n"
                                                   "A ce jour")));

    // Only the first line starting with "@" repeats once per loan, without its "@". A later "@"
    // line keeps its "@" and, like the plain lines, is filled from the last loan (Beta): "@{Date
    // due}" gives "@03/12/2026". An "@" inside a line changes nothing.
    settings.ReminderMultipleBody = {QStringLiteral("Avant {Titre}"), QStringLiteral("x @pas ici"),
                                     QStringLiteral("@{Titre}"), QStringLiteral("@{Date due}"),
                                     QStringLiteral("Après {Titre}")};
    EXPECT_EQ(TReminders::composeReminder(settings, {a, b})->body,
              QStringLiteral("Avant Beta\r\nx @pas ici\r\nAlpha\r\nBeta\r\n@03/12/2026\r\nAprès Beta\r\n"));

    settings.ReminderMultipleBody = {QStringLiteral("Pas de ligne répétée")};
    // A list template without a repeated line gives no message at all, and neither does an empty
    // loan list.
    EXPECT_FALSE(TReminders::composeReminder(settings, {a, b}));
    EXPECT_FALSE(TReminders::composeReminder(settings, {}));
}

TEST_F(RemindersTest, RecordedReminderDatesFollowTheOldOnes)
{
    TLoan *loan = addLoan(QStringLiteral("Martin"), QStringLiteral("A"), QStringLiteral("01/10/2026"),
                          {QStringLiteral("01/11/2026")});
    // The new date is appended after the dates already recorded, and LastReminder reports it.
    TReminders::recordReminder({loan}, QDate(2026, 12, 12));
    EXPECT_EQ(loan->Reminders.items(), (QStringList{QStringLiteral("01/11/2026"), QStringLiteral("12/12/2026")}));
    EXPECT_EQ(loan->LastReminder(), QStringLiteral("12/12/2026"));
}

TEST(ReminderMessage, AddressesAreChecked)
{
    for (const char *good : {"lea@example.org", "a.b+c@d.fr"})
        EXPECT_TRUE(TReminders::isValidAddress(QString::fromUtf8(good))) << good;
    // Rejected: empty text, a missing or empty side of "@", two "@", spaces, a CR LF followed by
    // an SMTP command, angle brackets, commas and quotes.
    for (const char *bad : {"", "lea", "@x.fr", "lea@", "a@b@c", "lea @x.fr", "lea@x.fr\r\nRCPT TO:<m@x>",
                            "<lea@x.fr>", "a,b@x.fr", "\"a\"@x.fr"})
        EXPECT_FALSE(TReminders::isValidAddress(QString::fromUtf8(bad))) << bad;
}

// Keeps everything before the first blank line, plus 2 so that the last header line keeps its CR
// LF.
QByteArray headers(const QByteArray &message) { return message.left(message.indexOf("\r\n\r\n") + 2); }

TEST(ReminderMessage, HeadersAreCleanedEncodedAndFolded)
{
    TReminders::TMailMessage m;
    // The CR LF and "Bcc:" in the name and subject must not start a new header line in the output.
    m.fromName = QStringLiteral("Médiathèque\r\nBcc: pirate@x.fr");
    m.fromAddress = QStringLiteral("moi@example.org");
    m.to = QStringLiteral("lea@example.org");
    m.cc = m.fromAddress;
    m.subject = QStringLiteral("Relance\r\nBcc: pirate@x.fr ") + QString(80, u'é');
    m.body = QStringLiteral("Bonjour\r\n");
    m.date = QDateTime(QDate(2026, 12, 12), QTime(9, 0), Qt::UTC);
    const QByteArray head = headers(TReminders::mimeMessage(m));

    EXPECT_FALSE(head.contains("\r\nBcc:"));
    EXPECT_TRUE(head.contains("\r\nTo: <lea@example.org>\r\n"));
    EXPECT_TRUE(head.contains("\r\nCc: <moi@example.org>\r\n"));
    EXPECT_TRUE(head.contains("Content-Type: text/plain; charset=UTF-8\r\n"));
    EXPECT_TRUE(head.contains("Content-Transfer-Encoding: quoted-printable\r\n"));
    // The date is written in the RFC 5322 form with a numeric UTC offset.
    EXPECT_TRUE(head.startsWith("Date: 12 Dec 2026 09:00:00 +0000\r\n"));
    for (const QByteArray &line : head.split('\n')) {
        // Splitting on LF leaves the CR on each line, so 77 allows 76 visible bytes; every byte
        // must be printable ASCII, which forces non-ASCII text into encoded words.
        EXPECT_LE(line.size(), 77) << line.constData();
        for (const char c : line)
            EXPECT_TRUE(c == '\r' || (c >= 32 && c < 127)) << line.constData();
    }
    // The encoded words read back as the cleaned subject.
    QByteArray subject = head.mid(head.indexOf("Subject: ") + 9);
    // The subject runs to the end of the line that holds the last "?=", so folded continuation
    // lines are included.
    subject = subject.left(subject.indexOf("\r\n", subject.lastIndexOf("?=")));
    QByteArray decoded;
    // Folded lines start with a space, so splitting on spaces and trimming gives the words; each
    // base64 payload sits between the 10-byte "=?UTF-8?B?" and the 2-byte "?=".
    for (QByteArray word : subject.split(' ')) {
        word = word.trimmed();
        if (word.startsWith("=?UTF-8?B?"))
            decoded += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    // The CR and the LF each became one space, hence the two spaces in "Relance  Bcc".
    EXPECT_EQ(QString::fromUtf8(decoded), QStringLiteral("Relance  Bcc: pirate@x.fr ") + QString(80, u'é'));

    m.subject = QStringLiteral("Simple");
    m.cc.clear();
    const QByteArray plain = headers(TReminders::mimeMessage(m));
    // A plain ASCII subject is written as it is, and an empty cc gives no Cc header.
    EXPECT_TRUE(plain.contains("\r\nSubject: Simple\r\n"));
    EXPECT_FALSE(plain.contains("Cc:"));
    m.fromName = QStringLiteral("Club \"Video\"");
    // A display name is quoted, and its own quotes are escaped with backslashes.
    EXPECT_TRUE(headers(TReminders::mimeMessage(m)).contains("From: \"Club \\\"Video\\\"\" <moi@example.org>\r\n"));
}

TEST(ReminderMessage, TheBodyIsQuotedPrintableUtf8)
{
    TReminders::TMailMessage m;
    m.fromAddress = QStringLiteral("moi@example.org");
    m.to = QStringLiteral("lea@example.org");
    m.body = QStringLiteral("Prêt = 1 \r\n.\r\n") + QString(100, u'a') + QStringLiteral("\r\nfin");
    const QByteArray message = TReminders::mimeMessage(m);
    const QByteArray body = message.mid(message.indexOf("\r\n\r\n") + 4);
    // "ê" is UTF-8 C3 AA, so it becomes =C3=AA. "=" becomes =3D, and a space before a line break
    // becomes =20. A line starting with "." begins with =2E. The 100 a's break after 75 with a
    // soft "=" line end. A final CR LF is added after "fin".
    EXPECT_EQ(body, "Pr=C3=AAt =3D 1=20\r\n=2E\r\n" + QByteArray(75, 'a') + "=\r\n" + QByteArray(25, 'a')
                        + "\r\nfin\r\n");
}

} // namespace

namespace {

// A run at a fixed date: the sender stands in for the mail server (the transport has its own
// tests against a real one); only messages that went out leave a date.
TEST_F(RemindersTest, ARunCountsAndRecordsOnlyWhatWasSent)
{
    // noAddress has only spaces as its address, failing has the address the sender refuses,
    // nothingDue has no due loans, and noList is used for the last part.
    TBorrower noAddress(settings), failing(settings), nothingDue(settings), noList(settings);
    borrower.SetEmail(QStringLiteral(" lea@example.org "));
    noAddress.SetLastName(QStringLiteral("Blanc"));
    noAddress.SetEmail(QStringLiteral("   "));
    failing.SetLastName(QStringLiteral("Durand"));
    failing.SetEmail(QStringLiteral("refus@example.org"));
    noList.SetLastName(QStringLiteral("Roux"));
    noList.SetEmail(QStringLiteral("roux@example.org"));
    TLoan *a = addLoan(QStringLiteral("Martin"), QStringLiteral("A"), QStringLiteral("01/12/2026"));
    TLoan *b = addLoan(QStringLiteral("Martin"), QStringLiteral("B"), QStringLiteral("02/12/2026"));
    TLoan *c = addLoan(QStringLiteral("Blanc"), QStringLiteral("C"), QStringLiteral("01/12/2026"));
    TLoan *d = addLoan(QStringLiteral("Durand"), QStringLiteral("D"), QStringLiteral("01/12/2026"));
    borrower.ReminderLoans = {a, b};
    noAddress.ReminderLoans = {c};
    failing.ReminderLoans = {d};
    QStringList recipients;
    const TReminders::TSender send = [&](const QString &to, const QString &subject, const QString &, QString *error) {
        recipients.append(to + u'|' + subject);
        *error = QStringLiteral("refusé");
        return to != QStringLiteral("refus@example.org");
    };
    const QDate today(2026, 12, 12);
    // Martin's two loans go in one list message. Blanc counts as without address, Durand as
    // failed, and nothingDue appears in no count.
    auto counts = TReminders::sendReminders(settings, {&noAddress, &borrower, &nothingDue, &failing}, send, today);
    EXPECT_EQ(recipients, (QStringList{QStringLiteral("lea@example.org|Restitution de films en prêt"),
                                       QStringLiteral("refus@example.org|Restitution d'un film en prêt")}));
    EXPECT_EQ(counts.sent, 1);
    EXPECT_EQ(counts.loansReminded, 2);
    EXPECT_EQ(counts.withoutAddress, 1);
    EXPECT_EQ(counts.failed, 1);
    EXPECT_EQ(a->LastReminder(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(b->LastReminder(), QStringLiteral("12/12/2026"));
    EXPECT_TRUE(c->Reminders.isEmpty());
    EXPECT_TRUE(d->Reminders.isEmpty());
    // A borrower whose message went out has its due loans cleared; the failing one keeps its
    // single loan.
    EXPECT_TRUE(borrower.ReminderLoans.isEmpty());
    EXPECT_EQ(failing.ReminderLoans.size(), 1);
    // With true as the second argument, each failure is listed as "   - <last name> : <error>".
    EXPECT_EQ(TReminders::runSummary(counts, true),
              QStringLiteral("Nombre de courriels de relance envoyés = 1\r\nNombre de prêts hors délai concernés = 2\r\n"
                             "Nombre de courriels non envoyés faute d'adresse = 1\r\n"
                             "Nombre de courriels non envoyés suite à une erreur = 1\r\n"
                             "   - Durand : refusé"))
        << "a failure says whose message it was and why";

    // A list body without "@" line: that borrower gets nothing, and it is no error.
    settings.ReminderMultipleBody = {QStringLiteral("Bonjour")};
    // Both loans are due but the list template has no "@" line, so no message is composed and
    // nothing is counted.
    noList.ReminderLoans = {a, b};
    recipients.clear();
    counts = TReminders::sendReminders(settings, {&noList}, send, today);
    EXPECT_TRUE(recipients.isEmpty());
    EXPECT_EQ(counts.sent + counts.failed + counts.withoutAddress, 0);
    // With all counts at zero, the summary says that no message was sent when the second argument
    // is true, and is empty when it is false.
    EXPECT_EQ(TReminders::runSummary(counts, true), QStringLiteral("Aucun courriel de relance n'a été envoyé"));
    EXPECT_EQ(TReminders::runSummary(counts, false), QString());
}

// A cancelled run tries no further message, and the messages not tried leave no date and count
// as neither sent nor failed.
TEST_F(RemindersTest, ACancelledRunRecordsOnlyTheMessagesSentBefore)
{
    TBorrower second(settings);
    second.SetLastName(QStringLiteral("Durand"));
    second.SetEmail(QStringLiteral("durand@example.org"));
    borrower.SetEmail(QStringLiteral("lea@example.org"));
    TLoan *a = addLoan(QStringLiteral("Martin"), QStringLiteral("A"), QStringLiteral("01/12/2026"));
    TLoan *d = addLoan(QStringLiteral("Durand"), QStringLiteral("D"), QStringLiteral("01/12/2026"));
    borrower.ReminderLoans = {a};
    second.ReminderLoans = {d};
    // One planned message for each borrower with due loans.
    const TReminders::TReminderPlan plan = TReminders::planReminders(settings, {&borrower, &second});
    ASSERT_EQ(plan.messages.size(), 2);
    bool cancel = false;
    QList<int> done;
    const TReminders::TSender send = [&](const QString &, const QString &, const QString &, QString *) {
        // The first send requests the cancel, so only the second message sees it.
        cancel = true;
        return true;
    };
    const QList<TReminders::TSendResult> results =
        TReminders::sendPlanned(plan.messages, send, [&] { return cancel; }, [&](int n) { done.append(n); });
    EXPECT_EQ(done, QList<int>{1});
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results.at(1).outcome, TReminders::TSendResult::Outcome::NotTried);
    // Only messages marked sent date their loans and count; the NotTried one counts as neither
    // sent nor failed.
    const TReminders::TRunCounts counts = TReminders::recordResults(plan, results, QDate(2026, 12, 12));
    EXPECT_EQ(counts.sent, 1);
    EXPECT_EQ(counts.failed, 0);
    EXPECT_EQ(a->LastReminder(), QStringLiteral("12/12/2026"));
    EXPECT_TRUE(d->Reminders.isEmpty());
    EXPECT_EQ(second.ReminderLoans.size(), 1) << "the borrower not reached keeps its due loans";
}

} // namespace
