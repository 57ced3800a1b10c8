#include "ttextimport.h"

QString TImportSettings::separators() const
{
    QString result;
    if (semicolon)
        result += u';';
    if (tab)
        result += u'\t';
    if (comma)
        result += u',';
    if (space)
        result += u' ';
    if (other && !otherCharacter.isEmpty())
        result += otherCharacter.at(0);
    return result;
}

QChar TImportSettings::indicatorCharacter() const
{
    switch (indicator) {
    case Indicator::None: return {};
    case Indicator::Quote: return u'"';
    case Indicator::SingleQuote: return u'\'';
    }
    return {};
}

QString TImportSettings::activeMultiValueSeparator() const
{
    return format == Format::Fixed ? fixedMultiValueSeparator : multiValueSeparator;
}

bool TImportSettings::separatorClash() const
{
    const QString &m = multiValueSeparator;
    if (m.isEmpty())
        return false;
    return (semicolon && m == QLatin1String(";")) || (tab && m == QLatin1String("\t"))
           || (comma && m == QLatin1String(",")) || (space && m == QLatin1String(" "))
           || (other && m == otherCharacter);
}

namespace TTextImport {

QStringList SplitLine(QStringView line, QChar indicator, QStringView separators, bool dropEmpty)
{
    QStringList result;
    const qsizetype length = line.size();
    const auto isSeparator = [&separators](QChar c) { return separators.contains(c); };
    const auto add = [&](const QString &piece) {
        if (!dropEmpty || !piece.isEmpty())
            result.append(piece);
    };
    // One pass over the line: every character is looked at once, whatever the quotes.
    qsizetype pos = 0;
    while (pos < length) {
        if (!indicator.isNull() && line[pos] == indicator) {
            // A quoted cell, as spreadsheets write it: separators inside are text, a doubled
            // indicator is one, and the indicator before a separator or the line's end closes it
            // (the separator is taken with it). An indicator followed by anything else also ends
            // the quoted part but stays in the text, and the cell goes on as a plain one up to the
            // next separator. A cell that never closes runs to the end of the line.
            QString piece;
            qsizetype j = pos + 1;
            qsizetype run = j;
            bool closed = false;
            while (j < length && !closed) {
                if (line[j] != indicator) {
                    ++j;
                } else if (j + 1 == length || isSeparator(line[j + 1])) {
                    piece += line.sliced(run, j - run);
                    pos = j + 2;
                    closed = true;
                } else if (line[j + 1] == indicator) {
                    piece += line.sliced(run, j + 1 - run);
                    j += 2;
                    run = j;
                } else {
                    qsizetype end = j + 1;
                    while (end < length && !isSeparator(line[end]))
                        ++end;
                    piece += line.sliced(run, end - run);
                    pos = end + 1;
                    closed = true;
                }
            }
            if (!closed) {
                piece += line.sliced(run, length - run);
                pos = length;
            }
            add(piece);
            continue;
        }
        qsizetype end = pos;
        while (end < length && !isSeparator(line[end]))
            ++end;
        add(line.sliced(pos, end - pos).toString());
        pos = end + 1;
    }
    return result;
}

int longestLine(const QStringList &lines)
{
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    return int(longest);
}

QList<int> detectFixedWidths(const QStringList &lines, int firstLine)
{
    const int longest = longestLine(lines);
    const qsizetype from = std::max(0, firstLine - 1);
    QList<int> widths;
    int sum = 0;
    // Positions are 1-based: position i starts a column when the character before it is blank.
    for (int i = 2; i <= longest - 1; ++i) {
        bool boundary = from < lines.size();
        for (qsizetype l = from; boundary && l < lines.size(); ++l) {
            const QString &line = lines.at(l);
            boundary = line.size() > i && line.at(i - 2).isSpace() && !line.at(i - 1).isSpace();
        }
        if (boundary) {
            widths.append(i - 1 - sum);
            sum = i - 1;
        }
    }
    widths.append(longest - sum);
    return widths;
}

QStringList cutFixed(const QString &line, const QList<int> &widths, int longest)
{
    QStringList pieces;
    qsizetype start = 0;
    const QList<int> used = widths.isEmpty() ? QList<int>{longest} : widths;
    for (const int width : used) {
        pieces.append(start < line.size() ? line.mid(start, width) : QString());
        start += width;
    }
    return pieces;
}

QStringList columns(const QString &line, const TImportSettings &settings, int longest)
{
    if (settings.format == TImportSettings::Format::Fixed)
        return cutFixed(line, settings.widths, longest);
    return SplitLine(line, settings.indicatorCharacter(), settings.separators(), settings.ignoreConsecutive);
}

QList<QStringList> rows(const QStringList &lines, const TImportSettings &settings,
                        const std::function<void(qsizetype)> &progress)
{
    QList<QStringList> result;
    const int longest = longestLine(lines);
    const bool fixed = settings.format == TImportSettings::Format::Fixed;
    const qsizetype from = std::max(0, settings.firstLine - 1);
    result.reserve(std::max<qsizetype>(0, lines.size() - from));
    for (qsizetype l = from; l < lines.size(); ++l) {
        const QStringList pieces = columns(lines.at(l), settings, longest);
        QStringList row;
        row.reserve(settings.mapping.size());
        for (const int column : settings.mapping) {
            const QString value = column > 0 && column <= pieces.size() ? pieces.at(column - 1) : QString();
            row.append(fixed ? value.trimmed() : value);
        }
        result.append(row);
        if (progress && (l - from) % 4096 == 4095)
            progress(l - from + 1);
    }
    return result;
}

QStringList cutList(const QString &value, const QString &separator)
{
    if (value.isEmpty())
        return {};
    if (separator.isEmpty() || !value.contains(separator))
        return {value};
    // Every entry keeps its place, an empty one included: the n-th format belongs to the n-th
    // language, the n-th first name to the n-th last name.
    QStringList entries = value.split(separator.at(0));
    for (QString &entry : entries)
        entry = entry.trimmed();
    return entries;
}

} // namespace TTextImport
