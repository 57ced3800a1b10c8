/*
 * Lays out a grid's visible records as a scrollable matrix of picture tiles, and turns mouse,
 * wheel and key input into a current tile and a selection that it hands back to the grid.
 * LayoutTiles rebuilds m_cells from the grid and the viewport width. m_cells is a row-major vector
 * of record pointers padded with nullptr, and recordAt, cellOf, selectRange and the reveal methods
 * all index it with m_columns as the stride, so it must be rebuilt whenever the records, the tile
 * size or the width change. The selection is kept twice, as an ordered list and as a set for
 * lookups, and PushSelection copies it to the grid while m_updating is set. Painting of each tile
 * is delegated to TPictureTilePainter, which reads the view's private state as a friend.
 */
#include "tgridpicture.h"

#include "tgridcache.h"
#include "tgridrow.h"
#include "tpicturetilepainter.h"
#include "tpixelmath.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Keys whose release, in multi-select mode, turns the moved current tile into the selection.
// Letters and Shift are handled elsewhere.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace

TGridPicture::TGridPicture(QWidget *parent) : QAbstractScrollArea(parent), m_cache(new TGridCache(this))
{
    setFrameStyle(QFrame::NoFrame);
    // Tiles wrap to the viewport width, so there is never anything to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so that the number of tiles per row does not depend on the number of rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the strips beyond the tiles with the Base colour itself, so Qt does not
    // erase the viewport first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // One null cell matches the default 1×1 layout, so recordAt is valid before the first
    // LayoutTiles.
    m_cells.resize(1);
    m_clock.start();
    // Every finished thumbnail repaints the whole viewport.
    connect(m_cache, &TGridCache::thumbnailReady, viewport(), qOverload<>(&QWidget::update));
    // Derives the tile size from the defaults and does the first layout.
    tileSizeChanged();
}

TGridPicture::~TGridPicture()
{
    // Detaches only if the grid still names this view as its companion, so another view's link is
    // left alone. m_grid is a QPointer, so a grid already destroyed reads as null here.
    if (m_grid && m_grid->companion() == this)
        m_grid->setCompanion(nullptr);
}

void TGridPicture::setPictureSize(int pixels)
{
    // An unchanged value is skipped only while visible. While the view is hidden, every call
    // recomputes and lays out again.
    if (pixels == m_size && isVisible())
        return;
    m_size = pixels;
    tileSizeChanged();
}

void TGridPicture::setRatio(double ratio)
{
    if (ratio == m_ratio && isVisible())
        return;
    m_ratio = ratio;
    tileSizeChanged();
}

void TGridPicture::setPictureMargin(int pixels)
{
    if (pixels == m_margin && isVisible())
        return;
    m_margin = pixels;
    tileSizeChanged();
}

QSize TGridPicture::boxSize() const
{
    // The margin is taken once from each dimension, not per side: size 80, ratio 1, margin 4 gives
    // a 76×76 box.
    return {m_tileWidth - m_margin, m_tileHeight - m_margin};
}

void TGridPicture::tileSizeChanged()
{
    // qMax keeps both sides at least 1 pixel, so the divisions in layout, hit-testing and painting
    // never divide by zero. Example: size 80 and ratio 0.75 give 80×60; size 0 gives 1×1.
    m_tileWidth = qMax(1, m_size);
    m_tileHeight = qMax(1, TPixelMath::roundHalfEven(m_size * m_ratio));
    // The cache and the fitted no-picture image both depend on the box, so both are refreshed
    // before relayout.
    m_cache->setBoxSize(boxSize());
    setNoPicture(m_noPicture);
    LayoutTiles();
    viewport()->update();
}

