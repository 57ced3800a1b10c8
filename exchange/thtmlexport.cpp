/*
 * Writes an HTML page from a template of lines: first the lines before the record block with the
 * description filled in, then the block once per record with its field placeholders replaced, then
 * the lines after it with the page values. FindRecordBlock finds the block, and TPlaceholders cuts
 * a text at its "{...}" marks so that values put in are never searched again. declareEncoding
 * makes the head declare UTF-8, and BuildDefaultTemplate produces a template whose block
 * FindRecordBlock finds. Output is UTF-8 with CR LF line ends.
 */
#include "thtmlexport.h"

#include "tboundstringlist.h"
#include "tclock.h"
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
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString crlf = QStringLiteral("\r\n");

// The title "Résumé" gives "{Résumé}".
QString placeholder(const QString &title)
{
    return QLatin1Char('{') + title + QLatin1Char('}');
}

// Placeholders filled in one pass over a text: the values put in are never searched again.
class TPlaceholders
{
public:
    // Each pair is a mark and its value; a mark's position in this list is the index that Pieces
    // records for it.
    explicit TPlaceholders(std::vector<std::pair<QString, QString>> marks) : m_marks(std::move(marks)) {}
    const std::vector<std::pair<QString, QString>> &marks() const { return m_marks; }

    // A text cut at its placeholders: literal pieces, and between two of them the index of the mark.
    struct Pieces
    {
        QStringList literals;
        std::vector<int> marks;
        // The marks the text holds, each once.
        std::vector<int> used;

        // values is indexed by mark index and must reach the largest index used; literals.front()
        // exists because cut always appends a final literal, so there is one literal more than
        // marks.
        QString join(const std::vector<QString> &values) const
        {
            QString result = literals.front();
            for (size_t i = 0; i < marks.size(); ++i)
                result += values.at(size_t(marks[i])) + literals.at(qsizetype(i) + 1);
            return result;
        }
    };

    // Scans the text character by character, trying the marks only at "{"; when one mark is a
    // prefix of another, the longer wins, and a "{" that starts no mark is copied as text. Example
    // with the single mark "{Résumé}": "a{Résumé}b{x}" gives the literals "a" and "b{x}" and the
    // marks [0].
    Pieces cut(const QString &text) const
    {
        Pieces pieces;
        QString literal;
        qsizetype i = 0;
        while (i < text.size()) {
            int found = -1;
            if (text.at(i) == u'{') {
                // The longest mark that starts here.
                for (size_t m = 0; m < m_marks.size(); ++m) {
                    const QString &mark = m_marks[m].first;
                    if ((found < 0 || mark.size() > m_marks[size_t(found)].first.size())
                        && QStringView(text).sliced(i).startsWith(mark))
                        found = int(m);
                }
            }
            if (found < 0) {
                literal += text.at(i++);
                continue;
            }
            pieces.literals << std::exchange(literal, QString());
            pieces.marks.push_back(found);
            // used keeps first-appearance order without repeats, so write computes each value once
            // per record even when its mark appears several times.
            if (std::find(pieces.used.begin(), pieces.used.end(), found) == pieces.used.end())
                pieces.used.push_back(found);
            i += m_marks[size_t(found)].first.size();
        }
        pieces.literals << literal;
        return pieces;
    }

    // A value that holds "{DatabaseName}" stays that text, because values are never scanned.
    QString fill(const QString &text) const
    {
        std::vector<QString> values;
        for (const auto &mark : m_marks)
            values.push_back(mark.second);
        return cut(text).join(values);
    }

private:
    std::vector<std::pair<QString, QString>> m_marks;
};

} // namespace

QString THtmlExport::badTemplateMessage()
{
    return QCoreApplication::translate("THtmlExport",
                                       "Exportation impossible à cause du modèle HTML utilisé.\r\n"
                                       "L'utilisation du modèle par défaut devrait corriger ce problème.");
}

