#pragma once
// The values the movie editor's drop-down lists offer: every value already in use, each once.
#include <QStringList>

class TArtistCollection;
class TMovieCollection;

struct TMovieEditChoices
{
    // The director boxes: the movies' directors, their cast entries in the director's role and
    // the artists marked as directors.
    QStringList lastNames, firstNames, nickNames;
    // Category and nationality also take the artists' custom field and nationality.
    QStringList categories, mediaTypes, characteristics, nationalities, publishers, locations, aspectRatios;
    // The currencies of the prices and of the quotes, for both currency boxes.
    QStringList currencies;
    // The free-text ratings in use.
    QStringList ratings;
    // What the language and subtitle dialogs offer.
    QStringList languages, formats, subtitles;

    static TMovieEditChoices build(const TMovieCollection &movies, const TArtistCollection &artists);

    // The distinct trimmed values, empty ones left out, in natural order; of values that differ
    // only in case the first one met is kept.
    static QStringList distinctSorted(const QStringList &values);
};