void TGridPicture::setNoPicture(const QImage &picture)
{
    m_noPicture = picture;
    m_noPictureFitted = QImage();
    m_noPictureRect = QRect();
    const QSize box = boxSize();
    // A null image, or one that fits inside the box in both dimensions, keeps no fitted copy and
    // leaves m_noPictureRect empty.
    if (picture.isNull() || (box.width() >= picture.width() && box.height() >= picture.height()))
        return;
    m_noPictureRect = TGridCache::FitRect(box, picture.size());
    // An empty fit rectangle, for instance from a box with a zero side, leaves m_noPictureFitted
    // null.
    if (!m_noPictureRect.isEmpty())
        m_noPictureFitted =
            picture.scaled(m_noPictureRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    viewport()->update();
}

void TGridPicture::setBadPicture(const QImage &picture)
{
    m_badPicture = picture;
    viewport()->update();
}

QImage TGridPicture::defaultNoPicture()
{
    // Loaded from the Qt resource system. A resource that is not found gives a null QImage.
    return QImage(QStringLiteral(":/pictures/NoPicture.png"));
}

QImage TGridPicture::defaultBadPicture()
{
    return QImage(QStringLiteral(":/pictures/BadPicture.png"));
}

void TGridPicture::setGrid(TGrid *grid)
{
    // Releases the old grid only if it still points here.
    if (m_grid && m_grid->companion() == this)
        m_grid->setCompanion(nullptr);
    m_grid = grid;
    if (m_grid)
        m_grid->setCompanion(this);
    // The selection and the remembered record belong to the old grid's records, so they are
    // dropped before the tiles are rebuilt.
    m_selection.clear();
    m_selected.clear();
    m_remembered = nullptr;
    LayoutTiles();
}

void TGridPicture::setMultiSelect(bool on)
{
    m_multiSelect = on;
    if (!on)
        ClearPictureSelection();
    viewport()->update();
}

void TGridPicture::setGradientSelection(bool on)
{
    m_gradientSelection = on;
    viewport()->update();
}

void TGridPicture::setSelectionScheme(TScheme scheme)
{
    m_selectionScheme = scheme;
    viewport()->update();
}

void TGridPicture::setSelectionColor(TColor color)
{
    m_selectionColor = color;
    viewport()->update();
}

void TGridPicture::setPathResolver(std::function<QString(const QString &)> resolver)
{
    m_resolver = std::move(resolver);
    viewport()->update();
}

QString TGridPicture::resolved(const QString &path) const
{
    // Without a resolver, the path is used as it stands.
    return m_resolver ? m_resolver(path) : path;
}

// ---- Layout

void TGridPicture::LayoutTiles()
{
    // A call that arrives while a layout runs is dropped. The flag is cleared only at the very
    // end.
    if (m_layingOut)
        return;
    m_layingOut = true;
    // The top row is kept so the view does not jump back to the start on each rebuild, as long as
    // that row still exists.
    const int keptTop = m_topRow;

    // One pass over the grid's records: the tiles hold the records shown, in the grid's order,
    // and read their picture's path when they are painted.
    m_cells.clear();
    const TGridColumn *column = m_grid ? m_grid->pictureColumn() : nullptr;
    // The record's cell index is the column's DataIndex minus one.
    m_pictureCell = column ? column->DataIndex - 1 : -1;
    if (column) {
        const int count = m_grid->RecordCount();
        m_cells.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            TGridRow *record = m_grid->RecordItem(i);
            // Null records and records that are not Visible get no tile.
            if (record && record->Visible)
                m_cells.push_back(record);
        }
    }
    // Without a picture column the tiles stand empty, as many as the records shown.
    const int shown = column ? int(m_cells.size()) : (m_grid ? m_grid->ShownRecordCount() : 0);
    // Example: viewport 500 wide, tiles 80 wide gives 6 per row. 14 records give 6 columns, 3 rows
    // and 18 cells, the last 4 nullptr. 4 records give 4 columns and 1 row. 0 records give 1
    // column, 1 row and one null cell.
    m_tilesPerRow = qMax(1, viewport()->width() / m_tileWidth);
    m_columns = qMax(1, qMin(shown, m_tilesPerRow));
    m_rows = qMax(1, (shown + m_tilesPerRow - 1) / m_tilesPerRow);
    // Without a picture column m_cells is still empty here, so every tile is filled with nullptr.
    m_cells.resize(size_t(m_columns) * size_t(m_rows), nullptr);

    // Clamps the old current cell into the new bounds. If the remembered record is still laid out,
    // its new position wins instead.
    m_currentColumn = qBound(0, m_currentColumn, m_columns - 1);
    m_currentRow = qBound(0, m_currentRow, m_rows - 1);
    const QPoint remembered = cellOf(m_remembered);
    if (remembered.x() >= 0) {
        m_currentColumn = remembered.x();
        m_currentRow = remembered.y();
    }
    m_topRow = keptTop < m_rows ? keptTop : 0;
    updateScrollBar();
    viewport()->update();
    m_layingOut = false;
}

TGridRow *TGridPicture::recordAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return nullptr;
    // Row-major: with 6 columns, column 2 of row 1 is index 1*6+2 = 8.
    return m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
}

QString TGridPicture::pathAt(int column, int row) const
{
    const TGridRow *record = recordAt(column, row);
    // Empty when the cell has no record or the grid has no picture column.
    return record && m_pictureCell >= 0 ? record->cell(m_pictureCell) : QString();
}

