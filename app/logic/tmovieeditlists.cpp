/*
 * Holds the editor's working copies of a movie's artist, language and subtitle entries, with a
 * mark per group whose source lists differ. load fills them from a movie. The add, replace,
 * remove, move and deleteAll calls change them as the dialog is used. lines renders each group for
 * its box, and writeTo copies back every group that is not marked.
 */
#include "tmovieeditlists.h"

#include "tmovie.h"
#include "tmoviedisplaylines.h"

void TMovieEditLists::load(const TMovie &movie)
{
    clear();
    // A mixed group is left empty, so its box shows nothing and writeTo leaves the movie's own
    // list as it is.
    artistsMixed = TMovieDisplayLines::artistsUndecided(movie);
    if (!artistsMixed) {
        for (int i = 0, n = movie.ArtistLastNames.count(); i < n; ++i)
            artists.append(TMovieDisplayLines::artistEntry(movie, i));
    }
    languagesMixed = TMovieDisplayLines::languagesUndecided(movie);
    if (!languagesMixed) {
        // Formats is read at the language's index; a missing format becomes an empty string, so
        // every language still gets an entry.
        for (int i = 0, n = movie.Languages.count(); i < n; ++i)
            languages.append({movie.Languages.at(i), movie.Formats.items().value(i)});
    }
    subtitlesMixed = TMovieDisplayLines::subtitlesUndecided(movie);
    if (!subtitlesMixed)
        subtitles = movie.Subtitles.items();
}

void TMovieEditLists::clear()
{
    artists.clear();
    languages.clear();
    subtitles.clear();
    artistsMixed = languagesMixed = subtitlesMixed = false;
}

int TMovieEditLists::count(Group group) const
{
    switch (group) {
    case Group::Artists: return int(artists.size());
    case Group::Languages: return int(languages.size());
    case Group::Subtitles: break;
    }
    return int(subtitles.size());
}

bool TMovieEditLists::isMixed(Group group) const
{
    // Reads the mark through the same switch as mixedMark. The cast only drops const to reuse it,
    // and the mark is not changed.
    return const_cast<TMovieEditLists *>(this)->mixedMark(group);
}

bool &TMovieEditLists::mixedMark(Group group)
{
    // Subtitles, like any value outside the three cases, ends at the final return, so every path
    // returns a reference to a real field.
    switch (group) {
    case Group::Artists: return artistsMixed;
    case Group::Languages: return languagesMixed;
    case Group::Subtitles: break;
    }
    return subtitlesMixed;
}

QStringList TMovieEditLists::lines(Group group, const TConfiguration &settings) const
{
    QStringList result;
    switch (group) {
    case Group::Artists:
        for (const TMovieArtistEntry &entry : artists)
            result.append(TMovieDisplayLines::artistLine(entry, settings));
        break;
    case Group::Languages:
        for (const TMovieLanguageEntry &entry : languages)
            result.append(TMovieDisplayLines::languageLine(entry.language, entry.format, settings));
        break;
    case Group::Subtitles:
        for (const QString &subtitle : subtitles)
            result.append(TMovieDisplayLines::subtitleLine(subtitle, settings));
        break;
    }
    return result;
}

namespace {

bool hasName(const TMovieArtistEntry &entry)
{
    return !entry.lastName.isEmpty() || !entry.firstName.isEmpty() || !entry.nickName.isEmpty();
}

} // namespace

bool TMovieEditLists::addArtist(const TMovieArtistEntry &entry, const TConfiguration &settings)
{
    // The mark is cleared before the checks. Even a rejected add therefore makes the group count
    // as decided, and writeTo will write it.
    artistsMixed = false;
    // Duplicates are judged by the line the box would show under the current settings, not by the
    // entry's fields.
    if (!hasName(entry) || lines(Group::Artists, settings).contains(TMovieDisplayLines::artistLine(entry, settings)))
        return false;
    artists.append(entry);
    return true;
}

bool TMovieEditLists::addLanguage(const TMovieLanguageEntry &entry, const TConfiguration &settings)
{
    languagesMixed = false;
    if (entry.language.trimmed().isEmpty()
        || lines(Group::Languages, settings)
               .contains(TMovieDisplayLines::languageLine(entry.language, entry.format, settings)))
        return false;
    languages.append(entry);
    return true;
}

