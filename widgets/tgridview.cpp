#include "tgridview.h"

#include "tgradient.h"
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
#include <QPixmapCache>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

// Backgrounds of rows, header cells and the empty area are painted in this many bands.
constexpr int GradientBands = 32;
// A column is never sized narrower than this by dragging its edge.
constexpr int MinimumDraggedWidth = 5;
const QColor FixedColor(255, 255, 255);

// The node glyphs and check boxes, kept in the application's pixmap cache.
QPixmap resourcePixmap(const char *name)
{
    const QString path = QStringLiteral(":/grid/%1.png").arg(QLatin1String(name));
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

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

bool isNavigationKey(int key)
{
    return isRowKey(key) || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

// The colours a row is painted with.
struct TGridView::RowColours
{
    QColor top;
    QColor bottom; // invalid: a plain fill
    QColor text;
    bool bold = false;
    bool italic = false;
    bool frame = false; // the rounded frame of a gradient selection
};

TGridView::TGridView(QWidget *parent) : QAbstractScrollArea(parent), m_popup(new TGridPopup(this))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    connect(m_popup, &TGridPopup::chosen, this, [this](const TGridMenuItem &item) {
        if (m_grid)
            m_grid->chooseMenuItem(item);
    });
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
    if (m_grid)
        disconnect(m_grid, nullptr, this, nullptr);
    m_grid = grid;
    m_leftColumn = 0;
    m_drag = Drag::None;
    if (m_grid) {
        connect(m_grid, &TGrid::layoutChanged, this, &TGridView::relayout);
        connect(m_grid, &TGrid::rowsChanged, this, &TGridView::updateRows);
        connect(m_grid, &TGrid::currentRowChanged, this, [this](int row) {
            updateRows(m_focusRow, m_focusRow);
            m_focusRow = row;
            updateRows(row, row);
            ensureRowVisible(row);
        });
        connect(m_grid, &TGrid::topRowChanged, this, &TGridView::setTopRow);
        connect(m_grid, &QObject::destroyed, this, [this] { relayout(); });
        m_focusRow = m_grid->currentRow();
    }
    relayout();
}

void TGridView::setDefaultRowHeight(int pixels)
{
    m_rowHeight = std::max(1, pixels);
    relayout();
}

QFont TGridView::fixedRowFont() const
{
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
    const int room = width - 10;
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    const QString dots = QStringLiteral("...");
    // The fitting beginnings form a prefix of the lengths: search for the longest.
    qsizetype low = 0, high = text.size() - 1;
    if (metrics.horizontalAdvance(dots) <= room) {
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (metrics.horizontalAdvance(text.left(middle) + dots) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        return text.left(low) + dots;
    }
    QString cut = dots;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > width - 5)
        cut.remove(0, 1);
    return cut;
}

// ---- Geometry

int TGridView::lastRow() const
{
    return m_grid ? m_grid->rowCount() - 1 : 1;
}

int TGridView::visibleRowCount() const
{
    return std::max(1, (viewport()->height() - m_rowHeight) / rowPitch());
}

int TGridView::maxTopRow() const
{
    return std::max(1, lastRow() - visibleRowCount() + 1);
}

int TGridView::rowTop(int row) const
{
    if (row == 0)
        return 0;
    const int top = m_grid ? m_grid->topRow() : 1;
    return (row - top + 1) * rowPitch();
}

int TGridView::rowAt(int y) const
{
    if (y < rowPitch())
        return y >= 0 ? 0 : -1;
    const int row = (m_grid ? m_grid->topRow() : 1) + y / rowPitch() - 1;
    // The line below a row belongs to it.
    return row <= lastRow() ? row : -1;
}

int TGridView::columnLeft(int gridColumn) const
{
    if (!m_grid || gridColumn < m_leftColumn)
        return -1;
    int x = 0;
    for (int c = m_leftColumn; c < gridColumn; ++c)
        x += m_grid->gridColumnWidth(c) + 1;
    return x;
}

int TGridView::columnAt(int x) const
{
    if (!m_grid || x < 0)
        return -1;
    int right = 0;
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
    if (left < 0 || gridColumn >= (m_grid ? m_grid->gridColumnCount() : 0))
        return {};
    return {left, rowTop(row), m_grid->gridColumnWidth(gridColumn), m_rowHeight};
}

QRect TGridView::columnButtonRect() const
{
    if (!m_grid || !m_grid->hasColumnButton() || m_grid->gridColumnCount() == 0)
        return {};
    const QRect cell = cellRect(0, m_grid->gridColumnCount() - 1);
    if (cell.width() < m_rowHeight)
        return {};
    // A square of one row height at the cell's right end, inset by 2 pixels.
    return {cell.right() - m_rowHeight + 3, cell.top() + 2, m_rowHeight - 4, m_rowHeight - 4};
}

bool TGridView::isNodeColumn(int gridColumn) const
{
    return m_grid && m_grid->IsGrouped() && gridColumn == 0;
}

int TGridView::sizingEdgeAt(int x) const
{
    if (!m_grid || !m_grid->CustomMode)
        return -1;
    const int count = m_grid->gridColumnCount();
    // The last column fills the view, or carries the menu button at its right end.
    const bool lastSized = !m_grid->AdjustColsOnResize && !m_grid->hasColumnButton();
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
    if (!m_grid) {
        m_leftColumn = 0;
        updateScrollBars();
        viewport()->update();
        return;
    }
    m_leftColumn = std::clamp(m_leftColumn, 0, std::max(0, m_grid->gridColumnCount() - 1));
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
    const QSignalBlocker blockVertical(vertical);
    const QSignalBlocker blockHorizontal(horizontal);
    if (!m_grid) {
        vertical->setRange(0, 0);
        horizontal->setRange(0, 0);
        return;
    }
    const int visible = visibleRowCount();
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
    relayout();
}

void TGridView::scrollContentsBy(int, int)
{
    m_leftColumn = horizontalScrollBar()->value();
    if (m_grid)
        m_grid->setTopRow(verticalScrollBar()->value() + 1);
    viewport()->update();
}

void TGridView::updateRows(int first, int last)
{
    if (!m_grid)
        return;
    if (first > last)
        std::swap(first, last);
    const int top = m_grid->topRow();
    first = std::max(first, top);
    last = std::min(last, top + visibleRowCount());
    if (first > last)
        return;
    // The lines above and below belong to the frame of a selected row.
    const int y = rowTop(first) - 1;
    viewport()->update(QRect(0, y, viewport()->width(), rowTop(last + 1) - y));
}

void TGridView::setTopRow(int row)
{
    if (!m_grid)
        return;
    const int top = std::clamp(row, 1, maxTopRow());
    if (top != m_grid->topRow())
        viewport()->update();
    m_grid->setTopRow(top);
    const QSignalBlocker block(verticalScrollBar());
    verticalScrollBar()->setValue(top - 1);
}

void TGridView::ensureRowVisible(int row)
{
    if (!m_grid || row < 1)
        return;
    const int top = m_grid->topRow();
    if (row < top)
        setTopRow(row);
    else if (row >= top + visibleRowCount())
        setTopRow(row - visibleRowCount() + 1);
}

void TGridView::setCurrentRow(int row)
{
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
    const QRect area = event->rect();
    const QColor background = palette().color(QPalette::Base);
    if (!m_grid) {
        painter.fillRect(area, background);
        return;
    }
    const int width = viewport()->width();
    const int count = m_grid->gridColumnCount();
    const int columnsEnd =
        count > m_leftColumn ? columnLeft(count - 1) + m_grid->gridColumnWidth(count - 1) + 1 : 0;
    const int rowsEnd = rowTop(lastRow() + 1);

    // The empty area right of the columns and below the rows: the control's background.
    const QRect right(columnsEnd, 0, width - columnsEnd, viewport()->height());
    const QRect below(0, rowsEnd, columnsEnd, viewport()->height() - rowsEnd);
    for (const QRect &empty : {right, below}) {
        if (!empty.isEmpty() && empty.intersects(area)) {
            painter.save();
            painter.setClipRect(empty & area);
            TGradient::paint(painter, viewport()->rect(), background,
                             TSystemColors::toQColor(m_grid->ColorTo, palette()), GradientBands);
            painter.restore();
        }
    }

    if (area.top() < rowPitch())
        paintHeader(painter, area);
    // A row's frame reaches into the line above it: the row below the area's top line is painted too.
    const int top = m_grid->topRow();
    const int first = std::max(top, top + (area.top() - rowPitch()) / rowPitch());
    for (int row = first; row <= lastRow() && rowTop(row) - 1 <= area.bottom(); ++row)
        paintRow(painter, row, area);
    if (m_drag == Drag::Moving && m_moveTarget >= 0) {
        const QRect target = cellRect(0, m_moveTarget);
        const int x = m_moveTarget > m_dragColumn ? target.right() - 1 : target.left();
        painter.fillRect(QRect(x, 0, 2, m_rowHeight), palette().color(QPalette::Highlight));
    }
}

void TGridView::paintHeader(QPainter &painter, const QRect &area)
{
    const QFont headerFont = fixedRowFont();
    const QFontMetrics metrics(headerFont);
    painter.setFont(headerFont);
    const QColor to = TSystemColors::toQColor(m_grid->FixedColorTo, palette());
    const QColor line = palette().color(QPalette::Mid);
    const QColor text = palette().color(QPalette::ButtonText);
    const int count = m_grid->gridColumnCount();
    const QRect button = columnButtonRect();
    for (int c = m_leftColumn; c < count; ++c) {
        const QRect cell = cellRect(0, c);
        if (cell.left() > area.right())
            break;
        TGradient::paint(painter, cell, FixedColor, to, GradientBands);
        painter.fillRect(QRect(cell.right() + 1, 0, 1, rowPitch()), line);
        painter.fillRect(QRect(cell.left(), m_rowHeight, cell.width(), 1), line);
        const TGridColumn *column = m_grid->ColumnAt(c);
        if (!column)
            continue;
        // The menu button takes the end of the last cell.
        QRect room = cell;
        if (c == count - 1 && !button.isEmpty())
            room.setRight(button.left() - 3);
        const int alignment = m_grid->FixedRowAlignment;
        if (!m_images.isEmpty() && column->HeaderImage >= 0 && column->HeaderImage < m_images.size()) {
            const QPixmap &image = m_images.at(column->HeaderImage);
            if (room.width() >= image.width())
                painter.drawPixmap(placed(room, image.size(), alignment, 2), image);
            continue;
        }
        // The first sort criterion shows an arrow at its right end (the order goes upwards).
        if (column->SortIndex == 1 && room.width() > 16) {
            const int size = 7;
            const int left = room.right() - size - 3;
            const int top = (m_rowHeight - size / 2) / 2;
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(text);
            painter.drawPolygon(QPolygon({QPoint(left, top + size / 2), QPoint(left + size, top + size / 2),
                                          QPoint(left + size / 2, top)}));
            painter.restore();
            room.setRight(left - 2);
        }
        const QString shown = fittedHeaderText(column->Header, metrics, room.width());
        if (shown.isEmpty())
            continue;
        const int textWidth = metrics.horizontalAdvance(shown);
        int x = room.left() + 2;
        if (alignment == 1)
            x = room.right() - 1 - textWidth;
        else if (alignment == 2)
            x = room.left() + (room.width() - textWidth) / 2;
        painter.setPen(text);
        painter.save();
        painter.setClipRect(room & area);
        const int y = metrics.height() <= m_rowHeight - 2 ? 2 : (m_rowHeight - metrics.height()) / 2;
        painter.drawText(QPoint(x, y + metrics.ascent()), shown);
        painter.restore();
    }
    if (!button.isEmpty() && button.intersects(area))
        paintColumnButton(painter, button);
}

void TGridView::paintColumnButton(QPainter &painter, const QRect &rect) const
{
    const QColor face = palette().color(QPalette::Button);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor shadow = palette().color(QPalette::Shadow);
    const QColor ink = palette().color(QPalette::ButtonText);
    painter.fillRect(rect, face);
    const int x0 = rect.left(), y0 = rect.top(), x1 = rect.right(), y1 = rect.bottom();
    const auto hLine = [&](int x, int y, int length, const QColor &color) {
        painter.fillRect(QRect(x, y, length, 1), color);
    };
    const auto vLine = [&](int x, int y, int length, const QColor &color) {
        painter.fillRect(QRect(x, y, 1, length), color);
    };
    const int w = rect.width(), h = rect.height();
    if (m_buttonPressed) {
        hLine(x0, y0, w, shadow);
        vLine(x0, y0, h, shadow);
        hLine(x0 + 1, y0 + 1, w - 2, dark);
        vLine(x0 + 1, y0 + 1, h - 2, dark);
        hLine(x0, y1, w, light);
        vLine(x1, y0, h, light);
    } else {
        hLine(x0, y0, w, light);
        vLine(x0, y0, h, light);
        hLine(x0, y1, w, shadow);
        vLine(x1, y0, h, shadow);
        hLine(x0 + 1, y1 - 1, w - 2, dark);
        vLine(x1 - 1, y0 + 1, h - 2, dark);
    }
    // A small list outline (a box with two lines in it) and a down-pointing triangle beside it.
    const int shift = m_buttonPressed ? 1 : 0;
    const int left = x0 + (w - 10) / 2 + shift;
    const int top = y0 + (h - 7) / 2 + shift;
    hLine(left, top, 5, ink);
    hLine(left, top + 6, 5, ink);
    vLine(left, top, 7, ink);
    vLine(left + 4, top, 7, ink);
    hLine(left + 1, top + 2, 3, ink);
    hLine(left + 1, top + 4, 3, ink);
    hLine(left + 6, top + 2, 5, ink);
    hLine(left + 7, top + 3, 3, ink);
    hLine(left + 8, top + 4, 1, ink);
}

TSchemeShades TGridView::selectionShades() const
{
    const TColor base = TSchemes::baseColor(m_grid->SelectionScheme, m_grid->SelectionColor);
    return TSchemes::shades(m_grid->SelectionScheme,
                            TSystemColors::fromQColor(TSystemColors::toQColor(base, palette())));
}

void TGridView::paintRow(QPainter &painter, int row, const QRect &area)
{
    const int count = m_grid->gridColumnCount();
    if (count <= m_leftColumn)
        return;
    const bool groupRow = m_grid->IsGroupRow(row);
    const bool selected =
        m_grid->multiSelect() ? m_grid->isRowPaintedSelected(row) : row == m_grid->currentRow();
    const QPalette &colours = palette();

    RowColours paint;
    TRowStyle style = m_grid->rowStyle(row);
    std::optional<TRowStyle> kept;
    if (selected && m_grid->TransparentSelect)
        kept = m_grid->transparentSelectionStyle(row);
    if (selected && !kept) {
        if (m_grid->GradientSelection) {
            const TSchemeShades shades = selectionShades();
            paint.top = TSystemColors::toQColor(shades.fillTop);
            paint.bottom = TSystemColors::toQColor(shades.fillBottom);
            paint.text = colours.color(QPalette::Text);
            paint.frame = true;
        } else {
            paint.top = colours.color(QPalette::Highlight);
            paint.text = colours.color(QPalette::HighlightedText);
        }
    } else {
        if (kept)
            style = *kept;
        paint.top = TSystemColors::toQColor(style.Color, colours);
        if (style.ColorTo != TColors::clNone)
            paint.bottom = TSystemColors::toQColor(style.ColorTo, colours);
        paint.text = TSystemColors::toQColor(style.FontColor, colours);
    }
    if (!paint.top.isValid())
        paint.top = colours.color(QPalette::Base);
    if (!paint.text.isValid())
        paint.text = colours.color(QPalette::Text);
    paint.bold = style.FontBold;
    paint.italic = style.FontItalic;

    const int top = rowTop(row);
    const int left = columnLeft(m_leftColumn);
    const QRect lastCell = cellRect(row, count - 1);
    const QRect band(left, top, lastCell.right() + 1 - left, m_rowHeight);
    const QColor line = colours.color(QPalette::Button).darker(110);

    // One fill for the whole row, then the lines between its cells; a group row reads as one band.
    TGradient::paint(painter, band, paint.top, paint.bottom, GradientBands);
    painter.fillRect(QRect(band.left(), top + m_rowHeight, band.width() + 1, 1), line);
    if (!groupRow) {
        for (int c = m_leftColumn; c < count; ++c) {
            const QRect cell = cellRect(row, c);
            if (cell.left() > area.right())
                break;
            painter.fillRect(QRect(cell.right() + 1, top, 1, m_rowHeight), line);
        }
    } else {
        painter.fillRect(QRect(band.right() + 1, top, 1, m_rowHeight), line);
    }

    QFont rowFont = font();
    rowFont.setBold(paint.bold);
    rowFont.setItalic(paint.italic);
    painter.setFont(rowFont);
    painter.setPen(paint.text);
    for (int c = m_leftColumn; c < count; ++c) {
        const QRect cell = cellRect(row, c);
        if (cell.left() > area.right())
            break;
        if (isNodeColumn(c))
            paintNodeCell(painter, row, cell);
        else if (cell.right() >= area.left())
            paintCellContent(painter, row, c, groupRow ? QRect(cell.topLeft(), band.bottomRight()) : cell,
                             groupRow);
    }

    if (paint.frame) {
        const QRect framed(band.left(), top - 1, band.width(), m_rowHeight + 2);
        paintSelectionFrame(painter, framed, selectionShades(), m_leftColumn == 0, true);
    }
    if (row == m_grid->currentRow() && hasFocus() && m_grid->multiSelect()) {
        painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band.adjusted(1, 1, -2, -2));
    }
}

