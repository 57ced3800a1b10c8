#pragma once
// Colour schemes of selected rows and the six shades drawn from a scheme's colour.
#include "tcolor.h"

#include <array>

enum TScheme { sDefault, sGreen, sMoney, sRed, sBlue, sFuchsia, sYellow, sOrange, sTeal, sGray, sWindows, sCustom };

struct TSchemeShades
{
    TColor fillTop, fillBottom, outerLine, corner, innerTopLine, innerBottomLine;
};

namespace TSchemes {
// The scheme's base colour (sDefault: clHighlight, sCustom: the custom colour).
TColor baseColor(TScheme scheme, TColor customColor);
// Shades of the base colour with the lightness 487, 460, 432, 421, 492 and 474 on a 0 to 510
// scale; sWindows has six fixed shades. System colours are resolved by the caller first.
TSchemeShades shades(TScheme scheme, TColor resolvedBaseColor);
} // namespace TSchemes
