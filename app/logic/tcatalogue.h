#pragma once
// The whole catalogue behind the main window: the settings, the seven collections each bound to
// its grid, and the databases' operations. It answers the operations' calls to the rest of the
// catalogue (grids, views, the other databases) and tells the window what to show again.
#include "tartistcollection.h"
#include "tartistdatabase.h"
#include "tartistmoviescollection.h"
#include "tartistservices.h"
#include "tborrowercollection.h"
#include "tborrowerdatabase.h"
#include "tborrowerloanscollection.h"
#include "tcatalogueservices.h"
#include "tgrid.h"
#include "tloancollection.h"
#include "tloandatabase.h"
#include "tloanhooks.h"
#include "tmoviecollection.h"
#include "tmoviedatabase.h"
#include "tmoviepictures.h"
#include "tquickfilter.h"
#include "tsearchevaluator.h"
#include "treservations.h"

#include <QObject>
#include <QSet>
#include <functional>

class TConfiguration;
class TUserPrompts;

class TCatalogue : public QObject, public TCatalogueServices, public TArtistServices, public TLoanHooks
{
    Q_OBJECT
public:
    TCatalogue(TConfiguration &settings, TUserPrompts &prompts, QObject *parent = nullptr);
    ~TCatalogue() override;

    TConfiguration &settings() const { return m_settings; }
    TUserPrompts &prompts() const { return m_prompts; }

    // Declares the grids' columns and binds the collections (once, at start).
    void setUpGrids();
    // Loads the artists, the movie database to open (the given one; without one, or when it is
    // refused, the last one used) and the databases that go with it.
    void load(const QString &database);

    // The settings changed (options dialog, language): the grids take the display settings, the
    // column captions, the highlights, and refill.
    void settingsChanged();
    // Every grid's column captions from the settings and the language in use.
    void renameColumns();

    // Refills a grid keeping its selection: the selected records are selected again.
    void refill(TGrid &grid);
    // The loans of the selected borrowers, and the movies of the selected artists, made anew when
    // the selection asks for it; the copies of the loans or movies that were selected are selected
    // again (the old copies are freed: their grid lets go of them first).
    // again: made anew even when the selection is the same (the borrowers' loans changed).
    void showBorrowerLoans(const QList<TBorrower *> &borrowers, bool again = false);
    void showArtistMovies(const QList<TArtist *> &artists);
    // The selected records of a grid, as movies (view copies stand for their sources).
    QList<TMovie *> selectedMovies(const TGrid &grid) const;
    QList<TArtist *> selectedArtists() const;

    TMovieCollection movies;
    TArtistCollection artists;
    TMovieSearchCollection search;
    TArtistMoviesCollection artistMovies;
    TLoanCollection loans;
    TBorrowerCollection borrowers;
    TBorrowerLoansCollection borrowerLoans;

    TGrid grdMovies{QStringLiteral("grdMovies")};
    TGrid grdArtists{QStringLiteral("grdArtists")};
    TGrid grdArtistMovies{QStringLiteral("grdArtistMovies")};
    TGrid grdLoans{QStringLiteral("grdLoans")};
    TGrid grdBorrowers{QStringLiteral("grdBorrowers")};
    TGrid grdBorrowerLoans{QStringLiteral("grdBorrowerLoans")};
    TGrid grdMoviesSearch{QStringLiteral("grdMoviesSearch")};
    QList<TGrid *> grids();

    TMovieDatabase movieDatabase;
    TArtistDatabase artistDatabase;
    TMoviePictures pictures;
    TBorrowerDatabase borrowerDatabase;
    TLoanDatabase loanDatabase;
    TReservations reservations;
    TQuickFilter quickFilter;

    // Runs the quick filter on the movies, the artists, the loans, the borrowers and the
    // borrower's loans (with loansOnly, on the loans and the borrower's loans only) and refills
    // their grids. True when every list filtered shows nothing.
    bool applyQuickFilter(bool loansOnly);
    // Empties the search result (its grid lets go of the copies first).
    void clearSearch();
    // Runs an advanced search into the result (a new search empties it first) and shows the
    // result's grid again; answers the number of movies selected.
    int searchMovies(const TSearchCriteria &criteria, TSearchType type);

