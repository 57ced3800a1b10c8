// The band report engine: bands, loops, the need-data loop, page numbers, composite jobs, ranges
// and copies, checked on the PDF it writes.
#include "tpdfpages.h"
#include "treportcomposite.h"
#include "treportlabel.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A label across a band, one line high.
TReportLabel *line(TReportBand *band, const QString &name, const QString &caption = QString())
{
    // The label sits 2 pixels down and is 16 high, and every call resets the band to 20 pixels,
    // one line.
    auto *label = band->add<TReportLabel>(name);
    label->Font = QFont(QStringLiteral("DejaVu Sans"), 10);
    label->Caption = caption;
    label->Rect = QRectF(0, 2, 600, 16);
    band->Height = 20;
    return label;
}

// A report whose footer reads "p. N / TOTAL" from the composite.
void addFooter(TReport &report, const TReportComposite &job)
{
    TReportBand *footer = report.addBand(TBandKind::PageFooter, QStringLiteral("footer"));
    TReportLabel *label = line(footer, QStringLiteral("lblFooter"));
    // The lambda holds references to the report and the job, so the caption reads the current page
    // and the whole job's total, such as "p. 3 / 7". Returning true lets the band print.
    footer->BeforePrint = [&report, &job, label](TReportBand &) {
        label->Caption = QStringLiteral("p. %1 / %2").arg(report.pageNumber()).arg(job.pageCount());
        return true;
    };
}

// Two reports in one job. The list has a title, a column header, 100 detail lines fed by NeedData,
// a summary and a footer. The sheet has a loop printed three times, a summary that skips itself
// and has a child, and a footer.
struct TwoReports
{
    TReportComposite job;
    TReport list;
    TReport sheet;
    // The number of the last detail line handed out.
    int next = 0;

    TwoReports()
    {
        line(list.addBand(TBandKind::Title, QStringLiteral("title")), QStringLiteral("t"), QStringLiteral("TITRE-LISTE"));
        line(list.addBand(TBandKind::ColumnHeader, QStringLiteral("header")), QStringLiteral("h"), QStringLiteral("EN-TETE"));
        TReportLabel *data = line(list.addBand(TBandKind::Detail, QStringLiteral("detail")), QStringLiteral("d"));
        list.BeforeStart = [this] { next = 0; };
        // Each call that returns true fills the detail caption with the next number; the third
        // call, for example, gives "ligne-3-fin". The 101st call returns false and ends the
        // detail.
        list.NeedData = [this, data] {
            if (next >= 100)
                return false;
            data->Caption = QStringLiteral("ligne-%1-fin").arg(++next);
            return true;
        };
        line(list.addBand(TBandKind::Summary, QStringLiteral("summary")), QStringLiteral("s"), QStringLiteral("RESUME-LISTE"));
        addFooter(list, job);

        TReportBand *loop = sheet.addBand(TBandKind::Loop, QStringLiteral("cast"));
        TReportLabel *castLine = line(loop, QStringLiteral("c"));
        loop->PrintCount = 3;
        loop->BeforePrint = [castLine](TReportBand &band) {
            // LoopIndex starts at 0, so the three passes read acteur-1 to acteur-3.
            castLine->Caption = QStringLiteral("acteur-%1-fin").arg(band.LoopIndex + 1);
            return true;
        };
        TReportBand *comment = sheet.addBand(TBandKind::Summary, QStringLiteral("comment"));
        line(comment, QStringLiteral("cm"), QStringLiteral("COMMENTAIRE-VIDE"));
        // Returning false skips the comment band; its child band is expected to print anyway.
        comment->BeforePrint = [](TReportBand &) { return false; };
        TReportBand *child = sheet.addBand(TBandKind::Child, QStringLiteral("summaryText"));
        line(child, QStringLiteral("r"), QStringLiteral("RESUME-FILM"));
        comment->ChildBand = child;
        addFooter(sheet, job);

        // The order set here is the order in which the job prints the reports.
        job.OnAddReports = [this](TReportComposite &composite) { composite.Reports = {&list, &sheet}; };
    }
};

} // namespace

