#pragma once
// The selected rows of a grid, in the order they were added, with each row's membership kept
// beside the list, and the toolkit's range selection while Shift is held. Every change reports
// the span of rows to repaint.
#include <QList>

#include <functional>
#include <vector>

class TGridRowLayout;

class TGridSelection
{
public:
    // A selected record or group, or the current row's, kept across a refill.
    struct KeptObject
    {
        const void *object = nullptr;
        quint64 arrival = 0; // of a record; 0 for a group
    };
    struct Kept
    {
        std::vector<KeptObject> selected;
        KeptObject current;
    };
    // Below this many kept objects the new rows are read one by one rather than indexed.
    static constexpr size_t fewRowLookups = 8;

    // Called with the first and last rows (header row excluded) whose painted state changed.
    std::function<void(int firstRow, int lastRow)> rowsChanged;

    const QList<int> &rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool contains(int row) const { return row >= 0 && size_t(row) < m_member.size() && m_member[size_t(row)]; }
    void add(int row);
    void remove(int row);
    // Replaces the selection with the given rows (each once) in one step.
    void replace(const QList<int> &rows);
    // Forgets everything, without repainting.
    void forget();

    // The range selection while Shift is held (from, to inclusive); 0, 0 when none.
    void setShiftRange(int from, int to);
    bool shiftRangeActive() const { return m_shiftFrom > 0; }
    int shiftLow() const;
    int shiftHigh() const;
    // Selected rows, and the Shift range while it is active, are painted as selected.
    bool isPaintedSelected(int row) const;

    static KeptObject keptOf(const TGridRowLayout &rows, int row);
    // The selected records and groups, and the current row's object, before a refill.
    Kept keep(const TGridRowLayout &rows, int currentRow) const;
    // After a refill: the rows that show the kept records and groups now are the selection.
    void restore(const TGridRowLayout &rows, const Kept &kept);

    // Reports a span of changed rows, in either order, from row 1.
    void changed(int from, int to) const;

private:
    void reset(size_t rowCount);
    void restoreRow(int row);
    void mark(int row, bool selected);

    QList<int> m_rows;
    std::vector<quint8> m_member; // index = row
    int m_shiftFrom = 0;
    int m_shiftTo = 0;
};
