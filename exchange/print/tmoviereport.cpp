/*
 * Lays out a fixed movie sheet once, in the constructor, and refills it for each movie through
 * setMovie. The constructor adds a title band, four loop bands, three text bands chained comment,
 * summary, bonus through ChildBand, and the page footer. It keeps pointers to the labels filled
 * later. setMovie copies the movie and sets those captions, the picture and the loop counts. The
 * bands' BeforePrint handlers read the stored lines and texts as each band prints, so setMovie
 * must run before each sheet prints.
 */
#include "tmoviereport.h"

#include "tconfiguration.h"
#include "tmovie.h"
#include "tpaths.h"
#include "treportlabel.h"
#include "treportpicture.h"
#include "treportunits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("TMovieReport", source);
}

// The design: a column of captions, their values beside them, the picture on the right.
constexpr qreal LineHeight = 18;
// Values start 175 from the left, captions take the 170 before them, and the picture takes 180 at
// the right edge.
constexpr qreal ValueLeft = 175;
constexpr qreal PictureWidth = 180;
constexpr qreal PictureHeight = 250;

QFont sheetFont(bool bold)
{
    QFont font = TReportUnits::printFont(QStringLiteral("Arial"), 10);
    font.setBold(bold);
    return font;
}

// The fields of the title band in print order, with their captions; the publisher's caption is
// the database's label.
struct TSheetField
{
    const char *caption;
    int cell;
};
// Index i of this table names lblFieldi and zdsFieldi and, in setMovie, pairs m_values[i] with its
// cell. Each field takes one 18-high line, so the 24 fields reach y 432.
constexpr TSheetField SheetFields[] = {
    {"Réalisateur :", MovieCol::Director},       {"Titre :", MovieCol::Title},
    {"Titre original :", MovieCol::OriginalTitle}, {"Note :", MovieCol::Rating},
    {"Genre :", MovieCol::Category},             {"Type de support :", MovieCol::MediaType},
    {"Caractéristiques :", MovieCol::Characteristics}, {"Nationalité :", MovieCol::Nationality},
    {"Code :", MovieCol::Code},                  {"Numéro :", MovieCol::Number},
    {"Durée :", MovieCol::Duration},             {"Région :", MovieCol::RegionCode},
    {"Année de sortie :", MovieCol::TheatricalYear}, {"Année de publication :", MovieCol::PublishedYear},
    {"Studio :", MovieCol::Publisher},           {"Localisation :", MovieCol::Location},
    {"Date d'achat :", MovieCol::AcquisitionDate}, {"Prix :", MovieCol::CostDisplay},
    {"Cote :", MovieCol::QuoteDisplay},          {"Dimensions :", MovieCol::Dimensions},
    {"Poids :", MovieCol::Weight},               {"Nombre de disques :", MovieCol::DiscNb},
    {"Rapport de forme :", MovieCol::AspectRatio}, {"Mots clés :", MovieCol::Keywords},
};

// A value on one line: a text of several lines shows them side by side.
QString oneLine(const QString &value)
{
    QString line = value;
    // The CR LF pair is replaced first so it becomes one separator: "a\r\nb" gives "a, b", not "a,
    // , b".
    line.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    line.replace(u'\n', QStringLiteral(", "));
    line.replace(u'\r', QStringLiteral(", "));
    return line;
}

} // namespace

