/*
 * Tests TGridPicture, a view that lays a TGrid's shown records out as picture tiles, with a
 * fixture holding a sorted, two-column grid bound to a TRecordCollection. The grid is filled with
 * FillGrid and then hands its rows to the view through RefreshPictureGrid; tests repeat that pair
 * whenever visibility changes. Selection made in the view by mouse, keys or wheel is pushed to the
 * grid, and selection made on the grid comes back to the view. Other tests cover thumbnail and
 * placeholder placement, tile backgrounds from the row styles, and keeping the top row and current
 * tile across layouts.
 */
#include "tgridcache.h"
#include "tgridpicture.h"
#include "tgridrow.h"
#include "trecordcollection.h"
#include "twidgettesthelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A record with a title and a picture path.
class TPictureRecord : public TGridRow
{
public:
    // Two cells: the title in column 0 and the picture path in column 1.
    TPictureRecord(const QString &title, const QString &picture) : TGridRow(2) { Cells = {title, picture}; }
    // This text becomes the view's hint and the viewport's tooltip when the record is clicked.
    QString HintText() const override { return QStringLiteral("Titre : ") + cell(0); }
};

// A grid of records titled r000, r001... (sorted on the title) shown by a picture view with
// tiles of 100 × 138 (the main window's) on the offscreen platform.
class PictureViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TGridColumn *title = grid.AddColumn(QStringLiteral("Titre"), SortText, false);
        // Sorting on the title, with the zero-padded names, keeps the grid's order equal to the
        // order the records were added.
        title->SortIndex = 1;
        // Only the image column is added with true; the picture-path test clears its PictureColumn
        // flag to take the paths away.
        grid.AddColumn(QStringLiteral("Image"), SortText, true);
        grid.BuildHeader();
        grid.setMultiSelect(true);
        // Size 100 at ratio 1.38 gives 100 × 138 tiles; margin 4 leaves a 96 × 134 box for the
        // picture.
        view.setPictureSize(100);
        view.setRatio(1.38);
        view.setPictureMargin(4);
        view.setMultiSelect(true);
        view.setGrid(&grid);
    }

    void addRecords(int count, const QString &picture = QString())
    {
        // Numbering goes on from the current count, so repeated calls give distinct titles; three
        // padded digits keep text order equal to number order.
        for (int i = records.count(), end = records.count() + count; i < end; ++i)
            records.add(std::make_unique<TPictureRecord>(
                QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0')), picture));
    }
    // Binds and fills the grid, then shows the view with room for so many tiles per row and rows.
    void show(int tilesPerRow, int rows = 3)
    {
        ASSERT_TRUE(grid.BindRecords(&records));
        ASSERT_TRUE(grid.FillGrid(true));
        const int scrollBar = view.verticalScrollBar()->sizeHint().width();
        // 50 spare pixels are less than a tile, so exactly tilesPerRow tiles fit beside the scroll
        // bar; 20 spare pixels of height are likewise less than a row.
        view.resize(tilesPerRow * 100 + 50 + scrollBar, rows * 138 + 20);
        view.show();
        grid.RefreshPictureGrid();
        // Every test relies on this count, so a wrong width stops the test here.
        ASSERT_EQ(view.tilesPerRow(), tilesPerRow);
    }
    QString title(int column, int row) const
    {
        // Cells past the last record have no record, and they read as an empty title.
        const TGridRow *record = view.recordAt(column, row);
        return record ? record->cell(0) : QString();
    }
    static QStringList titles(const QList<TGridRow *> &list)
    {
        QStringList result;
        for (const TGridRow *record : list)
            result << record->cell(0);
        // Sorted, so selections are compared regardless of the order they were made in.
        result.sort();
        return result;
    }
    // The records of the grid's selected rows.
    QStringList gridSelection() const
    {
        QList<TGridRow *> list;
        for (int row : grid.selection())
            list << grid.RecordAt(row);
        return titles(list);
    }
    static QStringList range(int from, int to)
    {
        QStringList result;
        for (int i = from; i <= to; ++i)
            result << QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0'));
        return result;
    }
    QPoint centreOf(int index) const
    {
        // A flat index is read row by row: with 7 columns, index 15 is column 1 of row 2.
        // columnCount is used, so it shrinks when fewer records than tiles are shown.
        return view.tileRect(index % view.columnCount(), index / view.columnCount()).center();
    }
    void click(int index, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, centreOf(index));
    }
    void drag(int from, int to)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(from));
        // The move carries the held left button, so the view takes it as a drag from one tile to
        // the other.
        QMouseEvent move(QEvent::MouseMove, centreOf(to), view.viewport()->mapToGlobal(centreOf(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centreOf(to));
    }
    QImage paintedTiles()
    {
        // The first paint only requests thumbnails. Once the cache is idle, the second paint shows
        // them.
        view.viewport()->grab();
        view.cache()->waitForIdle(10000);
        return view.viewport()->grab().toImage();
    }

    QTemporaryDir dir;
    TGrid grid{QStringLiteral("grdMovies")};
    TRecordCollection<TPictureRecord> records;
    TGridPicture view;
};

