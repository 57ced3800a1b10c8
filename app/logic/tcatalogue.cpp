/*
 * Owns the seven record collections, the grid bound to each, and the database objects, which it
 * builds with references to the shared collections and to itself as the services and hooks they
 * call back. setUpGrids declares columns and binds collections before any grid is filled; load
 * then reads the artists, the borrowers and a movie database, and links the loans. The hook
 * methods keep grids consistent with the databases: grids forget records before they are freed,
 * and refills keep the selection. The search, artist-movies and borrower-loans views hold copies
 * that point back to source records through SourceMovie or SourceLoan, and a selection is carried
 * across rebuilds by those sources.
 */
#include "tcatalogue.h"

#include "tclock.h"
#include "tconfiguration.h"
#include "tpaths.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QFileInfo>

// The databases receive the settings and prompts parameters rather than m_settings and m_prompts,
// which are declared last and so initialised last.
TCatalogue::TCatalogue(TConfiguration &settings, TUserPrompts &prompts, QObject *parent)
    : QObject(parent),
      movieDatabase(settings, prompts, movies, *this),
      artistDatabase(settings, prompts, artists, artistMovies, movies, *this),
      pictures(settings, prompts, movies, *this),
      borrowerDatabase(settings, prompts, borrowers, loans, borrowerLoans, movies, *this),
      loanDatabase(settings, prompts, loans, movies, borrowerDatabase, borrowerLoans, *this),
      reservations(settings, movies, borrowers, loans, *this),
      quickFilter(settings),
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
    // Declares columns only once; calling this again on a grid that already has columns adds none.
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

    // The three movie grids share one column list.
    const TColumnSpecs movieColumns = TMovie::columnSpecs(m_settings);
    declare(grdMovies, movieColumns);
    declare(grdMoviesSearch, movieColumns);
    declare(grdArtistMovies, movieColumns);
    declare(grdArtists, TArtist::columnSpecs(m_settings));
    declare(grdLoans, TLoan::columnSpecs());
    declare(grdBorrowerLoans, TLoan::columnSpecs());
    declare(grdBorrowers, TBorrower::columnSpecs());
    grdLoans.BindRecords(&loans);
    grdBorrowerLoans.BindRecords(&borrowerLoans);
    grdBorrowers.BindRecords(&borrowers);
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

void TCatalogue::renameColumns()
{
    const auto rename = [](TGrid &grid, const TColumnSpecs &specs) {
        // Specs are zero-based and grid columns one-based, hence cell + 1; only the shorter of the
        // two lengths is renamed, so ten specs on an eight-column grid rename columns 1 to 8.
        for (int cell = 0; cell < specs.size() && cell < grid.ColumnCount(); ++cell)
            grid.RenameColumn(cell + 1, specs.at(cell).caption, specs.at(cell).caption);
    };
    const TColumnSpecs movieColumns = TMovie::columnSpecs(m_settings);
    for (TGrid *grid : {&grdMovies, &grdMoviesSearch, &grdArtistMovies})
        rename(*grid, movieColumns);
    rename(grdArtists, TArtist::columnSpecs(m_settings));
    rename(grdLoans, TLoan::columnSpecs());
    rename(grdBorrowerLoans, TLoan::columnSpecs());
    rename(grdBorrowers, TBorrower::columnSpecs());
    emit headerChanged();
}

// The order matters: display settings and captions come first, then the state styles, then the
// views are rebuilt from their sources, and only after that is every grid refilled.
void TCatalogue::settingsChanged()
{
    for (TGrid *grid : grids()) {
        grid->RatingType = m_settings.RatingType;
        grid->SetGroupStyle(m_settings.Group);
        grid->NumberInGroup = m_settings.GroupCounter;
        grid->SelectionScheme = TScheme(m_settings.SelectionScheme);
        grid->SelectionColor = m_settings.SelectionColor;
        grid->TransparentSelect = m_settings.TransparentSelect;
    }
    renameColumns();
    for (const auto &movie : movies)
        movie->computeStateStyle(movies.CheckMode);
    search.refreshFromSources();
    artistMovies.refreshFromSources();
    for (const auto &loan : loans)
        loan->computeStateStyle();
    borrowerDatabase.computeStateStyles();
    for (TGrid *grid : grids())
        refill(*grid);
    emit statusChanged();
}

