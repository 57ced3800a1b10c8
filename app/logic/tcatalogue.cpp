#include "tcatalogue.h"

#include "tconfiguration.h"
#include "tpaths.h"
#include "tuserprompts.h"

#include <QFileInfo>

TCatalogue::TCatalogue(TConfiguration &settings, TUserPrompts &prompts, QObject *parent)
    : QObject(parent),
      movieDatabase(settings, prompts, movies, *this),
      artistDatabase(settings, prompts, artists, artistMovies, movies, *this),
      pictures(settings, prompts, movies, *this),
      m_settings(settings),
      m_prompts(prompts)
{
}

TCatalogue::~TCatalogue()
{
    // The grids refer to the collections: they let go of them before the collections go.
    for (TGrid *grid : grids())
        grid->BindRecords(nullptr);
}

QList<TGrid *> TCatalogue::grids()
{
    return {&grdMovies, &grdArtists, &grdArtistMovies, &grdLoans, &grdBorrowers, &grdBorrowerLoans, &grdMoviesSearch};
}

void TCatalogue::declare(TGrid &grid, const TColumnSpecs &specs)
{
    if (grid.ColumnCount() > 0)
        return;
    for (const TColumnSpec &spec : specs)
        grid.AddColumn(spec.caption, spec.kind, spec.pictureColumn, QString(), spec.visible);
    grid.BuildHeader();
}

void TCatalogue::setUpGrids()
{
    for (TGrid *grid : grids()) {
        grid->setMultiSelect(true);
        grid->RatingType = m_settings.RatingType;
        grid->SetGroupStyle(m_settings.Group);
        grid->NumberInGroup = m_settings.GroupCounter;
        grid->SelectionScheme = TScheme(m_settings.SelectionScheme);
        grid->SelectionColor = m_settings.SelectionColor;
        grid->TransparentSelect = m_settings.TransparentSelect;
    }
    grdArtistMovies.PrintChoice = false;
    grdBorrowerLoans.PrintChoice = false;

    const TColumnSpecs movieColumns = TMovie::columnSpecs(m_settings);
    declare(grdMovies, movieColumns);
    declare(grdMoviesSearch, movieColumns);
    declare(grdArtistMovies, movieColumns);
    declare(grdArtists, TArtist::columnSpecs(m_settings));
    grdMovies.BindRecords(&movies);
    grdMoviesSearch.BindRecords(&search);
    grdArtistMovies.BindRecords(&artistMovies);
    grdArtists.BindRecords(&artists);
    // With no sort of its own, the movie grid sorts by director, then title.
    if (!grdMovies.HasSortCriteria()) {
        grdMovies.Column(MovieCol::Director)->SortIndex = 1;
        grdMovies.Column(MovieCol::Title)->SortIndex = 2;
    }
}

void TCatalogue::load(const QString &database)
{
    artistDatabase.load();
    QString path = database;
    if (path.isEmpty() && !m_settings.MovieDatabase.isEmpty()
        && QFileInfo::exists(TPaths::makeAbsolute(m_settings.MovieDatabase, m_settings.programFolder)))
        path = m_settings.MovieDatabase;
    if (!path.isEmpty())
        movieDatabase.open(path);
    else
        refreshDatabaseView();
}

void TCatalogue::refill(TGrid &grid)
{
    const QList<TGridRow *> selected = grid.selectedRecords();
    const int current = grid.currentRow();
    grid.ClearSelection();
    grid.ResetGroups(true);
    grid.FillGrid();
    for (TGridRow *record : selected) {
        const int row = grid.RowOfObject(record);
        if (row > 0)
            grid.SetRowSelected(row, true);
    }
    if (grid.selection().isEmpty() && grid.RecordAt(current))
        grid.SetRowSelected(current, true);
    grid.RevealSelection();
    grid.RefreshPictureGrid();
}

QList<TMovie *> TCatalogue::selectedMovies(const TGrid &grid) const
{
    QList<TMovie *> result;
    for (TGridRow *row : grid.selectedRecords()) {
        if (auto *movie = dynamic_cast<TMovie *>(row))
            result.append(movie);
    }
    return result;
}

QList<TArtist *> TCatalogue::selectedArtists() const
{
    QList<TArtist *> result;
    for (TGridRow *row : grdArtists.selectedRecords()) {
        if (auto *artist = dynamic_cast<TArtist *>(row))
            result.append(artist);
    }
    return result;
}

void TCatalogue::movieAdded(TMovie &movie)
{
    linkArtists(movie);
}

void TCatalogue::mainDatabaseRead(TMovieCollection &)
{
    grdMovies.ResetGroups(false);
    refreshDatabaseView();
}

void TCatalogue::showInvalidPictureLinks()
{
    pictures.showInvalidLinks(true);
    emit pictureCheckChanged(true);
}

void TCatalogue::writeArtists()
{
    artistDatabase.save();
}

void TCatalogue::linkArtists(TMovie &movie)
{
    artistDatabase.createFromMovie(movie, false);
}

void TCatalogue::storeDownloadedPictures(TMovie &movie)
{
    pictures.storeDownloadedPictures(movie, false);
}

void TCatalogue::clearViews()
{
    grdMoviesSearch.ClearSelection();
    grdArtistMovies.ClearSelection();
    search.clear();
    artistMovies.reset();
    grdMoviesSearch.FillGrid();
    grdArtistMovies.FillGrid();
}

void TCatalogue::refreshViews()
{
    search.refreshFromSources();
    artistMovies.refreshFromSources();
    refill(grdMoviesSearch);
    refill(grdArtistMovies);
}

void TCatalogue::movieRemoved(TMovie &movie)
{
    for (TGrid *grid : {&grdMovies, &grdMoviesSearch, &grdArtistMovies})
        grid->ForgetObject(&movie);
    for (TMovieCopyCollection *view : {static_cast<TMovieCopyCollection *>(&search),
                                        static_cast<TMovieCopyCollection *>(&artistMovies)}) {
        for (const auto &copy : *view) {
            if (copy->SourceMovie == &movie) {
                grdMoviesSearch.ForgetObject(copy.get());
                grdArtistMovies.ForgetObject(copy.get());
            }
        }
        view->forgetSource(&movie);
    }
}

void TCatalogue::refreshDatabaseView()
{
    refill(grdMovies);
    emit statusChanged();
}

void TCatalogue::reapplyQuickFilter()
{
    refill(grdMovies);
}

void TCatalogue::artistsChanged(const QList<TArtist *> &select)
{
    if (select.isEmpty()) {
        refill(grdArtists);
    } else {
        grdArtists.ClearSelection();
        grdArtists.ResetGroups(true);
        grdArtists.FillGrid();
        for (TArtist *artist : select) {
            const int row = grdArtists.RowOfObject(artist);
            if (row > 0)
                grdArtists.SetRowSelected(row, true);
        }
        grdArtists.RevealSelection();
        grdArtists.RefreshPictureGrid();
    }
    emit statusChanged();
}

void TCatalogue::artistAdded(TArtist &artist)
{
    artistsChanged({&artist});
    emit showArtist(&artist);
}

void TCatalogue::artistsRemoved()
{
    refill(grdArtists);
    refill(grdArtistMovies);
    emit statusChanged();
}

void TCatalogue::moviesChanged()
{
    refill(grdMovies);
    refreshViews();
    emit statusChanged();
}

void TCatalogue::showBadLinksChecked(bool on)
{
    emit artistCheckChanged(on);
}
