/*
 * Turns export settings into an "ExportProfile" XML document and applies such a document back to
 * settings. write emits one child element per setting in a fixed order: the separator and export
 * type as keywords, booleans through boolText, numbers as decimal text, and the selected entries
 * under "Fields". read walks the root's children in document order and changes only the settings
 * an element names, plus the type for a "1.0" version, so every other setting keeps what the
 * caller passed in. setDefaultFolder rereads a profile file, applies it to default settings and
 * writes it back whole with the new folder.
 */
#include "texportprofile.h"

#include "tatomicfile.h"
#include "texportfields.h"
#include "tprofilexml.h"
#include "txmlreader.h"
#include "txmlwriter.h"

#include <QFile>

using namespace TProfileXml;

namespace {

// Gives the keyword that read turns back into the separator kind. Other writes its text unchanged,
// so an other separator whose text is "TAB", "NONE", "CRLF" or ";" reads back as that kind, and an
// empty one reads back as Other with empty text.
QString separatorText(const TExportSettings &s)
{
    using Separator = TExportSettings::Separator;
    switch (s.separator) {
    case Separator::None: return QStringLiteral("NONE");
    case Separator::Tab: return QStringLiteral("TAB");
    case Separator::Semicolon: return QStringLiteral(";");
    case Separator::CrLf: return QStringLiteral("CRLF");
    case Separator::Other: return s.otherSeparator;
    }
    return {};
}

// read maps "XML" and "HTML" back; any other text, this function's empty result included, reads as
// Delimited.
QString typeText(TExportType type)
{
    switch (type) {
    case TExportType::Delimited: return QStringLiteral("CSV/TXT");
    case TExportType::Xml: return QStringLiteral("XML");
    case TExportType::Html: return QStringLiteral("HTML");
    }
    return {};
}

} // namespace

// DefaultFolder is omitted when empty, which read reports as an empty folder. read tests the
// Version attribute only for "1.0", so with "2.1" the type comes from the ExportType element
// alone.
QByteArray TExportProfile::write(const TExportSettings &s, const QString &defaultFolder)
{
    TXmlWriter xml;
    xml.startElement("ExportProfile");
    xml.attribute("Version", QStringLiteral("2.1"));
    if (!defaultFolder.isEmpty())
        xml.attribute("DefaultFolder", defaultFolder);
    spacedElement(xml, "Separator", separatorText(s));
    spacedElement(xml, "MultipleSeparator", s.multiValueSeparator);
    spacedElement(xml, "CarriageReturnSeparator", s.lineBreakReplacement);
    xml.textElement("Header", boolText(s.header));
    xml.textElement("ExportClipboard", boolText(s.clipboard));
    xml.textElement("XmlTagsDescription", boolText(s.tagDescriptions));
    xml.textElement("HtmlPresentation", QString::number(int(s.presentation)));
    xml.textElement("HtmlFieldName", boolText(s.htmlFieldNames));
    xml.textElement("HtmlCopyPictures", boolText(s.copyPictures));
    xml.textElement("HtmlPictureHeight", QString::number(s.pictureSize));
    xml.textElement("HtmlPicturesLimit", QString::number(s.pictureLimit));
    xml.textElement("HtmlPicturesHyperlink", boolText(s.pictureHyperlink));
    // read turns CR LF back into line ends before splitting, so the lines come back as they were;
    // an empty template is written as empty text and reads back as one empty line.
    xml.textElement("HtmlTemplate", s.htmlTemplate.join(QStringLiteral("\r\n")));
    xml.textElement("ExportType", typeText(s.type));
    xml.textElement("FilteredItems", boolText(s.filteredOnly));
    xml.startElement("Fields");
    for (const QString &field : s.fields)
        xml.textElement("Field", field);
    xml.endElement();
    xml.endElement();
    return xml.take();
}

