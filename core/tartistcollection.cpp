/*
 * Looks artists up by their names, case ignored, and works out which artists the movies of a
 * catalogue name: each movie names its director and the cast entries built from its three name
 * lists. namedByMovies gathers the distinct raw names of the movies, on two threads for a large
 * catalogue, and keys each once with nameKey; countWithoutMovie and setHighlightMode test display
 * names against that set, while computeStateStyle scans the movies for a single artist. The mode
 * setHighlightMode stores is the one computeStateStyle applies later.
 */
#include "tartistcollection.h"

#include "tmoviecollection.h"
#include "ttexthelpers.h"

#include <thread>

namespace {

// The three parts of a cast entry as a movie holds them, viewed in place.
struct RawName
{
    // The views point into the movies' own name lists, so a RawName is only good while those lists
    // stay unchanged; equality compares the texts of the three parts.
    QStringView last, first, nick;
    bool operator==(const RawName &other) const = default;
};

size_t qHash(const RawName &name, size_t seed)
{
    return qHashMulti(seed, name.last, name.first, name.nick);
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TArtist *TArtistCollection::findByDisplayName(const QString &name) const
{
    // A linear scan; among artists with the same display name the first in the collection is
    // returned.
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
    // Filled from the last artist to the first: QHash::insert replaces the value of an existing
    // key, so among duplicate keys the earliest artist wins.
    for (int i = count() - 1; i >= 0; --i)
        index.insert(nameKey(at(i)->DisplayName()), at(i));
    return index;
}

TArtist *TArtistCollection::findByNames(const QString &lastName, const QString &firstName,
                                        const QString &nickName) const
{
    for (const auto &artist : *this) {
        // All three names must match, case ignored; an empty name matches only an empty name.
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
    // Codes with no role cell (Other, 2) count no artist.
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
    // Outside mode 2, or without movies, the set stays empty and every artist counts as unnamed;
    // only mode 2 looks at that flag.
    const QSet<QString> named = mode == 2 && movies ? namedByMovies(*movies) : QSet<QString>();
    for (const auto &artist : *this)
        artist->computeStateStyle(mode, named.contains(nameKey(artist->DisplayName())));
}

void TArtistCollection::computeStateStyle(TArtist &artist, const TMovieCollection *movies) const
{
    bool named = false;
    // For one artist, scanning the movies up to the first one naming it costs less than building
    // the whole set.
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
    // The longest of the three lists decides, so an entry absent from a shorter list still counts,
    // its missing parts read as empty.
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
    // A large catalogue names the same people in many movies: the raw names are gathered first,
    // viewed in the movies' own strings, and each distinct one is built and folded once. The
    // gathering is memory-bound; a large catalogue is gathered in two halves side by side.
    struct Gathered
    {
        QSet<QStringView> directors;
        QSet<RawName> cast;
    };
    const auto gather = [&movies](int from, int to, Gathered &into) {
        const auto part = [](const QStringList &list, int i) {
            // Past the end of a shorter list a part is an empty view, as entryName reads it.
            return i < list.size() ? QStringView(list.at(i)) : QStringView();
        };
        into.directors.reserve(to - from);
        into.cast.reserve(2 * (to - from));
        for (int m = from; m < to; ++m) {
            const TMovie &movie = *movies.at(m);
            into.directors.insert(movie.Director());
            const QStringList &lasts = movie.ArtistLastNames.items();
            const QStringList &firsts = movie.ArtistFirstNames.items();
            const QStringList &nicks = movie.ArtistNickNames.items();
            for (int i = 0, n = entryCount(movie); i < n; ++i)
                into.cast.insert({part(lasts, i), part(firsts, i), part(nicks, i)});
        }
    };
    // 30000 movies give half = 15000: the helper gathers movies 0 to 14999 and this thread the
    // rest; 19999 movies give half = 0, no helper starts and this thread gathers all.
    constexpr int ParallelFrom = 20000;
    const int half = movies.count() >= ParallelFrom ? movies.count() / 2 : 0;
    Gathered first;
    Gathered second;
    {
        std::thread helper;
        if (half > 0)
            helper = std::thread(gather, 0, half, std::ref(first));
        gather(half, movies.count(), second);
        // Joined inside the block, before first is read; a std::thread still joinable when
        // destroyed ends the program.
        if (helper.joinable())
            helper.join();
    }
    for (const QStringView director : std::as_const(first.directors))
        second.directors.insert(director);
    for (const RawName &name : std::as_const(first.cast))
        second.cast.insert(name);

    QSet<QString> names;
    names.reserve(second.directors.size() + second.cast.size());
    // Directors are keyed as written; cast entries are first built into full names, as entryName
    // does.
    for (const QStringView director : std::as_const(second.directors))
        names.insert(nameKey(director.toString()));
    // Every cast name is built with the first movie's settings. With no movies the pointer is
    // null, but the cast set is then empty, so it is never dereferenced.
    const TConfiguration *settings = movies.isEmpty() ? nullptr : &movies.at(0)->settings();
    for (const RawName &name : std::as_const(second.cast))
        names.insert(nameKey(BuildFullName(name.last.toString(), name.first.toString(), name.nick.toString(),
                                           false, *settings)));
    return names;
}
