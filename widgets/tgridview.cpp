/*
 * Draws a TGrid in a scroll area and turns mouse, wheel and key input into calls on that grid. Row
 * 0 is the header and data rows start at 1; each row takes rowPitch, the row height plus a
 * one-pixel line. Columns scroll by whole grid columns: m_leftColumn is the first column in view
 * and is also the horizontal bar's value, while the vertical bar's value is the grid's top row
 * minus 1. A press chooses a Drag mode, and the moves and the release that follow act on that
 * mode. The column menu is rebuilt from the grid each time it opens.
 */
#include "tgridview.h"

#include "tgridpainter.h"
#include "tgridpopup.h"
#include "tgridrow.h"
#include "thint.h"
#include "tsystemcolors.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

// A column is never sized narrower than this by dragging its edge.
constexpr int MinimumDraggedWidth = 5;

// True for the keys that move the current row. keyPressEvent handles them, and keyReleaseEvent
// reports their release to the grid.
bool isRowKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// Row keys plus Left and Right. A release of any of these without Shift tells the grid which row
// the keys reached.
bool isNavigationKey(int key)
{
    return isRowKey(key) || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

TGridView::TGridView(QWidget *parent) : QAbstractScrollArea(parent), m_popup(new TGridPopup(this))
{
    // Strong focus lets both a click and Tab bring key input. Mouse tracking delivers moves with
    // no button held, and those moves set the sizing cursor and the hint.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    // Choices reach the grid only while one is set. m_grid is a QPointer, so a destroyed grid
    // reads as null here.
    connect(m_popup, &TGridPopup::chosen, this, [this](const TGridMenuItem &item) {
        if (m_grid)
            m_grid->chooseMenuItem(item);
    });
    // The grid gets the time of the input that closed the menu, so its mayOpenColumnMenu check in
    // openColumnMenu can refuse a click that comes straight after. The button is then drawn
    // released.
    connect(m_popup, &TGridPopup::closed, this, [this](qint64 timestamp) {
        if (m_grid)
            m_grid->columnMenuClosed(timestamp);
        m_buttonPressed = false;
        viewport()->update(columnButtonRect());
    });
}

TGridView::~TGridView() = default;

void TGridView::setGrid(TGrid *grid)
{
    // Every connection from the old grid to this view is dropped, so a grid no longer shown cannot
    // repaint or scroll the view. The scroll position and any drag are reset below.
    if (m_grid)
        disconnect(m_grid, nullptr, this, nullptr);
    m_grid = grid;
    m_leftColumn = 0;
    m_drag = Drag::None;
    if (m_grid) {
        connect(m_grid, &TGrid::layoutChanged, this, &TGridView::relayout);
        connect(m_grid, &TGrid::rowsChanged, this, &TGridView::updateRows);
        // The old focus row is repainted before m_focusRow changes, then the new row is repainted
        // and scrolled into view.
        connect(m_grid, &TGrid::currentRowChanged, this, [this](int row) {
            updateRows(m_focusRow, m_focusRow);
            m_focusRow = row;
            updateRows(row, row);
            ensureRowVisible(row);
        });
        connect(m_grid, &TGrid::topRowChanged, this, &TGridView::setTopRow);
        connect(m_grid, &QObject::destroyed, this, [this] { relayout(); });
        // Focus tracking starts from the new grid's current row.
        m_focusRow = m_grid->currentRow();
    }
    relayout();
}

void TGridView::setDefaultRowHeight(int pixels)
{
    // Heights below 1 become 1, so rowPitch is at least 2 and the geometry code never divides by
    // zero.
    m_rowHeight = std::max(1, pixels);
    relayout();
}

QFont TGridView::fixedRowFont() const
{
    // A font set once stays in use; until then the bold header font follows later changes to the
    // view's font.
    if (m_headerFontSet)
        return m_headerFont;
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

void TGridView::setFixedRowFont(const QFont &font)
{
    m_headerFont = font;
    m_headerFontSet = true;
    viewport()->update();
}

void TGridView::setImageList(const QList<QPixmap> &images)
{
    m_images = images;
    viewport()->update();
}

QMenu *TGridView::contextMenu() const
{
    return m_contextMenu;
}

void TGridView::setContextMenu(QMenu *menu)
{
    m_contextMenu = menu;
}

void TGridView::setHint(const QString &hint)
{
    m_hint = hint;
}

QString TGridView::fittedHeaderText(const QString &text, const QFontMetrics &metrics, int width)
{
    // The cutting itself is done by TGridPainter; the view only exposes it as a public static.
    return TGridPainter::fittedHeaderText(text, metrics, width);
}

// ---- Geometry

int TGridView::lastRow() const
{
    // The data rows run from 1 to rowCount - 1, because rowCount includes header row 0.
    return m_grid ? m_grid->rowCount() - 1 : 1;
}

int TGridView::visibleRowCount() const
{
    // Counts the rows that fit below the header. With height 18 (pitch 19) and a 200-pixel
    // viewport, (200 - 18) / 19 = 9. The result is at least 1 even when the viewport is shorter
    // than the header.
    return std::max(1, (viewport()->height() - m_rowHeight) / rowPitch());
}

int TGridView::maxTopRow() const
{
    // The highest top row that still fills the view down to the last row: 100 data rows with 9
    // visible give 92. The result is 1 when all rows fit.
    return std::max(1, lastRow() - visibleRowCount() + 1);
}

int TGridView::rowTop(int row) const
{
    // The header stays pinned at the top. Data row r sits (r - top + 1) pitches down, so with
    // pitch 19 and top 5, row 7 starts at 57.
    if (row == 0)
        return 0;
    const int top = m_grid ? m_grid->topRow() : 1;
    return (row - top + 1) * rowPitch();
}

int TGridView::rowAt(int y) const
{
    // The whole first pitch, including its lower line, is the header. A negative y lies outside
    // every row.
    if (y < rowPitch())
        return y >= 0 ? 0 : -1;
    // Example: pitch 19, top row 5 and y = 40 give 5 + 2 - 1 = 6.
    const int row = (m_grid ? m_grid->topRow() : 1) + y / rowPitch() - 1;
    // The line below a row belongs to it.
    return row <= lastRow() ? row : -1;
}

int TGridView::columnLeft(int gridColumn) const
{
    // Columns left of the scroll position are out of view and have no left edge.
    if (!m_grid || gridColumn < m_leftColumn)
        return -1;
    int x = 0;
    // Each column takes its width plus a one-pixel line, counted from m_leftColumn. Widths 50 and
    // 30 put the next column at 82.
    for (int c = m_leftColumn; c < gridColumn; ++c)
        x += m_grid->gridColumnWidth(c) + 1;
    return x;
}

int TGridView::columnAt(int x) const
{
    if (!m_grid || x < 0)
        return -1;
    int right = 0;
    // Uses the same one-pixel lines as columnLeft, so an x on a column's right line still belongs
    // to that column. Columns left of m_leftColumn are never returned.
    for (int c = m_leftColumn; c < m_grid->gridColumnCount(); ++c) {
        right += m_grid->gridColumnWidth(c) + 1;
        if (x < right)
            return c;
    }
    return -1;
}

QRect TGridView::cellRect(int row, int gridColumn) const
{
    const int left = columnLeft(gridColumn);
    // A column out of view on the left, or past the last column, gives an empty rect, which
    // contains no point.
    if (left < 0 || gridColumn >= (m_grid ? m_grid->gridColumnCount() : 0))
        return {};
    return {left, rowTop(row), m_grid->gridColumnWidth(gridColumn), m_rowHeight};
}

QRect TGridView::columnButtonRect() const
{
    if (!m_grid || !m_grid->hasColumnButton() || m_grid->gridColumnCount() == 0)
        return {};
    // The button sits in the header cell of the last column. When that column is scrolled out of
    // view or is narrower than a row height, the rect is empty and no point hits it.
    const QRect cell = cellRect(0, m_grid->gridColumnCount() - 1);
    if (cell.width() < m_rowHeight)
        return {};
    // A square of one row height at the cell's right end, inset by 2 pixels.
    return {cell.right() - m_rowHeight + 3, cell.top() + 2, m_rowHeight - 4, m_rowHeight - 4};
}

bool TGridView::isNodeColumn(int gridColumn) const
{
    // There is a node column only in a grouped grid, and it is always grid column 0.
    return m_grid && m_grid->IsGrouped() && gridColumn == 0;
}

int TGridView::sizingEdgeAt(int x) const
{
    // Columns can be sized only in the grid's CustomMode.
    if (!m_grid || !m_grid->CustomMode)
        return -1;
    const int count = m_grid->gridColumnCount();
    // The last column fills the view, or carries the menu button at its right end.
    const bool lastSized = !m_grid->AdjustColsOnResize && !m_grid->hasColumnButton();
    // Each edge's zone runs from 3 pixels left to 2 pixels right of it, and once x lies left of a
    // zone, no later edge can match. Example: widths 50 and 30 from column 0 give edges at 50 and
    // 81, so x = 48 hits column 0 and x = 60 hits none.
    for (int c = m_leftColumn; c < count; ++c) {
        const int edge = columnLeft(c) + m_grid->gridColumnWidth(c);
        if (x < edge - 3)
            return -1;
        if (x <= edge + 2)
            return isNodeColumn(c) || (c == count - 1 && !lastSized) ? -1 : c;
    }
    return -1;
}

void TGridView::setLeftColumn(int gridColumn)
{
    // The range is the one updateScrollBars set. The bar is moved with its signals blocked so
    // scrollContentsBy does not run again.
    const int column = std::clamp(gridColumn, 0, horizontalScrollBar()->maximum());
    if (column == m_leftColumn)
        return;
    m_leftColumn = column;
    const QSignalBlocker block(horizontalScrollBar());
    horizontalScrollBar()->setValue(column);
    viewport()->update();
}

// ---- Keeping in step with the grid

void TGridView::relayout()
{
    // With no grid, both bars get an empty range and paintEvent fills the view with the base
    // colour.
    if (!m_grid) {
        m_leftColumn = 0;
        updateScrollBars();
        viewport()->update();
        return;
    }
    // The left column may be past the end after columns were removed.
    m_leftColumn = std::clamp(m_leftColumn, 0, std::max(0, m_grid->gridColumnCount() - 1));
    // Steps run in order: the grid learns how many rows fit, the last column is fitted to the
    // width, and only then are the scroll ranges computed from the fitted widths.
    m_grid->setVisibleRowCount(visibleRowCount());
    fitColumns();
    updateScrollBars();
    viewport()->update();
}

void TGridView::fitColumns()
{
    // The viewport is what the columns fill: scroll bars and frame are already outside it.
    if (m_grid)
        m_grid->fitLastColumn(viewport()->width(), m_leftColumn, false, 0, false);
}

void TGridView::updateScrollBars()
{
    QScrollBar *vertical = verticalScrollBar();
    QScrollBar *horizontal = horizontalScrollBar();
    // Blocked signals keep the range and value changes from calling scrollContentsBy, which would
    // write the bar values back into the grid.
    const QSignalBlocker blockVertical(vertical);
    const QSignalBlocker blockHorizontal(horizontal);
    if (!m_grid) {
        vertical->setRange(0, 0);
        horizontal->setRange(0, 0);
        return;
    }
    const int visible = visibleRowCount();
    // The top row is clamped first, since the rows or the viewport height may have shrunk. The bar
    // value is top - 1, so bar value 0 means row 1.
    const int top = std::clamp(m_grid->topRow(), 1, maxTopRow());
    m_grid->setTopRow(top);
    vertical->setRange(0, maxTopRow() - 1);
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);
    vertical->setValue(top - 1);

    // Scrolled by whole columns, until the last one is in view.
    const int count = m_grid->gridColumnCount();
    int maxLeft = std::max(0, count - 1);
    int width = 0;
    // Columns are added from the right until they overflow the viewport. Example: viewport 100
    // with widths 60, 40, 30 gives 31, then 72, then 133 > 100, so maxLeft is 1. The trailing line
    // of the last column is not counted.
    for (int c = count - 1; c >= 0; --c) {
        width += m_grid->gridColumnWidth(c) + 1;
        if (width - 1 > viewport()->width())
            break;
        maxLeft = c;
    }
    horizontal->setRange(0, maxLeft);
    horizontal->setPageStep(1);
    horizontal->setSingleStep(1);
    horizontal->setValue(m_leftColumn);
}

void TGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many rows fit and the width the last column must fill.
    relayout();
}

