// A grid grouped on a column: its groups, their counts and their nodes.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

TEST_F(GridTest, EmptyGroupValueShowsVideAlsoWhenItComesFirst)
{
    declare({"Genre", "Titre"});
    column("Titre")->SortIndex = 1;
    // The second argument false adds a hidden record. Counts read shown/total, so the empty group
    // shows "(1/2)", and it is still named <Vide> although its first record is hidden.
    add({"", "b"}, false);
    add({"Drame", "a"});
    add({"", "c"});
    grid.groupOn(column("Genre"), false);
    fill();
    EXPECT_EQ(shown(1), texts({"<Vide> (1/2)", "c", "Drame (1)", "a"}));
    EXPECT_TRUE(grid.IsGroupRow(1));
    // RecordAt and GroupAt resolve a data row to its record and to the group it lies under.
    EXPECT_EQ(grid.RecordAt(2)->cell(1), u"c");
    EXPECT_EQ(grid.GroupAt(2), grid.GroupAt(1));
}

TEST_F(GridTest, GroupingIgnoresCaseAndShowsTheFirstRecordsText)
{
    struct Case
    {
        const char *upperTitle, *lowerTitle, *groupRow;
    };
    // Drame and drame form one group. Its text is the genre of the record that sorts first by
    // Titre, the one titled A.
    for (const Case &c : {Case{"A", "B", "Drame (2)"}, Case{"B", "A", "drame (2)"}}) {
        SCOPED_TRACE(c.groupRow);
        TGrid grid(QStringLiteral("grdMovies"));
        TRecordCollection<TTestRow> records;
        grid.AddColumn(u8("Genre"), SortText, false);
        grid.AddColumn(u8("Titre"), SortText, false)->SortIndex = 1;
        records.add(std::make_unique<TTestRow>(texts({"Drame", c.upperTitle})));
        records.add(std::make_unique<TTestRow>(texts({"drame", c.lowerTitle})));
        grid.BindRecords(&records);
        grid.groupOn(grid.Column(0), true);
        EXPECT_EQ(grid.groups().size(), 1u);
        EXPECT_EQ(grid.paintText(1, 1), u8(c.groupRow));
        EXPECT_EQ(grid.paintText(2, 1), u"A");
    }
}

TEST_F(GridTest, GroupCountsFollowTheFilterAndStaleGroupsGo)
{
    declare({"Genre", "Titre"});
    std::vector<TTestRow *> drames;
    for (const char *title : {"a", "b", "c", "d", "e"})
        drames.push_back(add({"Drame", title}));
    drames[1]->Visible = false;
    drames[3]->Visible = false;
    TTestRow *action = add({"Action", "f"}, false);
    TTestRow *comedy = add({"Comédie", "g"});
    grid.groupOn(column("Genre"), false);
    fill();
    const auto groupRows = [this] {
        QStringList result;
        for (int row = 1; row < grid.rowCount(); ++row) {
            if (grid.IsGroupRow(row))
                result << grid.paintText(row, 1);
        }
        return result;
    };
    // Action's only record is hidden, so it has no group. The six display rows are two group rows
    // plus one and three records.
    EXPECT_EQ(groupRows(), texts({"Comédie (1)", "Drame (3/5)"}));
    EXPECT_EQ(grid.DisplayRowCount(), 6);

    for (TTestRow *row : drames)
        row->Visible = true;
    action->Visible = true;
    refill();
    EXPECT_EQ(groupRows(), texts({"Action (1)", "Comédie (1)", "Drame (5)"}));

    // Moving the last Comédie record into Drame and refilling drops the stale group and points
    // comedy's Group at Drame.
    comedy->setCell(0, u8("Drame"));
    refill();
    EXPECT_EQ(groupRows(), texts({"Action (1)", "Drame (6)"}));
    EXPECT_EQ(grid.groups().size(), 2u);
    EXPECT_EQ(comedy->Group, grid.GroupAt(grid.RowOfObject(comedy)));
}

TEST_F(GridTest, NodeClicksToggleGroupsAtMostEvery500Ms)
{
    declare({"Genre", "Titre"});
    add({"Drame", "a"});
    add({"Drame", "b"});
    add({"SF", "c"});
    grid.groupOn(column("Genre"), false);
    fill();
    // The header, two group rows and three records make six rows. Row 2 is a record, so its click
    // is refused.
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_FALSE(grid.nodeClicked(2, 1000));
    EXPECT_TRUE(grid.nodeClicked(1, 1000));
    // Collapsing Drame hides its two records. A click less than 500 ms after the last one is
    // ignored: 1400 is refused, and 1500, now on the SF row, collapses SF.
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_FALSE(grid.nodeClicked(2, 1400));
    EXPECT_TRUE(grid.nodeClicked(2, 1500));
    EXPECT_EQ(grid.rowCount(), 3);

    // A refill keeps the groups collapsed. The header double-click expands all when every group is
    // collapsed, and collapses all when only one is.
    refill();
    EXPECT_EQ(grid.rowCount(), 3);
    grid.nodeHeaderDoubleClicked();
    EXPECT_EQ(grid.rowCount(), 6);
    grid.nodeClicked(1, 5000);
    grid.nodeHeaderDoubleClicked();
    EXPECT_EQ(grid.rowCount(), 3);

    // Grouping again expands every group. Ungrouping leaves the header plus three records, and no
    // hint.
    grid.groupOn(column("Genre"), true);
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.nodeHeaderHint(), u8("Double-clic : Tout déployer/réduire"));
    grid.Ungroup(true);
    EXPECT_EQ(grid.nodeHeaderHint(), QString());
    EXPECT_EQ(grid.rowCount(), 4);
}

} // namespace
