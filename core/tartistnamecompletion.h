#pragma once
// Name completion of the artist edit dialog and of the artist picker of the movie editor: a name
// typed in one box fills the two other boxes from the first artist that bears it, or else from
// the first matching artist entry of the movies.
#include <QString>
#include <optional>

class TArtistCollection;
class TMovieCollection;

struct TArtistNames
{
    QString lastName;
    QString firstName;
    QString nickName;
    bool operator==(const TArtistNames &) const = default;
};

class TArtistNameCompletion
{
public:
    enum class Field { LastName, FirstName, NickName };

    TArtistNameCompletion(const TArtistCollection &artists, const TMovieCollection &movies);

    // What the three boxes should show after the user typed in one of them (boxes holds the
    // texts as they are now), or nothing when they stay as they are. A first name completes only
    // while the last name is empty or "..."; a nickname only while the last name or the first name
    // is. When nothing matches, the single-record form empties the two other boxes and the
    // multi-record form leaves them. roleCode -1 is the edit dialog; the picker gives the code of
    // its role box and looks only at artists, and movie entries, of that role (any for code 0).
    std::optional<TArtistNames> complete(Field typed, const TArtistNames &boxes, bool multiRecord,
                                         int roleCode = -1) const;

private:
    const TArtistCollection &m_artists;
    const TMovieCollection &m_movies;
};
