/*
 * Tests TGridView, the widget that shows and drives a TGrid. A fixture binds sixteen films to a
 * grid of three columns and shows a view sized to an exact number of rows. It then sends synthetic
 * mouse, key, wheel, help and context-menu events and checks the grid's selection, current and top
 * rows, column order and widths, sort criteria, hints and menus. The helpers set explicit event
 * timestamps because the view's 500 ms rules read the times carried by the events. Standalone
 * tests cover how header text is cut to fit and how cells are painted; they compare grabbed pixels
 * with resource images and gradient bands, and save screenshots under the build folder.
 */
#include "tconfiguration.h"
#include "tgradient.h"
#include "tgridpopup.h"
#include "tgridrow.h"
#include "tgridview.h"
#include "tinifile.h"
#include "tmoviecollection.h"
#include "trecordcollection.h"
#include "tsystemcolors.h"
#include "twidgettesthelpers.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// A data row whose cells are given directly as strings and whose hint is always empty, so the
// tests control every text the grid shows.
class TViewRow : public TGridRow
{
public:
    // The base is built with the cell count first, so the row has exactly as many cells as the
    // list before Cells is replaced.
    explicit TViewRow(const QStringList &cells) : TGridRow(int(cells.size())) { Cells = cells; }
    QString HintText() const override { return {}; }
};

// One film as three UTF-8 literals, in the same order as the fixture's columns.
struct TFilm
{
    const char *title, *genre, *year;
};

// In title order (the grid sorts on the title).
const TFilm films[] = {
    {"Alien", "Science-fiction", "1979"},
    {"Amadeus", "Drame", "1984"},
    {"Barry Lyndon", "Drame", "1975"},
    {"Brazil", "Science-fiction", "1985"},
    {"Casablanca", "Drame", "1942"},
    {"Chinatown", "Policier", "1974"},
    {"Delicatessen", "Comédie", "1991"},
    {"Fargo", "Policier", "1996"},
    {"Gattaca", "Science-fiction", "1997"},
    {"Heat", "Policier", "1995"},
    {"Metropolis", "Science-fiction", "1927"},
    {"Psychose", "Policier", "1960"},
    {"Rashômon", "Drame", "1950"},
    {"Stalker", "Science-fiction", "1979"},
    {"Tootsie", "Comédie", "1982"},
    {"Vertigo", "Policier", "1958"},
};
// Sixteen films. Row 0 is the header, so data rows run from 1 to filmCount and filmCount is also
// the index of the last row in an ungrouped grid.
constexpr int filmCount = int(std::size(films));

// Accented literals such as "Année" and "Rashômon" must be decoded as UTF-8 to match the captions
// and cells the grid holds.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A press, a move with the button held, and a release, as a user drags.
void drag(QWidget *widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    // Each move event reports NoButton as its trigger and LeftButton as held, which is how a real
    // drag looks. With from (10,10) and to (50,30) the moves land at (30,20) and then at (50,30),
    // so the view sees at least one step between the press and the release.
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    for (const QPoint &at : {from + (to - from) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         modifiers);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}

// A key pressed and released at a given time, without the presses of its modifier keys.
void typeKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = {}, quint64 timestamp = 0,
             const QString &text = {})
{
    // The press and release carry the same timestamp, so a letter search compares the time the
    // test chose and not the wall clock. The text argument gives the letter the search matches
    // against.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    press.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    release.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &release);
}

// A mouse click at a given time (the rules of 500 ms read the events' times).
void clickAt(QWidget *widget, QPoint at, quint64 timestamp)
{
    // The press reports LeftButton as held and the release reports none, as a real click does.
    // Both carry the given time, so rules that ignore a second click within 500 ms can be driven
    // exactly.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(widget, &event);
    }
}

QString screenshotPath(const QString &name)
{
    // VR_BUILD_DIR is a macro supplied to the build, and mkpath creates the folder when it does
    // not exist, so saving a screenshot does not fail on a fresh build.
    const QString folder = QStringLiteral(VR_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + u'/' + name;
}

// The films in a grid of three columns (title, genre, year) shown by a view with room for eight
// rows, on the offscreen platform.
class GridViewTest : public testing::Test
{
protected:
    // The title is the only sort criterion (SortIndex 1), which is what keeps the rows in the
    // order of the films table. The year column sorts as integers and gets Alignment 1.
    // Multi-selection is switched on for the Ctrl, Shift and drag tests.
    void SetUp() override
    {
        TGridColumn *title = grid.AddColumn(QStringLiteral("Titre"), SortText, false);
        title->SortIndex = 1;
        grid.AddColumn(QStringLiteral("Genre"), SortText, false)->Width = 110;
        grid.AddColumn(u8("Année"), SortInteger, false)->Alignment = 1;
        grid.setMultiSelect(true);
        for (const TFilm &film : films)
            records.add(
                std::make_unique<TViewRow>(QStringList{u8(film.title), u8(film.genre), u8(film.year)}));
        // Counts every rowSelected signal, so a test can check that a selection change notified
        // the owner at least once.
        QObject::connect(&grid, &TGrid::rowSelected, [this] { ++rowSelectedCount; });
    }

    // The grid must be bound and filled before the view gets it, because cell geometry only exists
    // once rows do. The height is an 18-pixel header plus 19 pixels per row plus both frame edges:
    // with 8 rows that is 18 + 152 = 170 pixels inside the frame.
    void show(int visibleRows = 8)
    {
        ASSERT_TRUE(grid.BindRecords(&records));
        ASSERT_TRUE(grid.FillGrid(true));
        view.setGrid(&grid);
        const int frame = 2 * view.frameWidth();
        view.resize(460 + frame, 18 + visibleRows * 19 + frame);
        view.show();
        view.setFocus();
        ASSERT_EQ(view.visibleRowCount(), visibleRows);
    }
    // Row 0 is the header row. gridColumn counts the columns as displayed, so it shifts when a
    // node column or a hidden column changes the layout.
    QPoint at(int row, int gridColumn = 0) const { return view.cellRect(row, gridColumn).center(); }
    void click(int row, Qt::KeyboardModifiers modifiers = {}, int gridColumn = 0)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, at(row, gridColumn));
    }
    QList<int> selection() const { return grid.selection(); }
    // Inclusive on both ends: rows(4, 7) gives {4, 5, 6, 7}.
    static QList<int> rows(int from, int to)
    {
        QList<int> result;
        for (int row = from; row <= to; ++row)
            result << row;
        return result;
    }
    // When the grid is grouped, displayed column 0 is the node column and the title moves to
    // column 1. Group rows are found too, by the group name in that column. The header row is
    // skipped, and -1 means no row matched.
    int rowOf(const char *title) const
    {
        for (int row = 1; row < grid.rowCount(); ++row) {
            if (grid.cellText(row, grid.IsGrouped() ? 1 : 0) == u8(title))
                return row;
        }
        return -1;
    }
    QStringList headers() const
    {
        QStringList result;
        // Row 0 holds the captions of the columns as displayed, so hidden columns are absent from
        // the result and moved columns appear at their new place.
        for (int c = 0; c < grid.gridColumnCount(); ++c)
            result << grid.cellText(0, c);
        return result;
    }
    // Looks the caption up among all model columns, visible or not, so it still finds a hidden or
    // moved column; it returns nullptr when no caption matches.
    TGridColumn *column(const char *caption) const
    {
        for (int i = 0; i < grid.ColumnCount(); ++i) {
            if (grid.Column(i)->Caption == u8(caption))
                return grid.Column(i);
        }
        return nullptr;
    }

    TGrid grid{QStringLiteral("grdMovies")};
    TRecordCollection<TViewRow> records;
    TGridView view;
    int rowSelectedCount = 0;
};

