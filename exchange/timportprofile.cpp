/*
 * Writes and reads the import wizard's settings as an XML document rooted at ImportProfile. write
 * puts the format and the first line, then either the fixed-width columns or the delimiter
 * choices, then one Field per title with its column number. read parses the document, rejects any
 * other root, pads the mapping to the titles and applies each known child element. It ignores
 * unknown elements and keeps numbers within the bounds declared in the header.
 */
#include "timportprofile.h"

#include "tprofilexml.h"
#include "txmlreader.h"
#include "txmlwriter.h"

using namespace TProfileXml;

QByteArray TImportProfile::write(const TImportSettings &s, const QStringList &titles)
{
    const bool fixed = s.format == TImportSettings::Format::Fixed;
    TXmlWriter xml;
    xml.startElement("ImportProfile");
    xml.attribute("Version", QStringLiteral("1.0"));
    // Any format other than Fixed is written as DELIMITED.
    xml.textElement("OriginDataFormat", fixed ? QStringLiteral("FIXED") : QStringLiteral("DELIMITED"));
    xml.textElement("Header", QString::number(s.firstLine));
    if (fixed) {
        spacedElement(xml, "FixedMultipleFields", s.fixedMultiValueSeparator);
        xml.startElement("Columns");
        for (const int width : s.widths)
            xml.textElement("Column", QString::number(width));
        xml.endElement();
    } else {
        xml.textElement("SemiColumn", boolText(s.semicolon));
        xml.textElement("Tabulate", boolText(s.tab));
        xml.textElement("Comma", boolText(s.comma));
        xml.textElement("Space", boolText(s.space));
        xml.textElement("Other", boolText(s.other));
        spacedElement(xml, "OtherCharacter", s.otherCharacter);
        // The single quote is written as "SIMPLE QUOTE"; read maps any text other than NONE and
        // QUOTE back to it.
        xml.textElement("TextIndicator", s.indicator == TImportSettings::Indicator::None    ? QStringLiteral("NONE")
                                         : s.indicator == TImportSettings::Indicator::Quote ? QStringLiteral("QUOTE")
                                                                                            : QStringLiteral("SIMPLE QUOTE"));
        xml.textElement("IgnoreConsecutiveSeparator", boolText(s.ignoreConsecutive));
        spacedElement(xml, "MultipleFields", s.multiValueSeparator);
    }
    xml.startElement("Fields");
    for (int i = 0; i < titles.size(); ++i) {
        xml.startElement("Field");
        // A title beyond the mapping's size is written with 0, the same value read gives to an
        // unmapped field.
        xml.attribute("Value", QString::number(i < s.mapping.size() ? s.mapping.at(i) : 0));
        xml.text(titles.at(i));
        xml.endElement();
    }
    xml.endElement();
    xml.endElement();
    return xml.take();
}

TImportProfile::Loaded TImportProfile::read(const QByteArray &bytes, const QStringList &titles, TImportSettings &s)
{
    Loaded loaded;
    TXmlReader reader(bytes);
    // An unparsable document leaves the status at Unreadable with the reader's error, and the
    // settings are untouched.
    if (!reader.readDocument()) {
        loaded.error = reader.error();
        return loaded;
    }
    const TXmlNode &root = reader.root();
    if (root.name != QLatin1String("ImportProfile")) {
        loaded.status = Status::WrongRoot;
        return loaded;
    }
    loaded.status = Status::Loaded;
    // Padding keeps s.mapping[at] below in range for every title index; existing entries are kept.
    while (s.mapping.size() < titles.size())
        s.mapping.append(0);
    for (const TXmlNode &e : root.children) {
        const QString &n = e.name;
        const QString &t = e.text;
        // fixed follows the settings at each element, so any element placed before
        // OriginDataFormat is judged by the format the settings had before.
        const bool fixed = s.format == TImportSettings::Format::Fixed;
        if (n == QLatin1String("OriginDataFormat")) {
            // Any text other than DELIMITED selects Fixed.
            s.format = t == QLatin1String("DELIMITED") ? TImportSettings::Format::Delimited : TImportSettings::Format::Fixed;
        } else if (n == QLatin1String("Header")) {
            // A Header below 1 or not a number gives 1: both "0" and "abc" give 1.
            s.firstLine = std::max(1, numberOr(t, 1));
        } else if (n == QLatin1String("Fields")) {
            for (const TXmlNode &field : e.children) {
                // Fields are matched by title text, not by position; an unknown title or an
                // element not named Field is skipped, and a repeated title takes the later column.
                const qsizetype at = titles.indexOf(field.text);
                if (field.name == QLatin1String("Field") && at >= 0) {
                    const int column = numberOr(field.attribute(u"Value").value_or(QString()), 0);
                    // A column outside 1 to MaxColumns, or a missing or non-numeric Value, maps to
                    // 0, so "5000" gives 0.
                    s.mapping[at] = column > 0 && column <= MaxColumns ? column : 0;
                }
            }
        } else if (fixed) {
            if (n == QLatin1String("FixedMultipleFields")) {
                s.fixedMultiValueSeparator = t;
            } else if (n == QLatin1String("Columns")) {
                // The widths are replaced, not merged: a width of 0, a negative or an unreadable
                // one is skipped, 70000 becomes 65535, and columns past the 4096th are dropped.
                s.widths.clear();
                for (const TXmlNode &column : e.children) {
                    const int width = numberOr(column.text, 0);
                    if (column.name == QLatin1String("Column") && width > 0 && s.widths.size() < MaxColumns)
                        s.widths.append(std::min(width, MaxColumnWidth));
                }
            }
        } else if (n == QLatin1String("SemiColumn")) {
            s.semicolon = readBool(t);
        } else if (n == QLatin1String("Tabulate")) {
            s.tab = readBool(t);
        } else if (n == QLatin1String("Comma")) {
            s.comma = readBool(t);
        } else if (n == QLatin1String("Space")) {
            s.space = readBool(t);
        } else if (n == QLatin1String("Other")) {
            s.other = readBool(t);
        } else if (n == QLatin1String("OtherCharacter")) {
            s.otherCharacter = t;
        } else if (n == QLatin1String("TextIndicator")) {
            s.indicator = t == QLatin1String("NONE")    ? TImportSettings::Indicator::None
                          : t == QLatin1String("QUOTE") ? TImportSettings::Indicator::Quote
                                                        : TImportSettings::Indicator::SingleQuote;
        } else if (n == QLatin1String("IgnoreConsecutiveSeparator")) {
            s.ignoreConsecutive = readBool(t);
        } else if (n == QLatin1String("MultipleFields")) {
            s.multiValueSeparator = t;
        }
    }
    return loaded;
}
