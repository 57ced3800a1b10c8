#pragma once
// One entry of a movie's cast as the movie editor and the artist picker exchange it: the five
// parallel values of the movie's artist lists at one position.
#include <QString>

struct TMovieArtistEntry
{
    QString lastName, firstName, nickName, role, character;
    bool operator==(const TMovieArtistEntry &) const = default;
};
