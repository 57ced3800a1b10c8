#pragma once
// The entries of a record panel (the pictures or the links of a movie) with the one shown: the
// list, the current index, the undecided state of a joint edit ("..." loaded: the movies differ,
// nothing is shown until the user adds an entry) and the stepping the panels' arrows do.
#include <QStringList>

class TPanelEntries
{
public:
    // emptyIndex: the current index of an empty list (the picture panel keeps 0, the link panel -1).
    explicit TPanelEntries(int emptyIndex) : m_emptyIndex(emptyIndex) {}

    // "..." (the whole text, trimmed) loads the undecided state with no entries; the first entry is current.
    void load(const QStringList &entries);
    void clear();
    // Leaves the undecided state for an empty list, before the user's first change.
    void endUndecided();

    const QStringList &entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    bool isMultiple() const { return m_multiple; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    bool inRange() const { return m_index >= 0 && m_index < m_entries.size(); }
    // The entry shown; empty when there is none.
    QString current() const { return !m_multiple && inRange() ? m_entries.at(m_index) : QString(); }
    // A decided, non-empty entry is shown: what remove, rename and open act on.
    bool hasCurrent() const { return !current().isEmpty(); }
    bool canStepBack() const { return m_index > 0; }
    bool canStepForward() const { return m_index >= 0 && m_index < m_entries.size() - 1; }
    // Moves the current index; false (and no move) past either end.
    bool step(int delta);

    // Appends the entry, decided, and makes it current.
    void append(const QString &entry);
    void replaceCurrent(const QString &entry);
    // Removes the current entry; the next one (or the new last one) becomes current.
    void removeCurrent();
    // Reverses the order; the new first entry becomes current.
    void reverse();

private:
    const int m_emptyIndex;
    QStringList m_entries;
    int m_index = -1; // nothing loaded yet
    bool m_multiple = false;
};
