#pragma once
// The lines that the movie editor and the read-only movie sheet show in their artist, language
// and subtitle boxes: one line per entry of the movie's parallel lists.
#include "tmovieartistentry.h"

#include <QString>
#include <QStringList>

class TConfiguration;
class TMovie;

namespace TMovieDisplayLines {

// The name (nickname alone when there is one), " (role)" in the role case style, " - character".
QString artistLine(const TMovieArtistEntry &entry, const TConfiguration &settings);
// The language, then " (format)"; both in the role case style; the replacement text of empty
// fields counts as empty.
QString languageLine(const QString &language, const QString &format, const TConfiguration &settings);
QString subtitleLine(const QString &subtitle, const TConfiguration &settings);

// The movie's entries at position i of its artist lists (a missing item reads as empty).
TMovieArtistEntry artistEntry(const TMovie &movie, int i);

QStringList artists(const TMovie &movie, const TConfiguration &settings);
QStringList languages(const TMovie &movie, const TConfiguration &settings);
QStringList subtitles(const TMovie &movie, const TConfiguration &settings);

// A list group that stands for several movies whose lists differ: its only entry holds "...".
bool artistsUndecided(const TMovie &movie);
bool languagesUndecided(const TMovie &movie);
bool subtitlesUndecided(const TMovie &movie);

} // namespace TMovieDisplayLines
