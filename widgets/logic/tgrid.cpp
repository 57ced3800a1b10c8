/*
 * Holds the model behind a grid view: columns, a record list (the grid's own or one bound from
 * outside), optional grouping on one column, sort criteria, a row layout with the header at row 0,
 * a selection, and the current and top rows. FillGrid is the central path. It checks every
 * record's cell count, keeps the selection as records, rebuilds the header, builds sort keys,
 * assigns groups, sorts, lays out rows with group rows between records, then restores the
 * selection and places the current row. Changes to grouping, sorting, menu choices and column
 * order end in FillGrid, and m_filling stops a fill from re-entering. A companion picture view is
 * kept in step through SyncPictureSelection and RefreshPictureGrid.
 */
#include "tgrid.h"

#include "tgridrow.h"
#include "tgridrowlist.h"
#include "tinifile.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace {

// The INI section where SaveLayout and LoadLayout keep each grid's CustomPrint flag.
const QString gridsSection = QStringLiteral("GRIDS");

} // namespace

// Starts on the grid's own record collection. m_records points at it until BindRecords binds
// another list.
TGrid::TGrid(const QString &name, QObject *parent)
    : QObject(parent), m_ownRecords(std::make_unique<TRecordCollection<TGridRow>>())
{
    setObjectName(name);
    m_records = m_ownRecords.get();
    m_groupStyle = {
        TColors::clInfoBk, TColors::fromRgb(255, 251, 240), TColors::clWindowText, false, false, false};
    // The callback captures this, and m_selection is a member of the grid, so the callback cannot
    // outlive the grid.
    m_selection.rowsChanged = [this](int first, int last) { emit rowsChanged(first, last); };
    clearRows();
}

TGrid::~TGrid() = default;

void TGrid::setMaxSortIndex(int value)
{
    // Bounds the sort depth to 1..4: 0 becomes 1 and 7 becomes 4. sortCriteria and the column menu
    // use this count.
    m_maxSortIndex = std::clamp(value, 1, 4);
}

void TGrid::setMultiSelect(bool on)
{
    m_multiSelect = on;
    if (!on) {
        // Turning multi-select off empties the selection and resets the shift range.
        m_selection.replace({});
        setShiftRange(0, 0);
    }
}

// ---- Column model

void TGrid::ClearColumns()
{
    ClearRecords();
    hardResetGroups();
    // Cleared before m_columns because it points at one of those columns.
    m_groupColumn = nullptr;
    m_columns.clear();
    m_order.clear();
    clearRows();
    emit layoutChanged();
}

void TGrid::BuildHeader()
{
    // Old rows go first because they refer to the layout the new columns replace.
    clearRows();
    m_columns.buildGridColumns(m_groupColumn);
    m_columns.refit(AdjustColsOnResize);
    // During a fill, FillGrid's finish emits layoutChanged itself, so it is not sent twice.
    if (!m_filling)
        emit layoutChanged();
}

void TGrid::groupOn(TGridColumn *column, bool refill)
{
    // Ungrouping first leaves at most one column flagged Grouped. A null column just leaves the
    // grid ungrouped.
    Ungroup(false);
    if (column) {
        column->Grouped = true;
        m_groupColumn = column;
    }
    if (refill)
        FillGrid();
}

// ---- Records

bool TGrid::BindRecords(TGridRowList *list, QString *error)
{
    // A null list returns the grid to its own collection. The list is bound even when validation
    // fails, and the grid counts as empty until the next FillGrid.
    m_records = list ? list : m_ownRecords.get();
    ResetGroups(true);
    clearRows();
    m_empty = true;
    emit layoutChanged();
    return validateRecords(error);
}

TGridRow *TGrid::AddRecord(std::unique_ptr<TGridRow> record)
{
    // Always adds to the grid's own collection, whichever list m_records currently points at.
    return m_ownRecords->add(std::move(record));
}

void TGrid::ClearRecords()
{
    // A bound external list is never cleared here. Only the grid's own collection is.
    if (m_records != m_ownRecords.get())
        return;
    hardResetGroups();
    clearRows();
    m_ownRecords->clear();
    m_selectionAcrossRegroup.reset();
    BuildHeader();
}

bool TGrid::validateRecords(QString *error) const
{
    // The vectors are throwaway: only the cell-count check matters here.
    std::vector<TGridRow *> records;
    std::vector<quint8> shown;
    return gatherRecords(records, shown, error);
}

