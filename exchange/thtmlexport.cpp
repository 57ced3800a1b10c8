#include "thtmlexport.h"

#include "tboundstringlist.h"
#include "tclock.h"
#include "tcodec.h"
#include "tconfiguration.h"
#include "texportfields.h"
#include "tgridrow.h"
#include "tpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>

namespace {

const QString crlf = QStringLiteral("\r\n");

QString placeholder(const QString &title)
{
    return QLatin1Char('{') + title + QLatin1Char('}');
}

} // namespace

QString THtmlExport::badTemplateMessage()
{
    return QCoreApplication::translate("THtmlExport",
                                       "Exportation impossible à cause du modèle HTML utilisé.\r\n"
                                       "L'utilisation du modèle par défaut devrait corriger ce problème.");
}

std::optional<TRecordBlock> THtmlExport::FindRecordBlock(const QStringList &lines)
{
    int lastRowStart = -1;
    int first = -1;
    int last = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed().toLower();
        if (first < 0) {
            if (trimmed == QLatin1String("<tr>"))
                lastRowStart = i;
            if (lines.at(i).toLower().contains(QLatin1String("class=\"record"))) {
                if (lastRowStart < 0)
                    return std::nullopt;
                first = lastRowStart;
            }
        } else if (trimmed == QLatin1String("</tr>")) {
            last = i;
        }
    }
    if (first < 0 || last < 0 || first >= last)
        return std::nullopt;
    TRecordBlock block{first, last, {}};
    for (int i = first; i <= last; ++i)
        block.text += lines.at(i) + crlf;
    return block;
}

QString THtmlExport::percentEncode(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString result;
    for (const char byte : text.toUtf8()) {
        const uchar b = uchar(byte);
        const bool kept = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-'
                          || b == '.' || b == '/' || b == '\\' || b == '_' || b == '|';
        if (kept) {
            result += QLatin1Char(char(b));
        } else {
            result += QLatin1Char('%');
            result += QLatin1Char(hex[b >> 4]);
            result += QLatin1Char(hex[b & 15]);
        }
    }
    return result;
}

QSize THtmlExport::scaledSize(QSize real, int size)
{
    if (size <= 0 || !real.isValid())
        return real;
    if (size <= 45) {
        const double factor = (size - 1) / 5 + 2;
        return {qRound(real.width() / factor), qRound(real.height() / factor)};
    }
    if (real.width() <= size && real.height() <= size)
        return real;
    if (real.width() >= real.height())
        return {size, qRound(double(real.height()) * size / real.width())};
    return {qRound(double(real.width()) * size / real.height()), size};
}

QString THtmlExport::BuildPictureCell(const QString &pagePath, const QStringList &pictures, bool copyPictures,
                                      bool hyperlink, int limit, int size, const QString &programFolder,
                                      const PictureSizeReader &pictureSize)
{
    if (pictures.isEmpty())
        return QStringLiteral("&nbsp;");
    QString cell = QStringLiteral("<div align=\"center\">");
    const QFileInfo page(pagePath);
    const QString folderName = page.completeBaseName();
    const QString folder = page.absolutePath() + QLatin1Char('/') + folderName;
    for (int number = 1; number <= pictures.size(); ++number) {
        const QString &name = pictures.at(number - 1);
        if (name.isEmpty() || (limit > 0 && number > limit))
            continue;
        const QString path = TPaths::makeAbsolute(name, programFolder);
        if (!QFileInfo(path).isFile())
            continue;
        QString attributes;
        const QSize shown = scaledSize(pictureSize ? pictureSize(path) : QSize(), size);
        if (shown.isValid())
            attributes = QStringLiteral("width=%1 height=%2 ").arg(shown.width()).arg(shown.height());
        if (hyperlink)
            attributes += QStringLiteral("border=0 ");
        QString address;
        if (copyPictures) {
            const QString fileName = QFileInfo(path).fileName();
            const QString copy = folder + QLatin1Char('/') + fileName;
            if (!QDir().mkpath(folder))
                break;
            if (QFileInfo::exists(copy) && !QFile::remove(copy))
                break;
            if (!QFile::copy(path, copy))
                break;
            address = percentEncode(QStringLiteral("./") + folderName + QLatin1Char('/') + fileName);
        } else {
            QString absolute = path;
            if (absolute.size() > 1 && absolute.at(1) == u':' && absolute.at(0).isLetter())
                absolute[1] = u'|';
            // A Linux path brings its own leading "/" after the "file://" of the address.
            if (absolute.startsWith(u'/'))
                absolute.remove(0, 1);
            address = QStringLiteral("file:///") + percentEncode(absolute).replace(u'\\', u'/');
        }
        if (hyperlink)
            cell += QStringLiteral("<a href=\"") + address + QStringLiteral("\">");
        cell += QStringLiteral("<img src=\"") + address + QLatin1Char('"') + attributes + QStringLiteral("/> ");
        if (hyperlink)
            cell += QStringLiteral("</a> ");
    }
    return cell.trimmed() + QStringLiteral("</div>");
}

