// What a grid lays out from its records: order, groups, row texts, copies and the saved layout.
#include "tgridtestfixture.h"

#include "tinifile.h"

#include <algorithm>
#include <vector>

namespace {

TEST_F(GridTest, NoShownRecordLeavesOneEmptyDataRow)
{
    // With no records bound yet, the grid still lays out a header and one blank data row, which
    // gives a row count of 2.
    declare({"Genre", "Titre"});
    fill();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(grid.isEmpty());

    // Passing false adds the record hidden. Grouping then finds nothing visible, so no group row
    // is made and row 1 stays the blank row.
    add({"SF", "Alien"}, false);
    grid.groupOn(column("Genre"), false);
    refill();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(grid.isEmpty());
    // DisplayRowCount counts only real rows. It stays 0 even though rowCount is 2.
    EXPECT_EQ(grid.DisplayRowCount(), 0);
    EXPECT_EQ(grid.RecordAt(1), nullptr);
    EXPECT_FALSE(grid.IsGroupRow(1));
    EXPECT_EQ(grid.paintText(1, 1), QString());
    // Typing a letter on an empty grid finds no row and reports -1.
    EXPECT_EQ(grid.letterTyped(u'A', 0), -1);
}

TEST_F(GridTest, EmptyGroupValueShowsVideAlsoWhenItComesFirst)
{
    declare({"Genre", "Titre"});
    column("Titre")->SortIndex = 1;
    // This hidden record sorts first by title, so the empty-genre group's first record is hidden,
    // yet the group still reads "<Vide>".
    add({"", "b"}, false);
    add({"Drame", "a"});
    add({"", "c"});
    grid.groupOn(column("Genre"), false);
    fill();
    // A group row shows its key, then "(shown/total)" when some records are hidden. It shows only
    // "(n)" when all are visible: two empty genres, one hidden, gives "(1/2)", while Drame gives
    // "(1)". The empty key sorts before "Drame".
    EXPECT_EQ(shown(1), texts({"<Vide> (1/2)", "c", "Drame (1)", "a"}));
    EXPECT_TRUE(grid.IsGroupRow(1));
    EXPECT_EQ(grid.RecordAt(2)->cell(1), u"c");
    // GroupAt on a record row returns the group that owns it, so it matches the group row above.
    EXPECT_EQ(grid.GroupAt(2), grid.GroupAt(1));
}

TEST_F(GridTest, GroupingIgnoresCaseAndShowsTheFirstRecordsText)
{
    struct Case
    {
        const char *upperTitle, *lowerTitle, *groupRow;
    };
    // Each case puts title A on a different spelling of the genre. The group row must take its
    // text from whichever record sorts first by title, here the one titled A.
    for (const Case &c : {Case{"A", "B", "Drame (2)"}, Case{"B", "A", "drame (2)"}}) {
        SCOPED_TRACE(c.groupRow);
        TGrid grid(QStringLiteral("grdMovies"));
        TRecordCollection<TTestRow> records;
        grid.AddColumn(u8("Genre"), SortText, false);
        grid.AddColumn(u8("Titre"), SortText, false)->SortIndex = 1;
        records.add(std::make_unique<TTestRow>(texts({"Drame", c.upperTitle})));
        records.add(std::make_unique<TTestRow>(texts({"drame", c.lowerTitle})));
        grid.BindRecords(&records);
        // groupOn with true lays the rows out itself; no FillGrid follows before reading the rows.
        grid.groupOn(grid.Column(0), true);
        // "Drame" and "drame" fall into one group because keys are compared without case.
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
    // Two of the five Drame records are hidden, so the group counts 3 shown of 5.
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
    // Action has its only record hidden, so it gets no group row at all. The group rows follow key
    // order.
    EXPECT_EQ(groupRows(), texts({"Comédie (1)", "Drame (3/5)"}));
    // The count is 2 group rows, plus 1 Comédie record, plus 3 visible Drame records, which makes
    // 6.
    EXPECT_EQ(grid.DisplayRowCount(), 6);

    for (TTestRow *row : drames)
        row->Visible = true;
    action->Visible = true;
    refill();
    EXPECT_EQ(groupRows(), texts({"Action (1)", "Comédie (1)", "Drame (5)"}));

    // Moving the comedy into Drame must drop the now-empty Comédie group from groups(), not just
    // its row. It must also repoint the record's Group at its new group row.
    comedy->setCell(0, u8("Drame"));
    refill();
    EXPECT_EQ(groupRows(), texts({"Action (1)", "Drame (6)"}));
    EXPECT_EQ(grid.groups().size(), 2u);
    EXPECT_EQ(comedy->Group, grid.GroupAt(grid.RowOfObject(comedy)));
}

// One sort kind tried on a single column. The values are added in the order given, and expected is
// the order both the grid rows and the bound collection must end in. ratingType is copied into the
// grid's RatingType.
struct OrderCase
{
    TSortKind kind;
    int ratingType;
    std::vector<const char *> values;
    std::vector<const char *> expected;
};

TEST(GridOrder, EachKindSortsThroughTheGridAndTheBoundList)
{
    // Integer, float and date compare by value, with non-numbers last. A float uses a comma
    // decimal, and a date reads day/month/year. Numbered compares the text, then the number, so
    // (2/4) precedes (10/4). Rating type 1 sorts x/20 marks from high to low, then words. Rating
    // type 0 follows the word scale from Génial down to Nul, with unknown words last. Text ignores
    // case and accents. Dotted compares each part as a number, so 1.9 precedes 1.10. Flag puts 0
    // first.
    const OrderCase cases[] = {
        {SortInteger, 0, {"10", "9", "2"}, {"2", "9", "10"}},
        {SortInteger, 0, {"abc", "10", "9"}, {"9", "10", "abc"}},
        {SortNumbered,
         0,
         {"Alien (10/4)", "Aliens (1)", "Alien (2/4)"},
         {"Alien (2/4)", "Alien (10/4)", "Aliens (1)"}},
        {SortRating,
         1,
         {"9/20", "Bien", "20/20", "0/20", "15/20", "10/20"},
         {"20/20", "15/20", "10/20", "9/20", "0/20", "Bien"}},
        {SortRating,
         0,
         {"Nul", "Génial", "Bof", "Très bien", "Autre", "Bien", "Moyen"},
         {"Génial", "Très bien", "Bien", "Moyen", "Bof", "Nul", "Autre"}},
        {SortDate, 0, {"01/02/2020", "15/01/2020", "31/12/2019"}, {"31/12/2019", "15/01/2020", "01/02/2020"}},
        {SortText, 0, {"Zorro", "écran", "abeille", "Été"}, {"abeille", "écran", "Été", "Zorro"}},
        {SortFloat, 0, {"10,5", "abc", "9,75"}, {"9,75", "10,5", "abc"}},
        {SortDotted, 0, {"2.1", "1.10", "1.9"}, {"1.9", "1.10", "2.1"}},
        {SortFlag, 0, {"1", "0"}, {"0", "1"}},
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", first value " << c.values.front());
        TGrid grid(QStringLiteral("grdMovies"));
        grid.RatingType = c.ratingType;
        TRecordCollection<TTestRow> records;
        grid.AddColumn(u8("Valeur"), c.kind, false)->SortIndex = 1;
        for (const char *value : c.values)
            records.add(std::make_unique<TTestRow>(texts({value})));
        grid.BindRecords(&records);
        ASSERT_TRUE(grid.FillGrid(true));
        QStringList shown, listed, expected;
        for (int row = 1; row < grid.rowCount(); ++row)
            shown << grid.cellText(row, 0);
        // The collection itself is reordered by the fill, so its order must match what the grid
        // shows.
        for (int i = 0; i < records.rowCount(); ++i)
            listed << records.rowAt(i)->cell(0);
        for (const char *value : c.expected)
            expected << u8(value);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(listed, expected);
    }
}

// Tie-breaking comes first from the grouping key, then from the fixed criterion with SortIndex
// 1000, then from user criteria in increasing SortIndex.
TEST_F(GridTest, GroupThenFixedThenUserCriteriaDecide)
{
    declare({"Genre", "A", "B", "C"});
    column("A")->SortIndex = 2;
    column("B")->SortIndex = 1000;
    column("C")->SortIndex = 1;
    add({"x", "1", "2", "a"});
    add({"x", "2", "1", "b"});
    add({"x", "3", "1", "a"});
    add({"W", "4", "9", "z"});
    fill();
    // B sorts first: records 2 and 3 tie at 1, then C (index 1) puts "a" before "b". This gives
    // 3,2 and then 1 (B=2) and 4 (B=9).
    EXPECT_EQ(listOrder(1), texts({"3", "2", "1", "4"}));

    grid.groupOn(column("Genre"), true);
    // Grouping by genre puts group W, holding record 4, ahead of group x.
    EXPECT_EQ(listOrder(1), texts({"4", "3", "2", "1"}));

    grid.setMaxSortIndex(0); // clamped to 1: the fixed criterion 1000 and the user criterion 1 remain
    EXPECT_EQ(grid.maxSortIndex(), 1);
    column("C")->SortIndex = 2;
    column("A")->SortIndex = 1;
    refill();
    // With A now at index 1, records 2 and 3 still tie on B, and A orders them 2 before 3.
    EXPECT_EQ(listOrder(1), texts({"4", "2", "3", "1"}));
}

TEST_F(GridTest, EqualRecordsKeepTheOrderTheyArrivedInWhateverTheirAddresses)
{
    declare({"Titre"});
    column("Titre")->SortIndex = 1;
    // Made in one order and added (read from the file) in the other, so that memory order and
    // file order disagree.
    std::vector<std::unique_ptr<TTestRow>> made;
    for (int i = 0; i < 6; ++i)
        made.push_back(std::make_unique<TTestRow>(texts({"Même titre"})));
    std::vector<TGridRow *> arrival;
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        arrival.push_back(records.add(std::move(*it)));
    fill();
    // All six titles are equal, so the fill must leave them in the order they were added, not in
    // the order they were made.
    for (int i = 0; i < records.count(); ++i)
        EXPECT_EQ(records.at(i), arrival[size_t(i)]) << i;

    std::vector<TGridRow *> shuffled = {arrival[3], arrival[0], arrival[5], arrival[1], arrival[4], arrival[2]};
    // Shuffling the collection must not change the outcome. A refill restores the arrival order
    // for records that compare equal.
    records.reorder(shuffled);
    refill();
    for (int i = 0; i < records.count(); ++i)
        EXPECT_EQ(records.at(i), arrival[size_t(i)]) << i;
}

TEST_F(GridTest, ChangedAddedAndRemovedRecordsSortByTheirNewTexts)
{
    declare({"Titre", "Genre"});
    column("Titre")->SortIndex = 1;
    TTestRow *b = add({"B", "x"});
    TTestRow *d = add({"D", "x"});
    TTestRow *f = add({"F", "x"});
    fill();
    EXPECT_EQ(shown(0), texts({"B", "D", "F"}));

    // setCell changes both the stored and the displayed text, while setDisplayCell changes only
    // what is shown. The sort goes by the displayed text, so F sorts as C.
    d->setCell(0, u8("A"));
    f->setDisplayCell(0, u8("C"));
    // The grid forgets b before the collection removes it.
    grid.ForgetObject(b);
    records.removeAt(records.indexOf(b));
    add({"E", "x"});
    refill();
    EXPECT_EQ(shown(0), texts({"A", "C", "E"}));
    // listOrder reads the stored cells, so F still appears there under its stored text, in the
    // position its display text C earned.
    EXPECT_EQ(listOrder(0), texts({"A", "F", "E"}));
}

TEST_F(GridTest, SwitchingCriteriaBackSortsByTheTextsOfNow)
{
    declare({"Titre", "Genre"});
    TGridColumn *title = column("Titre");
    TGridColumn *genre = column("Genre");
    title->SortIndex = 1;
    TTestRow *a = add({"a", "3"});
    add({"b", "2"});
    add({"c", "1"});
    fill();
    // Swapping the indexes moves sorting onto Genre, so c (1), b (2), a (3).
    std::swap(title->SortIndex, genre->SortIndex);
    refill();
    EXPECT_EQ(shown(0), texts({"c", "b", "a"}));

    a->setCell(0, u8("d"));
    std::swap(title->SortIndex, genre->SortIndex);
    refill();
    // Sorting by title again must use a's new text "d", not a key kept from before.
    EXPECT_EQ(shown(0), texts({"b", "c", "d"}));
    grid.groupOn(genre, true);
    EXPECT_EQ(shown(1), texts({"1 (1)", "c", "2 (1)", "b", "3 (1)", "d"}));
}

TEST_F(GridTest, CellsShowTheirFirstLine)
{
    declare({"Texte", "Genre"});
    const char *const cases[][2] = {
        {"abc\r\ndef", "abc..."}, {"a\nb", "a..."}, {"x\ny\rz", "x..."}, {"plain", "plain"}, {"", ""}};
    std::vector<TTestRow *> rows;
    for (const auto &c : cases)
        rows.push_back(add({c[0], "G"}));
    fill();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(grid.cellText(grid.RowOfObject(rows[i]), 0), u8(cases[i][1])) << cases[i][0];

    rows[0]->setCell(1, u8("Drame\r\nsuite"));
    grid.groupOn(column("Genre"), true);
    // On a group row, cellText gives the key's first line without the count that paintText adds.
    EXPECT_EQ(grid.cellText(grid.RowOfObject(rows[0]->Group), 1), u"Drame...");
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
    // Row 3 holds D before the refill.
    grid.setCurrentRow(3);
    b->setCell(0, u8("Z"));
    refill();
    // B renamed to Z moves to the end: C, D, E, Z. The current row follows D from row 3 to row 2.
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.RecordAt(2), d);

