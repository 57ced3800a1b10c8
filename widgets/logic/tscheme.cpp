/*
 * Turns a scheme into a base colour and the six shades used to draw selected rows. Each shade
 * keeps the base colour's hue and saturation and takes a new lightness. The sWindows scheme skips
 * this and returns fixed shades.
 */
#include "tscheme.h"

#include <algorithm>
#include <cmath>

namespace {
// Lightness of the six shades on the scale of the sum of the largest and smallest component.
constexpr std::array<int, 6> shadeLightness = {487, 460, 432, 421, 492, 474};

// p and q are the low and high component values. t is the hue, shifted by a third for red and
// blue, and it is wrapped back into 0 to 1 first.
double hueToComponent(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

// The colour of the same hue and saturation as the base, with the lightness max + min = lightness.
TColor withLightness(TColor base, int lightness)
{
    const double r = TColors::red(base) / 255.0;
    const double g = TColors::green(base) / 255.0;
    const double b = TColors::blue(base) / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double l = (high + low) / 2;
    double h = 0;
    double s = 0;
    if (high > low) {
        const double d = high - low;
        // Saturation divides the spread by a sum that depends on whether the lightness lies above
        // or below one half.
        s = l > 0.5 ? d / (2 - high - low) : d / (high + low);
        if (high == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (high == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        // Up to here the hue is counted in sixths of the circle; dividing brings it to 0 to 1.
        h /= 6;
    }
    // 510 is twice 255, because the lightness values are max + min of components on 0 to 255.
    const double target = lightness / 510.0;
    const auto component = [](double value) { return int(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    // A grey base has no hue, so its shades are greys: a lightness of 460 gives 230, 230, 230.
    if (s == 0) {
        const int grey = component(target);
        return TColors::fromRgb(grey, grey, grey);
    }
    // The high component for the target lightness and saturation; p mirrors it around the target.
    const double q = target < 0.5 ? target * (1 + s) : target + s - target * s;
    const double p = 2 * target - q;
    // Red reads the hue a third ahead, green at the hue itself, and blue a third behind.
    return TColors::fromRgb(component(hueToComponent(p, q, h + 1.0 / 3)), component(hueToComponent(p, q, h)),
                            component(hueToComponent(p, q, h - 1.0 / 3)));
}
} // namespace

namespace TSchemes {

TColor baseColor(TScheme scheme, TColor customColor)
{
    switch (scheme) {
    case sDefault:
        return TColors::clHighlight;
    case sGreen:
        return TColors::fromRgb(0, 128, 0);
    case sMoney:
        return TColors::fromRgb(192, 220, 192);
    case sRed:
        return TColors::fromRgb(255, 0, 0);
    case sBlue:
        return TColors::fromRgb(0, 0, 255);
    case sFuchsia:
        return TColors::fromRgb(255, 0, 255);
    case sYellow:
        return TColors::fromRgb(255, 255, 0);
    case sOrange:
        return TColors::fromRgb(255, 128, 0);
    case sTeal:
        return TColors::fromRgb(0, 128, 128);
    case sGray:
        return TColors::fromRgb(128, 128, 128);
    case sWindows:
        // Its shades are fixed; the fill's top shade stands for the scheme.
        return TColors::fromRgb(235, 244, 254);
    case sCustom:
        return customColor;
    }
    // Reached only for a value outside the listed schemes.
    return customColor;
}

TSchemeShades shades(TScheme scheme, TColor resolvedBaseColor)
{
    if (scheme == sWindows)
        return {TColors::fromRgb(235, 244, 254), TColors::fromRgb(207, 228, 254),
                TColors::fromRgb(132, 172, 221), TColors::fromRgb(187, 208, 235),
                TColors::fromRgb(241, 247, 254), TColors::fromRgb(222, 237, 254)};
    std::array<TColor, 6> c{};
    // The shades follow the order of the lightness table: fill top, fill bottom, outer line,
    // corner, inner top line, inner bottom line.
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = withLightness(resolvedBaseColor, shadeLightness[i]);
    return {c[0], c[1], c[2], c[3], c[4], c[5]};
}

} // namespace TSchemes