TEST_F(PictureViewTest, TilesFollowTheShownRecordsInRowsOfTheTilesThatFit)
{
    const struct
    {
        int records, hidden, tilesPerRow;
        int columns, rows, lastRowTiles;
    } cases[] = {
        {250, 0, 7, 7, 36, 5}, {1, 0, 7, 1, 1, 1}, {0, 0, 7, 1, 1, 0}, {20, 6, 7, 7, 2, 7}, // 14 shown
        {15, 0, 5, 5, 3, 5},
    };
    for (const auto &c : cases) {
        records.clear();
        addRecords(c.records);
        for (int i = 0; i < c.hidden; ++i)
            records.at(i * 3)->Visible = false;
        show(c.tilesPerRow);
        EXPECT_EQ(view.columnCount(), c.columns) << c.records;
        EXPECT_EQ(view.rowCount(), c.rows) << c.records;
        int last = 0;
        for (int column = 0; column < view.columnCount(); ++column)
            last += view.recordAt(column, view.rowCount() - 1) != nullptr;
        EXPECT_EQ(last, c.lastRowTiles) << c.records;
    }
    // The hidden records are left out; the others keep the grid's order, row by row.
    EXPECT_EQ(title(0, 0), QStringLiteral("r000"));
    records.clear();
    addRecords(20);
    // With r000, r004 and r005 hidden, the shown order is r001, r002, r003, r006 ... r010, so the
    // fourth tile is r006 and the eighth begins row 1.
    for (int i : {0, 4, 5})
        records.at(i)->Visible = false;
    show(7);
    EXPECT_EQ(title(0, 0), QStringLiteral("r001"));
    EXPECT_EQ(title(3, 0), QStringLiteral("r006"));
    EXPECT_EQ(title(0, 1), QStringLiteral("r010"));
}

TEST_F(PictureViewTest, TilesTakeThePicturePathFromTheFirstPictureColumnOrStayEmpty)
{
    addRecords(3, QStringLiteral("/covers/a.jpg"));
    records.at(1)->Cells[1] = QStringLiteral("/covers/b.jpg");
    // The display text is ignored; the path comes from Cells.
    records.at(1)->setDisplayCell(1, QStringLiteral("shown instead")); // not a path
    show(7);
    EXPECT_EQ(view.pathAt(1, 0), QStringLiteral("/covers/b.jpg"));
    EXPECT_EQ(view.recordAt(1, 0), records.at(1));

    // Without a picture column the tiles are still laid out, but no cell yields a record.
    grid.Column(1)->PictureColumn = false;
    grid.RefreshPictureGrid();
    EXPECT_EQ(view.columnCount(), 3);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(view.recordAt(column, 0), nullptr);
}

