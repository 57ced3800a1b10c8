// The column menu of a grid: its sections, their states and what choosing an item does.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

// The column menu, found by captions.
const TGridMenuItem *menuItem(const QList<TGridMenuItem> &items, std::initializer_list<const char *> path)
{
    // Walks the path one level at a time, searching each caption among the children of the item
    // found for the previous caption.
    const QList<TGridMenuItem> *level = &items;
    const TGridMenuItem *found = nullptr;
    for (const char *caption : path) {
        found = nullptr;
        // Separators never match, and when a caption appears twice on one level the later item
        // wins.
        for (const TGridMenuItem &item : *level) {
            if (item.caption == u8(caption) && item.kind != TGridMenuItem::Kind::Separator)
                found = &item;
        }
        // A missing caption records a non-fatal failure and returns null, so callers must check
        // before using the result.
        if (!found) {
            ADD_FAILURE() << "no menu item " << caption;
            return nullptr;
        }
        level = &found->children;
    }
    return found;
}

// Separators become "-" so that a whole menu level can be compared with a single list.
QStringList captions(const QList<TGridMenuItem> &items)
{
    QStringList result;
    for (const TGridMenuItem &item : items)
        result << (item.kind == TGridMenuItem::Kind::Separator ? QStringLiteral("-") : item.caption);
    return result;
}

class GridMenuTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The columns are declared out of order. The menu lists them alphabetically, ignoring case
        // and accents: année, Bande, Été, Titre, Zorro.
        declare({"Titre", "Zorro", "année", "Été", "Bande"});
        add({"b", "1", "x", "y", "z"});
        add({"a", "2", "x", "y", "z"});
        fill();
    }
    // The state of a menu item as "enabled/checked" flags, e.g. "E-" or "-C".
    QString state(std::initializer_list<const char *> path) const
    {
        // The menu is rebuilt on every call and the pointer found points into this local copy, so
        // it is used only while menu lives.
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
        // In a void helper, ASSERT_NE returns from the helper only, and the test itself goes on.
        ASSERT_NE(item, nullptr);
        grid.chooseMenuItem(*item);
    }
};

TEST_F(GridMenuTest, SectionsItemsAndOrder)
{
    const QList<TGridMenuItem> menu = grid.columnMenu();
    EXPECT_EQ(captions(menu), texts({"Colonnes", "Groupe", "Tri", "Impression"}));
    EXPECT_EQ(captions(menuItem(menu, {"Colonnes"})->children),
              texts({"année", "Bande", "Été", "Titre", "Zorro"}));
    EXPECT_EQ(captions(menuItem(menu, {"Groupe"})->children),
              texts({"Pas de groupe", "-", "année", "Bande", "Été", "Titre", "Zorro"}));
    EXPECT_EQ(captions(menuItem(menu, {"Tri"})->children),
              texts({"Premier critère", "Deuxième critère", "Troisième critère", "Quatrième critère"}));
    EXPECT_EQ(captions(menuItem(menu, {"Impression"})->children),
              texts({"Comme la grille", "Personnalisée", "-", "année", "Bande", "Été", "Titre", "Zorro"}));

    // Sort criteria are capped at four, so 9 becomes 4. With 2 and the other three sections off,
    // the menu's top level is the two remaining criteria themselves.
    grid.setMaxSortIndex(9);
    EXPECT_EQ(grid.maxSortIndex(), 4);
    grid.setMaxSortIndex(2);
    grid.ColumnChoice = grid.GroupChoice = grid.PrintChoice = false;
    EXPECT_EQ(captions(grid.columnMenu()), texts({"Premier critère", "Deuxième critère"}));

    // The hint has one line per enabled section. Print choice stays off, so turning on columns and
    // groups gives three lines and no print line.
    EXPECT_EQ(grid.columnButtonHint(), u8("Choix des critères de tri"));
    grid.ColumnChoice = grid.GroupChoice = true;
    EXPECT_EQ(
        grid.columnButtonHint(),
        u8("Choix des colonnes à afficher\nRegroupement sur une colonne donnée\nChoix des critères de tri"));
    EXPECT_TRUE(grid.hasColumnButton());
    // With CustomMode off there is no column button, even though choices are enabled.
    grid.CustomMode = false;
    EXPECT_FALSE(grid.hasColumnButton());
}

