/*
 * Holds the selected rows twice, kept in step by mark: m_rows in selection order, and m_member as
 * one flag per row index. Each change reports, through rowsChanged, the span of rows to repaint,
 * clamped to data rows. A pending shift range is kept beside the selection and painted as
 * selected. keep turns the selection into objects and arrival numbers before a refill, and restore
 * finds their new rows after it.
 */
#include "tgridselection.h"

#include "tgridrowlayout.h"

#include <algorithm>
#include <climits>

void TGridSelection::changed(int from, int to) const
{
    // The ends may come in either order, and the header row is excluded: changed(5, 0) reports
    // 1..5.
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 1);
    if (from <= to && rowsChanged)
        rowsChanged(from, to);
}

void TGridSelection::mark(int row, bool selected)
{
    // Negative rows are ignored. m_member grows on demand, so rows beyond the last reset are still
    // marked.
    if (row < 0)
        return;
    if (size_t(row) >= m_member.size())
        m_member.resize(size_t(row) + 1, 0);
    m_member[size_t(row)] = selected ? 1 : 0;
}

void TGridSelection::add(int row)
{
    if (contains(row))
        return;
    mark(row, true);
    m_rows.append(row);
    changed(row, row);
}

void TGridSelection::remove(int row)
{
    if (!contains(row))
        return;
    mark(row, false);
    m_rows.removeOne(row);
    changed(row, row);
}

void TGridSelection::replace(const QList<int> &rows)
{
    // The span covers both the old and the new rows, so one report repaints both. Old {3, 9}
    // replaced by {5} reports 3..9. When both are empty, high stays 0 and nothing is reported.
    int low = INT_MAX;
    int high = 0;
    for (int row : std::as_const(m_rows)) {
        mark(row, false);
        low = std::min(low, row);
        high = std::max(high, row);
    }
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (int row : rows) {
        // A row given twice is kept once.
        if (contains(row))
            continue;
        mark(row, true);
        m_rows.append(row);
        low = std::min(low, row);
        high = std::max(high, row);
    }
    if (high > 0)
        changed(low, high);
}

void TGridSelection::reset(size_t rowCount)
{
    m_rows.clear();
    // Clears the selection and sizes the flags to the new row count, without reporting any change.
    m_member.assign(rowCount, 0);
}

void TGridSelection::restoreRow(int row)
{
    if (contains(row))
        return;
    // Like add, but without a rowsChanged report.
    mark(row, true);
    m_rows.append(row);
}

void TGridSelection::forget()
{
    m_rows.clear();
    m_member.clear();
}

void TGridSelection::setShiftRange(int from, int to)
{
    // A range with a non-positive end is stored as 0, 0.
    if (from <= 0 || to <= 0)
        from = to = 0;
    if (from == m_shiftFrom && to == m_shiftTo)
        return;
    const int oldFrom = m_shiftFrom;
    const int oldTo = m_shiftTo;
    m_shiftFrom = from;
    m_shiftTo = to;
    // The old and new spans are reported separately, so rows leaving the range are repainted as
    // well as rows entering it.
    if (oldFrom > 0)
        changed(std::min(oldFrom, oldTo), std::max(oldFrom, oldTo));
    if (from > 0)
        changed(std::min(from, to), std::max(from, to));
}

int TGridSelection::shiftLow() const
{
    return std::min(m_shiftFrom, m_shiftTo);
}

int TGridSelection::shiftHigh() const
{
    return std::max(m_shiftFrom, m_shiftTo);
}

bool TGridSelection::isPaintedSelected(int row) const
{
    if (contains(row))
        return true;
    return shiftRangeActive() && row >= shiftLow() && row <= shiftHigh();
}

TGridSelection::KeptObject TGridSelection::keptOf(const TGridRowLayout &rows, int row)
{
    if (!rows.isDataRow(row))
        return {};
    const TGridRowLayout::Row &layout = rows[row];
    // Group rows keep arrival 0, since rowOfKept matches groups by address alone.
    return {rows.objectOf(row), layout.group ? 0 : layout.arrival};
}

TGridSelection::Kept TGridSelection::keep(const TGridRowLayout &rows, int currentRow) const
{
    Kept kept;
    kept.selected.reserve(size_t(m_rows.size()));
    for (int row : m_rows) {
        const KeptObject object = keptOf(rows, row);
        // Rows that hold neither a record nor a group are not kept.
        if (object.object)
            kept.selected.push_back(object);
    }
    kept.current = keptOf(rows, currentRow);
    return kept;
}

void TGridSelection::restore(const TGridRowLayout &rows, const Kept &kept)
{
    reset(size_t(rows.size()));
    // With fewer than fewRowLookups kept rows, the rows are scanned instead of indexed.
    const bool fewLookups = kept.selected.size() < fewRowLookups;
    for (const KeptObject &object : kept.selected) {
        const int row = rows.rowOfKept(object.object, object.arrival, fewLookups);
        if (row > 0)
            restoreRow(row);
    }
}