QStringList THtmlExport::BuildDefaultTemplate(const QStringList &entries, bool fieldNames,
                                              TExportSettings::Presentation presentation)
{
    const QString image = TExportFields::pictureTitle();
    int multiLines = 0;
    for (const QString &entry : entries)
        multiLines += TExportFields::isMultiLineTitle(entry) ? 1 : 0;
    const int others = int(entries.size()) - multiLines;
    const bool withImage = entries.contains(image);
    const auto prefix = [fieldNames](const QString &title) {
        return fieldNames ? title + QStringLiteral(" : ") : QString();
    };
    const auto isPlain = [&image](const QString &entry) {
        return !TExportFields::isMultiLineTitle(entry) && entry != image;
    };
    const QString r1 = QStringLiteral("   <tr>");
    const QString r2 = QStringLiteral("   </tr>");

    QStringList t = {
        QStringLiteral("<html>"),
        QStringLiteral(" <head>"),
        QStringLiteral("  <style TYPE=\"text/css\">"),
        QStringLiteral("   text,body,td { font-size: 10pt; font-family: Trebuchet MS, Verdana, Arial, Helvetica, "
                       "sans-serif; color: #000000; background: #FFFFFF; }"),
        QStringLiteral("   table.border { color: #000000; background: #333333; border: solid; border-color: "
                       "#333333; border-width: thin; }"),
        QStringLiteral("   td.title     { color: #FFFFFF; background: #333333; border: solid; border-color: #333333; }"),
        QStringLiteral("   td.header    { color: #000000; background: #CCCCCC; border: solid; border-color: #CCCCCC; }"),
        QStringLiteral("   td.record    { color: #000000; background: #FFFFFF; border: solid; border-color: "
                       "#F5F5F5; border-width: thin; }"),
        QStringLiteral("   td.record2   { color: #000000; background: #FFFFFF; border: solid; border-color: "
                       "#000000; border-width: 1.25pt; border-left-color:#FFFFFF; border-right-color:#FFFFFF; "
                       "border-bottom-color:#FFFFFF }"),
        QStringLiteral("   .small       { color: #666666; font-size: smaller; }"),
        QStringLiteral("   a:link       { color: #333333; background: #FFFFFF; }"),
        QStringLiteral("   a:visited    { color: #666666; background: #FFFFFF; }"),
        QStringLiteral("   a:hover      { color: #999999; background: #FFFFFF; }"),
        QStringLiteral("   a:active     { color: #333333; background: #FFFFFF; }"),
        QStringLiteral("  </style>"),
        QStringLiteral(" </head>"),
        QStringLiteral(" <body>"),
        QStringLiteral("  <table class=\"border\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\">"),
    };
    t << r1
      << QStringLiteral("    <td class=\"title\" colspan=\"%1\" nowrap><div align=\"center\"><strong>"
                        "{DatabaseDescription}</strong></div></td>")
             .arg(others)
      << r2;

    if (presentation == TExportSettings::Presentation::Columns) {
        if (fieldNames) {
            t << r1;
            if (withImage)
                t << QStringLiteral("    <td class=\"header\" nowrap>Image</td>");
            for (const QString &entry : entries) {
                if (isPlain(entry))
                    t << QStringLiteral("    <td class=\"header\" nowrap>%1</td>").arg(entry);
            }
            t << r2;
        }
        t << r1;
        if (withImage) {
            t << (multiLines == 0 ? QStringLiteral("    <td class=\"record\">{Image}</td>")
                                  : QStringLiteral("    <td rowspan=\"%1\" class=\"record\">{Image}</td>")
                                        .arg(multiLines + 1));
        }
        for (const QString &entry : entries) {
            if (isPlain(entry))
                t << QStringLiteral("    <td class=\"record\">") + placeholder(entry) + QStringLiteral("</td>");
        }
        t << r2;
        const int span = withImage ? others - 1 : others;
        for (const QString &entry : entries) {
            if (TExportFields::isMultiLineTitle(entry))
                t << r1
                  << QStringLiteral("    <td colspan=\"%1\" class=\"record\">").arg(span) + prefix(entry)
                         + placeholder(entry) + QStringLiteral("</td>")
                  << r2;
        }
    } else {
        t << r1;
        if (withImage)
            t << QStringLiteral("    <td rowspan=\"%1\" class=\"record2\">{Image}</td>").arg(multiLines + others)
              << r2 << r1;
        for (int j = 0; j < entries.size(); ++j) {
            const QString &entry = entries.at(j);
            if (!isPlain(entry))
                continue;
            const QString cls = j == 0 && !withImage ? QStringLiteral("record2") : QStringLiteral("record");
            t << QStringLiteral("    <td class=\"%1\">").arg(cls) + prefix(entry) + placeholder(entry)
                     + QStringLiteral("</td>")
              << r2 << r1;
        }
        // The row opened after the last field (or after the picture) stays empty.
        t.removeLast();
        for (const QString &entry : entries) {
            if (TExportFields::isMultiLineTitle(entry))
                t << r1 << QStringLiteral("    <td class=\"record\">") + prefix(entry) + placeholder(entry)
                                + QStringLiteral("</td>")
                  << r2;
        }
    }
    t << QStringLiteral("  </table>")
      << QStringLiteral("  <p>Nombre d'enregistrements : <strong>{DatabaseRecords}</strong></p>")
      << QStringLiteral("  <p class=\"small\">Date de l'exportation : <strong>{ExportDate} {ExportHour}</strong>")
      << QStringLiteral("  <br>Nom de la base : <strong>{DatabaseName}</strong></p>")
      << QStringLiteral(" </body>")
      << QStringLiteral("</html>");
    return t;
}

