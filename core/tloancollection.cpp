/*
 * Answers borrower and movie queries by scanning the loans in collection order. The returned
 * pointers stay owned by the collection, so they are valid only while those loans remain in it.
 */
#include "tloancollection.h"

int TLoanCollection::openLoanCount(const QString &lastName, const QString &firstName) const
{
    int count = 0;
    for (const auto &loan : *this) {
        if (loan->isOpen() && loan->isFor(lastName, firstName))
            ++count;
    }
    return count;
}

QList<TLoan *> TLoanCollection::loansOf(const QString &lastName, const QString &firstName) const
{
    QList<TLoan *> result;
    for (const auto &loan : *this) {
        if (loan->isFor(lastName, firstName))
            result.append(loan.get());
    }
    return result;
}

QList<TLoan *> TLoanCollection::loansOfMovie(const TMovie *movie) const
{
    QList<TLoan *> result;
    // A null movie gives an empty list instead of matching every loan whose Movie is null.
    if (!movie)
        return result;
    for (const auto &loan : *this) {
        if (loan->Movie == movie)
            result.append(loan.get());
    }
    return result;
}

// Only the first match is returned; later loans with the same display name are never reached.
TLoan *TLoanCollection::findByBorrowerName(const QString &displayName) const
{
    for (const auto &loan : *this) {
        if (loan->BorrowerName().compare(displayName, Qt::CaseInsensitive) == 0)
            return loan.get();
    }
    return nullptr;
}
