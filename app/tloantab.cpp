/*
 * Implements the loans' tab as a TCatalogueTab. build makes a record panel that shows every loan
 * column, and beside it the list with its popup, inside a splitter. connectActions wires the five
 * loan commands to the loan database and returns their names to the main window. refreshActions
 * enables those commands from the loan mode, the permissions, the installed loan dialog and the
 * selection. showRecords puts the first selected loan in the panel.
 */
#include "tloantab.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "tmain.h"
#include "tmainpanels.h"
#include "trecordpanel.h"
#include "tviewloanform.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSplitter>

TLoanTab::TLoanTab(TMain &window) : TCatalogueTab(window, TMainTab::Loans)
{
}

TGrid &TLoanTab::grid()
{
    return m_catalogue.grdLoans;
}

QWidget *TLoanTab::build()
{
    const TColumnSpecs columns = TLoan::columnSpecs();
    QList<int> cells;
    // Every column index goes into one unnamed group, so the panel shows all the columns of a
    // loan.
    for (int i = 0; i < columns.size(); ++i)
        cells.append(i);
    m_panel = new TRecordPanel(QCoreApplication::translate("TMain", "Prêt courant"), columns, {{QString(), cells}});
    m_panel->setObjectName(QStringLiteral("pnlLoan"));
    TMainPanels::setUpLoanPanel(*m_panel, m_catalogue, &m_window);
    QMenu *popup =
        popupMenu(QStringLiteral("mnpLoan"), {"actLoanAdd", "actLoanDelete", "actLoanUpdate", "actLoanClose"});
    addSelectionMenu(*popup, grid());
    QWidget *list = listSide(grid(), popup, {QStringLiteral("actLoan"), true, nullptr});
    return tabSplitter(QStringLiteral("tsLoan"), list, m_panel, &TConfiguration::LoanSplitRect);
}

QStringList TLoanTab::connectActions()
{
    TCatalogue &c = m_catalogue;
    QStringList names;
    // Each name is recorded as it is connected; the returned list tells the main window which
    // commands are built.
    const auto on = [this, &names](const char *name, auto slot) {
        names.append(QString::fromLatin1(name));
        connect(action(name), &QAction::triggered, this, slot);
    };
    // The lend command starts with an empty movie list, unlike a lend started from selected
    // movies.
    on("actLoanAdd", [&c] { c.loanDatabase.lend(QList<TMovie *>()); });
    on("actLoanUpdate", [&c] { c.loanDatabase.modify(c.selectedLoans(c.grdLoans)); });
    on("actLoanClose", [&c] { c.loanDatabase.close(c.selectedLoans(c.grdLoans)); });
    on("actLoanDelete", [&c] { c.loanDatabase.remove(c.selectedLoans(c.grdLoans)); });
    on("actLoanDeleteAll", [&c] { c.loanDatabase.removeAll(); });
    return names;
}

void TLoanTab::refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed)
{
    TCatalogue &c = m_catalogue;
    const bool loansAllowed = m_settings.LoanMode && allowed.loanChanges;
    // Adding and changing need the loan dialog installed in the catalogue; without it they stay
    // disabled. Closing and deleting do not use the dialog.
    const bool loanDialog = bool(c.loanDialog);
    enable(QStringLiteral("actLoanAdd"), loansAllowed && loanDialog);
    enable(QStringLiteral("actLoanUpdate"), loansAllowed && loanDialog && !c.grdLoans.selection().isEmpty());
    // Deleting needs a non-empty list as well as a selection.
    const bool selected = !c.grdLoans.selection().isEmpty() && !c.grdLoans.isEmpty();
    const bool openSelected = anyOpen(c.selectedLoans(c.grdLoans));
    enable(QStringLiteral("actLoanClose"), loansAllowed && openSelected);
    // The close command is hidden, not only disabled, when no selected loan is open.
    action("actLoanClose")->setVisible(openSelected);
    enable(QStringLiteral("actLoanDelete"), loansAllowed && selected);
    enable(QStringLiteral("actLoanDeleteAll"), loansAllowed && counts.loans > 0);
}

void TLoanTab::showRecords()
{
    const QList<TLoan *> loans = m_catalogue.selectedLoans(m_catalogue.grdLoans);
    // Only the first selected loan is shown; an empty selection clears the panel with nullptr.
    m_panel->showRecord(loans.isEmpty() ? nullptr : loans.first());
}

void TLoanTab::retranslate()
{
    TCatalogueTab::retranslate();
    m_panel->retranslate(QCoreApplication::translate("TMain", "Prêt courant"), TLoan::columnSpecs(), {});
    TMainPanels::retranslate(*m_panel, m_catalogue);
}

void TLoanTab::openRecord(TGrid &grid)
{
    // Rows that hold no loan are ignored. openOrEdit is told whether loan changes are refused by
    // the permissions, and gets both the update command's name and a read-only viewer.
    if (auto *loan = dynamic_cast<TLoan *>(grid.RecordAt(grid.currentRow())))
        openOrEdit(!TMainRules::permissions(m_settings).loanChanges, "actLoanUpdate",
                   [this, loan] { TViewLoanForm::view(*loan, &m_window); });
}