TMovieReport::TMovieReport(const TConfiguration &settings)
    : m_settings(settings), m_font(sheetFont(false)), m_boldFont(sheetFont(true))
{
    PageLayout.setPageSize(QPageSize(QPageSize::A4));
    PageLayout.setOrientation(QPageLayout::Portrait);
    buildTitle();
    // Each loop band keeps a pointer to a list of this object, so it prints whatever setMovie last
    // stored there.
    buildLoop(QStringLiteral("bandArtists"), text("Artistes :"), &m_lines.artists);
    buildLoop(QStringLiteral("bandLanguages"), text("Langues :"), &m_lines.languages);
    buildLoop(QStringLiteral("bandSubtitles"), text("Sous-titres :"), &m_lines.subtitles);
    buildLoop(QStringLiteral("bandLinks"), text("Liens :"), &m_links);
    TReportBand *comment = buildText(TBandKind::Summary, QStringLiteral("bandComment"), text("Commentaire :"), m_comments);
    TReportBand *summary = buildText(TBandKind::Child, QStringLiteral("bandSummary"), text("Résumé :"), m_summary);
    TReportBand *bonus = buildText(TBandKind::Child, QStringLiteral("bandBonus"), text("Bonus :"), m_bonus);
    // The summary and the bonus are child bands that follow the comment band.
    comment->ChildBand = summary;
    summary->ChildBand = bonus;
    buildFooter();
}

TMovieReport::~TMovieReport() = default;

TReportLabel *TMovieReport::label(TReportBand *band, const QString &name, const QString &caption, qreal x, qreal y,
                                  qreal width, bool bold)
{
    auto *label = band->add<TReportLabel>(name);
    // Every label shares one of the sheet's two fonts: a selection of thousands of movies makes
    // thousands of sheets.
    label->Font = bold ? m_boldFont : m_font;
    label->Caption = caption;
    label->Rect = QRectF(x, y, width, LineHeight);
    return label;
}

void TMovieReport::buildTitle()
{
    TReportBand *band = addBand(TBandKind::Title, QStringLiteral("bandTitle"));
    // Values fill what the captions and the picture leave, less 20: a band 720 wide would give
    // 345.
    const qreal valueWidth = bandWidth() - ValueLeft - PictureWidth - 20;
    qreal y = 0;
    int index = 0;
    for (const TSheetField &field : SheetFields) {
        TReportLabel *caption = label(band, QStringLiteral("lblField%1").arg(index), text(field.caption), 0, y, ValueLeft - 5, true);
        if (field.cell == MovieCol::Publisher)
            m_publisherLabel = caption;
        m_values.push_back(label(band, QStringLiteral("zdsField%1").arg(index), QString(), ValueLeft, y, valueWidth));
        y += LineHeight;
        ++index;
    }
    // The four indicators on one line under the fields.
    y += 6;
    for (int i = 0; i < 4; ++i) {
        // The indicators split the value width in four, each 5 short of its quarter.
        m_indicators[size_t(i)] = label(band, QStringLiteral("lblFlag%1").arg(i + 1), QString(),
                                        ValueLeft + i * (valueWidth / 4), y, valueWidth / 4 - 5, true);
    }
    m_picture = band->add<TReportPicture>(QStringLiteral("imgPicture"));
    m_picture->Rect = QRectF(bandWidth() - PictureWidth, 0, PictureWidth, PictureHeight);
    // The 24 fields put the indicators at y 438, so the band is max(456, 250) + 12 = 468:
    // whichever is taller of the fields or the picture, plus 12.
    band->Height = std::max(y + LineHeight, PictureHeight) + 12;
}

TReportBand *TMovieReport::buildLoop(const QString &name, const QString &heading, const QStringList *lines)
{
    TReportBand *band = addBand(TBandKind::Loop, name);
    band->Height = LineHeight;
    TReportLabel *caption = label(band, name + QStringLiteral("Caption"), heading, 0, 0, ValueLeft - 5, true);
    TReportLabel *value = label(band, name + QStringLiteral("Text"), QString(), ValueLeft, 0, bandWidth() - ValueLeft);
    band->BeforePrint = [caption, value, lines](TReportBand &loop) {
        // The heading stands on the first line only.
        caption->Enabled = loop.LoopIndex == 0;
        // QStringList::value gives an empty string past the list's end, so an index beyond the
        // lines prints a blank value.
        value->Caption = oneLine(lines->value(loop.LoopIndex));
        return true;
    };
    return band;
}

