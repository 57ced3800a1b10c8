#pragma once
// The borrower database: its own file or a file shared with the sibling programs.
#include "tborrower.h"
#include "trecordcollection.h"

class TBorrowerCollection : public TRecordCollection<TBorrower>
{
public:
    // Suppresses panel refreshes while the grid is refilled.
    bool Busy = false;
    // The lock of the borrower file is not held by this program: taking it failed at load, or
    // the change guard ran while LockBorrowerDatabase is on.
    bool NotHeld = false;
    // The first line of a shared sibling file as it was read, written back unchanged; empty for
    // the program's own file.
    QString SharedHeader;

    // The borrower with exactly these last and first names (case counts).
    TBorrower *findByName(const QString &lastName, const QString &firstName) const;
    // The first borrower whose display name equals the text, case ignored.
    TBorrower *findByDisplayName(const QString &displayName) const;
    // The first borrower whose last name, first name or code equals the text, case ignored.
    TBorrower *findByLastName(const QString &lastName) const;
    TBorrower *findByFirstName(const QString &firstName) const;
    TBorrower *findByCode(const QString &code) const;
};