TEST_F(GridMenuTest, EnabledAndTickedStates)
{
    // Choosing a shown column hides it, leaving Titre and Bande visible. A hidden column can be
    // neither ticked nor grouped on.
    for (const char *caption : {"Zorro", "année", "Été"})
        choose({"Colonnes", caption});
    // A locked column's item is disabled yet stays ticked.
    column("Titre")->Locked = true;
    EXPECT_EQ(state({"Colonnes", "Titre"}), u"-C");
    EXPECT_EQ(state({"Colonnes", "Bande"}), u"EC");
    EXPECT_EQ(state({"Colonnes", "Zorro"}), u"E-");
    EXPECT_EQ(state({"Groupe", "Pas de groupe"}), u"EC");
    EXPECT_EQ(state({"Groupe", "Zorro"}), u"--");

    choose({"Colonnes", "Titre"}); // locked: nothing happens
    choose({"Groupe", "Bande"});
    EXPECT_EQ(grid.groupColumn(), column("Bande"));
    EXPECT_EQ(state({"Colonnes", "Bande"}), u"-C"); // the group column
    column("Titre")->Locked = false;
    EXPECT_EQ(state({"Colonnes", "Titre"}), u"-C"); // the last column with a grid column of its own
    EXPECT_EQ(state({"Groupe", "Bande"}), u"EC");
    EXPECT_EQ(state({"Groupe", "Pas de groupe"}), u"E-");

    // The grouping is removed first, since the group column's item is disabled and Bande could not
    // otherwise be hidden.
    choose({"Groupe", "Pas de groupe"});
    choose({"Colonnes", "Bande"});
    EXPECT_EQ(state({"Colonnes", "Titre"}), u"-C"); // the only visible column
    EXPECT_EQ(state({"Groupe", "Titre"}), u"--");   // fewer than two visible columns
    EXPECT_EQ(grid.gridColumnCount(), 1);
}

TEST_F(GridMenuTest, SortAndPrintChoices)
{
    // The companion counts rebuilds. Each of the eight choose calls below causes one, including
    // the repeated Personnalisée.
    TRecordingCompanion pictures;
    grid.setCompanion(&pictures);
    // Sort items go three levels deep: section, criterion, column.
    choose({"Tri", "Premier critère", "Titre"});
    EXPECT_EQ(shown(0), texts({"a", "b"}));
    choose({"Tri", "Deuxième critère", "Zorro"});
    // A column already used by another criterion is disabled in this one, and a criterion with no
    // column ticks Pas de tri.
    EXPECT_EQ(state({"Tri", "Premier critère", "Pas de tri"}), u"E-");
    EXPECT_EQ(state({"Tri", "Premier critère", "Titre"}), u"EC");
    EXPECT_EQ(state({"Tri", "Premier critère", "Zorro"}), u"--");
    EXPECT_EQ(state({"Tri", "Troisième critère", "Pas de tri"}), u"EC");

    // Choosing Zorro for the first criterion sets Titre's index back to 0, so Zorro alone decides:
    // b ("1") comes before a ("2").
    column("Zorro")->SortIndex = 0;
    choose({"Tri", "Premier critère", "Zorro"});
    EXPECT_EQ(column("Titre")->SortIndex, 0);
    EXPECT_EQ(column("Zorro")->SortIndex, 1);
    EXPECT_EQ(shown(0), texts({"b", "a"}));
    // Zorro was the only criterion, so Pas de tri leaves none at all.
    choose({"Tri", "Premier critère", "Pas de tri"});
    EXPECT_FALSE(grid.HasSortCriteria());

    // In grid mode the print column items are disabled.
    EXPECT_EQ(state({"Impression", "Comme la grille"}), u"EC");
    EXPECT_EQ(state({"Impression", "Titre"}), u"--");
    // Personnalisée is not a toggle: choosing it twice leaves custom printing on.
    choose({"Impression", "Personnalisée"});
    choose({"Impression", "Personnalisée"});
    EXPECT_TRUE(grid.CustomPrint);
    EXPECT_EQ(state({"Impression", "Personnalisée"}), u"EC");
    // In custom mode, choosing a column marks it printable.
    choose({"Impression", "Titre"});
    EXPECT_EQ(state({"Impression", "Titre"}), u"EC");
    EXPECT_EQ(grid.PrintableColumnCount(), 1);
    choose({"Impression", "Comme la grille"});
    EXPECT_FALSE(grid.CustomPrint);
    EXPECT_EQ(pictures.rebuilds, 8);
}

TEST_F(GridTest, ColumnMenuReopensOnly500MsAfterClosing)
{
    // A close at 1000 refuses reopening at 1499 and allows it at 1500. A busy grid refuses even at
    // 5000.
    grid.columnMenuClosed(1000);
    EXPECT_FALSE(grid.mayOpenColumnMenu(1499));
    EXPECT_TRUE(grid.mayOpenColumnMenu(1500));
    grid.SetBusy(true);
    EXPECT_FALSE(grid.mayOpenColumnMenu(5000));
}

} // namespace
