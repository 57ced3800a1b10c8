#pragma once
// The whole catalogue behind the main window: the settings, the seven collections each bound to
// its grid, and the databases' operations. It answers the operations' calls to the rest of the
// catalogue (grids, views, the other databases) and tells the window what to show again.
#include "tartistcollection.h"
#include "tartistdatabase.h"
#include "tartistmoviescollection.h"
#include "tartistservices.h"
#include "tcatalogueservices.h"
#include "tgrid.h"
#include "tmoviecollection.h"
#include "tmoviedatabase.h"
#include "tmoviepictures.h"

#include <QObject>

class TConfiguration;
class TUserPrompts;

class TCatalogue : public QObject, public TCatalogueServices, public TArtistServices
{
    Q_OBJECT
public:
    TCatalogue(TConfiguration &settings, TUserPrompts &prompts, QObject *parent = nullptr);
    ~TCatalogue() override;

    TConfiguration &settings() const { return m_settings; }
    TUserPrompts &prompts() const { return m_prompts; }

    // Declares the grids' columns and binds the collections (once, at start).
    void setUpGrids();
    // Loads the artists, the movie database to open (the given one, else the last one) and the
    // databases that go with it.
    void load(const QString &database);

    // Refills a grid keeping its selection: the selected records are selected again.
    void refill(TGrid &grid);
    // The selected records of a grid, as movies (view copies stand for their sources).
    QList<TMovie *> selectedMovies(const TGrid &grid) const;
    QList<TArtist *> selectedArtists() const;

    TMovieCollection movies;
    TArtistCollection artists;
    TMovieSearchCollection search;
    TArtistMoviesCollection artistMovies;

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

    // TCatalogueServices
    TGrid *movieGrid() override { return &grdMovies; }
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

    // TArtistServices
    TGrid *artistGrid() override { return &grdArtists; }
    void artistsChanged(const QList<TArtist *> &select) override;
    void artistAdded(TArtist &artist) override;
    void artistsRemoved() override;
    void moviesChanged() override;
    void showBadLinksChecked(bool on) override;

signals:
    // The counters, the title and the enabled commands may have changed.
    void statusChanged();
    // The picture-check action is ticked or not.
    void pictureCheckChanged(bool on);
    void artistCheckChanged(bool on);
    // A new artist should become the current row of the Artists tab.
    void showArtist(TArtist *artist);

private:
    void declare(TGrid &grid, const TColumnSpecs &specs);

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
};
