#pragma once
// An owning list of records in the order of their file: adding appends the record and hands it
// over, deleting destroys it. A grid that shows the list reads the records in its own display
// order (rowAt), kept apart, so that sorting a grid never changes the order a file is written in.
#include "tgridrowlist.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

template <typename T>
class TRecordCollection : public TGridRowList
{
public:
    ~TRecordCollection() override = default;

    int rowCount() const override { return count(); }
    TGridRow *rowAt(int i) const override
    {
        return m_displayed.empty() ? at(i) : m_displayed.at(size_t(i));
    }
    void reorder(const std::vector<TGridRow *> &order) override
    {
        if (order.size() != m_items.size())
            std::abort();
        m_displayed = order;
    }

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    T *at(int i) const { return m_items.at(size_t(i)).get(); }
    T *add(std::unique_ptr<T> record)
    {
        record->ArrivalOrder = ++m_arrivals;
        m_items.push_back(std::move(record));
        if (!m_displayed.empty())
            m_displayed.push_back(m_items.back().get());
        return m_items.back().get();
    }
    void reserve(int n) { m_items.reserve(size_t(n)); }
    void removeAt(int i)
    {
        if (!m_displayed.empty())
            m_displayed.erase(std::find(m_displayed.begin(), m_displayed.end(), m_items.at(size_t(i)).get()));
        m_items.erase(m_items.begin() + i);
    }
    // Deletes every record the predicate holds for, in one pass; the others keep their order.
    template <typename Predicate> void removeIf(Predicate predicate)
    {
        std::unordered_set<const TGridRow *> removed;
        std::erase_if(m_items, [&predicate, &removed](const std::unique_ptr<T> &item) {
            if (!predicate(item.get()))
                return false;
            removed.insert(item.get());
            return true;
        });
        std::erase_if(m_displayed, [&removed](const TGridRow *row) { return removed.contains(row); });
    }
    void clear()
    {
        m_displayed.clear();
        m_items.clear();
    }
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
    // The records in the order of the grid that shows them; empty until a grid orders them.
    std::vector<TGridRow *> m_displayed;
};
