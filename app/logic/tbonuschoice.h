#pragma once
// The bonus lists of the movie editor: the Bonus setting holds the preset bonus lines and, each
// behind the prefix "[Sep]", the lines that separate the discs of a box set. These functions
// build the bonus text after a choice, split and join the setting for its management dialog,
// and gather the bonus lines already used in the movies.
#include <QString>
#include <QStringList>

class TMovieCollection;

namespace TBonusChoice {

// The line of the bonus chooser that stands for the disc separator.
QString separatorMarker(); // "<Séparateur>"
// The prefix of the separator entries of the Bonus setting.
QString separatorPrefix(); // "[Sep]"

// The bonus text after the user chose chosenLines: each line followed by "\r\n", the separator
// marker giving every separator entry's text; appended to current unless replace.
QString compose(const QString &current, bool replace, const QStringList &chosenLines,
                const QStringList &bonusSetting);
// The entries not beginning with "[Sep]".
QStringList presetLines(const QStringList &bonusSetting);
// The entries beginning with "[Sep]", without the prefix.
QStringList separatorLines(const QStringList &bonusSetting);
// The setting made of the preset lines followed by the separator lines, each prefixed.
QStringList join(const QStringList &presetLines, const QStringList &separatorLines);
// The distinct non-empty lines of every movie's Bonus text, sorted, case ignored.
QStringList fromMovies(const TMovieCollection &movies);

// The lines the bonus chooser offers: the entries that do not contain "[Sep]".
QStringList availableLines(const QStringList &bonusSetting);
// Whether the chooser's separator button has something to insert.
bool hasSeparator(const QStringList &bonusSetting);

} // namespace TBonusChoice
