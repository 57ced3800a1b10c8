#include "tgrid.h"

#include "tgridrow.h"
#include "tinifile.h"
#include "ttexthelpers.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <numeric>
#include <unordered_set>

namespace {

const QString gridsSection = QStringLiteral("GRIDS");
constexpr int nodeColumnWidth = 20;
constexpr qint64 doubleActionDelay = 500;
// Sort keys of this many columns are kept; the least recently used beyond it are dropped.
constexpr size_t keptKeyColumns = 8;
// The records lie scattered in memory: a pass over them fetches the records this far ahead.
constexpr size_t fetchAhead = 16;

QString gridText(const char *text)
{
    return QCoreApplication::translate("TGrid", text);
}

// The collator of the user's locale, as the cell comparisons use it (no flags).
QCollator &collator()
{
    thread_local QCollator instance{QLocale::system()};
    return instance;
}

// Lower case by the locale's rules, as the case-insensitive cell comparison does it.
QString foldCase(const QString &text)
{
    static const bool special = [] {
        const QLocale::Language language = QLocale::system().language();
        return language == QLocale::Turkish || language == QLocale::Azerbaijani ||
               language == QLocale::Lithuanian;
    }();
    return special ? QLocale::system().toLower(text) : text.toLower();
}

int sign(qint64 value)
{
    return (value > 0) - (value < 0);
}

int ordinal(QStringView a, QStringView b)
{
    return sign(a.compare(b));
}

// The text up to its first carriage return, then up to its first line feed, with "..." when cut:
// that is the text up to whichever comes first.
QStringView firstLineView(QStringView text, bool &cut)
{
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();
    const char16_t *found = std::find_if(begin, end, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    cut = found != end;
    return text.first(found - begin);
}

QString firstLine(const QString &text)
{
    bool cut = false;
    const QStringView line = firstLineView(text, cut);
    if (!cut)
        return text;
    return line + QStringLiteral("...");
}

void appendFirstLine(QString &out, QStringView text)
{
    bool cut = false;
    out += firstLineView(text, cut);
    if (cut)
        out += QStringLiteral("...");
}

// The sort key of one record's cell for one criterion, made from the text it holds.
struct TCellKey
{
    TGridRow *record = nullptr;
    bool valid = false;
    bool readable = false;
    quint32 rank = 0;
    QString text;
    // The text, lower-cased for a case-insensitive criterion; the group key of a group column.
    QString folded;
    // SortRating: the rating key, compared ordinally.
    QString ordinalKey;
    // SortText: the collation key, turned into a rank for the sort.
    std::unique_ptr<QCollatorSortKey> collated;
    // SortDate: the Julian day.
    qint64 number = 0;
    TGridGroup *group = nullptr;
    quint64 groupGeneration = 0;
};

} // namespace

// The keys of one column for one kind of comparison, kept in the order of the record list as the
// grid last saw it, so that a refill finds each record's key at its place.
struct TGrid::TKeyColumn
{
    int dataIndex = 1;
    TSortKind kind = SortText;
    bool caseInsensitive = false;
    int ratingType = 0;
    std::vector<TCellKey> entries;
    // SortText: the ranks give the collation order of the current entries.
    bool ranksValid = false;
    quint64 lastUse = 0;

    int compare(const TCellKey &a, const TCellKey &b) const
    {
        int result;
        switch (kind) {
        case SortText:
            return (a.rank > b.rank) - (a.rank < b.rank);
        case SortDate:
            result = a.readable && b.readable ? sign(a.number - b.number) : ordinal(a.folded, b.folded);
            break;
        case SortRating:
            result = ordinal(a.ordinalKey, b.ordinalKey);
            break;
        default:
            result = CompareCells(kind, a.folded, b.folded, false, ratingType);
            break;
        }
        // Texts that compare equal but differ (a group column) stay apart, so that each group's
        // records stand together.
        if (result == 0 && caseInsensitive)
            result = ordinal(a.folded, b.folded);
        return result;
    }

    void makeKey(TCellKey &entry, const QString &text, QHash<QString, size_t> &collated, size_t index)
    {
        entry.text = text;
        entry.valid = true;
        entry.group = nullptr;
        entry.folded = caseInsensitive ? foldCase(text) : text;
        ranksValid = false;
        switch (kind) {
        case SortText: {
            const auto known = collated.constFind(entry.folded);
            if (known != collated.constEnd()) {
                entry.collated = std::make_unique<QCollatorSortKey>(*entries[*known].collated);
            } else {
                entry.collated = std::make_unique<QCollatorSortKey>(collator().sortKey(entry.folded));
                collated.insert(entry.folded, index);
            }
            break;
        }
        case SortDate: {
            const std::optional<QDate> date = parseDate(entry.folded);
            entry.readable = date.has_value();
            entry.number = date ? date->toJulianDay() : 0;
            break;
        }
        case SortRating:
            entry.ordinalKey = RatingSortKey(entry.folded, ratingType);
            break;
        default:
            break;
        }
    }

    void makeRanks()
    {
        if (kind != SortText || ranksValid)
            return;
        std::vector<quint32> order(entries.size());
        std::iota(order.begin(), order.end(), 0);
        const auto compareCollated = [this](quint32 i, quint32 j) {
            const int result = entries[i].collated->compare(*entries[j].collated);
            if (result != 0 || !caseInsensitive)
                return result;
            return ordinal(entries[i].folded, entries[j].folded);
        };
        std::sort(order.begin(), order.end(),
                  [&](quint32 i, quint32 j) { return compareCollated(i, j) < 0; });
        quint32 rank = 0;
        for (size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && compareCollated(order[k - 1], order[k]) != 0)
                ++rank;
            entries[order[k]].rank = rank;
        }
        ranksValid = true;
    }
};

TGrid::TGrid(const QString &name, QObject *parent)
    : QObject(parent), m_ownRecords(std::make_unique<TRecordCollection<TGridRow>>())
{
    setObjectName(name);
    m_records = m_ownRecords.get();
    m_groupStyle = {
        TColors::clInfoBk, TColors::fromRgb(255, 251, 240), TColors::clWindowText, false, false, false};
    clearRows();
}

TGrid::~TGrid() = default;

void TGrid::setMaxSortIndex(int value)
{
    m_maxSortIndex = std::clamp(value, 1, 4);
}

void TGrid::setMultiSelect(bool on)
{
    m_multiSelect = on;
    if (!on) {
        replaceSelection({});
        setShiftRange(0, 0);
    }
}

// ---- Column model

TGridColumn *TGrid::AddColumn(const QString &caption, TSortKind compareKind, bool pictureColumn,
                              const QString &header, bool visible)
{
    auto column = std::make_unique<TGridColumn>();
    column->Caption = caption;
    column->Header = header.isEmpty() ? caption : header;
    column->Visible = visible;
    column->CompareKind = compareKind;
    column->PictureColumn = pictureColumn;
    column->Order = int(m_columns.size()) + 1;
    column->DataIndex = int(m_columns.size()) + 1;
    TGridColumn *added = column.get();
    m_columns.push_back(std::move(column));
    sortColumns();
    return added;
}

void TGrid::RenameColumn(int dataIndex, const QString &caption, const QString &header)
{
    for (const auto &column : m_columns) {
        if (column->DataIndex != dataIndex)
            continue;
        if (column->Header == column->Caption)
            column->Header = header.isEmpty() ? caption : header;
        column->Caption = caption;
        column->Available = !caption.isEmpty();
    }
}

