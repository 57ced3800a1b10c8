#pragma once
// The loans of the selected borrowers shown in grdBorrowerLoans: copies, each pointing back to
// the loan it copies, and what the last rebuild counted.
#include "tloan.h"
#include "trecordcollection.h"

#include <QList>

class TBorrower;
class TLoanCollection;

class TBorrowerLoansCollection : public TRecordCollection<TLoan>
{
public:
    // Loans with at least one reminder, open loans and loans due for a reminder.
    int RemindedCount = 0;
    int OpenCount = 0;
    int DueCount = 0;
    // "Dernière relance = d" or "Relance #n = d"; one line "name : summary" per borrower when
    // several are selected.
    QString ReminderSummary;

    // The selection of grdBorrowers changed: rebuilds when the selected display names differ
    // from the last ones, or when at most one borrower is selected. True when it rebuilt.
    bool selectionChanged(const QList<TBorrower *> &selected, const TLoanCollection &loans);
    // Copies the loans of the borrowers and rebuilds their open-loan and reminder lists.
    void rebuild(const QList<TBorrower *> &selected, const TLoanCollection &loans);
    // Removes the copies of a loan that is about to be deleted.
    void forgetLoan(const TLoan *loan);
    // No copies, no counts; the next selection rebuilds.
    void reset();
    // The loans that selected rows stand for.
    static QList<TLoan *> sources(const QList<TLoan *> &rows);

private:
    QString m_lastSelection;
};