void TGridView::scrollContentsBy(int, int)
{
    // This runs only for a bar the user moved, because the code's own bar changes block signals.
    // The deltas are ignored and the view is rebuilt from the bar values.
    m_leftColumn = horizontalScrollBar()->value();
    if (m_grid)
        m_grid->setTopRow(verticalScrollBar()->value() + 1);
    viewport()->update();
}

void TGridView::updateRows(int first, int last)
{
    if (!m_grid)
        return;
    // The rows may come in either order.
    if (first > last)
        std::swap(first, last);
    const int top = m_grid->topRow();
    first = std::max(first, top);
    // Only rows in view are repainted. Row top + visibleRowCount, just below the full rows, may be
    // partly shown.
    last = std::min(last, top + visibleRowCount());
    if (first > last)
        return;
    // The lines above and below belong to the frame of a selected row.
    const int y = rowTop(first) - 1;
    // rowTop(last + 1) is the top of the next row. Example: pitch 19, top 5, row 6 gives y = 37
    // and height 57 - 37 = 20.
    viewport()->update(QRect(0, y, viewport()->width(), rowTop(last + 1) - y));
}

void TGridView::setTopRow(int row)
{
    if (!m_grid)
        return;
    // Repaints only on a real change, but the clamped row is always written back to the grid and
    // the bar, so an out-of-range request is corrected in both.
    const int top = std::clamp(row, 1, maxTopRow());
    if (top != m_grid->topRow())
        viewport()->update();
    m_grid->setTopRow(top);
    const QSignalBlocker block(verticalScrollBar());
    verticalScrollBar()->setValue(top - 1);
}

