/*
 * Builds the display lines for a movie's artist, language and subtitle lists by walking its
 * parallel lists position by position, and tells when a one-entry list stands for several
 * differing movies. Each list function turns position i into one line through the matching line
 * function. The other lists are read with value(i), so a shorter list gives empty text there.
 */
#include "tmoviedisplaylines.h"

#include "tconfiguration.h"
#include "tmovie.h"
#include "ttexthelpers.h"

namespace TMovieDisplayLines {

namespace {

// The replacement text counts as empty only while ReplaceEmptyFields is on; languageLine then
// leaves out the " (format)" part for it.
QString shownValue(const QString &value, const TConfiguration &settings)
{
    if (settings.ReplaceEmptyFields && value == settings.ReplacementString)
        return QString();
    return ApplyCaseStyle(value, settings.RoleCaseLetter);
}

} // namespace

QString artistLine(const TMovieArtistEntry &entry, const TConfiguration &settings)
{
    QString line = BuildFullName(entry.lastName, entry.firstName, entry.nickName, false, settings);
    // Only the role takes the case style; the character is added as stored.
    if (!entry.role.isEmpty())
        line += QStringLiteral(" (") + ApplyCaseStyle(entry.role, settings.RoleCaseLetter) + u')';
    if (!entry.character.isEmpty())
        line += QStringLiteral(" - ") + entry.character;
    return line;
}

QString languageLine(const QString &language, const QString &format, const TConfiguration &settings)
{
    QString line = shownValue(language, settings);
    const QString shownFormat = shownValue(format, settings);
    if (!shownFormat.isEmpty())
        line += QStringLiteral(" (") + shownFormat + u')';
    return line;
}

QString subtitleLine(const QString &subtitle, const TConfiguration &settings)
{
    return shownValue(subtitle, settings);
}

TMovieArtistEntry artistEntry(const TMovie &movie, int i)
{
    return {movie.ArtistLastNames.items().value(i), movie.ArtistFirstNames.items().value(i),
            movie.ArtistNickNames.items().value(i), movie.ArtistRoles.items().value(i),
            movie.ArtistCharacters.items().value(i)};
}

QStringList artists(const TMovie &movie, const TConfiguration &settings)
{
    QStringList lines;
    // The count comes from the last-name list alone, so extra entries in the other artist lists
    // are never shown.
    for (int i = 0, n = movie.ArtistLastNames.count(); i < n; ++i)
        lines.append(artistLine(artistEntry(movie, i), settings));
    return lines;
}

QStringList languages(const TMovie &movie, const TConfiguration &settings)
{
    QStringList lines;
    // Languages sets the count: a format past the last language is dropped, and a missing format
    // gives no brackets.
    for (int i = 0, n = movie.Languages.count(); i < n; ++i)
        lines.append(languageLine(movie.Languages.at(i), movie.Formats.items().value(i), settings));
    return lines;
}

QStringList subtitles(const TMovie &movie, const TConfiguration &settings)
{
    QStringList lines;
    for (const QString &subtitle : movie.Subtitles.items())
        lines.append(subtitleLine(subtitle, settings));
    return lines;
}

bool artistsUndecided(const TMovie &movie)
{
    // Only a list of exactly one entry can be undecided; the mixed value in any of its five fields
    // makes it so.
    if (movie.ArtistLastNames.count() != 1)
        return false;
    const TMovieArtistEntry entry = artistEntry(movie, 0);
    const QString mixed = MixedValue();
    return entry.lastName == mixed || entry.firstName == mixed || entry.nickName == mixed || entry.role == mixed
        || entry.character == mixed;
}

bool languagesUndecided(const TMovie &movie)
{
    const QString mixed = MixedValue();
    return movie.Languages.count() == 1
        && (movie.Languages.at(0) == mixed || movie.Formats.items().value(0) == mixed);
}

bool subtitlesUndecided(const TMovie &movie)
{
    return movie.Subtitles.count() == 1 && movie.Subtitles.at(0) == MixedValue();
}

} // namespace TMovieDisplayLines
