#pragma once
// Name completion of the movie editor's director boxes: a name typed in one box is looked up
// among the artists marked as directors, then among the movies (each movie's director, then its
// cast entries in the director's role), and the first match fills the two other boxes.
#include "tartistnamecompletion.h"

#include <optional>

class TArtistCollection;
class TMovieCollection;

class TDirectorCompletion
{
public:
    using Field = TArtistNameCompletion::Field;

    TDirectorCompletion(const TArtistCollection &artists, const TMovieCollection &movies);

    // What the three boxes should show after the user typed in one of them (boxes holds their
    // texts as they are now), or nothing when they stay as they are. A first name is looked up
    // only while the last-name box is empty or "...", a nickname only while the last-name or the
    // first-name box is. When nothing matches, a last or first name empties the two other boxes
    // unless several movies are edited; a nickname never empties them.
    std::optional<TArtistNames> complete(Field typed, const TArtistNames &boxes, bool multiEdit) const;

    // The first match of the typed name (case ignored), or nothing; an empty name matches nothing.
    std::optional<TArtistNames> lookUp(Field typed, const QString &text) const;

private:
    const TArtistCollection &m_artists;
    const TMovieCollection &m_movies;
};