TEST_F(GridViewTest, MouseSelectsRowsWithCtrlShiftAndDrag)
{
    show();
    // A plain click replaces the selection and makes the clicked row current.
    click(3);
    EXPECT_EQ(selection(), QList<int>{3});
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_GE(rowSelectedCount, 1);

    // With Ctrl each click adds its row, and the selection keeps the order of the clicks: 3, then
    // 6, then 1.
    click(6, Qt::ControlModifier);
    click(1, Qt::ControlModifier);
    EXPECT_EQ(selection(), (QList<int>{3, 6, 1}));
    EXPECT_EQ(grid.currentRow(), 1);
    // A second Ctrl click on a selected row removes it from the selection.
    click(1, Qt::ControlModifier);
    EXPECT_EQ(selection(), (QList<int>{3, 6}));
    EXPECT_EQ(grid.currentRow(), 3) << "the nearest selected row below";

    // Shift held: the range from the current row to the clicked one, in either direction.
    click(4);
    // The Shift press and release are sent as separate key events around the click. In the
    // keyboard test below, a Shift range is only committed when Shift is released.
    QTest::keyPress(&view, Qt::Key_Shift);
    click(7, Qt::ShiftModifier);
    QTest::keyRelease(&view, Qt::Key_Shift);
    EXPECT_EQ(selection(), rows(4, 7));
    click(5);
    QTest::keyPress(&view, Qt::Key_Shift);
    click(2, Qt::ShiftModifier);
    QTest::keyRelease(&view, Qt::Key_Shift);
    EXPECT_EQ(selection(), rows(2, 5));

    // A drag across data rows selects every row it passes, from row 2 to row 6.
    drag(view.viewport(), at(2, 1), at(6, 1));
    EXPECT_EQ(selection(), rows(2, 6));
    // Dragging upwards keeps the order of travel, so the selection lists rows 8 down to 5.
    drag(view.viewport(), at(8, 2), at(5, 2));
    EXPECT_EQ(selection(), (QList<int>{8, 7, 6, 5}));

    // Below the last row nothing happens.
    view.resize(view.width(), view.height() + 19 * 12);
    // The view grew by twelve rows' height, more than the sixteen films need, so 3 pixels above
    // the viewport's bottom lies below the last row and the click must leave the selection as it
    // was.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, view.viewport()->height() - 3));
    EXPECT_EQ(selection(), (QList<int>{8, 7, 6, 5}));
}

TEST_F(GridViewTest, KeysMoveTheCurrentRowAndSelectIt)
{
    show();
    click(3);
    // Each step gives the expected current row, top row and selection after one key, starting from
    // row 3 with row 1 at the top. PageDown moves both the current row and the top row by the 8
    // visible rows (3 to 11, 1 to 9). End leaves 16 current with 9 at the top, and PageUp from
    // there gives 8 and 1.
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int current, top;
        QList<int> selection;
    } steps[] = {
        {Qt::Key_Down, {}, 4, 1, {4}},
        {Qt::Key_Up, {}, 3, 1, {3}},
        {Qt::Key_PageDown, {}, 11, 9, {11}},
        {Qt::Key_Up, {}, 10, 9, {10}},
        {Qt::Key_Home, {}, 1, 1, {1}},
        {Qt::Key_End, {}, filmCount, filmCount - 7, {filmCount}},
        {Qt::Key_PageUp, {}, filmCount - 8, filmCount - 15, {filmCount - 8}},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1, {1}},
    };
    for (const auto &step : steps) {
        typeKey(&view, step.key, step.modifiers);
        EXPECT_EQ(grid.currentRow(), step.current) << step.key;
        EXPECT_EQ(grid.topRow(), step.top) << step.key;
        // The scroll bar counts from zero, so top row 1 is value 0.
        EXPECT_EQ(view.verticalScrollBar()->value(), step.top - 1) << step.key;
        EXPECT_EQ(selection(), step.selection) << step.key;
    }

    // Shift held over several arrows selects the range when it is released.
    click(5);
    // While Shift is down, the committed selection is empty; the range exists only as painting
    // until the key is released.
    QTest::keyPress(&view, Qt::Key_Shift);
    EXPECT_TRUE(selection().isEmpty());
    typeKey(&view, Qt::Key_Down, Qt::ShiftModifier);
    typeKey(&view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(grid.isRowPaintedSelected(7));
    QTest::keyRelease(&view, Qt::Key_Shift);
    EXPECT_EQ(selection(), rows(5, 7));
    // keyClick sends the Shift press and release itself, so this range is committed at once.
    // Moving up from 7 leaves rows 6 and 7 selected.
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selection(), rows(6, 7));
}