TReportBand *TMovieReport::buildText(TBandKind kind, const QString &name, const QString &heading, TReportLabel *&value)
{
    TReportBand *band = addBand(kind, name);
    band->Height = LineHeight + 8;
    band->Stretch = true;
    label(band, name + QStringLiteral("Caption"), heading, 0, 8, ValueLeft - 5, true);
    // value refers to the member that keeps this text label, so setMovie can later fill
    // m_comments, m_summary or m_bonus.
    value = label(band, name + QStringLiteral("Text"), QString(), ValueLeft, 8, bandWidth() - ValueLeft);
    value->WordWrap = true;
    TReportLabel *text = value;
    // BeforePrint answers false when the text is empty or only whitespace, which keeps an empty
    // section off the sheet.
    band->BeforePrint = [text](TReportBand &) { return !text->Caption.trimmed().isEmpty(); };
    return band;
}

void TMovieReport::buildFooter()
{
    TReportBand *band = addBand(TBandKind::PageFooter, QStringLiteral("bandPageFooter"));
    band->Height = LineHeight + 10;
    // The footer band is disabled, not left out, when PrintFooter is off.
    band->Enabled = m_settings.PrintFooter;
    m_pageNumber = label(band, QStringLiteral("lblPage"), QString(), 0, 10, bandWidth());
    m_pageNumber->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    band->BeforePrint = [this](TReportBand &) {
        // Never shows a page below 1.
        m_pageNumber->Caption = text("page") + u' ' + QString::number(std::max(1, pageNumber()));
        return true;
    };
}

void TMovieReport::setMovie(const TMovie &movie, const TMovieSheetLines &lines)
{
    // The sheet prints from its own TMovie, built with the source's settings and assigned from it.
    m_movie = std::make_unique<TMovie>(movie.settings());
    m_movie->assign(movie);
    m_lines = lines;
    m_links = m_movie->Links.items();

    const QString publisher = m_settings.Header.PublisherLabel;
    // An empty publisher label keeps the caption already there.
    if (m_publisherLabel && !publisher.isEmpty())
        m_publisherLabel->Caption = publisher + QStringLiteral(" :");
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->Caption = oneLine(m_movie->field(SheetFields[i].cell));
    for (int i = 0; i < 4; ++i)
        m_indicators[size_t(i)]->Caption = m_movie->Flag(i + 1) ? m_settings.Header.FlagLabel[size_t(i)] : QString();

    // Cleared first, so a movie without a readable first picture does not show the previous
    // movie's picture.
    m_picture->Picture = QImage();
    if (!m_movie->Pictures.items().isEmpty()) {
        // Only the first picture prints; a relative path is resolved against the program folder.
        const QString file = TPaths::makeAbsolute(m_movie->Pictures.items().first(), m_settings.programFolder);
        if (QFileInfo(file).isFile()) {
            QImageReader reader(file);
            reader.setAutoTransform(true);
            // The frame is small: a large picture is read at a size that fills it.
            const QSize size = reader.size();
            const qreal dpiScale = 300.0 / TReportUnits::PixelsPerInch;
            // This is the frame's size at 300 dots per inch: if PixelsPerInch were 96, 180 by 250
            // would become 563 by 781.
            const QSize wanted = QSizeF(PictureWidth * dpiScale, PictureHeight * dpiScale).toSize();
            // Only larger images are scaled, down and keeping their aspect; an unknown size reads
            // the image at full size.
            if (size.isValid() && (size.width() > wanted.width() || size.height() > wanted.height()))
                reader.setScaledSize(size.scaled(wanted, Qt::KeepAspectRatio));
            m_picture->Picture = reader.read();
        }
    }

    // Each loop band prints once per line of its list.
    band(QStringLiteral("bandArtists"))->PrintCount = int(m_lines.artists.size());
    band(QStringLiteral("bandLanguages"))->PrintCount = int(m_lines.languages.size());
    band(QStringLiteral("bandSubtitles"))->PrintCount = int(m_lines.subtitles.size());
    band(QStringLiteral("bandLinks"))->PrintCount = int(m_links.size());
    m_comments->Caption = m_movie->Comments();
    m_summary->Caption = m_movie->Summary();
    m_bonus->Caption = m_movie->Bonus();
}
