// The order of a grid's records: each kind of comparison, the criteria, and the keys kept
// across refills.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

// One case per sort kind, and ratingType feeds the grid's RatingType.
struct OrderCase
{
    TSortKind kind;
    int ratingType;
    std::vector<const char *> values;
    std::vector<const char *> expected;
};

TEST(GridOrder, EachKindSortsThroughTheGridAndTheBoundList)
{
    // Integers compare as numbers, with non-numbers last. Numbered titles compare by title, then
    // by the number in parentheses. Ratings go best first with unrecognised texts last: as x/20
    // for type 1 and as words for type 0. Dates are read day first, text ignores case and accents,
    // and floats use a decimal comma. Dotted values compare part by part, so 1.9 precedes 1.10,
    // and 0 flags come first.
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
        // The rows shown and the bound collection itself must both follow the expected order.
        for (int row = 1; row < grid.rowCount(); ++row)
            shown << grid.cellText(row, 0);
        for (int i = 0; i < records.rowCount(); ++i)
            listed << records.rowAt(i)->cell(0);
        for (const char *value : c.expected)
            expected << u8(value);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(GridTest, GroupThenFixedThenUserCriteriaDecide)
{
    declare({"Genre", "A", "B", "C"});
    column("A")->SortIndex = 2;
    column("B")->SortIndex = 1000;
    // B's fixed index 1000 decides before the user criteria C and then A. A B of 1 puts records 2
    // and 3 first, and C's a puts 3 before 2. Then B's 2 and 9 give 1 and 4.
    column("C")->SortIndex = 1;
    add({"x", "1", "2", "a"});
    add({"x", "2", "1", "b"});
    add({"x", "3", "1", "a"});
    add({"W", "4", "9", "z"});
    fill();
    EXPECT_EQ(listOrder(1), texts({"3", "2", "1", "4"}));

    // Grouping puts the group first, W before x, so record 4 leads.
    grid.groupOn(column("Genre"), true);
    EXPECT_EQ(listOrder(1), texts({"4", "3", "2", "1"}));

    grid.setMaxSortIndex(0); // clamped to 1: the fixed criterion 1000 and the user criterion 1 remain
    EXPECT_EQ(grid.maxSortIndex(), 1);
    // With A now ahead of C, the tie on B is broken by A, which puts 2 before 3.
    column("C")->SortIndex = 2;
    column("A")->SortIndex = 1;
    refill();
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
    for (int i = 0; i < records.count(); ++i)
        EXPECT_EQ(records.at(i), arrival[size_t(i)]) << i;

    // Even after the collection is shuffled, a refill restores arrival order among equal keys.
    std::vector<TGridRow *> shuffled = {arrival[3], arrival[0], arrival[5], arrival[1], arrival[4], arrival[2]};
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

    // Sorting uses the display texts, so f sorts as C while listOrder still reads F for it. The
    // grid forgets b before b is removed.
    d->setCell(0, u8("A"));
    f->setDisplayCell(0, u8("C"));
    grid.ForgetObject(b);
    records.removeAt(records.indexOf(b));
    add({"E", "x"});
    refill();
    EXPECT_EQ(shown(0), texts({"A", "C", "E"}));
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
    // After the swap Genre is the criterion, giving c, b, a by genres 1, 2, 3.
    std::swap(title->SortIndex, genre->SortIndex);
    refill();
    EXPECT_EQ(shown(0), texts({"c", "b", "a"}));

    // Titre changes while it is not a criterion, and switching back sorts by the new d rather than
    // the old a.
    a->setCell(0, u8("d"));
    std::swap(title->SortIndex, genre->SortIndex);
    refill();
    EXPECT_EQ(shown(0), texts({"b", "c", "d"}));
    grid.groupOn(genre, true);
    EXPECT_EQ(shown(1), texts({"1 (1)", "c", "2 (1)", "b", "3 (1)", "d"}));
}

} // namespace
