/*
 * Keeps a panel's entry list and its current index consistent through loading, editing and
 * stepping. In the undecided state the list is empty, and append ends that state.
 */
#include "tpanelentries.h"

#include "ttexthelpers.h"

#include <algorithm>

void TPanelEntries::load(const QStringList &entries)
{
    // The entries are joined with CRLF before the test, so only a list whose whole text trims to
    // the mixed value counts as undecided.
    m_multiple = entries.join(QStringLiteral("\r\n")).trimmed() == MixedValue();
    m_entries = m_multiple ? QStringList() : entries;
    m_index = m_entries.isEmpty() ? m_emptyIndex : 0;
}

void TPanelEntries::clear()
{
    m_multiple = false;
    m_entries.clear();
    m_index = m_emptyIndex;
}

void TPanelEntries::endUndecided()
{
    if (!m_multiple)
        return;
    m_multiple = false;
    m_entries.clear();
}

bool TPanelEntries::step(int delta)
{
    const int index = m_index + delta;
    // For example, index 0 with delta -1 gives -1 and is refused.
    if (index < 0 || index >= m_entries.size())
        return false;
    m_index = index;
    return true;
}

void TPanelEntries::append(const QString &entry)
{
    endUndecided();
    m_entries.append(entry);
    m_index = int(m_entries.size()) - 1;
}

void TPanelEntries::replaceCurrent(const QString &entry)
{
    if (inRange())
        m_entries[m_index] = entry;
}

void TPanelEntries::removeCurrent()
{
    if (!inRange())
        return;
    m_entries.removeAt(m_index);
    // The index stays where it was, so the next entry moves into it. Removing index 2 of 3 clamps
    // to 1, and an emptied list gives max(emptyIndex, -1), which is the empty index.
    m_index = std::max(m_emptyIndex, std::min(m_index, int(m_entries.size()) - 1));
}

void TPanelEntries::reverse()
{
    std::reverse(m_entries.begin(), m_entries.end());
    m_index = 0;
}
