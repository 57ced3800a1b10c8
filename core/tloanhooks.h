#pragma once
// What the borrower, loan and reservation commands need from the rest of the program: the grids
// and panels that show their records, the artist database, and the dialogs they open. Every call
// does nothing (or cancels) until the window that owns them fills it in.
#include "tborrowerform.h"
#include "tloanform.h"

#include <QList>
#include <QString>
#include <functional>

class TBorrower;
class TGrid;
class TGridRow;
class TLoan;
class TMovie;

class TLoanHooks
{
public:
    virtual ~TLoanHooks() = default;

    // The grids that show the records, set on the records they hold; nullptr while not shown.
    virtual TGrid *loanGrid() { return nullptr; }
    virtual TGrid *borrowerGrid() { return nullptr; }

    // grdBorrowers refilled, with these borrowers selected.
    virtual void borrowersRefilled(const QList<TBorrower *> & /*selection*/) {}
    // A borrower created by a command that shows it: make it current and show the Borrowers tab.
    virtual void borrowerShown(TBorrower & /*borrower*/) {}
    // A borrower is about to be deleted: its grid row goes first.
    virtual void borrowerRemoving(TBorrower & /*borrower*/) {}
    // The borrower panel shows the current borrower again.
    virtual void borrowerPanelChanged() {}
    // grdLoans and grdBorrowerLoans refilled and the quick filter reapplied, with these loans
    // selected.
    virtual void loansRefilled(const QList<TLoan *> & /*selection*/) {}
    // A loan is about to be deleted: its grid rows go first.
    virtual void loanRemoving(TLoan & /*loan*/) {}
    // A movie's loan or reservation state changed: redraw it and the view copies of it.
    virtual void movieChanged(TMovie & /*movie*/) {}

    // The artist database: the artist with this display name, case ignored, and an artist's
    // display name.
    virtual TGridRow *artistNamed(const QString & /*displayName*/) { return nullptr; }
    virtual QString artistName(const TGridRow & /*artist*/) { return {}; }
    // artistNamed for many names at once (every loan of a file): the finder may index the
    // artists first, and serves while they do not change.
    virtual std::function<TGridRow *(const QString &displayName)> artistFinder()
    {
        return [this](const QString &displayName) { return artistNamed(displayName); };
    }

    // The dialogs: each edits its form and answers true on OK, once the checks passed.
    virtual bool editBorrowers(TBorrowerForm & /*form*/) { return false; }
    virtual bool chooseReservationBorrower(TBorrowerName & /*name*/) { return false; }
    virtual bool editLoans(TLoanForm & /*form*/) { return false; }
};