TEST_F(PictureViewTest, ALayoutKeepsTheTopRowAndTheLastClickedTile)
{
    addRecords(250);
    show(7);
    // Index 15 is (1, 2) with 7 columns.
    click(15);
    view.setTopRow(20);
    grid.RefreshPictureGrid();
    EXPECT_EQ(view.topRow(), 20);
    EXPECT_EQ(view.currentCell(), QPoint(1, 2));

    // r000 filtered out: the clicked record moves one tile back and stays current.
    records.at(0)->Visible = false;
    // Hiding r000 shifts r015 from index 15 to 14, that is from (1, 2) to (0, 2); the view follows
    // the record, not the cell.
    grid.FillGrid(true);
    grid.RefreshPictureGrid();
    EXPECT_EQ(view.currentCell(), QPoint(0, 2));
    EXPECT_EQ(title(0, 2), QStringLiteral("r015"));

    // Only 10 shown: row 20 no longer exists and the view starts at the top.
    for (int i = 11; i < 250; ++i)
        records.at(i)->Visible = false;
    grid.FillGrid(true);
    grid.RefreshPictureGrid();
    EXPECT_EQ(view.rowCount(), 2);
    EXPECT_EQ(view.topRow(), 0);
}

TEST_F(PictureViewTest, AViewNarrowerThanATileHoldsOneTilePerRow)
{
    addRecords(4);
    ASSERT_TRUE(grid.BindRecords(&records));
    ASSERT_TRUE(grid.FillGrid(true));
    // 60 pixels is narrower than one 100-pixel tile, yet one tile a row is still laid out.
    view.resize(60, 300);
    view.show();
    grid.RefreshPictureGrid();
    EXPECT_EQ(view.tilesPerRow(), 1);
    EXPECT_EQ(view.columnCount(), 1);
    EXPECT_EQ(view.rowCount(), 4);
}

TEST_F(PictureViewTest, ThumbnailsAreFittedIntoTheBoxAtHalfTheMarginRoundedToEven)
{
    const QString wide = dir.filePath(QStringLiteral("wide.jpg"));
    const QString tall = dir.filePath(QStringLiteral("tall.bmp"));
    ASSERT_TRUE(TWidgetTest::savePicture(wide, 600, 300, Qt::red));
    ASSERT_TRUE(TWidgetTest::savePicture(tall, 300, 450, Qt::red));
    addRecords(1, wide);
    addRecords(1, tall);
    view.setGradientSelection(false);
    show(7);
    // Moves the current tile off the two pictures so the highlight cannot cover them.
    view.setCurrentCell(6, 6); // no current tile among the two
    const QColor red(Qt::red);
    const auto isRed = [](const QImage &image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 230 && c.green() < 30 && c.blue() < 30;
    };
    // Margin 4: the box is 96 × 134 from (2, 2); 600 × 300 fills (0, 43, 96, 48) of it and
    // 300 × 450 fills (3, 0, 89, 134).
    QImage painted = paintedTiles();
    // The wide picture's drawn rectangle (0, 43, 96, 48), offset by the box at (2, 2), covers x 2
    // to 97 and y 45 to 92.
    EXPECT_TRUE(isRed(painted, 2, 45));
    EXPECT_FALSE(isRed(painted, 2, 44));
    EXPECT_TRUE(isRed(painted, 97, 92));
    EXPECT_FALSE(isRed(painted, 98, 92));
    EXPECT_FALSE(isRed(painted, 97, 93));
    // The tall picture sits in tile 1: x from 100 + 2 + 3 = 105 to 193, y from 2 to 135.
    EXPECT_TRUE(isRed(painted, 100 + 5, 2));
    EXPECT_FALSE(isRed(painted, 100 + 4, 2));
    EXPECT_TRUE(isRed(painted, 100 + 93, 135));
    EXPECT_FALSE(isRed(painted, 100 + 94, 135));
    EXPECT_FALSE(isRed(painted, 100 + 93, 136));

    // The tall picture fills the box's height: its first row is half the margin down.
    const struct
    {
        int margin, offset;
    } margins[] = {{3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 4}};
    for (const auto &m : margins) {
        view.setPictureMargin(m.margin);
        painted = paintedTiles();
        // The box shrinks with the margin, so the picture's left edge is recomputed for each
        // margin.
        const QRect drawn = TGridCache::FitRect(view.boxSize(), {300, 450});
        const int x = 100 + m.offset + drawn.left();
        EXPECT_TRUE(isRed(painted, x, m.offset)) << m.margin;
        EXPECT_FALSE(isRed(painted, x, m.offset - 1)) << m.margin;
        EXPECT_FALSE(isRed(painted, x - 1, m.offset)) << m.margin;
    }
}

