// The rows a grid lays out from its records: the empty grid, the current row across refills,
// records refused, copies and row lookups.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

TEST_F(GridTest, NoShownRecordLeavesOneEmptyDataRow)
{
    declare({"Genre", "Titre"});
    // With no records the grid still has a header and one empty data row.
    fill();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(grid.isEmpty());

    // A single hidden record yields no group row, so row 1 stays an empty data row with no record,
    // no text and no letter match.
    add({"SF", "Alien"}, false);
    grid.groupOn(column("Genre"), false);
    refill();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(grid.DisplayRowCount(), 0);
    EXPECT_EQ(grid.RecordAt(1), nullptr);
    EXPECT_FALSE(grid.IsGroupRow(1));
    EXPECT_EQ(grid.paintText(1, 1), QString());
    EXPECT_EQ(grid.letterTyped(u'A', 0), -1);
}

TEST_F(GridTest, RefillKeepsTheCurrentRecordElseTheRowNumber)
{
    declare({"Titre"});
    column("Titre")->SortIndex = 1;
    TTestRow *b = add({"B"});
    add({"C"});
    TTestRow *d = add({"D"});
    TTestRow *e = add({"E"});
    fill();
    // The rows are B, C, D, E, and current row 3 holds D. Renaming B to Z moves it last, and the
    // current row follows D to row 2.
    grid.setCurrentRow(3);
    b->setCell(0, u8("Z"));
    refill();
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.RecordAt(2), d);

    // When the current record is removed, the row number is kept; that row now holds E.
    grid.ForgetObject(d);
    records.removeAt(records.indexOf(d));
    refill();
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.RecordAt(2), e);

    // Removing E and B leaves C alone, so current row 3 falls back to row 1.
    grid.setCurrentRow(3);
    for (TTestRow *gone : {e, b}) {
        grid.ForgetObject(gone);
        records.removeAt(records.indexOf(gone));
    }
    refill();
    EXPECT_EQ(grid.currentRow(), 1);
}

TEST_F(GridTest, RecordsThatDisagreeWithTheColumnsAreRefused)
{
    declare({"Emprunteur", "Film", "Date"});
    TTestRow *good = add({"a", "b", "c"});
    fill();
    // The grid's name shows in the error, and a refused bind or fill leaves no record at row 1.
    const auto expectRefused = [this] {
        QString error;
        EXPECT_FALSE(grid.BindRecords(&records, &error));
        EXPECT_EQ(error, u"grdLoans : Invalid amount of data : 3 columns required");
        error.clear();
        EXPECT_FALSE(grid.FillGrid(true, &error));
        EXPECT_EQ(error, u"grdLoans : Invalid amount of data : 3 columns required");
        EXPECT_EQ(grid.RecordAt(1), nullptr);
    };
    TTestRow *shortRow = add({"a", "b"});
    expectRefused();
    records.removeAt(records.indexOf(shortRow));
    // Four display cells against three columns are refused just as two are.
    good->DisplayCells.resize(4);
    expectRefused();
}

TEST_F(GridTest, CopyTakesFirstLinesOnceEachEndingWithACarriageReturn)
{
    declare({"Genre", "Titre", "Note"});
    column("Note")->Visible = false;
    column("Titre")->SortIndex = 1;
    add({"Drame", "Amour\r\nsuite", "x"});
    add({"Drame", "Brel", "y"});
    add({"SF", "Alien", "z"});
    add({"Drame", "Caché", "w"}, false);
    grid.groupOn(column("Genre"), false);
    fill();
    // Row 1 is Drame's group row and row 4 SF's. Hidden records and hidden columns are not copied.
    ASSERT_EQ(shown(1), texts({"Drame (2/3)", "Amour...", "Brel", "SF (1)", "Alien"}));
    for (int row : {1, 3, 5})
        grid.SetRowSelected(row, true);
    // A selected group row copies each of its shown records, so Brel, selected twice, appears
    // once. Each line joins Genre and the first line of Titre with a tab and ends with CR.
    EXPECT_EQ(grid.clipboardText(), u8("Drame\tAmour...\rDrame\tBrel\rSF\tAlien\r"));
    EXPECT_EQ(grid.selectedRecords().size(), 3);

    // A collapsed group's row still copies its records.
    grid.nodeClicked(4, 0);
    grid.ClearSelection();
    grid.SetRowSelected(4, true);
    EXPECT_EQ(grid.clipboardText(), u8("SF\tAlien\r"));
}

TEST_F(GridTest, RowLookupsAndGroupRecords)
{
    declare({"Genre", "Titre"});
    column("Titre")->SortIndex = 1;
    TTestRow *a = add({"Drame", "a"});
    TTestRow *b = add({"Drame", "b"});
    add({"Drame", "c"}, false);
    grid.groupOn(column("Genre"), false);
    fill();
    // RowOfObject also finds a group's row, while hidden c has no row.
    EXPECT_EQ(grid.RowOfObject(a->Group), 1);
    EXPECT_EQ(grid.RowOfObject(b), 3);
    EXPECT_EQ(grid.RecordAt(1), nullptr);
    EXPECT_FALSE(grid.IsGroupRow(-1));
    EXPECT_FALSE(grid.IsGroupRow(99));

    QList<TGridRow *> list{b};
    // The group's records are appended unless already in the list, so only a is added.
    grid.AddGroupRecords(1, list);
    EXPECT_EQ(list, (QList<TGridRow *>{b, a}));

    // After ForgetObject the record has no row, and its former row shows no record or text.
    grid.ForgetObject(b);
    EXPECT_EQ(grid.RowOfObject(b), -1);
    EXPECT_EQ(grid.RecordAt(3), nullptr);
    EXPECT_EQ(grid.cellText(3, 1), QString());
}

TEST_F(GridTest, StepsSkipGroupRows)
{
    declare({"Genre", "Titre"});
    add({"A", "1"});
    add({"A", "2"});
    add({"B", "3"});
    grid.groupOn(column("Genre"), false);
    fill(); // rows: A, 1, 2, B, 3
    grid.BrowseRow = 5;
    std::vector<int> steps;
    // Stepping back from 5 skips group row B and lands on 3, then 2. Group row 1 leaves it at 2,
    // and stepping forward from the last row, 5, stays at 5.
    for (int i = 0; i < 3; ++i) {
        grid.StepBack();
        steps.push_back(grid.BrowseRow);
    }
    grid.StepForward();
    steps.push_back(grid.BrowseRow);
    grid.BrowseRow = 5;
    grid.StepForward();
    steps.push_back(grid.BrowseRow);
    EXPECT_EQ(steps, (std::vector<int>{3, 2, 2, 3, 5}));
}

} // namespace