    grid.ForgetObject(d);
    records.removeAt(records.indexOf(d));
    refill();
    // D is gone, so the row number 2 is kept and now holds E.
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.RecordAt(2), e);

    grid.setCurrentRow(3);
    for (TTestRow *gone : {e, b}) {
        grid.ForgetObject(gone);
        records.removeAt(records.indexOf(gone));
    }
    refill();
    // Only C remains. The saved row 3 no longer exists, and the current row falls to the last data
    // row, 1.
    EXPECT_EQ(grid.currentRow(), 1);
}

TEST_F(GridTest, RecordsThatDisagreeWithTheColumnsAreRefused)
{
    declare({"Emprunteur", "Film", "Date"});
    TTestRow *good = add({"a", "b", "c"});
    fill();
    // Both binding and filling must fail with the same message naming the grid and the column
    // count. After the failure no record is reachable from row 1.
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
    // Too many display cells are refused just as too few stored cells are.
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
    // The hidden record counts toward Drame's total but is never copied.
    add({"Drame", "Caché", "w"}, false);
    grid.groupOn(column("Genre"), false);
    fill();
    ASSERT_EQ(shown(1), texts({"Drame (2/3)", "Amour...", "Brel", "SF (1)", "Alien"}));
    // Rows 1 and 4 are group rows; row 1 is Drame and row 3 is Brel. Selecting a group row stands
    // for its visible records, so Brel is copied once even though it is selected twice.
    for (int row : {1, 3, 5})
        grid.SetRowSelected(row, true);
    // Each record gives its visible columns joined by tabs, cut to their first line, and ends with
    // CR. The hidden Note column is left out.
    EXPECT_EQ(grid.clipboardText(), u8("Drame\tAmour...\rDrame\tBrel\rSF\tAlien\r"));
    EXPECT_EQ(grid.selectedRecords().size(), 3);

    grid.nodeClicked(4, 0);
    grid.ClearSelection();
    // Selecting the SF group row alone copies its one record.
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
    EXPECT_EQ(grid.RowOfObject(a->Group), 1);
    // Row 1 is the Drame group and row 2 is a, so b sits at row 3.
    EXPECT_EQ(grid.RowOfObject(b), 3);
    EXPECT_EQ(grid.RecordAt(1), nullptr);
    EXPECT_FALSE(grid.IsGroupRow(-1));
    EXPECT_FALSE(grid.IsGroupRow(99));

    QList<TGridRow *> list{b};
    // AddGroupRecords appends the visible records of the group at row 1 that are not already in
    // the list. b is kept once, a follows, and hidden c is skipped.
    grid.AddGroupRecords(1, list);
    EXPECT_EQ(list, (QList<TGridRow *>{b, a}));

    // After ForgetObject the row still exists, but it resolves to no record and no text.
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
    for (int i = 0; i < 3; ++i) {
        // Starting at row 5, a step back skips group row 4 to reach row 3, then reaches row 2. At
        // row 2 the only row before is group row 1, so the step leaves 2 unchanged.
        grid.StepBack();
        steps.push_back(grid.BrowseRow);
    }
    grid.StepForward();
    steps.push_back(grid.BrowseRow);
    grid.BrowseRow = 5;
    // Row 5 is the last row, so stepping forward stays at 5.
    grid.StepForward();
    steps.push_back(grid.BrowseRow);
    EXPECT_EQ(steps, (std::vector<int>{3, 2, 2, 3, 5}));
}

