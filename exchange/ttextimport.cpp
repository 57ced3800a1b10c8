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
    const auto add = [&](QStringView piece) {
        if (!dropEmpty || !piece.isEmpty())
            result.append(piece.toString());
    };
    qsizetype pos = 0;
    while (pos < length) {
        const bool quoted = !indicator.isNull() && line[pos] == indicator;
        if (quoted) {
            ++pos;
            qsizetype close = -1;
            for (qsizetype j = pos; j < length; ++j) {
                if (line[j] == indicator && (j + 1 == length || isSeparator(line[j + 1]))) {
                    close = j;
                    break;
                }
            }
            if (close >= 0) {
                add(line.sliced(pos, close - pos));
                // The separator after the closing indicator then gives an empty plain piece.
                pos = close + 1;
                continue;
            }
        }
        qsizetype end = pos;
        while (end < length && !isSeparator(line[end]))
            ++end;
        add(line.sliced(pos, end - pos));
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
    if (separator.isEmpty() || !value.contains(separator))
        return {value};
    QStringList entries = SplitLine(value, QChar(), QStringView(separator).first(1), true);
    for (QString &entry : entries)
        entry = entry.trimmed();
    return entries;
}

} // namespace TTextImport