// Artists and borrowers are read before the movie database, which is the one the loans are then
// linked against.
void TCatalogue::load(const QString &database)
{
    artistDatabase.load();
    borrowerDatabase.load();
    QString path = database;
    // A database given that is refused leaves the last one used to open, as on a plain start.
    if (!path.isEmpty() && TMovieFile(m_settings, m_prompts).refuses(path))
        path.clear();
    // The stored database is tested for existence as an absolute path under the program folder but
    // is passed to open as stored; with neither path, the empty movie list is still filtered and
    // shown.
    if (path.isEmpty() && !m_settings.MovieDatabase.isEmpty()
        && QFileInfo::exists(TPaths::makeAbsolute(m_settings.MovieDatabase, m_settings.programFolder)))
        path = m_settings.MovieDatabase;
    if (!path.isEmpty())
        movieDatabase.open(path);
    else
        refreshDatabaseView();
    loanDatabase.linkArtists();
    refill(grdLoans);
    refill(grdBorrowers);
}

// With records, the grid's selection becomes exactly those records; with none, refill keeps
// whatever was selected.
void TCatalogue::refillSelecting(TGrid &grid, const QList<TGridRow *> &records)
{
    if (records.isEmpty()) {
        refill(grid);
        return;
    }
    grid.ResetGroups(true);
    grid.FillGrid();
    grid.selectRecords(records);
    grid.RevealSelection();
    grid.RefreshPictureGrid();
}

// Selections are cleared before the loans are freed, so no selection is left pointing at them.
void TCatalogue::clearLoans()
{
    grdLoans.ClearSelection();
    grdBorrowerLoans.ClearSelection();
    loanDatabase.clear();
    // The grids let go of the loans just freed before anything paints them.
    grdLoans.FillGrid();
    grdBorrowerLoans.FillGrid();
}

void TCatalogue::readLoans(const QString &path, bool addToExisting)
{
    loanDatabase.load(TPaths::makeAbsolute(path, m_settings.programFolder), addToExisting);
    refill(grdLoans);
}

bool TCatalogue::writeLoans(const QString &path)
{
    // An empty path counts as success and writes nothing.
    return path.isEmpty() || loanDatabase.save(TPaths::makeAbsolute(path, m_settings.programFolder));
}

void TCatalogue::deleteLoansOf(TMovie &movie)
{
    loanDatabase.deleteLoansOf(movie);
}

bool TCatalogue::transferLoans(const QList<TMovie *> &moved, const QString &targetLoanFile, bool move)
{
    return loanDatabase.transferLoans(moved, TPaths::makeAbsolute(targetLoanFile, m_settings.programFolder), move);
}

void TCatalogue::writeBorrowers()
{
    borrowerDatabase.save();
}

void TCatalogue::borrowersRefilled(const QList<TBorrower *> &selection)
{
    // The typed records are turned into grid rows to match refillSelecting.
    refillSelecting(grdBorrowers, QList<TGridRow *>(selection.begin(), selection.end()));
    emit statusChanged();
}

void TCatalogue::borrowerShown(TBorrower &borrower)
{
    emit showBorrower(&borrower);
}

void TCatalogue::borrowerRemoving(TBorrower &borrower)
{
    grdBorrowers.ForgetObject(&borrower);
}

void TCatalogue::borrowerPanelChanged()
{
    emit statusChanged();
}

void TCatalogue::loansRefilled(const QList<TLoan *> &selection)
{
    refillSelecting(grdLoans, QList<TGridRow *>(selection.begin(), selection.end()));
    refill(grdBorrowerLoans);
    emit statusChanged();
}