TEST_F(GridTest, RenamingFollowsTheHeaderOnlyWhileEqual)
{
    TGridColumn *flag = grid.AddColumn(u8("Indicateur 1"), SortFlag, false);
    TGridColumn *titled = grid.AddColumn(u8("Titre"), SortText, false, u8("T."));
    // RenameColumn counts from 1 here: 1 is the flag column and 2 is Titre.
    grid.RenameColumn(1, u8("Vu"), QString());
    grid.RenameColumn(2, u8("Nom"), QString());
    EXPECT_EQ(flag->Header, u"Vu");
    // The header "T." differed from the caption "Titre", so the rename leaves the header alone.
    EXPECT_EQ(titled->Header, u"T.");
    EXPECT_TRUE(flag->Available);
    // An empty name marks the column unavailable. BuildHeader then leaves it out, and the grid
    // keeps one column.
    grid.RenameColumn(1, QString(), QString());
    EXPECT_FALSE(flag->Available);
    grid.BuildHeader();
    EXPECT_EQ(grid.gridColumnCount(), 1);
    EXPECT_EQ(grid.cellText(0, 0), u"T.");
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
    // With CellKind 1 the first letter gives the check state. C shows as Oui and U as Non, as the
    // box test shows. Flags 1 and 0 read Oui and Non, and empty text and integer keys read <Vide>.
    // CellKind 2 yields an empty key.
    const Case cases[] = {
        {1, SortText, "CE", "Oui (1)"},  {1, SortText, "UD", "Non (1)"},
        {0, SortFlag, "1", "Oui (1)"},   {0, SortFlag, "0", "Non (1)"},
        {0, SortText, "", "<Vide> (1)"}, {0, SortInteger, "", "<Vide> (1)"},
        {2, SortInteger, "3", " (1)"},   {0, SortText, "Drame", "Drame (1)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        TGrid grid(QStringLiteral("grdMovies"));
        TRecordCollection<TTestRow> records;
        TGridColumn *group = grid.AddColumn(u8("Groupe"), c.kind, false);
        group->CellKind = c.cellKind;
        grid.AddColumn(u8("Titre"), SortText, false);
        records.add(std::make_unique<TTestRow>(texts({c.value, "t"})));
        grid.BindRecords(&records);
        grid.groupOn(group, true);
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
    TTestRow *linked = add({"A", "1"});
    linked->Link = &link;
    TTestRow *stated = add({"B", "0"});
    stated->UserStyle.Color = TColors::fromRgb(255, 0, 0);
    // A StateStyle wins over the record's own UserStyle.
    stated->StateStyle = TRowStyle::highlightedDefault();
    TTestRow *own = add({"C", "0"});
    own->UserStyle.Color = TColors::fromRgb(255, 0, 0);
    TTestRow *plain = add({"D", "1"});
    column("Titre")->SortIndex = 1;
    fill();
    EXPECT_EQ(shown(1), texts({"Oui", "Non", "Non", "Oui"}));
    // The rows are A, B, C, D by title. Row 1 takes the link's style and row 4, with no colour
    // set, gets the plain default.
    EXPECT_EQ(grid.rowStyle(1), link.UserStyle);
    EXPECT_EQ(grid.rowStyle(2), TRowStyle::highlightedDefault());
    EXPECT_EQ(grid.rowStyle(3), own->UserStyle);
    EXPECT_EQ(grid.rowStyle(4), TRowStyle::plainDefault());
    EXPECT_EQ(grid.transparentSelectionStyle(3), own->UserStyle);
    // Only a row with its own user style yields a selection style; a plain row yields none.
    EXPECT_EQ(grid.transparentSelectionStyle(grid.RowOfObject(plain)), std::nullopt);

    grid.GroupInformation = true;
    // The QString return type matters: a string-builder expression would outlive its temporary.
    grid.groupInformation = [](const TGridGroup &group) -> QString {
        return QStringLiteral("clé ") + group.Key;
    };
    grid.groupOn(column("Vu"), true);
    // With GroupInformation on, the callback's text follows the key after " - ". The count then
    // comes last.
    EXPECT_EQ(shown(1), texts({"Non - clé 0 (2)", "B", "C", "Oui - clé 1 (2)", "A", "D"}));
    EXPECT_EQ(grid.rowStyle(1), grid.groupStyle());
    grid.NumberInGroup = false;
    // Turning NumberInGroup off drops the "(n)" suffix.
    EXPECT_EQ(grid.paintText(1, 1), u8("Non - clé 0"));
}

TEST_F(GridTest, CheckBoxClicksFlipOnlyEnabledBoxes)
{
    declare({"Titre"});
    grid.AddColumn(u8("Rendu"), SortText, false)->CellKind = 1;
    // The first letter is the check state (U or C) and the second is enabled (E) or disabled (D).
    TTestRow *enabled = add({"a", "UE"});
    TTestRow *disabled = add({"b", "CD"});
    fill();
    EXPECT_TRUE(grid.checkBoxClicked(grid.RowOfObject(enabled), 1));
    EXPECT_FALSE(grid.checkBoxClicked(grid.RowOfObject(disabled), 1));
    // A click on a column that is not a checkbox column changes nothing and reports false.
    EXPECT_FALSE(grid.checkBoxClicked(grid.RowOfObject(enabled), 0));
    EXPECT_EQ(enabled->cell(1), u"CE");
    EXPECT_EQ(disabled->cell(1), u"CD");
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
    grid.SaveLayout(ini);
    QStringList expected;
    // Each column is saved under the grid name without its "grd" prefix, plus its number from 1.
    // Six keys are saved in this order, then one CustomPrint key, all in section GRIDS.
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
    // The file asks Date to take sort 2 and position 0, and Emprunteur to be grouped.
    ini.writeInteger(QStringLiteral("GRIDS"), QStringLiteral("Loans3Sort"), 2);
    ini.writeInteger(QStringLiteral("GRIDS"), QStringLiteral("Loans3Order"), 0);
    ini.writeBool(QStringLiteral("GRIDS"), QStringLiteral("Loans1Grouped"), true);
    loaded.LoadLayout(ini);
    EXPECT_EQ(loaded.Column(0)->Caption, u"Date");
    // Date moves to the first position but keeps its fixed SortIndex 1000 instead of the 2 from
    // the file.
    EXPECT_EQ(loaded.Column(0)->SortIndex, 1000);
    EXPECT_EQ(loaded.Column(2)->SortIndex, 1);
    // Emprunteur, now at position 1, brings back its saved width of 80.
    EXPECT_EQ(loaded.Column(1)->Width, 80);
    ASSERT_NE(loaded.groupColumn(), nullptr);
    EXPECT_EQ(loaded.groupColumn()->Caption, u"Film");
    // Film, saved as grouped, stays the group column, and Emprunteur does not become Grouped
    // despite its key.
    EXPECT_FALSE(loaded.Column(1)->Grouped);
    EXPECT_TRUE(loaded.CustomPrint);
    EXPECT_EQ(loaded.ColumnAt(0), nullptr);
    // ColumnAt(0) gives no column, while the header cell in column 1 reads the moved Date caption.
    EXPECT_EQ(loaded.cellText(0, 1), u"Date");
}

} // namespace
