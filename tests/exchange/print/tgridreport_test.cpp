/*
 * Tests the printed list of a grid: TGridReport's defaults, TListPrint copying the configuration
 * and building titles, and complete prints to PDF files whose pages are read back with TPdfPages.
 * Each test sets up the PrintTest fixture's columns and rows, fills the grid and prints. The
 * report then exposes its placed columns, column pages and page counts, which are compared with
 * the text found on each PDF page. A print holds a guard: busy() stays true while a preview is
 * open, and further list prints return Nothing until previewClosed() is called.
 */
#include "tgridreportcolumn.h"
#include "tlistprint.h"
#include "tconfiguration.h"
#include "tpdfpages.h"
#include "tprinttesthelpers.h"
#include "treportlabel.h"
#include "treportunits.h"
#include "treportpreviewform.h"
#include "tscriptedprompts.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>

namespace {

// Builds the captions prefix1 to prefixcount, numbered from 1.
QStringList captions(int count, const QString &prefix)
{
    QStringList result;
    for (int i = 1; i <= count; ++i)
        result << prefix + QString::number(i);
    return result;
}

// Used to check that a cell text appears exactly once in the whole document.
int occurrences(const QString &text, const QString &word)
{
    return int(text.count(word));
}

} // namespace

TEST(GridReportProperties, InitialValues)
{
    // A fresh report has every band and line on, landscape A4, a placeholder title and summary,
    // and no grid, composite or preview callback.
    TGridReport report;
    EXPECT_TRUE(report.BandTitle);
    EXPECT_TRUE(report.BandColumnHeader);
    EXPECT_TRUE(report.BandSummary);
    EXPECT_TRUE(report.BandFooter);
    EXPECT_TRUE(report.VerticalLines);
    EXPECT_TRUE(report.HorizontalLines);
    EXPECT_TRUE(report.ExternalLines);
    EXPECT_TRUE(report.MultiPage);
    EXPECT_TRUE(report.Preview);
    EXPECT_EQ(report.Orientation, QPageLayout::Landscape);
    EXPECT_TRUE(report.PaperSize.isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_EQ(report.Title, QStringLiteral("< a title >"));
    EXPECT_EQ(report.Summary, QStringLiteral("< a summary >"));
    EXPECT_EQ(report.Grid, nullptr);
    EXPECT_EQ(report.Composite, nullptr);
    EXPECT_FALSE(report.ReportPreview);
    EXPECT_EQ(report.ColumnSize, 0);
    EXPECT_FALSE(report.busy());
}

TEST(GridReportProperties, SettingsAreCopiedIntoTheListPrinter)
{
    TConfiguration settings;
    TGridReport report;
    TListPrint::applySettings(report, settings);
    // The settings' defaults: lines between columns only, portrait, one column page, preview.
    EXPECT_TRUE(report.BandTitle && report.BandColumnHeader && report.BandSummary && report.BandFooter);
    EXPECT_TRUE(report.VerticalLines);
    EXPECT_FALSE(report.HorizontalLines);
    EXPECT_FALSE(report.ExternalLines);
    EXPECT_EQ(report.Orientation, QPageLayout::Portrait);
    EXPECT_FALSE(report.MultiPage);
    EXPECT_TRUE(report.Preview);
    // The configured family first, any sans-serif face on a machine without it.
    EXPECT_EQ(report.Font.families(), QStringList({QStringLiteral("Arial"), QStringLiteral("sans-serif")}));
    EXPECT_EQ(report.Font.pointSize(), 12);

    // PrintNb drives the summary band, the one holding the count, so turning it off clears
    // BandSummary. ColumnSize is copied over as the cap on column width.
    settings.Portrait = false;
    settings.PrintNb = false;
    settings.PrintFontSize = 9;
    settings.ColumnSize = 100;
    TListPrint::applySettings(report, settings);
    EXPECT_EQ(report.Orientation, QPageLayout::Landscape);
    EXPECT_FALSE(report.BandSummary);
    EXPECT_EQ(report.Font.pointSize(), 9);
    EXPECT_EQ(report.ColumnSize, 100);
}

TEST(ListPrintTexts, TitlesAndSummariesOfTheFiveLists)
{
    struct Case
    {
        TListKind kind;
        const char *description;
        const char *title;
        const char *summary;
    };
    const Case cases[] = {
        {TListKind::Movies, "Salon", "Salon - Liste des films", "Nombre de films = 7"},
        {TListKind::Movies, "", "Liste des films", "Nombre de films = 7"},
        {TListKind::Search, "Salon", "Salon - Sélection des films", "Nombre de films sélectionnés = 3/40"},
        {TListKind::Artists, "Salon", "Liste des artistes", "Nombre d'artistes = 7"},
        {TListKind::Loans, "Salon", "Salon - Liste des prêts", "Nombre de prêts = 7"},
        {TListKind::Borrowers, "Salon", "Liste des emprunteurs", "Nombre d'emprunteurs = 7"},
    };
    for (const Case &c : cases) {
        // The description prefixes the title only for the movie, search and loan lists, and not at
        // all when it is empty. The search summary shows selected over total, 3/40, while the
        // others show the count 7.
        const TListPrint::TTexts texts = TListPrint::texts(c.kind, QString::fromUtf8(c.description), 7, 3, 40);
        EXPECT_EQ(texts.title, QString::fromUtf8(c.title));
        EXPECT_EQ(texts.summary, QString::fromUtf8(c.summary));
    }
}

TEST_F(PrintTest, WidthsComeFromTheContentsAndColumnSizeCapsThem)
{
    columns({QStringLiteral("Titre"), QStringLiteral("N")});
    const QString longText = QStringLiteral("Un titre nettement plus long que son en-tête");
    add({longText, QStringLiteral("1")});
    add({QStringLiteral("Court"), QStringLiteral("22")});
    fill();
    ASSERT_EQ(printTo(pdfPath()), TGridReport::Outcome::Printed);
    const auto &placed = report.placedColumns();
    ASSERT_EQ(placed.size(), 2u);
    // A column is as wide as its widest text, rounded up; here the long title is wider than its
    // caption.
    EXPECT_EQ(placed[0].width, std::ceil(TReportUnits::textWidth(report.Font, longText)));
    EXPECT_EQ(placed[0].left, 0);
    // The next column starts 10 pixels after the previous one's end.
    EXPECT_EQ(placed[1].left, placed[0].width + 10);

    report.ColumnSize = 100;
    ASSERT_EQ(printTo(pdfPath()), TGridReport::Outcome::Printed);
    // ColumnSize caps the title column at 100 pixels, while the number column was already narrower
    // and keeps its own width.
    EXPECT_EQ(report.placedColumns()[0].width, 100);
    EXPECT_LT(report.placedColumns()[1].width, 100);
}

// Texts that cannot widen the column are not measured: the widest still wins wherever it stands,
// also when it has fewer characters than a narrower text, or characters of another script.
TEST_F(PrintTest, TheWidestTextSetsTheWidthWhereverItStands)
{
    const QStringList cases[] = {
        {QStringLiteral("iiiiiiiiiiiiiiii"), QStringLiteral("ll"), QStringLiteral("WWWWWWWW"), QStringLiteral("i")},
        {QStringLiteral("court"), QStringLiteral("\u6F22\u5B57\u6F22\u5B57"), QStringLiteral("abc")},
        {QStringLiteral("a"), QStringLiteral("a\tb"), QStringLiteral("é")},
    };
    const QStringList captions = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    columns(captions);
    // Four rows, the length of the longest text list; shorter columns get empty cells in the
    // remaining rows.
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (const QStringList &texts : cases)
            cells.append(row < texts.size() ? texts.at(row) : QString());
        add(cells);
    }
    fill();
    ASSERT_EQ(printTo(pdfPath()), TGridReport::Outcome::Printed);
    ASSERT_EQ(report.placedColumns().size(), 3u);
    // Captions are measured in italic and compete with the cells, so a caption wider than every
    // cell sets the width.
    QFont captionFont = report.Font;
    captionFont.setItalic(true);
    for (int c = 0; c < 3; ++c) {
        qreal widest = TReportUnits::textWidth(captionFont, captions.at(c));
        for (const QString &text : cases[c])
            widest = std::max(widest, TReportUnits::textWidth(report.Font, text));
        EXPECT_EQ(report.placedColumns()[size_t(c)].width, std::ceil(widest)) << cases[c].join(u'|').toStdString();
    }
}