QPoint TGridPicture::cellOf(const TGridRow *record) const
{
    if (!record)
        return {-1, -1};
    // A linear search. Index i maps back to (i % columns, i / columns), for instance 8 → (2, 1)
    // with 6 columns.
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] == record)
            return {int(i % size_t(m_columns)), int(i / size_t(m_columns))};
    }
    return {-1, -1};
}

bool TGridPicture::setCurrentCell(int column, int row)
{
    // Padding cells and out-of-range cells are refused, and the current cell stays as it was.
    if (!recordAt(column, row))
        return false;
    m_currentColumn = column;
    m_currentRow = row;
    ensureVisible(row);
    viewport()->update();
    return true;
}

int TGridPicture::visibleRowCount() const
{
    // A partly shown row is not counted: height 200 with tiles 80 high gives 2.
    return qMax(1, viewport()->height() / m_tileHeight);
}

void TGridPicture::setTopRow(int row)
{
    // Allows any existing row as the top row, even past the scroll bar's normal maximum.
    m_topRow = qBound(0, row, qMax(0, m_rows - 1));
    updateScrollBar();
    viewport()->update();
}

void TGridPicture::updateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    // Blocks the bar's valueChanged, so that setting the range and value here does not feed back
    // through scrollContentsBy.
    const QSignalBlocker block(bar);
    const int visible = visibleRowCount();
    // Example: 10 rows with 3 visible give range 0..7 and page step 3.
    bar->setRange(0, qMax(0, m_rows - visible));
    bar->setPageStep(visible);
    bar->setSingleStep(1);
    // The last rows can be the top row (as after a reveal) although the bar ends earlier.
    if (m_topRow > bar->maximum())
        bar->setMaximum(m_topRow);
    bar->setValue(m_topRow);
}

void TGridPicture::scrollContentsBy(int, int)
{
    // The bar's value is the top row. The pixel deltas are ignored because the view only scrolls
    // by whole rows.
    m_topRow = verticalScrollBar()->value();
    viewport()->update();
}

void TGridPicture::ensureVisible(int row)
{
    // Scrolls as little as possible. A row above the view becomes the top row, and a row below
    // becomes the last visible one: top 0, 3 visible, row 5 gives top 3.
    const int visible = visibleRowCount();
    if (row < m_topRow)
        setTopRow(row);
    else if (row >= m_topRow + visible)
        setTopRow(row - visible + 1);
}

QRect TGridPicture::tileRect(int column, int row) const
{
    // The y offset is relative to the top row, so rows above it get negative y.
    return {column * m_tileWidth, (row - m_topRow) * m_tileHeight, m_tileWidth, m_tileHeight};
}

QPoint TGridPicture::cellAt(const QPoint &point) const
{
    // Negative coordinates are rejected before dividing, because integer division truncates toward
    // zero: -10/80 would otherwise land on tile 0.
    if (point.x() < 0 || point.y() < 0)
        return {-1, -1};
    const int column = point.x() / m_tileWidth;
    const int row = m_topRow + point.y() / m_tileHeight;
    // Points beyond the last column or row give (-1, -1). Padding cells inside the range are
    // returned, and recordAt then gives nullptr for them.
    if (column >= m_columns || row >= m_rows)
        return {-1, -1};
    return {column, row};
}

void TGridPicture::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width can change the number of tiles per row.
    LayoutTiles();
}

// ---- Selection

void TGridPicture::ClearPictureSelection()
{
    m_selection.clear();
    m_selected.clear();
    viewport()->update();
}

void TGridPicture::addPictureSelection(TGridRow *record)
{
    // Null and duplicate records are ignored, so the list and the set always hold the same
    // records.
    if (!record || m_selected.contains(record))
        return;
    m_selection.append(record);
    m_selected.insert(record);
}

void TGridPicture::repaintPictures()
{
    viewport()->update();
}

void TGridPicture::setSelection(const QList<TGridRow *> &records)
{
    m_selection.clear();
    m_selected.clear();
    for (TGridRow *record : records)
        addPictureSelection(record);
    viewport()->update();
}

void TGridPicture::selectOnly(TGridRow *record)
{
    // A null record empties the selection.
    setSelection(record ? QList<TGridRow *>{record} : QList<TGridRow *>{});
}