void TGridView::ensureRowVisible(int row)
{
    // The header, or no row at all, never scrolls the view.
    if (!m_grid || row < 1)
        return;
    const int top = m_grid->topRow();
    // Scrolls as little as it can: a row above the view becomes the top row, and a row below
    // becomes the bottom row. With 9 visible, row 20 gives top 12.
    if (row < top)
        setTopRow(row);
    else if (row >= top + visibleRowCount())
        setTopRow(row - visibleRowCount() + 1);
}

void TGridView::setCurrentRow(int row)
{
    // Out-of-range rows are ignored here, whereas moveCurrentTo clamps them.
    if (!m_grid || row < 1 || row > lastRow())
        return;
    updateRows(m_focusRow, m_focusRow);
    m_grid->setCurrentRow(row);
    m_focusRow = row;
    updateRows(row, row);
    ensureRowVisible(row);
}

void TGridView::moveCurrentTo(int row)
{
    // Keys use this path, so moving past either end stops at row 1 or at the last row.
    setCurrentRow(std::clamp(row, 1, lastRow()));
}

void TGridView::CopyToClipboard()
{
    if (m_grid)
        QGuiApplication::clipboard()->setText(m_grid->clipboardText());
}

// ---- Painting

void TGridView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    if (!m_grid) {
        painter.fillRect(event->rect(), palette().color(QPalette::Base));
        return;
    }
    // TGridPainter is a friend class that reads the view's geometry; it paints only the dirty
    // rect.
    TGridPainter(*this, painter).paint(event->rect());
}