TEST_F(GridViewTest, LettersSearchWithTheEventTimes)
{
    // Only four rows are visible, so the last possible top row is 16 - 3 = 13, which shows rows 13
    // to 16.
    show(4);
    const struct
    {
        int key;
        quint64 time;
        const char *found;
    } typed[] = {
        {Qt::Key_C, 1000, "Casablanca"}, {Qt::Key_H, 1200, "Chinatown"}, // "CH" within 500 ms
        {Qt::Key_H, 2000, "Heat"},                                       // alone after 800 ms
        {Qt::Key_V, 3000, "Vertigo"},    {Qt::Key_A, 3200, "Vertigo"},   // no "VA": stays
        {Qt::Key_A, 4000, "Alien"},
    };
    for (const auto &step : typed) {
        // The text is the lower-case letter for the key: Key_C - Key_A is 2, which gives 'c'.
        typeKey(&view, step.key, {}, step.time, QString(QChar(u'a' + (step.key - Qt::Key_A))));
        const int row = rowOf(step.found);
        // For Vertigo, row 16, the top row is min(16, 13) = 13; for Alien, row 1, it is 1.
        EXPECT_EQ(grid.currentRow(), row) << step.found;
        // The found row comes to the top unless it is among the last rows.
        EXPECT_EQ(grid.topRow(), std::min(row, filmCount - 3)) << step.found;
    }
}

TEST_F(GridViewTest, OtherKeysAndDoubleClicksGoToTheOwner)
{
    show();
    // doubleClicked carries the row as its first argument.
    QSignalSpy doubles(&view, &TGridView::doubleClicked);
    // A double click on a data cell also selects that row, as the selection check below shows.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at(4, 1));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 4);
    EXPECT_EQ(selection(), QList<int>{4});
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at(0, 1));
    EXPECT_EQ(doubles.count(), 1) << "the header is no data row";

    QList<int> pressed;
    // keyPressed collects the keys the view passes on to its owner. Space, Insert, Delete and
    // Ctrl+C reach it, while Down and a plain M do not appear, so the view handles those two
    // itself.
    QObject::connect(&view, &TGridView::keyPressed, [&](QKeyEvent *event) { pressed << event->key(); });
    for (const int key :
         {int(Qt::Key_Space), int(Qt::Key_Insert), int(Qt::Key_Delete), int(Qt::Key_Down), int(Qt::Key_M)})
        typeKey(&view, key);
    typeKey(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(pressed, (QList<int>{Qt::Key_Space, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_C}));
}

TEST_F(GridViewTest, ColumnMenuOpensFromItsButtonAndItsChoicesChangeTheGrid)
{
    show();
    // The button sits inside the last header cell: 14 by 14 pixels, 2 pixels from the top, with
    // its right edge 2 pixels inside the cell's right edge.
    const QRect button = view.columnButtonRect();
    const QRect lastHeader = view.cellRect(0, grid.gridColumnCount() - 1);
    ASSERT_FALSE(button.isEmpty());
    EXPECT_EQ(button, QRect(lastHeader.right() - 15, 2, 14, 14));

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, button.center());
    TGridPopup *menu = view.columnPopup();
    ASSERT_TRUE(menu->isVisible());
    // The popup's top lies 3 pixels below the button's bottom-right corner and its right edge 2
    // pixels to the right of it, both in global coordinates.
    const QPoint corner = view.viewport()->mapToGlobal(button.bottomRight());
    EXPECT_EQ(menu->geometry().top(), corner.y() + 3);
    EXPECT_EQ(menu->geometry().right(), corner.x() + 2);
    QStringList sections;
    for (const QAction *action : menu->actions())
        sections << action->text();
    EXPECT_EQ(sections, (QStringList{QStringLiteral("Colonnes"), QStringLiteral("Groupe"),
                                     QStringLiteral("Tri"), QStringLiteral("Impression")}));
    // The menu's background is near-white.
    const QImage painted = menu->grab().toImage();
    EXPECT_EQ(painted.pixelColor(painted.width() / 2, painted.height() - 3), QColor(252, 252, 252));

    // Colonnes > Genre hides the genre.
    QMenu *columns = menu->actions().at(0)->menu();
    // The submenu opens through a click on its entry, and qWaitFor allows up to a second for that.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return columns->isVisible(); }, 1000));
    columns->grab().save(screenshotPath(QStringLiteral("gridview-columnmenu.png")));
    // Index 1 of the Colonnes submenu is the genre; its checked state means the column is
    // currently shown.
    QAction *genre = columns->actions().at(1);
    ASSERT_EQ(genre->text(), QStringLiteral("Genre"));
    EXPECT_TRUE(genre->isChecked());
    // Unchecking it closes the whole popup and removes Genre from the displayed columns, and the
    // column button is no longer drawn as pressed.
    QTest::mouseClick(columns, Qt::LeftButton, {}, columns->actionGeometry(genre).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Titre"), u8("Année")}));
    EXPECT_FALSE(view.columnButtonPressed());

    // The menu closed at the time of that click: a click on the button within 500 ms of it does
    // not open it again, a later one does.
    // (QTest moves its clock 500 ms on after every release.)
    const quint64 closed = quint64(QTest::lastMouseTimestamp) - 500;
    // Taking 500 back off QTest's clock gives the time of the click that closed the menu. A click
    // 300 ms after it is swallowed and one 600 ms after it opens the menu again.
    clickAt(view.viewport(), view.columnButtonRect().center(), closed + 300);
    EXPECT_FALSE(menu->isVisible());
    clickAt(view.viewport(), view.columnButtonRect().center(), closed + 600);
    ASSERT_TRUE(menu->isVisible());

    // Groupe > Titre groups on the title (radio items).
    QMenu *group = menu->actions().at(1)->menu();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return group->isVisible(); }, 1000));
    EXPECT_TRUE(group->actions().at(0)->isChecked()) << "Pas de groupe";
    // The entry at index 4 is the title, after Année and Genre; the hidden genre stays listed but
    // disabled.
    QAction *byTitle = group->actions().at(4);
    ASSERT_EQ(byTitle->text(), QStringLiteral("Titre")) << "after Année and Genre";
    EXPECT_FALSE(group->actions().at(3)->isEnabled()) << "the hidden genre";
    // The group entries share one exclusive action group, so choosing one unchecks "Pas de
    // groupe".
    ASSERT_TRUE(byTitle->actionGroup() && byTitle->actionGroup()->isExclusive());
    QTest::mouseClick(group, Qt::LeftButton, {}, group->actionGeometry(byTitle).center());
    EXPECT_TRUE(grid.IsGrouped());
    // Grouped on the title, the title no longer appears as a column: the headers become the
    // unnamed node column, 20 pixels wide, then Année, with Genre still hidden.
    EXPECT_EQ(headers(), (QStringList{QString(), u8("Année")}));
    EXPECT_EQ(grid.gridColumnWidth(0), 20);
}

