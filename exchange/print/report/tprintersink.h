#pragma once
// The pages of a job drawn on a printer or a PDF writer: the pages outside the range are only
// laid out, and each page is drawn as many times as the copies ask when the device does not
// make the copies itself.
#include "tpagesink.h"

#include <QPainter>
#include <QPicture>

class QPagedPaintDevice;

class TPrinterSink : public TPageSink
{
public:
    TPrinterSink(QPagedPaintDevice &device, int fromPage, int toPage, int copiesOfEachPage);
    ~TPrinterSink() override;

    QPainter *beginPage(int pageNumber, const QPageLayout &layout) override;
    void endPage() override;
    // False with the reason when the device could not start.
    bool failed() const { return m_failed; }
    int pagesPrinted() const { return m_printed; }
    // Ends the job (called by the destructor too).
    void finish();

private:
    bool openDevicePage(const QPageLayout &layout);
    void scaleToDevice(QPainter &painter, const QPageLayout &layout);

    QPagedPaintDevice &m_device;
    int m_fromPage;
    int m_toPage;
    int m_copies;
    QPainter m_painter;
    QPicture m_copy;
    QPainter m_copyPainter;
    QPageLayout m_layout;
    bool m_drawing = false;
    bool m_started = false;
    bool m_failed = false;
    int m_printed = 0;
};
