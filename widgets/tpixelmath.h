#pragma once
// Rounding of pixel positions: halves go to the even neighbour, so that a margin of 5 puts a
// picture 2 pixels in and a margin of 3 puts it 2 pixels in as well.
#include <cmath>

namespace TPixelMath {
inline int roundHalfEven(double value)
{
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return int(whole);
}
} // namespace TPixelMath