TEST_F(GridViewTest, ButtonHintsAndTheOwnersHint)
{
    // Grouping first gives the view a node header, whose hint is one of the cases checked below.
    grid.groupOn(column("Genre"), false);
    show();
    // The text before '|' is what the row tooltip shows, and the text after it is what hintChanged
    // sends for the status line, as the third case below shows.
    view.setHint(QStringLiteral("Films|Liste des films de la base"));
    QSignalSpy hints(&view, &TGridView::hintChanged);
    // Each place gives a point, the tooltip expected there and the last status text sent by
    // hintChanged.
    const struct
    {
        QPoint at;
        QString tooltip, status;
    } places[] = {
        {view.columnButtonRect().center(), grid.columnButtonHint(), grid.columnButtonHint()},
        {at(0, 0), u8("Double-clic : Tout déployer/réduire"), u8("Double-clic : Tout déployer/réduire")},
        {at(3, 1), QStringLiteral("Films"), QStringLiteral("Liste des films de la base")},
    };
    for (const auto &place : places) {
        QTest::mouseMove(view.viewport(), place.at);
        ASSERT_FALSE(hints.isEmpty());
        EXPECT_EQ(hints.last().at(0).toString(), place.status);
        // A ToolTip help event is what a platform sends after a hover, so sending one here shows
        // the tooltip without waiting.
        QHelpEvent help(QEvent::ToolTip, place.at, view.viewport()->mapToGlobal(place.at));
        QApplication::sendEvent(view.viewport(), &help);
        EXPECT_EQ(QToolTip::text(), place.tooltip);
    }
    // The button's hint has three lines, one for each menu whose choice it offers.
    EXPECT_EQ(grid.columnButtonHint(),
              u8("Choix des colonnes à afficher\nRegroupement sur une colonne donnée\n"
                 "Choix des critères de tri"));

    // Over the button the owner's context menu is set aside.
    QMenu context;
    context.addAction(QStringLiteral("Modifier"));
    view.setContextMenu(&context);
    // A context-menu event over the column button is consumed without showing the owner's menu;
    // the same event over a data row shows it.
    QContextMenuEvent onButton(QContextMenuEvent::Mouse, view.columnButtonRect().center(),
                               view.viewport()->mapToGlobal(view.columnButtonRect().center()));
    QApplication::sendEvent(view.viewport(), &onButton);
    EXPECT_FALSE(context.isVisible());
    QContextMenuEvent onRow(QContextMenuEvent::Mouse, at(3, 1), view.viewport()->mapToGlobal(at(3, 1)));
    QApplication::sendEvent(view.viewport(), &onRow);
    EXPECT_TRUE(context.isVisible());
    // Hides the menu so it does not stay open past the end of the test.
    context.hide();
}

TEST_F(GridViewTest, HeaderCellsMoveAndTheirEdgesSizeColumns)
{
    show();
    QSignalSpy widths(&grid, &TGrid::colWidthsChanged);
    // Dropping the genre header on the title header puts Genre first; dropping the header now at 0
    // on column 2 moves it last.
    drag(view.viewport(), at(0, 1), at(0, 0));
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Genre"), QStringLiteral("Titre"), u8("Année")}));
    drag(view.viewport(), at(0, 0), at(0, 2));
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Titre"), u8("Année"), QStringLiteral("Genre")}));
    // Order counts from 1, so the last of three columns has Order 3.
    EXPECT_EQ(column("Genre")->Order, 3);

    // The edge of the title column dragged 30 pixels right; the last column fills the rest.
    const int edge = view.cellRect(0, 0).right() + 1;
    // Dragging the edge 30 pixels right leaves the title at 180 pixels.
    drag(view.viewport(), QPoint(edge, 9), QPoint(edge + 30, 9));
    EXPECT_EQ(column("Titre")->Width, 180);
    EXPECT_GE(widths.count(), 1);
    const int viewport = view.viewport()->width();
    // Each column takes its width plus a 1-pixel line, so the last column gets what remains: the
    // viewport width minus 181 for the title, minus the middle column and its line, minus 1 more.
    EXPECT_EQ(grid.gridColumnWidth(2), viewport - 181 - grid.gridColumnWidth(1) - 1);

    // A double click just right of the edge: the widest text plus 10, the header in bold.
    const QRect title = view.cellRect(0, 0);
    // Four pixels right of the title's edge is still within reach of the edge, so the double click
    // fits the title column to its contents.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(title.right() + 4, 9));
    const QFontMetrics cells(view.font());
    // The header caption is measured in the bold fixed-row font and the cells in the view's font;
    // the widest of all of them plus 10 gives the fitted width.
    int widest = QFontMetrics(view.fixedRowFont()).horizontalAdvance(QStringLiteral("Titre"));
    for (const TFilm &film : films)
        widest = std::max(widest, cells.horizontalAdvance(u8(film.title)));
    EXPECT_EQ(column("Titre")->Width, widest + 10);

    // Without CustomMode nothing moves.
    grid.CustomMode = false;
    drag(view.viewport(), at(0, 1), at(0, 0));
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Titre"), u8("Année"), QStringLiteral("Genre")}));
    EXPECT_TRUE(view.columnButtonRect().isEmpty());
}

