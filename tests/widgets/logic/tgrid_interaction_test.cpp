// The user's actions on a grid: selection by mouse and keys, letter search, group nodes, the
// column menu, column moves and widths.
#include "tgridtestfixture.h"

#include <vector>

namespace {

// Stands in for the picture view: records each record the grid adds to its selection and counts
// rebuilds, while isUpdating() returns the updating flag so a test can make the grid hold back its
// notifications.
class TRecordingCompanion : public TGridCompanion
{
public:
    bool updating = false;
    QList<TGridRow *> selected;
    int rebuilds = 0;
    bool isUpdating() const override { return updating; }
    void clearPictureSelection() override { selected.clear(); }
    void addPictureSelection(TGridRow *record) override { selected.append(record); }
    void repaintPictures() override {}
    void rebuildPictures() override { ++rebuilds; }
};

// Eight rows r1 to r8 sorted on the title, and a count of rowSelected signals. Records sit at rows
// 1 to 8: selecting all gives eight rows and inverting around row 5 gives 1 to 8 without 5.
class GridSelectionTest : public GridTest
{
protected:
    int rowSelectedCount = 0;

    void SetUp() override
    {
        GridTest::SetUp();
        declare({"Titre"});
        for (const char *title : {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"})
            add({title});
        column("Titre")->SortIndex = 1;
        fill();
        QObject::connect(&grid, &TGrid::rowSelected, [this] { ++rowSelectedCount; });
    }
    // A click as the toolkit reports it: press (the toolkit makes the row current), release.
    void click(int row, bool ctrl = false, bool shift = false)
    {
        grid.mouseDown(row, ctrl, shift);
        grid.setCurrentRow(row);
        grid.mouseUp(row, ctrl, shift);
    }
};

TEST_F(GridSelectionTest, PressDragAndRelease)
{
    // A plain press on an unselected row selects it at once, makes it current and signals once.
    grid.mouseDown(3);
    EXPECT_EQ(selection(), QList<int>{3});
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(rowSelectedCount, 1);
    grid.mouseUp(3, false, false);
    EXPECT_EQ(selection(), QList<int>{3});

    // Dragging from row 2 through 3 to 5 selects the whole range 2 to 5, in row order.
    grid.mouseDown(2);
    grid.mouseDragTo(3);
    grid.mouseDragTo(5);
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5}));
    grid.mouseUp(5, false, false);
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5}));
    EXPECT_TRUE(grid.IsRowSelected(4));

    // Dragging upward from 7 to 5 lists the selection in drag order: 7, 6, 5.
    grid.mouseDown(7);
    grid.mouseDragTo(5);
    grid.mouseUp(5, false, false);
    EXPECT_EQ(selection(), (QList<int>{7, 6, 5}));

    // A press on a selected row leaves the selection to the release.
    grid.mouseDown(6);
    EXPECT_EQ(selection(), (QList<int>{7, 6, 5}));
    grid.mouseUp(6, false, false);
    EXPECT_EQ(selection(), QList<int>{6});

    // A press on row -1, a release on row 99 and a release while busy all leave the selection at
    // {6}.
    grid.mouseDown(-1);
    grid.mouseUp(99, false, false);
    grid.SetBusy(true);
    grid.mouseUp(1, false, false);
    grid.SetBusy(false);
    EXPECT_EQ(selection(), QList<int>{6});
}

TEST_F(GridSelectionTest, CtrlTogglesAndTheCurrentRowFollowsTheNearestSelected)
{
    // Ctrl-clicks add rows in click order, and the last row clicked becomes current.
    click(5);
    click(7, true);
    click(2, true);
    EXPECT_EQ(selection(), (QList<int>{5, 7, 2}));
    EXPECT_EQ(grid.currentRow(), 2);

    // Unselecting row 5 makes row 7 current: of the rows left, 7 lies two rows away and 2 three.
    click(5, true);
    EXPECT_EQ(selection(), (QList<int>{7, 2}));
    EXPECT_EQ(grid.currentRow(), 7);

    click(7, true);
    EXPECT_EQ(selection(), QList<int>{2});
    EXPECT_EQ(grid.currentRow(), 2);

    // The test expects a Ctrl-click on the only selected row to keep it selected.
    click(2, true);
    EXPECT_EQ(selection(), QList<int>{2});
}