bool TGrid::gatherRecords(std::vector<TGridRow *> &records, std::vector<quint8> &shown, QString *error) const
{
    constexpr size_t fetchAhead = TGridSortKeys::fetchAhead;
    const qsizetype columns = qsizetype(m_columns.count());
    const size_t count = size_t(std::max(m_records->rowCount(), 0));
    records.resize(count);
    for (size_t i = 0; i < count; ++i)
        records[i] = m_records->rowAt(int(i));
    shown.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Asks the processor to fetch the cells of a record fetchAhead positions ahead while the
        // current one is checked. It is a hint only and does not change the result.
        if (i + fetchAhead < count)
            __builtin_prefetch(&records[i + fetchAhead]->Cells);
        const TGridRow *record = records[i];
        // Each record needs exactly one cell per column, and DisplayCells is either empty or the
        // same size. For example, with 5 columns a record holding 4 cells fails with a message
        // naming the grid and 5.
        if (record->Cells.size() != columns
            || (!record->DisplayCells.isEmpty() && record->DisplayCells.size() != columns)) {
            if (error)
                *error = TGridCells::formatted("%s : Invalid amount of data : %d columns required",
                                   {name(), QString::number(columns)});
            return false;
        }
        // shown runs parallel to records: 1 for a visible record, 0 otherwise.
        shown[i] = record->Visible ? 1 : 0;
    }
    return true;
}

void TGrid::ResetGroups(bool soft)
{
    if (!soft) {
        hardResetGroups();
        return;
    }
    // A soft reset only marks the groups stale for the next fill. A hard reset drops them now.
    m_groups.markStale();
}

void TGrid::keepSelectionAcrossRegroup()
{
    // A selection already kept and waiting for a refill is not overwritten. Without group rows
    // nothing needs keeping, because FillGrid keeps the row selection itself.
    if (m_selectionAcrossRegroup || !m_groupColumn || !m_rows.hasGroupRows())
        return;
    // Group rows are about to go with their groups: the selection and the current row are kept
    // as the records they stand for, and selected again by the next refill.
    TGridSelection::Kept kept;
    for (TGridRow *record : selectionLines())
        kept.selected.push_back({record, record->ArrivalOrder});
    int current = m_currentRow;
    // A current group row directly followed by a record row is kept as that record. For example,
    // current row 3 is a group and row 4 a record, so the record of row 4 is kept.
    if (IsGroupRow(current) && current + 1 < m_rows.size() && !IsGroupRow(current + 1))
        ++current;
    if (RecordAt(current))
        kept.current = TGridSelection::keptOf(m_rows, current);
    m_selectionAcrossRegroup = std::move(kept);
}

void TGrid::hardResetGroups()
{
    // Runs before any group pointer is cleared, so the selection is kept while the group rows
    // still exist.
    keepSelectionAcrossRegroup();
    const int count = m_records->rowCount();
    // No record is left pointing at a group about to be dropped.
    for (int i = 0; i < count; ++i)
        m_records->rowAt(i)->Group = nullptr;
    // Group rows would hold dropped groups.
    if (m_rows.hasGroupRows())
        clearRows();
    m_groups.clear();
}

void TGrid::Ungroup(bool refill)
{
    // Must run while m_groupColumn is still set, because keepSelectionAcrossRegroup returns at
    // once without it. The call inside hardResetGroups would come too late.
    keepSelectionAcrossRegroup();
    if (m_groupColumn)
        m_groupColumn->Grouped = false;
    m_groupColumn = nullptr;
    hardResetGroups();
    if (refill)
        FillGrid();
}

void TGrid::SetGroupStyle(const TRowStyle &style)
{
    m_groupStyle = style;
    // Repaints every data row, 1 to the last, since each may show the group style.
    emitRowsChanged(1, rowCount() - 1);
}

// ---- Fill

