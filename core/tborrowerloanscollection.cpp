/*
 * Builds the loan list shown for the selected borrowers. selectionChanged skips a repeated
 * selection of several borrowers and otherwise calls rebuild. rebuild fills the collection with
 * copies of each borrower's loans, refills the borrowers' own OpenLoans and ReminderLoans lists,
 * and recomputes the counters and the summary. Each copy keeps SourceLoan, so that forgetLoan and
 * sources can get back to the real loan. reset empties everything and forgets the last selection,
 * so the next selectionChanged always rebuilds.
 */
#include "tborrowerloanscollection.h"

#include "tborrower.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tloancollection.h"

#include <QSet>
#include <algorithm>

bool TBorrowerLoansCollection::selectionChanged(const QList<TBorrower *> &selected,
                                                const TLoanCollection &loans)
{
    // The key is the display names joined by newlines, in selection order. A selection of one
    // borrower (or none) rebuilds even when it is unchanged, so calling again refreshes the
    // current borrower's loans.
    QStringList names;
    for (const TBorrower *borrower : selected)
        names.append(borrower->DisplayName());
    const QString text = names.join(QLatin1Char('\n'));
    if (text == m_lastSelection && selected.size() > 1)
        return false;
    m_lastSelection = text;
    rebuild(selected, loans);
    return true;
}

void TBorrowerLoansCollection::rebuild(const QList<TBorrower *> &selected, const TLoanCollection &loans)
{
    // The counters and the summary are recomputed from scratch, not adjusted, so a rebuild never
    // carries counts from the previous selection.
    clear();
    RemindedCount = OpenCount = DueCount = 0;
    ReminderSummary.clear();
    const QDateTime now = TClock::current().now();
    QStringList summaries;
    for (TBorrower *borrower : selected) {
        borrower->OpenLoans.clear();
        borrower->ReminderLoans.clear();
        // Loans are matched to the borrower by last and first name, not by borrower code.
        const QList<TLoan *> own = loans.loansOf(borrower->LastName(), borrower->FirstName());
        // Open loans are counted for every borrower. Reminder dates, RemindedCount and due loans
        // are gathered only for borrowers whose settings ask for reminder e-mails.
        const bool reminders = borrower->settings().ReminderEmails;
        QStringList dates;
        for (TLoan *loan : own) {
            // The row is a separate TLoan built from the loan's settings and assigned its values,
            // so the grid owns its copy while SourceLoan leads back to the real loan.
            auto copy = std::make_unique<TLoan>(loan->settings());
            copy->assign(*loan);
            copy->SourceLoan = loan;
            add(std::move(copy));
            if (loan->isOpen()) {
                borrower->OpenLoans.append(loan);
                ++OpenCount;
            }
            if (!reminders)
                continue;
            // The dates of all this borrower's loans are merged without duplicates, then sorted as
            // text before being summarised.
            for (const QString &date : loan->Reminders.items()) {
                if (!dates.contains(date))
                    dates.append(date);
            }
            if (!loan->Reminders.isEmpty())
                ++RemindedCount;
            if (loan->isDueForReminder(now)) {
                borrower->ReminderLoans.append(loan);
                ++DueCount;
            }
        }
        std::sort(dates.begin(), dates.end());
        const QString summary = TLoan::reminderSummary(dates);
        if (summary.isEmpty())
            continue;
        // With several borrowers, each line is prefixed with the display name, as in "Name :
        // summary". A borrower whose summary is empty gives no line at all.
        summaries.append(selected.size() > 1 ? borrower->DisplayName() + QStringLiteral(" : ") + summary
                                             : summary);
    }
    ReminderSummary = summaries.join(QStringLiteral("\r\n"));
}

void TBorrowerLoansCollection::forgetLoan(const TLoan *loan)
{
    // Walks backwards so that removeAt does not skip the element that moves into slot i. Every
    // copy of the loan is removed, not only the first.
    for (int i = count() - 1; i >= 0; --i) {
        if (at(i)->SourceLoan == loan)
            removeAt(i);
    }
}

void TBorrowerLoansCollection::reset()
{
    clear();
    RemindedCount = OpenCount = DueCount = 0;
    ReminderSummary.clear();
    m_lastSelection.clear();
}

QList<TLoan *> TBorrowerLoansCollection::sources(const QList<TLoan *> &rows)
{
    QList<TLoan *> result;
    QSet<TLoan *> seen;
    for (TLoan *row : rows) {
        // A row without SourceLoan counts as a loan itself. Each loan is returned once, in
        // first-seen order: rows A', A'', B give [A, B].
        TLoan *loan = row->SourceLoan ? row->SourceLoan : row;
        if (!seen.contains(loan)) {
            seen.insert(loan);
            result.append(loan);
        }
    }
    return result;
}