TEST_F(GridViewTest, AClickOnAHeaderSortsOnItsColumnFirstAndKeepsTheSelection)
{
    show();
    click(rowOf("Casablanca"));
    ASSERT_EQ(grid.selection().size(), 1);
    // The record is kept, not the row number, because sorting moves the selected row.
    const TGridRow *selected = grid.RecordAt(grid.selection().first());
    // Columns in order: Titre, Genre, Année; the title is the only criterion.
    const auto years = [this] {
        QStringList shown;
        for (int row = 1; row < grid.rowCount(); ++row)
            shown << grid.cellText(row, 2);
        return shown;
    };
    // A click on a header makes its column the first criterion and moves the earlier ones down by
    // one.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(0, 2));
    EXPECT_EQ(column("Année")->SortIndex, 1);
    EXPECT_EQ(column("Titre")->SortIndex, 2) << "the former criteria follow";
    QStringList sorted = years();
    // All years have four digits, so sorting them as strings gives the same order as sorting them
    // as numbers.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(years(), sorted);
    ASSERT_EQ(grid.selection().size(), 1);
    EXPECT_EQ(grid.RecordAt(grid.selection().first()), selected) << "the same record stays selected";

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(0, 0));
    EXPECT_EQ(column("Titre")->SortIndex, 1);
    EXPECT_EQ(column("Année")->SortIndex, 2);
    // SortIndex 0 means the column is not a sort criterion.
    EXPECT_EQ(column("Genre")->SortIndex, 0);

    // A fixed grid still sorts on a click, though its headers neither move nor size.
    grid.CustomMode = false;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(0, 1));
    EXPECT_EQ(column("Genre")->SortIndex, 1);
    // Sorting does not move the columns: the headers keep their order.
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Titre"), QStringLiteral("Genre"), u8("Année")}));
}

TEST_F(GridViewTest, ResizingFitsTheLastColumnAndScrollsByColumns)
{
    show();
    const auto fitted = [this] {
        // Each of the first two columns takes its width plus a 1-pixel line, and the last column
        // fills what is left.
        return view.viewport()->width() - (grid.gridColumnWidth(0) + 1) - (grid.gridColumnWidth(1) + 1);
    };
    EXPECT_EQ(grid.gridColumnWidth(2), fitted());
    view.resize(view.width() + 100, view.height());
    EXPECT_EQ(grid.gridColumnWidth(2), fitted());

    // Too narrow for the last column: it keeps its width and the view scrolls by columns.
    const int kept = grid.gridColumnWidth(2);
    // At 200 pixels the last column would shrink below its width, so it keeps that width and the
    // horizontal scroll bar takes over.
    view.resize(200, view.height());
    EXPECT_EQ(grid.gridColumnWidth(2), kept);
    ASSERT_GT(view.horizontalScrollBar()->maximum(), 0);
    // The horizontal scroll bar counts whole columns, so value 1 hides column 0. The pixel at x =
    // 3 then falls in column 1, and column 0 has an empty rectangle.
    view.horizontalScrollBar()->setValue(1);
    EXPECT_EQ(view.leftColumn(), 1);
    EXPECT_EQ(view.columnAt(3), 1);
    EXPECT_EQ(view.cellRect(2, 0), QRect());
}

TEST_F(GridViewTest, NodeClicksCollapseAndExpandGroups)
{
    grid.groupOn(column("Genre"), false);
    // Twenty visible rows, with 1 + 4 + 16 = 21 rows in the grid.
    show(20);
    // Comédie (2), Drame (4), Policier (5), Science-fiction (5): 4 group rows.
    ASSERT_TRUE(grid.IsGroupRow(1));
    EXPECT_EQ(grid.paintText(1, 1), u8("Comédie (2)"));
    EXPECT_EQ(grid.rowCount(), 1 + 4 + filmCount);
    const int drame = rowOf("Drame");

    // A click on a group row's node cell toggles it; Drame's four records disappear from the grid.
    click(drame, {}, 0);
    EXPECT_FALSE(grid.GroupAt(drame)->Expanded);
    EXPECT_EQ(grid.rowCount(), 1 + 4 + filmCount - 4);
    // A click on the group's text selects it without toggling.
    click(drame, {}, 1);
    EXPECT_FALSE(grid.GroupAt(drame)->Expanded);
    EXPECT_EQ(selection(), QList<int>{drame});
    click(drame, {}, 0);
    EXPECT_TRUE(grid.GroupAt(drame)->Expanded);
    // A second click 100 ms later is ignored.
    clickAt(view.viewport(), at(drame, 0), quint64(QTest::lastMouseTimestamp) - 500 + 100);
    EXPECT_TRUE(grid.GroupAt(drame)->Expanded);

    // A double click on the node header collapses every group, another expands them all.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at(0, 0));
    EXPECT_EQ(grid.rowCount(), 1 + 4);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at(0, 0));
    EXPECT_EQ(grid.rowCount(), 1 + 4 + filmCount);
}

TEST_F(GridViewTest, CopyPutsTheSelectedLinesOnTheClipboard)
{
    show();
    // Rows 2 and 4 are Amadeus and Brazil.
    click(2);
    click(4, Qt::ControlModifier);
    view.CopyToClipboard();
    // Each selected row becomes one line: its cells joined by tabs, ended by a carriage return.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u8("Amadeus\tDrame\t1984\rBrazil\tScience-fiction\t1985\r"));
}

