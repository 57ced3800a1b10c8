#pragma once
// The rows a grid displays, as its last fill laid them out: row 0 is the header row, then a group
// row before the records of each group (none for the records of a collapsed group) and a row per
// shown record; a single empty row when nothing is shown.
#include <QList>
#include <QString>
#include <QStringView>

#include <unordered_map>
#include <vector>

class TGridGroup;
class TGridRow;
class TGridRowList;
class TGridSortKeys;

class TGridRowLayout
{
public:
    // A group row holds its group and the text of its first record; a record row holds its
    // record; the single empty row of an empty grid holds neither.
    struct Row
    {
        TGridRow *record = nullptr;
        TGridGroup *group = nullptr;
        QString groupText;
        // The record's ArrivalOrder when it was laid out: a record freed since then whose
        // address a new record took is not taken for it.
        quint64 arrival = 0;
    };

    TGridRowLayout() { clear(); }
    // The header row and one empty row.
    void clear();
    // Lays out the shown records, in their order, under their group rows when the group column's
    // keys are given.
    void layOut(const std::vector<TGridRow *> &records, const std::vector<quint8> &shown,
                const TGridSortKeys *groupKeys, size_t groupCount);

    int size() const { return int(m_rows.size()); }
    bool isDataRow(int row) const { return row >= 1 && row < int(m_rows.size()); }
    // The row, which must be a row of the layout.
    const Row &operator[](int row) const { return m_rows[size_t(row)]; }
    bool hasGroupRows() const;
    // The group or record a data row holds; nullptr for others.
    const void *objectOf(int row) const;
    // The first row holding the record or group; -1 when none.
    int rowOf(const void *object) const;
    // The row of a record or group as kept before a refill; -1 when it is not shown, or when a new
    // record took the address of the one kept. With fewLookups, the rows are read one by one
    // rather than indexed.
    int rowOfKept(const void *object, quint64 arrival, bool fewLookups) const;
    // The record or group is about to be freed: its row no longer refers to it.
    void forget(const void *object);

    // The text up to its first carriage return or line feed, with "..." when cut: what a cell shows.
    static QString firstLine(const QString &text);
    static void appendFirstLine(QString &out, QStringView text);

    // The records the rows stand for, in the rows' order: a record row its record, a group row
    // its group's shown records, unless the group came before (its record rows then give nothing).
    // The records of a collapsed group are read from the list.
    std::vector<TGridRow *> recordsOf(const QList<int> &rows, bool grouped, const TGridRowList &list) const;
    // The text of the records' cells (0-based), tab between cells, each line ending with "\r".
    static QString copyText(const std::vector<TGridRow *> &records, const std::vector<int> &cells);

private:
    static std::unordered_map<const TGridGroup *, std::vector<TGridRow *>> shownRecordsByGroup(
        const TGridRowList &list);

    std::vector<Row> m_rows; // index = row; row 0 is the header
    mutable std::unordered_map<const void *, int> m_rowOfObject;
    mutable bool m_rowOfObjectValid = false;
};