bool TMovieEditLists::addSubtitle(const QString &subtitle, const TConfiguration &settings)
{
    subtitlesMixed = false;
    if (subtitle.trimmed().isEmpty()
        || lines(Group::Subtitles, settings).contains(TMovieDisplayLines::subtitleLine(subtitle, settings)))
        return false;
    subtitles.append(subtitle);
    return true;
}

bool TMovieEditLists::replaceArtist(int i, const TMovieArtistEntry &entry, const TConfiguration &settings)
{
    // The new line is compared with every line in the box, entry i's own included. Replacing an
    // entry with one that shows the same line returns false and changes nothing.
    if (i < 0 || i >= artists.size() || !hasName(entry)
        || lines(Group::Artists, settings).contains(TMovieDisplayLines::artistLine(entry, settings)))
        return false;
    artists[i] = entry;
    return true;
}

bool TMovieEditLists::replaceLanguage(int i, const TMovieLanguageEntry &entry, const TConfiguration &settings)
{
    if (i < 0 || i >= languages.size() || entry.language.trimmed().isEmpty()
        || lines(Group::Languages, settings)
               .contains(TMovieDisplayLines::languageLine(entry.language, entry.format, settings)))
        return false;
    languages[i] = entry;
    return true;
}

bool TMovieEditLists::replaceSubtitle(int i, const QString &subtitle, const TConfiguration &settings)
{
    if (i < 0 || i >= subtitles.size() || subtitle.trimmed().isEmpty()
        || lines(Group::Subtitles, settings).contains(TMovieDisplayLines::subtitleLine(subtitle, settings)))
        return false;
    subtitles[i] = subtitle;
    return true;
}

void TMovieEditLists::remove(Group group, int i)
{
    // Out-of-range indexes, negative ones included, are ignored.
    if (i < 0 || i >= count(group))
        return;
    switch (group) {
    case Group::Artists: artists.removeAt(i); break;
    case Group::Languages: languages.removeAt(i); break;
    case Group::Subtitles: subtitles.removeAt(i); break;
    }
}

// Both positions are range-checked. moveUp at index 0 asks for -1, and moveDown at the last index
// asks for size(); both return false without touching the list.
template <typename T>
bool TMovieEditLists::move(QList<T> &list, int from, int to)
{
    if (from < 0 || from >= list.size() || to < 0 || to >= list.size())
        return false;
    list.move(from, to);
    return true;
}

bool TMovieEditLists::moveUp(Group group, int i)
{
    switch (group) {
    case Group::Artists: return move(artists, i, i - 1);
    case Group::Languages: return move(languages, i, i - 1);
    case Group::Subtitles: break;
    }
    return move(subtitles, i, i - 1);
}

bool TMovieEditLists::moveDown(Group group, int i)
{
    switch (group) {
    case Group::Artists: return move(artists, i, i + 1);
    case Group::Languages: return move(languages, i, i + 1);
    case Group::Subtitles: break;
    }
    return move(subtitles, i, i + 1);
}

void TMovieEditLists::deleteAll(Group group)
{
    switch (group) {
    case Group::Artists: artists.clear(); break;
    case Group::Languages: languages.clear(); break;
    case Group::Subtitles: subtitles.clear(); break;
    }
    // Clearing the mark as well makes writeTo write the empty group into every movie, instead of
    // leaving each movie's list in place.
    mixedMark(group) = false;
}

void TMovieEditLists::writeTo(TMovie &movie) const
{
    if (!artistsMixed)
        movie.setArtists(artists);
    if (!languagesMixed) {
        // Languages and formats are split from the same entries in one loop, so the two lists keep
        // the same length and order.
        QStringList language, format;
        for (const TMovieLanguageEntry &entry : languages) {
            language.append(entry.language);
            format.append(entry.format);
        }
        movie.Languages.assign(language);
        movie.Formats.assign(format);
    }
    if (!subtitlesMixed)
        movie.Subtitles.assign(subtitles);
}
