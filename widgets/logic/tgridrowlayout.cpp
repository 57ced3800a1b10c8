/*
 * Builds and queries the rows a grid displays, with row 0 kept for the header. layOut walks the
 * ordered records and their shown flags, adds a group row whenever the group changes, and leaves
 * out records of collapsed groups. rowOf builds an object-to-row index lazily; layOut and clear
 * invalidate it, and forget removes its entry. recordsOf maps selected rows back to records,
 * expanding group rows. copyText writes records as tab-separated lines.
 */
#include "tgridrowlayout.h"

#include "tgridgroup.h"
#include "tgridrow.h"
#include "tgridrowlist.h"
#include "tgridsortkeys.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace {

// Cuts at the first CR or LF, and cut tells whether anything was dropped. For example, "ab"
// followed by CR LF and "cd" gives "ab" with cut set.
QStringView firstLineView(QStringView text, bool &cut)
{
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();
    const char16_t *found = std::find_if(begin, end, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    cut = found != end;
    return text.first(found - begin);
}

} // namespace

QString TGridRowLayout::firstLine(const QString &text)
{
    bool cut = false;
    const QStringView line = firstLineView(text, cut);
    // An uncut text is returned as it is, with no new string built.
    if (!cut)
        return text;
    return line + QStringLiteral("...");
}

void TGridRowLayout::appendFirstLine(QString &out, QStringView text)
{
    bool cut = false;
    out += firstLineView(text, cut);
    if (cut)
        out += QStringLiteral("...");
}

void TGridRowLayout::clear()
{
    m_rows.clear();
    // The header plus the single empty row, so row 1 exists even with nothing shown.
    m_rows.resize(2);
    m_rowOfObject.clear();
    m_rowOfObjectValid = false;
}

void TGridRowLayout::layOut(const std::vector<TGridRow *> &records, const std::vector<quint8> &shown,
                            const TGridSortKeys *groupKeys, size_t groupCount)
{
    m_rows.clear();
    // Reserves the header, one row per record, one group row per group and one spare row.
    m_rows.reserve(records.size() + (groupKeys ? groupCount : 0) + 2);
    m_rows.emplace_back();
    const TGridGroup *previous = nullptr;
    bool first = true;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!shown[i])
            continue;
        if (groupKeys) {
            // The group key's entry holds the group and the text of the group column.
            const TGridSortKeys::Entry &entry = groupKeys->entries[i];
            TGridGroup *group = entry.group;
            // A group row is added at each change of group, so there is one per group only while
            // the records stand sorted on the group column. Groups A, A, B, A give the rows A,
            // rec, rec, B, rec, A, rec. A record without a group opens a row that holds neither a
            // group nor a record.
            if (first || group != previous) {
                Row row;
                row.group = group;
                row.groupText = firstLine(entry.text);
                m_rows.push_back(std::move(row));
                previous = group;
                first = false;
            }
            // The group row of a collapsed group is already in place; only its records are left
            // out.
            if (group && !group->Expanded)
                continue;
        }
        // The arrival is stored so that rowOfKept can tell a record apart from a new one at the
        // same address.
        m_rows.push_back({records[i], nullptr, {}, records[i]->ArrivalOrder});
    }
    // No shown record: the empty row keeps row 1 present.
    if (m_rows.size() == 1)
        m_rows.emplace_back();
    // The rows changed, so the index is rebuilt at the next rowOf.
    m_rowOfObject.clear();
    m_rowOfObjectValid = false;
}

bool TGridRowLayout::hasGroupRows() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.group != nullptr; });
}

const void *TGridRowLayout::objectOf(int row) const
{
    if (!isDataRow(row))
        return nullptr;
    const Row &layout = m_rows[size_t(row)];
    // A group row answers with its group, a record row with its record, and a row with neither
    // gives nullptr.
    return layout.group ? static_cast<const void *>(layout.group) : static_cast<const void *>(layout.record);
}

int TGridRowLayout::rowOf(const void *object) const
{
    if (!object)
        return -1;
    if (!m_rowOfObjectValid) {
        m_rowOfObject.clear();
        m_rowOfObject.reserve(m_rows.size());
        // The index is built once per layout. emplace keeps the first row when an object appears
        // twice, matching rowOf's first row.
        for (int row = 1; row < int(m_rows.size()); ++row) {
            if (const void *held = objectOf(row))
                m_rowOfObject.emplace(held, row);
        }
        m_rowOfObjectValid = true;
    }
    const auto found = m_rowOfObject.find(object);
    return found != m_rowOfObject.end() ? found->second : -1;
}

int TGridRowLayout::rowOfKept(const void *object, quint64 arrival, bool fewLookups) const
{
    int row = -1;
    // The linear scan is used only while no index exists; once built, the index serves even a few
    // lookups.
    if (fewLookups && !m_rowOfObjectValid && object) {
        // A few records to find among many rows: reading the rows beats making their index.
        for (size_t i = 1; i < m_rows.size() && row < 0; ++i) {
            if (m_rows[i].record == object || m_rows[i].group == object)
                row = int(i);
        }
    } else {
        row = rowOf(object);
    }
    if (row < 0)
        return -1;
    const Row &layout = m_rows[size_t(row)];
    // A group row matches by address alone. A record row must also carry the kept arrival: kept 42
    // against a row holding 57 gives -1.
    return layout.group || layout.arrival == arrival ? row : -1;
}

