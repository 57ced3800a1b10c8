#pragma once
// Backgrounds painted as bands from one colour to another, as rows, tiles and colour panels
// are painted.
#include <QColor>
#include <QRect>

class QPainter;

namespace TGradient {
// Band n of `steps`: each of red, green and blue is from + round(n × (to − from) / steps).
QColor bandColor(const QColor &from, const QColor &to, int n, int steps);
// Fills the rectangle with `steps` bands (at least 1): band n starts round(n × length / steps)
// from the top (or the left when not fromTop) and is round(length / steps) + 1 pixels long;
// a later band covers the end of the one before. An invalid `to` (clNone) is a plain fill.
void paint(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to, int steps,
           bool fromTop = true);
} // namespace TGradient
