/*
 * Splits the Bonus setting into preset lines and separator entries (those starting with "[Sep]"),
 * joins the two parts back, and turns the user's chosen lines into bonus text. compose expands the
 * separator marker into the text of every separator entry and ends each line with "\r\n".
 * fromMovies gathers the distinct bonus lines already present in a movie collection.
 */
#include "tbonuschoice.h"

#include "tmoviecollection.h"
#include "ttexthelpers.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

namespace TBonusChoice {

QString separatorMarker()
{
    return QStringLiteral("<Séparateur>");
}

QString separatorPrefix()
{
    return QStringLiteral("[Sep]");
}

// Example: current "Trailer", replace false, chosenLines {"Interview", "<Séparateur>"} and setting
// {"[Sep]---"} give "Trailer\r\nInterview\r\n---\r\n".
QString compose(const QString &current, bool replace, const QStringList &chosenLines,
                const QStringList &bonusSetting)
{
    QString text = replace ? QString() : current;
    // Appended bonus lines start on a line of their own, not at the end of the user's last line.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        text += QStringLiteral("\r\n");
    const QStringList separators = separatorLines(bonusSetting);
    for (const QString &line : chosenLines) {
        // With no separator entries in the setting, the marker adds nothing to the text.
        if (line == separatorMarker()) {
            for (const QString &separator : separators)
                text += separator + QStringLiteral("\r\n");
        } else {
            text += line + QStringLiteral("\r\n");
        }
    }
    return text;
}

QStringList presetLines(const QStringList &bonusSetting)
{
    QStringList lines;
    for (const QString &entry : bonusSetting) {
        if (!entry.startsWith(separatorPrefix()))
            lines << entry;
    }
    return lines;
}

QStringList separatorLines(const QStringList &bonusSetting)
{
    QStringList lines;
    for (const QString &entry : bonusSetting) {
        if (entry.startsWith(separatorPrefix()))
            lines << entry.mid(separatorPrefix().size());
    }
    return lines;
}

// For entries that begin with the prefix, this undoes presetLines and separatorLines.
QStringList join(const QStringList &presetLines, const QStringList &separatorLines)
{
    QStringList setting = presetLines;
    for (const QString &line : separatorLines)
        setting << separatorPrefix() + line;
    return setting;
}

QStringList fromMovies(const TMovieCollection &movies)
{
    QStringList lines;
    QSet<QString> seen;
    for (const auto &movie : movies) {
        for (const QString &line : splitLines(movie->Bonus())) {
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty())
                continue;
            // Case folding makes "Trailer" and "trailer" count once; the spelling met first is
            // kept.
            const QString key = trimmed.toCaseFolded();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            lines << trimmed;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort is stable, so lines the collator finds equal keep the order in which the movies
    // gave them.
    std::stable_sort(lines.begin(), lines.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return lines;
}

QStringList availableLines(const QStringList &bonusSetting)
{
    QStringList lines;
    for (const QString &entry : bonusSetting) {
        // Unlike presetLines, this leaves out an entry holding "[Sep]" anywhere, not only at its
        // start.
        if (!entry.contains(separatorPrefix()))
            lines << entry;
    }
    return lines;
}

bool hasSeparator(const QStringList &bonusSetting)
{
    return std::any_of(bonusSetting.cbegin(), bonusSetting.cend(),
                       [](const QString &entry) { return entry.contains(separatorPrefix()); });
}

} // namespace TBonusChoice