TEST_F(PrintTest, ColumnsThatDoNotFitGoOnFurtherColumnPagesWithMultiPage)
{
    // Twelve wide columns and 70 rows: portrait A4 takes a few columns per column page and more
    // than one sheet of rows per column page.
    columns(captions(12, QStringLiteral("Colonne")));
    for (int row = 1; row <= 70; ++row) {
        QStringList cells;
        for (int c = 1; c <= 12; ++c)
            cells << QStringLiteral("c%1-ligne%2-texte-assez-long").arg(c).arg(row);
        add(cells);
    }
    fill();
    report.Title = QStringLiteral("Liste d'essai");
    report.Summary = QStringLiteral("Nombre de lignes = 70");
    const QString pdf = pdfPath();
    ASSERT_EQ(printTo(pdf), TGridReport::Outcome::Printed);
    EXPECT_FALSE(report.Incomplete());
    const int columnPages = report.columnPageCount();
    ASSERT_GE(columnPages, 3);
    const int pages = TPdfPages::pageCount(pdf);
    EXPECT_EQ(pages, report.pageCount());
    // Each column page prints all rows, so the pages split evenly between column pages, and each
    // column page takes at least two sheets for the 70 rows.
    const int sheetsPerColumnPage = pages / columnPages;
    ASSERT_EQ(pages % columnPages, 0);
    ASSERT_GE(sheetsPerColumnPage, 2);

    for (int page = 1; page <= pages; ++page) {
        const QString text = TPdfPages::text(pdf, page);
        // Sheets come column page by column page: with 3 column pages of 2 sheets each, page 4
        // gives (4 - 1) / 2 + 1 = 2.
        const int columnPage = (page - 1) / sheetsPerColumnPage + 1;
        SCOPED_TRACE(QStringLiteral("page %1, column page %2").arg(page).arg(columnPage).toStdString());
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1/%2").arg(page).arg(pages)));
        // The title is printed on the first page only, and the summary on the last page only.
        EXPECT_EQ(text.contains(QStringLiteral("Liste d'essai")), page == 1);
        EXPECT_EQ(text.contains(QStringLiteral("Nombre de lignes = 70")), page == pages);
        for (const TGridReport::TPlacedColumn &placed : report.placedColumns()) {
            const QString header = placed.column->Caption + u' ';
            // The column's header is on every sheet of its column page and nowhere else.
            EXPECT_EQ(text.contains(QRegularExpression(QRegularExpression::escape(placed.column->Caption) + QStringLiteral("\\b"))),
                      placed.page == columnPage)
                << header.toStdString();
        }
        // Every row once per column page: the first sheet of a column page starts at row 1.
        if ((page - 1) % sheetsPerColumnPage == 0) {
            EXPECT_TRUE(text.contains(QStringLiteral("-ligne1-texte")));
        }
    }
    const QString all = TPdfPages::allText(pdf);
    // Cells of the last row appear once in the whole document, so no row is repeated across the
    // sheets of a column page.
    EXPECT_EQ(occurrences(all, QStringLiteral("c1-ligne70-texte-assez-long")), 1);
    EXPECT_EQ(occurrences(all, QStringLiteral("c12-ligne70-texte-assez-long")), 1);
}

