/*
 * Writes an export source as one XML document. write opens the root element with its version and,
 * for a whole movie database, its name and description. It then calls writeRecord for each
 * exported record in turn. writeRecord gives every field spec of TXmlSchema its own element, and
 * the spec's type decides whether the cell becomes text, an attribute or child elements. Output
 * collects in a TXmlWriter and goes to the device in pieces of 64 KiB or more; the rest follows
 * once the root is closed.
 */
#include "txmlexport.h"

#include "tboundstringlist.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tmovie.h"
#include "ttexthelpers.h"
#include "txmlschema.h"
#include "txmlwriter.h"

#include <QFileInfo>
#include <QIODevice>

namespace {

// Movies and loans carry their Id as an attribute, and other kinds carry none. With descriptions
// set, each field and list entry that the schema describes also gets a Description attribute.
void writeRecord(TXmlWriter &xml, TExchangeKind kind, const TGridRow &row, const TConfiguration &settings,
                 bool descriptions)
{
    using Type = TXmlFieldSpec::Type;
    xml.startElement(TExchangeTexts::recordElement(kind));
    if (kind == TExchangeKind::Movies)
        xml.attribute("Id", static_cast<const TMovie &>(row).Id);
    else if (kind == TExchangeKind::Loans)
        xml.attribute("Id", static_cast<const TLoan &>(row).Id);
    // The lists are read, never changed: the table hands them out for the reader too.
    TGridRow &record = const_cast<TGridRow &>(row);
    for (const TXmlFieldSpec &spec : TXmlSchema::fields(kind)) {
        xml.startElement(spec.element);
        if (descriptions && spec.description)
            xml.attribute("Description", TXmlSchema::description(spec.description));
        if (spec.label != TXmlFieldSpec::Label::None)
            xml.attribute("Description", TXmlSchema::label(spec.label, settings));
        switch (spec.type) {
        case Type::Text:
        case Type::Lines:
            xml.text(row.cell(spec.cell));
            break;
        case Type::MultiLine:
            xml.text(StripControlChars(row.cell(spec.cell)));
            break;
        case Type::YesNo:
            // Only the exact cell "1" gives true; an empty cell or any other text gives false.
            xml.text(row.cell(spec.cell) == QLatin1String("1") ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        case Type::Money:
            xml.attribute("Currency", row.cell(spec.currencyCell));
            xml.text(row.cell(spec.cell));
            break;
        case Type::List:
            // One child element per entry, in the list's order; an empty list leaves the field
            // element empty.
            for (const QString &entry : spec.list(record).items()) {
                xml.startElement(spec.child);
                if (descriptions && spec.childDescription)
                    xml.attribute("Description", TXmlSchema::description(spec.childDescription));
                xml.text(entry);
                xml.endElement();
            }
            break;
        case Type::Languages: {
            const TMovie &movie = static_cast<const TMovie &>(row);
            for (int i = 0; i < movie.Languages.count(); ++i) {
                xml.startElement(spec.child);
                if (descriptions)
                    xml.attribute("Description", TXmlSchema::description(spec.childDescription));
                // Formats is paired with Languages by index, so a language past the end of
                // Formats, or with an empty format, gets no Format attribute.
                const QString format = i < movie.Formats.count() ? movie.Formats.at(i) : QString();
                if (!format.isEmpty())
                    xml.attribute("Format", format);
                xml.text(movie.Languages.at(i));
                xml.endElement();
            }
            break;
        }
        }
        xml.endElement();
    }
    xml.endElement();
}

} // namespace

bool TXmlExport::write(QIODevice &out, const TExportSource &source, bool filteredOnly, bool descriptions)
{
    const TConfiguration &settings = *source.settings;
    TXmlWriter xml;
    xml.startElement("VidoRama");
    xml.attribute("Version", QStringLiteral("1.0"));
    // The database's name and description are written only for a whole movie database, not for a
    // selection or another kind.
    if (source.kind == TExchangeKind::Movies && !source.selection) {
        xml.attribute("Name", QFileInfo(source.databaseFile).completeBaseName());
        xml.attribute("Description", settings.Header.DatabaseDescription);
    }
    const QList<const TGridRow *> records = source.exported(filteredOnly);
    TExportProgress progress(source, int(records.size()));
    for (int i = 0; i < records.size(); ++i) {
        writeRecord(xml, source.kind, *records.at(i), settings, descriptions);
        // This check runs after each record: once 65536 bytes or more are buffered they go to the
        // device. A refusal returns false at once and leaves the root element unclosed.
        if (xml.bytes().size() >= (1 << 16) && !xml.writeTo(out))
            return false;
        progress.step(i);
    }
    xml.endElement();
    const QByteArray bytes = xml.take();
    // True only if the device took every remaining byte; a short write counts as a failure.
    return out.write(bytes) == bytes.size();
}