// ---- Hints

QString TGridView::hintAt(const QPoint &pos) const
{
    // The view's own hint applies everywhere except the column-menu button and the node column's
    // header cell, where the grid supplies the hint.
    if (!m_grid)
        return m_hint;
    if (columnButtonRect().contains(pos))
        return m_grid->columnButtonHint();
    if (rowAt(pos.y()) == 0 && isNodeColumn(columnAt(pos.x())))
        return m_grid->nodeHeaderHint();
    return m_hint;
}

void TGridView::showHintAt(const QPoint &pos)
{
    const QString hint = longHint(hintAt(pos));
    // hintChanged fires only when the long part differs from the one last sent, so moves within
    // one area emit nothing. The tooltip is hidden on a change so an old short hint does not
    // linger.
    if (hint != m_shownHint) {
        m_shownHint = hint;
        emit hintChanged(hint);
        QToolTip::hideText();
    }
}

bool TGridView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The tooltip shows the short part of the hint at the mouse. Returning true keeps the
        // event from the default handling.
        const QString text = shortHint(hintAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    case QEvent::Leave:
        // Leaving the viewport clears the status hint once, and the event then goes on to the
        // default handling.
        if (!m_shownHint.isEmpty()) {
            m_shownHint.clear();
            emit hintChanged(QString());
        }
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TGridView::contextMenuEvent(QContextMenuEvent *event)
{
    // Over the column-menu button the context menu is set aside.
    if (!m_contextMenu || columnButtonRect().contains(event->pos()))
        return;
    // The commands of the menu act on the row under the mouse.
    if (m_grid && event->reason() == QContextMenuEvent::Mouse)
        m_grid->contextClicked(rowAt(event->pos().y()));
    // The menu opens even with no grid set; only the row notice above needs a grid.
    m_contextMenu->popup(event->globalPos());
}

// ---- Mouse

void TGridView::mousePressEvent(QMouseEvent *event)
{
    // Only the left button acts here; right clicks arrive as contextMenuEvent.
    if (!m_grid || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    const int column = columnAt(pos.x());
    // The press cell is kept so the release can tell a click, with press and release on the same
    // cell, from a drag.
    m_pressRow = row;
    m_pressColumn = column;
    m_drag = Drag::None;
    if (row == 0) {
        // The button takes precedence over sizing and moving, and works even while the grid is
        // busy.
        if (columnButtonRect().contains(pos)) {
            m_drag = Drag::Button;
            m_buttonPressed = true;
            viewport()->update(columnButtonRect());
            return;
        }
        // While the grid is busy, the header neither sizes, moves nor sorts.
        if (m_grid->busy())
            return;
        // In a fixed grid a header is only clicked (to sort), never sized or moved.
        const int edge = m_grid->CustomMode ? sizingEdgeAt(pos.x()) : -1;
        // A press within an edge zone sizes that column. A press anywhere else on a header, other
        // than the node column, waits to become either a move or a sort click.
        if (edge >= 0) {
            m_drag = Drag::Sizing;
            m_dragColumn = edge;
            m_dragStartX = pos.x();
            m_dragStartWidth = m_grid->gridColumnWidth(edge);
        } else if (column >= 0 && !isNodeColumn(column)) {
            m_drag = Drag::MovePending;
            m_dragColumn = column;
            m_dragStartX = pos.x();
        }
        return;
    }
    if (row < 0)
        return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // With Shift held and a shift range open, the range is stretched from the anchor taken at
    // Shift's press to the clicked row, before the grid sees the press.
    if (shift && m_grid->shiftRangeActive())
        m_grid->setShiftRange(m_shiftAnchor, row);
    m_grid->mouseDown(row, ctrl, shift);
    // Moves with the button down then extend the selection through dragRowsTo.
    m_drag = Drag::Rows;
    m_lastDragRow = row;
    m_dragged = false;
}

void TGridView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_grid)
        return;
    const QPoint pos = event->position().toPoint();
    switch (m_drag) {
    case Drag::None: {
        // With no drag, a move only sets the cursor over a sizing edge and updates the hint.
        const bool sizing =
            rowAt(pos.y()) == 0 && !columnButtonRect().contains(pos) && sizingEdgeAt(pos.x()) >= 0;
        if (sizing)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        showHintAt(pos);
        return;
    }
    case Drag::Button: {
        const bool over = columnButtonRect().contains(pos);
        // The button shows as pressed only while the mouse stays over it.
        if (over != m_buttonPressed) {
            m_buttonPressed = over;
            viewport()->update(columnButtonRect());
        }
        return;
    }
    case Drag::Sizing: {
        // The width follows the mouse from the press: start width 80, press at 200 and mouse at
        // 170 give 50, never less than MinimumDraggedWidth.
        const int width = std::max(MinimumDraggedWidth, m_dragStartWidth + pos.x() - m_dragStartX);
        if (width != m_grid->gridColumnWidth(m_dragColumn)) {
            m_grid->setGridColumnWidth(m_dragColumn, width);
            // The scroll range is recomputed because the total width changed. The grid stores the
            // widths only at release.
            updateScrollBars();
            viewport()->update();
        }
        return;
    }
    case Drag::MovePending:
        // A header press becomes a move only after the mouse travels the platform's drag distance,
        // and only in CustomMode. Until then, the release counts as a sort click.
        if (!m_grid->CustomMode || std::abs(pos.x() - m_dragStartX) < QApplication::startDragDistance())
            return;
        m_drag = Drag::Moving;
        viewport()->setCursor(Qt::SizeHorCursor);
        [[fallthrough]];
    case Drag::Moving:
        dragColumnTo(pos);
        return;
    case Drag::Rows:
        // A move without the left button held does not drag.
        if (event->buttons() & Qt::LeftButton)
            dragRowsTo(pos);
        return;
    }
}

