/*
 * Draws a report's pages on a paged device, only laying out the pages outside the requested range.
 * When more than one copy of each page is wanted, each page is recorded once as a picture and
 * replayed on as many device pages. The device painter starts on the first page drawn, and
 * finish() ends it; the destructor also calls finish().
 */
#include "tprintersink.h"

#include "treportunits.h"

#include <QPagedPaintDevice>

// A copy count below 1 counts as 1.
TPrinterSink::TPrinterSink(QPagedPaintDevice &device, int fromPage, int toPage, int copiesOfEachPage)
    : m_device(device), m_fromPage(fromPage), m_toPage(toPage), m_copies(std::max(1, copiesOfEachPage))
{
}

TPrinterSink::~TPrinterSink()
{
    finish();
}

void TPrinterSink::finish()
{
    if (m_painter.isActive())
        m_painter.end();
}

void TPrinterSink::scaleToDevice(QPainter &painter, const QPageLayout &layout)
{
    // The device's origin is the top left corner of its printable area when it keeps margins
    // of its own (a printer), of the paper otherwise (a PDF writer with no margins).
    const QRectF paint = TReportUnits::paintRect(layout);
    const QMarginsF deviceMargins = m_device.pageLayout().margins(QPageLayout::Point) * (TReportUnits::PixelsPerInch / 72.0);
    const qreal scale = m_device.logicalDpiX() / TReportUnits::PixelsPerInch;
    painter.resetTransform();
    painter.scale(scale, m_device.logicalDpiY() / TReportUnits::PixelsPerInch);
    painter.translate(paint.left() - deviceMargins.left(), paint.top() - deviceMargins.top());
}

bool TPrinterSink::openDevicePage(const QPageLayout &layout)
{
    QPageLayout device = layout;
    // The device page gets no margins, so its origin is the paper's corner; scaleToDevice then
    // moves the painter to the printable area.
    device.setMargins(QMarginsF(0, 0, 0, 0));
    device.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    if (!m_started) {
        m_device.setPageLayout(device);
        if (!m_painter.begin(&m_device)) {
            m_failed = true;
            return false;
        }
        m_started = true;
        return true;
    }
    // The layout is reset only when the size or orientation changes; newPage then opens the next
    // sheet.
    if (!(m_device.pageLayout().pageSize().isEquivalentTo(device.pageSize())
          && m_device.pageLayout().orientation() == device.orientation()))
        m_device.setPageLayout(device);
    return m_device.newPage();
}

QPainter *TPrinterSink::beginPage(int pageNumber, const QPageLayout &layout)
{
    // A range bound of 0 or less leaves that side open. Once the device has failed, no page is
    // drawn.
    m_drawing = !m_failed && (m_fromPage <= 0 || pageNumber >= m_fromPage) && (m_toPage <= 0 || pageNumber <= m_toPage);
    if (!m_drawing)
        return nullptr;
    m_layout = layout;
    if (m_copies > 1) {
        m_copy = QPicture();
        m_copyPainter.begin(&m_copy);
        return &m_copyPainter;
    }
    if (!openDevicePage(layout)) {
        m_drawing = false;
        return nullptr;
    }
    scaleToDevice(m_painter, layout);
    return &m_painter;
}

void TPrinterSink::endPage()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    if (m_copies > 1) {
        m_copyPainter.end();
        for (int copy = 0; copy < m_copies; ++copy) {
            // A page that fails to open stops the copies, and the pages already played stay
            // counted.
            if (!openDevicePage(m_layout))
                return;
            scaleToDevice(m_painter, m_layout);
            TReportUnits::playPicture(m_painter, m_copy);
            ++m_printed;
        }
        return;
    }
    ++m_printed;
}