// When the document fails to parse, the status stays Unreadable and carries the reader's message;
// when its root is another element, the status is WrongRoot. In both cases the settings are left
// untouched.
TExportProfile::Loaded TExportProfile::read(const QByteArray &bytes, const QStringList &availableTitles,
                                            TExportSettings &s)
{
    using Separator = TExportSettings::Separator;
    Loaded loaded;
    TXmlReader reader(bytes);
    if (!reader.readDocument()) {
        loaded.error = reader.error();
        return loaded;
    }
    const TXmlNode &root = reader.root();
    if (root.name != QLatin1String("ExportProfile")) {
        loaded.status = Loaded::Status::WrongRoot;
        return loaded;
    }
    loaded.status = Loaded::Status::Loaded;
    loaded.defaultFolder = root.attribute(u"DefaultFolder").value_or(QString());
    if (root.attribute(u"Version").value_or(QString()) == QLatin1String("1.0"))
        s.type = TExportType::Delimited;
    // Unknown elements are skipped; a repeated element is applied again, so its last occurrence
    // wins.
    for (const TXmlNode &e : root.children) {
        const QString &t = e.text;
        const QString &n = e.name;
        if (n == QLatin1String("Separator")) {
            if (t == QLatin1String("NONE"))
                s.separator = Separator::None;
            else if (t == QLatin1String("TAB"))
                s.separator = Separator::Tab;
            else if (t == QLatin1String(";"))
                s.separator = Separator::Semicolon;
            else if (t == QLatin1String("CRLF"))
                s.separator = Separator::CrLf;
            else {
                s.separator = Separator::Other;
                s.otherSeparator = t;
            }
        } else if (n == QLatin1String("MultipleSeparator")) {
            s.multiValueSeparator = t;
        } else if (n == QLatin1String("CarriageReturnSeparator")) {
            s.lineBreakReplacement = t;
        } else if (n == QLatin1String("Header")) {
            s.header = readBool(t);
        } else if (n == QLatin1String("ExportClipboard")) {
            s.clipboard = readBool(t);
        } else if (n == QLatin1String("XmlTagsDescription")) {
            s.tagDescriptions = readBool(t);
        } else if (n == QLatin1String("HtmlPresentation")) {
            // Only the number 1 gives Rows; any other number or text gives Columns.
            s.presentation = numberOr(t, 0) == 1 ? TExportSettings::Presentation::Rows
                                                 : TExportSettings::Presentation::Columns;
        } else if (n == QLatin1String("HtmlFieldName")) {
            s.htmlFieldNames = readBool(t);
        } else if (n == QLatin1String("HtmlCopyPictures")) {
            s.copyPictures = readBool(t);
        } else if (n == QLatin1String("HtmlPictureHeight")) {
            // Clamped to 0..400, with 50 passed as numberOr's fallback: "900" gives 400, "-3"
            // gives 0.
            s.pictureSize = qBound(0, numberOr(t, 50), 400);
        } else if (n == QLatin1String("HtmlPicturesLimit")) {
            // Clamped to 0..5: "7" gives 5, "-1" gives 0, meaning no limit.
            s.pictureLimit = qBound(0, numberOr(t, 0), 5);
        } else if (n == QLatin1String("HtmlPicturesHyperlink")) {
            s.pictureHyperlink = readBool(t);
        } else if (n == QLatin1String("HtmlTemplate")) {
            QString text = t;
            // CR LF becomes LF first so that splitting leaves no CR at the end of a line; a lone
            // LF also ends a line.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            s.htmlTemplate = text.split(u'\n');
        } else if (n == QLatin1String("ExportType")) {
            s.type = t == QLatin1String("XML")    ? TExportType::Xml
                     : t == QLatin1String("HTML") ? TExportType::Html
                                                  : TExportType::Delimited;
        } else if (n == QLatin1String("FilteredItems")) {
            s.filteredOnly = readBool(t);
        } else if (n == QLatin1String("Fields")) {
            // The profile's list replaces the current selection; an empty Fields element leaves
            // nothing selected.
            s.fields.clear();
            for (const TXmlNode &field : e.children) {
                if (field.name != QLatin1String("Field"))
                    continue;
                // A custom separator entry is always kept, even a second identical one, while a
                // title is kept only when the caller offers it and only at its first occurrence.
                if (TExportFields::isCustomSeparator(field.text)
                    || (availableTitles.contains(field.text) && !s.fields.contains(field.text)))
                    s.fields.append(field.text);
            }
        }
    }
    return loaded;
}

bool TExportProfile::setDefaultFolder(const QString &profilePath, const QString &folder, QString *error)
{
    QFile in(profilePath);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    TExportSettings settings;
    settings.fields.clear();
    const QByteArray bytes = in.readAll();
    in.close();
    // Every field the profile names is kept, whatever the kind that reads it later.
    TXmlReader reader(bytes);
    // The titles are taken from the document itself so that read's filter rejects none of its
    // Field entries; if the document does not parse, the list stays empty and read fails below.
    QStringList titles;
    if (reader.readDocument()) {
        for (const TXmlNode &e : reader.root().children) {
            if (e.name == QLatin1String("Fields")) {
                for (const TXmlNode &field : e.children)
                    titles.append(field.text);
            }
        }
    }
    if (read(bytes, titles, settings).status != Loaded::Status::Loaded) {
        if (error)
            *error = reader.error();
        return false;
    }
    // The file is rebuilt from the settings, so elements read does not know are dropped, the known
    // ones take write's order and clamped numbers are saved clamped.
    return TAtomicFile::write(profilePath, write(settings, folder), error);
}
