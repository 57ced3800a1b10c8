#pragma once
// A loan of a movie to a borrower: who, when, when due back, when returned, and the dates of
// the reminders sent for it (oldest first; the latest stands in its cell).
#include "tboundstringlist.h"
#include "tgridrow.h"

#include <QDateTime>

class TMovie;

namespace LoanCol {
enum : int {
    MovieDirector = 0, MovieTitle, Borrower, BorrowerLastName, BorrowerFirstName, LoanDate, DueDate,
    ReturnedDate, Comments, BorrowerCode, LastReminder,
    Count
};
}

class TLoan : public TGridRow
{
public:
    TLoan();

    const QString &DueDate() const { return cell(LoanCol::DueDate); }
    const QString &ReturnedDate() const { return cell(LoanCol::ReturnedDate); }
    const QString &LoanDate() const { return cell(LoanCol::LoanDate); }
    const QString &BorrowerName() const { return cell(LoanCol::Borrower); }

    // Open while it has no return date.
    bool isOpen() const { return ReturnedDate().isEmpty(); }
    // Open, with a due date, and the moment is later than that date (an unreadable due date
    // counts as 30/12/1899).
    bool isOverdue(const QDateTime &now) const;

    QString HintText() const override { return {}; }

    QString Id;
    TLoanStringList Reminders;
    TMovie *Movie = nullptr;
};
