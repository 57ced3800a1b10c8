/*
 * Lays a report's bands out page by page and hands each page to a sink, which either draws it or
 * only counts it. run() opens the first page, then repeats detail bands while NeedData() answers
 * true and loop bands PrintCount times. It then prints the summary and closes the last page.
 * Opening a page prints the title on the run's first page only and the column header on every
 * page. Closing a page paints the page footer. A band that does not fit moves to a new page, and
 * stretching bands are cut across pages.
 */
#include "treport.h"

#include "treportunits.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPainter>

// The default page is A4 portrait with 10 mm margins on every side.
TReport::TReport()
    : PageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
{
}

TReportBand *TReport::addBand(TBandKind kind, const QString &name)
{
    m_bands.push_back(std::make_unique<TReportBand>(kind, name));
    return m_bands.back().get();
}

TReportBand *TReport::band(const QString &name) const
{
    for (const auto &band : m_bands) {
        if (band->Name == name)
            return band.get();
    }
    return nullptr;
}

TReportBand *TReport::firstOfKind(TBandKind kind) const
{
    for (const auto &band : m_bands) {
        if (band->Kind == kind && band->Enabled)
            return band.get();
    }
    return nullptr;
}

qreal TReport::bandWidth() const
{
    return TReportUnits::paintRect(PageLayout).width();
}

qreal TReport::footerHeight() const
{
    const TReportBand *footer = firstOfKind(TBandKind::PageFooter);
    return footer ? footer->Height : 0;
}

int TReport::prepare()
{
    TCountingSink counting;
    // A counting pass, which draws nothing, gives the page count kept for later.
    m_pageCount = run(counting, 1);
    return m_pageCount;
}

int TReport::run(TPageSink &sink, int firstPageNumber)
{
    m_sink = &sink;
    // m_pageNumber counts within the job starting from firstPageNumber, while m_reportPage counts
    // from 1 within this run; run returns the latter.
    m_pageNumber = firstPageNumber - 1;
    m_reportPage = 0;
    m_newPageRequested = false;
    if (BeforeStart)
        BeforeStart();
    startPage();
    for (const auto &band : m_bands) {
        if (sink.cancelled())
            break;
        if (!band->Enabled)
            continue;
        if (band->Kind == TBandKind::Detail) {
            while (NeedData && !sink.cancelled() && NeedData())
                printBand(band.get());
        } else if (band->Kind == TBandKind::Loop) {
            for (int i = 0; i < band->PrintCount && !sink.cancelled(); ++i) {
                band->LoopIndex = i;
                printBand(band.get());
            }
        }
    }
    if (TReportBand *summary = firstOfKind(TBandKind::Summary); summary && !sink.cancelled())
        printBand(summary);
    endPage();
    m_sink = nullptr;
    return m_reportPage;
}

void TReport::startPage()
{
    ++m_pageNumber;
    ++m_reportPage;
    m_painter = m_sink->beginPage(m_pageNumber, PageLayout);
    m_pageOpen = true;
    m_y = 0;
    // The title prints only on the run's first page, while the column header prints on every page.
    if (m_reportPage == 1) {
        if (TReportBand *title = firstOfKind(TBandKind::Title)) {
            if (!title->BeforePrint || title->BeforePrint(*title))
                printAt(*title, title->printHeight());
        }
    }
    if (TReportBand *header = firstOfKind(TBandKind::ColumnHeader)) {
        if (!header->BeforePrint || header->BeforePrint(*header))
            printAt(*header, header->printHeight());
    }
    // Marks where the body begins: while m_y is still here, the page holds no body band yet.
    m_bodyTop = m_y;
}

void TReport::endPage()
{
    if (!m_pageOpen)
        return;
    if (TReportBand *footer = firstOfKind(TBandKind::PageFooter)) {
        if (!footer->BeforePrint || footer->BeforePrint(*footer)) {
            // The footer sits at the bottom of the printable area whatever was printed above it;
            // printBand keeps its height free.
            const qreal bottom = TReportUnits::paintRect(PageLayout).height();
            if (m_painter)
                footer->paint(*m_painter, QPointF(0, bottom - footer->Height));
        }
    }
    m_sink->endPage();
    m_painter = nullptr;
    m_pageOpen = false;
}

void TReport::printAt(TReportBand &band, qreal height)
{
    if (m_painter)
        band.paint(*m_painter, QPointF(0, m_y));
    m_y += height;
}

void TReport::printBand(TReportBand *band)
{
    for (; band; band = band->ChildBand) {
        if (!band->Enabled || (band->BeforePrint && !band->BeforePrint(*band)))
            continue;
        // Example: a printable height of 250 with a footer 20 high leaves 230 for bands. The 0.01
        // tolerance absorbs rounding.
        const qreal limit = TReportUnits::paintRect(PageLayout).height() - footerHeight();
        const qreal height = band->printHeight();
        if (band->Stretch && m_y + height > limit + 0.01)
            printAcrossPages(*band, height, limit);
        else {
            // A band taller than an empty page is printed there anyway, since a new page would
            // give it no more room.
            if (m_y + height > limit + 0.01 && m_y > m_bodyTop) {
                endPage();
                startPage();
            }
            printAt(*band, height);
        }
        // A new page requested while the band printed starts after it.
        if (m_newPageRequested) {
            m_newPageRequested = false;
            endPage();
            startPage();
        }
    }
}

void TReport::printAcrossPages(TReportBand &band, qreal height, qreal limit)
{
    // Example: a band 300 high with 120 left, whose breakPoint(120) returns 100, prints 0 to 100
    // on this page and continues from 100 on the next.
    qreal from = 0;
    while (from < height) {
        const qreal room = limit - m_y;
        // The last piece fits, so it is painted and the loop ends without a page break.
        if (height - from <= room + 0.01) {
            if (m_painter)
                band.paintSlice(*m_painter, QPointF(0, m_y), from, height);
            m_y += height - from;
            return;
        }
        qreal cut = band.breakPoint(from + room);
        if (cut <= from + 0.01) {
            // Not even one line fits below what the page holds: a new page, unless the page is
            // empty, where the band is cut where the page ends so that the job goes on.
            if (m_y > m_bodyTop) {
                endPage();
                startPage();
                continue;
            }
            cut = from + room;
        }
        if (m_painter)
            band.paintSlice(*m_painter, QPointF(0, m_y), from, cut);
        endPage();
        startPage();
        from = cut;
    }
}
