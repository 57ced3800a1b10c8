#pragma once
// Several reports printed as one job with shared printer settings: it asks its owner for its
// reports when it starts, lays each out to learn the page count, then runs them one after
// another, each from a new page, the page numbers running on through the job.
#include "treport.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;

class TReportComposite
{
public:
    // Asked when the job starts: fills Reports.
    std::function<void(TReportComposite &)> OnAddReports;
    QList<TReport *> Reports;

    // Printer settings shared by the reports of the job.
    QPageSize PaperSize{QPageSize::A4};
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    // Pages to print (1-based, inclusive); 0 for all.
    int FromPage = 0;
    int ToPage = 0;
    int Copies = 1;
    bool Collate = false;
    QString PrinterName;

    // Asks for the reports, applies the paper size and orientation to them and lays each out;
    // the total number of pages.
    int prepare();
    int pageCount() const { return m_pageCount; }
    // Runs the prepared reports into the sink (every page).
    void render(TPageSink &sink);
    // Prints the job on a printer or PDF writer: the page range, the copies and the collation;
    // false with the reason when the device refused to start.
    bool print(QPagedPaintDevice &device, QString *error = nullptr);

private:
    int m_pageCount = 0;
};