void TGrid::ClearColumns()
{
    ClearRecords();
    hardResetGroups();
    m_groupColumn = nullptr;
    m_columns.clear();
    m_gridColumns.clear();
    m_gridWidths.clear();
    m_keyColumns.clear();
    clearRows();
    emit layoutChanged();
}

void TGrid::BuildHeader()
{
    clearRows();
    m_gridColumns.clear();
    m_gridWidths.clear();
    for (const auto &column : m_columns)
        column->GridIndex = -1;
    if (IsGrouped()) {
        m_gridColumns.push_back(nullptr);
        m_gridWidths.push_back(nodeColumnWidth);
    }
    for (const auto &column : m_columns) {
        if (!column->Available || !column->Visible || column.get() == m_groupColumn)
            continue;
        column->GridIndex = int(m_gridColumns.size());
        m_gridColumns.push_back(column.get());
        m_gridWidths.push_back(column->Width);
    }
    if (m_fitArgs)
        fitLastColumn(m_fitArgs->controlWidth, m_fitArgs->firstScrolledColumn, m_fitArgs->verticalScrollBar,
                      m_fitArgs->scrollBarWidth, m_fitArgs->singleBorder);
    if (!m_filling)
        emit layoutChanged();
}

int TGrid::ColumnCount() const
{
    return int(m_columns.size());
}

int TGrid::VisibleColumnCount() const
{
    return int(std::count_if(m_columns.begin(), m_columns.end(),
                             [](const auto &column) { return column->Available && column->Visible; }));
}

int TGrid::PrintableColumnCount() const
{
    return int(std::count_if(m_columns.begin(), m_columns.end(),
                             [](const auto &column) { return column->Available && column->Printable; }));
}

bool TGrid::HasSortCriteria() const
{
    return std::any_of(m_columns.begin(), m_columns.end(),
                       [](const auto &column) { return column->SortIndex > 0; });
}

TGridColumn *TGrid::ColumnAt(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < int(m_gridColumns.size()) ? m_gridColumns[size_t(gridColumn)]
                                                                     : nullptr;
}

TGridColumn *TGrid::Column(int i) const
{
    return i >= 0 && i < int(m_columns.size()) ? m_columns[size_t(i)].get() : nullptr;
}

TGridColumn *TGrid::pictureColumn() const
{
    TGridColumn *found = nullptr;
    for (const auto &column : m_columns) {
        if (column->PictureColumn && (!found || column->DataIndex < found->DataIndex))
            found = column.get();
    }
    return found;
}

void TGrid::sortColumns()
{
    std::stable_sort(m_columns.begin(), m_columns.end(),
                     [](const auto &a, const auto &b) { return a->Order < b->Order; });
}

void TGrid::groupOn(TGridColumn *column, bool refill)
{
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
    m_records = list ? list : m_ownRecords.get();
    ResetGroups(true);
    clearRows();
    m_empty = true;
    emit layoutChanged();
    return validateRecords(error);
}

TGridRow *TGrid::AddRecord(std::unique_ptr<TGridRow> record)
{
    return m_ownRecords->add(std::move(record));
}

void TGrid::ClearRecords()
{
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
    std::vector<TGridRow *> records;
    std::vector<quint8> shown;
    return gatherRecords(records, shown, error);
}

bool TGrid::gatherRecords(std::vector<TGridRow *> &records, std::vector<quint8> &shown, QString *error) const
{
    const qsizetype columns = qsizetype(m_columns.size());
    const size_t count = size_t(std::max(m_records->rowCount(), 0));
    records.resize(count);
    for (size_t i = 0; i < count; ++i)
        records[i] = m_records->rowAt(int(i));
    shown.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (i + fetchAhead < count)
            __builtin_prefetch(&records[i + fetchAhead]->Cells);
        const TGridRow *record = records[i];
        if (record->Cells.size() != columns
            || (!record->DisplayCells.isEmpty() && record->DisplayCells.size() != columns)) {
            if (error)
                *error = formatted("%s : Invalid amount of data : %d columns required",
                                   {name(), QString::number(columns)});
            return false;
        }
        shown[i] = record->Visible ? 1 : 0;
    }
    return true;
}

void TGrid::clearRows()
{
    m_rows.clear();
    m_rows.resize(2);
    m_rowOfObject.clear();
    m_rowOfObjectValid = false;
}

void TGrid::ResetGroups(bool soft)
{
    if (!soft) {
        hardResetGroups();
        return;
    }
    for (const auto &group : m_groups)
        group->Stale = true;
}

bool TGrid::hasGroupRows() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const LayoutRow &row) { return row.group != nullptr; });
}

void TGrid::keepSelectionAcrossRegroup()
{
    if (m_selectionAcrossRegroup || !m_groupColumn || !hasGroupRows())
        return;
    // Group rows are about to go with their groups: the selection and the current row are kept
    // as the records they stand for, and selected again by the next refill.
    TKeptSelection kept;
    for (TGridRow *record : selectionLines())
        kept.selected.push_back({record, record->ArrivalOrder});
    int current = m_currentRow;
    if (IsGroupRow(current) && current + 1 < int(m_rows.size()) && !IsGroupRow(current + 1))
        ++current;
    if (RecordAt(current))
        kept.current = keptObjectOfRow(current);
    m_selectionAcrossRegroup = std::move(kept);
}

void TGrid::hardResetGroups()
{
    keepSelectionAcrossRegroup();
    const int count = m_records->rowCount();
    for (int i = 0; i < count; ++i)
        m_records->rowAt(i)->Group = nullptr;
    // Group rows would hold dropped groups.
    if (hasGroupRows())
        clearRows();
    m_groups.clear();
    m_groupByKey.clear();
    ++m_groupGeneration;
}

void TGrid::Ungroup(bool refill)
{
    keepSelectionAcrossRegroup();
    if (m_groupColumn)
        m_groupColumn->Grouped = false;
    m_groupColumn = nullptr;
    hardResetGroups();
    if (refill)
        FillGrid();
}

void TGrid::ExpandAllGroups(bool expanded)
{
    for (const auto &group : m_groups)
        group->Expanded = expanded;
}

void TGrid::SetGroupStyle(const TRowStyle &style)
{
    m_groupStyle = style;
    emitRowsChanged(1, rowCount() - 1);
}

void TGrid::SetBusy(bool busy)
{
    m_busy = busy;
}

TGrid::TKeyColumn &TGrid::keyColumn(const TGridColumn &column, bool caseInsensitive)
{
    for (const auto &keys : m_keyColumns) {
        if (keys->dataIndex == column.DataIndex && keys->kind == column.CompareKind &&
            keys->caseInsensitive == caseInsensitive && keys->ratingType == RatingType) {
            keys->lastUse = ++m_keyUse;
            return *keys;
        }
    }
    auto keys = std::make_unique<TKeyColumn>();
    keys->dataIndex = column.DataIndex;
    keys->kind = column.CompareKind;
    keys->caseInsensitive = caseInsensitive;
    keys->ratingType = RatingType;
    keys->lastUse = ++m_keyUse;
    m_keyColumns.push_back(std::move(keys));
    return *m_keyColumns.back();
}