void TGridView::paintNodeCell(QPainter &painter, int row, const QRect &cell) const
{
    if (m_grid->isEmpty())
        return;
    const int middle = cell.top() + m_rowHeight / 2;
    const int x = cell.left() + 8;
    if (m_grid->NodeLines) {
        const QColor color = TSystemColors::toQColor(m_grid->NodeColor, palette());
        // The vertical line runs through the line below a row, so that it reads as one line.
        if (m_grid->rowCount() > 2) {
            const int from = row == 1 ? middle : cell.top();
            const int to = row == lastRow() ? middle : cell.bottom() + 1;
            painter.fillRect(QRect(x, from, 1, to - from + 1), color);
        }
        painter.fillRect(QRect(x, middle, cell.right() - x + 1, 1), color);
    }
    if (m_grid->IsGroupRow(row)) {
        const TGridGroup *group = m_grid->GroupAt(row);
        const QPixmap glyph = resourcePixmap(group && group->Expanded ? "XPNODEO" : "XPNODEC");
        painter.drawPixmap(cell.left() + 4, cell.top() + (m_rowHeight - glyph.height()) / 2, glyph);
    }
}

QRect TGridView::placed(const QRect &cell, QSize size, int alignment, int rightInset) const
{
    int x = cell.left() + 2;
    if (alignment == 1)
        x = cell.right() + 1 - rightInset - size.width();
    else if (alignment == 2)
        x = cell.left() + (cell.width() - size.width()) / 2;
    return {QPoint(x, cell.top() + (cell.height() - size.height()) / 2), size};
}

