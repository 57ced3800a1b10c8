/*
 * Checks TGridRow's cell storage and its two-letter check-cell codes through a minimal subclass
 * with three columns and no hint text.
 */
#include "tgridrow.h"

#include <gtest/gtest.h>

namespace {
class TPlainRow : public TGridRow
{
public:
    TPlainRow() : TGridRow(3) {}
    QString HintText() const override { return {}; }
};
} // namespace

TEST(GridRow, CellsBeyondTheEndReadEmptyAndDisplayPrefersOverrides)
{
    TPlainRow row;
    row.setCell(1, QStringLiteral("valeur"));
    // Index 7 lies past the three columns and reads as a null string rather than failing.
    EXPECT_EQ(row.cell(7), QString());
    EXPECT_EQ(row.displayText(1), QStringLiteral("valeur"));
    row.setDisplayCell(1, QStringLiteral("affiché"));
    EXPECT_EQ(row.displayText(1), QStringLiteral("affiché"));
    EXPECT_EQ(row.cell(1), QStringLiteral("valeur"));
}

TEST(GridRow, CheckCellCodes)
{
    const struct
    {
        const char *code;
        bool checked, enabled;
    } cases[] = {{"CE", true, true}, {"CD", true, false}, {"UE", false, true},
                 {"UD", false, false}, {"C", false, false}, {"CEX", false, false}, {"", false, false}};
    for (const auto &c : cases) {
        TPlainRow row;
        row.setCell(0, QString::fromLatin1(c.code));
        EXPECT_EQ(row.isChecked(1), c.checked) << c.code;
        EXPECT_EQ(row.isCheckEnabled(1), c.enabled) << c.code;
    }
    TPlainRow row;
    // Column 2's check code is stored in cell 1, the same offset by one that makes isChecked(1)
    // read cell 0 above.
    row.setCheckCell(2, true, false);
    EXPECT_EQ(row.cell(1), QStringLiteral("CD"));
}
