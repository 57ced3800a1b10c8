#pragma once
// The loans of the open movie database (or of another database's loan file read for a transfer).
#include "tloan.h"
#include "trecordcollection.h"

#include <QList>

class TLoanCollection : public TRecordCollection<TLoan>
{
public:
    // Suppresses panel refreshes while the grid is refilled.
    bool Busy = false;
    // The loan file stopped at a bad header or a corrupt record: writing it over would lose the
    // loans that were not read, so it is left alone until the loans are changed.
    bool PartlyRead = false;

    // Open loans whose borrower last and first name are exactly these.
    int openLoanCount(const QString &lastName, const QString &firstName) const;
    // Every loan of the borrower with these names, in collection order.
    QList<TLoan *> loansOf(const QString &lastName, const QString &firstName) const;
    // Every loan tied to the movie.
    QList<TLoan *> loansOfMovie(const TMovie *movie) const;
    // The first loan whose borrower display name equals the text, case ignored.
    TLoan *findByBorrowerName(const QString &displayName) const;
};