void TGrid::refreshKeys(TKeyColumn &keys, const std::vector<TGridRow *> &records)
{
    std::vector<TCellKey> &entries = keys.entries;
    const size_t count = records.size();
    bool aligned = entries.size() == count;
    for (size_t i = 0; aligned && i < count; ++i)
        aligned = entries[i].record == records[i];
    if (!aligned) {
        // Records were added, removed or moved since: each keeps its key wherever it went. The
        // ranks of the keys kept stay in order; new keys are made below.
        std::unordered_map<const TGridRow *, size_t> previous;
        previous.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
            previous.emplace(entries[i].record, i);
        std::vector<TCellKey> moved(count);
        for (size_t i = 0; i < count; ++i) {
            const auto found = previous.find(records[i]);
            if (found != previous.end())
                moved[i] = std::move(entries[found->second]);
            moved[i].record = records[i];
        }
        entries = std::move(moved);
    }
    const int cell = keys.dataIndex - 1;
    QHash<QString, size_t> collated;
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * fetchAhead < count)
            __builtin_prefetch(&records[i + 2 * fetchAhead]->Cells);
        if (i + fetchAhead < count) {
            const TGridRow *ahead = records[i + fetchAhead];
            if (!ahead->DisplayCells.isEmpty())
                __builtin_prefetch(ahead->DisplayCells.constData() + cell);
            __builtin_prefetch(ahead->Cells.constData() + cell);
        }
        TCellKey &entry = entries[i];
        const QString &text = records[i]->displayText(cell);
        if (entry.valid) {
            // A shared text is the very text the key was made from.
            if (entry.text.constData() == text.constData() && entry.text.size() == text.size())
                continue;
            if (entry.text == text) {
                entry.text = text;
                continue;
            }
        }
        keys.makeKey(entry, text, collated, i);
    }
}

void TGrid::groupRecords(TKeyColumn &keys, const std::vector<TGridRow *> &records,
                         const std::vector<quint8> &shown)
{
    bool anyStale = false;
    for (const auto &group : m_groups) {
        anyStale = anyStale || group->Stale;
        group->TotalCount = 0;
        group->ShownCount = 0;
    }
    const auto groupOf = [this](TCellKey &entry, bool create) -> TGridGroup * {
        if (entry.group && entry.groupGeneration == m_groupGeneration)
            return entry.group;
        const auto found = m_groupByKey.find(entry.folded);
        TGridGroup *group = found != m_groupByKey.end() ? found->second : nullptr;
        if (!group && create) {
            auto created = std::make_unique<TGridGroup>();
            created->Key = entry.folded;
            created->CompareKind = m_groupColumn->CompareKind;
            group = created.get();
            m_groups.push_back(std::move(created));
            m_groupByKey.emplace(entry.folded, group);
        }
        entry.group = group;
        entry.groupGeneration = m_groupGeneration;
        return group;
    };
    // Every key of a shown record has its group; then every record joins the group of its key.
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        if (shown[i])
            groupOf(keys.entries[i], true);
    }
    for (size_t i = 0; i < count; ++i) {
        if (i + fetchAhead < count)
            __builtin_prefetch(&records[i + fetchAhead]->Group, 1);
        TGridGroup *group = groupOf(keys.entries[i], false);
        records[i]->Group = group;
        if (group) {
            ++group->TotalCount;
            if (shown[i])
                ++group->ShownCount;
        }
    }
    if (anyStale) {
        const auto dropped = std::remove_if(m_groups.begin(), m_groups.end(), [this](const auto &group) {
            if (!group->Stale || group->TotalCount > 0)
                return false;
            m_groupByKey.erase(group->Key);
            return true;
        });
        if (dropped != m_groups.end()) {
            m_groups.erase(dropped, m_groups.end());
            ++m_groupGeneration;
            for (TCellKey &entry : keys.entries)
                entry.groupGeneration = m_groupGeneration;
        }
        for (const auto &group : m_groups)
            group->Stale = false;
    }
    for (const auto &group : m_groups)
        group->HasShown = group->ShownCount > 0;
}

void TGrid::sortRecords(std::vector<TGridRow *> &records, std::vector<quint8> &shown,
                        const std::vector<TKeyColumn *> &criteria)
{
    for (TKeyColumn *keys : criteria)
        keys->makeRanks();
    // The ranks of the first two text criteria make one number that settles most comparisons.
    size_t ranked = 0;
    while (ranked < criteria.size() && ranked < 2 && criteria[ranked]->kind == SortText)
        ++ranked;
    struct TSortItem
    {
        quint64 ranks;
        quint32 index;
    };
    const size_t count = records.size();
    // Kept from one refill to the next: a large list is not allocated anew at each refill.
    static thread_local std::vector<TSortItem> items;
    items.resize(count);
    for (size_t i = 0; i < count; ++i) {
        quint64 ranks = 0;
        for (size_t c = 0; c < ranked; ++c)
            ranks = (ranks << 32) | criteria[c]->entries[i].rank;
        items[i] = {ranks, quint32(i)};
    }
    const auto before = [&](const TSortItem &a, const TSortItem &b) {
        if (a.ranks != b.ranks)
            return a.ranks < b.ranks;
        for (size_t c = ranked; c < criteria.size(); ++c) {
            const TKeyColumn *keys = criteria[c];
            const int result = keys->compare(keys->entries[a.index], keys->entries[b.index]);
            if (result != 0)
                return result < 0;
        }
        // The order in which the records arrived (their order in the file) decides last, so that
        // equal records keep one order from one refill, and one start, to the next.
        return records[a.index]->ArrivalOrder < records[b.index]->ArrivalOrder;
    };
    bool sorted = true;
    for (size_t i = 1; sorted && i < count; ++i)
        sorted = !before(items[i], items[i - 1]);
    if (sorted)
        return;
    // A merge sort: some kinds (numbers beside texts) do not compare transitively, which a
    // quicksort may not survive.
    std::stable_sort(items.begin(), items.end(), before);

    // Every key column that followed the list follows it into its new order.
    for (const auto &keys : m_keyColumns) {
        std::vector<TCellKey> &entries = keys->entries;
        bool aligned = entries.size() == count;
        for (size_t i = 0; aligned && i < count; ++i)
            aligned = entries[i].record == records[i];
        if (!aligned)
            continue;
        std::vector<TCellKey> moved(count);
        for (size_t i = 0; i < count; ++i)
            moved[i] = std::move(entries[items[i].index]);
        entries = std::move(moved);
    }
    std::vector<TGridRow *> ordered(count);
    std::vector<quint8> orderedShown(count);
    for (size_t i = 0; i < count; ++i) {
        ordered[i] = records[items[i].index];
        orderedShown[i] = shown[items[i].index];
    }
    records = std::move(ordered);
    shown = std::move(orderedShown);
    m_records->reorder(records);
}

void TGrid::orderGroups(const TKeyColumn &keys)
{
    // The records stand sorted on the group column first: the groups follow their order.
    std::unordered_map<const TGridGroup *, size_t> index;
    index.reserve(m_groups.size());
    for (size_t i = 0; i < m_groups.size(); ++i)
        index.emplace(m_groups[i].get(), i);
    std::vector<std::unique_ptr<TGridGroup>> ordered;
    ordered.reserve(m_groups.size());
    const TGridGroup *last = nullptr;
    for (const TCellKey &entry : keys.entries) {
        if (!entry.group || entry.group == last)
            continue;
        last = entry.group;
        const auto found = index.find(last);
        if (found != index.end() && m_groups[found->second])
            ordered.push_back(std::move(m_groups[found->second]));
    }
    for (auto &group : m_groups) {
        if (group)
            ordered.push_back(std::move(group));
    }
    m_groups = std::move(ordered);
}

