#pragma once
// An owning list of records in load order: adding hands the record over, deleting destroys it.
// A grid that shows the list may put the records in its display order.
#include "tgridrowlist.h"

#include <QtGlobal>
#include <cstdlib>
#include <memory>
#include <vector>

template <typename T>
class TRecordCollection : public TGridRowList
{
public:
    ~TRecordCollection() override = default;

    int rowCount() const override { return count(); }
    TGridRow *rowAt(int i) const override { return at(i); }
    void reorder(const std::vector<TGridRow *> &order) override
    {
        if (order.size() != m_items.size())
            std::abort();
        // The order holds the same records: ownership moves from the old places to the new ones.
        for (auto &item : m_items)
            (void)item.release();
        for (size_t i = 0; i < order.size(); ++i)
            m_items[i].reset(static_cast<T *>(order[i]));
    }

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    T *at(int i) const { return m_items.at(size_t(i)).get(); }
    T *add(std::unique_ptr<T> record)
    {
        record->ArrivalOrder = ++m_arrivals;
        m_items.push_back(std::move(record));
        return m_items.back().get();
    }
    void reserve(int n) { m_items.reserve(size_t(n)); }
    void removeAt(int i) { m_items.erase(m_items.begin() + i); }
    // Deletes every record the predicate holds for, in one pass; the others keep their order.
    template <typename Predicate> void removeIf(Predicate predicate)
    {
        std::erase_if(m_items, [&predicate](const std::unique_ptr<T> &item) { return predicate(item.get()); });
    }
    void clear() { m_items.clear(); }
    int indexOf(const T *record) const
    {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i].get() == record)
                return int(i);
        }
        return -1;
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
    quint64 m_arrivals = 0;
};