bool THtmlExport::write(QIODevice &out, const QString &pagePath, const TExportSource &source,
                        const TExportSettings &settings, const PictureSizeReader &pictureSize)
{
    const std::optional<TRecordBlock> block = FindRecordBlock(settings.htmlTemplate);
    if (!block)
        return false;
    const QString description = source.description();
    const QDateTime now = TClock::current().now();
    const QLocale locale = QLocale::system();
    const auto fillPage = [&](QString line) {
        line.replace(QStringLiteral("{DatabaseDescription}"), description);
        line.replace(QStringLiteral("{DatabaseRecords}"), source.recordsText());
        line.replace(QStringLiteral("{ExportDate}"), locale.toString(now.date(), QLocale::ShortFormat));
        line.replace(QStringLiteral("{ExportHour}"), locale.toString(now.time(), QLocale::LongFormat));
        line.replace(QStringLiteral("{DatabaseName}"), source.databaseName());
        return line;
    };

    QByteArray bytes;
    for (int i = 0; i < block->first; ++i) {
        QString line = settings.htmlTemplate.at(i);
        bytes += TCodec::encode(QString(line.replace(QStringLiteral("{DatabaseDescription}"), description) + crlf));
    }
    if (out.write(bytes) != bytes.size())
        return false;

    // Only the placeholders the block holds are looked for in each record.
    const QList<TExportField> fields = TExportFields::fields(source.kind, *source.settings);
    std::vector<std::pair<const TExportField *, QString>> used;
    for (const TExportField &field : fields) {
        const QString mark = placeholder(field.title);
        if (block->text.contains(mark))
            used.emplace_back(&field, mark);
    }
    const QString programFolder = source.settings->programFolder;
    const QList<const TGridRow *> records = source.exported(settings.filteredOnly);
    TExportProgress progress(source, int(records.size()));
    for (int i = 0; i < records.size(); ++i) {
        const TGridRow &row = *records.at(i);
        QString text = block->text;
        for (const auto &[field, mark] : used) {
            const QString value =
                field->rule == TExportField::Rule::Picture
                    ? BuildPictureCell(pagePath, field->list(row).items(), settings.copyPictures,
                                       settings.pictureHyperlink, settings.pictureLimit, settings.pictureSize,
                                       programFolder, pictureSize)
                    : TExportFields::htmlValue(*field, row);
            text.replace(mark, value);
        }
        text.replace(QStringLiteral("><strong>"), QStringLiteral(" nowrap><strong>"));
        const QByteArray recordBytes = TCodec::encode(text);
        if (out.write(recordBytes) != recordBytes.size())
            return false;
        progress.step(i);
    }

    bytes.clear();
    for (int i = block->last + 1; i < settings.htmlTemplate.size(); ++i)
        bytes += TCodec::encode(QString(fillPage(settings.htmlTemplate.at(i)) + crlf));
    return out.write(bytes) == bytes.size();
}