void TGridView::paintCellContent(QPainter &painter, int row, int gridColumn, const QRect &cell, bool groupRow)
{
    const TGridColumn *column = m_grid->ColumnAt(gridColumn);
    if (!column)
        return;
    if (!groupRow && column->CellKind == 1) {
        const TGridRow *record = m_grid->RecordAt(row);
        if (!record || cell.width() <= 15)
            return;
        const bool enabled = record->isCheckEnabled(column->DataIndex) || m_grid->NoGrayedCheckBox;
        const bool checked = record->isChecked(column->DataIndex);
        const QPixmap box = resourcePixmap(enabled ? (checked ? "ASGCHK05" : "ASGCHK06")
                                                   : (checked ? "ASGCHK07" : "ASGCHK08"));
        painter.drawPixmap(placed(cell, box.size(), column->Alignment, 3), box);
        return;
    }
    if (!groupRow && column->CellKind == 2) {
        bool ok = false;
        const int index = m_grid->cellText(row, gridColumn).toInt(&ok);
        if (!ok || index < 0 || index >= m_images.size())
            return;
        const QPixmap &image = m_images.at(index);
        if (cell.width() > image.width())
            painter.drawPixmap(placed(cell, image.size(), column->Alignment, 3), image);
        return;
    }
    const QString text = m_grid->paintText(row, gridColumn);
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int y = metrics.height() <= m_rowHeight - 2 ? 2 : (m_rowHeight - metrics.height()) / 2;
    const int alignment = groupRow ? 0 : column->Alignment;
    int x = cell.left() + 2;
    if (alignment != 0) {
        const int textWidth = metrics.horizontalAdvance(text);
        x = alignment == 1 ? cell.right() - 1 - textWidth : cell.left() + (cell.width() - textWidth) / 2;
    }
    const bool fits = x >= cell.left() && x + metrics.horizontalAdvance(text) <= cell.right() + 1;
    if (!fits) {
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
    }
    painter.drawText(QPoint(x, cell.top() + y + metrics.ascent()), text);
    if (!fits)
        painter.restore();
}

