#include "treportshape.h"

#include <QPainter>

void TReportShape::paint(QPainter &painter, const QPointF &bandOrigin) const
{
    const QRectF rect = Rect.translated(bandOrigin);
    // The line fills its rectangle across (a line 2 pixels high is a 2-pixel bar).
    QRectF bar = rect;
    if (ShapeKind == Kind::HorizontalLine) {
        const qreal thickness = std::max<qreal>(1.0, std::min<qreal>(rect.height(), 2.0));
        bar = QRectF(rect.left(), rect.center().y() - thickness / 2, rect.width(), thickness);
    } else {
        const qreal thickness = std::max<qreal>(1.0, std::min<qreal>(rect.width(), 2.0));
        bar = QRectF(rect.center().x() - thickness / 2, rect.top(), thickness, rect.height());
    }
    painter.fillRect(bar, Qt::black);
}