void TGrid::layOutRows(const std::vector<TGridRow *> &records, const std::vector<quint8> &shown,
                       const TKeyColumn *groupKeys)
{
    m_rows.clear();
    m_rows.reserve(records.size() + (groupKeys ? m_groups.size() : 0) + 2);
    m_rows.emplace_back();
    const TGridGroup *previous = nullptr;
    bool first = true;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!shown[i])
            continue;
        if (groupKeys) {
            // The group key's entry holds the group and the text of the group column.
            const TCellKey &entry = groupKeys->entries[i];
            TGridGroup *group = entry.group;
            if (first || group != previous) {
                LayoutRow row;
                row.group = group;
                row.groupText = firstLine(entry.text);
                m_rows.push_back(std::move(row));
                previous = group;
                first = false;
            }
            if (group && !group->Expanded)
                continue;
        }
        m_rows.push_back({records[i], nullptr, {}, records[i]->ArrivalOrder});
    }
    if (m_rows.size() == 1)
        m_rows.emplace_back();
    m_rowOfObject.clear();
    m_rowOfObjectValid = false;
}

bool TGrid::FillGrid(bool noWindowLock, QString *error)
{
    if (m_filling)
        return true;
    m_filling = true;
    const bool wasBusy = m_busy;
    m_busy = true;
    emit fillStarted(!noWindowLock);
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
        BuildHeader();
        m_empty = true;
        return finish(false);
    }
    TKeptSelection kept = m_selectionAcrossRegroup ? std::move(*m_selectionAcrossRegroup) : keptSelection();
    m_selectionAcrossRegroup.reset();
    const int oldRow = m_currentRow;
    const int oldTop = m_topRow;
    BuildHeader();
    m_empty = std::find(shown.begin(), shown.end(), 1) == shown.end();

    std::vector<TKeyColumn *> criteria;
    TKeyColumn *groupKeys = nullptr;
    if (m_groupColumn) {
        groupKeys = &keyColumn(*m_groupColumn, true);
        criteria.push_back(groupKeys);
    }
    const auto addCriterion = [&](int sortIndex) {
        for (const auto &column : m_columns) {
            if (column->SortIndex == sortIndex) {
                criteria.push_back(&keyColumn(*column, false));
                return;
            }
        }
    };
    for (int k = 0; k < m_maxSortIndex; ++k)
        addCriterion(1000 + k);
    for (int k = 1; k <= m_maxSortIndex; ++k)
        addCriterion(k);
    while (m_keyColumns.size() > keptKeyColumns) {
        auto oldest = m_keyColumns.end();
        for (auto it = m_keyColumns.begin(); it != m_keyColumns.end(); ++it) {
            if (std::find(criteria.begin(), criteria.end(), it->get()) == criteria.end() &&
                (oldest == m_keyColumns.end() || (*it)->lastUse < (*oldest)->lastUse))
                oldest = it;
        }
        if (oldest == m_keyColumns.end())
            break;
        m_keyColumns.erase(oldest);
    }
    for (TKeyColumn *keys : criteria)
        refreshKeys(*keys, records);

    if (groupKeys)
        groupRecords(*groupKeys, records, shown);
    sortRecords(records, shown, criteria);
    if (groupKeys)
        orderGroups(*groupKeys);
    layOutRows(records, shown, groupKeys);

    restoreSelection(kept);
    const int last = rowCount() - 1;
    int row = rowOfKept(kept.current, kept.selected.size() < fewRowLookups);
    if (row < 0)
        row = oldRow >= 1 && oldRow <= last ? oldRow : 1;
    int top = oldTop >= 1 && oldTop < rowCount() ? oldTop : 1;
    if (row < top)
        top = row;
    else if (row >= top + std::max(m_visibleRows, 1))
        top = row - std::max(m_visibleRows, 1) + 1;
    m_currentRow = row;
    m_topRow = top;
    const bool result = finish(true);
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
    if (m_empty || (m_rows.size() == 2 && !objectOfRow(1)))
        return 0;
    return int(m_rows.size()) - 1;
}

TGridRow *TGrid::RecordItem(int i) const
{
    return i >= 0 && i < m_records->rowCount() ? m_records->rowAt(i) : nullptr;
}

TGridRow *TGrid::RecordAt(int row) const
{
    if (m_empty || !isDataRow(row))
        return nullptr;
    const LayoutRow &layout = m_rows[size_t(row)];
    return layout.group ? nullptr : layout.record;
}

TGridGroup *TGrid::GroupAt(int row) const
{
    if (!m_groupColumn || !isDataRow(row))
        return nullptr;
    const LayoutRow &layout = m_rows[size_t(row)];
    if (layout.group)
        return layout.group;
    return layout.record ? layout.record->Group : nullptr;
}

bool TGrid::IsGroupRow(int row) const
{
    return isDataRow(row) && m_rows[size_t(row)].group != nullptr;
}

const void *TGrid::objectOfRow(int row) const
{
    if (!isDataRow(row))
        return nullptr;
    const LayoutRow &layout = m_rows[size_t(row)];
    return layout.group ? static_cast<const void *>(layout.group) : static_cast<const void *>(layout.record);
}

int TGrid::RowOfObject(const void *object) const
{
    if (!object)
        return -1;
    if (!m_rowOfObjectValid) {
        m_rowOfObject.clear();
        m_rowOfObject.reserve(m_rows.size());
        for (int row = 1; row < int(m_rows.size()); ++row) {
            if (const void *held = objectOfRow(row))
                m_rowOfObject.emplace(held, row);
        }
        m_rowOfObjectValid = true;
    }
    const auto found = m_rowOfObject.find(object);
    return found != m_rowOfObject.end() ? found->second : -1;
}

void TGrid::ForgetObject(const void *object)
{
    const int row = RowOfObject(object);
    if (row < 0)
        return;
    LayoutRow &layout = m_rows[size_t(row)];
    layout.record = nullptr;
    layout.group = nullptr;
    m_rowOfObject.erase(object);
}

void TGrid::ForgetAllObjects()
{
    clearRows();
    m_selection.clear();
    m_selected.clear();
    m_selectionAcrossRegroup.reset();
}

std::unordered_map<const TGridGroup *, std::vector<TGridRow *>> TGrid::shownRecordsByGroup() const
{
    std::unordered_map<const TGridGroup *, std::vector<TGridRow *>> byGroup;
    const int count = m_records->rowCount();
    for (int i = 0; i < count; ++i) {
        TGridRow *record = m_records->rowAt(i);
        if (record->Visible && record->Group)
            byGroup[record->Group].push_back(record);
    }
    return byGroup;
}

void TGrid::AddGroupRecords(int row, QList<TGridRow *> &records) const
{
    if (!IsGroupRow(row))
        return;
    const TGridGroup *group = m_rows[size_t(row)].group;
    std::unordered_set<const TGridRow *> present(records.begin(), records.end());
    const int count = m_records->rowCount();
    for (int i = 0; i < count; ++i) {
        TGridRow *record = m_records->rowAt(i);
        if (record->Visible && record->Group == group && present.insert(record).second)
            records.append(record);
    }
}

// ---- Row layout for the view

int TGrid::rowCount() const
{
    return int(m_rows.size());
}

int TGrid::gridColumnCount() const
{
    return int(m_gridColumns.size());
}

QString TGrid::cellText(int row, int gridColumn) const
{
    if (gridColumn < 0 || gridColumn >= gridColumnCount() + (IsGrouped() ? 1 : 0))
        return {};
    if (row == 0) {
        const TGridColumn *column = ColumnAt(gridColumn);
        return column ? column->Header : QString();
    }
    if (!isDataRow(row))
        return {};
    const LayoutRow &layout = m_rows[size_t(row)];
    if (layout.group)
        return gridColumn == 1 ? layout.groupText : QString();
    const TGridColumn *column = ColumnAt(gridColumn);
    if (!layout.record || !column)
        return {};
    return firstLine(layout.record->displayText(column->DataIndex - 1));
}

