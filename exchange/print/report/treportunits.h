#pragma once
// Reports are laid out in pixels of 96 to the inch, whatever device they are drawn on: a painter
// is scaled from those pixels to the device, and fonts are given in pixels so that the scaling
// applies to texts as to lines.
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QRectF>

class QPainter;
class QPicture;

namespace TReportUnits {
constexpr qreal PixelsPerInch = 96.0;

// A font of the printed pages: the family asked for, then any sans-serif face where the machine
// lacks it (a page printed with a missing family otherwise takes whatever face comes first).
QFont printFont(const QString &family, qreal pointSize);
// The font with its size in report pixels (a point size is turned into pixels).
QFont pixelFont(const QFont &font);
QFontMetricsF metrics(const QFont &font);
// Drawn width of a text in that font.
qreal textWidth(const QFont &font, const QString &text);
// Line height of the font ("X" and the space above and below it).
qreal lineHeight(const QFont &font);
// The page and its printable area (inside the margins), in report pixels.
QSizeF pageSize(const QPageLayout &layout);
QRectF paintRect(const QPageLayout &layout);
// Plays a page recorded in report pixels with the painter's own scale: the scale that playing
// adds by itself (the device's resolution over the picture's) is taken out.
void playPicture(QPainter &painter, const QPicture &picture);
} // namespace TReportUnits