std::vector<TGridSortKeys *> TGrid::sortCriteria(TGridSortKeys *&groupKeys)
{
    std::vector<TGridSortKeys *> criteria;
    groupKeys = nullptr;
    // The group keys come first, so records sort by group before any other criterion.
    if (m_groupColumn) {
        groupKeys = &m_order.keysOf(*m_groupColumn, true, RatingType);
        criteria.push_back(groupKeys);
    }
    const auto addCriterion = [&](int sortIndex) {
        if (const TGridColumn *column = m_columns.sortedOn(sortIndex))
            criteria.push_back(&m_order.keysOf(*column, false, RatingType));
    };
    // Fixed criteria 1000 and up come before the user's sort indexes. With a sort depth of 2 the
    // order is group, 1000, 1001, 1, 2. An index no column uses is skipped.
    for (int k = 0; k < m_maxSortIndex; ++k)
        addCriterion(1000 + k);
    for (int k = 1; k <= m_maxSortIndex; ++k)
        addCriterion(k);
    return criteria;
}

void TGrid::orderRows(std::vector<TGridRow *> &records, std::vector<quint8> &shown)
{
    TGridSortKeys *groupKeys = nullptr;
    const std::vector<TGridSortKeys *> criteria = sortCriteria(groupKeys);
    // Key sets not in this fill's criteria are dropped before the rest are refreshed from the
    // records.
    m_order.dropUnused(criteria);
    for (TGridSortKeys *keys : criteria)
        keys->refresh(records);
    if (groupKeys)
        m_groups.assign(*groupKeys, records, shown, m_groupColumn->CompareKind);
    // The bound list is reordered only when the sort reports a change of order.
    if (m_order.sort(records, shown, criteria))
        m_records->reorder(records);
    if (groupKeys)
        m_groups.orderLike(*groupKeys);
    // The rows are laid out from the sorted records, their shown flags and the ordered groups.
    m_rows.layOut(records, shown, groupKeys, m_groups.list().size());
}

void TGrid::placeCurrentRow(const TGridSelection::Kept &kept, int oldRow, int oldTop)
{
    const int last = rowCount() - 1;
    int row = m_rows.rowOfKept(kept.current.object, kept.current.arrival,
                               kept.selected.size() < TGridSelection::fewRowLookups);
    // If the kept current record is no longer shown, the old row is used when it is still in
    // 1..last; otherwise row 1.
    if (row < 0)
        row = oldRow >= 1 && oldRow <= last ? oldRow : 1;
    int top = oldTop >= 1 && oldTop < rowCount() ? oldTop : 1;
    // The top row moves just enough to show the current row. With 10 visible rows, top 1 and row
    // 25, top becomes 25-10+1 = 16.
    if (row < top)
        top = row;
    else if (row >= top + std::max(m_visibleRows, 1))
        top = row - std::max(m_visibleRows, 1) + 1;
    m_currentRow = row;
    m_topRow = top;
}

bool TGrid::FillGrid(bool noWindowLock, QString *error)
{
    // A nested call during a fill returns true without filling again.
    if (m_filling)
        return true;
    m_filling = true;
    const bool wasBusy = m_busy;
    m_busy = true;
    emit fillStarted(!noWindowLock);
    // Runs on both exit paths, restoring m_busy, clearing m_filling and sending the layout and
    // end-of-fill signals.
    const auto finish = [&](bool result) {
        m_busy = wasBusy;
        m_filling = false;
        emit layoutChanged();
        emit fillFinished(!noWindowLock);
        return result;
    };

    std::vector<TGridRow *> records;
    std::vector<quint8> shown;
    if (!gatherRecords(records, shown, error)) {
        // On a cell-count mismatch the header is rebuilt with no rows and the grid counts as
        // empty.
        BuildHeader();
        m_empty = true;
        return finish(false);
    }
    // A selection kept across a regroup wins over the current rows' selection, whose group rows
    // are gone. It is reset so it is used only once.
    TGridSelection::Kept kept =
        m_selectionAcrossRegroup ? std::move(*m_selectionAcrossRegroup) : m_selection.keep(m_rows, m_currentRow);
    m_selectionAcrossRegroup.reset();
    const int oldRow = m_currentRow;
    const int oldTop = m_topRow;
    // Runs after the selection is kept because clearRows inside BuildHeader drops the old layout
    // the keep reads.
    BuildHeader();
    // The grid is empty when no record is visible, even if records exist.
    m_empty = std::find(shown.begin(), shown.end(), 1) == shown.end();
    orderRows(records, shown);
    m_selection.restore(m_rows, kept);
    placeCurrentRow(kept, oldRow, oldTop);
    const bool result = finish(true);
    // Sent after finish, once the layout signals have gone out.
    emit currentRowChanged(m_currentRow);
    emit topRowChanged(m_topRow);
    return result;
}

