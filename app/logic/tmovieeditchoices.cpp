/*
 * Gathers what the movie editor's drop-down lists offer from every movie and artist in the
 * catalogue. build first appends raw values into fifteen lists: each movie's own fields, the names
 * of its cast entries in the director role, and each artist's category, nationality and, for
 * directors, name. Only then does it pass each list through distinctSorted, which trims, drops
 * empty and case-duplicate values, and sorts in natural order.
 */
#include "tmovieeditchoices.h"

#include "tartist.h"
#include "tartistcollection.h"
#include "tmoviecollection.h"
#include "tvaluekind.h"

#include <QSet>
#include <algorithm>

QStringList TMovieEditChoices::distinctSorted(const QStringList &values)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString &value : values) {
        const QString trimmed = value.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Duplicates are found by the lower-cased form, but the trimmed original is kept: "
        // Drame", "drame" and "DRAME" give the single entry "Drame".
        const QString folded = trimmed.toLower();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        result.append(trimmed);
    }
    std::sort(result.begin(), result.end(),
              [](const QString &a, const QString &b) { return NaturalCompare(a, b) < 0; });
    return result;
}

TMovieEditChoices TMovieEditChoices::build(const TMovieCollection &movies, const TArtistCollection &artists)
{
    TMovieEditChoices c;
    for (const auto &movie : movies) {
        const TMovie &m = *movie;
        c.lastNames.append(m.LastName());
        c.firstNames.append(m.FirstName());
        c.nickNames.append(m.NickName());
        for (int i = 0, n = m.ArtistRoles.count(); i < n; ++i) {
            if (TArtist::roleCode(m.ArtistRoles.at(i)) != ArtistRole::Director)
                continue;
            // The artist name lists run parallel to ArtistRoles. value(i) gives an empty string
            // when a name list is shorter, and distinctSorted later drops that entry.
            c.lastNames.append(m.ArtistLastNames.items().value(i));
            c.firstNames.append(m.ArtistFirstNames.items().value(i));
            c.nickNames.append(m.ArtistNickNames.items().value(i));
        }
        c.categories.append(m.Category());
        c.mediaTypes.append(m.MediaType());
        c.characteristics.append(m.Characteristics());
        c.nationalities.append(m.Nationality());
        c.publishers.append(m.Publisher());
        c.locations.append(m.Location());
        c.aspectRatios.append(m.AspectRatio());
        c.currencies.append(m.Currency());
        c.currencies.append(m.QuoteCurrency());
        c.ratings.append(m.Rating());
        c.languages.append(m.Languages.items());
        c.formats.append(m.Formats.items());
        c.subtitles.append(m.Subtitles.items());
    }
    for (const auto &artist : artists) {
        if (artist->Director()) {
            c.lastNames.append(artist->LastName());
            c.firstNames.append(artist->FirstName());
            c.nickNames.append(artist->NickName());
        }
        c.categories.append(artist->Category());
        c.nationalities.append(artist->Nationality());
    }
    // Deduplicating once, after both collections are gathered, lets a movie value and an artist
    // value that differ only in case merge into one entry.
    for (QStringList *list : {&c.lastNames, &c.firstNames, &c.nickNames, &c.categories, &c.mediaTypes,
                              &c.characteristics, &c.nationalities, &c.publishers, &c.locations, &c.aspectRatios,
                              &c.currencies, &c.ratings, &c.languages, &c.formats, &c.subtitles})
        *list = distinctSorted(*list);
    return c;
}