void TGridRowLayout::forget(const void *object)
{
    // The row stays, so other row numbers do not shift. Its pointers are cleared, so objectOf
    // gives nullptr for it and the index loses its entry.
    const int row = rowOf(object);
    if (row < 0)
        return;
    Row &layout = m_rows[size_t(row)];
    layout.record = nullptr;
    layout.group = nullptr;
    m_rowOfObject.erase(object);
}

std::vector<TGridRow *> TGridRowLayout::recordsOf(const QList<int> &selection, bool grouped,
                                                  const TGridRowList &list) const
{
    std::vector<TGridRow *> lines;
    lines.reserve(size_t(selection.size()));
    // Ungrouped: each selected data row gives its record, and rows without one give nothing.
    if (!grouped) {
        for (int row : selection) {
            if (isDataRow(row) && m_rows[size_t(row)].record)
                lines.push_back(m_rows[size_t(row)].record);
        }
        return lines;
    }
    // The rows under a group row hold its shown records when it is expanded.
    std::vector<const TGridGroup *> groupOfRow(m_rows.size(), nullptr);
    std::unordered_map<const TGridGroup *, std::pair<int, int>> spans;
    const TGridGroup *current = nullptr;
    int start = 0;
    const auto closeSpan = [&](int end) {
        // Rows before the first group row have no group, so no span is recorded for them.
        if (current)
            spans[current] = {start, end};
    };
    for (int row = 1; row < int(m_rows.size()); ++row) {
        if (m_rows[size_t(row)].group) {
            closeSpan(row);
            current = m_rows[size_t(row)].group;
            start = row + 1;
        }
        groupOfRow[size_t(row)] = current;
    }
    closeSpan(int(m_rows.size()));

    std::optional<std::unordered_map<const TGridGroup *, std::vector<TGridRow *>>> collapsed;
    // Groups already given are remembered, so a group selected twice adds nothing the second time.
    // Its record rows selected later add nothing either.
    std::unordered_set<const TGridGroup *> given;
    for (int row : selection) {
        if (!isDataRow(row))
            continue;
        const Row &layout = m_rows[size_t(row)];
        if (layout.group) {
            if (!given.insert(layout.group).second)
                continue;
            // An expanded group's records are the record rows in its span.
            if (layout.group->Expanded) {
                const auto [first, end] = spans[layout.group];
                for (int r = first; r < end; ++r) {
                    if (m_rows[size_t(r)].record)
                        lines.push_back(m_rows[size_t(r)].record);
                }
            } else {
                // A collapsed group's records are not in the layout. The list's visible records
                // are bucketed by group once, on first need, and reused for every collapsed group.
                if (!collapsed)
                    collapsed = shownRecordsByGroup(list);
                const std::vector<TGridRow *> &records = (*collapsed)[layout.group];
                lines.insert(lines.end(), records.begin(), records.end());
            }
        } else if (layout.record && !given.count(groupOfRow[size_t(row)])) {
            lines.push_back(layout.record);
        }
    }
    return lines;
}

QString TGridRowLayout::copyText(const std::vector<TGridRow *> &lines, const std::vector<int> &cells)
{
    QString text;
    // Reserves an estimate of 16 characters per cell plus one per line end.
    text.reserve(qsizetype(lines.size()) * qsizetype(cells.size() + 1) * 16);
    // The records lie scattered in memory: their cells are fetched a few lines ahead.
    constexpr size_t recordAhead = 12, cellsAhead = 8, textAhead = 4;
    const size_t count = lines.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetching is staged: record fields 12 lines ahead, their cell arrays 8 ahead and the cell
        // texts 4 ahead. Each stage thus reads memory the stage before has brought in.
        if (i + recordAhead < count)
            __builtin_prefetch(&lines[i + recordAhead]->Cells);
        if (i + cellsAhead < count) {
            const TGridRow *ahead = lines[i + cellsAhead];
            for (int cell : cells) {
                if (!ahead->DisplayCells.isEmpty())
                    __builtin_prefetch(ahead->DisplayCells.constData() + cell);
                __builtin_prefetch(ahead->Cells.constData() + cell);
            }
        }
        if (i + textAhead < count) {
            const TGridRow *ahead = lines[i + textAhead];
            for (int cell : cells)
                __builtin_prefetch(ahead->displayText(cell).constData());
        }
        const TGridRow &record = *lines[i];
        for (size_t c = 0; c < cells.size(); ++c) {
            if (c > 0)
                text += u'\t';
            appendFirstLine(text, record.displayText(cells[c]));
        }
        // Every line ends with a lone "\r", the last one included.
        text += u'\r';
    }
    return text;
}

std::unordered_map<const TGridGroup *, std::vector<TGridRow *>> TGridRowLayout::shownRecordsByGroup(
    const TGridRowList &list)
{
    std::unordered_map<const TGridGroup *, std::vector<TGridRow *>> byGroup;
    const int count = list.rowCount();
    for (int i = 0; i < count; ++i) {
        TGridRow *record = list.rowAt(i);
        // Only visible records that have a group are bucketed.
        if (record->Visible && record->Group)
            byGroup[record->Group].push_back(record);
    }
    return byGroup;
}