// The rounded frame of a gradient-selected row: outer lines on the lines above and below it
// (and down the sides when the first and last columns are in view), corner pixels in the corner
// shade with tips of the window's colour, inner lines in the inner shades.
void TGridView::paintSelectionFrame(QPainter &painter, const QRect &band, const TSchemeShades &shades,
                                    bool leftSide, bool rightSide) const
{
    const int x0 = band.left(), y0 = band.top(), x1 = band.right(), y1 = band.bottom();
    if (x1 - x0 < 4 || y1 - y0 < 4)
        return;
    const auto hLine = [&](int from, int to, int y, const QColor &color) {
        painter.fillRect(QRect(from, y, to - from + 1, 1), color);
    };
    const auto vLine = [&](int x, int from, int to, const QColor &color) {
        painter.fillRect(QRect(x, from, 1, to - from + 1), color);
    };
    const int left = leftSide ? x0 + 2 : x0;
    const int right = rightSide ? x1 - 2 : x1;
    const QColor outer = TSystemColors::toQColor(shades.outerLine);
    const QColor innerTop = TSystemColors::toQColor(shades.innerTopLine);
    const QColor innerBottom = TSystemColors::toQColor(shades.innerBottomLine);
    hLine(left, right, y0, outer);
    hLine(left, right, y1, outer);
    hLine(left, right, y0 + 1, innerTop);
    hLine(left, right, y1 - 1, innerBottom);
    if (leftSide) {
        vLine(x0, y0 + 2, y1 - 2, outer);
        vLine(x0 + 1, y0 + 2, y1 - 2, innerTop);
    }
    if (rightSide) {
        vLine(x1, y0 + 2, y1 - 2, outer);
        vLine(x1 - 1, y0 + 2, y1 - 2, innerBottom);
    }
    const QColor corner = TSystemColors::toQColor(shades.corner);
    const QColor tip = palette().color(QPalette::Base);
    const auto paintCorner = [&](int x, int y, int dx, int dy) {
        painter.fillRect(QRect(x, y, 1, 1), tip);
        painter.fillRect(QRect(x + dx, y, 1, 1), corner);
        painter.fillRect(QRect(x, y + dy, 1, 1), corner);
    };
    if (leftSide) {
        paintCorner(x0, y0, 1, 1);
        paintCorner(x0, y1, 1, -1);
    }
    if (rightSide) {
        paintCorner(x1, y0, -1, 1);
        paintCorner(x1, y1, -1, -1);
    }
}

