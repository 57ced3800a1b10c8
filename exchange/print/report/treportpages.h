#pragma once
// The pages of a job kept as recorded pictures, for the preview: each page is told as soon as it
// is laid out, so that the first page shows while the others are still being made.
#include "tpagesink.h"

#include <QPainter>
#include <QPicture>
#include <functional>
#include <vector>

class TReportPages : public TPageSink
{
public:
    struct Page
    {
        QPicture picture;
        QPageLayout layout;
    };

    QPainter *beginPage(int pageNumber, const QPageLayout &layout) override;
    void endPage() override;
    bool cancelled() const override { return m_cancelled; }
    void cancel() { m_cancelled = true; }

    int count() const { return int(m_pages.size()); }
    const Page &page(int index) const { return m_pages.at(size_t(index)); }
    // Draws a page (0-based) with the painter in report pixels: the paper in white, then its
    // contents inside the margins.
    void drawPage(QPainter &painter, int index) const;
    // Called after each page with its 0-based index.
    std::function<void(int)> PageReady;

private:
    std::vector<Page> m_pages;
    QPainter m_painter;
    bool m_cancelled = false;
};
