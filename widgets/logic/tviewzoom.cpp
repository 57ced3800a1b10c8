/*
 * Keeps the viewer's zoom factor on a scale that skips 0 and -1. Each function first normalises a
 * stray value, so the stepping, the text and the scaling only ever see 1, n > 1 or -n with n >= 2.
 * fitFactor walks down from 1 through zoomOut and measures each factor's window with neededSize.
 */
#include "tviewzoom.h"

#include <cmath>

namespace {

// A factor that slipped to 0 or -1 counts as 1:1.
int normal(int factor)
{
    return factor == 0 || factor == -1 ? 1 : factor;
}

} // namespace

namespace TViewZoom {

int zoomIn(int factor)
{
    factor = normal(factor);
    // Example: -3 steps to -2, and -2 jumps straight to 1, so -1 and 0 are never produced.
    return factor == -2 ? 1 : factor + 1;
}

int zoomOut(int factor)
{
    factor = normal(factor);
    // Example: 2 gives 1, 1 gives -2, and -2 gives -3.
    return factor == 1 ? -2 : factor - 1;
}

QString factorText(int factor)
{
    factor = normal(factor);
    if (factor < 0)
        return QStringLiteral("1:") + QString::number(-factor);
    if (factor == 1)
        return QStringLiteral("1:1");
    return QString::number(factor) + QStringLiteral(":1");
}

// Example at -2: a length of 5 becomes 2.5 and rounds to 2, while 7 becomes 3.5 and rounds to 4.
int scaled(int length, int factor)
{
    factor = normal(factor);
    if (factor >= 1)
        return length * factor;
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(length) / -factor));
}

QSize scaled(const QSize &size, int factor)
{
    return QSize(scaled(size.width(), factor), scaled(size.height(), factor));
}

QSize neededSize(const QSize &picture, int factor, const QSize &frame, int barsHeight)
{
    // Example: a 200 x 100 picture at -2 with a 10 x 30 frame gives 126 x 96, before the bars'
    // height is added.
    const QSize size = scaled(picture, factor) + frame + QSize(16, 16);
    return QSize(size.width(), size.height() + barsHeight);
}

int fitFactor(const QSize &picture, const QSize &frame, int barsHeight, const QSize &screen)
{
    // The search starts at 1:1 and only steps downwards, so a small picture is never enlarged to
    // fill the screen.
    int factor = 1;
    for (;;) {
        const QSize needed = neededSize(picture, factor, frame, barsHeight);
        if (needed.width() <= screen.width() && needed.height() <= screen.height())
            return factor;
        const QSize drawn = scaled(picture, factor);
        if (drawn.width() <= 1 && drawn.height() <= 1)
            return factor;
        factor = zoomOut(factor);
    }
}

bool canZoomOut(const QSize &window)
{
    return window.width() >= 100 && window.height() >= 120;
}

} // namespace TViewZoom