void TGridView::dragColumnTo(const QPoint &pos)
{
    // Over the menu button a move is cancelled.
    if (columnButtonRect().contains(pos)) {
        m_drag = Drag::None;
        m_moveTarget = -1;
        viewport()->unsetCursor();
        viewport()->update(QRect(0, 0, viewport()->width(), rowPitch()));
        return;
    }
    int target = columnAt(pos.x());
    // Past the columns, the target is the left-most column in view when the mouse is left of the
    // viewport, and otherwise the last column. The node column is never a target, so a release
    // there moves nothing.
    if (target < 0)
        target = pos.x() < 0 ? m_leftColumn : m_grid->gridColumnCount() - 1;
    if (isNodeColumn(target))
        target = -1;
    if (target != m_moveTarget) {
        m_moveTarget = target;
        // Only the header band is repainted, and only when the target changes.
        viewport()->update(QRect(0, 0, viewport()->width(), rowPitch()));
    }
}

void TGridView::dragRowsTo(const QPoint &pos)
{
    // Beyond the rows in view the view scrolls by a row.
    int row = rowAt(pos.y());
    const int top = m_grid->topRow();
    if (pos.y() < rowPitch()) {
        row = std::max(1, top - 1);
    } else if (row < 0 || pos.y() >= viewport()->height()) {
        // Above the data rows the row before the top is chosen. Below the last row or below the
        // viewport, the row just past the view is chosen, capped at the last row. Each move
        // therefore scrolls at most one row.
        row = std::min(lastRow(), top + visibleRowCount());
    }
    // The grid is called only when the row changes.
    if (row < 1 || row == m_lastDragRow)
        return;
    m_lastDragRow = row;
    m_dragged = true;
    ensureRowVisible(row);
    m_grid->mouseDragTo(row);
}

void TGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // m_drag is cleared before any branch, so every release ends whatever drag was under way.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    switch (drag) {
    case Drag::None:
        return;
    case Drag::MovePending:
        // A header clicked without moving it sorts on its column.
        if (rowAt(pos.y()) == 0 && columnAt(pos.x()) == m_dragColumn)
            m_grid->sortFirstOn(m_dragColumn);
        return;
    case Drag::Button:
        m_buttonPressed = false;
        viewport()->update(columnButtonRect());
        // The menu opens only on a release over the button, and the release time goes along for
        // the reopen check.
        if (columnButtonRect().contains(pos))
            openColumnMenu(qint64(event->timestamp()));
        return;
    case Drag::Sizing:
        // Widths are stored once, at the end of a sizing drag, and the last column is then
        // refitted.
        m_grid->storeWidths();
        relayout();
        return;
    case Drag::Moving: {
        viewport()->unsetCursor();
        const int target = m_moveTarget;
        m_moveTarget = -1;
        viewport()->update();
        // Dropping a column on itself or on no target leaves the columns as they were.
        if (target >= 0 && target != m_dragColumn)
            m_grid->moveColumn(m_dragColumn, target);
        return;
    }
    case Drag::Rows:
        break;
    }
    int row = rowAt(pos.y());
    // A selecting drag released outside the rows ends at the last row it reached.
    if (row < 1 && m_dragged)
        row = m_lastDragRow;
    const int column = columnAt(pos.x());
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Every row press is matched by a mouseUp, even one off the rows, in which case row is -1 or
    // 0.
    m_grid->mouseUp(row, ctrl, shift);
    m_dragged = false;
    // Node and check-box clicks need press and release on the same cell with no Ctrl or Shift.
    if (row < 1 || row != m_pressRow || column != m_pressColumn || ctrl || shift)
        return;
    if (isNodeColumn(column)) {
        m_grid->nodeClicked(row, qint64(event->timestamp()));
    } else if (const TGridColumn *cellColumn = m_grid->ColumnAt(column);
               cellColumn && cellColumn->CellKind == 1 && m_grid->checkBoxClicked(row, column)) {
        emit checkBoxClicked(row, column);
    }
}

void TGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    if (row == 0 && !columnButtonRect().contains(pos)) {
        // On a column's right edge (1 pixel before to 5 after): the widest text of the column.
        const int count = m_grid->gridColumnCount();
        for (int c = m_leftColumn; c < count; ++c) {
            const int edge = columnLeft(c) + m_grid->gridColumnWidth(c);
            if (pos.x() < edge - 1)
                break;
            // Columns with no ColumnAt object are skipped, and the first matching edge wins.
            if (pos.x() <= edge + 5 && m_grid->ColumnAt(c)) {
                const QFontMetrics header(fixedRowFont());
                const QFontMetrics cells(font());
                // The grid picks the texts and gets their widths from this callback: header texts
                // are measured in the header font, cell texts in the view font. relayout then
                // refits the columns and the bars.
                m_grid->autoSizeColumn(c, [&](const QString &text, bool isHeader) {
                    return (isHeader ? header : cells).horizontalAdvance(text);
                });
                relayout();
                return;
            }
        }
        if (isNodeColumn(columnAt(pos.x())))
            m_grid->nodeHeaderDoubleClicked();
        return;
    }
    // Outside the header, a double click first acts as a press, so the row is selected before
    // doubleClicked goes out.
    mousePressEvent(event);
    if (row >= 1)
        emit doubleClicked(row);
}

void TGridView::wheelEvent(QWheelEvent *event)
{
    if (!m_grid)
        return;
    // Deltas are summed so a high-resolution wheel that sends less than 120 (one notch) per event
    // still moves after enough steps. The rest is kept: 60 then 90 give 150, one step, with 30
    // kept.
    m_wheelDelta += event->angleDelta().y();
    const int steps = m_wheelDelta / 120;
    if (steps == 0)
        return;
    m_wheelDelta -= steps * 120;
    // The wheel moves the current row, not just the view, and turning up (positive delta) moves
    // toward row 1.
    const int row = std::clamp(m_grid->currentRow() - steps, 1, lastRow());
    if (row == m_grid->currentRow())
        return;
    m_grid->wheelMovedTo(row);
    ensureRowVisible(row);
}