// The borrower-loans copies of this loan point to it through SourceLoan, so the borrower-loans
// grid forgets them as well.
void TCatalogue::loanRemoving(TLoan &loan)
{
    grdLoans.ForgetObject(&loan);
    for (const auto &copy : borrowerLoans) {
        if (copy->SourceLoan == &loan)
            grdBorrowerLoans.ForgetObject(copy.get());
    }
}

// The views are rebuilt from their sources before the movie grid refills; their own grids are not
// refilled here.
void TCatalogue::movieChanged(TMovie &)
{
    search.refreshFromSources();
    artistMovies.refreshFromSources();
    refill(grdMovies);
}

TGridRow *TCatalogue::artistNamed(const QString &displayName)
{
    return artists.findByDisplayName(displayName);
}

// The index is copied into the lambda when the finder is made, so artists added or renamed
// afterwards are not found by it; lookups go through nameKey to match how the index is keyed.
std::function<TGridRow *(const QString &displayName)> TCatalogue::artistFinder()
{
    return [index = artists.byDisplayName()](const QString &displayName) -> TGridRow * {
        return index.value(TArtistCollection::nameKey(displayName));
    };
}

QString TCatalogue::artistName(const TGridRow &artist)
{
    const auto *a = dynamic_cast<const TArtist *>(&artist);
    // Answers an empty string for a row that is not a TArtist.
    return a ? a->DisplayName() : QString();
}

void TCatalogue::refill(TGrid &grid)
{
    // The refill keeps the selected records selected, wherever the new order puts them.
    grid.ResetGroups(true);
    grid.FillGrid();
    // When nothing ends up selected but the current row holds a record, that row is selected;
    // otherwise the selection is only announced.
    if (grid.selection().isEmpty() && grid.RecordAt(grid.currentRow()))
        grid.SetRowSelected(grid.currentRow(), true);
    else
        grid.announceSelection();
    grid.RevealSelection();
    grid.RefreshPictureGrid();
}

// The old copies are gone, so the grid forgets every object first; source selects SourceLoan or
// SourceMovie. Example: loan L was selected through copy C1; after the rebuild, copy C2 with
// SourceLoan == L is selected. When nothing matches, refillSelecting falls back to a plain refill.
template <typename Record, typename Collection>
void TCatalogue::refillView(TGrid &grid, const Collection &copies, const QSet<const Record *> &sources,
                            Record *Record::*source)
{
    grid.ForgetAllObjects();
    QList<TGridRow *> again;
    for (const auto &copy : copies) {
        if (sources.contains(copy.get()->*source))
            again.append(copy.get());
    }
    refillSelecting(grid, again);
}

void TCatalogue::showBorrowerLoans(const QList<TBorrower *> &borrowers, bool again)
{
    // The selected sources are collected before the rebuild frees the copies; a row with no
    // SourceLoan stands for itself.
    QSet<const TLoan *> selected;
    for (const TLoan *loan : selectedLoans(grdBorrowerLoans))
        selected.insert(loan->SourceLoan ? loan->SourceLoan : loan);
    // Without again, nothing happens unless the borrower selection differs from the one last used.
    if (again)
        borrowerLoans.rebuild(borrowers, loans);
    else if (!borrowerLoans.selectionChanged(borrowers, loans))
        return;
    if (m_settings.LoanMode)
        quickFilter.filterBorrowerLoans(borrowerLoans, TClock::current().now());
    refillView(grdBorrowerLoans, borrowerLoans, selected, &TLoan::SourceLoan);
}

