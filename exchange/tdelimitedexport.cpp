/*
 * Writes records as delimited text. The chosen entries are resolved once against the kind's field
 * list, then each record becomes one encoded line. Lines collect in a buffer that goes to the
 * device in blocks of 64 KiB or more, and once more at the end.
 */
#include "tdelimitedexport.h"

#include "tcodec.h"
#include "texportfields.h"
#include "tgridrow.h"

#include <QIODevice>
#include <optional>

namespace {

// A selected entry resolved once: a field, a custom separator's text, or nothing.
struct TEntry
{
    const TExportField *field = nullptr;
    QString text;
};

} // namespace

bool TDelimitedExport::write(QIODevice &out, const TExportSource &source, const TExportSettings &settings)
{
    // Entries whose title matches no field are dropped, and the first field with a matching title
    // wins.
    const QList<TExportField> fields = TExportFields::fields(source.kind, *source.settings);
    std::vector<TEntry> entries;
    for (const QString &entry : settings.fields) {
        if (TExportFields::isCustomSeparator(entry)) {
            entries.push_back({nullptr, TExportFields::customSeparatorText(entry)});
            continue;
        }
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&entry](const TExportField &f) { return f.title == entry; });
        if (found != fields.end())
            entries.push_back({&*found, {}});
    }
    const QString separator = settings.fieldSeparator();
    const QString endOfLine = QStringLiteral("\r\n");

    QByteArray buffer;
    const auto flush = [&](bool force) {
        // 1 << 16 is 65536 bytes.
        if (!force && buffer.size() < (1 << 16))
            return true;
        // A short write counts as a failure and ends the export.
        const bool written = out.write(buffer) == buffer.size();
        buffer.clear();
        return written;
    };

    if (settings.header) {
        QString line;
        for (const TEntry &entry : entries) {
            // Custom entries add nothing to the header, so two fields give a header such as
            // "Titre;Genre;".
            if (entry.field)
                line += entry.field->title + separator;
        }
        buffer += TCodec::encode(QString(line + endOfLine));
    }
    const QList<const TGridRow *> records = source.exported(settings.filteredOnly);
    TExportProgress progress(source, int(records.size()));
    QString line;
    for (int i = 0; i < records.size(); ++i) {
        line.clear();
        bool afterField = false;
        for (const TEntry &entry : entries) {
            if (!entry.field) {
                // A custom entry stands in place of the separator of the field before it.
                if (afterField)
                    line.chop(separator.size());
                line += entry.text;
                afterField = false;
                continue;
            }
            afterField = true;
            line += TExportFields::delimitedValue(*entry.field, *records.at(i), settings.lineBreakReplacement,
                                                  settings.multiValueSeparator);
            line += separator;
        }
        line += endOfLine;
        buffer += TCodec::encode(line);
        if (!flush(false))
            return false;
        progress.step(i);
    }
    return flush(true);
}
