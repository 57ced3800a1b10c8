// A grid's columns: renaming, moves, widths and the saved layout.
#include "tgridtestfixture.h"
#include "tinifile.h"

#include <algorithm>
#include <vector>

namespace {

TEST_F(GridTest, RenamingFollowsTheHeaderOnlyWhileEqual)
{
    TGridColumn *flag = grid.AddColumn(u8("Indicateur 1"), SortFlag, false);
    TGridColumn *titled = grid.AddColumn(u8("Titre"), SortText, false, u8("T."));
    // Column numbers given to RenameColumn start at 1. The header follows the new caption only
    // where it equalled the old one, so "T." stays.
    grid.RenameColumn(1, u8("Vu"), QString());
    grid.RenameColumn(2, u8("Nom"), QString());
    EXPECT_EQ(flag->Header, u"Vu");
    EXPECT_EQ(titled->Header, u"T.");
    EXPECT_TRUE(flag->Available);
    // An empty caption makes the column unavailable, and BuildHeader then leaves it out of the
    // grid.
    grid.RenameColumn(1, QString(), QString());
    EXPECT_FALSE(flag->Available);
    grid.BuildHeader();
    EXPECT_EQ(grid.gridColumnCount(), 1);
    EXPECT_EQ(grid.cellText(0, 0), u"T.");
}

TEST_F(GridTest, MovedColumnsShiftTheOrdersBetween)
{
    declare({"A", "B", "C", "D", "E"});
    // Hidden C keeps its Order but gets no grid index.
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
    // Moves use grid indexes. A goes from 0 to 2, after D, and takes D's Order 4. Every Order in
    // between, hidden C's included, drops by one.
    EXPECT_TRUE(grid.moveColumn(0, 2));
    EXPECT_EQ(orders(), (std::vector<int>{4, 1, 2, 3, 5}));
    EXPECT_EQ(headers(), texts({"B", "D", "A", "E"}));
    // Moving E from 3 to 0 gives it Order 1 and raises B, C, D and A by one each.
    EXPECT_TRUE(grid.moveColumn(3, 0));
    EXPECT_EQ(orders(), (std::vector<int>{5, 2, 3, 4, 1}));
    EXPECT_EQ(headers(), texts({"E", "B", "D", "A"}));
    EXPECT_EQ(column("D")->GridIndex, 2);
    EXPECT_EQ(column("C")->GridIndex, -1);

    // Once grouped on B, moves between grid columns 0 and 1 are refused, and a busy grid refuses
    // this move too.
    grid.groupOn(column("B"), true);
    EXPECT_FALSE(grid.moveColumn(0, 1));
    EXPECT_FALSE(grid.moveColumn(1, 0));
    grid.SetBusy(true);
    EXPECT_FALSE(grid.moveColumn(1, 2));
}

TEST_F(GridTest, WidthsAreRestoredFittedStoredAndAutoSized)
{
    declare({"A", "B", "C"});
    // A fixed width ignores requests: the 90 asked below reads back as 60.
    column("B")->FixedWidth = 60;
    add({"un", "deux", "trois"});
    add({"quatre", "cinq", "six"});
    fill();
    int changes = 0;
    QObject::connect(&grid, &TGrid::colWidthsChanged, [&] { ++changes; });

    // The last column takes what is left. From 500, subtract 151 for A and 151 for B (their 150
    // widths plus one each) and then 4, leaving 194.
    grid.fitLastColumn(500, 0, false, 16, true);
    EXPECT_EQ(grid.gridColumnWidth(2), 500 - 151 - 151 - 4);
    grid.setGridColumnWidth(1, 90);
    EXPECT_EQ(grid.gridColumnWidth(1), 60);
    EXPECT_EQ(grid.gridColumnWidth(2), 500 - 151 - 61 - 4);
    grid.setGridColumnWidth(0, 100);
    EXPECT_EQ(grid.gridColumnWidth(2), 500 - 101 - 61 - 4);
    // The fit and the two settings raise only two change signals between them.
    EXPECT_EQ(changes, 2);
    // Passing true subtracts a further 16: 334 - 16 = 318. At 180 the remainder would be -2, so 0
    // is returned.
    EXPECT_EQ(grid.fittedLastColumnWidth(500, 0, true, 16, true), 500 - 101 - 61 - 4 - 16);
    EXPECT_EQ(grid.fittedLastColumnWidth(180, 0, true, 16, true), 0);
    // Grid widths reach the column's Width only through storeWidths.
    EXPECT_EQ(column("A")->Width, 150);
    grid.storeWidths();
    EXPECT_EQ(column("A")->Width, 100);

    // Column 0 ends at 101 and column 1 at 162. An x from 101 to 107 grabs edge 0, 108 grabs none,
    // and 165 grabs edge 1.
    EXPECT_EQ(grid.headerEdgeColumnAt(101, 0), 0);
    EXPECT_EQ(grid.headerEdgeColumnAt(107, 0), 0);
    EXPECT_EQ(grid.headerEdgeColumnAt(108, 0), -1);
    EXPECT_EQ(grid.headerEdgeColumnAt(165, 0), 1);

    // Cells measure 7 per letter and the header 20. The longest cell, "quatre", gives 42, and
    // adding 10 makes 52, more than the header's 20.
    grid.autoSizeColumn(
        0, [](const QString &text, bool header) { return int(text.size()) * (header ? 20 : 7); });
    EXPECT_EQ(column("A")->Width, 6 * 7 + 10);

    grid.groupOn(column("C"), true);
    // Once the grid is grouped, the 50 asked for grid column 0 is not kept: it reads back as 20.
    grid.setGridColumnWidth(0, 50);
    EXPECT_EQ(grid.gridColumnWidth(0), 20);
}

TEST_F(GridTest, LayoutKeysOfGrdLoans)
{
    declare({"Emprunteur", "Film", "Date"});
    column("Date")->SortIndex = 1000;
    column("Film")->SortIndex = 1;
    column("Emprunteur")->Printable = true;
    column("Emprunteur")->Width = 80;
    grid.CustomPrint = true;
    grid.groupOn(column("Film"), false);
    TIniFile ini;
    // Keys are "Loans", then the 1-based column number, then one of six suffixes, in column order.
    // LoansCustomPrint follows, and all keys sit under GRIDS.
    grid.SaveLayout(ini);
    QStringList expected;
    for (const char *index : {"1", "2", "3"}) {
        for (const char *suffix : {"Width", "Order", "Visible", "Grouped", "Sort", "Printable"})
            expected << QStringLiteral("Loans") + u8(index) + u8(suffix);
    }
    expected << QStringLiteral("LoansCustomPrint");
    EXPECT_EQ(ini.keys(QStringLiteral("GRIDS")), expected);
    EXPECT_EQ(ini.readString(QStringLiteral("GRIDS"), QStringLiteral("Loans2Grouped"), {}), u"1");
    EXPECT_EQ(ini.readString(QStringLiteral("GRIDS"), QStringLiteral("Loans1Width"), {}), u"80");
    EXPECT_EQ(ini.readString(QStringLiteral("GRIDS"), QStringLiteral("Loans3Sort"), {}), u"1000");

    TGrid loaded(QStringLiteral("grdLoans"));
    for (const char *caption : {"Emprunteur", "Film", "Date"})
        loaded.AddColumn(u8(caption), SortText, false);
    loaded.Column(2)->SortIndex = 1000;
    // Loading keeps a sort index of 1000 despite the 2 written, and puts Date first by its Order
    // 0. With Loans1Grouped and Loans2Grouped both set, it groups on Film, while Emprunteur's
    // Grouped stays false.
    ini.writeInteger(QStringLiteral("GRIDS"), QStringLiteral("Loans3Sort"), 2);
    ini.writeInteger(QStringLiteral("GRIDS"), QStringLiteral("Loans3Order"), 0);
    ini.writeBool(QStringLiteral("GRIDS"), QStringLiteral("Loans1Grouped"), true);
    loaded.LoadLayout(ini);
    EXPECT_EQ(loaded.Column(0)->Caption, u"Date");
    EXPECT_EQ(loaded.Column(0)->SortIndex, 1000);
    EXPECT_EQ(loaded.Column(2)->SortIndex, 1);
    EXPECT_EQ(loaded.Column(1)->Width, 80);
    ASSERT_NE(loaded.groupColumn(), nullptr);
    EXPECT_EQ(loaded.groupColumn()->Caption, u"Film");
    EXPECT_FALSE(loaded.Column(1)->Grouped);
    EXPECT_TRUE(loaded.CustomPrint);
    EXPECT_EQ(loaded.ColumnAt(0), nullptr);
    EXPECT_EQ(loaded.cellText(0, 1), u"Date");
}

} // namespace