void TGridPicture::selectRange(QPoint from, QPoint to)
{
    // A negative x, meaning no anchor is set, starts the range at the current cell.
    if (from.x() < 0)
        from = currentCell();
    // The range follows the linear tile order, not a rectangle. With 6 columns, (4,0) to (1,2)
    // covers indices 4..13, the whole middle row included. Padding nulls are skipped.
    const size_t a = size_t(from.y()) * size_t(m_columns) + size_t(from.x());
    const size_t b = size_t(to.y()) * size_t(m_columns) + size_t(to.x());
    QList<TGridRow *> records;
    for (size_t i = qMin(a, b); i <= qMax(a, b) && i < m_cells.size(); ++i) {
        if (m_cells[i])
            records.append(m_cells[i]);
    }
    setSelection(records);
}

bool TGridPicture::isCellSelected(int column, int row) const
{
    // The current tile always counts as selected. In single-select mode only the current tile
    // does.
    const bool current = column == m_currentColumn && row == m_currentRow;
    if (!m_multiSelect)
        return current;
    const TGridRow *found = recordAt(column, row);
    return current || (found && m_selected.contains(found));
}

void TGridPicture::removeFromSelection(TGridRow *record, int column, int row)
{
    m_selection.removeOne(record);
    m_selected.remove(record);
    // The current tile moves only when the removed record is the remembered one.
    if (record != m_remembered)
        return;
    // The current tile moves to the next selected tile after it, else to the nearest before it.
    const size_t at = size_t(row) * size_t(m_columns) + size_t(column);
    for (size_t i = at + 1; i < m_cells.size(); ++i) {
        if (m_cells[i] && m_selected.contains(m_cells[i])) {
            setCurrentCell(int(i % size_t(m_columns)), int(i / size_t(m_columns)));
            return;
        }
    }
    // i-- > 0 walks from at-1 down to 0 without wrapping the unsigned index.
    for (size_t i = at; i-- > 0;) {
        if (m_cells[i] && m_selected.contains(m_cells[i])) {
            setCurrentCell(int(i % size_t(m_columns)), int(i / size_t(m_columns)));
            return;
        }
    }
}

void TGridPicture::PushSelection()
{
    // An empty selection is never pushed, and nothing is pushed while the grid is busy.
    if (m_selection.isEmpty() || !m_grid || m_grid->busy())
        return;
    // Only the outermost call clears m_updating, so a nested push leaves it set. mouseReleaseEvent
    // and the grid, through isUpdating, read it to avoid reacting to this push.
    const bool setHere = !m_updating;
    m_updating = true;
    m_grid->selectRecords(m_selection);
    m_grid->RevealSelection();
    if (setHere)
        m_updating = false;
}

void TGridPicture::RevealPictureSelection()
{
    if (m_selection.isEmpty())
        return;
    const auto currentSelected = [this] {
        const TGridRow *current = recordAt(m_currentColumn, m_currentRow);
        return current && m_selected.contains(current);
    };
    // First looks for a selected tile among the fully visible rows. If one is found, it only makes
    // that tile current, unless the current tile is already selected, and does not scroll.
    const int lastVisible = qMin(m_rows, m_topRow + visibleRowCount()) - 1;
    for (int row = m_topRow; row <= lastVisible; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const TGridRow *record = recordAt(column, row);
            if (record && m_selected.contains(record)) {
                if (!currentSelected())
                    setCurrentCell(column, row);
                return;
            }
        }
    }
    // Otherwise the first selected tile in tile order sets the top row, becomes current if needed,
    // and the view takes focus.
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] && m_selected.contains(m_cells[i])) {
            const int row = int(i / size_t(m_columns));
            setTopRow(row);
            if (!currentSelected())
                setCurrentCell(int(i % size_t(m_columns)), row);
            setFocus();
            return;
        }
    }
}

void TGridPicture::revealRecord(TGridRow *record)
{
    const QPoint cell = cellOf(record);
    if (cell.x() < 0)
        return;
    // Remembering the record keeps it current across the next LayoutTiles.
    m_remembered = record;
    setCurrentCell(cell.x(), cell.y());
}

// ---- Mouse

