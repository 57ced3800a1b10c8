#pragma once
// The cutting of text lines into columns for the import wizard: the line splitter, the fixed-width
// detection and cuts, the settings of the wizard's panels and the rows of values they give.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TImportSettings
{
    enum class Format { Delimited, Fixed };
    enum class Indicator { None, Quote, SingleQuote };

    Format format = Format::Delimited;
    // 1-based.
    int firstLine = 1;
    bool semicolon = false;
    bool tab = false;
    bool comma = false;
    bool space = false;
    bool other = false;
    QString otherCharacter;
    Indicator indicator = Indicator::None;
    bool ignoreConsecutive = false;
    QString multiValueSeparator = QStringLiteral(",");
    QString fixedMultiValueSeparator = QStringLiteral(",");
    // Fixed width: the column widths in characters, in order.
    QList<int> widths;
    // For each field title, the column mapped to it (1-based; 0 = not mapped).
    QList<int> mapping;

    // The separator characters that are ticked.
    QString separators() const;
    QChar indicatorCharacter() const;
    // The multi-value separator of the panel of the chosen format.
    QString activeMultiValueSeparator() const;
    // The multi-value separator equals a ticked field separator (the delimited panel refuses it).
    bool separatorClash() const;
};

namespace TTextImport {
// Cuts a line into pieces at the separator characters. A piece that starts with the indicator is
// a quoted cell as spreadsheets write it: separators inside it are text, a doubled indicator is one
// indicator, and it closes at an indicator followed by a separator (taken with it) or ending the
// line; an indicator followed by anything else stays in the text and ends the quoted part, the rest
// up to the next separator following as plain text. A quoted cell that never closes runs to the end
// of the line. A separator ending the line gives no empty piece. Linear in the line's length.
QStringList SplitLine(QStringView line, QChar indicator, QStringView separators, bool dropEmpty);
// The widths of the columns that every line from the first one shows apart: a blank followed by
// a non-blank at the same place on every line; the last column takes the rest of the longest line.
QList<int> detectFixedWidths(const QStringList &lines, int firstLine);
int longestLine(const QStringList &lines);
// The consecutive pieces of the widths (the last may be shorter); one piece of the longest line's
// length when there are no widths.
QStringList cutFixed(const QString &line, const QList<int> &widths, int longest);
// The pieces of one line as the chosen format cuts it (not trimmed).
QStringList columns(const QString &line, const TImportSettings &settings, int longest);
// One row per line from the first line to import: the value of each mapped field (a fixed-width
// piece trimmed of blanks), empty for unmapped fields and missing columns. `progress`, when
// given, hears every few thousand lines how many lines were cut.
QList<QStringList> rows(const QStringList &lines, const TImportSettings &settings,
                        const std::function<void(qsizetype)> &progress = {});
// A list field's value: nothing for an empty value; cut at the separator's first character and
// trimmed when the separator occurs in it, every entry keeping its place (empty ones included);
// else the whole value as one entry.
QStringList cutList(const QString &value, const QString &separator);
} // namespace TTextImport