TEST_F(PictureViewTest, NoPictureAndBadPictureArePlacedByTheirSize)
{
    addRecords(1);                                           // no picture
    addRecords(1, dir.filePath(QStringLiteral("gone.jpg"))); // missing file
    view.setGradientSelection(false);
    show(7);
    view.setCurrentCell(6, 6);
    const auto square = [](int side, QColor color) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    };
    const struct
    {
        QImage noPicture, badPicture;
        QRect noPictureAt, badPictureAt; // within tiles 0 and 1
    } cases[] = {
        // Smaller than the box: centred in the tile at its own size.
        {square(20, Qt::blue), square(21, Qt::green), {40, 59, 20, 20}, {40, 58, 21, 21}},
        // NoPicture larger than the 96 × 134 box is fitted like a thumbnail; BadPicture is centred
        // at its own size and cut to its tile.
        {square(120, Qt::blue), square(120, Qt::green), {2, 21, 96, 96}, {0, 9, 100, 120}},
    };
    for (const auto &c : cases) {
        view.setNoPicture(c.noPicture);
        view.setBadPicture(c.badPicture);
        const QImage painted = paintedTiles();
        const auto expectSquare = [&](QRect at, QColor color) {
            EXPECT_EQ(painted.pixelColor(at.topLeft()), color) << at.x() << "," << at.y();
            EXPECT_EQ(painted.pixelColor(at.bottomRight()), color) << at.x() << "," << at.y();
            // The outer pixels are only checked where they lie inside the image and the tile.
            if (at.left() > 0 && at.top() > 0) {
                EXPECT_NE(painted.pixelColor(at.topLeft() - QPoint(1, 1)), color);
            }
            if (at.right() < 99) {
                EXPECT_NE(painted.pixelColor(at.bottomRight() + QPoint(1, 1)), color);
            }
        };
        expectSquare(c.noPictureAt, QColor(Qt::blue));
        expectSquare(c.badPictureAt.translated(100, 0), QColor(Qt::green));
    }
    // The program's own pictures fit the main window's box.
    for (const QImage &own : {TGridPicture::defaultNoPicture(), TGridPicture::defaultBadPicture()}) {
        ASSERT_FALSE(own.isNull());
        EXPECT_LE(own.width(), view.boxSize().width());
        EXPECT_LE(own.height(), view.boxSize().height());
    }
}