TEST_F(PrintTest, WithoutMultiPageTheListIsIncompleteAndPrintsTheFirstColumnPage)
{
    columns(captions(12, QStringLiteral("Colonne")));
    QStringList cells;
    for (int c = 1; c <= 12; ++c)
        cells << QStringLiteral("valeur-%1-assez-longue").arg(c);
    add(cells);
    fill();
    report.MultiPage = false;
    const QString pdf = pdfPath();
    ASSERT_EQ(printTo(pdf), TGridReport::Outcome::Printed);
    // Without MultiPage only the first column page is laid out and printed. The report flags this
    // as Incomplete but not Empty, and still prints the summary.
    EXPECT_TRUE(report.Incomplete());
    EXPECT_FALSE(report.Empty());
    EXPECT_EQ(report.columnPages().size(), 1u);
    EXPECT_EQ(TPdfPages::pageCount(pdf), 1);
    const QString text = TPdfPages::text(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("valeur-1-assez-longue")));
    EXPECT_FALSE(text.contains(QStringLiteral("valeur-12-assez-longue")));
    EXPECT_TRUE(text.contains(QStringLiteral("< a summary >")));
}

TEST_F(PrintTest, CustomPrintWithoutPrintableColumnIsEmpty)
{
    columns({QStringLiteral("A"), QStringLiteral("B")});
    add({QStringLiteral("x"), QStringLiteral("y")});
    fill();
    grid.CustomPrint = true;
    ASSERT_EQ(printTo(pdfPath()), TGridReport::Outcome::Printed);
    // With CustomPrint and no printable column, the report prints nothing and flags Empty. The
    // outcome is still Printed, and the list is not Incomplete.
    EXPECT_TRUE(report.Empty());
    EXPECT_FALSE(report.Incomplete());

    // Custom print prints the printable columns, shown in the grid or not.
    grid.Column(1)->Printable = true;
    grid.Column(1)->Visible = false;
    // The header and the rows are rebuilt so the grid takes up the changed column flags before the
    // next print.
    grid.BuildHeader();
    grid.FillGrid(true);
    const QString pdf = pdfPath(QStringLiteral("custom.pdf"));
    ASSERT_EQ(printTo(pdf), TGridReport::Outcome::Printed);
    EXPECT_FALSE(report.Empty());
    const QString text = TPdfPages::text(pdf, 1);
    EXPECT_TRUE(text.contains(u'y'));
    // Column B, printable though hidden, is printed, and column A, not printable, is not; the \b
    // keeps x from matching inside other words.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\bx\\b"))));
}