// Paints the viewport receives, as regions.
class TPaintRecorder : public QObject
{
public:
    QRegion painted;

protected:
    // Only adds up the paint regions and returns false, so the viewport still paints as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

TEST_F(GridViewTest, ScrollingFollowsTheGridAndOnlyChangedRowsArePainted)
{
    // The names Z00000 to Z02999 sort after every film title, so the films keep rows 1 to 16 and
    // the grid has 3016 rows.
    for (int i = 0; i < 3000; ++i)
        records.add(std::make_unique<TViewRow>(
            QStringList{QStringLiteral("Z%1").arg(i, 5, 10, QLatin1Char('0')), QString(), QString()}));
    show();
    // Scroll bar value 100 corresponds to top row 101.
    view.verticalScrollBar()->setValue(100);
    EXPECT_EQ(grid.topRow(), 101);
    // y = 18 + 38 + 5 falls in the third visible row, which is row 101 + 2.
    EXPECT_EQ(view.rowAt(18 + 19 * 2 + 5), 103);
    grid.SetRowSelected(102, true);
    grid.RevealSelection();
    // Row 102 is already in view, so revealing it does not scroll.
    EXPECT_EQ(grid.topRow(), 101);
    grid.ClearSelection();
    grid.SetRowSelected(2000, true);
    grid.RevealSelection();
    // Row 2000 is out of view; revealing it scrolls only until it is the last of the eight visible
    // rows, giving top row 1993 and scroll bar value 1992.
    EXPECT_EQ(grid.topRow(), 2000 - 7);
    EXPECT_EQ(view.verticalScrollBar()->value(), 2000 - 8);

    // A change of selection repaints the rows it changed (with the lines above and below them).
    QCoreApplication::processEvents();
    TPaintRecorder recorder;
    view.viewport()->installEventFilter(&recorder);
    grid.SetRowSelected(grid.topRow() + 3, true);
    QCoreApplication::processEvents();
    const QRect row = view.cellRect(grid.topRow() + 3, 0);
    // The region covers the changed row plus one pixel above and one below.
    EXPECT_EQ(recorder.painted.boundingRect().top(), row.top() - 1);
    EXPECT_EQ(recorder.painted.boundingRect().bottom(), row.bottom() + 1);
    view.viewport()->removeEventFilter(&recorder);

    // Wheel: the current row moves by a row per notch.
    click(grid.topRow() + 2);
    // An angle delta of -240 is two notches of 120 downwards.
    QWheelEvent wheel(at(3), view.viewport()->mapToGlobal(at(3)), {}, QPoint(0, -240), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    // The current row moves from top + 2 to top + 4, and the selection follows it.
    EXPECT_EQ(grid.currentRow(), grid.topRow() + 4);
    EXPECT_EQ(selection(), QList<int>{grid.topRow() + 4});
}

TEST(GridViewHeader, TextsAreCutToFitWithDots)
{
    const QFontMetrics metrics(QApplication::font());
    const QString text = QStringLiteral("Date de réservation");
    const int full = metrics.horizontalAdvance(text);
    const int dots = metrics.horizontalAdvance(QStringLiteral("..."));
    // The width includes a 10-pixel margin, so a width of the text's full size plus 10 keeps the
    // text whole.
    EXPECT_EQ(TGridView::fittedHeaderText(text, metrics, full + 10), text);
    // From the width of the dots plus 10 upwards, in steps of 7, the result is the longest
    // beginning of the text that, with "...", fits in the width minus 10.
    for (int width = dots + 10; width < full + 10; width += 7) {
        const QString cut = TGridView::fittedHeaderText(text, metrics, width);
        ASSERT_TRUE(cut.endsWith(QStringLiteral("..."))) << width;
        const QString kept = cut.chopped(3);
        EXPECT_TRUE(text.startsWith(kept)) << width;
        EXPECT_LE(metrics.horizontalAdvance(cut), width - 10) << width;
        EXPECT_GT(metrics.horizontalAdvance(text.left(kept.size() + 1) + QStringLiteral("...")), width - 10)
            << "the longest beginning that fits, at " << width;
    }
    // Narrower than "..." and 10 pixels: dots taken from the front to fit the width minus 5.
    const int dot = metrics.horizontalAdvance(QStringLiteral("."));
    // Width minus 5 is the width of the dots plus 4, so all three dots still fit.
    EXPECT_EQ(TGridView::fittedHeaderText(text, metrics, dots + 9), QStringLiteral("..."));
    // Width minus 5 is the width of two dots, so two remain.
    EXPECT_EQ(TGridView::fittedHeaderText(text, metrics, 2 * dot + 5), QStringLiteral(".."));
    // Width minus 5 is -1, so nothing fits and the text is empty.
    EXPECT_EQ(TGridView::fittedHeaderText(text, metrics, 4), QString());
}

// ---- Painting

TEST(GridViewPainting, CheckBoxesFollowTheirCodeAndClicksFlipEnabledOnes)
{
    TGrid grid{QStringLiteral("grdSample")};
    grid.setMultiSelect(true);
    // The name column is the only sort criterion, so the rows keep the order in which they were
    // added.
    TGridColumn *name = grid.AddColumn(QStringLiteral("Nom"), SortText, false);
    name->SortIndex = 1;
    name->Width = 60;
    TGridColumn *box = grid.AddColumn(QStringLiteral("Vu"), SortText, false);
    // CellKind 1 makes this a check-box column, as the test's pixel checks show; Alignment 2
    // centres the 13-pixel box, which is where boxPixels looks for it.
    box->CellKind = 1;
    box->Alignment = 2;
    box->Width = 40;
    grid.AddColumn(QStringLiteral("Commentaire"), SortText, false);
    TRecordCollection<TViewRow> records;
    // Each row holds its index before it is added (0 to 3), then the same code in its box column
    // and in its comment column.
    for (const char *code : {"CE", "UE", "CD", "UD"})
        records.add(std::make_unique<TViewRow>(QStringList{
            QString::number(records.count()), QString::fromLatin1(code), QString::fromLatin1(code)}));
    ASSERT_TRUE(grid.BindRecords(&records));
    ASSERT_TRUE(grid.FillGrid(true));
    TGridView view;
    view.setGrid(&grid);
    view.resize(200, 140);
    view.show();

    // Grabs the 13 by 13 box of a row: centred across the cell and 2 pixels below its top.
    const auto boxPixels = [&](int row) {
        const QRect cell = view.cellRect(row, 1);
        return view.viewport()
            ->grab(QRect(cell.left() + (cell.width() - 13) / 2, cell.top() + 2, 13, 13))
            .toImage();
    };
    const QImage ticked = QImage(QStringLiteral(":/grid/ASGCHK05.png"));
    const QImage greyed = QImage(QStringLiteral(":/grid/ASGCHK07.png"));
    ASSERT_FALSE(ticked.isNull());
    EXPECT_EQ(boxPixels(1).pixelColor(5, 7), ticked.pixelColor(5, 7)); // the tick
    EXPECT_EQ(boxPixels(2).pixelColor(0, 6), ticked.pixelColor(0, 6)); // the enabled border
    EXPECT_EQ(boxPixels(3).pixelColor(5, 7), greyed.pixelColor(5, 7));
    // With NoGrayedCheckBox set, row 3 is painted with the same image as row 1.
    grid.NoGrayedCheckBox = true;
    EXPECT_EQ(boxPixels(3).pixelColor(5, 7), ticked.pixelColor(5, 7));

    QSignalSpy flipped(&view, &TGridView::checkBoxClicked);
    // A click on each box: only rows 1 and 2 change their code (CE to UE, UE to CE), and only
    // those two clicks emit checkBoxClicked.
    for (int row = 1; row <= 4; ++row)
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(row, 1).center());
    QStringList codes;
    for (int i = 0; i < records.count(); ++i)
        codes << records.at(i)->cell(1);
    EXPECT_EQ(codes, (QStringList{QStringLiteral("UE"), QStringLiteral("CE"), QStringLiteral("CD"),
                                  QStringLiteral("UD")}));
    EXPECT_EQ(flipped.count(), 2);
    EXPECT_EQ(boxPixels(1).pixelColor(5, 7), QImage(QStringLiteral(":/grid/ASGCHK06.png")).pixelColor(5, 7));

    // Resets the flag so that the saved screenshot shows the default painting.
    grid.NoGrayedCheckBox = false;
    view.grab().save(screenshotPath(QStringLiteral("gridview-checkboxes.png")));
}

// A movie grid as the main window shows it: grouped on the genre, sorted on the title, some
// rows selected, some coloured by their style; saved for a person to look at, and checked at a
// few points that show the painting rules.
TEST(GridViewPainting, GroupedMovieGridScreenshot)
{
    TConfiguration settings;
    // Gives the first flag column a caption ("Vu"), which is the column shown at width 40 below.
    settings.Header.FlagLabel[0] = QStringLiteral("Vu");
    TMovieCollection movies;
    TGrid grid{QStringLiteral("grdMovies")};
    grid.setMultiSelect(true);
    const TColumnSpecs specs = TMovie::columnSpecs(settings);
    for (const TColumnSpec &spec : specs)
        grid.AddColumn(spec.caption, spec.kind, spec.pictureColumn, QString(), spec.visible);
    const struct
    {
        // Each entry is a model column, its width in pixels and its alignment.
        int cell, width, alignment;
    } shown[] = {{MovieCol::Title, 190, 0}, {MovieCol::Director, 150, 0},      {MovieCol::Category, 100, 0},
                 {MovieCol::Rating, 70, 2}, {MovieCol::TheatricalYear, 60, 1}, {MovieCol::Duration, 55, 1},
                 {MovieCol::Flag1, 40, 2},  {MovieCol::MediaType, 80, 0}};
    for (int i = 0; i < grid.ColumnCount(); ++i)
        grid.Column(i)->Order = 100 + i;
    int order = 1;
    for (const auto &s : shown) {
        TGridColumn *column = grid.Column(s.cell);
        column->Visible = true;
        column->Width = s.width;
        column->Alignment = s.alignment;
        column->Order = order++;
    }
    // The layout is rebuilt from an empty TIniFile, so the columns follow their new Order and
    // Column(0) becomes the title.
    grid.LoadLayout(TIniFile());   // nothing read: the columns sorted by their new Order
    grid.Column(0)->SortIndex = 1; // the title, first in Order now

    const struct
    {
        const char *title, *last, *first, *genre, *rating, *year, *duration, *media;
        bool seen;
    } data[] = {
        {"Alien, le huitième passager", "Scott", "Ridley", "Science-fiction", "Génial", "1979", "117", "DVD",
         true},
        {"Amadeus", "Forman", "Milos", "Drame", "Très bien", "1984", "160", "Blu-ray", true},
        {"Barry Lyndon", "Kubrick", "Stanley", "Drame", "Génial", "1975", "184", "DVD", false},
        {"Brazil", "Gilliam", "Terry", "Science-fiction", "Très bien", "1985", "142", "DVD", true},
        {"Casablanca", "Curtiz", "Michael", "Drame", "Génial", "1942", "102", "VHS", true},
        {"Chinatown", "Polanski", "Roman", "Policier", "Bien", "1974", "130", "DVD", false},
        {"Delicatessen", "Jeunet", "Jean-Pierre", "Comédie", "Bien", "1991", "99", "DVD", true},
        {"Fargo", "Coen", "Joel", "Policier", "Très bien", "1996", "98", "Blu-ray", true},
        {"Gattaca, la porte des étoiles", "Niccol", "Andrew", "Science-fiction", "Bien", "1997", "106", "DVD",
         false},
        {"Heat", "Mann", "Michael", "Policier", "Très bien", "1995", "170", "Blu-ray", true},
        {"Le Bon, la Brute et le Truand", "Leone", "Sergio", "Western", "Génial", "1966", "178", "DVD", true},
        {"Les Tontons flingueurs", "Lautner", "Georges", "Comédie", "Très bien", "1963", "105", "DVD", true},
        {"Metropolis", "Lang", "Fritz", "Science-fiction", "Génial", "1927", "153", "DVD", false},
        {"Il était une fois dans l'Ouest", "Leone", "Sergio", "Western", "Génial", "1968", "175", "Blu-ray",
         true},
        {"Psychose", "Hitchcock", "Alfred", "Policier", "Génial", "1960", "109", "DVD", true},
        {"Rashômon", "Kurosawa", "Akira", "Drame", "Très bien", "1950", "88", "DVD", false},
        {"Stalker", "Tarkovski", "Andreï", "Science-fiction", "Génial", "1979", "163", "DVD", false},
        {"Tootsie", "Pollack", "Sydney", "Comédie", "Moyen", "1982", "116", "VHS", true},
        {"Vertigo", "Hitchcock", "Alfred", "Policier", "Génial", "1958", "128", "Blu-ray", true},
        {"Rio Bravo", "Hawks", "Howard", "Western", "Bien", "1959", "141", "DVD", false},
        {"La Grande Vadrouille", "Oury", "Gérard", "Comédie", "Bien", "1966", "132", "DVD", true},
        {"Le Mépris", "Godard", "Jean-Luc", "Drame", "Bien", "1963", "103", "DVD", false},
        {"Les Sept Samouraïs", "Kurosawa", "Akira", "Drame", "Génial", "1954", "207", "Blu-ray", true},
        {"Solaris", "Tarkovski", "Andreï", "Science-fiction", "Bien", "1972", "167", "DVD", false},
        {"Le Cercle rouge", "Melville", "Jean-Pierre", "Policier", "Très bien", "1970", "140", "DVD", true},
        {"Playtime", "Tati", "Jacques", "Comédie", "Très bien", "1967", "124", "DVD", false},
        {"Mon oncle", "Tati", "Jacques", "Comédie", "Bien", "1958", "117", "VHS", true},
        {"Le Salaire de la peur", "Clouzot", "Henri-Georges", "", "Génial", "1953", "148", "DVD", true},
    };
    // The flag is set with index 1, which is the column captioned "Vu".
    for (const auto &d : data) {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(u8(d.title));
        movie->SetLastName(u8(d.last));
        movie->SetFirstName(u8(d.first));
        movie->SetCategory(u8(d.genre));
        movie->SetRating(u8(d.rating));
        movie->SetTheatricalYear(u8(d.year));
        movie->SetDuration(u8(d.duration));
        movie->SetMediaType(u8(d.media));
        movie->SetFlag(1, d.seen);
        movies.add(std::move(movie));
    }
    // A user colour with a gradient in bold, an italic one, and the state colour of a lent movie.
    movies.at(1)->UserStyle = {TColors::fromRgb(255, 236, 200),
                               TColors::fromRgb(255, 214, 150),
                               TColors::clWindowText,
                               true,
                               false,
                               false};
    movies.at(14)->UserStyle = {
        TColors::clWindow, TColors::clWindow, TColors::fromRgb(0, 90, 160), false, true, false};
    movies.at(9)->StateStyle = {
        TColors::fromRgb(255, 220, 220), TColors::clNone, TColors::fromRgb(160, 0, 0), false, false, false};

    ASSERT_TRUE(grid.BindRecords(&movies));
    // Column 2 in the new order is the genre. Grouping adds the node column, which is 20 pixels
    // wide.
    grid.groupOn(grid.Column(2), false); // Genre
    ASSERT_TRUE(grid.FillGrid(true));
    ASSERT_EQ(grid.gridColumnWidth(0), 20);

    TGridView view;
    view.setGrid(&grid);
    // The height is the frame, the 18-pixel header and 34 rows of 19 pixels.
    view.resize(760, 2 + 18 + 34 * 19);
    view.show();
    const auto rowOf = [&](const char *title) {
        for (int row = 1; row < grid.rowCount(); ++row) {
            if (grid.cellText(row, 1) == u8(title))
                return row;
        }
        return -1;
    };
    // A group row, a run of three records and one more record; then the rows of Policier collapsed.
    const int drame = rowOf("Drame");
    const int lent = rowOf("Heat");
    // Selects a group row and four records; the last of them is also made current.
    grid.SetRowSelected(drame, true);
    for (const char *title : {"Brazil", "Gattaca, la porte des étoiles", "Metropolis", "Vertigo"})
        grid.SetRowSelected(rowOf(title), true);
    grid.setCurrentRow(rowOf("Vertigo"));
    const QImage painted = view.grab().toImage();
    ASSERT_TRUE(painted.save(screenshotPath(QStringLiteral("gridview-movies.png"))));
    std::cout << "[ screenshot ] " << screenshotPath(QStringLiteral("gridview-movies.png")).toStdString()
              << '\n';

    // The grab includes the view's frame, so viewport coordinates are moved by the viewport's
    // offset inside the view.
    const QPoint origin = view.viewport()->mapTo(&view, QPoint(0, 0));
    const auto pixel = [&](int x, int y) { return painted.pixelColor(origin + QPoint(x, y)); };
    // Header: from white at the top to FixedColorTo at the bottom.
    const QRect header = view.cellRect(0, 1);
    EXPECT_EQ(pixel(header.left() + 2, 0), QColor(255, 255, 255));
    // The header is painted in 32 bands from white to the grey, and y = 17 lies in the last band,
    // number 31.
    EXPECT_EQ(pixel(header.left() + 2, 17), TGradient::bandColor(Qt::white, QColor(160, 160, 164), 31, 32))
        << "the last of 32 bands";
    // A selected record row: the scheme's top fill shade (sBlue) inside its frame.
    const TSchemeShades blue = TSchemes::shades(sBlue, TColors::fromRgb(0, 0, 255));
    const QRect brazil = view.cellRect(rowOf("Brazil"), 3);
    // Paints an 18-pixel column with the same 32-band gradient, so the expected colour at each
    // height comes from the same TGradient code.
    QImage bands(1, 18, QImage::Format_RGB32);
    {
        QPainter painter(&bands);
        TGradient::paint(painter, bands.rect(), TSystemColors::toQColor(blue.fillTop),
                         TSystemColors::toQColor(blue.fillBottom), 32);
    }
    for (const int y : {2, 9, 15})
        EXPECT_EQ(pixel(brazil.left() + 4, brazil.top() + y), bands.pixelColor(0, y)) << y;
    // The row's top pixel is the scheme's inner top line, and the pixel just above it is the outer
    // line of the frame.
    EXPECT_EQ(pixel(brazil.left() + 4, brazil.top()), TSystemColors::toQColor(blue.innerTopLine));
    EXPECT_EQ(pixel(brazil.left() + 4, brazil.top() - 1), TSystemColors::toQColor(blue.outerLine));
    // The user's gradient on an unselected row, and the lent movie's state colour.
    const QRect amadeus = view.cellRect(rowOf("Amadeus"), 3);
    // Amadeus is not selected, so its top pixel shows where the user's gradient starts.
    EXPECT_EQ(pixel(amadeus.left() + 4, amadeus.top()), QColor(255, 236, 200));
    const QRect heat = view.cellRect(lent, 3);
    // The bottom pixel of Heat shows the state colour.
    EXPECT_EQ(pixel(heat.left() + 4, heat.bottom()), QColor(255, 220, 220));
    // The node column: the collapse glyph's border on a group row, the tree line on a record row.
    const QRect node = view.cellRect(drame, 0);
    // A 9-pixel glyph centred in an 18-pixel row starts (18 - 9) / 2 = 4 pixels down; 4 more
    // pixels down is its middle row, where x = left + 4 lies on the glyph's border.
    EXPECT_EQ(pixel(node.left() + 4, node.top() + (18 - 9) / 2 + 4), QColor(120, 152, 181));
    const QRect under = view.cellRect(drame + 1, 0);
    // In the first record under Drame, the tree's vertical line passes through x = 8 and its
    // horizontal branch through y = 9, both black.
    EXPECT_EQ(pixel(under.left() + 8, under.top() + 2), QColor(0, 0, 0));
    EXPECT_EQ(pixel(under.left() + 14, under.top() + 9), QColor(0, 0, 0));
}

} // namespace