    // The dialogs that edit records, installed by the window (each answers true on OK, once the
    // checks passed); without one the command does nothing.
    std::function<bool(TLoanForm &)> loanDialog;
    std::function<bool(TBorrowerForm &)> borrowerDialog;
    std::function<bool(TBorrowerName &)> reservationDialog;
    std::function<std::optional<TTransferChoice>(int movieCount)> transferDialog;
    // The artist dialog edits a working artist (a merged view for several) and answers whether
    // the user confirmed; the window then applies it.
    std::function<bool(TArtist &working, int artistCount)> artistDialog;
    // The movie editor in its duplicate mode: the new movie built from the dialog, or nothing on
    // Cancel.
    std::function<std::unique_ptr<TMovie>(const TMovie &source, TGrid &fromList)> duplicateDialog;

    bool editLoans(TLoanForm &form) override { return loanDialog && loanDialog(form); }
    bool editBorrowers(TBorrowerForm &form) override { return borrowerDialog && borrowerDialog(form); }
    bool chooseReservationBorrower(TBorrowerName &name) override { return reservationDialog && reservationDialog(name); }
    std::optional<TTransferChoice> chooseTransfer(int movieCount) override
    {
        return transferDialog ? transferDialog(movieCount) : std::nullopt;
    }
    // Adds an artist, or modifies the selected ones, through the artist dialog.
    void addArtist();
    void modifyArtists();

    // TCatalogueServices
    TGrid *movieGrid() override { return &grdMovies; }
    std::unique_ptr<TMovie> editDuplicate(const TMovie &source, TGrid *fromList) override
    {
        return duplicateDialog ? duplicateDialog(source, fromList ? *fromList : grdMovies) : nullptr;
    }
    void movieAdded(TMovie &movie) override;
    void mainDatabaseRead(TMovieCollection &movies) override;
    void showInvalidPictureLinks() override;
    void writeArtists() override;
    void linkArtists(TMovie &movie) override;
    void storeDownloadedPictures(TMovie &movie) override;
    void clearViews() override;
    void refreshViews() override;
    void movieRemoved(TMovie &movie) override;
    void refreshDatabaseView() override;
    void reapplyQuickFilter() override;
    void clearLoans() override;
    void readLoans(const QString &path, bool addToExisting) override;
    bool writeLoans(const QString &path) override;
    void deleteLoansOf(TMovie &movie) override;
    bool transferLoans(const QList<TMovie *> &movies, const QString &targetLoanFile, bool move) override;
    void writeBorrowers() override;

    QList<TLoan *> selectedLoans(const TGrid &grid) const;
    QList<TBorrower *> selectedBorrowers() const;

    // TArtistServices
    TGrid *artistGrid() override { return &grdArtists; }
    void clearArtistReferences(const TArtist &artist) override;
    void clearAllArtistReferences() override;
    void refreshArtistReferences() override;
    void artistsChanged(const QList<TArtist *> &select) override;
    void artistAdded(TArtist &artist) override;
    void artistsRemoved() override;
    void moviesChanged() override;
    void showBadLinksChecked(bool on) override;

    // TLoanHooks
    TGrid *loanGrid() override { return &grdLoans; }
    TGrid *borrowerGrid() override { return &grdBorrowers; }
    void borrowersRefilled(const QList<TBorrower *> &selection) override;
    void borrowerShown(TBorrower &borrower) override;
    void borrowerRemoving(TBorrower &borrower) override;
    void borrowerPanelChanged() override;
    void loansRefilled(const QList<TLoan *> &selection) override;
    void loanRemoving(TLoan &loan) override;
    void movieChanged(TMovie &movie) override;
    TGridRow *artistNamed(const QString &displayName) override;
    std::function<TGridRow *(const QString &displayName)> artistFinder() override;
    QString artistName(const TGridRow &artist) override;

signals:
    // The counters, the title and the enabled commands may have changed.
    void statusChanged();
    // The picture-check action is ticked or not.
    void pictureCheckChanged(bool on);
    void artistCheckChanged(bool on);
    // A new artist should become the current row of the Artists tab.
    void showArtist(TArtist *artist);
    void showBorrower(TBorrower *borrower);
    // The open database's labels (flags, publisher) changed.
    void headerChanged();

private:
    void declare(TGrid &grid, const TColumnSpecs &specs);
    // Refills a grid selecting the given records (none: the selection stays as it was).
    void refillSelecting(TGrid &grid, const QList<TGridRow *> &records);
    // After a view collection was made anew: the grid forgets the freed copies and selects the new
    // copies of the given sources.
    template <typename Record, typename Collection>
    void refillView(TGrid &grid, const Collection &copies, const QSet<const Record *> &sources,
                    Record *Record::*source);

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
};