QString TGrid::paintText(int row, int gridColumn) const
{
    if (IsGroupRow(row)) {
        if (gridColumn != 1)
            return {};
        const TGridGroup *group = m_rows[size_t(row)].group;
        QString text = m_rows[size_t(row)].groupText;
        if (m_groupColumn) {
            if (m_groupColumn->CellKind == 1)
                text = gridText(text.size() == 2 && text.at(0) == u'C' ? "Oui" : "Non");
            else if (m_groupColumn->CellKind == 2)
                text.clear();
            else if (m_groupColumn->CompareKind == SortFlag && (text == u"1" || text == u"0"))
                text = gridText(text == u"1" ? "Oui" : "Non");
            else if (text.isEmpty())
                text = gridText("<Vide>");
            else if (shownText)
                text = shownText(m_groupColumn->DataIndex - 1, text);
        }
        if (GroupInformation && groupInformation)
            text += QStringLiteral(" - ") + groupInformation(*group);
        if (NumberInGroup) {
            if (group->ShownCount == group->TotalCount)
                text += formatted(" (%d)", {QString::number(group->ShownCount)});
            else
                text += formatted(" (%d/%d)",
                                  {QString::number(group->ShownCount), QString::number(group->TotalCount)});
        }
        return text;
    }
    const TGridColumn *column = ColumnAt(gridColumn);
    if (row > 0 && column)
        return recordText(row, *column);
    return cellText(row, gridColumn);
}

QString TGrid::recordText(int row, const TGridColumn &column) const
{
    if (!isDataRow(row) || !m_rows[size_t(row)].record)
        return {};
    QString text = firstLine(m_rows[size_t(row)].record->displayText(column.DataIndex - 1));
    if (shownText)
        text = shownText(column.DataIndex - 1, text);
    if (column.CompareKind == SortFlag) {
        if (text == u"1")
            return gridText("Oui");
        if (text == u"0")
            return gridText("Non");
    }
    return text;
}

TRowStyle TGrid::rowStyle(int row) const
{
    if (!isDataRow(row))
        return TRowStyle::plainDefault();
    const LayoutRow &layout = m_rows[size_t(row)];
    if (layout.group)
        return m_groupStyle;
    if (!layout.record)
        return TRowStyle::plainDefault();
    const TGridRow &record = *layout.record;
    TRowStyle style =
        record.Link && record.Link->UserStyle.ApplyOnLinks ? record.Link->UserStyle : record.UserStyle;
    if (record.StateStyle.Color != TColors::clNone)
        style = record.StateStyle;
    return style;
}

std::optional<TRowStyle> TGrid::transparentSelectionStyle(int row) const
{
    if (!isDataRow(row))
        return std::nullopt;
    const LayoutRow &layout = m_rows[size_t(row)];
    if (layout.group)
        return m_groupStyle;
    if (!layout.record)
        return std::nullopt;
    const TGridRow &record = *layout.record;
    std::optional<TRowStyle> style;
    if (record.Link && record.Link->UserStyle.ApplyOnLinks)
        style = record.Link->UserStyle;
    else if (record.UserStyle.Color != TColors::clWindow || record.UserStyle.ColorTo != TColors::clWindow)
        style = record.UserStyle;
    if (record.StateStyle.Color != TColors::clNone)
        style = record.StateStyle;
    return style;
}

int TGrid::gridColumnWidth(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < int(m_gridWidths.size()) ? m_gridWidths[size_t(gridColumn)] : 0;
}

// ---- Current row and browsing

void TGrid::setCurrentRow(int row)
{
    m_currentRow = row;
}

void TGrid::setTopRow(int row)
{
    m_topRow = row;
}

void TGrid::moveCurrent(int row)
{
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(row);
}

void TGrid::StepBack()
{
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

void TGrid::emitRowsChanged(int from, int to)
{
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 1);
    if (from <= to)
        emit rowsChanged(from, to);
}

void TGrid::markSelected(int row, bool selected)
{
    if (row < 0)
        return;
    if (size_t(row) >= m_selected.size())
        m_selected.resize(size_t(row) + 1, 0);
    m_selected[size_t(row)] = selected ? 1 : 0;
}

void TGrid::replaceSelection(const QList<int> &rows)
{
    int low = INT_MAX;
    int high = 0;
    for (int row : std::as_const(m_selection)) {
        markSelected(row, false);
        low = std::min(low, row);
        high = std::max(high, row);
    }
    m_selection.clear();
    m_selection.reserve(rows.size());
    for (int row : rows) {
        if (IsRowSelected(row))
            continue;
        markSelected(row, true);
        m_selection.append(row);
        low = std::min(low, row);
        high = std::max(high, row);
    }
    if (high > 0)
        emitRowsChanged(low, high);
}

void TGrid::selectRange(int from, int to)
{
    QList<int> rows;
    rows.reserve(std::abs(to - from) + 1);
    const int step = from <= to ? 1 : -1;
    for (int row = from;; row += step) {
        if (isDataRow(row))
            rows.append(row);
        if (row == to)
            break;
    }
    replaceSelection(rows);
}

