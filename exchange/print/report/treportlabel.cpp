#include "treportlabel.h"

#include "treportunits.h"

#include <QPainter>

qreal TReportLabel::neededHeight() const
{
    if (!WordWrap || Caption.isEmpty())
        return Rect.height();
    const QRectF needed = TReportUnits::metrics(Font).boundingRect(
        QRectF(0, 0, Rect.width(), 1e6), int(Alignment) | Qt::TextWordWrap, Caption);
    return std::max(Rect.height(), needed.height());
}

void TReportLabel::fitToCaption()
{
    Rect.setWidth(TReportUnits::textWidth(Font, Caption));
    Rect.setHeight(TReportUnits::lineHeight(Font));
}

void TReportLabel::paint(QPainter &painter, const QPointF &bandOrigin) const
{
    if (Caption.isEmpty())
        return;
    const QFont font = TReportUnits::pixelFont(Font);
    painter.setFont(font);
    QRectF rect = Rect.translated(bandOrigin);
    if (WordWrap) {
        rect.setHeight(neededHeight());
        painter.drawText(rect, int(Alignment) | Qt::TextWordWrap, Caption);
        return;
    }
    if (AutoSize || QFontMetricsF(font).horizontalAdvance(Caption) <= rect.width()) {
        painter.drawText(rect, int(Alignment) | Qt::TextDontClip | Qt::TextSingleLine, Caption);
        return;
    }
    // A text wider than its label is cut at the label's edge.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, int(Alignment) | Qt::TextSingleLine, Caption);
    painter.restore();
}
