// Selection colour schemes and their shades.
#include "tscheme.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every blue shade keeps blue at 255 with red and green equal, so the six shades differ only in
// lightness.
TEST(SchemeShades, KeepHueAndSaturationAtTheSixLightnesses)
{
    const TSchemeShades blue = TSchemes::shades(sBlue, TSchemes::baseColor(sBlue, 0));
    const TColor expected[] = {TColors::fromRgb(232, 232, 255), TColors::fromRgb(205, 205, 255),
                               TColors::fromRgb(177, 177, 255), TColors::fromRgb(166, 166, 255),
                               TColors::fromRgb(237, 237, 255), TColors::fromRgb(219, 219, 255)};
    const TColor got[] = {blue.fillTop, blue.fillBottom,   blue.outerLine,
                          blue.corner,  blue.innerTopLine, blue.innerBottomLine};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i], expected[i]) << "shade " << i;

    // Orange (255, 128, 0): the middle component keeps its place between the others.
    const TSchemeShades orange = TSchemes::shades(sOrange, TSchemes::baseColor(sOrange, 0));
    // Lightness here is the largest plus the smallest component, as in the blue shades: 232 + 255
    // gives 487 for the first.
    const int lightness[] = {487, 460, 432, 421, 492, 474};
    const TColor shades[] = {orange.fillTop, orange.fillBottom,   orange.outerLine,
                             orange.corner,  orange.innerTopLine, orange.innerBottomLine};
    for (int i = 0; i < 6; ++i) {
        const int r = TColors::red(shades[i]), g = TColors::green(shades[i]), b = TColors::blue(shades[i]);
        EXPECT_NEAR(r + b, lightness[i], 1) << "shade " << i;
        EXPECT_EQ(r, 255);
        // Hue is checked through where the middle component sits between the smallest and the
        // largest, (g − b) / (r − b), which must stay near 128 / 255.
        EXPECT_NEAR(double(g - b) / (r - b), 128.0 / 255, 0.03) << "shade " << i;
    }
}

TEST(SchemeShades, FixedAndCustomSchemes)
{
    // The Windows scheme gives fixed light blues, not shades of the black that is passed.
    const TSchemeShades windows = TSchemes::shades(sWindows, TColors::clBlack);
    EXPECT_EQ(windows.fillTop, TColors::fromRgb(235, 244, 254));
    EXPECT_EQ(windows.corner, TColors::fromRgb(187, 208, 235));
    EXPECT_EQ(windows.innerBottomLine, TColors::fromRgb(222, 237, 254));
    // The custom scheme returns the colour it is given, while the default and money schemes give
    // their own colours for the argument 0.
    EXPECT_EQ(TSchemes::baseColor(sCustom, TColors::fromRgb(1, 2, 3)), TColors::fromRgb(1, 2, 3));
    EXPECT_EQ(TSchemes::baseColor(sDefault, 0), TColors::clHighlight);
    EXPECT_EQ(TSchemes::baseColor(sMoney, 0), TColors::fromRgb(192, 220, 192));
}

} // namespace
