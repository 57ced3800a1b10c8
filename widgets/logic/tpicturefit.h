#pragma once
// The size a picture is shown at in the picture panel.
#include <QSize>

// A picture that fits is shown at its own size. A bigger one is stretched to 8/9 of the panel's
// width (wider than high) or height (the others), keeping its proportions, then both sides lose
// 4 pixels at a time until each is at least 2 pixels below the panel's.
QSize FitPicture(const QSize &picture, const QSize &panel);
