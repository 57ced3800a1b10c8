// A grid's selection: bulk operations, the pictures that follow it, and the records it keeps
// across refills and regrouping.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

// Eight records, r1 to r8, sorted by title sit on rows 1 to 8, so each record's row is its index
// plus one.
TEST_F(GridSelectionTest, BulkOperationsAndReveal)
{
    // Selecting a row twice does not count it twice: one deselection is enough to drop row 2,
    // which leaves only row 5.
    grid.SetRowSelected(2, true);
    grid.SetRowSelected(2, true);
    grid.SetRowSelected(5, true);
    grid.SetRowSelected(2, false);
    EXPECT_EQ(selection(), QList<int>{5});

    // Row 5 is current and loses its selection when the selection is inverted; the test expects
    // the current row to move to row 6.
    grid.setCurrentRow(5);
    grid.InvertSelection();
    EXPECT_EQ(selection(), (QList<int>{1, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(grid.currentRow(), 6);

    // The clipboard text is expected to hold one carriage return per selected row, so 8 when every
    // row is selected.
    grid.SelectAll();
    EXPECT_EQ(selection().size(), 8);
    EXPECT_EQ(grid.clipboardText().count(u'\r'), 8);

    grid.ClearSelection();
    EXPECT_FALSE(grid.IsRowSelected(3));
    // With three visible rows from row 1, rows 6 and 7 lie below the view. Revealing is expected
    // to scroll the top to row 4, and a second call leaves the top where it is.
    grid.setVisibleRowCount(3);
    grid.setTopRow(1);
    grid.SetRowSelected(7, true);
    grid.SetRowSelected(6, true);
    grid.RevealSelection();
    EXPECT_EQ(grid.topRow(), 4);
    grid.RevealSelection();
    EXPECT_EQ(grid.topRow(), 4);

    // Leaving multi-select drops both selected rows rather than keeping one of them.
    grid.setMultiSelect(false);
    EXPECT_TRUE(selection().isEmpty());
}

// The companion stands for the picture view. While its updating flag is set, the grid holds back
// selection pushes until SyncPictureSelection is called.
TEST_F(GridSelectionTest, CompanionFollowsUnlessUpdating)
{
    TRecordingCompanion pictures;
    grid.setCompanion(&pictures);
    // A click on row 2 and then a Control release on row 3 adds row 3, so the companion receives
    // both records in row order.
    click(2);
    grid.mouseUp(3, true, false);
    EXPECT_EQ(pictures.selected, (QList<TGridRow *>{grid.RecordAt(2), grid.RecordAt(3)}));
    // While the companion reports that it is updating, row 4 is selected in the grid but not in
    // the picture selection, which stays at two records.
    pictures.updating = true;
    grid.SetRowSelected(4, true);
    EXPECT_EQ(pictures.selected.size(), 2);
    pictures.updating = false;
    // The explicit sync copies the whole grid selection, three records, and the grid must not stay
    // busy afterwards.
    grid.SyncPictureSelection();
    EXPECT_EQ(pictures.selected.size(), 3);
    EXPECT_FALSE(grid.busy());
}

TEST_F(GridSelectionTest, SelectingRecordsAnnouncesOnce)
{
    TRecordingCompanion companion;
    grid.setCompanion(&companion);
    const int before = rowSelectedCount;
    // selectRecords takes records, not rows: records 7, 2 and 5 land on rows 8, 3 and 6 and are
    // kept in the order given. The rowSelected signal fires once for the whole batch.
    grid.selectRecords({records.at(7), records.at(2), records.at(5)});
    EXPECT_EQ(selection(), (QList<int>{8, 3, 6}));
    EXPECT_EQ(rowSelectedCount, before + 1);
    EXPECT_EQ(companion.selected, (QList<TGridRow *>{records.at(7), records.at(2), records.at(5)}));
    // Detaches the local companion before it goes out of scope, because the grid is a fixture
    // member and outlives the test body.
    grid.setCompanion(nullptr);
}

// A sort, a grouping or an ungrouping chosen in the column menu moves rows: the selection and the
// current row stay on their records (the popup's commands act on them).
TEST_F(GridTest, SelectionAndCurrentRowFollowTheirRecordsThroughTheColumnMenu)
{
    // Sorted by title, the five films put Chambre 14 on row 3; the column menu then reorders them
    // by year and by genre.
    declare({"Titre", "Année", "Genre"});
    column("Titre")->SortIndex = 1;
    grid.setMultiSelect(true);
    for (const auto &cells : {std::vector<const char *>{"Alpha", "2008", "Drame"}, {"Bravo", "1999", "SF"},
                              {"Chambre 14", "1975", "Thriller"}, {"Delta", "2020", "Drame"}, {"Echo", "1980", "SF"}})
        add({cells[0], cells[1], cells[2]});
    fill();
    const auto selectedTitles = [this] {
        QStringList titles;
        for (TGridRow *record : grid.selectedRecords())
            titles << record->cell(0);
        return titles;
    };
    // A null caption gives a null column, which the NoGroup command uses; the criterion defaults
    // to 0.
    const auto choose = [this](TGridMenuItem::Action action, const char *caption, int criterion = 0) {
        TGridMenuItem item;
        item.action = action;
        item.column = caption ? column(caption) : nullptr;
        item.criterion = criterion;
        grid.chooseMenuItem(item);
    };
    grid.SetRowSelected(3, true);
    grid.setCurrentRow(3);
    ASSERT_EQ(selectedTitles(), QStringList{u8("Chambre 14")});

    // The years 2008, 1999, 1975, 2020 and 1980, sorted ascending, bring the 1975 film to row 1,
    // and its selection and current row move with it.
    choose(TGridMenuItem::Action::SortOn, "Année", 1);
    EXPECT_EQ(grid.RecordAt(1)->cell(0), u8("Chambre 14")) << "the oldest movie comes first";
    EXPECT_EQ(selection(), QList<int>{1});
    EXPECT_EQ(grid.RecordAt(grid.currentRow())->cell(0), u8("Chambre 14"));

    // Grouping on Genre gives Drame (Alpha, Delta), SF (Bravo, Echo) and Thriller (Chambre 14).
    choose(TGridMenuItem::Action::GroupOn, "Genre");
    ASSERT_TRUE(grid.IsGrouped());
    EXPECT_EQ(selectedTitles(), QStringList{u8("Chambre 14")});
    EXPECT_EQ(grid.RecordAt(grid.currentRow())->cell(0), u8("Chambre 14"));

    // A selected group row stands for its records when the groups go.
    grid.ClearSelection();
    // Finds the row of Alpha's group, Drame, and selects that row alone; selectedRecords expands
    // it to Alpha and Delta.
    grid.SetRowSelected(grid.RowOfObject(grid.GroupAt(grid.RowOfObject(records.at(0)))), true);
    const QStringList group = selectedTitles();
    ASSERT_EQ(group.size(), 2);
    // After ungrouping, the same two films stay selected as plain record rows.
    choose(TGridMenuItem::Action::NoGroup, nullptr);
    EXPECT_FALSE(grid.IsGrouped());
    EXPECT_EQ(selectedTitles(), group);
}

TEST_F(GridTest, InvertingAGroupedSelectionInvertsItsRecords)
{
    declare({"Genre", "Titre"});
    column("Titre")->SortIndex = 1;
    grid.setMultiSelect(true);
    for (const auto &cells : {std::pair{"Drame", "a"}, {"Drame", "b"}, {"SF", "c"}, {"SF", "d"}, {"Western", "e"},
                              {"Western", "f"}})
        add({cells.first, cells.second});
    // Group rows sit above their records, and collapsing the last group, Western, hides e and f.
    grid.groupOn(column("Genre"), false);
    fill();
    // Drame, a, b, SF, c, d, Western (collapsed).
    grid.GroupAt(grid.rowCount() - 1)->Expanded = false;
    // After the refill, rowCount 8 is the seven rows listed above plus row 0.
    refill();
    ASSERT_EQ(grid.rowCount(), 8);
    // Sorting makes the comparison independent of the order in which selectedRecords returns the
    // records.
    const auto selectedTitles = [this] {
        QStringList titles;
        for (TGridRow *record : grid.selectedRecords())
            titles << record->cell(1);
        titles.sort();
        return titles;
    };
    // Inverting with only a selected picks every other record, including e and f inside the
    // collapsed group; inverting again brings back a alone.
    grid.SetRowSelected(2, true);
    grid.InvertSelection();
    EXPECT_EQ(selectedTitles(), texts({"b", "c", "d", "e", "f"}));
    grid.InvertSelection();
    EXPECT_EQ(selectedTitles(), texts({"a"}));

    grid.ClearSelection();
    grid.SetRowSelected(4, true); // the SF group row: c and d
    // A selected group row counts as its records c and d, so inverting selects every record
    // outside SF.
    grid.InvertSelection();
    EXPECT_EQ(selectedTitles(), texts({"a", "b", "e", "f"}));
}

} // namespace
