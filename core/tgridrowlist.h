#pragma once
// A list of records that a grid shows: the grid reads it and puts it in display order, but
// never owns it.
#include <vector>

class TGridRow;

class TGridRowList
{
public:
    virtual ~TGridRowList() = default;
    virtual int rowCount() const = 0;
    virtual TGridRow *rowAt(int i) const = 0;
    // The grid's display order, a permutation of the records the list holds, that rowAt follows
    // from then on.
    virtual void reorder(const std::vector<TGridRow *> &order) = 0;
};