TEST_F(PictureViewTest, MouseSelectionIsPushedToTheGrid)
{
    addRecords(30);
    show(7);
    QSignalSpy viewSelected(&view, &TGridPicture::rowSelected);
    const struct
    {
        const char *name;
        std::function<void()> act;
        QStringList selected;
    } cases[] = {
        {"click", [&] { click(3); }, range(3, 3)},
        {"shift-click forward",
         [&] {
             click(2);
             click(16, Qt::ShiftModifier);
         },
         range(2, 16)},
        {"shift-click backward",
         [&] {
             click(16);
             click(2, Qt::ShiftModifier);
         },
         range(2, 16)},
        {"ctrl-clicks add",
         [&] {
             click(2);
             click(9, Qt::ControlModifier);
             click(20, Qt::ControlModifier);
         },
         QStringList{QStringLiteral("r002"), QStringLiteral("r009"), QStringLiteral("r020")}},
        {"ctrl-click removes",
         [&] {
             click(2);
             click(9, Qt::ControlModifier);
             click(2, Qt::ControlModifier);
         },
         range(9, 9)},
        {"ctrl-click on the only one keeps it",
         [&] {
             click(4);
             click(4, Qt::ControlModifier);
         },
         range(4, 4)},
        {"drag", [&] { drag(12, 1); }, range(1, 12)},
        {"click inside a selection",
         [&] {
             drag(1, 12);
             click(5);
         },
         range(5, 5)},
        {"click beyond the last tile",
         [&] {
             click(3);
             // Index 33 is (5, 4), past the thirtieth tile, so the click changes nothing.
             click(33);
         },
         range(3, 3)},
    };
    for (const auto &c : cases) {
        // Resets the selection to r000 and makes r000 the anchor before each case.
        click(0);
        c.act();
        EXPECT_EQ(titles(view.selection()), c.selected) << c.name;
        EXPECT_EQ(gridSelection(), c.selected) << c.name;
    }
    // The view signals row selection at least once over all cases.
    EXPECT_GT(viewSelected.count(), 0);
}

TEST_F(PictureViewTest, RemovingTheLastClickedTileMovesTheCurrentTileToAnotherSelectedOne)
{
    addRecords(30);
    show(7);
    click(2);
    click(9, Qt::ControlModifier);
    click(20, Qt::ControlModifier);
    click(9, Qt::ControlModifier); // the last clicked: the next selected one after it
    // r020 is the next selected tile after r009 and sits at (6, 2).
    EXPECT_EQ(view.currentCell(), QPoint(6, 2));
    click(20, Qt::ControlModifier); // last clicked again: none after, the nearest before
    // With nothing selected after r020, the nearest selected tile before it, r002 at (2, 0),
    // becomes current.
    EXPECT_EQ(view.currentCell(), QPoint(2, 0));
    EXPECT_EQ(titles(view.selection()), range(2, 2));
}

TEST_F(PictureViewTest, AClickSetsTheHintAndADoubleClickIsTheGrids)
{
    addRecords(5);
    show(7);
    QSignalSpy doubled(&view, &TGridPicture::doubleClicked);
    click(3);
    EXPECT_EQ(view.hintText(), QStringLiteral("Titre : r003"));
    EXPECT_EQ(view.viewport()->toolTip(), QStringLiteral("Titre : r003"));
    EXPECT_EQ(view.rememberedRecord(), records.at(3));
    // With 5 records the columns are 5, so index 6 is (1, 1), an empty cell.
    click(6); // beyond the last tile: no record, no hint
    EXPECT_EQ(view.hintText(), QString());
    EXPECT_EQ(view.viewport()->toolTip(), QString());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOf(1));
    // A double click is reported once, through the view's doubleClicked signal.
    EXPECT_EQ(doubled.count(), 1);
}

