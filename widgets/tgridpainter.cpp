/*
 * Paints one view's grid for one paint event. paint fills the empty area right of and below the
 * cells with the background gradient, draws the header row when the area reaches it, then every
 * row that reaches into the area, then the drop marker of a column being moved. Each row gets one
 * gradient band from rowColours, the lines between its cells, its node, check-box, image or text
 * cells, and, for a gradient selection, the rounded frame. Positions come from the view's
 * cellRect, rowTop and columnLeft; contents and styles are read from the grid as each row is
 * painted.
 */
#include "tgridpainter.h"

#include "tgradient.h"
#include "tgridrow.h"
#include "tgridview.h"
#include "tsystemcolors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace {

// Backgrounds of rows, header cells and the empty area are painted in this many bands.
constexpr int GradientBands = 32;
// Header cells always start from white and end in the grid's FixedColorTo.
const QColor FixedColor(255, 255, 255);

// The node glyphs and check boxes, kept in the application's pixmap cache.
QPixmap resourcePixmap(const char *name)
{
    // The resource path is also the cache key; a pixmap dropped from the cache is loaded again at
    // its next use.
    const QString path = QStringLiteral(":/grid/%1.png").arg(QLatin1String(name));
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

} // namespace

// The colours a row is painted with.
struct TGridPainter::TRowColours
{
    QColor top;
    QColor bottom; // invalid: a plain fill
    QColor text;
    bool bold = false;
    bool italic = false;
    bool frame = false; // the rounded frame of a gradient selection
};

TGridPainter::TGridPainter(const TGridView &view, QPainter &painter)
    : m_view(view), m_grid(view.grid()), m_painter(painter)
{
}

QString TGridPainter::fittedHeaderText(const QString &text, const QFontMetrics &metrics, int width)
{
    // 10 pixels of the width are kept free of text.
    const int room = width - 10;
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    const QString dots = QStringLiteral("...");
    // The fitting beginnings form a prefix of the lengths: search for the longest.
    qsizetype low = 0, high = text.size() - 1;
    // The search keeps low at a prefix known to fit; middle rounds up so each step moves a bound
    // and the loop ends. high starts at size - 1 because the whole text has already failed. E.g.
    // when "Dir..." fits and "Dire..." does not, "Director" becomes "Dir...".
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
    // When even the dots do not fit the room, only as many dots as fit in width - 5 are kept,
    // possibly none, and paintHeader then draws no text.
    QString cut = dots;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > width - 5)
        cut.remove(0, 1);
    return cut;
}

void TGridPainter::paint(const QRect &area)
{
    QPainter &painter = m_painter;
    const QColor background = m_view.palette().color(QPalette::Base);
    const int width = m_view.viewport()->width();
    const int count = m_grid->gridColumnCount();
    // The x just past the last column and its line; 0 when every column is scrolled off to the
    // left, so that the whole viewport counts as empty.
    const int columnsEnd =
        count > m_view.m_leftColumn ? m_view.columnLeft(count - 1) + m_grid->gridColumnWidth(count - 1) + 1 : 0;
    const int rowsEnd = m_view.rowTop(m_view.lastRow() + 1);

    // The empty area right of the columns and below the rows: the control's background.
    const QRect right(columnsEnd, 0, width - columnsEnd, m_view.viewport()->height());
    const QRect below(0, rowsEnd, columnsEnd, m_view.viewport()->height() - rowsEnd);
    // Each empty part is clipped, but the gradient spans the whole viewport, so both parts show
    // pieces of one continuous gradient from Base to ColorTo.
    for (const QRect &empty : {right, below}) {
        if (!empty.isEmpty() && empty.intersects(area)) {
            painter.save();
            painter.setClipRect(empty & area);
            TGradient::paint(painter, m_view.viewport()->rect(), background,
                             TSystemColors::toQColor(m_grid->ColorTo, m_view.palette()), GradientBands);
            painter.restore();
        }
    }

    if (area.top() < m_view.rowPitch())
        paintHeader(painter, area);
    // A row's frame reaches into the line above it: the row below the area's top line is painted too.
    const int top = m_grid->topRow();
    // E.g. with a pitch of 20 and an area top of 45, (45 - 20) / 20 = 1, so painting starts at
    // topRow + 1; an area starting at 0 gives -1, which the max raises to topRow.
    const int first = std::max(top, top + (area.top() - m_view.rowPitch()) / m_view.rowPitch());
    // The loop ends after the last row, or at the first row whose top, less the line above it that
    // its frame uses, lies below the area.
    for (int row = first; row <= m_view.lastRow() && m_view.rowTop(row) - 1 <= area.bottom(); ++row)
        paintRow(painter, row, area);
    if (m_view.m_drag == TGridView::Drag::Moving && m_view.m_moveTarget >= 0) {
        const QRect target = m_view.cellRect(0, m_view.m_moveTarget);
        // The 2-pixel marker goes at the right end of the target cell when the column moves right,
        // and at its left end otherwise.
        const int x = m_view.m_moveTarget > m_view.m_dragColumn ? target.right() - 1 : target.left();
        painter.fillRect(QRect(x, 0, 2, m_view.m_rowHeight), m_view.palette().color(QPalette::Highlight));
    }
}