// The block runs from the last line that is exactly "<tr>" (spaces and case ignored) before the
// first line holding class="record, which class="record2" also matches, to the last "</tr>" line
// after it in the whole template. In the default template that is the record row's "<tr>" through
// the "</tr>" before "</table>", so the multi-line rows are included. There is no block when no
// line holds the class, when that line comes before any "<tr>", or when no "</tr>" follows it.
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
    // Every block line, the last included, ends with CR LF, so each record starts on a new line.
    TRecordBlock block{first, last, {}};
    for (int i = first; i <= last; ++i)
        block.text += lines.at(i) + crlf;
    return block;
}

// Each plain entry gets one cell, each multi-line title a row of its own, and the picture title a
// cell spanning several rows. others counts every entry that is not multi-line, the picture
// included, and is the column span of the title row.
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

    // Example with the entries "Titre", the picture title and "Résumé", with field names on:
    // multiLines is 1 and others is 2, so the title spans 2 columns. The header row holds Image
    // and Titre, and the record row holds {Image} with rowspan 2, then {Titre}. A last row with
    // colspan 1 holds "Résumé : {Résumé}".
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
        // The picture's rowspan fills the first column of the rows below it, so the multi-line
        // rows span one column fewer.
        const int span = withImage ? others - 1 : others;
        for (const QString &entry : entries) {
            if (TExportFields::isMultiLineTitle(entry))
                t << r1
                  << QStringLiteral("    <td colspan=\"%1\" class=\"record\">").arg(span) + prefix(entry)
                         + placeholder(entry) + QStringLiteral("</td>")
                  << r2;
        }
    } else {
        // One row per entry: the picture stands alone in the first row, with a rowspan counting
        // every entry, and each plain cell is followed by a closing and a new opening row tag.
        t << r1;
        if (withImage)
            t << QStringLiteral("    <td rowspan=\"%1\" class=\"record2\">{Image}</td>").arg(multiLines + others)
              << r2 << r1;
        for (int j = 0; j < entries.size(); ++j) {
            const QString &entry = entries.at(j);
            if (!isPlain(entry))
                continue;
            // record2 goes on the first row of each record: the picture cell when there is one,
            // else the first entry's cell when that entry is plain.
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

// Each character is replaced on its own, so an "&" put in is never escaped twice: a<b & "c" gives
// a&lt;b &amp; &quot;c&quot;.
QString THtmlExport::escaped(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&': result += QLatin1String("&amp;"); break;
        case u'<': result += QLatin1String("&lt;"); break;
        case u'>': result += QLatin1String("&gt;"); break;
        case u'"': result += QLatin1String("&quot;"); break;
        case u'\'': result += QLatin1String("&#39;"); break;
        default: result += c;
        }
    }
    return result;
}

// Only the first head line holding a charset declaration is changed, and only its value:
// content="text/html; charset=iso-8859-1" becomes content="text/html; charset=utf-8", with the
// quotes and the rest of the line kept.
void THtmlExport::declareEncoding(QStringList &head)
{
    static const QRegularExpression declared(QStringLiteral(R"((<meta\b[^>]*\bcharset\s*=\s*["']?)([^"'\s;>/]*))"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (QString &line : head) {
        if (line.contains(declared)) {
            line.replace(declared, QStringLiteral("\\1utf-8"));
            return;
        }
    }
    // Browsers look for the declaration near the start of the page: right after "<head>".
    static const QRegularExpression headTag(QStringLiteral(R"(<head(\s[^>]*)?>)"), QRegularExpression::CaseInsensitiveOption);
    // Without a "<head>" line the declaration goes first; "<header>" does not match, since the tag
    // name must end at a space or ">".
    qsizetype at = 0;
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head.at(i).contains(headTag)) {
            at = i + 1;
            break;
        }
    }
    head.insert(at, QStringLiteral("  <meta charset=\"utf-8\">"));
}

