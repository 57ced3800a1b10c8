/*
 * Keeps the groups of a grouped grid, each owned by m_groups and found by its folded key through
 * m_byKey. assign gives every shown record's key a group, then sets each record's Group and every
 * group's counts. groupOf caches the group it finds in the key entry and stamps it with
 * m_generation, so later lookups skip the map until clear or dropStale bumps the generation.
 * Groups marked by markStale are dropped at the next assign if no record is left in them.
 * orderLike then reorders the groups after the sorted key entries.
 */
#include "tgridgroups.h"

#include "tgridrow.h"

#include <algorithm>

bool TGridGroups::anyExpanded() const
{
    return std::any_of(m_groups.begin(), m_groups.end(), [](const auto &group) { return group->Expanded; });
}

void TGridGroups::expandAll(bool expanded)
{
    for (const auto &group : m_groups)
        group->Expanded = expanded;
}

void TGridGroups::markStale()
{
    for (const auto &group : m_groups)
        group->Stale = true;
}

void TGridGroups::clear()
{
    m_groups.clear();
    m_byKey.clear();
    ++m_generation;
}

TGridGroup *TGridGroups::groupOf(TGridSortKeys::Entry &entry, bool create, TSortKind compareKind)
{
    // Only a cached non-null group with the current stamp is reused. A cached nullptr always goes
    // back to the map, so a record whose key gains a group later still finds it.
    if (entry.group && entry.groupGeneration == m_generation)
        return entry.group;
    const auto found = m_byKey.find(entry.folded);
    TGridGroup *group = found != m_byKey.end() ? found->second : nullptr;
    // Groups are created only on the first pass of assign, from shown records.
    if (!group && create) {
        auto created = std::make_unique<TGridGroup>();
        created->Key = entry.folded;
        created->CompareKind = compareKind;
        group = created.get();
        m_groups.push_back(std::move(created));
        m_byKey.emplace(entry.folded, group);
    }
    // A miss is cached as nullptr too, stamped like a hit.
    entry.group = group;
    entry.groupGeneration = m_generation;
    return group;
}

void TGridGroups::assign(TGridSortKeys &keys, const std::vector<TGridRow *> &records,
                         const std::vector<quint8> &shown, TSortKind compareKind)
{
    // Whether any group was stale is read here, before counting. dropStale needs the new counts,
    // so it can only run after the loops below.
    bool anyStale = false;
    for (const auto &group : m_groups) {
        anyStale = anyStale || group->Stale;
        group->TotalCount = 0;
        group->ShownCount = 0;
    }
    const size_t count = records.size();
    // Pass one creates groups for shown records only. Pass two attaches every record without
    // creating. A hidden record therefore counts in TotalCount when a shown record shares its key,
    // and gets nullptr otherwise.
    for (size_t i = 0; i < count; ++i) {
        if (shown[i])
            groupOf(keys.entries[i], true, compareKind);
    }
    constexpr size_t fetchAhead = TGridSortKeys::fetchAhead;
    for (size_t i = 0; i < count; ++i) {
        // Prefetches, for writing, the Group field of the record fetchAhead places ahead, which
        // the loop assigns later.
        if (i + fetchAhead < count)
            __builtin_prefetch(&records[i + fetchAhead]->Group, 1);
        TGridGroup *group = groupOf(keys.entries[i], false, compareKind);
        records[i]->Group = group;
        if (group) {
            ++group->TotalCount;
            if (shown[i])
                ++group->ShownCount;
        }
    }
    if (anyStale)
        dropStale(keys);
    // Computed after any drop, over the groups that remain.
    for (const auto &group : m_groups)
        group->HasShown = group->ShownCount > 0;
}

void TGridGroups::dropStale(TGridSortKeys &keys)
{
    // A group goes only if it is stale and holds no record; its map entry is erased inside the
    // predicate. Stale groups that still hold records stay, and lose the mark below.
    const auto dropped = std::remove_if(m_groups.begin(), m_groups.end(), [this](const auto &group) {
        if (!group->Stale || group->TotalCount > 0)
            return false;
        m_byKey.erase(group->Key);
        return true;
    });
    if (dropped != m_groups.end()) {
        m_groups.erase(dropped, m_groups.end());
        // The generation is bumped so that entries of other key sets look their group up again.
        // These entries are re-stamped: assign has just set each one's group, and a dropped group
        // held none of them.
        ++m_generation;
        for (TGridSortKeys::Entry &entry : keys.entries)
            entry.groupGeneration = m_generation;
    }
    for (const auto &group : m_groups)
        group->Stale = false;
}

void TGridGroups::orderLike(const TGridSortKeys &keys)
{
    std::unordered_map<const TGridGroup *, size_t> index;
    index.reserve(m_groups.size());
    for (size_t i = 0; i < m_groups.size(); ++i)
        index.emplace(m_groups[i].get(), i);
    std::vector<std::unique_ptr<TGridGroup>> ordered;
    ordered.reserve(m_groups.size());
    const TGridGroup *last = nullptr;
    // The groups come in the order they first appear in the entries. Entries with groups B, B, A,
    // B, C give B, A, C. The second run of B is skipped because its pointer was already moved out,
    // which the null test below catches.
    for (const TGridSortKeys::Entry &entry : keys.entries) {
        if (!entry.group || entry.group == last)
            continue;
        last = entry.group;
        const auto found = index.find(last);
        if (found != index.end() && m_groups[found->second])
            ordered.push_back(std::move(m_groups[found->second]));
    }
    // Groups that no entry points to keep their old relative order after the others.
    for (auto &group : m_groups) {
        if (group)
            ordered.push_back(std::move(group));
    }
    m_groups = std::move(ordered);
}
