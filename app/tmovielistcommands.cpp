/*
 * Connects a movie list's menu actions to catalogue operations on the movies selected in one grid.
 * It also keeps each action's enabled state, visibility and singular or plural label in step with
 * that selection and the permissions. Actions are looked up on the window as the prefix plus a
 * command name. connectActions wires them once, and refreshActions is meant to run again whenever
 * the selection or the permissions change. The borrower submenus are refilled each time their menu
 * opens. openCurrent sends the grid's current movie, replaced by its SourceMovie when it has one,
 * to the editor, the read-only view or the movies tab.
 */
#include "tmovielistcommands.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teditmovieform.h"
#include "tmain.h"
#include "tmainprint.h"
#include "tviewmovieform.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QVariant>

// Parented to the window, so the window deletes it; the catalogue and settings are taken from the
// window once, here.
TMovieListCommands::TMovieListCommands(TMain &window, TGrid &grid, const QString &prefix, TViewCode view)
    : QObject(&window), m_window(window), m_catalogue(window.catalogue()), m_settings(window.settings()), m_grid(grid),
      m_prefix(prefix), m_view(view)
{
}

QStringList TMovieListCommands::connectActions()
{
    TCatalogue &c = m_catalogue;
    TGrid &grid = m_grid;
    QStringList names;
    // A command may refill several grids and select many movies again: the panels and the status
    // follow once, at its end.
    const auto on = [&](const QString &name, auto slot) {
        // An action the window does not have under this name is skipped, so the returned list
        // names only the commands actually connected.
        if (QAction *a = m_window.action(m_prefix + name)) {
            names.append(m_prefix + name);
            connect(a, &QAction::triggered, this, [this, slot] {
                const TMain::TRecordsShownOnce once(m_window);
                slot();
            });
        }
    };
    on(QStringLiteral("Delete"), [&c, &grid] { c.movieDatabase.deleteMovies(c.selectedMovies(grid)); });
    on(QStringLiteral("Update"), [this] { TEditMovieForm::updateMovies(m_catalogue, m_grid, m_view, &m_window); });
    on(QStringLiteral("Duplicate"), [&c, &grid] { c.movieDatabase.duplicate(c.selectedMovies(grid), &grid); });
    on(QStringLiteral("Print"), [this] { m_window.printing().printSheets(m_grid); });
    on(QStringLiteral("Transfer"), [&c, &grid] { c.movieDatabase.transfer(c.selectedMovies(grid)); });
    on(QStringLiteral("CancelReservation"), [&c, &grid] { c.movieDatabase.cancelReservations(c.selectedMovies(grid)); });
    on(QStringLiteral("Loan"), [&c, &grid] { c.loanDatabase.lend(c.selectedMovies(grid)); });
    on(QStringLiteral("Reserve"), [&c, &grid] { c.reservations.reserve(c.selectedMovies(grid)); });
    // A selected copy stands for its SourceMovie; only movies marked Loaned with a non-null
    // CurrentLoan contribute, so the list can be empty. It is called inside each slot, so it reads
    // the selection at the moment the command fires.
    const auto currentLoans = [&c, &grid] {
        QList<TLoan *> lent;
        for (TMovie *movie : c.selectedMovies(grid)) {
            TMovie *source = movie->SourceMovie ? movie->SourceMovie : movie;
            if (source->Loaned && source->CurrentLoan)
                lent.append(source->CurrentLoan);
        }
        return lent;
    };
    on(QStringLiteral("LoanEdit"), [&c, currentLoans] { c.loanDatabase.modify(currentLoans()); });
    on(QStringLiteral("LoanClose"), [&c, currentLoans] { c.loanDatabase.close(currentLoans()); });
    return names;
}

void TMovieListCommands::refreshActions(const TMainRules::TPermissions &allowed)
{
    const auto enable = [this](const QString &name, bool on) {
        if (QAction *a = m_window.action(m_prefix + name))
            a->setEnabled(on);
    };
    // Both tests are needed: a grid may keep a selection while holding no rows.
    const bool selected = !m_grid.selection().isEmpty() && !m_grid.isEmpty();
    for (const char *name : {"Delete", "Update", "Duplicate"})
        enable(QString::fromLatin1(name), selected && allowed.movieChanges);
    enable(QStringLiteral("Transfer"), selected && allowed.movieChanges && bool(m_catalogue.transferDialog));
    enable(QStringLiteral("Print"), selected && allowed.printing);
    refreshLoanActions(allowed);
}

