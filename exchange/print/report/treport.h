#pragma once
// A report: its page layout and its bands, laid out page by page. The detail band prints once
// for every line of data that NeedData gives; loop bands print their PrintCount times; bands
// that do not fit below the last one go on a new page, under the title (first page only) and
// the column header, above the page footer.
#include "tpagesink.h"
#include "treportband.h"

#include <QPageLayout>
#include <functional>
#include <memory>
#include <vector>

class TReport
{
public:
    TReport();
    virtual ~TReport() = default;

    TReportBand *addBand(TBandKind kind, const QString &name);
    TReportBand *band(const QString &name) const;
    const std::vector<std::unique_ptr<TReportBand>> &bands() const { return m_bands; }
    // Width of the bands: the printable width of the page.
    qreal bandWidth() const;

    // Called when a run starts (the data goes back to its first line).
    std::function<void()> BeforeStart;
    // Fills the detail band with the next line of data; false when no data remains.
    std::function<bool()> NeedData;
    // Asked from a handler: the page ends after the band being printed.
    void newPage() { m_newPageRequested = true; }

    // Lays the report out without drawing it; the number of pages.
    int prepare();
    int pageCount() const { return m_pageCount; }
    // Runs the report into a sink, its first page numbered firstPageNumber in the job; the number
    // of pages it took.
    int run(TPageSink &sink, int firstPageNumber = 1);
    // While it runs: the current page number in the job, and in this report (1 = first).
    int pageNumber() const { return m_pageNumber; }
    int reportPageNumber() const { return m_reportPage; }
    bool running() const { return m_sink != nullptr; }

    QPageLayout PageLayout;

private:
    void startPage();
    void endPage();
    void printBand(TReportBand *band);
    void printAt(TReportBand &band, qreal height);
    // A stretching band taller than what is left of the page goes on over the following pages.
    void printAcrossPages(TReportBand &band, qreal height, qreal limit);
    TReportBand *firstOfKind(TBandKind kind) const;
    qreal footerHeight() const;

    std::vector<std::unique_ptr<TReportBand>> m_bands;
    TPageSink *m_sink = nullptr;
    QPainter *m_painter = nullptr;
    qreal m_y = 0;
    qreal m_bodyTop = 0;
    int m_pageNumber = 0;
    int m_reportPage = 0;
    int m_pageCount = 0;
    bool m_newPageRequested = false;
    bool m_pageOpen = false;
};