int TGrid::RecordCount() const
{
    return m_records->rowCount();
}

int TGrid::ShownRecordCount() const
{
    int shown = 0;
    const int count = m_records->rowCount();
    for (int i = 0; i < count; ++i)
        shown += m_records->rowAt(i)->Visible ? 1 : 0;
    return shown;
}

int TGrid::DisplayRowCount() const
{
    // The header row is not counted, so 6 layout rows give 5. A header plus one row with no object
    // counts as 0.
    if (m_empty || (m_rows.size() == 2 && !m_rows.objectOf(1)))
        return 0;
    return m_rows.size() - 1;
}

TGridRow *TGrid::RecordItem(int i) const
{
    return i >= 0 && i < m_records->rowCount() ? m_records->rowAt(i) : nullptr;
}

TGridRow *TGrid::RecordAt(int row) const
{
    if (m_empty || !isDataRow(row))
        return nullptr;
    const TGridRowLayout::Row &layout = m_rows[row];
    // Group rows, the header, out-of-range rows and an empty grid all give null.
    return layout.group ? nullptr : layout.record;
}

TGridGroup *TGrid::GroupAt(int row) const
{
    if (!m_groupColumn || !isDataRow(row))
        return nullptr;
    const TGridRowLayout::Row &layout = m_rows[row];
    if (layout.group)
        return layout.group;
    // A record row gives the group its record belongs to.
    return layout.record ? layout.record->Group : nullptr;
}

bool TGrid::IsGroupRow(int row) const
{
    return isDataRow(row) && m_rows[row].group != nullptr;
}

void TGrid::ForgetAllObjects()
{
    clearRows();
    m_selection.forget();
    m_selectionAcrossRegroup.reset();
}

void TGrid::AddGroupRecords(int row, QList<TGridRow *> &records) const
{
    if (!IsGroupRow(row))
        return;
    const TGridGroup *group = m_rows[row].group;
    // Already listed records are skipped, and visible records of the group are appended in list
    // order.
    std::unordered_set<const TGridRow *> present(records.begin(), records.end());
    const int count = m_records->rowCount();
    for (int i = 0; i < count; ++i) {
        TGridRow *record = m_records->rowAt(i);
        if (record->Visible && record->Group == group && present.insert(record).second)
            records.append(record);
    }
}

// ---- Row layout for the view

QString TGrid::cellText(int row, int gridColumn) const
{
    return cells().cellText(row, gridColumn);
}

QString TGrid::paintText(int row, int gridColumn) const
{
    return cells().paintText(row, gridColumn);
}

QString TGrid::recordText(int row, const TGridColumn &column) const
{
    return cells().recordText(row, column);
}

TRowStyle TGrid::rowStyle(int row) const
{
    return cells().rowStyle(row);
}

std::optional<TRowStyle> TGrid::transparentSelectionStyle(int row) const
{
    return cells().transparentSelectionStyle(row);
}

TGridCells TGrid::cells() const
{
    // A fresh TGridCells view is built on each call from the current rows, columns and group
    // settings. Group information is passed only when GroupInformation is on.
    TGridCells::GroupRows groups;
    groups.column = m_groupColumn;
    groups.numberInGroup = NumberInGroup;
    groups.information = GroupInformation ? &groupInformation : nullptr;
    groups.style = &m_groupStyle;
    groups.shownText = &shownText;
    return TGridCells(m_rows, m_columns, groups);
}

// ---- Current row and browsing

void TGrid::moveCurrent(int row)
{
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(row);
}

void TGrid::StepBack()
{
    // Moves BrowseRow to the nearest earlier record row at or above row 1. BrowseRow stays put
    // when every earlier row is a group row.
    for (int row = BrowseRow - 1; row >= 1; --row) {
        if (!IsGroupRow(row)) {
            BrowseRow = row;
            return;
        }
    }
}

void TGrid::StepForward()
{
    for (int row = BrowseRow + 1; row < rowCount(); ++row) {
        if (!IsGroupRow(row)) {
            BrowseRow = row;
            return;
        }
    }
}

// ---- Selection