void TCatalogue::showArtistMovies(const QList<TArtist *> &selectedArtists)
{
    QSet<const TMovie *> selected;
    for (const TMovie *movie : selectedMovies(grdArtistMovies))
        selected.insert(movie->SourceMovie ? movie->SourceMovie : movie);
    // update reports whether the view was made anew; only then is the grid refilled.
    if (artistMovies.update(selectedArtists, movies, artists.count()))
        refillView(grdArtistMovies, artistMovies, selected, &TMovie::SourceMovie);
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

void TCatalogue::addArtist()
{
    // A count of 0 tells the dialog it is editing a new artist; the artist is added only on OK.
    TArtist working(m_settings);
    if (artistDialog && artistDialog(working, 0))
        artistDatabase.add(working);
}

void TCatalogue::modifyArtists()
{
    const QList<TArtist *> selected = selectedArtists();
    if (selected.isEmpty() || !artistDialog)
        return;
    // Several selected artists are edited through one merged artist; a null view or Cancel leaves
    // them unchanged.
    std::unique_ptr<TArtist> working = artistDatabase.mergedView(selected);
    if (!working || !artistDialog(*working, int(selected.size())))
        return;
    const QString mixed = MixedValue();
    // Each flag is true when that list holds only the MixedValue() entry, telling modify that the
    // list was left as shown for several artists.
    artistDatabase.modify(selected, *working, working->Pictures.items() == QStringList{mixed},
                          working->Links.items() == QStringList{mixed});
}

QList<TLoan *> TCatalogue::selectedLoans(const TGrid &grid) const
{
    QList<TLoan *> result;
    for (TGridRow *row : grid.selectedRecords()) {
        if (auto *loan = dynamic_cast<TLoan *>(row))
            result.append(loan);
    }
    return result;
}

QList<TBorrower *> TCatalogue::selectedBorrowers() const
{
    QList<TBorrower *> result;
    for (TGridRow *row : grdBorrowers.selectedRecords()) {
        if (auto *borrower = dynamic_cast<TBorrower *>(row))
            result.append(borrower);
    }
    return result;
}

void TCatalogue::clearArtistReferences(const TArtist &artist)
{
    loanDatabase.artistRemoved(&artist);
}

void TCatalogue::clearAllArtistReferences()
{
    // Every artist's references are cleared from the loans, one by one.
    for (const auto &artist : artists)
        loanDatabase.artistRemoved(artist.get());
}

void TCatalogue::refreshArtistReferences()
{
    loanDatabase.artistsChanged();
    refill(grdLoans);
}

void TCatalogue::movieAdded(TMovie &movie)
{
    linkArtists(movie);
}

void TCatalogue::mainDatabaseRead(TMovieCollection &)
{
    // The flag and publisher columns carry the labels of the database just read.
    const TColumnSpecs specs = TMovie::columnSpecs(m_settings);
    for (TGrid *grid : {&grdMovies, &grdMoviesSearch, &grdArtistMovies}) {
        // Only the publisher and flag columns are renamed here, with the same one-based offset as
        // in renameColumns.
        for (int cell : {int(MovieCol::Publisher), int(MovieCol::Flag1), int(MovieCol::Flag2), int(MovieCol::Flag3),
                         int(MovieCol::Flag4)})
            grid->RenameColumn(cell + 1, specs.at(cell).caption, specs.at(cell).caption);
    }
    emit headerChanged();
    // The groups are reset without the argument used by refill; the grid is not filled here.
    grdMovies.ResetGroups(false);
    // Opening and merging show the movie list again once the loans are read as well.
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
    grdMoviesSearch.ForgetAllObjects();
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
    // The loans drop the movie first; then every movie grid forgets it.
    loanDatabase.movieRemoved(movie);
    for (TGrid *grid : {&grdMovies, &grdMoviesSearch, &grdArtistMovies})
        grid->ForgetObject(&movie);
    for (TMovieCopyCollection *view : {static_cast<TMovieCopyCollection *>(&search),
                                        static_cast<TMovieCopyCollection *>(&artistMovies)}) {
        // A copy may sit in either view grid, so both forget it, and this happens before
        // forgetSource frees the copies.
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
    // Same as reapplyQuickFilter, except that the window is also told the status changed.
    quickFilter.filterMovies(movies);
    refill(grdMovies);
    emit statusChanged();
}

void TCatalogue::reapplyQuickFilter()
{
    quickFilter.filterMovies(movies);
    refill(grdMovies);
}

// shown adds up the records left visible in the movies, artists, borrowers and loans; the
// borrower-loans filter does not count. Example: 0 movies and 3 loans shown answer false. Artists,
// borrowers and loans are filtered only when their mode is on.
bool TCatalogue::applyQuickFilter(bool loansOnly)
{
    int shown = 0;
    // A list whose records all kept their Visible flag is shown as it is: its grid is not refilled.
    // Of a list of its own tab, the first record that passes becomes the current one, so that its
    // panel shows it.
    const auto showFirstRow = [this](TGrid &grid, bool selectFirst = true) {
        if (!quickFilter.changedVisibility())
            return false;
        grid.ResetGroups(true);
        grid.FillGrid();
        grid.announceSelection();
        // Row 1 is the first display row.
        grid.setTopRow(1);
        grid.RefreshPictureGrid();
        if (selectFirst) {
            grid.ClearSelection();
            if (grid.DisplayRowCount() > 0) {
                grid.setCurrentRow(1);
                grid.SetRowSelected(1, true);
            }
        }
        return true;
    };
    if (!loansOnly) {
        shown += quickFilter.filterMovies(movies);
        showFirstRow(grdMovies);
        if (m_settings.ArtistMode) {
            shown += quickFilter.filterArtists(artists);
            showFirstRow(grdArtists);
        }
        if (m_settings.BorrowerMode) {
            shown += quickFilter.filterBorrowers(borrowers);
            showFirstRow(grdBorrowers);
        }
    }
    if (m_settings.LoanMode) {
        const QDateTime now = TClock::current().now();
        shown += quickFilter.filterLoans(loans, now);
        showFirstRow(grdLoans);
        quickFilter.filterBorrowerLoans(borrowerLoans, now);
        // The borrower-loans grid keeps its selection instead of moving it to the first row.
        showFirstRow(grdBorrowerLoans, false);
    }
    emit statusChanged();
    return shown == 0;
}

void TCatalogue::clearSearch()
{
    grdMoviesSearch.ClearSelection();
    grdMoviesSearch.ForgetAllObjects();
    search.clear();
    grdMoviesSearch.FillGrid();
    grdMoviesSearch.RefreshPictureGrid();
}

int TCatalogue::searchMovies(const TSearchCriteria &criteria, TSearchType type)
{
    // A new search starts from an empty result; Refine keeps the result but frees the copies, and
    // any other type keeps both.
    if (type == TSearchType::New)
        clearSearch();
    const TSearchEvaluator evaluator(m_settings, criteria, &artists, TClock::current().now());
    // Refining frees the copies of the result: the grid lets go of them first.
    if (type == TSearchType::Refine) {
        grdMoviesSearch.ClearSelection();
        grdMoviesSearch.ForgetAllObjects();
    }
    const int selected = runMovieSearch(search, movies, evaluator, type, m_prompts);
    // Each copy of the result is told it belongs to the search grid.
    for (const auto &copy : search)
        copy->Grid = &grdMoviesSearch;
    grdMoviesSearch.ResetGroups(true);
    grdMoviesSearch.FillGrid();
    grdMoviesSearch.ClearSelection();
    // The first row of the result becomes current and selected, if the result has any rows.
    if (grdMoviesSearch.DisplayRowCount() > 0) {
        grdMoviesSearch.setCurrentRow(1);
        grdMoviesSearch.SetRowSelected(1, true);
    }
    grdMoviesSearch.setTopRow(1);
    grdMoviesSearch.RefreshPictureGrid();
    emit statusChanged();
    return selected;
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
            // Artists with no row in the grid, such as those hidden by a filter, are skipped.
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
    // The new artist is selected first, then the window is asked to show it.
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
