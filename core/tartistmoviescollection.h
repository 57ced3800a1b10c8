#pragma once
// The movies of the selected artists: copies of movies of the open database, each pointing at its
// source and showing the artist's role and character in that movie in the role and character
// columns.
#include "tmoviecollection.h"

#include <QList>

class TArtist;

class TArtistMoviesCollection : public TMovieCopyCollection
{
public:
    // Builds the list again when the selected artists' names differ from those of the last build,
    // or when the artist database has at most one artist; true when it did.
    bool update(const QList<TArtist *> &selected, const TMovieCollection &movies, int artistCount);
    // For each selected artist, every movie whose director or one of whose artist entries bears
    // the artist's display name (case ignored); a movie found through its director shows an
    // empty role and character. A movie that names two selected artists is listed twice.
    void rebuild(const QList<TArtist *> &selected, const TMovieCollection &movies);
    // Empties the list and forgets the names of the last build.
    void reset();
    // The copies take their sources' values again and keep showing the artist's role and character.
    void refreshFromSources();

private:
    void addCopy(TMovie *source, const QString &role, const QString &character);
    static void showRole(TMovie &copy);

    QString m_lastNames;
    bool m_built = false;
};
