#pragma once
// Colours as the database and settings files store them: signed 32-bit values with RGB in the
// low three bytes (red lowest); system colours have the high byte 0xFF and an index below.
#include <QtGlobal>

using TColor = qint32;

namespace TColors {
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clWindow = qint32(0xFF000005);
constexpr TColor clWindowText = qint32(0xFF000008);
constexpr TColor clHighlight = qint32(0xFF00000D);
constexpr TColor clHighlightText = qint32(0xFF00000E);
constexpr TColor clBtnFace = qint32(0xFF00000F);
constexpr TColor clInfoBk = qint32(0xFF000018);
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor fromRgb(int red, int green, int blue)
{
    return TColor(red | (green << 8) | (blue << 16));
}
constexpr int red(TColor c) { return c & 0xFF; }
constexpr int green(TColor c) { return (c >> 8) & 0xFF; }
constexpr int blue(TColor c) { return (c >> 16) & 0xFF; }
constexpr bool isSystemColor(TColor c) { return (quint32(c) & 0xFF000000u) == 0xFF000000u; }
} // namespace TColors