TEST_F(PictureViewTest, KeysMoveTheCurrentTileAndSelectOnRelease)
{
    addRecords(19); // 7, 7 and 5 tiles
    show(7);
    const struct
    {
        QPoint from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint to;
        QStringList selected;
    } cases[] = {
        {{3, 1}, Qt::Key_End, {}, {4, 2}, range(18, 18)},
        {{3, 1}, Qt::Key_Home, {}, {0, 0}, range(0, 0)},
        {{6, 0}, Qt::Key_Right, {}, {0, 1}, range(7, 7)},
        {{0, 1}, Qt::Key_Left, {}, {6, 0}, range(6, 6)},
        {{0, 0}, Qt::Key_Left, {}, {0, 0}, range(0, 0)},
        {{4, 2}, Qt::Key_Right, {}, {4, 2}, range(18, 18)}, // no tile beyond the last
        {{6, 1}, Qt::Key_Down, {}, {6, 1}, range(13, 13)},  // an empty cell never becomes current
        {{2, 0}, Qt::Key_Down, {}, {2, 1}, range(9, 9)},
        {{2, 0}, Qt::Key_Down, Qt::ShiftModifier, {2, 1}, range(2, 9)},
    };
    for (const auto &c : cases) {
        // Rows hold 7 tiles, so a cell maps to the index y × 7 + x.
        click(c.from.y() * 7 + c.from.x());
        QTest::keyClick(&view, c.key, c.modifiers);
        EXPECT_EQ(view.currentCell(), c.to) << c.key;
        EXPECT_EQ(titles(view.selection()), c.selected) << c.key;
        EXPECT_EQ(gridSelection(), c.selected) << c.key;
    }
}

