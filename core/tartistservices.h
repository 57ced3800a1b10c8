#pragma once
// What the artist operations need from the rest of the catalogue: the loans that refer to artists
// (another database), the artist and movie grids and the artist actions of the main window. Every
// call does nothing until the part of the program that owns it fills it in.
#include <QList>

class TArtist;
class TGrid;

class TArtistServices
{
public:
    virtual ~TArtistServices() = default;

    // The grid that shows the artist database, for the artists read or added.
    virtual TGrid *artistGrid() { return nullptr; }

    // The loans that refer to an artist lose the reference before the artist is deleted.
    virtual void clearArtistReferences(const TArtist & /*artist*/) {}
    // Every loan loses its artist reference (the whole database is about to be emptied).
    virtual void clearAllArtistReferences() {}
    // The loans that refer to an artist take its display name again.
    virtual void refreshArtistReferences() {}

    // The artist grid is refilled and sorted; the given artists are selected again (none: the
    // selection stays as it is).
    virtual void artistsChanged(const QList<TArtist *> & /*select*/) {}
    // A new artist was appended: the grid is refilled and sorted, the artist becomes the current
    // row and the Artists tab is shown.
    virtual void artistAdded(TArtist & /*artist*/) {}
    // Artists were deleted: the grid is refilled, the artist panel shows the new current row and
    // the loan grid is refilled.
    virtual void artistsRemoved() {}
    // The movies' artist entries changed, or the artists' movies were cleared: the movie grid
    // and the views of movies are drawn again.
    virtual void moviesChanged() {}
    // The action that shows the artists whose picture links are invalid is ticked or not.
    virtual void showBadLinksChecked(bool /*on*/) {}
};
