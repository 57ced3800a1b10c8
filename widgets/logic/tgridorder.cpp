#include "tgridorder.h"

#include "tgridcolumn.h"
#include "tgridrow.h"

#include <algorithm>

namespace {

// Sort keys of this many columns are kept; the least recently used beyond it are dropped.
constexpr size_t keptKeyColumns = 8;

} // namespace

TGridSortKeys &TGridOrder::keysOf(const TGridColumn &column, bool caseInsensitive, int ratingType)
{
    for (const auto &keys : m_keys) {
        if (keys->dataIndex == column.DataIndex && keys->kind == column.CompareKind &&
            keys->caseInsensitive == caseInsensitive && keys->ratingType == ratingType) {
            keys->lastUse = ++m_use;
            return *keys;
        }
    }
    auto keys = std::make_unique<TGridSortKeys>();
    keys->dataIndex = column.DataIndex;
    keys->kind = column.CompareKind;
    keys->caseInsensitive = caseInsensitive;
    keys->ratingType = ratingType;
    keys->lastUse = ++m_use;
    m_keys.push_back(std::move(keys));
    return *m_keys.back();
}

void TGridOrder::dropUnused(const std::vector<TGridSortKeys *> &criteria)
{
    while (m_keys.size() > keptKeyColumns) {
        auto oldest = m_keys.end();
        for (auto it = m_keys.begin(); it != m_keys.end(); ++it) {
            if (std::find(criteria.begin(), criteria.end(), it->get()) == criteria.end() &&
                (oldest == m_keys.end() || (*it)->lastUse < (*oldest)->lastUse))
                oldest = it;
        }
        if (oldest == m_keys.end())
            break;
        m_keys.erase(oldest);
    }
}

bool TGridOrder::sort(std::vector<TGridRow *> &records, std::vector<quint8> &shown,
                      const std::vector<TGridSortKeys *> &criteria)
{
    for (TGridSortKeys *keys : criteria)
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
            const TGridSortKeys *keys = criteria[c];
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
        return false;
    // A merge sort: some kinds (numbers beside texts) do not compare transitively, which a
    // quicksort may not survive.
    std::stable_sort(items.begin(), items.end(), before);

    // Every key column that followed the list follows it into its new order.
    for (const auto &keys : m_keys) {
        if (!keys->follows(records))
            continue;
        std::vector<TGridSortKeys::Entry> moved(count);
        for (size_t i = 0; i < count; ++i)
            moved[i] = std::move(keys->entries[items[i].index]);
        keys->entries = std::move(moved);
    }
    std::vector<TGridRow *> ordered(count);
    std::vector<quint8> orderedShown(count);
    for (size_t i = 0; i < count; ++i) {
        ordered[i] = records[items[i].index];
        orderedShown[i] = shown[items[i].index];
    }
    records = std::move(ordered);
    shown = std::move(orderedShown);
    return true;
}