TEST_F(PictureViewTest, TheWheelMovesTheCurrentTileAndSelectsIt)
{
    addRecords(30);
    show(7);
    click(2);
    const auto wheel = [&](int delta) {
        QWheelEvent event(centreOf(2), view.viewport()->mapToGlobal(centreOf(2)), {}, {0, delta},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    // -120 is one notch down: one row down, from r002 to r009, which becomes the only selected
    // tile.
    wheel(-120);
    EXPECT_EQ(view.currentCell(), QPoint(2, 1));
    EXPECT_EQ(gridSelection(), range(9, 9));
    // Deltas add up until a full notch; the second -60 completes it and moves to (2, 2).
    wheel(-60); // half a notch: nothing yet
    EXPECT_EQ(view.currentCell(), QPoint(2, 1));
    wheel(-60);
    // +240 is two notches up, back to (2, 0).
    wheel(240);
    EXPECT_EQ(view.currentCell(), QPoint(2, 0));
    EXPECT_EQ(titles(view.selection()), range(2, 2));
}

TEST_F(PictureViewTest, TileBackgroundsComeFromTheStylesOrTheSelection)
{
    constexpr TColor Red = TColors::fromRgb(255, 0, 0);
    constexpr TColor Green = TColors::fromRgb(0, 255, 0);
    constexpr TColor Blue = TColors::fromRgb(0, 0, 255);
    addRecords(8);
    TPictureRecord applies(QStringLiteral("artist"), QString());
    TPictureRecord keepsToItself(QStringLiteral("artist"), QString());
    applies.UserStyle = {Blue, Blue, TColors::clBlack, false, false, true};
    keepsToItself.UserStyle = {Blue, Blue, TColors::clBlack, false, false, false};
    records.at(0)->UserStyle = {Red, Red, TColors::clBlack, false, false, false};
    // A clNone bottom colour gives a plain fill of the top colour.
    records.at(1)->UserStyle = {Red, TColors::clNone, TColors::clBlack, false, false, false};
    // Red to Blue is drawn top to bottom in 256 bands, so the 138th row falls in the last band,
    // (1, 0, 254).
    records.at(2)->UserStyle = {Red, Blue, TColors::clBlack, false, false, false};
    records.at(3)->UserStyle = {Red, Red, TColors::clBlack, false, false, false};
    records.at(3)->StateStyle = {Green, Green, TColors::clBlack, false, false, false};
    records.at(4)->UserStyle = {Red, Red, TColors::clBlack, false, false, false};
    // The linked record's last flag is true, so its style replaces the record's own.
    records.at(4)->Link = &applies;
    records.at(5)->UserStyle = {Green, Green, TColors::clBlack, false, false, false};
    // Here the link's last flag is false, so the record keeps its own green.
    records.at(5)->Link = &keepsToItself;
    show(7);
    // Tile 6, r006, has no style, so its colour comes from the selection alone.
    view.setCurrentCell(6, 0);
    view.setGradientSelection(false);
    const auto colourAt = [](const QImage &image, int tile, int y) {
        return image.pixelColor(tile * 100 + 50, y);
    };
    QImage painted = paintedTiles();
    EXPECT_EQ(colourAt(painted, 0, 0), QColor(Qt::red));
    EXPECT_EQ(colourAt(painted, 0, 137), QColor(Qt::red));
    EXPECT_EQ(colourAt(painted, 1, 137), QColor(Qt::red)); // clNone: plain
    EXPECT_EQ(colourAt(painted, 2, 0), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(painted, 2, 137), QColor(1, 0, 254)); // the last of 256 bands
    EXPECT_EQ(colourAt(painted, 3, 70), QColor(Qt::green));  // the state style wins
    EXPECT_EQ(colourAt(painted, 4, 70), QColor(Qt::blue));   // the link's style applies
    EXPECT_EQ(colourAt(painted, 5, 70), QColor(Qt::green));
    EXPECT_EQ(colourAt(painted, 6, 70), view.palette().color(QPalette::Highlight)); // current tile

    view.setGradientSelection(true);
    view.setSelectionScheme(sGreen);
    painted = paintedTiles();
    const QColor selected = colourAt(painted, 6, 70);
    // The green scheme makes green the strongest channel of the selected tile.
    EXPECT_GT(selected.green(), selected.red());
    EXPECT_GT(selected.green(), selected.blue());
    // The tile's top-left corner pixel keeps the Base colour.
    EXPECT_EQ(painted.pixelColor(600, 0), view.palette().color(QPalette::Base)); // window-coloured tip
}

TEST_F(PictureViewTest, TheGridsSelectionComesBackToTheViewButNotWhileItPushes)
{
    addRecords(20);
    show(7);
    grid.ClearSelection();
    // Selection set on the grid shows in the view at once.
    grid.SetRowSelected(grid.RowOfObject(records.at(4)), true);
    grid.SetRowSelected(grid.RowOfObject(records.at(11)), true);
    EXPECT_EQ(titles(view.selection()), (QStringList{QStringLiteral("r004"), QStringLiteral("r011")}));

    // Pushing many records row by row does not let the grid rewrite the view meanwhile.
    drag(0, 13);
    // Pushing 14 rows one by one must not let the grid's echoes overwrite the view's selection,
    // and the updating state ends once the drag is done.
    EXPECT_EQ(titles(view.selection()), range(0, 13));
    EXPECT_EQ(gridSelection(), range(0, 13));
    EXPECT_FALSE(view.isUpdating());
}

TEST_F(PictureViewTest, RevealingTheSelectionScrollsToItsFirstTile)
{
    addRecords(250);
    show(7, 3);
    grid.ClearSelection();
    // 200 = 28 × 7 + 4 and 150 = 21 × 7 + 3.
    grid.SetRowSelected(grid.RowOfObject(records.at(200)), true); // row 28
    grid.SetRowSelected(grid.RowOfObject(records.at(150)), true); // row 21
    view.RevealPictureSelection();
    // The first selected tile in order is r150, so row 21 becomes the top and its tile (3, 21)
    // becomes current.
    EXPECT_EQ(view.topRow(), 21);
    EXPECT_EQ(view.currentCell(), QPoint(3, 21));

    // Visible already, with a selected current tile: nothing moves.
    view.setTopRow(20);
    // From top row 20 the three shown rows are 20 to 22, and row 21 is among them.
    view.RevealPictureSelection();
    EXPECT_EQ(view.topRow(), 20);
    EXPECT_EQ(view.currentCell(), QPoint(3, 21));
}

TEST_F(PictureViewTest, TurningMultiSelectOffEmptiesTheSelection)
{
    addRecords(10);
    show(7);
    // Dragging from index 1 to 4 selects four tiles.
    drag(1, 4);
    ASSERT_EQ(view.selection().size(), 4);
    view.setMultiSelect(false);
    EXPECT_TRUE(view.selection().isEmpty());
}

} // namespace
