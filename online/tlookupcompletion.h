#pragma once
// What a looked-up product gives a movie: the texts by movie cell (the director's names and the
// title always, every other field only when its switch is on) and the lists that are switched on.
// The lookup's add commit writes it into a new movie; the movie editor completes its boxes with it.
#include "tmovieartistentry.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

struct TLookupCompletion
{
    QMap<int, QString> texts;
    std::optional<QStringList> pictures;
    std::optional<QString> link;
    std::optional<QList<TMovieArtistEntry>> artists;
    // Audio tracks: the language and its format.
    std::optional<QList<QPair<QString, QString>>> languages;
    std::optional<QStringList> subtitles;
};
