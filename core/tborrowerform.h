#pragma once
// What the borrower dialogs show and hand back: the edit dialog TEditBorrowerForm and the
// borrower chooser TBorrowerForm of the reservations.
#include "trowstyle.h"

#include <QString>

// A borrower as a loan or a reservation names it.
struct TBorrowerName
{
    QString lastName;
    QString firstName;
    QString code;

    bool operator==(const TBorrowerName &) const = default;
};

// The boxes of the edit dialog; a box whose borrowers differ in a joint edit shows "...".
struct TBorrowerForm
{
    QString title;
    // Several borrowers edited together: boxes showing "..." are painted light yellow.
    bool several = false;
    QString lastName;
    QString firstName;
    QString address;
    QString postalCode;
    QString city;
    QString phone;
    QString email;
    QString comments;
    QString code;
    TRowStyle style;
    // The styles of the borrowers edited together differ and the colour button was not confirmed.
    bool styleMixed = false;
};
