/*
 * Paints a rectangle as a run of solid bands whose colour steps linearly from one colour to
 * another. paint places the bands and bandColor picks each band's colour, both rounding halves to
 * even.
 */
#include "tgradient.h"

#include "tpixelmath.h"

#include <QPainter>

namespace TGradient {

QColor bandColor(const QColor &from, const QColor &to, int n, int steps)
{
    const auto component = [&](int a, int b) {
        // Example: red going from 0 to 255 in 256 steps gives band 128 the value 0 + round(127.5)
        // = 128.
        return a + TPixelMath::roundHalfEven(double(n) * (b - a) / steps);
    };
    return QColor(component(from.red(), to.red()), component(from.green(), to.green()),
                  component(from.blue(), to.blue()));
}

void paint(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to, int steps,
           bool fromTop)
{
    if (rect.isEmpty())
        return;
    // Equal colours also get the plain fill and skip the band loop.
    if (!to.isValid() || from == to) {
        painter.fillRect(rect, from);
        return;
    }
    steps = qMax(1, steps);
    const int length = fromTop ? rect.height() : rect.width();
    // Example: a length of 40 with 256 steps gives one-pixel bands starting at round(n × 0.156).
    // Most bands start where the one before did, so they come out empty and are skipped.
    const int bandLength = TPixelMath::roundHalfEven(double(length) / steps) + 1;
    const auto start = [&](int n) { return TPixelMath::roundHalfEven(double(n) * length / steps); };
    for (int n = 0; n < steps; ++n) {
        const int begin = start(n);
        // Only what the next band leaves uncovered is drawn.
        const int end = n + 1 < steps ? qMin(begin + bandLength, start(n + 1)) : begin + bandLength;
        // The last band's extra pixel would run past the rectangle, so it is cut at the length.
        const int clippedEnd = qMin(end, length);
        if (clippedEnd <= begin)
            continue;
        const QColor color = bandColor(from, to, n, steps);
        if (fromTop)
            painter.fillRect(QRect(rect.left(), rect.top() + begin, rect.width(), clippedEnd - begin), color);
        else
            painter.fillRect(QRect(rect.left() + begin, rect.top(), clippedEnd - begin, rect.height()),
                             color);
    }
}

} // namespace TGradient
