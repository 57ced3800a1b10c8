// The user's mouse and key actions on a grid: presses, drags, Ctrl and Shift clicks, right clicks.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

TEST_F(GridSelectionTest, PressDragAndRelease)
{
    // A press on an unselected row selects it at once, makes it current and raises
    // rowSelectedCount by one.
    grid.mouseDown(3);
    EXPECT_EQ(selection(), QList<int>{3});
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(rowSelectedCount, 1);
    grid.mouseUp(3, false, false);
    EXPECT_EQ(selection(), QList<int>{3});

    // A drag selects from the pressed row to the row reached, listed in that order, so an upward
    // drag from 7 gives 7, 6, 5.
    grid.mouseDown(2);
    grid.mouseDragTo(3);
    grid.mouseDragTo(5);
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5}));
    grid.mouseUp(5, false, false);
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5}));
    EXPECT_TRUE(grid.IsRowSelected(4));

    grid.mouseDown(7);
    grid.mouseDragTo(5);
    grid.mouseUp(5, false, false);
    EXPECT_EQ(selection(), (QList<int>{7, 6, 5}));

    // A press on a selected row leaves the selection to the release.
    grid.mouseDown(6);
    EXPECT_EQ(selection(), (QList<int>{7, 6, 5}));
    grid.mouseUp(6, false, false);
    EXPECT_EQ(selection(), QList<int>{6});

    // Presses and releases outside the rows, and a release on a busy grid, leave the selection as
    // it was.
    grid.mouseDown(-1);
    grid.mouseUp(99, false, false);
    grid.SetBusy(true);
    grid.mouseUp(1, false, false);
    grid.SetBusy(false);
    EXPECT_EQ(selection(), QList<int>{6});
}

TEST_F(GridSelectionTest, CtrlTogglesAndTheCurrentRowFollowsTheNearestSelected)
{
    // Ctrl-clicks add rows in click order and make the last one current.
    click(5);
    click(7, true);
    click(2, true);
    EXPECT_EQ(selection(), (QList<int>{5, 7, 2}));
    EXPECT_EQ(grid.currentRow(), 2);

    // Removing 5 moves the current row to the nearest row still selected: 7 is two rows away, 2 is
    // three.
    click(5, true);
    EXPECT_EQ(selection(), (QList<int>{7, 2}));
    EXPECT_EQ(grid.currentRow(), 7);

    click(7, true);
    EXPECT_EQ(selection(), QList<int>{2});
    EXPECT_EQ(grid.currentRow(), 2);

    // A Ctrl-click on the only selected row keeps it selected.
    click(2, true);
    EXPECT_EQ(selection(), QList<int>{2});
}

TEST_F(GridSelectionTest, ShiftRangesByMouseAndKeys)
{
    click(2);
    // While Shift is held the selection list is empty, but the pressed row still paints as
    // selected. A release with Shift commits the range 2 to 6.
    grid.shiftPressed();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_TRUE(grid.isRowPaintedSelected(2));
    grid.setShiftRange(2, 6);
    grid.mouseUp(6, false, true);
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5, 6}));
    grid.shiftReleased();
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5, 6}));
    EXPECT_FALSE(grid.shiftRangeActive());

    grid.setCurrentRow(4);
    grid.shiftPressed();
    // A range drawn upward only paints until Shift is released. The release then selects 1 to 4 in
    // ascending order and raises one more signal.
    grid.setShiftRange(4, 1);
    EXPECT_TRUE(grid.isRowPaintedSelected(1));
    EXPECT_FALSE(grid.IsRowSelected(1));
    const int before = rowSelectedCount;
    grid.shiftReleased();
    EXPECT_EQ(selection(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(rowSelectedCount, before + 1);

    // Keys and the wheel select just the row reached and make it current.
    grid.navigationKeyReleased(8);
    EXPECT_EQ(selection(), QList<int>{8});
    EXPECT_EQ(grid.currentRow(), 8);
    grid.wheelMovedTo(3);
    EXPECT_EQ(selection(), QList<int>{3});
    EXPECT_EQ(grid.currentRow(), 3);
}

TEST_F(GridSelectionTest, RightClickSelectsAnUnselectedRowOnly)
{
    click(2);
    click(4, true);
    const int before = rowSelectedCount;
    grid.contextClicked(4);
    EXPECT_EQ(selection(), (QList<int>{2, 4})) << "a click in the selection keeps it";
    EXPECT_EQ(rowSelectedCount, before);
    grid.contextClicked(6);
    EXPECT_EQ(selection(), QList<int>{6});
    EXPECT_EQ(grid.currentRow(), 6);
    EXPECT_EQ(rowSelectedCount, before + 1);
    // Row 0 and row 99 lie outside the data rows, so these right clicks change nothing.
    grid.contextClicked(0);
    grid.contextClicked(99);
    EXPECT_EQ(selection(), QList<int>{6});
}

} // namespace
