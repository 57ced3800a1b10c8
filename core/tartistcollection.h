#pragma once
// The artist database in memory, in load order, with the highlight mode of its rows and the
// lookups that tie artists to the movies of the open database by display name.
#include "tartist.h"
#include "trecordcollection.h"

#include <QHash>
#include <QSet>

class TMovie;
class TMovieCollection;

class TArtistCollection : public TRecordCollection<TArtist>
{
public:
    // 0 none, 1 bad picture links, 2 artists that no movie names.
    int HighlightMode = 0;
    // Set while the grid is refilled: the artist panel is not refreshed meanwhile.
    bool Busy = false;

    // The first artist whose display name equals the text, case ignored.
    TArtist *findByDisplayName(const QString &name) const;
    // The same for many names at once: every artist by the nameKey of its display name, the
    // first one where several share it.
    QHash<QString, TArtist *> byDisplayName() const;
    // The first artist whose three names equal the given ones, case ignored.
    TArtist *findByNames(const QString &lastName, const QString &firstName, const QString &nickName) const;
    // The first artist whose nickname equals the text, case ignored.
    TArtist *findByNickName(const QString &nickName) const;

    // Statistics: the artists with the flag of a role code, and those that no movie names.
    int countByRole(int code) const;
    int countWithoutMovie(const TMovieCollection &movies) const;

    // Sets the mode and computes the state style of every artist (mode 2 looks at the movies).
    void setHighlightMode(int mode, const TMovieCollection *movies);
    // The state style of one artist in the current mode.
    void computeStateStyle(TArtist &artist, const TMovieCollection *movies) const;
    void recomputeDisplayNames();

    // How many artist entries a movie has, and the display name of entry i, composed as an
    // artist's display name is.
    static int entryCount(const TMovie &movie);
    static QString entryName(const TMovie &movie, int i);
    // The display names that the movies name (directors and artist entries), case folded.
    static QSet<QString> namedByMovies(const TMovieCollection &movies);
    // The form in which display names are compared, case ignored.
    static QString nameKey(const QString &name) { return name.toCaseFolded(); }
};