void TGridPainter::paintHeader(QPainter &painter, const QRect &area)
{
    const QFont headerFont = m_view.fixedRowFont();
    const QFontMetrics metrics(headerFont);
    painter.setFont(headerFont);
    const QColor to = TSystemColors::toQColor(m_grid->FixedColorTo, m_view.palette());
    const QColor line = m_view.palette().color(QPalette::Mid);
    const QColor text = m_view.palette().color(QPalette::ButtonText);
    const int count = m_grid->gridColumnCount();
    const QRect button = m_view.columnButtonRect();
    for (int c = m_view.m_leftColumn; c < count; ++c) {
        const QRect cell = m_view.cellRect(0, c);
        if (cell.left() > area.right())
            break;
        // Each cell gets its own gradient, a line at its right running the full pitch, and a line
        // under the header row.
        TGradient::paint(painter, cell, FixedColor, to, GradientBands);
        painter.fillRect(QRect(cell.right() + 1, 0, 1, m_view.rowPitch()), line);
        painter.fillRect(QRect(cell.left(), m_view.m_rowHeight, cell.width(), 1), line);
        const TGridColumn *column = m_grid->ColumnAt(c);
        if (!column)
            continue;
        // The menu button takes the end of the last cell.
        QRect room = cell;
        // Only the last cell gives way to the menu button, ending 3 pixels before it.
        if (c == count - 1 && !button.isEmpty())
            room.setRight(button.left() - 3);
        const int alignment = m_grid->FixedRowAlignment;
        // A valid header image takes the place of both arrow and text; an image wider than the
        // room is not drawn at all.
        if (!m_view.m_images.isEmpty() && column->HeaderImage >= 0 && column->HeaderImage < m_view.m_images.size()) {
            const QPixmap &image = m_view.m_images.at(column->HeaderImage);
            if (room.width() >= image.width())
                painter.drawPixmap(placed(room, image.size(), alignment, 2), image);
            continue;
        }
        // The first sort criterion shows an arrow at its right end (the order goes upwards).
        if (column->SortIndex == 1 && room.width() > 16) {
            const int size = 7;
            const int left = room.right() - size - 3;
            // With size 7, size / 2 is 3, so a 20-pixel row gives top 8: a triangle with its base
            // on y 11 and its point at y 8. The text's room then ends 2 pixels left of the arrow.
            const int top = (m_view.m_rowHeight - size / 2) / 2;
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
        // Alignment 0 is left with a 2-pixel inset, 1 is right with a 1-pixel inset, and 2 is
        // centred.
        if (alignment == 1)
            x = room.right() - 1 - textWidth;
        else if (alignment == 2)
            x = room.left() + (room.width() - textWidth) / 2;
        painter.setPen(text);
        painter.save();
        painter.setClipRect(room & area);
        // The text starts 2 pixels down when its height fits in the row less 2 pixels; otherwise
        // it is centred and may start above the cell, e.g. a 24-pixel font in a 20-pixel row gives
        // y = -2.
        const int y = metrics.height() <= m_view.m_rowHeight - 2 ? 2 : (m_view.m_rowHeight - metrics.height()) / 2;
        painter.drawText(QPoint(x, y + metrics.ascent()), shown);
        painter.restore();
    }
    if (!button.isEmpty() && button.intersects(area))
        paintColumnButton(painter, button);
}

void TGridPainter::paintColumnButton(QPainter &painter, const QRect &rect) const
{
    const QColor face = m_view.palette().color(QPalette::Button);
    const QColor light = m_view.palette().color(QPalette::Light);
    const QColor dark = m_view.palette().color(QPalette::Dark);
    const QColor shadow = m_view.palette().color(QPalette::Shadow);
    const QColor ink = m_view.palette().color(QPalette::ButtonText);
    painter.fillRect(rect, face);
    const int x0 = rect.left(), y0 = rect.top(), x1 = rect.right(), y1 = rect.bottom();
    const auto hLine = [&](int x, int y, int length, const QColor &color) {
        painter.fillRect(QRect(x, y, length, 1), color);
    };
    const auto vLine = [&](int x, int y, int length, const QColor &color) {
        painter.fillRect(QRect(x, y, 1, length), color);
    };
    const int w = rect.width(), h = rect.height();
    // Pressed: a sunken bevel, shadow and dark on the top and left and light on the bottom and
    // right. Released: the raised bevel, light on the top and left, shadow and dark on the bottom
    // and right.
    if (m_view.m_buttonPressed) {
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
    const int shift = m_view.m_buttonPressed ? 1 : 0;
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

TSchemeShades TGridPainter::selectionShades() const
{
    // The scheme's base colour is resolved through the palette and turned back into a TColor
    // before the shades are taken from it.
    const TColor base = TSchemes::baseColor(m_grid->SelectionScheme, m_grid->SelectionColor);
    return TSchemes::shades(m_grid->SelectionScheme,
                            TSystemColors::fromQColor(TSystemColors::toQColor(base, m_view.palette())));
}

TGridPainter::TRowColours TGridPainter::rowColours(int row, bool selected) const
{
    const QPalette &colours = m_view.palette();
    TRowColours paint;
    TRowStyle style = m_grid->rowStyle(row);
    std::optional<TRowStyle> kept;
    // With TransparentSelect, a selected row for which the grid returns a style is painted in that
    // style like an unselected row; only otherwise do the selection colours apply.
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
    // When a colour conversion gives an invalid colour, the fill falls back to Base and the text
    // to Text.
    if (!paint.top.isValid())
        paint.top = colours.color(QPalette::Base);
    if (!paint.text.isValid())
        paint.text = colours.color(QPalette::Text);
    // Bold and italic come from the row's style (or the kept one) even when the row is painted
    // selected.
    paint.bold = style.FontBold;
    paint.italic = style.FontItalic;
    return paint;
}

void TGridPainter::paintRow(QPainter &painter, int row, const QRect &area)
{
    const int count = m_grid->gridColumnCount();
    // Nothing is painted when every column is scrolled off to the left.
    if (count <= m_view.m_leftColumn)
        return;
    const bool groupRow = m_grid->IsGroupRow(row);
    // In multi-select mode the grid decides which rows look selected; otherwise only the current
    // row does.
    const bool selected =
        m_grid->multiSelect() ? m_grid->isRowPaintedSelected(row) : row == m_grid->currentRow();
    const QPalette &colours = m_view.palette();
    const TRowColours paint = rowColours(row, selected);

    const int top = m_view.rowTop(row);
    const int left = m_view.columnLeft(m_view.m_leftColumn);
    const QRect lastCell = m_view.cellRect(row, count - 1);
    // The band runs from the first column in view to the last column's right end, even beyond the
    // viewport.
    const QRect band(left, top, lastCell.right() + 1 - left, m_view.m_rowHeight);
    const QColor line = colours.color(QPalette::Button).darker(110);

    // One fill for the whole row, then the lines between its cells; a group row reads as one band.
    TGradient::paint(painter, band, paint.top, paint.bottom, GradientBands);
    // One pixel wider than the band, so the line under the row meets the line at its right end.
    painter.fillRect(QRect(band.left(), top + m_view.m_rowHeight, band.width() + 1, 1), line);
    if (!groupRow) {
        for (int c = m_view.m_leftColumn; c < count; ++c) {
            const QRect cell = m_view.cellRect(row, c);
            if (cell.left() > area.right())
                break;
            painter.fillRect(QRect(cell.right() + 1, top, 1, m_view.m_rowHeight), line);
        }
    } else {
        // A group row gets only the line that closes its right end.
        painter.fillRect(QRect(band.right() + 1, top, 1, m_view.m_rowHeight), line);
    }

    QFont rowFont = m_view.font();
    rowFont.setBold(paint.bold);
    rowFont.setItalic(paint.italic);
    painter.setFont(rowFont);
    painter.setPen(paint.text);
    for (int c = m_view.m_leftColumn; c < count; ++c) {
        const QRect cell = m_view.cellRect(row, c);
        if (cell.left() > area.right())
            break;
        // Node cells are painted wherever they lie, other cells only when they reach into the
        // area. A group row's cell runs to the band's right end, so its text can cross the later
        // columns.
        if (m_view.isNodeColumn(c))
            paintNodeCell(painter, row, cell);
        else if (cell.right() >= area.left())
            paintCellContent(painter, row, c, groupRow ? QRect(cell.topLeft(), band.bottomRight()) : cell,
                             groupRow);
    }

    // The frame is two pixels taller than the row and lies on the lines above and below it; its
    // left side is drawn only when column 0 is in view, and its right side always.
    if (paint.frame) {
        const QRect framed(band.left(), top - 1, band.width(), m_view.m_rowHeight + 2);
        paintSelectionFrame(painter, framed, selectionShades(), m_view.m_leftColumn == 0, true);
    }
    // A dotted focus rectangle is drawn only in multi-select mode, where the current row need not
    // look selected.
    if (row == m_grid->currentRow() && m_view.hasFocus() && m_grid->multiSelect()) {
        painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band.adjusted(1, 1, -2, -2));
    }
}

void TGridPainter::paintNodeCell(QPainter &painter, int row, const QRect &cell) const
{
    // An empty grid shows no node lines or glyphs.
    if (m_grid->isEmpty())
        return;
    const int middle = cell.top() + m_view.m_rowHeight / 2;
    const int x = cell.left() + 8;
    if (m_grid->NodeLines) {
        const QColor color = TSystemColors::toQColor(m_grid->NodeColor, m_view.palette());
        // The vertical line runs through the line below a row, so that it reads as one line.
        if (m_grid->rowCount() > 2) {
            // With more than two rows, the vertical line starts at row 1's middle and ends at the
            // last row's middle; other rows run it from their top into the line below.
            const int from = row == 1 ? middle : cell.top();
            const int to = row == m_view.lastRow() ? middle : cell.bottom() + 1;
            painter.fillRect(QRect(x, from, 1, to - from + 1), color);
        }
        painter.fillRect(QRect(x, middle, cell.right() - x + 1, 1), color);
    }
    if (m_grid->IsGroupRow(row)) {
        const TGridGroup *group = m_grid->GroupAt(row);
        // A group that is not found gets the collapsed glyph.
        const QPixmap glyph = resourcePixmap(group && group->Expanded ? "XPNODEO" : "XPNODEC");
        painter.drawPixmap(cell.left() + 4, cell.top() + (m_view.m_rowHeight - glyph.height()) / 2, glyph);
    }
}

QRect TGridPainter::placed(const QRect &cell, QSize size, int alignment, int rightInset) const
{
    int x = cell.left() + 2;
    // E.g. a cell from x 100 to 159, a 16-pixel image and an inset of 3 give x = 160 - 3 - 16 =
    // 141, leaving 3 pixels free at the right.
    if (alignment == 1)
        x = cell.right() + 1 - rightInset - size.width();
    else if (alignment == 2)
        x = cell.left() + (cell.width() - size.width()) / 2;
    return {QPoint(x, cell.top() + (cell.height() - size.height()) / 2), size};
}

void TGridPainter::paintCellContent(QPainter &painter, int row, int gridColumn, const QRect &cell, bool groupRow)
{
    const TGridColumn *column = m_grid->ColumnAt(gridColumn);
    if (!column)
        return;
    // CellKind 1 is a check box: nothing is drawn in a cell 15 pixels wide or less, and the
    // disabled pixmaps are chosen only when the record disables the check and NoGrayedCheckBox is
    // off.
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
    // CellKind 2 reads the cell text as an index into the view's image list; text that is not a
    // number, or an index out of range, draws nothing, and the image is drawn only when narrower
    // than the cell.
    if (!groupRow && column->CellKind == 2) {
        bool ok = false;
        const int index = m_grid->cellText(row, gridColumn).toInt(&ok);
        if (!ok || index < 0 || index >= m_view.m_images.size())
            return;
        const QPixmap &image = m_view.m_images.at(index);
        if (cell.width() > image.width())
            painter.drawPixmap(placed(cell, image.size(), column->Alignment, 3), image);
        return;
    }
    const QString text = m_grid->paintText(row, gridColumn);
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int y = metrics.height() <= m_view.m_rowHeight - 2 ? 2 : (m_view.m_rowHeight - metrics.height()) / 2;
    // Text in a group row is always left-aligned.
    const int alignment = groupRow ? 0 : column->Alignment;
    int x = cell.left() + 2;
    if (alignment != 0) {
        const int textWidth = metrics.horizontalAdvance(text);
        x = alignment == 1 ? cell.right() - 1 - textWidth : cell.left() + (cell.width() - textWidth) / 2;
    }
    // The clip is set only when the text overruns the cell; right-aligned text wider than the cell
    // starts left of it, so the clip keeps its right end visible.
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
void TGridPainter::paintSelectionFrame(QPainter &painter, const QRect &band, const TSchemeShades &shades,
                                    bool leftSide, bool rightSide) const
{
    const int x0 = band.left(), y0 = band.top(), x1 = band.right(), y1 = band.bottom();
    // A band less than 5 pixels wide or high gets no frame.
    if (x1 - x0 < 4 || y1 - y0 < 4)
        return;
    const auto hLine = [&](int from, int to, int y, const QColor &color) {
        painter.fillRect(QRect(from, y, to - from + 1, 1), color);
    };
    const auto vLine = [&](int x, int from, int to, const QColor &color) {
        painter.fillRect(QRect(x, from, 1, to - from + 1), color);
    };
    // The top and bottom lines stop 2 pixels short of a side that gets its own lines and corners,
    // and run to the band's end otherwise.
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
    const QColor tip = m_view.palette().color(QPalette::Base);
    // Each corner pixel takes the window's colour, and its two neighbours towards the inside take
    // the corner shade, e.g. (x0, y0), then (x0 + 1, y0) and (x0, y0 + 1) for the top left.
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