void TMovieListCommands::refreshLoanActions(const TMainRules::TPermissions &allowed)
{
    TCatalogue &c = m_catalogue;
    // Visibility depends only on the loan and reservation settings, while enabling also needs the
    // loan permission; reserving further requires Reservation on top of LoanMode.
    const bool loansAllowed = m_settings.LoanMode && allowed.loanChanges;
    const bool lending = m_settings.LoanMode;
    const bool reserving = lending && m_settings.Reservation;
    const TMainRules::TMovieSelectionState state = TMainRules::movieSelectionState(c.selectedMovies(m_grid));
    // A command is shown only for the selected movies it applies to, and named for how many.
    const auto set = [&](const char *name, bool shown, bool enabled, bool several, const char *plural) {
        QAction *a = m_window.action(m_prefix + QLatin1String(name));
        if (!a)
            return;
        a->setVisible(shown);
        a->setEnabled(shown && enabled);
        // An empty plural leaves the label untouched. Otherwise the first switch stores the
        // action's own text as "singular", so it can be restored. With two lent movies the text
        // becomes "&Modifier les prêts..."; once one remains, the stored text comes back.
        if (*plural) {
            if (!a->property("singular").isValid())
                a->setProperty("singular", a->text());
            a->setText(several ? QCoreApplication::translate("TMain", plural) : a->property("singular").toString());
        }
    };
    set("Loan", lending && state.notLent > 0, loansAllowed && bool(c.loanDialog), false, "");
    set("LoanEdit", lending && state.lent > 0, loansAllowed && bool(c.loanDialog), state.lent > 1,
        "&Modifier les prêts...");
    set("LoanClose", lending && state.lent > 0, loansAllowed, state.lent > 1, "&Clôturer les prêts");
    set("Reserve", reserving && state.notReserved > 0, loansAllowed && bool(c.reservationDialog), false, "");
    set("CancelReservation", reserving && state.reserved > 0, allowed.movieChanges, state.reserved > 1,
        "&Annuler les réservations");
}

void TMovieListCommands::addLendMenus(QMenu &menu)
{
    QMenu *lendTo = menu.addMenu(QCoreApplication::translate("TMain", "Prêter à"));
    QMenu *reserveTo = menu.addMenu(QCoreApplication::translate("TMain", "Réserver à"));
    // Drops the first three characters of the prefix: "actMovieSearch" gives "MovieSearch", so
    // entries are named "mnpMovieSearchLoanToBorrower0" and so on.
    const QString infix = m_prefix.mid(3);
    connect(&menu, &QMenu::aboutToShow, this, [this, lendTo, reserveTo, infix] {
        TCatalogue &c = m_catalogue;
        // Both submenus are rebuilt on every opening, so earlier borrower entries must go first or
        // they would pile up.
        lendTo->clear();
        reserveTo->clear();
        // Lending to someone is offered for movies not lent, reserving for movies not reserved.
        const TMainRules::TMovieSelectionState state = TMainRules::movieSelectionState(c.selectedMovies(m_grid));
        // Borrower submenus also need LoanTo; without lending both stay hidden and empty.
        const bool lending = m_settings.LoanMode && m_settings.LoanTo;
        lendTo->menuAction()->setVisible(lending && state.notLent > 0);
        reserveTo->menuAction()->setVisible(lending && m_settings.Reservation && state.notReserved > 0);
        if (!lending)
            return;
        const QStringList names = c.reservations.borrowerNames();
        // Each borrower gets an entry at the same index in both submenus.
        for (int i = 0; i < names.size(); ++i) {
            QAction *lend = lendTo->addAction(names.at(i));
            lend->setObjectName(QStringLiteral("mnp%1LoanToBorrower%2").arg(infix).arg(i));
            // The borrower's name is captured when the menu is built, but the movies are read from
            // the selection when the entry is chosen; these slots bypass TRecordsShownOnce, so
            // they refresh the status themselves.
            connect(lend, &QAction::triggered, this, [this, name = names.at(i)] {
                m_catalogue.loanDatabase.lendTo(m_catalogue.selectedMovies(m_grid), name);
                m_window.refreshStatus();
            });
            QAction *reserve = reserveTo->addAction(names.at(i));
            reserve->setObjectName(QStringLiteral("mnp%1ReserveToBorrower%2").arg(infix).arg(i));
            connect(reserve, &QAction::triggered, this, [this, name = names.at(i)] {
                m_catalogue.reservations.reserveTo(m_catalogue.selectedMovies(m_grid), name);
                m_window.refreshStatus();
            });
        }
    });
}

void TMovieListCommands::openCurrent()
{
    TCatalogue &c = m_catalogue;
    // An empty row or a record that is not a TMovie gives null, and nothing opens.
    auto *movie = dynamic_cast<TMovie *>(m_grid.RecordAt(m_grid.currentRow()));
    if (movie && movie->SourceMovie)
        movie = movie->SourceMovie;
    if (!movie)
        return;
    const bool search = m_view == TViewCode::SearchResult;
    // Permissions are derived from the settings here, not passed in. In this case the editor
    // updates the grid's selection, and the records and status are refreshed afterwards.
    if (m_settings.AllowsDirectUpdate && TMainRules::permissions(m_settings).movieChanges) {
        TEditMovieForm::updateMovies(c, m_grid, m_view, &m_window);
        m_window.showCurrentRecords();
        m_window.refreshStatus();
    } else if (search && !m_settings.ShowDetails) {
        TViewMovieForm::show(*movie, c, TViewCode::SearchResult, &m_window);
    } else {
        m_window.showOnTab(TMainTab::Movies, c.grdMovies, movie);
    }
}