TEST_F(PrintTest, RowsFollowTheGridOrderGroupsAndFilter)
{
    columns({QStringLiteral("Genre"), QStringLiteral("Titre"), QStringLiteral("Vu")});
    grid.Column(2)->CompareKind = SortFlag;
    add({QStringLiteral("Drame"), QStringLiteral("Zodiaque"), QStringLiteral("1")});
    add({QStringLiteral("Comédie"), QStringLiteral("Adieu"), QStringLiteral("0")});
    add({QStringLiteral("Drame"), QStringLiteral("Brume"), QStringLiteral("0")});
    add({QStringLiteral("Drame"), QStringLiteral("Caché"), QStringLiteral("1")})->Visible = false;
    grid.Column(1)->SortIndex = 1;
    fill();
    grid.groupOn(grid.Column(0), true);
    // The comedies' group is collapsed: its movie is not printed.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.IsGroupRow(row) && grid.paintText(row, 1).startsWith(QStringLiteral("Comédie")))
            grid.GroupAt(row)->Expanded = false;
    }
    // The grid is filled again after collapsing, so its rows follow the group state that the print
    // reads.
    grid.FillGrid(true);
    const QString pdf = pdfPath();
    ASSERT_EQ(printTo(pdf), TGridReport::Outcome::Printed);
    const QString text = TPdfPages::text(pdf, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Adieu")));
    EXPECT_FALSE(text.contains(QStringLiteral("Caché")));
    // A collapsed group still prints its header line. "Drame (2/3)" counts two shown rows out of
    // three, because Caché is hidden.
    EXPECT_TRUE(text.contains(QStringLiteral("Comédie (1)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Drame (2/3)")));
    // Flags print as the grid shows them, and the rows in the grid's order.
    EXPECT_TRUE(text.contains(QStringLiteral("Oui")));
    // Sorting on the title puts Brume before Zodiaque, and the flag column prints 1 as Oui.
    EXPECT_LT(text.indexOf(QStringLiteral("Brume")), text.indexOf(QStringLiteral("Zodiaque")));
}

TEST_F(PrintTest, NothingToPrintWithoutGridRowsOrComposite)
{
    columns({QStringLiteral("A")});
    fill();
    // Nothing is returned when the grid has no rows, when its only row is hidden, and when there
    // is no composite to print on; the first case leaves the guard unset.
    EXPECT_EQ(printTo(pdfPath()), TGridReport::Outcome::Nothing);
    EXPECT_FALSE(report.busy());
    add({QStringLiteral("caché")})->Visible = false;
    grid.FillGrid(true);
    EXPECT_EQ(printTo(pdfPath()), TGridReport::Outcome::Nothing);
    records.rowAt(0)->Visible = true;
    grid.FillGrid(true);
    report.Composite = nullptr;
    EXPECT_EQ(printTo(pdfPath()), TGridReport::Outcome::Nothing);
}

