/*
 * The borrowers' tab puts the borrower list on the left and, on the right, the current-borrower
 * panel above a grid of the selected borrowers' loans. Each list has its own popup menu and
 * Sélection submenu. connectActions ties the commands to the catalogue's borrower and loan
 * databases. refreshActions enables them from the modes, the permissions and the two grids'
 * selections. showRecords fills the loans grid before the panel shows a borrower, and openRecord
 * chooses between viewing, editing and moving to the Loans tab.
 */
#include "tborrowertab.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "tmain.h"
#include "tmainpanels.h"
#include "trecordpanel.h"
#include "tviewborrowerform.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSplitter>

TBorrowerTab::TBorrowerTab(TMain &window) : TCatalogueTab(window, TMainTab::Borrowers)
{
}

TGrid &TBorrowerTab::grid()
{
    return m_catalogue.grdBorrowers;
}

QWidget *TBorrowerTab::build()
{
    TCatalogue &c = m_catalogue;
    // The panel gets one entry with an empty caption that lists every column index, so five
    // columns give {0, 1, 2, 3, 4}.
    const TColumnSpecs columns = TBorrower::columnSpecs();
    QList<int> cells;
    for (int i = 0; i < columns.size(); ++i)
        cells.append(i);
    m_panel =
        new TRecordPanel(QCoreApplication::translate("TMain", "Emprunteur courant"), columns, {{QString(), cells}});
    m_panel->setObjectName(QStringLiteral("pnlBorrower"));
    TMainPanels::setUpBorrowerPanel(*m_panel, c);
    QMenu *loanPopup = popupMenu(QStringLiteral("mnpLoanBorrower"), {"actLoanAdd", "actBorrowerLoanDelete",
                                                                      "actBorrowerLoanUpdate", "actBorrowerLoanClose"});
    addSelectionMenu(*loanPopup, c.grdBorrowerLoans);
    // The loans list has no key prefix and no space opening, so Insert, Delete and space do
    // nothing there.
    QSplitter *side = sideSplitter(QStringLiteral("spltBorrower2"), m_panel, listSide(c.grdBorrowerLoans, loanPopup, {}),
                                   &TConfiguration::Borrower2SplitRect);
    QMenu *popup = popupMenu(QStringLiteral("mnpBorrower"), {"actBorrowerAdd", "actBorrowerDelete", "actBorrowerUpdate",
                                                              "actBorrowerCloseLoans", "actBorrowerSendReminder"});
    addSelectionMenu(*popup, c.grdBorrowers);
    // On the borrower list, Insert and Delete run actBorrowerAdd and actBorrowerDelete, and space
    // opens the record. The list has no picture view.
    QWidget *list = listSide(c.grdBorrowers, popup, {QStringLiteral("actBorrower"), true, nullptr});
    return tabSplitter(QStringLiteral("tsBorrower"), list, side, &TConfiguration::BorrowerSplitRect);
}

QStringList TBorrowerTab::connectActions()
{
    TCatalogue &c = m_catalogue;
    QStringList names;
    // Each name connected is also recorded, so the returned list holds exactly the commands this
    // tab wires. The tab is the connection context, so the slots stop with the tab.
    const auto on = [this, &names](const char *name, auto slot) {
        names.append(QString::fromLatin1(name));
        connect(action(name), &QAction::triggered, this, slot);
    };
    on("actBorrowerAdd", [&c] { c.borrowerDatabase.add(); });
    on("actBorrowerUpdate", [&c] { c.borrowerDatabase.modify(c.selectedBorrowers()); });
    // The loan commands act on the borrower-loans grid's selection, not on the Loans tab's grid.
    on("actBorrowerLoanUpdate", [&c] { c.loanDatabase.modify(c.selectedLoans(c.grdBorrowerLoans)); });
    on("actBorrowerLoanClose", [&c] { c.loanDatabase.close(c.selectedLoans(c.grdBorrowerLoans)); });
    on("actBorrowerLoanDelete", [&c] { c.loanDatabase.remove(c.selectedLoans(c.grdBorrowerLoans)); });
    on("actBorrowerDelete", [&c] { c.borrowerDatabase.remove(c.selectedBorrowers()); });
    on("actBorrowerDeleteAll", [&c] { c.borrowerDatabase.removeAll(); });
    on("actBorrowerCloseLoans", [&c] { c.borrowerDatabase.closeLoans(c.selectedBorrowers()); });
    return names;
}

