/*
 * Wires the movies' tab into the main window. The constructor hands the base the movie grid, the
 * action prefix and the view code, and build lays out the page with its menu, its toolbar actions,
 * the picture-grid switch and the split setting. connectActions adds the tab's own commands to
 * those the base connects and returns every name, for refreshActions to enable later from the
 * counts and permissions. openRecord opens the current movie through the base's openOrEdit.
 */
#include "tmovietab.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teditmovieform.h"
#include "tmain.h"
#include "tviewmovieform.h"

#include <QAction>

TMovieTab::TMovieTab(TMain &window)
    : TMovieListTab(window, TMainTab::Movies, window.catalogue().grdMovies, QStringLiteral("actMovie"),
                    TViewCode::Movies)
{
}

QWidget *TMovieTab::build()
{
    return buildPage(QStringLiteral("mnpMovie"),
                     {"actMovieAdd", "actMovieDelete", "actMovieUpdate", "actMovieDuplicate", "actMovieTransfer",
                      "actMoviePrint", "actMovieLoan", "actMovieLoanEdit", "actMovieLoanClose", "actMovieReserve",
                      "actMovieCancelReservation"},
                     &m_settings.MoviesPictureGrid, QStringLiteral("tsMovie"), &TConfiguration::MovieSplitRect);
}

QStringList TMovieTab::connectActions()
{
    TCatalogue &c = m_catalogue;
    QStringList names = TMovieListTab::connectActions();
    // Each name is appended before its action is connected, so the returned list holds this tab's
    // commands after the base's.
    const auto on = [this, &names](const char *name, auto slot) {
        names.append(QString::fromLatin1(name));
        connect(action(name), &QAction::triggered, this, slot);
    };
    on("actMovieAdd", [this, &c] {
        // The tab is switched only when addMovie reports a movie added, but the records and the
        // status are refreshed either way.
        if (TEditMovieForm::addMovie(c, &m_window))
            m_window.setCurrentTab(TMainTab::Movies);
        m_window.showCurrentRecords();
        m_window.refreshStatus();
    });
    on("actMovieDeleteAll", [&c] { c.movieDatabase.deleteAll(); });
    on("actMoviePictureShowBadLinks",
       [this, &c] { c.pictures.showInvalidLinks(action("actMoviePictureShowBadLinks")->isChecked()); });
    on("actMoviePictureRepairBadLinks", [&c] { c.pictures.repairInvalidLinks(); });
    on("actMoviePictureDeleteBadLinks", [&c] { c.pictures.deleteInvalidLinks(); });
    on("actMoviePictureDeleteAllLinks", [&c] { c.pictures.deleteAllLinks(); });
    return names;
}

void TMovieTab::refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed)
{
    TMovieListTab::refreshActions(counts, allowed);
    // Deleting all and the four picture-link commands need at least one movie as well as the
    // right; adding and importing need only the right to change movies.
    enable(QStringLiteral("actMovieDeleteAll"), counts.movies > 0 && allowed.movieChanges);
    enable(QStringLiteral("actMovieAdd"), allowed.movieChanges);
    enable(QStringLiteral("actMovieImport"), allowed.movieChanges);
    for (const char *name : {"actMoviePictureShowBadLinks", "actMoviePictureRepairBadLinks",
                             "actMoviePictureDeleteBadLinks", "actMoviePictureDeleteAllLinks"})
        enable(QString::fromLatin1(name), counts.movies > 0 && allowed.movieChanges);
}

void TMovieTab::openRecord(TGrid &grid)
{
    // dynamic_cast gives null when the current row holds no movie, and then nothing opens.
    auto *movie = dynamic_cast<TMovie *>(grid.RecordAt(grid.currentRow()));
    if (!movie)
        return;
    // The first argument is true when movies may not be changed; the lambda shows the movie's view
    // form.
    openOrEdit(!TMainRules::permissions(m_settings).movieChanges, "actMovieUpdate",
               [this, movie] { TViewMovieForm::show(*movie, m_catalogue, TViewCode::Movies, &m_window); });
}