void TGridPicture::mousePressEvent(QMouseEvent *event)
{
    // Only the left button is handled.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = cellAt(event->position().toPoint());
    TGridRow *record = recordAt(at.x(), at.y());
    // The click: the record is remembered and its hint shown as soon as it is pressed; no hint
    // without a record.
    if (!record) {
        m_hint.clear();
        viewport()->setToolTip(QString());
        return;
    }
    // The press is remembered even in single-select mode, so a relayout keeps this tile current.
    m_remembered = record;
    m_hint = record->HintText();
    // The tooltip shows the hint with CRLF line ends reduced to LF.
    viewport()->setToolTip(QString(m_hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const bool alone = !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    // In single-select mode the press moves the current tile at once, and nothing else is done.
    if (!m_multiSelect) {
        setCurrentCell(at.x(), at.y());
        return;
    }
    // With Ctrl or Shift held, the press does nothing more. mouseReleaseEvent applies the
    // modifier.
    if (!alone)
        return;
    m_anchor = at;
    m_lastDragCell = at;
    m_dragging = true;
    m_dragMoved = false;
    // Pressing an already selected tile keeps the selection, so a drag can start from it. A
    // release without moving then reduces the selection to that tile.
    if (!m_selected.contains(record)) {
        setCurrentCell(at.x(), at.y());
        selectOnly(record);
        emit rowSelected();
    }
}

void TGridPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_multiSelect || !m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = cellAt(event->position().toPoint());
    // Updates happen once per new tile under the mouse. Padding and outside points are ignored.
    if (at == m_lastDragCell || !recordAt(at.x(), at.y()))
        return;
    m_lastDragCell = at;
    m_dragMoved = true;
    setCurrentCell(at.x(), at.y());
    selectRange(m_anchor, at);
}

void TGridPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = cellAt(event->position().toPoint());
    TGridRow *record = recordAt(at.x(), at.y());
    // Selection changes are skipped while a push to the grid is running.
    if (m_multiSelect && record && !m_updating) {
        // Ctrl toggles the tile, but the last selected tile cannot be removed.
        if (event->modifiers() & Qt::ControlModifier) {
            if (!m_selected.contains(record)) {
                addPictureSelection(record);
                setCurrentCell(at.x(), at.y());
            } else if (m_selection.size() > 1) {
                removeFromSelection(record, at.x(), at.y());
            }
        } else if (event->modifiers() & Qt::ShiftModifier) {
            // Shift selects from the anchor. With no anchor yet, selectRange starts at the current
            // cell.
            selectRange(m_anchor, at);
            setCurrentCell(at.x(), at.y());
        } else if (m_dragging && m_dragMoved) {
            // The drag has already built this range. It is applied again up to the current cell.
            selectRange(m_anchor, currentCell());
        } else {
            selectOnly(record);
            setCurrentCell(at.x(), at.y());
        }
        emit rowSelected();
    }
    m_dragging = false;
    m_dragMoved = false;
    // Any release over a record pushes the selection, in single-select mode too.
    if (record) {
        PushSelection();
        viewport()->update();
    }
}

void TGridPicture::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_contextMenu)
        return;
    // The commands of the menu act on the picture under the mouse.
    if (event->reason() == QContextMenuEvent::Mouse && m_multiSelect) {
        const QPoint at = cellAt(event->pos());
        TGridRow *record = recordAt(at.x(), at.y());
        // A right click outside the selection replaces the selection with that tile. A click
        // inside it, or a menu opened by keyboard, keeps the selection.
        if (record && !m_selected.contains(record)) {
            setCurrentCell(at.x(), at.y());
            selectOnly(record);
            PushSelection();
        }
    }
    m_contextMenu->popup(event->globalPos());
}

void TGridPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is handled as a plain press first.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void TGridPicture::wheelEvent(QWheelEvent *event)
{
    // Wheel deltas are collected until a full step of 120 (one wheel notch) builds up, so
    // high-resolution wheels still move whole rows. Example: 240 gives 2 steps up, and the
    // remainder is kept.
    m_wheelDelta += event->angleDelta().y();
    const int steps = m_wheelDelta / 120;
    if (steps == 0)
        return;
    m_wheelDelta -= steps * 120;
    // The wheel moves the current tile, not only the view. Moving away from the user goes up.
    const int row = qBound(0, m_currentRow - steps, m_rows - 1);
    // When the target cell is padding in the last row, nothing moves.
    if (!setCurrentCell(m_currentColumn, row))
        return;
    if (m_multiSelect) {
        selectOnly(recordAt(m_currentColumn, m_currentRow));
        PushSelection();
    }
    viewport()->update();
}

// ---- Keys

bool TGridPicture::moveCurrent(int key, Qt::KeyboardModifiers)
{
    int column = m_currentColumn;
    int row = m_currentRow;
    switch (key) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        // Page keys move by the fully visible row count, clamped to the first or last row.
        row = qMax(0, row - visibleRowCount());
        break;
    case Qt::Key_PageDown:
        row = qMin(m_rows - 1, row + visibleRowCount());
        break;
    default:
        return false;
    }
    return setCurrentCell(column, row);
}

