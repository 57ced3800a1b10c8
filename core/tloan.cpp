#include "tloan.h"

#include "ttexthelpers.h"

TLoan::TLoan() : TGridRow(LoanCol::Count), Reminders(this, LoanCol::LastReminder) {}

bool TLoan::isOverdue(const QDateTime &now) const
{
    if (!isOpen() || DueDate().isEmpty())
        return false;
    const QDate due = parseDate(DueDate()).value_or(QDate(1899, 12, 30));
    return now > QDateTime(due, QTime(0, 0));
}