void TBorrowerTab::refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed)
{
    TCatalogue &c = m_catalogue;
    // Loan commands need LoanMode and loanChanges, and borrower commands need BorrowerMode and
    // borrowerChanges. A selection counts only while its grid is not empty.
    const bool loansAllowed = m_settings.LoanMode && allowed.loanChanges;
    const bool loanSelected = !c.grdBorrowerLoans.selection().isEmpty() && !c.grdBorrowerLoans.isEmpty();
    const bool openLoanSelected = anyOpen(c.selectedLoans(c.grdBorrowerLoans));
    enable(QStringLiteral("actBorrowerLoanClose"), loansAllowed && openLoanSelected);
    // Close is hidden when no selected loan is open. It stays visible but disabled when loan
    // changes are not allowed.
    action("actBorrowerLoanClose")->setVisible(openLoanSelected);
    enable(QStringLiteral("actBorrowerLoanDelete"), loansAllowed && loanSelected);
    enable(QStringLiteral("actBorrowerLoanUpdate"), loansAllowed && bool(c.loanDialog) && loanSelected);
    const bool borrowersAllowed = m_settings.BorrowerMode && allowed.borrowerChanges;
    const bool selected = !c.grdBorrowers.selection().isEmpty() && !c.grdBorrowers.isEmpty();
    enable(QStringLiteral("actBorrowerDelete"), borrowersAllowed && selected);
    enable(QStringLiteral("actBorrowerAdd"), borrowersAllowed && bool(c.borrowerDialog));
    enable(QStringLiteral("actBorrowerUpdate"), borrowersAllowed && selected && bool(c.borrowerDialog));
    bool withOpenLoan = false;
    // The loop stops at the first selected borrower with an open loan. Loans are looked up by last
    // and first name only, not by code.
    for (const TBorrower *borrower : c.selectedBorrowers()) {
        if ((withOpenLoan = anyOpen(c.loans.loansOf(borrower->LastName(), borrower->FirstName()))))
            break;
    }
    enable(QStringLiteral("actBorrowerCloseLoans"), borrowersAllowed && withOpenLoan);
    // Delete all depends on the borrower count, not on the selection.
    enable(QStringLiteral("actBorrowerDeleteAll"), borrowersAllowed && counts.borrowers > 0);
}

void TBorrowerTab::showRecords()
{
    const QList<TBorrower *> borrowers = m_catalogue.selectedBorrowers();
    // The borrower panel shows what the loans of the selection hold: they are gathered first.
    m_catalogue.showBorrowerLoans(borrowers);
    // With no selection the panel is given nullptr; otherwise only the first selected borrower is
    // shown.
    m_panel->showRecord(borrowers.isEmpty() ? nullptr : borrowers.first());
}

void TBorrowerTab::retranslate()
{
    TCatalogueTab::retranslate();
    m_panel->retranslate(QCoreApplication::translate("TMain", "Emprunteur courant"), TBorrower::columnSpecs(), {});
    TMainPanels::retranslate(*m_panel, m_catalogue);
}

void TBorrowerTab::openRecord(TGrid &grid)
{
    TCatalogue &c = m_catalogue;
    const TMainRules::TPermissions allowed = TMainRules::permissions(m_settings);
    if (&grid == &c.grdBorrowers) {
        // The dynamic_cast gives nullptr for an empty row or another kind of record, and then
        // nothing opens.
        if (auto *borrower = dynamic_cast<TBorrower *>(grid.RecordAt(grid.currentRow())))
            openOrEdit(!allowed.borrowerChanges, "actBorrowerUpdate",
                       [this, borrower] { TViewBorrowerForm::view(*borrower, &m_window); });
        return;
    }
    auto *loan = dynamic_cast<TLoan *>(grid.RecordAt(grid.currentRow()));
    if (!loan)
        return;
    // The loan is edited in place only when direct update, loan changes and a loan dialog all
    // allow it. The edit covers the grid's whole loan selection, not only the clicked row.
    // Otherwise the Loans tab opens on the loan's SourceLoan, or on the loan itself when it has
    // none.
    if (m_settings.AllowsDirectUpdate && allowed.loanChanges && c.loanDialog)
        c.loanDatabase.modify(c.selectedLoans(c.grdBorrowerLoans));
    else
        m_window.showOnTab(TMainTab::Loans, c.grdLoans, loan->SourceLoan ? loan->SourceLoan : loan);
}