// ---- Hints

QString TGridView::hintAt(const QPoint &pos) const
{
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
        const QString text = shortHint(hintAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    case QEvent::Leave:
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
    m_contextMenu->popup(event->globalPos());
}

// ---- Mouse

void TGridView::mousePressEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    const int column = columnAt(pos.x());
    m_pressRow = row;
    m_pressColumn = column;
    m_drag = Drag::None;
    if (row == 0) {
        if (columnButtonRect().contains(pos)) {
            m_drag = Drag::Button;
            m_buttonPressed = true;
            viewport()->update(columnButtonRect());
            return;
        }
        if (m_grid->busy())
            return;
        // In a fixed grid a header is only clicked (to sort), never sized or moved.
        const int edge = m_grid->CustomMode ? sizingEdgeAt(pos.x()) : -1;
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
    if (shift && m_grid->shiftRangeActive())
        m_grid->setShiftRange(m_shiftAnchor, row);
    m_grid->mouseDown(row, ctrl, shift);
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
        if (over != m_buttonPressed) {
            m_buttonPressed = over;
            viewport()->update(columnButtonRect());
        }
        return;
    }
    case Drag::Sizing: {
        const int width = std::max(MinimumDraggedWidth, m_dragStartWidth + pos.x() - m_dragStartX);
        if (width != m_grid->gridColumnWidth(m_dragColumn)) {
            m_grid->setGridColumnWidth(m_dragColumn, width);
            updateScrollBars();
            viewport()->update();
        }
        return;
    }
    case Drag::MovePending:
        if (!m_grid->CustomMode || std::abs(pos.x() - m_dragStartX) < QApplication::startDragDistance())
            return;
        m_drag = Drag::Moving;
        viewport()->setCursor(Qt::SizeHorCursor);
        [[fallthrough]];
    case Drag::Moving: {
        // Over the menu button a move is cancelled.
        if (columnButtonRect().contains(pos)) {
            m_drag = Drag::None;
            m_moveTarget = -1;
            viewport()->unsetCursor();
            viewport()->update(QRect(0, 0, viewport()->width(), rowPitch()));
            return;
        }
        int target = columnAt(pos.x());
        if (target < 0)
            target = pos.x() < 0 ? m_leftColumn : m_grid->gridColumnCount() - 1;
        if (isNodeColumn(target))
            target = -1;
        if (target != m_moveTarget) {
            m_moveTarget = target;
            viewport()->update(QRect(0, 0, viewport()->width(), rowPitch()));
        }
        return;
    }
    case Drag::Rows: {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        // Beyond the rows in view the view scrolls by a row.
        int row = rowAt(pos.y());
        const int top = m_grid->topRow();
        if (pos.y() < rowPitch()) {
            row = std::max(1, top - 1);
        } else if (row < 0 || pos.y() >= viewport()->height()) {
            row = std::min(lastRow(), top + visibleRowCount());
        }
        if (row < 1 || row == m_lastDragRow)
            return;
        m_lastDragRow = row;
        m_dragged = true;
        ensureRowVisible(row);
        m_grid->mouseDragTo(row);
        return;
    }
    }
}

void TGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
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
        if (columnButtonRect().contains(pos))
            openColumnMenu(qint64(event->timestamp()));
        return;
    case Drag::Sizing:
        m_grid->storeWidths();
        relayout();
        return;
    case Drag::Moving: {
        viewport()->unsetCursor();
        const int target = m_moveTarget;
        m_moveTarget = -1;
        viewport()->update();
        if (target >= 0 && target != m_dragColumn)
            m_grid->moveColumn(m_dragColumn, target);
        return;
    }
    case Drag::Rows:
        break;
    }
    int row = rowAt(pos.y());
    if (row < 1 && m_dragged)
        row = m_lastDragRow;
    const int column = columnAt(pos.x());
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    m_grid->mouseUp(row, ctrl, shift);
    m_dragged = false;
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
            if (pos.x() <= edge + 5 && m_grid->ColumnAt(c)) {
                const QFontMetrics header(fixedRowFont());
                const QFontMetrics cells(font());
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
    mousePressEvent(event);
    if (row >= 1)
        emit doubleClicked(row);
}

void TGridView::wheelEvent(QWheelEvent *event)
{
    if (!m_grid)
        return;
    m_wheelDelta += event->angleDelta().y();
    const int steps = m_wheelDelta / 120;
    if (steps == 0)
        return;
    m_wheelDelta -= steps * 120;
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
        emit keyPressed(event);
        return;
    }
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Shift) {
        if (!event->isAutoRepeat()) {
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
            setLeftColumn(0);
            break;
        }
        moveCurrentTo(row);
        if ((modifiers & Qt::ShiftModifier) && m_grid->shiftRangeActive())
            m_grid->setShiftRange(m_shiftAnchor, m_grid->currentRow());
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        setLeftColumn(m_leftColumn + (key == Qt::Key_Left ? -1 : 1));
        return;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        m_grid->letterTyped(QChar(u'A' + (key - Qt::Key_A)), qint64(event->timestamp()));
        return;
    }
    emit keyPressed(event);
}

void TGridView::keyReleaseEvent(QKeyEvent *event)
{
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
    if (!m_grid || !m_grid->hasColumnButton() || !m_grid->mayOpenColumnMenu(timestamp))
        return;
    const QRect button = columnButtonRect();
    if (button.isEmpty())
        return;
    m_popup->build(m_grid->columnMenu());
    // Its right edge 2 pixels right of the button's bottom-right corner, and 2 pixels below it.
    const QPoint corner = viewport()->mapToGlobal(button.bottomRight() + QPoint(3, 3));
    m_popup->popup(QPoint(corner.x() - m_popup->sizeHint().width(), corner.y()));
}
