#pragma once
// Base of every catalogue record: a row of text cells, one per column of the grid that shows it,
// with per-column display overrides, the filter and grouping state and two display styles.
#include "trowstyle.h"

#include <QString>
#include <QStringList>

class TGrid;
class TGridGroup;

class TGridRow
{
public:
    virtual ~TGridRow() = default;
    TGridRow(const TGridRow &) = delete;
    TGridRow &operator=(const TGridRow &) = delete;

    int cellCount() const { return int(Cells.size()); }
    // Cell i, 0-based; an index beyond the cells reads as an empty text.
    const QString &cell(int i) const;
    void setCell(int i, const QString &text);
    // The display override of column i when not empty, else the cell.
    const QString &displayText(int i) const;
    void setDisplayCell(int i, const QString &text);

    // Check-box cells of column c (1-based): "CE", "CD", "UE" or "UD".
    void setCheckCell(int c, bool checked, bool enabled);
    bool isChecked(int c) const;
    bool isCheckEnabled(int c) const;

    virtual QString HintText() const = 0;

    QStringList Cells;
    // Empty until the first override is set: most records never have one, and a large database
    // would otherwise hold a second list of empty texts per record.
    QStringList DisplayCells;
    bool Visible = true;
    TGrid *Grid = nullptr;
    TGridGroup *Group = nullptr;
    TGridRow *Link = nullptr;
    TRowStyle UserStyle;
    TRowStyle StateStyle = TRowStyle::noState();
    // The place the record took when it was added to its list (read from its file, or added
    // later): records with equal sort keys keep this order.
    quint64 ArrivalOrder = 0;

protected:
    explicit TGridRow(int cellCount);
};
