/*
 * Builds one print job from several reports: prepare refills Reports through OnAddReports and lays
 * each out on the shared paper, render runs them in order with page numbers running on, and print
 * sets copies and collation on the device before rendering.
 */
#include "treportcomposite.h"

#include "tprintersink.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPrinter>

int TReportComposite::prepare()
{
    Reports.clear();
    if (OnAddReports)
        OnAddReports(*this);
    m_pageCount = 0;
    for (TReport *report : std::as_const(Reports)) {
        report->PageLayout.setPageSize(PaperSize);
        report->PageLayout.setOrientation(Orientation);
        m_pageCount += report->prepare();
    }
    return m_pageCount;
}

void TReportComposite::render(TPageSink &sink)
{
    int next = 1;
    for (TReport *report : std::as_const(Reports)) {
        if (sink.cancelled())
            return;
        // run gives the pages it took, so the next report is numbered after the last one; a
        // cancelled sink stops before the next report.
        next += report->run(sink, next);
    }
}

bool TReportComposite::print(QPagedPaintDevice &device, QString *error)
{
    // A printer makes the copies itself when it can; otherwise they are drawn here.
    int copies = std::max(1, Copies);
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
        printer->setCopyCount(copies);
        printer->setCollateCopies(Collate);
        if (printer->supportsMultipleCopies())
            copies = 1;
    }
    // Collated, the whole job renders once per copy; otherwise it renders once and the sink is
    // given the copy count per page. With 3 copies on a printer that cannot copy: 3 passes of 1,
    // or 1 pass of 3.
    const int passes = Collate ? copies : 1;
    const int copiesOfEachPage = Collate ? 1 : copies;
    TPrinterSink sink(device, FromPage, ToPage, copiesOfEachPage);
    for (int pass = 0; pass < passes; ++pass)
        render(sink);
    sink.finish();
    if (sink.failed() && error)
        *error = QCoreApplication::translate("TReportComposite", "L'impression n'a pas pu commencer sur l'imprimante choisie.");
    return !sink.failed();
}
