#include "tartistcollection.h"

#include "tmoviecollection.h"
#include "ttexthelpers.h"

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TArtist *TArtistCollection::findByDisplayName(const QString &name) const
{
    for (const auto &artist : *this) {
        if (sameText(artist->DisplayName(), name))
            return artist.get();
    }
    return nullptr;
}

QHash<QString, TArtist *> TArtistCollection::byDisplayName() const
{
    QHash<QString, TArtist *> index;
    index.reserve(count());
    for (int i = count() - 1; i >= 0; --i)
        index.insert(nameKey(at(i)->DisplayName()), at(i));
    return index;
}

TArtist *TArtistCollection::findByNames(const QString &lastName, const QString &firstName,
                                        const QString &nickName) const
{
    for (const auto &artist : *this) {
        if (sameText(artist->LastName(), lastName) && sameText(artist->FirstName(), firstName)
            && sameText(artist->NickName(), nickName))
            return artist.get();
    }
    return nullptr;
}

TArtist *TArtistCollection::findByNickName(const QString &nickName) const
{
    for (const auto &artist : *this) {
        if (sameText(artist->NickName(), nickName))
            return artist.get();
    }
    return nullptr;
}

int TArtistCollection::countByRole(int code) const
{
    int n = 0;
    for (const auto &artist : *this)
        n += artist->hasRole(code) ? 1 : 0;
    return n;
}

int TArtistCollection::countWithoutMovie(const TMovieCollection &movies) const
{
    const QSet<QString> named = namedByMovies(movies);
    int n = 0;
    for (const auto &artist : *this)
        n += named.contains(nameKey(artist->DisplayName())) ? 0 : 1;
    return n;
}

void TArtistCollection::setHighlightMode(int mode, const TMovieCollection *movies)
{
    HighlightMode = mode;
    const QSet<QString> named = mode == 2 && movies ? namedByMovies(*movies) : QSet<QString>();
    for (const auto &artist : *this)
        artist->computeStateStyle(mode, named.contains(nameKey(artist->DisplayName())));
}

void TArtistCollection::computeStateStyle(TArtist &artist, const TMovieCollection *movies) const
{
    bool named = false;
    if (HighlightMode == 2 && movies) {
        const QString key = nameKey(artist.DisplayName());
        for (const auto &movie : *movies) {
            named = nameKey(movie->Director()) == key;
            for (int i = 0, n = entryCount(*movie); i < n && !named; ++i)
                named = nameKey(entryName(*movie, i)) == key;
            if (named)
                break;
        }
    }
    artist.computeStateStyle(HighlightMode, named);
}

void TArtistCollection::recomputeDisplayNames()
{
    for (const auto &artist : *this)
        artist->rebuildDisplayName();
}

int TArtistCollection::entryCount(const TMovie &movie)
{
    return std::max({movie.ArtistLastNames.count(), movie.ArtistFirstNames.count(), movie.ArtistNickNames.count()});
}

QString TArtistCollection::entryName(const TMovie &movie, int i)
{
    // The five lists of a movie have the same length, unless a damaged file said otherwise.
    return BuildFullName(movie.ArtistLastNames.items().value(i), movie.ArtistFirstNames.items().value(i),
                         movie.ArtistNickNames.items().value(i), false, movie.settings());
}

QSet<QString> TArtistCollection::namedByMovies(const TMovieCollection &movies)
{
    QSet<QString> names;
    for (const auto &movie : movies) {
        names.insert(nameKey(movie->Director()));
        for (int i = 0, n = entryCount(*movie); i < n; ++i)
            names.insert(nameKey(entryName(*movie, i)));
    }
    return names;
}
