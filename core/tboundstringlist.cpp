/*
 * Keeps a list of strings and, after every change, writes into the owner row's cell the first or
 * last item (as Mirror chooses), or an empty string when the list is empty.
 */
#include "tboundstringlist.h"

#include "tgridrow.h"

void TBoundStringList::add(const QString &item)
{
    m_items.append(item);
    mirror();
}

void TBoundStringList::insert(int i, const QString &item)
{
    // The index is clamped, so -3 inserts at the front and 99 appends.
    m_items.insert(qBound(0, i, int(m_items.size())), item);
    mirror();
}

void TBoundStringList::remove(int i)
{
    // An index outside the list changes nothing and does not re-mirror.
    if (i < 0 || i >= m_items.size())
        return;
    m_items.removeAt(i);
    mirror();
}

void TBoundStringList::put(int i, const QString &item)
{
    if (i < 0 || i >= m_items.size())
        return;
    m_items[i] = item;
    mirror();
}

void TBoundStringList::assign(const QStringList &items)
{
    m_items = items;
    mirror();
}

void TBoundStringList::clear()
{
    m_items.clear();
    mirror();
}

void TBoundStringList::mirror()
{
    if (m_items.isEmpty())
        m_row->setCell(m_cell, QString());
    else
        m_row->setCell(m_cell, m_mirror == Mirror::FirstItem ? m_items.constFirst() : m_items.constLast());
}
