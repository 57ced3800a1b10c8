#pragma once
// What the movie database commands need from the rest of the catalogue: the loan, artist and
// borrower databases, the grids and views, and the dialogs they open. Every call does nothing
// (or declines) until the part of the program that owns it fills it in.
#include "tmoviefile.h"

#include <QStringList>
#include <memory>
#include <optional>

class TMovie;

// The choices of the transfer dialog.
struct TTransferChoice
{
    QString target;
    bool move = true;
    bool openTarget = true;
    bool withLoans = true;
    bool withPictures = true;
};

class TCatalogueServices : public TMovieDatabaseHooks
{
public:
    // The loans of the open movie database.
    virtual void clearLoans() {}
    virtual void readLoans(const QString & /*path*/, bool /*addToExisting*/) {}
    virtual bool writeLoans(const QString & /*path*/) { return true; }
    virtual void deleteLoansOf(TMovie & /*movie*/) {}
    // Appends copies of the loans of the movies to the loan file of another movie database,
    // deleting them from the open one when the movies move.
    virtual bool transferLoans(const QList<TMovie *> & /*movies*/, const QString & /*targetLoanFile*/,
                               bool /*move*/)
    {
        return true;
    }

    virtual void writeArtists() {}
    virtual void writeBorrowers() {}
    // Links a new movie's director and artists to the artist database.
    virtual void linkArtists(TMovie & /*movie*/) {}
    // Stores the pictures a new movie took from the web in the pictures folder.
    virtual void storeDownloadedPictures(TMovie & /*movie*/) {}

    // The search result, the current artist's movies and the current borrower's loans.
    virtual void clearViews() {}
    virtual void refreshViews() {}
    // A movie is about to be deleted: its grid row and its view copies go first.
    virtual void movieRemoved(TMovie & /*movie*/) {}
    // The movie grid, the counters and the window title show the database again.
    virtual void refreshDatabaseView() {}
    // The quick filter runs again and the grid forgets its stored row positions (after commands
    // that change many movies at once).
    virtual void reapplyQuickFilter() {}

    // The movie edit dialog in duplicate mode, in the colours of the list the command came from
    // (nullptr: the movie list): the new movie, or nothing when cancelled.
    virtual std::unique_ptr<TMovie> editDuplicate(const TMovie & /*source*/, TGrid * /*fromList*/) { return nullptr; }
    // The transfer dialog for the given number of movies: the choices, or nothing when cancelled.
    virtual std::optional<TTransferChoice> chooseTransfer(int /*movieCount*/) { return std::nullopt; }
};
