/*
 * Converts points to 96-per-inch report pixels for fonts, page rectangles and recorded pages, so
 * what is measured in layout matches what is drawn on any device.
 */
#include "treportunits.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QStringList>
#include <cmath>

namespace TReportUnits {

QFont printFont(const QString &family, qreal pointSize)
{
    QFont font;
    QStringList families;
    if (!family.trimmed().isEmpty())
        families << family.trimmed();
    // sans-serif comes last, after the asked family when that is not blank.
    families << QStringLiteral("sans-serif");
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

QFont pixelFont(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font;
    QFont pixels = font;
    // Points to pixels at 96/72: 10 pt gives 13 px (13.33 rounded), and at least 1 pixel.
    pixels.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * PixelsPerInch / 72.0))));
    return pixels;
}

QFontMetricsF metrics(const QFont &font)
{
    return QFontMetricsF(pixelFont(font));
}

qreal textWidth(const QFont &font, const QString &text)
{
    return metrics(font).horizontalAdvance(text);
}

qreal lineHeight(const QFont &font)
{
    return metrics(font).height();
}

QSizeF pageSize(const QPageLayout &layout)
{
    const QSizeF points = layout.fullRect(QPageLayout::Point).size();
    // A page 612 points wide becomes 816 pixels.
    return points * (PixelsPerInch / 72.0);
}

QRectF paintRect(const QPageLayout &layout)
{
    const QRectF points = layout.paintRect(QPageLayout::Point);
    const qreal scale = PixelsPerInch / 72.0;
    return {points.topLeft() * scale, points.size() * scale};
}

} // namespace TReportUnits

namespace TReportUnits {

void playPicture(QPainter &painter, const QPicture &picture)
{
    // QPicture::play is not const, hence the copy; a device without a logical resolution plays the
    // picture unscaled.
    QPicture copy = picture;
    const QPaintDevice *device = painter.device();
    painter.save();
    if (device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter.scale(qreal(copy.logicalDpiX()) / device->logicalDpiX(), qreal(copy.logicalDpiY()) / device->logicalDpiY());
    copy.play(&painter);
    painter.restore();
}

} // namespace TReportUnits