TEST(ReportEngine, CompositeJobPrintsBandsLoopsAndPageNumbersAcrossReports)
{
    QTemporaryDir dir;
    TwoReports reports;
    const int total = reports.job.prepare();
    const int listPages = reports.list.pageCount();
    // 100 lines of 20 pixels do not fit on one A4 page.
    ASSERT_GE(listPages, 2);
    EXPECT_EQ(reports.sheet.pageCount(), 1);
    // The sheet starts on a page of its own, so the job's total is the list's pages plus one.
    EXPECT_EQ(total, listPages + 1);

    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    {
        QPdfWriter writer(pdf);
        ASSERT_TRUE(reports.job.print(writer));
    }
    ASSERT_EQ(TPdfPages::pageCount(pdf), total);
    QString listText;
    for (int page = 1; page <= total; ++page) {
        const QString text = TPdfPages::text(pdf, page);
        SCOPED_TRACE(page);
        EXPECT_TRUE(text.contains(QStringLiteral("p. %1 / %2").arg(page).arg(total)));
        EXPECT_EQ(text.contains(QStringLiteral("TITRE-LISTE")), page == 1);
        EXPECT_EQ(text.contains(QStringLiteral("EN-TETE")), page <= listPages);
        EXPECT_EQ(text.contains(QStringLiteral("RESUME-LISTE")), page == listPages);
        if (page <= listPages)
            listText += text;
    }
    // Each detail line must appear exactly once, so none is lost or repeated at a page break.
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(listText.count(QStringLiteral("ligne-%1-fin").arg(i)), 1) << i;
    // The second report starts on a page of its own: its loop three times, the child band
    // printed though its parent was skipped.
    const QString sheet = TPdfPages::text(pdf, total);
    EXPECT_FALSE(sheet.contains(QStringLiteral("ligne-")));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(sheet.contains(QStringLiteral("acteur-%1-fin").arg(i)));
    EXPECT_FALSE(sheet.contains(QStringLiteral("COMMENTAIRE-VIDE")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("RESUME-FILM")));
}

TEST(ReportEngine, PageRangeCopiesAndCollation)
{
    struct Case
    {
        bool collate;
        QList<int> pages; // the job's page number on each printed sheet
    };
    // Pages 2 to 3 in two copies. Without collation each page is repeated in turn, giving 2, 2, 3,
    // 3. With collation the range is repeated, giving 2, 3, 2, 3.
    const Case cases[] = {{false, {2, 2, 3, 3}}, {true, {2, 3, 2, 3}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.collate);
        QTemporaryDir dir;
        TwoReports reports;
        const int total = reports.job.prepare();
        ASSERT_GE(total, 3);
        reports.job.FromPage = 2;
        reports.job.ToPage = 3;
        reports.job.Copies = 2;
        reports.job.Collate = c.collate;
        const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
        {
            QPdfWriter writer(pdf);
            ASSERT_TRUE(reports.job.print(writer));
        }
        ASSERT_EQ(TPdfPages::pageCount(pdf), int(c.pages.size()));
        for (int sheet = 1; sheet <= c.pages.size(); ++sheet)
            EXPECT_TRUE(TPdfPages::text(pdf, sheet).contains(QStringLiteral("p. %1 / %2").arg(c.pages[sheet - 1]).arg(total)))
                << "sheet " << sheet;
    }
}

TEST(ReportEngine, AWrappedTextGoesOnOverPagesLineByLineAndFollowsItsCaption)
{
    QTemporaryDir dir;
    TReportComposite job;
    TReport report;
    TReportBand *band = report.addBand(TBandKind::Summary, QStringLiteral("comment"));
    // Stretch lets the band grow past its 20 pixels to hold the wrapped text.
    band->Stretch = true;
    TReportLabel *text = line(band, QStringLiteral("text"));
    text->WordWrap = true;
    // A 300-pixel width wraps the 1500 words onto enough lines to fill at least three pages.
    text->Rect.setWidth(300);
    job.OnAddReports = [&report](TReportComposite &composite) { composite.Reports = {&report}; };
    // Builds words such as mot1z, mot2z up to mot1500z.
    const auto words = [](const QString &stem) {
        QStringList list;
        for (int i = 1; i <= 1500; ++i)
            list << stem + QString::number(i) + u'z';
        return list;
    };
    text->Caption = words(QStringLiteral("mot")).join(u' ');
    const int pages = job.prepare();
    ASSERT_GE(pages, 3);
    // Another text in the same label is laid out again.
    text->Caption = words(QStringLiteral("nom")).join(u' ');
    const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
    {
        QPdfWriter writer(pdf);
        ASSERT_TRUE(job.print(writer));
    }
    ASSERT_EQ(TPdfPages::pageCount(pdf), pages);
    QStringList printed;
    // Keeps only the words beginning with "mot" or "nom", which drops other text from the pages.
    // Any leftover "mot" word would make the list unequal.
    for (const QString &word : TPdfPages::allText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1String("mot")) || word.startsWith(QLatin1String("nom")))
            printed << word;
    }
    EXPECT_EQ(printed, words(QStringLiteral("nom"))) << "every word once, in order, across the page breaks";
}
