#pragma once
// The picture viewer's zoom factor: n >= 1 draws each picture pixel n x n, -n (n >= 2) reduces
// the picture n times; 0 and -1 never occur. Also the fitting of a picture into the screen.
#include <QSize>
#include <QString>

namespace TViewZoom {
// 1 becomes -2, -2 becomes 1; otherwise one step.
int zoomIn(int factor);
int zoomOut(int factor);
// "1:4", "1:1", "3:1".
QString factorText(int factor);
// A length or a size at the factor: multiplied by n, or divided by n and rounded (halves to even).
int scaled(int length, int factor);
QSize scaled(const QSize &size, int factor);
// The window needed for the picture at the factor: the scaled picture plus the frame plus 16
// pixels each way (room for scroll bars), plus the bars' height.
QSize neededSize(const QSize &picture, int factor, const QSize &frame, int barsHeight);
// The first factor from 1 downwards at which the needed window fits the screen. Stops once the
// picture is scaled down to one pixel, so that a screen smaller than the frame cannot loop forever.
int fitFactor(const QSize &picture, const QSize &frame, int barsHeight, const QSize &screen);
// Zooming out is offered while the window is at least 100 x 120.
bool canZoomOut(const QSize &window);
} // namespace TViewZoom
