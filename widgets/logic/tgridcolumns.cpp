/*
 * Keeps a grid's declared columns, owned and sorted by Order, and derives from them the grid
 * columns actually shown, with their working widths. buildGridColumns must run after any change of
 * visibility, availability, order or group column. Until then, at, width, setWidth and the fitting
 * code index the old layout. Widths edited in the grid live in the derived list until storeWidths
 * copies them back. save then writes them into the GRIDS section under keys built from a prefix
 * and each DataIndex, and load reads them back and returns the grouped column.
 */
#include "tgridcolumns.h"

#include "tinifile.h"

#include <algorithm>

namespace {

const QString gridsSection = QStringLiteral("GRIDS");

} // namespace

TGridColumn *TGridColumns::add(const QString &caption, TSortKind compareKind, bool pictureColumn,
                               const QString &header, bool visible)
{
    auto column = std::make_unique<TGridColumn>();
    column->Caption = caption;
    column->Header = header.isEmpty() ? caption : header;
    column->Visible = visible;
    column->CompareKind = compareKind;
    column->PictureColumn = pictureColumn;
    // Order and DataIndex both start at the new 1-based position, so a fresh column goes last and
    // shows the cell of the same index.
    column->Order = int(m_columns.size()) + 1;
    column->DataIndex = int(m_columns.size()) + 1;
    TGridColumn *added = column.get();
    // The returned pointer stays valid after sorting because the columns are held by unique_ptr.
    m_columns.push_back(std::move(column));
    // Re-sorting is needed because a load or move may have left existing columns with larger
    // Orders.
    sortByOrder();
    return added;
}

void TGridColumns::rename(int dataIndex, const QString &caption, const QString &header)
{
    // Every column with this DataIndex is renamed, not only the first. A header that still equals
    // the caption follows the new name, while a distinct header stays. An empty caption makes the
    // column unavailable, so it leaves the grid columns and the menu.
    for (const auto &column : m_columns) {
        if (column->DataIndex != dataIndex)
            continue;
        if (column->Header == column->Caption)
            column->Header = header.isEmpty() ? caption : header;
        column->Caption = caption;
        column->Available = !caption.isEmpty();
    }
}

void TGridColumns::clear()
{
    m_columns.clear();
    // The derived lists hold raw pointers into m_columns, so they are cleared with it.
    m_gridColumns.clear();
    m_gridWidths.clear();
}

void TGridColumns::buildGridColumns(const TGridColumn *groupColumn)
{
    m_gridColumns.clear();
    m_gridWidths.clear();
    // Every column is first marked as not shown so that columns left out keep no stale GridIndex.
    for (const auto &column : m_columns)
        column->GridIndex = -1;
    if (groupColumn) {
        // When grouped, grid column 0 is a node column with no TGridColumn and the fixed node
        // width, so shown columns start at 1. Example: with shown columns A and B, A gets
        // GridIndex 1 and B gets 2.
        m_gridColumns.push_back(nullptr);
        m_gridWidths.push_back(nodeColumnWidth);
    }
    for (const auto &column : m_columns) {
        if (!column->Available || !column->Visible || column.get() == groupColumn)
            continue;
        column->GridIndex = int(m_gridColumns.size());
        m_gridColumns.push_back(column.get());
        m_gridWidths.push_back(column->Width);
    }
}

void TGridColumns::sortByOrder()
{
    // The sort is stable, so columns with equal Order keep their relative place.
    std::stable_sort(m_columns.begin(), m_columns.end(),
                     [](const auto &a, const auto &b) { return a->Order < b->Order; });
}

int TGridColumns::visibleCount() const
{
    return int(std::count_if(m_columns.begin(), m_columns.end(),
                             [](const auto &column) { return column->Available && column->Visible; }));
}

int TGridColumns::printableCount() const
{
    return int(std::count_if(m_columns.begin(), m_columns.end(),
                             [](const auto &column) { return column->Available && column->Printable; }));
}

bool TGridColumns::hasSortCriteria() const
{
    // Fixed criteria of 1000 and more count too.
    return std::any_of(m_columns.begin(), m_columns.end(), [](const auto &column) { return column->SortIndex > 0; });
}

TGridColumn *TGridColumns::column(int i) const
{
    return i >= 0 && i < int(m_columns.size()) ? m_columns[size_t(i)].get() : nullptr;
}

TGridColumn *TGridColumns::at(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < int(m_gridColumns.size()) ? m_gridColumns[size_t(gridColumn)]
                                                                     : nullptr;
}