// Returns false before writing anything when the template has no record block. It also stops at
// the first write that does not take all its bytes, leaving on the device what was already
// written.
bool THtmlExport::write(QIODevice &out, const QString &pagePath, const TExportSource &source,
                        const TExportSettings &settings, const THtmlPictures::PictureReader &pictureReader,
                        QString *pictureMessage)
{
    const std::optional<TRecordBlock> block = FindRecordBlock(settings.htmlTemplate);
    if (!block)
        return false;
    const QDateTime now = TClock::current().now();
    const QLocale locale = QLocale::system();
    const TPlaceholders pageMarks({
        {QStringLiteral("{DatabaseDescription}"), escaped(source.description())},
        {QStringLiteral("{DatabaseRecords}"), escaped(source.recordsText())},
        {QStringLiteral("{ExportDate}"), escaped(locale.toString(now.date(), QLocale::ShortFormat))},
        {QStringLiteral("{ExportHour}"), escaped(locale.toString(now.time(), QLocale::LongFormat))},
        {QStringLiteral("{DatabaseName}"), escaped(source.databaseName())},
    });

    QStringList head = settings.htmlTemplate.mid(0, block->first);
    declareEncoding(head);
    QByteArray bytes;
    for (const QString &line : std::as_const(head)) {
        // The head gives only the description.
        bytes += TPlaceholders({pageMarks.marks().front()}).fill(line).toUtf8();
        bytes += "\r\n";
    }
    if (out.write(bytes) != bytes.size())
        return false;

    // The block is cut once at its placeholders; a record's values go between the pieces, so that
    // a value holding a placeholder's text stays as it is.
    const QList<TExportField> fields = TExportFields::fields(source.kind, *source.settings);
    std::vector<std::pair<QString, QString>> marks;
    // Mark i is field i, so the indexes in pieces.used select fields directly; the empty values
    // here are never used.
    for (const TExportField &field : fields)
        marks.emplace_back(placeholder(field.title), QString());
    const TPlaceholders recordMarks(std::move(marks));
    const TPlaceholders::Pieces pieces = recordMarks.cut(block->text);
    THtmlPictures pictures(pagePath, settings.copyPictures, source.settings->programFolder, pictureReader);
    const QList<const TGridRow *> records = source.exported(settings.filteredOnly);
    // Lives to the end of the function, so the progress ends on every return below.
    TExportProgress progress(source, int(records.size()));
    // Reused across records; only the marks the block holds are overwritten.
    std::vector<QString> values(fields.size());
    for (int i = 0; i < records.size(); ++i) {
        const TGridRow &row = *records.at(i);
        for (const int used : pieces.used) {
            const TExportField &field = fields.at(used);
            values[size_t(used)] = field.rule == TExportField::Rule::Picture
                                       ? pictures.cell(field.list(row).items(), settings.pictureHyperlink,
                                                       settings.pictureLimit, settings.pictureSize)
                                       : TExportFields::htmlValue(field, row);
        }
        QString text = pieces.join(values);
        // Keeps cells whose value starts in bold on one line: <td class="record"><strong> becomes
        // <td class="record" nowrap><strong>.
        text.replace(QStringLiteral("><strong>"), QStringLiteral(" nowrap><strong>"));
        const QByteArray recordBytes = text.toUtf8();
        if (out.write(recordBytes) != recordBytes.size())
            return false;
        progress.step(i);
    }

    bytes.clear();
    // The lines after the block get every page mark.
    for (int i = block->last + 1; i < settings.htmlTemplate.size(); ++i) {
        bytes += pageMarks.fill(settings.htmlTemplate.at(i)).toUtf8();
        bytes += "\r\n";
    }
    // Set before the last write, so the message is given even when that write fails.
    if (pictureMessage)
        *pictureMessage = pictures.problemsMessage();
    return out.write(bytes) == bytes.size();
}
