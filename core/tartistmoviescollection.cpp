/*
 * Keeps a list of movie copies for the selected artists: update() decides whether the selection
 * changed, rebuild() fills the list from the movie database, and refreshFromSources() reapplies
 * the sources' values. The selected names, joined one per line, are remembered so that an
 * unchanged selection is not rebuilt.
 */
#include "tartistmoviescollection.h"

#include "tartistcollection.h"

namespace {

// Joins the display names with newlines, so the key depends on the order of the selection as well
// as on its names.
QString selectedNames(const QList<TArtist *> &selected)
{
    QStringList names;
    for (const TArtist *artist : selected)
        names.append(artist->DisplayName());
    return names.join(QLatin1Char('\n'));
}

} // namespace

bool TArtistMoviesCollection::update(const QList<TArtist *> &selected, const TMovieCollection &movies,
                                     int artistCount)
{
    const QString names = selectedNames(selected);
    // The rebuild is skipped only when a list exists, the names match the last build and there are
    // at least two artists; with one artist or none it always rebuilds.
    if (m_built && names == m_lastNames && artistCount > 1)
        return false;
    rebuild(selected, movies);
    return true;
}

void TArtistMoviesCollection::rebuild(const QList<TArtist *> &selected, const TMovieCollection &movies)
{
    clear();
    m_lastNames = selectedNames(selected);
    m_built = true;
    for (const TArtist *artist : selected) {
        const QString key = TArtistCollection::nameKey(artist->DisplayName());
        for (const auto &movie : movies) {
            if (TArtistCollection::nameKey(movie->Director()) == key) {
                // A director match adds the movie once with empty role and character and skips the
                // artist entries, so one artist is not listed twice for the same movie.
                addCopy(movie.get(), QString(), QString());
                continue;
            }
            for (int i = 0, n = TArtistCollection::entryCount(*movie); i < n; ++i) {
                // Only the first entry bearing the name is used; role and character come from the
                // same index, value() giving empty text when those lists are shorter.
                if (TArtistCollection::nameKey(TArtistCollection::entryName(*movie, i)) == key) {
                    addCopy(movie.get(), movie->ArtistRoles.items().value(i),
                            movie->ArtistCharacters.items().value(i));
                    break;
                }
            }
        }
    }
}

void TArtistMoviesCollection::reset()
{
    clear();
    m_lastNames.clear();
    m_built = false;
}

void TArtistMoviesCollection::refreshFromSources()
{
    for (const auto &copy : *this) {
        copy->refreshFromSource();
        // refreshFromSource rewrites the cells, so showRole puts the artist's role and character
        // back from the display overrides.
        showRole(*copy);
    }
}

void TArtistMoviesCollection::addCopy(TMovie *source, const QString &role, const QString &character)
{
    TMovie *copy = addCopyOf(source);
    copy->setDisplayCell(MovieCol::ArtistRole, role);
    copy->setDisplayCell(MovieCol::ArtistCharacter, character);
    showRole(*copy);
}

void TArtistMoviesCollection::showRole(TMovie &copy)
{
    // An empty display override shows the cell, which mirrors the movie's first artist entry:
    // the copy's cells hold this artist's role and character so that an empty one shows empty.
    copy.setCell(MovieCol::ArtistRole, copy.DisplayCells.value(MovieCol::ArtistRole));
    copy.setCell(MovieCol::ArtistCharacter, copy.DisplayCells.value(MovieCol::ArtistCharacter));
}