TGridColumn *TGridColumns::pictureColumn() const
{
    // Chosen by lowest DataIndex rather than by Order, so moving columns does not change which one
    // is found.
    TGridColumn *found = nullptr;
    for (const auto &column : m_columns) {
        if (column->PictureColumn && (!found || column->DataIndex < found->DataIndex))
            found = column.get();
    }
    return found;
}

TGridColumn *TGridColumns::sortedOn(int sortIndex) const
{
    // If several columns hold the index, the first in Order is returned.
    for (const auto &column : m_columns) {
        if (column->SortIndex == sortIndex)
            return column.get();
    }
    return nullptr;
}

void TGridColumns::dropCriterion(int sortIndex)
{
    for (const auto &column : m_columns) {
        if (column->SortIndex == sortIndex)
            column->SortIndex = 0;
    }
}

void TGridColumns::sortFirstOn(TGridColumn *clicked, int maxSortIndex)
{
    // held is the clicked column's criterion, or one past the last for an unsorted column, so only
    // criteria ahead of it move down. Example with maxSortIndex 4: clicking the column on
    // criterion 3 turns 1 into 2 and 2 into 3, while 4 stays. Clicking an unsorted column turns
    // 1..3 into 2..4 and drops 4 to 0.
    const int held = clicked->SortIndex > 0 ? clicked->SortIndex : maxSortIndex + 1;
    for (const auto &column : m_columns) {
        if (column->SortIndex > 0 && column->SortIndex < held)
            column->SortIndex = column->SortIndex < maxSortIndex ? column->SortIndex + 1 : 0;
    }
    clicked->SortIndex = 1;
}

void TGridColumns::move(TGridColumn *moved, const TGridColumn *target)
{
    const int from = moved->Order;
    const int to = target->Order;
    // The moved column is outside both ranges, since its Order equals from. Example: moving Order
    // 2 onto Order 5 turns 3, 4, 5 into 2, 3, 4; moving 5 onto 2 turns 2, 3, 4 into 3, 4, 5. The
    // grid columns need rebuilding afterwards.
    for (const auto &column : m_columns) {
        if (from < to && column->Order > from && column->Order <= to)
            --column->Order;
        else if (from > to && column->Order >= to && column->Order < from)
            ++column->Order;
    }
    moved->Order = to;
    sortByOrder();
}

int TGridColumns::width(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < int(m_gridWidths.size()) ? m_gridWidths[size_t(gridColumn)] : 0;
}

bool TGridColumns::setWidth(int gridColumn, int width)
{
    if (gridColumn < 0 || gridColumn >= int(m_gridWidths.size()))
        return false;
    m_gridWidths[size_t(gridColumn)] = width;
    return true;
}

void TGridColumns::restoreFixedWidths(bool grouped)
{
    // Puts back the node width when grouped, and the FixedWidth of any column with one above 0;
    // other widths stay as set.
    if (grouped && !m_gridWidths.empty())
        m_gridWidths[0] = nodeColumnWidth;
    for (size_t i = 0; i < m_gridColumns.size(); ++i) {
        if (m_gridColumns[i] && m_gridColumns[i]->FixedWidth > 0)
            m_gridWidths[i] = m_gridColumns[i]->FixedWidth;
    }
}

void TGridColumns::storeWidths()
{
    for (size_t i = 0; i < m_gridColumns.size(); ++i) {
        // The node column has no TGridColumn, so its width is not kept.
        if (m_gridColumns[i])
            m_gridColumns[i]->Width = m_gridWidths[i];
    }
}

int TGridColumns::fittedLastColumnWidth(bool adjust, int controlWidth, int firstScrolledColumn,
                                        bool verticalScrollBar, int scrollBarWidth, bool singleBorder) const
{
    if (!adjust || m_gridWidths.empty())
        return 0;
    // Subtracts every grid column from the first scrolled-in one up to, but not including, the
    // last, plus 1 pixel each, then the scroll bar and 4 pixels for a single border. Example:
    // control 500, scrolled from 0, widths 20, 150, 150 and 100, scroll bar 17, single border: 500
    // - 21 - 151 - 151 - 17 - 4 = 156.
    int width = controlWidth;
    for (int i = std::max(firstScrolledColumn, 0); i < int(m_gridWidths.size()) - 1; ++i)
        width -= m_gridWidths[size_t(i)] + 1;
    if (verticalScrollBar)
        width -= scrollBarWidth;
    if (singleBorder)
        width -= 4;
    // A result of 15 or less gives 0, leaving the last column as it is.
    return width > 15 ? width : 0;
}