TEST_F(PrintTest, OneListPrintAtATime)
{
    columns({QStringLiteral("A")});
    add({QStringLiteral("ligne")});
    fill();
    TConfiguration settings;
    TScriptedPrompts prompts;
    const TListPrint::TTexts texts{QStringLiteral("Liste"), QStringLiteral("Total")};

    // Printed at once: the guard ends with the print, and a second print works.
    report.Preview = false;
    // Printing twice in a row shows that the guard is released when a direct print ends.
    for (int i = 0; i < 2; ++i) {
        QPdfWriter writer(pdfPath());
        report.Printer = &writer;
        EXPECT_EQ(TListPrint::print(report, grid, texts, settings, prompts), TGridReport::Outcome::Printed);
        EXPECT_FALSE(report.busy());
    }

    // Previewed: further list prints do nothing until the preview closes.
    int previews = 0;
    report.Preview = true;
    // Counting the callback's calls shows that the second print never opens a preview.
    report.ReportPreview = [&](TGridReport &) { ++previews; };
    EXPECT_EQ(TListPrint::print(report, grid, texts, settings, prompts), TGridReport::Outcome::Previewing);
    EXPECT_TRUE(report.busy());
    EXPECT_EQ(TListPrint::print(report, grid, texts, settings, prompts), TGridReport::Outcome::Nothing);
    EXPECT_EQ(previews, 1);
    // "Imprimer" in the preview prints the job, forced past the preview.
    const QString pdf = pdfPath(QStringLiteral("from-preview.pdf"));
    QPdfWriter writer(pdf);
    report.Printer = &writer;
    // Closing the preview with true prints to Printer and releases the guard without opening
    // another preview.
    EXPECT_EQ(report.previewClosed(true), TGridReport::Outcome::Printed);
    EXPECT_FALSE(report.busy());
    EXPECT_EQ(previews, 1);
    report.Printer = nullptr;
    EXPECT_EQ(TPdfPages::pageCount(pdf), 1);
    EXPECT_EQ(TListPrint::print(report, grid, texts, settings, prompts), TGridReport::Outcome::Previewing);
    // Closing without printing gives Nothing and also releases the guard.
    EXPECT_EQ(report.previewClosed(false), TGridReport::Outcome::Nothing);
    EXPECT_FALSE(report.busy());
}

TEST_F(PrintTest, CustomTitleIsAskedFirst)
{
    columns({QStringLiteral("A")});
    add({QStringLiteral("ligne")});
    fill();
    TConfiguration settings;
    settings.CustomTitle = true;
    TScriptedPrompts prompts;
    const TListPrint::TTexts texts{QStringLiteral("Liste des films"), QStringLiteral("Nombre de films = 1")};

    // A cancelled title question, nullopt, stops the print with Nothing and leaves no guard set.
    prompts.expectText(std::nullopt);
    EXPECT_EQ(TListPrint::print(report, grid, texts, settings, prompts), TGridReport::Outcome::Nothing);
    EXPECT_FALSE(report.busy());

    prompts.expectText(QStringLiteral("Mes films de l'été"));
    const QString pdf = pdfPath();
    QPdfWriter writer(pdf);
    report.Printer = &writer;
    EXPECT_EQ(TListPrint::print(report, grid, texts, settings, prompts), TGridReport::Outcome::Printed);
    report.Printer = nullptr;
    // The answer replaces the report title and is what the PDF shows, and every scripted answer
    // has been used.
    EXPECT_EQ(report.Title, QStringLiteral("Mes films de l'été"));
    EXPECT_TRUE(TPdfPages::text(pdf, 1).contains(QStringLiteral("Mes films de l'été")));
    EXPECT_FALSE(prompts.answersLeft());
}

