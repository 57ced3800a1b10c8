/*
 * Draws a character ruler in place of the ordinary header labels while the ruler is on, and turns
 * clicks on it into split and merge requests; with the ruler off, painting and clicks go to
 * QHeaderView unchanged. pitch, the width of one 'X' in the header's own font, sets both the tick
 * spacing and the conversion of a click's offset into a count of characters, so the ticks and the
 * split points line up.
 */
#include "trulerheader.h"

#include <QMouseEvent>
#include <QPainter>

TRulerHeader::TRulerHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setObjectName(QStringLiteral("hdrRuler"));
}

int TRulerHeader::pitch() const
{
    // Floored at 1 so the tick loop always advances and the division in mousePressEvent never
    // divides by zero.
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('X')));
}

QSize TRulerHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // Kept at least 22 pixels tall, whatever the font gives, so the ticks and the column number
    // fit.
    size.setHeight(std::max(size.height(), 22));
    return size;
}

void TRulerHeader::setRulerShown(bool shown)
{
    m_ruler = shown;
    viewport()->update();
}

void TRulerHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!m_ruler) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    painter->fillRect(rect, palette().button());
    const int step = pitch();
    const int base = rect.bottom() - 2;
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawLine(rect.left(), base, rect.right(), base);
    // One tick per character from the section's left edge: the first and every tenth are 2 pixels
    // wide and 8 long, every other fifth is 8 long, and the rest are 4 long.
    for (int n = 0, x = rect.left(); x < rect.right(); ++n, x += step) {
        const bool bold = n == 0 || n % 10 == 0;
        const int length = bold || n % 5 == 0 ? 8 : 4;
        QPen pen = painter->pen();
        pen.setWidth(bold ? 2 : 1);
        painter->setPen(pen);
        painter->drawLine(x, base, x, base - length);
    }
    // The 1-based column number; its box stops 10 pixels above the bottom, just above the tips of
    // the 8-pixel ticks, which rise from 2 pixels above the bottom.
    painter->drawText(rect.adjusted(2, 0, 0, -10), Qt::AlignLeft | Qt::AlignTop, QString::number(logicalIndex + 1));
    painter->restore();
}

void TRulerHeader::mousePressEvent(QMouseEvent *event)
{
    const int column = logicalIndexAt(event->position().toPoint());
    // With the ruler off, or a press outside every column, QHeaderView handles the press as usual.
    if (!m_ruler || column < 0) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    // The first column has no column before it to merge into, so a right click there does nothing.
    if (event->button() == Qt::RightButton) {
        if (column > 0)
            emit mergeRequested(column);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const int offset = event->position().toPoint().x() - sectionViewportPosition(column);
        // The smallest count of characters whose drawn width reaches the click.
        const int characters = (offset + pitch() - 1) / pitch();
        // For example, with a pitch of 8, a click 17 pixels into the column gives (17 + 7) / 8 = 3
        // characters, and a click 16 pixels in gives 2.
        emit splitRequested(column, characters);
    }
}
