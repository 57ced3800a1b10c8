#pragma once
// An owning list of records in load order: adding hands the record over, deleting destroys it.
#include <QtGlobal>
#include <memory>
#include <vector>

template <typename T>
class TRecordCollection
{
public:
    virtual ~TRecordCollection() = default;

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    T *at(int i) const { return m_items.at(size_t(i)).get(); }
    T *add(std::unique_ptr<T> record)
    {
        m_items.push_back(std::move(record));
        return m_items.back().get();
    }
    void reserve(int n) { m_items.reserve(size_t(n)); }
    void removeAt(int i) { m_items.erase(m_items.begin() + i); }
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
};
