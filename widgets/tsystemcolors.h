#pragma once
// Colours of records and settings (TColor, with the system colours of the original desktop)
// turned into the colours painted here, and back.
#include "tcolor.h"

#include <QColor>
#include <QPalette>

namespace TSystemColors {
// A system colour takes the palette's matching role; clNone and clDefault give an invalid colour.
QColor toQColor(TColor color, const QPalette &palette);
// With the application's palette.
QColor toQColor(TColor color);
TColor fromQColor(const QColor &color);
} // namespace TSystemColors