void TGrid::selectRange(int from, int to)
{
    QList<int> rows;
    rows.reserve(std::abs(to - from) + 1);
    // Works in either direction and includes both ends. From 5 to 3 gives 5, 4, 3, skipping rows
    // that are not data rows.
    const int step = from <= to ? 1 : -1;
    for (int row = from;; row += step) {
        if (isDataRow(row))
            rows.append(row);
        if (row == to)
            break;
    }
    m_selection.replace(rows);
}

void TGrid::moveCurrentToNearestSelected(int row)
{
    // Looks below the row first, then above. The current row stays when nothing is selected.
    for (int r = row + 1; r < rowCount(); ++r) {
        if (IsRowSelected(r)) {
            moveCurrent(r);
            return;
        }
    }
    for (int r = row - 1; r >= 1; --r) {
        if (IsRowSelected(r)) {
            moveCurrent(r);
            return;
        }
    }
}

void TGrid::selectionDone()
{
    // The companion is synced before rowSelected, so listeners see it already updated.
    SyncPictureSelection();
    emit rowSelected();
}

void TGrid::SelectAll()
{
    QList<int> rows;
    rows.reserve(rowCount());
    for (int row = 1; row < rowCount(); ++row)
        rows.append(row);
    m_selection.replace(rows);
    selectionDone();
}

void TGrid::InvertSelection()
{
    QList<int> rows;
    // A selected group row selects every record under it: those records are selected now.
    bool groupSelected = false;
    for (int row = 1; row < rowCount(); ++row) {
        const TGridRowLayout::Row &layout = m_rows[row];
        if (layout.group) {
            // groupSelected holds for the record rows after this group row, until the next group
            // row. Without groups it stays false.
            groupSelected = IsRowSelected(row);
            // An expanded group is inverted through its record rows; a collapsed one as a whole.
            if (!layout.group->Expanded && !groupSelected)
                rows.append(row);
        } else if (layout.record && !groupSelected && !IsRowSelected(row)) {
            rows.append(row);
        }
    }
    m_selection.replace(rows);
    // If the current row ended up unselected, it moves to the nearest selected row.
    if (!IsRowSelected(m_currentRow))
        moveCurrentToNearestSelected(m_currentRow);
    selectionDone();
}

void TGrid::SetRowSelected(int row, bool selected)
{
    // Only works with multi-select on and only on data rows. The shift range is reset after any
    // change.
    if (!m_multiSelect || !isDataRow(row))
        return;
    if (selected)
        m_selection.add(row);
    else
        m_selection.remove(row);
    setShiftRange(0, 0);
    selectionDone();
}

void TGrid::selectRecords(const QList<TGridRow *> &records)
{
    QList<int> rows;
    rows.reserve(records.size());
    for (TGridRow *record : records) {
        const int row = RowOfObject(record);
        // Records with no row in the layout are skipped.
        if (row > 0)
            rows.append(row);
    }
    m_selection.replace(rows);
    // The current row only moves when it is not already among the selected rows.
    if (!rows.isEmpty() && !IsRowSelected(m_currentRow))
        moveCurrent(rows.first());
    setShiftRange(0, 0);
    selectionDone();
}

void TGrid::RevealSelection()
{
    if (m_selection.isEmpty())
        return;
    const int visible = std::max(m_visibleRows, 1);
    const int lastVisible = m_topRow + visible - 1;
    int first = INT_MAX;
    // Nothing scrolls if any selected row is already visible. Otherwise the first selected row
    // becomes the last visible line: with 10 visible rows and first 30, top becomes 21, never less
    // than 1.
    for (int row : m_selection.rows()) {
        if (row >= m_topRow && row <= lastVisible)
            return;
        first = std::min(first, row);
    }
    const int top = std::max(1, first + 1 - visible);
    if (top != m_topRow) {
        m_topRow = top;
        emit topRowChanged(top);
    }
}

QList<TGridRow *> TGrid::selectedRecords() const
{
    QList<TGridRow *> records;
    // Without groups every row holds its own record: nothing can come twice.
    if (!m_groupColumn) {
        const std::vector<TGridRow *> lines = selectionLines();
        return QList<TGridRow *>(lines.begin(), lines.end());
    }
    // With grouping, the same record can appear more than once. The set keeps each one once, in
    // first-seen order.
    std::unordered_set<const TGridRow *> present;
    for (TGridRow *record : selectionLines()) {
        if (present.insert(record).second)
            records.append(record);
    }
    return records;
}

