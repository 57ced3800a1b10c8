/*
 * Draws an image scaled to fit its frame with its aspect ratio kept, centred in the space left
 * over.
 */
#include "treportpicture.h"

#include <QPainter>

void TReportPicture::paint(QPainter &painter, const QPointF &bandOrigin) const
{
    if (Picture.isNull() || Rect.isEmpty())
        return;
    const QRectF frame = Rect.translated(bandOrigin);
    QSizeF size = Picture.size();
    size.scale(frame.size(), Qt::KeepAspectRatio);
    // A 200 by 100 image in a 100 by 100 frame becomes 100 by 50, placed 25 down.
    const QRectF target(frame.left() + (frame.width() - size.width()) / 2,
                        frame.top() + (frame.height() - size.height()) / 2, size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, Picture);
    painter.restore();
}