void TGridPicture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Shift) {
        // The first Shift press, not its auto-repeats, anchors a range at the current tile and
        // makes that tile the selection. m_shiftRange stops re-anchoring until Shift is released.
        if (m_multiSelect && !event->isAutoRepeat() && !m_shiftRange) {
            m_shiftRange = true;
            m_anchor = currentCell();
            selectOnly(recordAt(m_currentColumn, m_currentRow));
            emit rowSelected();
        }
        return;
    }
    if (key == Qt::Key_End) {
        // Takes the last row's rightmost filled tile, since the row may end in padding.
        const int row = m_rows - 1;
        for (int column = m_columns - 1; column >= 0; --column) {
            if (setCurrentCell(column, row))
                break;
        }
        return;
    }
    if (key == Qt::Key_Home) {
        setCurrentCell(0, 0);
        return;
    }
    // Right on the last column wraps to the first tile of the next row. Left on the first column
    // wraps back likewise.
    if (key == Qt::Key_Right && m_currentColumn == m_columns - 1 && m_currentRow < m_rows - 1) {
        setCurrentCell(0, m_currentRow + 1);
        return;
    }
    if (key == Qt::Key_Left && m_currentColumn == 0 && m_currentRow > 0) {
        setCurrentCell(m_columns - 1, m_currentRow - 1);
        return;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!m_grid)
            return;
        // Type-ahead through the grid, stamped with the milliseconds since construction. A result
        // below 1 means no match.
        const int row = m_grid->letterTyped(QChar(u'A' + (key - Qt::Key_A)), m_clock.elapsed());
        if (row < 1)
            return;
        TGridRow *record = m_grid->RecordAt(row);
        // When RecordAt gives no record for that row, the first record AddGroupRecords collects
        // for it is used. An empty list gives nullptr, which cellOf turns into (-1, -1).
        if (!record) {
            QList<TGridRow *> groupRecords;
            m_grid->AddGroupRecords(row, groupRecords);
            record = groupRecords.value(0);
        }
        const QPoint at = cellOf(record);
        if (at.x() >= 0) {
            setCurrentCell(at.x(), at.y());
            if (m_multiSelect) {
                selectOnly(record);
                PushSelection();
            }
        }
        return;
    }
    // Only the keys that reach this point are emitted as keyPressed. Shift, Home, End, the wraps
    // and letters are not.
    moveCurrent(key, event->modifiers());
    emit keyPressed(event);
}

void TGridPicture::keyReleaseEvent(QKeyEvent *event)
{
    // In single-select mode releases do nothing, and navigation only moves the current tile.
    if (event->isAutoRepeat() || !m_multiSelect)
        return;
    const int key = event->key();
    if (key == Qt::Key_Shift) {
        m_shiftRange = false;
        return;
    }
    if (!isNavigationKey(key))
        return;
    // Without Shift the current tile becomes the only selection. With Shift and an anchor, the
    // range from the anchor is selected. The selection is then pushed after every navigation key.
    if (!(event->modifiers() & Qt::ShiftModifier))
        selectOnly(recordAt(m_currentColumn, m_currentRow));
    else if (m_anchor.x() >= 0)
        selectRange(m_anchor, currentCell());
    PushSelection();
    emit rowSelected();
}

// ---- Painting

void TGridPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    TPictureTilePainter tiles(*this, painter);
    const QRect area = event->rect();
    const QColor background = palette().color(QPalette::Base);
    // Only rows that meet the dirty rectangle are visited: top row 3, tiles 80 high, dirty top 100
    // give first row 4.
    const int firstRow = m_topRow + qMax(0, area.top()) / m_tileHeight;
    const int lastRow = qMin(m_rows - 1, m_topRow + area.bottom() / m_tileHeight);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const QRect tile = tileRect(column, row);
            if (tile.intersects(area))
                tiles.paint(column, row, tile);
        }
    }
    // Beyond the tiles: the view's colour.
    const int right = m_columns * m_tileWidth;
    const int bottom = (m_rows - m_topRow) * m_tileHeight;
    // The right strip covers the full height, so the bottom strip only needs to span the tile
    // columns.
    if (right < viewport()->width())
        painter.fillRect(QRect(right, 0, viewport()->width() - right, viewport()->height()), background);
    if (bottom < viewport()->height())
        painter.fillRect(QRect(0, bottom, right, viewport()->height() - bottom), background);
}