TEST_F(GridSelectionTest, ShiftRangesByMouseAndKeys)
{
    click(2);
    // While Shift is held the range is only painted: selection() is empty, yet row 2 shows as
    // selected.
    grid.shiftPressed();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_TRUE(grid.isRowPaintedSelected(2));
    grid.setShiftRange(2, 6);
    // The Shift release on row 6 commits rows 2 to 6, and releasing Shift afterwards keeps them
    // and ends the range.
    grid.mouseUp(6, false, true);
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5, 6}));
    grid.shiftReleased();
    EXPECT_EQ(selection(), (QList<int>{2, 3, 4, 5, 6}));
    EXPECT_FALSE(grid.shiftRangeActive());

    grid.setCurrentRow(4);
    grid.shiftPressed();
    // A range drawn backward from row 4 to row 1 stays painted only; releasing Shift selects rows
    // 1 to 4 with a single signal.
    grid.setShiftRange(4, 1);
    EXPECT_TRUE(grid.isRowPaintedSelected(1));
    EXPECT_FALSE(grid.IsRowSelected(1));
    const int before = rowSelectedCount;
    grid.shiftReleased();
    EXPECT_EQ(selection(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(rowSelectedCount, before + 1);

    // A navigation key release and a wheel move each replace the selection with the one row they
    // land on and make it current.
    grid.navigationKeyReleased(8);
    EXPECT_EQ(selection(), QList<int>{8});
    EXPECT_EQ(grid.currentRow(), 8);
    grid.wheelMovedTo(3);
    EXPECT_EQ(selection(), QList<int>{3});
    EXPECT_EQ(grid.currentRow(), 3);
}

TEST_F(GridSelectionTest, BulkOperationsAndReveal)
{
    // Selecting row 2 twice and unselecting it once leaves only row 5: a second select does not
    // stack.
    grid.SetRowSelected(2, true);
    grid.SetRowSelected(2, true);
    grid.SetRowSelected(5, true);
    grid.SetRowSelected(2, false);
    EXPECT_EQ(selection(), QList<int>{5});

    grid.setCurrentRow(5);
    // Inverting with row 5 current selects the seven other rows and moves the current row to 6.
    grid.InvertSelection();
    EXPECT_EQ(selection(), (QList<int>{1, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(grid.currentRow(), 6);

    grid.SelectAll();
    EXPECT_EQ(selection().size(), 8);
    // Copying all eight selected rows gives eight carriage returns, one per row.
    EXPECT_EQ(grid.clipboardText().count(u'\r'), 8);

    grid.ClearSelection();
    EXPECT_FALSE(grid.IsRowSelected(3));
    // With three visible rows from top row 1 and rows 7 and 6 selected, revealing scrolls the top
    // row to 4, and a second call scrolls no further.
    grid.setVisibleRowCount(3);
    grid.setTopRow(1);
    grid.SetRowSelected(7, true);
    grid.SetRowSelected(6, true);
    grid.RevealSelection();
    EXPECT_EQ(grid.topRow(), 4);
    grid.RevealSelection();
    EXPECT_EQ(grid.topRow(), 4);

    // Leaving multi-select clears the selection.
    grid.setMultiSelect(false);
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(GridSelectionTest, CompanionFollowsUnlessUpdating)
{
    TRecordingCompanion pictures;
    grid.setCompanion(&pictures);
    click(2);
    // A Ctrl release on row 3 adds it, so the companion receives both records in selection order.
    grid.mouseUp(3, true, false);
    EXPECT_EQ(pictures.selected, (QList<TGridRow *>{grid.RecordAt(2), grid.RecordAt(3)}));
    // While the companion reports updating, selecting row 4 sends it nothing; SyncPictureSelection
    // then brings it to the three selected records.
    pictures.updating = true;
    grid.SetRowSelected(4, true);
    EXPECT_EQ(pictures.selected.size(), 2);
    pictures.updating = false;
    grid.SyncPictureSelection();
    EXPECT_EQ(pictures.selected.size(), 3);
    EXPECT_FALSE(grid.busy());
}

TEST_F(GridTest, LetterSearchTakesTwoLettersWithin500Ms)
{
    declare({"Nom", "Genre"});
    column("Nom")->SortIndex = 1;
    for (const char *name : {"Delta", "Alpha", "Bravo", "Beta", "Charlie"})
        add({name, "x"});
    fill();
    grid.setVisibleRowCount(2);
    struct Step
    {
        char letter;
        qint64 at;
        int found;
    };
    // Each step types a letter at a time in milliseconds and expects the row found, or -1. Sorted,
    // the rows are Alpha 1, Beta 2, Bravo 3, Charlie 4, Delta 5: "b" finds Beta, "r" 300 ms later
    // makes "br" and finds Bravo, "e" 600 ms later finds nothing, "d" 100 ms after that finds
    // nothing either, "d" 600 ms later finds Delta, and "1" finds nothing.
    const Step steps[] = {{'b', 1000, 2},  {'r', 1300, 3}, {'e', 1900, -1},
                          {'d', 2000, -1}, {'d', 2600, 5}, {'1', 3000, -1}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.at);
        EXPECT_EQ(grid.letterTyped(QLatin1Char(step.letter), step.at), step.found);
    }
    // The last row found, Delta, stays current, and with two visible rows the top row becomes 4 so
    // that row 5 shows.
    EXPECT_EQ(grid.currentRow(), 5);
    EXPECT_EQ(grid.topRow(), 4);

    // Grouped, only group rows are searched: Drame (Bravo, Charlie, Delta), then x (Alpha, Beta).
    for (int i = 2; i < 5; ++i)
        records.at(i)->setCell(1, u8("Drame"));
    grid.groupOn(column("Genre"), true);
    // The letters are ten seconds apart, so each starts a new search: "b" matches no group, "x"
    // finds its group row 5, after the Drame group row and its three records, and "d" finds the
    // Drame row 1.
    EXPECT_EQ(grid.letterTyped(u'b', 10000), -1);
    EXPECT_EQ(grid.letterTyped(u'x', 20000), 5);
    EXPECT_EQ(grid.letterTyped(u'd', 30000), 1);
}

TEST_F(GridTest, NodeClicksToggleGroupsAtMostEvery500Ms)
{
    declare({"Genre", "Titre"});
    add({"Drame", "a"});
    add({"Drame", "b"});
    add({"SF", "c"});
    grid.groupOn(column("Genre"), false);
    fill();
    // Six rows: the header, the Drame group row with a and b, and the SF group row with c.
    EXPECT_EQ(grid.rowCount(), 6);
    // A click on row 2, a record, toggles nothing; a click on the Drame group row collapses it to
    // four rows.
    EXPECT_FALSE(grid.nodeClicked(2, 1000));
    EXPECT_TRUE(grid.nodeClicked(1, 1000));
    EXPECT_EQ(grid.rowCount(), 4);
    // A click 400 ms after the last toggle is refused; at 500 ms it collapses row 2, now the SF
    // group row, leaving three rows.
    EXPECT_FALSE(grid.nodeClicked(2, 1400));
    EXPECT_TRUE(grid.nodeClicked(2, 1500));
    EXPECT_EQ(grid.rowCount(), 3);

    // Refilling keeps both groups collapsed. A header double-click expands every group; with one
    // group collapsed again, it collapses them all.
    refill();
    EXPECT_EQ(grid.rowCount(), 3);
    grid.nodeHeaderDoubleClicked();
    EXPECT_EQ(grid.rowCount(), 6);
    grid.nodeClicked(1, 5000);
    grid.nodeHeaderDoubleClicked();
    EXPECT_EQ(grid.rowCount(), 3);

    // The test expects six rows after grouping on Genre with true; ungrouping leaves the header
    // and the three records.
    grid.groupOn(column("Genre"), true);
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.nodeHeaderHint(), u8("Double-clic : Tout déployer/réduire"));
    grid.Ungroup(true);
    EXPECT_EQ(grid.nodeHeaderHint(), QString());
    EXPECT_EQ(grid.rowCount(), 4);
}

// The column menu, found by captions.
const TGridMenuItem *menuItem(const QList<TGridMenuItem> &items, std::initializer_list<const char *> path)
{
    const QList<TGridMenuItem> *level = &items;
    const TGridMenuItem *found = nullptr;
    for (const char *caption : path) {
        found = nullptr;
        for (const TGridMenuItem &item : *level) {
            if (item.caption == u8(caption) && item.kind != TGridMenuItem::Kind::Separator)
                found = &item;
        }
        if (!found) {
            ADD_FAILURE() << "no menu item " << caption;
            return nullptr;
        }
        level = &found->children;
    }
    return found;
}

// Separators read as "-", so a test can check where they stand.
QStringList captions(const QList<TGridMenuItem> &items)
{
    QStringList result;
    for (const TGridMenuItem &item : items)
        result << (item.kind == TGridMenuItem::Kind::Separator ? QStringLiteral("-") : item.caption);
    return result;
}

// Five columns declared out of order, with accents and mixed case, and two records, to check the
// menu's order and states.
class GridMenuTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        declare({"Titre", "Zorro", "année", "Été", "Bande"});
        add({"b", "1", "x", "y", "z"});
        add({"a", "2", "x", "y", "z"});
        fill();
    }
    // The state of a menu item as "enabled/checked" flags, e.g. "E-" or "-C".
    QString state(std::initializer_list<const char *> path) const
    {
        const QList<TGridMenuItem> menu = grid.columnMenu();
        const TGridMenuItem *item = menuItem(menu, path);
        if (!item)
            return {};
        return QString(QLatin1Char(item->enabled ? 'E' : '-')) + QLatin1Char(item->checked ? 'C' : '-');
    }
    void choose(std::initializer_list<const char *> path)
    {
        const QList<TGridMenuItem> menu = grid.columnMenu();
        const TGridMenuItem *item = menuItem(menu, path);
        ASSERT_NE(item, nullptr);
        grid.chooseMenuItem(*item);
    }
};

TEST_F(GridMenuTest, SectionsItemsAndOrder)
{
    const QList<TGridMenuItem> menu = grid.columnMenu();
    // Submenus list the columns alphabetically, case and accents aside ("année, Bande, Été, Titre,
    // Zorro"), not in the order declared.
    EXPECT_EQ(captions(menu), texts({"Colonnes", "Groupe", "Tri", "Impression"}));
    EXPECT_EQ(captions(menuItem(menu, {"Colonnes"})->children),
              texts({"année", "Bande", "Été", "Titre", "Zorro"}));
    EXPECT_EQ(captions(menuItem(menu, {"Groupe"})->children),
              texts({"Pas de groupe", "-", "année", "Bande", "Été", "Titre", "Zorro"}));
    EXPECT_EQ(captions(menuItem(menu, {"Tri"})->children),
              texts({"Premier critère", "Deuxième critère", "Troisième critère", "Quatrième critère"}));
    EXPECT_EQ(captions(menuItem(menu, {"Impression"})->children),
              texts({"Comme la grille", "Personnalisée", "-", "année", "Bande", "Été", "Titre", "Zorro"}));

    // A maximum of 9 sort criteria is capped at 4, the number of criteria the Tri submenu offers.
    grid.setMaxSortIndex(9);
    EXPECT_EQ(grid.maxSortIndex(), 4);
    grid.setMaxSortIndex(2);
    grid.ColumnChoice = grid.GroupChoice = grid.PrintChoice = false;
    // With the column, group and print choices off, the menu holds the two sort criteria directly,
    // with no Tri level.
    EXPECT_EQ(captions(grid.columnMenu()), texts({"Premier critère", "Deuxième critère"}));

    EXPECT_EQ(grid.columnButtonHint(), u8("Choix des critères de tri"));
    grid.ColumnChoice = grid.GroupChoice = true;
    EXPECT_EQ(
        grid.columnButtonHint(),
        u8("Choix des colonnes à afficher\nRegroupement sur une colonne donnée\nChoix des critères de tri"));
    // Switching CustomMode off removes the column button.
    EXPECT_TRUE(grid.hasColumnButton());
    grid.CustomMode = false;
    EXPECT_FALSE(grid.hasColumnButton());
}

TEST_F(GridMenuTest, EnabledAndTickedStates)
{
    // Choosing Zorro, année and Été in Colonnes hides them, leaving Titre and Bande visible.
    for (const char *caption : {"Zorro", "année", "Été"})
        choose({"Colonnes", caption});
    column("Titre")->Locked = true;
    // A locked column is ticked but disabled.
    EXPECT_EQ(state({"Colonnes", "Titre"}), u"-C");
    EXPECT_EQ(state({"Colonnes", "Bande"}), u"EC");
    EXPECT_EQ(state({"Colonnes", "Zorro"}), u"E-");
    EXPECT_EQ(state({"Groupe", "Pas de groupe"}), u"EC");
    // A hidden column cannot be chosen for grouping and is unticked.
    EXPECT_EQ(state({"Groupe", "Zorro"}), u"--");

    choose({"Colonnes", "Titre"}); // locked: nothing happens
    choose({"Groupe", "Bande"});
    EXPECT_EQ(grid.groupColumn(), column("Bande"));
    EXPECT_EQ(state({"Colonnes", "Bande"}), u"-C"); // the group column
    column("Titre")->Locked = false;
    EXPECT_EQ(state({"Colonnes", "Titre"}), u"-C"); // the last column with a grid column of its own
    EXPECT_EQ(state({"Groupe", "Bande"}), u"EC");
    EXPECT_EQ(state({"Groupe", "Pas de groupe"}), u"E-");

    // After ungrouping and hiding Bande, Titre is the only visible column.
    choose({"Groupe", "Pas de groupe"});
    choose({"Colonnes", "Bande"});
    EXPECT_EQ(state({"Colonnes", "Titre"}), u"-C"); // the only visible column
    EXPECT_EQ(state({"Groupe", "Titre"}), u"--");   // fewer than two visible columns
    EXPECT_EQ(grid.gridColumnCount(), 1);
}

TEST_F(GridMenuTest, SortAndPrintChoices)
{
    TRecordingCompanion pictures;
    grid.setCompanion(&pictures);
    // Sorting first on Titre puts "a" before "b" in grid column 0.
    choose({"Tri", "Premier critère", "Titre"});
    EXPECT_EQ(shown(0), texts({"a", "b"}));
    choose({"Tri", "Deuxième critère", "Zorro"});
    EXPECT_EQ(state({"Tri", "Premier critère", "Pas de tri"}), u"E-");
    EXPECT_EQ(state({"Tri", "Premier critère", "Titre"}), u"EC");
    // Zorro, already the second criterion, is disabled under the first; the third criterion still
    // has no sort.
    EXPECT_EQ(state({"Tri", "Premier critère", "Zorro"}), u"--");
    EXPECT_EQ(state({"Tri", "Troisième critère", "Pas de tri"}), u"EC");

    // With Zorro's criterion cleared and then chosen first, Titre loses its criterion and Zorro's
    // values reorder the rows: "b" (1) before "a" (2).
    column("Zorro")->SortIndex = 0;
    choose({"Tri", "Premier critère", "Zorro"});
    EXPECT_EQ(column("Titre")->SortIndex, 0);
    EXPECT_EQ(column("Zorro")->SortIndex, 1);
    EXPECT_EQ(shown(0), texts({"b", "a"}));
    choose({"Tri", "Premier critère", "Pas de tri"});
    EXPECT_FALSE(grid.HasSortCriteria());

    // Printing as the grid disables the per-column print items.
    EXPECT_EQ(state({"Impression", "Comme la grille"}), u"EC");
    EXPECT_EQ(state({"Impression", "Titre"}), u"--");
    choose({"Impression", "Personnalisée"});
    // The test expects two choices of Personnalisée to leave custom printing on.
    choose({"Impression", "Personnalisée"});
    EXPECT_TRUE(grid.CustomPrint);
    EXPECT_EQ(state({"Impression", "Personnalisée"}), u"EC");
    choose({"Impression", "Titre"});
    EXPECT_EQ(state({"Impression", "Titre"}), u"EC");
    // With custom printing, choosing Titre ticks it and makes it the only printable column.
    EXPECT_EQ(grid.PrintableColumnCount(), 1);
    choose({"Impression", "Comme la grille"});
    EXPECT_FALSE(grid.CustomPrint);
    // Eight picture rebuilds over this test's choices; the count pins how many choices reach the
    // companion.
    EXPECT_EQ(pictures.rebuilds, 8);
}

TEST_F(GridTest, ColumnMenuReopensOnly500MsAfterClosing)
{
    // After the menu closes at 1000 ms it may not reopen at 1499 ms, but may from 1500; a busy
    // grid refuses it at any time.
    grid.columnMenuClosed(1000);
    EXPECT_FALSE(grid.mayOpenColumnMenu(1499));
    EXPECT_TRUE(grid.mayOpenColumnMenu(1500));
    grid.SetBusy(true);
    EXPECT_FALSE(grid.mayOpenColumnMenu(5000));
}

// Orders start at 1 to 5 for A to E; with C hidden, the grid shows A, B, D and E.
TEST_F(GridTest, MovedColumnsShiftTheOrdersBetween)
{
    declare({"A", "B", "C", "D", "E"});
    column("C")->Visible = false;
    fill();
    const auto headers = [this] {
        QStringList result;
        for (int i = 0; i < grid.gridColumnCount(); ++i)
            result << grid.cellText(0, i);
        return result;
    };
    const auto orders = [this] {
        std::vector<int> result;
        for (const char *caption : {"A", "B", "C", "D", "E"})
            result.push_back(column(caption)->Order);
        return result;
    };
    EXPECT_TRUE(grid.moveColumn(0, 2));
    // Moving A from grid position 0 to position 2, D's place, gives it order 4 and moves B, C and
    // D down by one, hidden C included.
    EXPECT_EQ(orders(), (std::vector<int>{4, 1, 2, 3, 5}));
    EXPECT_EQ(headers(), texts({"B", "D", "A", "E"}));
    EXPECT_TRUE(grid.moveColumn(3, 0));
    // Moving E from position 3 to the front gives it order 1 and raises every other order by one.
    EXPECT_EQ(orders(), (std::vector<int>{5, 2, 3, 4, 1}));
    EXPECT_EQ(headers(), texts({"E", "B", "D", "A"}));
    // GridIndex follows the new grid positions; hidden C has none (-1).
    EXPECT_EQ(column("D")->GridIndex, 2);
    EXPECT_EQ(column("C")->GridIndex, -1);

    grid.groupOn(column("B"), true);
    // Grouped on B, the test expects both moves refused, and a busy grid refuses any move.
    EXPECT_FALSE(grid.moveColumn(0, 1));
    EXPECT_FALSE(grid.moveColumn(1, 0));
    grid.SetBusy(true);
    EXPECT_FALSE(grid.moveColumn(1, 2));
}

TEST_F(GridTest, WidthsAreRestoredFittedStoredAndAutoSized)
{
    declare({"A", "B", "C"});
    column("B")->FixedWidth = 60;
    add({"un", "deux", "trois"});
    add({"quatre", "cinq", "six"});
    fill();
    int changes = 0;
    QObject::connect(&grid, &TGrid::colWidthsChanged, [&] { ++changes; });

    grid.fitLastColumn(500, 0, false, 16, true);
    // The last column takes what the others leave: 500 minus A and B at 151 each, minus 4.
    EXPECT_EQ(grid.gridColumnWidth(2), 500 - 151 - 151 - 4);
    grid.setGridColumnWidth(1, 90);
    // Asking 90 for B gives its fixed width of 60, and C widens to 500 - 151 - 61 - 4.
    EXPECT_EQ(grid.gridColumnWidth(1), 60);
    EXPECT_EQ(grid.gridColumnWidth(2), 500 - 151 - 61 - 4);
    grid.setGridColumnWidth(0, 100);
    EXPECT_EQ(grid.gridColumnWidth(2), 500 - 101 - 61 - 4);
    // The test expects two colWidthsChanged signals over the three width changes.
    EXPECT_EQ(changes, 2);
    // With the third argument true, 16 more comes off: 500 - 101 - 61 - 4 - 16 = 318; with 180 the
    // width would be negative and reads 0.
    EXPECT_EQ(grid.fittedLastColumnWidth(500, 0, true, 16, true), 500 - 101 - 61 - 4 - 16);
    EXPECT_EQ(grid.fittedLastColumnWidth(180, 0, true, 16, true), 0);
    // The column keeps its width of 150 until storeWidths copies the grid width of 100 into it.
    EXPECT_EQ(column("A")->Width, 150);
    grid.storeWidths();
    EXPECT_EQ(column("A")->Width, 100);

    // Around the right edge of grid column 0, x from 101 to 107 finds that column and 108 finds
    // none; 165 finds column 1.
    EXPECT_EQ(grid.headerEdgeColumnAt(101, 0), 0);
    EXPECT_EQ(grid.headerEdgeColumnAt(107, 0), 0);
    EXPECT_EQ(grid.headerEdgeColumnAt(108, 0), -1);
    EXPECT_EQ(grid.headerEdgeColumnAt(165, 0), 1);

    grid.autoSizeColumn(
        0, [](const QString &text, bool header) { return int(text.size()) * (header ? 20 : 7); });
    // At 7 per cell character and 20 per header character, the widest text is "quatre" at 42 (the
    // header "A" measures 20), and the column gets 42 plus 10.
    EXPECT_EQ(column("A")->Width, 6 * 7 + 10);

    grid.groupOn(column("C"), true);
    grid.setGridColumnWidth(0, 50);
    // Grouped on C, the test expects column 0 set to 50 to read 20.
    EXPECT_EQ(grid.gridColumnWidth(0), 20);
}

// A sort, a grouping or an ungrouping chosen in the column menu moves rows: the selection and the
// current row stay on their records (the popup's commands act on them).
TEST_F(GridTest, SelectionAndCurrentRowFollowTheirRecordsThroughTheColumnMenu)
{
    declare({"Titre", "Année", "Genre"});
    column("Titre")->SortIndex = 1;
    grid.setMultiSelect(true);
    for (const auto &cells : {std::vector<const char *>{"Alpha", "2008", "Drame"}, {"Bravo", "1999", "SF"},
                              {"Chambre 14", "1975", "Thriller"}, {"Delta", "2020", "Drame"}, {"Echo", "1980", "SF"}})
        add({cells[0], cells[1], cells[2]});
    // Sorted on the title, Chambre 14 is row 3.
    fill();
    const auto selectedTitles = [this] {
        QStringList titles;
        for (TGridRow *record : grid.selectedRecords())
            titles << record->cell(0);
        return titles;
    };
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

    // Sorting first on Année puts Chambre 14 (1975) at row 1, and the selection and the current
    // row move with it.
    choose(TGridMenuItem::Action::SortOn, "Année", 1);
    EXPECT_EQ(grid.RecordAt(1)->cell(0), u8("Chambre 14")) << "the oldest movie comes first";
    EXPECT_EQ(selection(), QList<int>{1});
    EXPECT_EQ(grid.RecordAt(grid.currentRow())->cell(0), u8("Chambre 14"));

    choose(TGridMenuItem::Action::GroupOn, "Genre");
    ASSERT_TRUE(grid.IsGrouped());
    EXPECT_EQ(selectedTitles(), QStringList{u8("Chambre 14")});
    EXPECT_EQ(grid.RecordAt(grid.currentRow())->cell(0), u8("Chambre 14"));

    // A selected group row stands for its records when the groups go.
    grid.ClearSelection();
    // Selects the group row above the first record added, Alpha of the Drame group, which stands
    // for its two records.
    grid.SetRowSelected(grid.RowOfObject(grid.GroupAt(grid.RowOfObject(records.at(0)))), true);
    const QStringList group = selectedTitles();
    ASSERT_EQ(group.size(), 2);
    // Ungrouping keeps those same two records selected.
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
    grid.groupOn(column("Genre"), false);
    fill();
    // Drame, a, b, SF, c, d, Western (collapsed).
    grid.GroupAt(grid.rowCount() - 1)->Expanded = false;
    refill();
    ASSERT_EQ(grid.rowCount(), 8);
    const auto selectedTitles = [this] {
        QStringList titles;
        for (TGridRow *record : grid.selectedRecords())
            titles << record->cell(1);
        titles.sort();
        return titles;
    };
    // Selecting "a" at row 2 and inverting selects every other record, those under the collapsed
    // Western group too; inverting again selects "a" alone.
    grid.SetRowSelected(2, true);
    grid.InvertSelection();
    EXPECT_EQ(selectedTitles(), texts({"b", "c", "d", "e", "f"}));
    grid.InvertSelection();
    EXPECT_EQ(selectedTitles(), texts({"a"}));

    grid.ClearSelection();
    grid.SetRowSelected(4, true); // the SF group row: c and d
    grid.InvertSelection();
    EXPECT_EQ(selectedTitles(), texts({"a", "b", "e", "f"}));
}

TEST_F(GridSelectionTest, RightClickSelectsAnUnselectedRowOnly)
{
    click(2);
    click(4, true);
    const int before = rowSelectedCount;
    // A right-click inside the selection keeps it and signals nothing; outside it, the click
    // selects that row alone, makes it current and signals once.
    grid.contextClicked(4);
    EXPECT_EQ(selection(), (QList<int>{2, 4})) << "a click in the selection keeps it";
    EXPECT_EQ(rowSelectedCount, before);
    grid.contextClicked(6);
    EXPECT_EQ(selection(), QList<int>{6});
    EXPECT_EQ(grid.currentRow(), 6);
    EXPECT_EQ(rowSelectedCount, before + 1);
    // Right-clicks on row 0 and on row 99 change nothing.
    grid.contextClicked(0);
    grid.contextClicked(99);
    EXPECT_EQ(selection(), QList<int>{6});
}

TEST_F(GridSelectionTest, SelectingRecordsAnnouncesOnce)
{
    TRecordingCompanion companion;
    grid.setCompanion(&companion);
    const int before = rowSelectedCount;
    // The records are selected in the order given, at rows 8, 3 and 6, with a single signal, and
    // the companion receives them in that order.
    grid.selectRecords({records.at(7), records.at(2), records.at(5)});
    EXPECT_EQ(selection(), (QList<int>{8, 3, 6}));
    EXPECT_EQ(rowSelectedCount, before + 1);
    EXPECT_EQ(companion.selected, (QList<TGridRow *>{records.at(7), records.at(2), records.at(5)}));
    // Detached before the local companion is destroyed at the end of the test.
    grid.setCompanion(nullptr);
}

} // namespace
