/*
 * Records each page into its own QPicture as the report draws it, through one painter open on the
 * newest picture between beginPage and endPage, and replays the pages later for the preview.
 */
#include "treportpages.h"

#include "treportunits.h"

QPainter *TReportPages::beginPage(int, const QPageLayout &layout)
{
    m_pages.push_back({QPicture(), layout});
    m_painter.begin(&m_pages.back().picture);
    return &m_painter;
}

void TReportPages::endPage()
{
    m_painter.end();
    // The page just closed is always the last one.
    if (PageReady)
        PageReady(count() - 1);
}

void TReportPages::drawPage(QPainter &painter, int index) const
{
    const Page &page = m_pages.at(size_t(index));
    const QSizeF size = TReportUnits::pageSize(page.layout);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const QRectF paint = TReportUnits::paintRect(page.layout);
    painter.save();
    painter.translate(paint.topLeft());
    TReportUnits::playPicture(painter, page.picture);
    painter.restore();
}