void TGridColumns::fitLastColumn(bool adjust, int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                                 int scrollBarWidth, bool singleBorder)
{
    // A call arriving while a fit is under way returns at once.
    if (m_fitting)
        return;
    m_fitting = true;
    // The measures are kept even when adjust is false or nothing changes, so refit can reuse them.
    m_fitArgs = TFitArgs{controlWidth, firstScrolledColumn, verticalScrollBar, scrollBarWidth, singleBorder};
    const int width = fittedLastColumnWidth(adjust, controlWidth, firstScrolledColumn, verticalScrollBar,
                                            scrollBarWidth, singleBorder);
    if (width > 0)
        m_gridWidths.back() = width;
    m_fitting = false;
}

void TGridColumns::refit(bool adjust)
{
    // Does nothing until fitLastColumn has run once.
    if (m_fitArgs)
        fitLastColumn(adjust, m_fitArgs->controlWidth, m_fitArgs->firstScrolledColumn,
                      m_fitArgs->verticalScrollBar, m_fitArgs->scrollBarWidth, m_fitArgs->singleBorder);
}

int TGridColumns::headerEdgeColumnAt(int x, int firstScrolledColumn) const
{
    int edge = 0;
    for (int i = std::max(firstScrolledColumn, 0); i < int(m_gridWidths.size()); ++i) {
        // Each grid column adds its width plus 2. Example: widths 100 and 150 from column 0 put
        // the edges at 102 and 254, and x from 101 to 107 picks column 0. A hit on the node column
        // gives -1 because at returns nullptr there.
        edge += m_gridWidths[size_t(i)] + 2;
        if (x >= edge - 1 && x <= edge + 5)
            return at(i) ? i : -1;
    }
    return -1;
}

void TGridColumns::save(TIniFile &settings, const QString &prefix) const
{
    std::vector<const TGridColumn *> columns;
    for (const auto &column : m_columns)
        columns.push_back(column.get());
    // Writing in DataIndex order keeps the keys in a fixed order whatever the current Order.
    // Example: prefix P and DataIndex 3 give P3Width, P3Order and so on.
    std::stable_sort(columns.begin(), columns.end(),
                     [](const TGridColumn *a, const TGridColumn *b) { return a->DataIndex < b->DataIndex; });
    for (const TGridColumn *column : columns) {
        const QString key = prefix + QString::number(column->DataIndex);
        settings.writeInteger(gridsSection, key + QStringLiteral("Width"), column->Width);
        settings.writeInteger(gridsSection, key + QStringLiteral("Order"), column->Order);
        settings.writeBool(gridsSection, key + QStringLiteral("Visible"), column->Visible);
        settings.writeBool(gridsSection, key + QStringLiteral("Grouped"), column->Grouped);
        settings.writeInteger(gridsSection, key + QStringLiteral("Sort"), column->SortIndex);
        settings.writeBool(gridsSection, key + QStringLiteral("Printable"), column->Printable);
    }
}

TGridColumn *TGridColumns::load(const TIniFile &settings, const QString &prefix)
{
    TGridColumn *grouped = nullptr;
    // Each value falls back to the column's current one when its key is missing. The Grouped field
    // is not updated; only the returned pointer tells which column was grouped, and with several
    // it is the last in Order. Loaded Orders are not yet reflected in m_columns, so sortByOrder
    // and buildGridColumns must follow.
    for (const auto &column : m_columns) {
        const QString key = prefix + QString::number(column->DataIndex);
        column->Width = settings.readInteger(gridsSection, key + QStringLiteral("Width"), column->Width);
        column->Order = settings.readInteger(gridsSection, key + QStringLiteral("Order"), column->Order);
        column->Visible = settings.readBool(gridsSection, key + QStringLiteral("Visible"), column->Visible);
        if (settings.readBool(gridsSection, key + QStringLiteral("Grouped"), column->Grouped))
            grouped = column.get();
        // Fixed criteria of 1000 and more are kept rather than read back.
        if (column->SortIndex < 1000)
            column->SortIndex = settings.readInteger(gridsSection, key + QStringLiteral("Sort"), column->SortIndex);
        column->Printable = settings.readBool(gridsSection, key + QStringLiteral("Printable"), column->Printable);
    }
    return grouped;
}
