#pragma once
// Where a report's pages go while it runs: nowhere (a pass that only counts the pages), a
// printer or PDF file, or pictures kept for the preview. A page gets a painter in report pixels
// with the origin at the top left corner of the printable area, or none when the page is only
// laid out.
#include <QPageLayout>

class QPainter;

class TPageSink
{
public:
    virtual ~TPageSink() = default;
    // The page with that number (1 = first of the job) begins.
    virtual QPainter *beginPage(int pageNumber, const QPageLayout &layout) = 0;
    virtual void endPage() = 0;
    // True when the job should stop (a preview closed while its pages were being laid out).
    virtual bool cancelled() const { return false; }
};

// Lays pages out without drawing them.
class TCountingSink : public TPageSink
{
public:
    QPainter *beginPage(int, const QPageLayout &) override { return nullptr; }
    void endPage() override {}
};
