#pragma once
// Display style of a grid row: a vertical gradient from Color to ColorTo, the font colour and
// the font style. A plain value, compared field by field and copied whole.
#include "tcolor.h"

struct TRowStyle
{
    TColor Color = TColors::clWindow;
    TColor ColorTo = TColors::clWindow;
    TColor FontColor = TColors::clWindowText;
    bool FontBold = false;
    bool FontItalic = false;
    bool ApplyOnLinks = false;

    bool operator==(const TRowStyle &) const = default;

    // {clWindow, clWindow, clWindowText, false, false, false}
    static TRowStyle plainDefault() { return {}; }
    // {clInfoBk, 15793151, clWindowText, false, false, false}
    static TRowStyle highlightedDefault()
    {
        return {TColors::clInfoBk, 15793151, TColors::clWindowText, false, false, false};
    }
    // The state style that imposes nothing on the row.
    static TRowStyle noState()
    {
        TRowStyle style;
        style.Color = TColors::clNone;
        return style;
    }
};
