// What a grid's cells show and how its rows are painted.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

TEST_F(GridTest, CellsShowTheirFirstLine)
{
    declare({"Texte", "Genre"});
    // Each case pairs a stored cell with the text the grid shows. Only what precedes the first CR
    // or LF is kept, and "..." is added when anything was cut. A single-line or empty cell is
    // shown unchanged.
    const char *const cases[][2] = {
        {"abc\r\ndef", "abc..."}, {"a\nb", "a..."}, {"x\ny\rz", "x..."}, {"plain", "plain"}, {"", ""}};
    // The rows are kept in case order and each is found again through RowOfObject, so the check
    // does not depend on where fill places them.
    std::vector<TTestRow *> rows;
    for (const auto &c : cases)
        rows.push_back(add({c[0], "G"}));
    fill();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(grid.cellText(grid.RowOfObject(rows[i]), 0), u8(cases[i][1])) << cases[i][0];

    // The cell changes after fill. Grouping then builds the group row from the new text, which is
    // cut at its first line break like any other cell.
    rows[0]->setCell(1, u8("Drame\r\nsuite"));
    grid.groupOn(column("Genre"), true);
    EXPECT_EQ(grid.cellText(grid.RowOfObject(rows[0]->Group), 1), u"Drame...");
}

TEST_F(GridTest, GroupRowTextsByColumnKind)
{
    struct Case
    {
        int cellKind;
        TSortKind kind;
        const char *value;
        const char *expected;
    };
    // A group row shows its value text and then the record count in parentheses. Check-box cells
    // starting with C or U read Oui or Non, as flag values 1 and 0 do. An empty value reads <Vide>
    // for both the text and integer kinds, and cell kind 2 shows no value text at all.
    const Case cases[] = {
        {1, SortText, "CE", "Oui (1)"},  {1, SortText, "UD", "Non (1)"},
        {0, SortFlag, "1", "Oui (1)"},   {0, SortFlag, "0", "Non (1)"},
        {0, SortText, "", "<Vide> (1)"}, {0, SortInteger, "", "<Vide> (1)"},
        {2, SortInteger, "3", " (1)"},   {0, SortText, "Drame", "Drame (1)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case needs its own grid and collection, since the group column's sort kind and cell
        // kind differ from case to case.
        TGrid grid(QStringLiteral("grdMovies"));
        TRecordCollection<TTestRow> records;
        TGridColumn *group = grid.AddColumn(u8("Groupe"), c.kind, false);
        group->CellKind = c.cellKind;
        grid.AddColumn(u8("Titre"), SortText, false);
        records.add(std::make_unique<TTestRow>(texts({c.value, "t"})));
        grid.BindRecords(&records);
        grid.groupOn(group, true);
        // Row 0 is the header, so row 1 is the single group's row.
        EXPECT_EQ(grid.paintText(1, 1), u8(c.expected));
    }
}

TEST_F(GridTest, FlagsStylesAndGroupInformationAsPainted)
{
    declare({"Titre"});
    grid.AddColumn(u8("Vu"), SortFlag, false);
    TTestRow link({u8("artiste")});
    link.UserStyle = {
        TColors::fromRgb(1, 2, 3), TColors::fromRgb(4, 5, 6), TColors::clBlack, true, false, true};
    // Titles sort A to D, so rows 1 to 4 hold linked, stated, own and plain, and the flag column
    // shows 1 as Oui and 0 as Non.
    TTestRow *linked = add({"A", "1"});
    linked->Link = &link;
    TTestRow *stated = add({"B", "0"});
    // The state style set here prevails over the row's own colour, while the linked row is painted
    // with its Link's style rather than its own.
    stated->UserStyle.Color = TColors::fromRgb(255, 0, 0);
    stated->StateStyle = TRowStyle::highlightedDefault();
    TTestRow *own = add({"C", "0"});
    own->UserStyle.Color = TColors::fromRgb(255, 0, 0);
    TTestRow *plain = add({"D", "1"});
    column("Titre")->SortIndex = 1;
    fill();
    EXPECT_EQ(shown(1), texts({"Oui", "Non", "Non", "Oui"}));
    EXPECT_EQ(grid.rowStyle(1), link.UserStyle);
    EXPECT_EQ(grid.rowStyle(2), TRowStyle::highlightedDefault());
    EXPECT_EQ(grid.rowStyle(3), own->UserStyle);
    EXPECT_EQ(grid.rowStyle(4), TRowStyle::plainDefault());
    EXPECT_EQ(grid.transparentSelectionStyle(3), own->UserStyle);
    EXPECT_EQ(grid.transparentSelectionStyle(grid.RowOfObject(plain)), std::nullopt);

    // With GroupInformation on, the callback's text follows the value text after " - ". The
    // group's Key is "0" or "1" while Non and Oui are the texts shown, and the Non group comes
    // first.
    grid.GroupInformation = true;
    // The QString return type matters: a string-builder expression would outlive its temporary.
    grid.groupInformation = [](const TGridGroup &group) -> QString {
        return QStringLiteral("clé ") + group.Key;
    };
    grid.groupOn(column("Vu"), true);
    EXPECT_EQ(shown(1), texts({"Non - clé 0 (2)", "B", "C", "Oui - clé 1 (2)", "A", "D"}));
    EXPECT_EQ(grid.rowStyle(1), grid.groupStyle());
    grid.NumberInGroup = false;
    EXPECT_EQ(grid.paintText(1, 1), u8("Non - clé 0"));
}

TEST_F(GridTest, CheckBoxClicksFlipOnlyEnabledBoxes)
{
    declare({"Titre"});
    grid.AddColumn(u8("Rendu"), SortText, false)->CellKind = 1;
    TTestRow *enabled = add({"a", "UE"});
    TTestRow *disabled = add({"b", "CD"});
    fill();
    // Only an enabled box in a check-box column flips, here from UE to CE, and reports true. The
    // disabled box and a click in text column 0 return false and change nothing.
    EXPECT_TRUE(grid.checkBoxClicked(grid.RowOfObject(enabled), 1));
    EXPECT_FALSE(grid.checkBoxClicked(grid.RowOfObject(disabled), 1));
    EXPECT_FALSE(grid.checkBoxClicked(grid.RowOfObject(enabled), 0));
    EXPECT_EQ(enabled->cell(1), u"CE");
    EXPECT_EQ(disabled->cell(1), u"CD");
}

} // namespace