// ---- Keys

void TGridView::keyPressEvent(QKeyEvent *event)
{
    if (!m_grid) {
        // With no grid, every key goes to the owner.
        emit keyPressed(event);
        return;
    }
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Shift) {
        if (!event->isAutoRepeat()) {
            // The first real Shift press fixes the anchor at the current row, unless a shift range
            // is already open.
            if (!m_grid->shiftRangeActive())
                m_shiftAnchor = m_grid->currentRow();
            m_grid->shiftPressed();
        }
        return;
    }
    if (isRowKey(key)) {
        const int current = m_grid->currentRow();
        const int page = visibleRowCount();
        int row = current;
        switch (key) {
        case Qt::Key_Up:
            row = current - 1;
            break;
        case Qt::Key_Down:
            row = current + 1;
            break;
        case Qt::Key_PageUp:
            row = current - page;
            // Page keys scroll by a page as well as moving the current row, so the current row
            // keeps its place on screen.
            setTopRow(m_grid->topRow() - page);
            break;
        case Qt::Key_PageDown:
            row = current + page;
            setTopRow(m_grid->topRow() + page);
            break;
        case Qt::Key_Home:
            row = 1;
            break;
        case Qt::Key_End:
            row = lastRow();
            // End also scrolls back to the first column.
            setLeftColumn(0);
            break;
        }
        moveCurrentTo(row);
        // Shift with a row key stretches the open range from the anchor to the new current row.
        if ((modifiers & Qt::ShiftModifier) && m_grid->shiftRangeActive())
            m_grid->setShiftRange(m_shiftAnchor, m_grid->currentRow());
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        setLeftColumn(m_leftColumn + (key == Qt::Key_Left ? -1 : 1));
        return;
    }
    // Plain letters, with no Ctrl, Alt or Meta, go to the grid as capitals along with their time;
    // Shift makes no difference.
    if (key >= Qt::Key_A && key <= Qt::Key_Z &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        m_grid->letterTyped(QChar(u'A' + (key - Qt::Key_A)), qint64(event->timestamp()));
        return;
    }
    emit keyPressed(event);
}

void TGridView::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeated releases are ignored, so only the real release is reported.
    if (!m_grid || event->isAutoRepeat())
        return;
    const int key = event->key();
    if (key == Qt::Key_Shift)
        m_grid->shiftReleased();
    else if (isNavigationKey(key) && !(event->modifiers() & Qt::ShiftModifier))
        m_grid->navigationKeyReleased(m_grid->currentRow());
    else
        m_grid->keyReleased();
}

void TGridView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Focus changes repaint the current row so its look follows the focus.
    if (m_grid)
        updateRows(m_grid->currentRow(), m_grid->currentRow());
}

void TGridView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    if (m_grid)
        updateRows(m_grid->currentRow(), m_grid->currentRow());
}

// ---- Column menu

void TGridView::openColumnMenu(qint64 timestamp)
{
    // The grid decides from the time whether the menu may open.
    if (!m_grid || !m_grid->hasColumnButton() || !m_grid->mayOpenColumnMenu(timestamp))
        return;
    const QRect button = columnButtonRect();
    if (button.isEmpty())
        return;
    // The menu is rebuilt before it is placed, so it shows the grid's current menu and sizeHint
    // below measures the new entries.
    m_popup->build(m_grid->columnMenu());
    // Its right edge 2 pixels right of the button's bottom-right corner, and 2 pixels below it.
    const QPoint corner = viewport()->mapToGlobal(button.bottomRight() + QPoint(3, 3));
    // The popup is right-aligned under the button by taking its width from its size hint.
    m_popup->popup(QPoint(corner.x() - m_popup->sizeHint().width(), corner.y()));
}