QString TGrid::clipboardText() const
{
    std::vector<int> cells;
    for (const auto &column : m_columns.all()) {
        if (column->Available && column->Visible)
            cells.push_back(column->DataIndex - 1);
    }
    return TGridRowLayout::copyText(selectionLines(), cells);
}

// ---- Mouse and keys

int TGrid::letterTyped(QChar letter, qint64 msecs)
{
    if (m_empty)
        return -1;
    const QString prefix = m_letterSearch.prefixFor(letter, msecs);
    if (prefix.isEmpty())
        return -1;
    const bool grouped = IsGrouped();
    // When grouped, only group rows are searched, on grid column 1. Otherwise every row is
    // searched on column 0.
    const int row = TGridLetterSearch::find(
        prefix, rowCount(), [&](int r) { return !grouped || IsGroupRow(r); },
        [&](int r) { return cellText(r, grouped ? 1 : 0); });
    if (row < 0)
        return -1;
    // As after moving to the last row and back: the found row comes to the top when it can.
    const int lastTop = std::max(1, rowCount() - std::max(m_visibleRows, 1));
    const int top = std::min(row, lastTop);
    if (top != m_topRow) {
        m_topRow = top;
        emit topRowChanged(top);
    }
    moveCurrent(row);
    SyncPictureSelection();
    return row;
}

bool TGrid::nodeClicked(int row, qint64 msecs)
{
    // A second toggle within doubleActionDelay milliseconds of the last one is ignored.
    if (!IsGroupRow(row) || msecs - m_lastToggleAt < doubleActionDelay)
        return false;
    TGridGroup *group = m_rows[row].group;
    group->Expanded = !group->Expanded;
    m_lastToggleAt = msecs;
    FillGrid();
    return true;
}

bool TGrid::checkBoxClicked(int row, int gridColumn)
{
    TGridRow *record = RecordAt(row);
    const TGridColumn *column = ColumnAt(gridColumn);
    // Only cells of kind 1 whose check is enabled on that record can be toggled.
    if (!record || !column || column->CellKind != 1 || !record->isCheckEnabled(column->DataIndex))
        return false;
    record->setCheckCell(column->DataIndex, !record->isChecked(column->DataIndex), true);
    emitRowsChanged(row, row);
    return true;
}

void TGrid::nodeHeaderDoubleClicked()
{
    if (!IsGrouped())
        return;
    // All groups expand when none is expanded; otherwise all collapse.
    ExpandAllGroups(!m_groups.anyExpanded());
    FillGrid();
}

// ---- Column menu

TGridColumnMenu::Choices TGrid::menuChoices() const
{
    TGridColumnMenu::Choices choices;
    choices.columns = ColumnChoice;
    choices.group = GroupChoice;
    choices.sort = SortChoice;
    choices.print = PrintChoice;
    choices.maxSortIndex = m_maxSortIndex;
    choices.customPrint = CustomPrint;
    choices.groupColumn = m_groupColumn;
    return choices;
}

void TGrid::chooseMenuItem(const TGridMenuItem &item)
{
    using Action = TGridMenuItem::Action;
    // A disabled item or None returns without a refill.
    if (!item.enabled || item.action == Action::None)
        return;
    TGridColumn *column = item.column;
    switch (item.action) {
    case Action::ToggleVisible:
        column->Visible = !column->Visible;
        break;
    case Action::NoGroup:
        Ungroup(false);
        break;
    case Action::GroupOn:
        groupOn(column, false);
        break;
    case Action::NoSort:
    case Action::SortOn:
        // A criterion is first taken from whichever column holds it, so after SortOn only this
        // column has that index.
        m_columns.dropCriterion(item.criterion);
        if (item.action == Action::SortOn)
            column->SortIndex = item.criterion;
        break;
    case Action::PrintAsGrid:
        CustomPrint = false;
        break;
    case Action::PrintCustom:
        CustomPrint = true;
        break;
    case Action::TogglePrintable:
        column->Printable = !column->Printable;
        break;
    case Action::None:
        break;
    }
    // Every enabled action refills the grid and rebuilds the companion.
    FillGrid();
    RefreshPictureGrid();
}

bool TGrid::sortFirstOn(int gridColumn)
{
    TGridColumn *clicked = ColumnAt(gridColumn);
    // Refused while busy, when sorting is off, when the column is already first, or when it holds
    // a fixed criterion of 1000 or more.
    if (!clicked || !SortChoice || m_busy || clicked->SortIndex == 1 || clicked->SortIndex >= 1000)
        return false;
    m_columns.sortFirstOn(clicked, m_maxSortIndex);
    FillGrid();
    RefreshPictureGrid();
    return true;
}