void TGrid::moveCurrentToNearestSelected(int row)
{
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

TGrid::TKeptObject TGrid::keptObjectOfRow(int row) const
{
    if (!isDataRow(row))
        return {};
    const LayoutRow &layout = m_rows[size_t(row)];
    return {objectOfRow(row), layout.group ? 0 : layout.arrival};
}

int TGrid::rowOfKept(const TKeptObject &kept, bool fewLookups) const
{
    int row = -1;
    if (fewLookups && !m_rowOfObjectValid && kept.object) {
        // A few records to find among many rows: reading the rows beats making their index.
        for (size_t i = 1; i < m_rows.size() && row < 0; ++i) {
            if (m_rows[i].record == kept.object || m_rows[i].group == kept.object)
                row = int(i);
        }
    } else {
        row = RowOfObject(kept.object);
    }
    if (row < 0)
        return -1;
    const LayoutRow &layout = m_rows[size_t(row)];
    return layout.group || layout.arrival == kept.arrival ? row : -1;
}

TGrid::TKeptSelection TGrid::keptSelection() const
{
    TKeptSelection kept;
    kept.selected.reserve(size_t(m_selection.size()));
    for (int row : m_selection) {
        const TKeptObject object = keptObjectOfRow(row);
        if (object.object)
            kept.selected.push_back(object);
    }
    kept.current = keptObjectOfRow(m_currentRow);
    return kept;
}

void TGrid::restoreSelection(const TKeptSelection &kept)
{
    m_selection.clear();
    m_selected.assign(m_rows.size(), 0);
    const bool fewLookups = kept.selected.size() < fewRowLookups;
    for (const TKeptObject &object : kept.selected) {
        const int row = rowOfKept(object, fewLookups);
        if (row > 0 && !IsRowSelected(row)) {
            markSelected(row, true);
            m_selection.append(row);
        }
    }
}

void TGrid::selectionDone()
{
    SyncPictureSelection();
    emit rowSelected();
}

void TGrid::announceSelection()
{
    selectionDone();
}

void TGrid::SelectAll()
{
    QList<int> rows;
    rows.reserve(rowCount());
    for (int row = 1; row < rowCount(); ++row)
        rows.append(row);
    replaceSelection(rows);
    selectionDone();
}

void TGrid::ClearSelection()
{
    replaceSelection({});
}

void TGrid::InvertSelection()
{
    QList<int> rows;
    // A selected group row selects every record under it: those records are selected now.
    bool groupSelected = false;
    for (int row = 1; row < rowCount(); ++row) {
        const LayoutRow &layout = m_rows[size_t(row)];
        if (layout.group) {
            groupSelected = IsRowSelected(row);
            // An expanded group is inverted through its record rows; a collapsed one as a whole.
            if (!layout.group->Expanded && !groupSelected)
                rows.append(row);
        } else if (layout.record && !groupSelected && !IsRowSelected(row)) {
            rows.append(row);
        }
    }
    replaceSelection(rows);
    if (!IsRowSelected(m_currentRow))
        moveCurrentToNearestSelected(m_currentRow);
    selectionDone();
}

void TGrid::SetRowSelected(int row, bool selected)
{
    if (!m_multiSelect || !isDataRow(row))
        return;
    if (selected && !IsRowSelected(row)) {
        markSelected(row, true);
        m_selection.append(row);
        emitRowsChanged(row, row);
    } else if (!selected && IsRowSelected(row)) {
        markSelected(row, false);
        m_selection.removeOne(row);
        emitRowsChanged(row, row);
    }
    setShiftRange(0, 0);
    selectionDone();
}

void TGrid::selectRecords(const QList<TGridRow *> &records)
{
    QList<int> rows;
    rows.reserve(records.size());
    for (TGridRow *record : records) {
        const int row = RowOfObject(record);
        if (row > 0)
            rows.append(row);
    }
    replaceSelection(rows);
    if (!rows.isEmpty() && !IsRowSelected(m_currentRow))
        moveCurrent(rows.first());
    setShiftRange(0, 0);
    selectionDone();
}

void TGrid::contextClicked(int row)
{
    if (m_busy || !isDataRow(row) || !objectOfRow(row) || IsRowSelected(row))
        return;
    if (m_multiSelect)
        replaceSelection({row});
    moveCurrent(row);
    setShiftRange(0, 0);
    selectionDone();
}

bool TGrid::IsRowSelected(int row) const
{
    return row >= 0 && size_t(row) < m_selected.size() && m_selected[size_t(row)];
}

void TGrid::RevealSelection()
{
    if (m_selection.isEmpty())
        return;
    const int visible = std::max(m_visibleRows, 1);
    const int lastVisible = m_topRow + visible - 1;
    int first = INT_MAX;
    for (int row : std::as_const(m_selection)) {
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

std::vector<TGridRow *> TGrid::selectionLines() const
{
    std::vector<TGridRow *> lines;
    lines.reserve(size_t(m_selection.size()));
    if (!m_groupColumn) {
        for (int row : m_selection) {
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
    std::unordered_set<const TGridGroup *> given;
    for (int row : m_selection) {
        if (!isDataRow(row))
            continue;
        const LayoutRow &layout = m_rows[size_t(row)];
        if (layout.group) {
            if (!given.insert(layout.group).second)
                continue;
            if (layout.group->Expanded) {
                const auto [first, end] = spans[layout.group];
                for (int r = first; r < end; ++r) {
                    if (m_rows[size_t(r)].record)
                        lines.push_back(m_rows[size_t(r)].record);
                }
            } else {
                if (!collapsed)
                    collapsed = shownRecordsByGroup();
                const std::vector<TGridRow *> &records = (*collapsed)[layout.group];
                lines.insert(lines.end(), records.begin(), records.end());
            }
        } else if (layout.record && !given.count(groupOfRow[size_t(row)])) {
            lines.push_back(layout.record);
        }
    }
    return lines;
}

QList<TGridRow *> TGrid::selectedRecords() const
{
    QList<TGridRow *> records;
    // Without groups every row holds its own record: nothing can come twice.
    if (!m_groupColumn) {
        const std::vector<TGridRow *> lines = selectionLines();
        return QList<TGridRow *>(lines.begin(), lines.end());
    }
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
    for (const auto &column : m_columns) {
        if (column->Available && column->Visible)
            cells.push_back(column->DataIndex - 1);
    }
    const std::vector<TGridRow *> lines = selectionLines();
    const auto appendLines = [&](QString &text, size_t from, size_t to) {
        text.reserve(qsizetype(to - from) * qsizetype(cells.size() + 1) * 16);
        // The records lie scattered in memory: their cells are fetched a few lines ahead.
        constexpr size_t recordAhead = 12, cellsAhead = 8, textAhead = 4;
        for (size_t i = from; i < to; ++i) {
            if (i + recordAhead < to)
                __builtin_prefetch(&lines[i + recordAhead]->Cells);
            if (i + cellsAhead < to) {
                const TGridRow *ahead = lines[i + cellsAhead];
                for (int cell : cells) {
                    if (!ahead->DisplayCells.isEmpty())
                        __builtin_prefetch(ahead->DisplayCells.constData() + cell);
                    __builtin_prefetch(ahead->Cells.constData() + cell);
                }
            }
            if (i + textAhead < to) {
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
            text += u'\r';
        }
    };
    QString text;
    appendLines(text, 0, lines.size());
    return text;
}

// ---- Mouse and keys

void TGrid::mouseDown(int row, bool ctrl, bool shift)
{
    if (!m_multiSelect || ctrl || shift || !isDataRow(row))
        return;
    m_anchorRow = row;
    m_dragged = false;
    if (!IsRowSelected(row)) {
        replaceSelection({row});
        moveCurrent(row);
        emit rowSelected();
    }
}

void TGrid::mouseDragTo(int row)
{
    if (!m_multiSelect || m_anchorRow <= 0 || !isDataRow(row))
        return;
    m_dragged = true;
    selectRange(m_anchorRow, row);
}

void TGrid::mouseUp(int row, bool ctrl, bool shift)
{
    const int anchor = m_anchorRow;
    const bool dragged = m_dragged;
    m_anchorRow = 0;
    m_dragged = false;
    if (m_busy || !isDataRow(row))
        return;
    if (!m_multiSelect) {
        moveCurrent(row);
        emit rowSelected();
        return;
    }
    if (ctrl) {
        if (!IsRowSelected(row)) {
            markSelected(row, true);
            m_selection.append(row);
            emitRowsChanged(row, row);
            moveCurrent(row);
        } else if (m_selection.size() > 1) {
            markSelected(row, false);
            m_selection.removeOne(row);
            emitRowsChanged(row, row);
            if (row == m_currentRow)
                moveCurrentToNearestSelected(row);
        }
    } else if (shift) {
        if (shiftRangeActive())
            selectRange(std::min(m_shiftFrom, m_shiftTo), std::max(m_shiftFrom, m_shiftTo));
        else
            selectRange(std::min(m_currentRow, row), std::max(m_currentRow, row));
    } else if (dragged && anchor > 0) {
        selectRange(anchor, row);
    } else {
        replaceSelection({row});
        moveCurrent(row);
    }
    selectionDone();
}

void TGrid::shiftPressed()
{
    if (!m_multiSelect)
        return;
    replaceSelection({});
    if (!shiftRangeActive())
        setShiftRange(m_currentRow, m_currentRow);
}

void TGrid::shiftReleased()
{
    if (m_multiSelect && m_selection.isEmpty() && shiftRangeActive())
        selectRange(std::min(m_shiftFrom, m_shiftTo), std::max(m_shiftFrom, m_shiftTo));
    setShiftRange(0, 0);
    selectionDone();
}

void TGrid::navigationKeyReleased(int row)
{
    if (isDataRow(row)) {
        if (m_multiSelect)
            replaceSelection({row});
        moveCurrent(row);
    }
    setShiftRange(0, 0);
    selectionDone();
}

void TGrid::keyReleased()
{
    selectionDone();
}

void TGrid::wheelMovedTo(int row)
{
    if (!isDataRow(row))
        return;
    if (m_multiSelect)
        replaceSelection({row});
    moveCurrent(row);
    selectionDone();
}

void TGrid::setShiftRange(int from, int to)
{
    if (from <= 0 || to <= 0)
        from = to = 0;
    if (from == m_shiftFrom && to == m_shiftTo)
        return;
    const int oldFrom = m_shiftFrom;
    const int oldTo = m_shiftTo;
    m_shiftFrom = from;
    m_shiftTo = to;
    if (oldFrom > 0)
        emitRowsChanged(std::min(oldFrom, oldTo), std::max(oldFrom, oldTo));
    if (from > 0)
        emitRowsChanged(std::min(from, to), std::max(from, to));
}

bool TGrid::isRowPaintedSelected(int row) const
{
    if (IsRowSelected(row))
        return true;
    return shiftRangeActive() && row >= std::min(m_shiftFrom, m_shiftTo) &&
           row <= std::max(m_shiftFrom, m_shiftTo);
}

int TGrid::letterTyped(QChar letter, qint64 msecs)
{
    const QChar upper = letter.toUpper();
    if (m_empty || upper < u'A' || upper > u'Z')
        return -1;
    QString prefix(upper);
    if (!m_lastLetter.isNull() && msecs - m_lastLetterAt < doubleActionDelay)
        prefix.prepend(m_lastLetter);
    m_lastLetter = upper;
    m_lastLetterAt = msecs;
    const bool grouped = IsGrouped();
    for (int row = 1; row < rowCount(); ++row) {
        if (grouped && !IsGroupRow(row))
            continue;
        if (!cellText(row, grouped ? 1 : 0).startsWith(prefix, Qt::CaseInsensitive))
            continue;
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
    return -1;
}

bool TGrid::nodeClicked(int row, qint64 msecs)
{
    if (!IsGroupRow(row) || msecs - m_lastToggleAt < doubleActionDelay)
        return false;
    TGridGroup *group = m_rows[size_t(row)].group;
    group->Expanded = !group->Expanded;
    m_lastToggleAt = msecs;
    FillGrid();
    return true;
}

bool TGrid::checkBoxClicked(int row, int gridColumn)
{
    TGridRow *record = RecordAt(row);
    const TGridColumn *column = ColumnAt(gridColumn);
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
    const bool anyExpanded =
        std::any_of(m_groups.begin(), m_groups.end(), [](const auto &group) { return group->Expanded; });
    ExpandAllGroups(!anyExpanded);
    FillGrid();
}

// ---- Column menu

bool TGrid::hasColumnButton() const
{
    return CustomMode && (ColumnChoice || GroupChoice || SortChoice) && m_columns.size() > 1;
}

QString TGrid::columnButtonHint() const
{
    QStringList lines;
    if (ColumnChoice)
        lines << gridText("Choix des colonnes à afficher");
    if (GroupChoice)
        lines << gridText("Regroupement sur une colonne donnée");
    if (SortChoice)
        lines << gridText("Choix des critères de tri");
    return lines.join(u'\n');
}

QString TGrid::nodeHeaderHint() const
{
    return IsGrouped() ? gridText("Double-clic : Tout déployer/réduire") : QString();
}

bool TGrid::mayOpenColumnMenu(qint64 msecs) const
{
    return !m_busy && msecs - m_menuClosedAt >= doubleActionDelay;
}

QList<TGridMenuItem> TGrid::columnMenu() const
{
    using Kind = TGridMenuItem::Kind;
    using Action = TGridMenuItem::Action;
    std::vector<TGridColumn *> columns;
    for (const auto &column : m_columns) {
        if (column->Available)
            columns.push_back(column.get());
    }
    std::stable_sort(columns.begin(), columns.end(), [](const TGridColumn *a, const TGridColumn *b) {
        return collator().compare(a->Caption, b->Caption) < 0;
    });
    const auto item = [](Kind kind, const QString &caption, bool enabled, bool checked, Action action,
                         TGridColumn *column = nullptr, int criterion = 0) {
        TGridMenuItem entry;
        entry.kind = kind;
        entry.caption = caption;
        entry.enabled = enabled;
        entry.checked = checked;
        entry.action = action;
        entry.column = column;
        entry.criterion = criterion;
        return entry;
    };
    const auto separator = [] {
        TGridMenuItem entry;
        entry.kind = Kind::Separator;
        return entry;
    };

    const int choices = int(ColumnChoice) + int(GroupChoice) + int(SortChoice) + int(PrintChoice);
    QList<TGridMenuItem> menu;
    const auto addSection = [&](const char *caption, const QList<TGridMenuItem> &items) {
        if (choices > 1) {
            TGridMenuItem section;
            section.kind = Kind::Submenu;
            section.caption = gridText(caption);
            section.children = items;
            menu.append(section);
        } else {
            menu += items;
        }
    };
    const int visible = VisibleColumnCount();
    // The columns shown in a grid column of their own: the last of them cannot be hidden.
    const int shown = int(std::count_if(columns.begin(), columns.end(), [this](const TGridColumn *column) {
        return column->Visible && column != m_groupColumn;
    }));

    if (ColumnChoice) {
        QList<TGridMenuItem> items;
        for (TGridColumn *column : columns) {
            const bool lastShown = column->Visible && column != m_groupColumn && shown <= 1;
            items.append(item(Kind::Check, column->Caption,
                              !column->Locked && column != m_groupColumn && !lastShown, column->Visible,
                              Action::ToggleVisible, column));
        }
        addSection("Colonnes", items);
    }
    if (GroupChoice) {
        QList<TGridMenuItem> items;
        items.append(item(Kind::Radio, gridText("Pas de groupe"), true, !IsGrouped(), Action::NoGroup));
        items.append(separator());
        for (TGridColumn *column : columns) {
            const bool enabled = column->Visible && visible >= 2;
            items.append(item(Kind::Radio, column->Caption, enabled, enabled && column == m_groupColumn,
                              Action::GroupOn, column));
        }
        addSection("Groupe", items);
    }
    if (SortChoice) {
        static const char *const criteria[] = {"Premier critère", "Deuxième critère", "Troisième critère",
                                               "Quatrième critère"};
        QList<TGridMenuItem> items;
        for (int k = 1; k <= m_maxSortIndex; ++k) {
            TGridMenuItem criterion;
            criterion.kind = Kind::Submenu;
            criterion.caption = gridText(criteria[k - 1]);
            criterion.criterion = k;
            const bool held = std::any_of(m_columns.begin(), m_columns.end(),
                                          [k](const auto &column) { return column->SortIndex == k; });
            criterion.children.append(
                item(Kind::Radio, gridText("Pas de tri"), true, !held, Action::NoSort, nullptr, k));
            criterion.children.append(separator());
            for (TGridColumn *column : columns) {
                const bool other = column->SortIndex != 0 && column->SortIndex != k;
                criterion.children.append(item(Kind::Radio, column->Caption, !other, column->SortIndex == k,
                                               Action::SortOn, column, k));
            }
            items.append(criterion);
        }
        addSection("Tri", items);
    }
    if (PrintChoice) {
        QList<TGridMenuItem> items;
        items.append(item(Kind::Radio, gridText("Comme la grille"), true, !CustomPrint, Action::PrintAsGrid));
        items.append(item(Kind::Radio, gridText("Personnalisée"), true, CustomPrint, Action::PrintCustom));
        items.append(separator());
        for (TGridColumn *column : columns)
            items.append(item(Kind::Check, column->Caption, CustomPrint, column->Printable,
                              Action::TogglePrintable, column));
        addSection("Impression", items);
    }
    return menu;
}

void TGrid::chooseMenuItem(const TGridMenuItem &item)
{
    using Action = TGridMenuItem::Action;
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
        for (const auto &holder : m_columns) {
            if (holder->SortIndex == item.criterion)
                holder->SortIndex = 0;
        }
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
    FillGrid();
    RefreshPictureGrid();
}

bool TGrid::sortFirstOn(int gridColumn)
{
    TGridColumn *clicked = ColumnAt(gridColumn);
    if (!clicked || !SortChoice || m_busy || clicked->SortIndex == 1 || clicked->SortIndex >= 1000)
        return false;
    const int held = clicked->SortIndex > 0 ? clicked->SortIndex : m_maxSortIndex + 1;
    for (const auto &column : m_columns) {
        if (column->SortIndex > 0 && column->SortIndex < held)
            column->SortIndex = column->SortIndex < m_maxSortIndex ? column->SortIndex + 1 : 0;
    }
    clicked->SortIndex = 1;
    FillGrid();
    RefreshPictureGrid();
    return true;
}

// ---- Columns and widths

bool TGrid::moveColumn(int fromGridColumn, int toGridColumn)
{
    if (m_busy || !CustomMode)
        return false;
    if (IsGrouped() && (fromGridColumn == 0 || toGridColumn == 0))
        return false;
    TGridColumn *moved = ColumnAt(fromGridColumn);
    const TGridColumn *target = ColumnAt(toGridColumn);
    if (!moved || !target || moved == target)
        return false;
    const int from = moved->Order;
    const int to = target->Order;
    for (const auto &column : m_columns) {
        if (from < to && column->Order > from && column->Order <= to)
            --column->Order;
        else if (from > to && column->Order >= to && column->Order < from)
            ++column->Order;
    }
    moved->Order = to;
    sortColumns();
    FillGrid();
    return true;
}

void TGrid::setGridColumnWidth(int gridColumn, int width)
{
    if (gridColumn < 0 || gridColumn >= int(m_gridWidths.size()))
        return;
    m_gridWidths[size_t(gridColumn)] = width;
    emit colWidthsChanged();
    if (IsGrouped() && !m_gridWidths.empty())
        m_gridWidths[0] = nodeColumnWidth;
    for (size_t i = 0; i < m_gridColumns.size(); ++i) {
        if (m_gridColumns[i] && m_gridColumns[i]->FixedWidth > 0)
            m_gridWidths[i] = m_gridColumns[i]->FixedWidth;
    }
    if (m_fitArgs)
        fitLastColumn(m_fitArgs->controlWidth, m_fitArgs->firstScrolledColumn, m_fitArgs->verticalScrollBar,
                      m_fitArgs->scrollBarWidth, m_fitArgs->singleBorder);
}

void TGrid::storeWidths()
{
    for (size_t i = 0; i < m_gridColumns.size(); ++i) {
        if (m_gridColumns[i])
            m_gridColumns[i]->Width = m_gridWidths[i];
    }
}

int TGrid::fittedLastColumnWidth(int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                                 int scrollBarWidth, bool singleBorder) const
{
    if (!AdjustColsOnResize || m_gridWidths.empty())
        return 0;
    int width = controlWidth;
    for (int i = std::max(firstScrolledColumn, 0); i < int(m_gridWidths.size()) - 1; ++i)
        width -= m_gridWidths[size_t(i)] + 1;
    if (verticalScrollBar)
        width -= scrollBarWidth;
    if (singleBorder)
        width -= 4;
    return width > 15 ? width : 0;
}

void TGrid::fitLastColumn(int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                          int scrollBarWidth, bool singleBorder)
{
    if (m_fitting)
        return;
    m_fitting = true;
    m_fitArgs = TFitArgs{controlWidth, firstScrolledColumn, verticalScrollBar, scrollBarWidth, singleBorder};
    const int width = fittedLastColumnWidth(controlWidth, firstScrolledColumn, verticalScrollBar,
                                            scrollBarWidth, singleBorder);
    if (width > 0)
        m_gridWidths.back() = width;
    m_fitting = false;
}

void TGrid::autoSizeColumn(int gridColumn, const std::function<int(const QString &, bool)> &measure)
{
    if (!ColumnAt(gridColumn))
        return;
    int widest = measure(cellText(0, gridColumn), true);
    for (int row = 1; row < rowCount(); ++row)
        widest = std::max(widest, measure(paintText(row, gridColumn), false));
    m_gridWidths[size_t(gridColumn)] = widest + 10;
    storeWidths();
}

int TGrid::headerEdgeColumnAt(int x, int firstScrolledColumn) const
{
    int edge = 0;
    for (int i = std::max(firstScrolledColumn, 0); i < int(m_gridWidths.size()); ++i) {
        edge += m_gridWidths[size_t(i)] + 2;
        if (x >= edge - 1 && x <= edge + 5)
            return ColumnAt(i) ? i : -1;
    }
    return -1;
}

// ---- Saved layout

void TGrid::SaveLayout(TIniFile &settings) const
{
    const QString prefix = name().mid(3);
    std::vector<const TGridColumn *> columns;
    for (const auto &column : m_columns)
        columns.push_back(column.get());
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
    settings.writeBool(gridsSection, prefix + QStringLiteral("CustomPrint"), CustomPrint);
}

void TGrid::LoadLayout(const TIniFile &settings)
{
    const QString prefix = name().mid(3);
    TGridColumn *grouped = nullptr;
    for (const auto &column : m_columns) {
        const QString key = prefix + QString::number(column->DataIndex);
        column->Width = settings.readInteger(gridsSection, key + QStringLiteral("Width"), column->Width);
        column->Order = settings.readInteger(gridsSection, key + QStringLiteral("Order"), column->Order);
        column->Visible = settings.readBool(gridsSection, key + QStringLiteral("Visible"), column->Visible);
        if (settings.readBool(gridsSection, key + QStringLiteral("Grouped"), column->Grouped))
            grouped = column.get();
        if (column->SortIndex < 1000)
            column->SortIndex =
                settings.readInteger(gridsSection, key + QStringLiteral("Sort"), column->SortIndex);
        column->Printable =
            settings.readBool(gridsSection, key + QStringLiteral("Printable"), column->Printable);
    }
    CustomPrint = settings.readBool(gridsSection, prefix + QStringLiteral("CustomPrint"), CustomPrint);
    if (grouped != m_groupColumn)
        groupOn(grouped, false);
    for (const auto &column : m_columns)
        column->Grouped = column.get() == m_groupColumn;
    sortColumns();
    BuildHeader();
}

// ---- Companion picture view

void TGrid::SyncPictureSelection()
{
    if (!m_companion || m_companion->isUpdating())
        return;
    const bool wasBusy = m_busy;
    m_busy = true;
    m_companion->clearPictureSelection();
    for (int row : std::as_const(m_selection)) {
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
    QCoreApplication::processEvents();
}

QString TGrid::formatted(const char *text, const QList<QString> &args) const
{
    const QString format = gridText(text);
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == u'%' && i + 1 < format.size() &&
            (format.at(i + 1) == u's' || format.at(i + 1) == u'd') && next < args.size()) {
            result += args.at(next++);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}