TEST_F(PrintTest, BandsAndLinesFollowTheOptions)
{
    columns({QStringLiteral("A"), QStringLiteral("B")});
    add({QStringLiteral("un"), QStringLiteral("deux")});
    add({QStringLiteral("trois"), QStringLiteral("quatre")});
    fill();
    report.BandTitle = false;
    report.BandSummary = false;
    report.BandFooter = false;
    report.ExternalLines = false;
    report.HorizontalLines = true;
    const QString pdf = pdfPath();
    ASSERT_EQ(printTo(pdf), TGridReport::Outcome::Printed);
    const QString text = TPdfPages::text(pdf, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("< a title >")));
    EXPECT_FALSE(text.contains(QStringLiteral("< a summary >")));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1")));
    // The title band is not created when BandTitle is off. With external lines off, shpColumn1
    // exists but is disabled, shpColumn2 is enabled, and shpDetailLast is not created.
    const TGridReportColumn &page = *report.columnPages().front();
    EXPECT_EQ(page.band(QStringLiteral("bandTitle")), nullptr);
    EXPECT_NE(page.band(QStringLiteral("bandDetail"))->control(QStringLiteral("shpColumn2")), nullptr);
    EXPECT_FALSE(page.band(QStringLiteral("bandDetail"))->control(QStringLiteral("shpColumn1"))->Enabled);
    EXPECT_TRUE(page.band(QStringLiteral("bandDetail"))->control(QStringLiteral("shpColumn2"))->Enabled);
    EXPECT_EQ(page.band(QStringLiteral("bandDetail"))->control(QStringLiteral("shpDetailLast")), nullptr);
}

TEST_F(PrintTest, RenderedListPageMatchesItsReference)
{
    columns({QStringLiteral("Réalisateur"), QStringLiteral("Titre"), QStringLiteral("Année")});
    const char *rows[][3] = {{"Kubrick Stanley", "2001 : l'odyssée de l'espace", "1968"},
                             {"Varda Agnès", "Cléo de 5 à 7", "1962"},
                             {"Tati Jacques", "Playtime", "1967"},
                             {"Demy Jacques", "Les Parapluies de Cherbourg", "1964"}};
    for (const auto &row : rows)
        add({QString::fromUtf8(row[0]), QString::fromUtf8(row[1]), QString::fromUtf8(row[2])});
    fill();
    report.Title = QStringLiteral("Ma collection - Liste des films");
    report.Summary = QStringLiteral("Nombre de films = 4");
    const QString pdf = pdfPath();
    ASSERT_EQ(printTo(pdf), TGridReport::Outcome::Printed);
    // Page 1 is rendered and compared with a stored reference image, so layout, text and lines are
    // checked together.
    expectPageLooksLike(pdf, 1, QStringLiteral("print-list-page1.png"));
}

TEST_F(PrintTest, ThePreviewShowsTheTitleThePdfHas)
{
    columns({QStringLiteral("Réalisateur"), QStringLiteral("Titre")});
    add({QStringLiteral("Kubrick"), QStringLiteral("2001")});
    fill();
    report.Title = QStringLiteral("Catalogue d'exemple - Liste des films");
    ASSERT_EQ(printTo(pdfPath()), TGridReport::Outcome::Printed);
    // The PDF is checked first, so a blank band further down points at the preview rather than the
    // report.
    ASSERT_TRUE(TPdfPages::text(pdfPath(), 1).contains(report.Title));
    QPrinter printer;
    TScriptedPrompts prompts;
    TReportPreviewForm form(composite, printer, prompts);
    form.showPages(TReportPreviewForm::Hint::None);
    form.setZoomPercent(100);
    // The preview's whole page widget is grabbed at 100% zoom as one image.
    const QImage shown = form.findChild<QScrollArea *>(QStringLiteral("scrPages"))->widget()->grab().toImage();
    // The title band: from the top of the printable area down to the column header.
    const TGridReportColumn &page = *report.columnPages().front();
    const QRectF area = TReportUnits::paintRect(page.PageLayout);
    const int margin = 12;
    const int top = margin + int(area.top());
    const int bottom = top + int(page.band(QStringLiteral("bandTitle"))->Height);
    int ink = 0;
    for (int y = top; y < bottom && y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            ink += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 100) << "the title band of the preview is blank";
    form.close();
}