// ---- Columns and widths

bool TGrid::moveColumn(int fromGridColumn, int toGridColumn)
{
    if (m_busy || !CustomMode)
        return false;
    // With grouping, grid column 0 cannot be moved, and nothing can be moved onto it.
    if (IsGrouped() && (fromGridColumn == 0 || toGridColumn == 0))
        return false;
    TGridColumn *moved = ColumnAt(fromGridColumn);
    const TGridColumn *target = ColumnAt(toGridColumn);
    if (!moved || !target || moved == target)
        return false;
    m_columns.move(moved, target);
    FillGrid();
    return true;
}

void TGrid::setGridColumnWidth(int gridColumn, int width)
{
    // Widths are only stored and refit when setWidth accepts the change.
    if (!m_columns.setWidth(gridColumn, width))
        return;
    emit colWidthsChanged();
    m_columns.restoreFixedWidths(IsGrouped());
    m_columns.refit(AdjustColsOnResize);
}

int TGrid::fittedLastColumnWidth(int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                                 int scrollBarWidth, bool singleBorder) const
{
    return m_columns.fittedLastColumnWidth(AdjustColsOnResize, controlWidth, firstScrolledColumn,
                                           verticalScrollBar, scrollBarWidth, singleBorder);
}

void TGrid::fitLastColumn(int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                          int scrollBarWidth, bool singleBorder)
{
    m_columns.fitLastColumn(AdjustColsOnResize, controlWidth, firstScrolledColumn, verticalScrollBar,
                            scrollBarWidth, singleBorder);
}

void TGrid::autoSizeColumn(int gridColumn, const std::function<int(const QString &, bool)> &measure)
{
    if (!ColumnAt(gridColumn))
        return;
    // The header row is measured with the flag set and data rows with their painted text, then 10
    // is added: a widest text of 83 gives a width of 93.
    int widest = measure(cellText(0, gridColumn), true);
    for (int row = 1; row < rowCount(); ++row)
        widest = std::max(widest, measure(paintText(row, gridColumn), false));
    m_columns.setWidth(gridColumn, widest + 10);
    storeWidths();
}

// ---- Saved layout

void TGrid::SaveLayout(TIniFile &settings) const
{
    // The keys drop the first three characters of the object name: a grid named "abcFilms" writes
    // keys starting with "Films".
    const QString prefix = name().mid(3);
    m_columns.save(settings, prefix);
    settings.writeBool(gridsSection, prefix + QStringLiteral("CustomPrint"), CustomPrint);
}

void TGrid::LoadLayout(const TIniFile &settings)
{
    const QString prefix = name().mid(3);
    TGridColumn *grouped = m_columns.load(settings, prefix);
    CustomPrint = settings.readBool(gridsSection, prefix + QStringLiteral("CustomPrint"), CustomPrint);
    // Regroups without a refill. The loop below then leaves only the group column flagged Grouped.
    if (grouped != m_groupColumn)
        groupOn(grouped, false);
    for (const auto &column : m_columns.all())
        column->Grouped = column.get() == m_groupColumn;
    m_columns.sortByOrder();
    // The layout is only rebuilt here. Rows appear again with the next FillGrid.
    BuildHeader();
}

// ---- Companion picture view

void TGrid::SyncPictureSelection()
{
    // Skipped while the companion reports it is updating.
    if (!m_companion || m_companion->isUpdating())
        return;
    const bool wasBusy = m_busy;
    // Set busy during the sync, so sortFirstOn and moveColumn refuse meanwhile. The earlier value
    // is put back afterwards.
    m_busy = true;
    m_companion->clearPictureSelection();
    for (int row : m_selection.rows()) {
        if (TGridRow *record = RecordAt(row))
            m_companion->addPictureSelection(record);
    }
    m_companion->repaintPictures();
    m_busy = wasBusy;
}

void TGrid::RefreshPictureGrid()
{
    if (!m_companion)
        return;
    m_companion->rebuildPictures();
    m_companion->repaintPictures();
    // Processes pending events so the companion's repaint runs before the call returns.
    QCoreApplication::processEvents();
}

