#pragma once
// The groups of a grid grouped on a column: one group per group-column text (lower-cased), the
// records' counts in each, and their order, which follows the sorted records.
#include "tgridgroup.h"
#include "tgridsortkeys.h"

#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class TGridRow;

class TGridGroups
{
public:
    const std::vector<std::unique_ptr<TGridGroup>> &list() const { return m_groups; }
    bool anyExpanded() const;
    void expandAll(bool expanded);
    // Soft reset: the groups stay, and those left without records go at the next assignment.
    void markStale();
    // Drops every group; cached group pointers are looked up again.
    void clear();

    // Every shown record's key gets its group, then every record joins the group of its key, with
    // the counts of each group; stale groups left without records go.
    void assign(TGridSortKeys &keys, const std::vector<TGridRow *> &records, const std::vector<quint8> &shown,
                TSortKind compareKind);
    // The records stand sorted on the group column first: the groups follow their order.
    void orderLike(const TGridSortKeys &keys);

private:
    TGridGroup *groupOf(TGridSortKeys::Entry &entry, bool create, TSortKind compareKind);
    void dropStale(TGridSortKeys &keys);

    std::vector<std::unique_ptr<TGridGroup>> m_groups;
    std::unordered_map<QString, TGridGroup *> m_byKey;
    // Bumped when groups are dropped, so that cached group pointers are looked up again.
    quint64 m_generation = 1;
};
