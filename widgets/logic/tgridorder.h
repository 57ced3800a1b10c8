#pragma once
// The order of a grid's records: the sort keys of the columns sorted on, kept from one refill to
// the next (the least recently used dropped beyond a few), and the sort of the records by them.
#include "tgridsortkeys.h"

#include <memory>
#include <vector>

class TGridColumn;
class TGridRow;

class TGridOrder
{
public:
    // The keys of a column for one comparison, made empty the first time.
    TGridSortKeys &keysOf(const TGridColumn &column, bool caseInsensitive, int ratingType);
    // Drops the least recently used keys beyond those kept, never the criteria of the fill.
    void dropUnused(const std::vector<TGridSortKeys *> &criteria);
    void clear() { m_keys.clear(); }
    const std::vector<std::unique_ptr<TGridSortKeys>> &keys() const { return m_keys; }

    // Sorts the records (and their shown flags beside them) by the criteria, then the order in
    // which they arrived; the keys that followed the list follow it into its new order. False
    // when the records stood sorted already (nothing moved).
    bool sort(std::vector<TGridRow *> &records, std::vector<quint8> &shown,
              const std::vector<TGridSortKeys *> &criteria);

private:
    std::vector<std::unique_ptr<TGridSortKeys>> m_keys;
    quint64 m_use = 0;
};
