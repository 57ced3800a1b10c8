/*
 * Gives grid rows their cell access: reads outside the cells return one shared empty text, writes
 * grow the list as needed, display overrides fall back to the cells, and check-box column c keeps
 * its two-letter code in cell c − 1.
 */
#include "tgridrow.h"

#include <algorithm>

namespace {
// Being static, it stays valid for the references that cell and displayText return for indexes out
// of range.
const QString emptyText;

bool validCheckCode(const QString &code)
{
    return code.size() == 2;
}
} // namespace

TGridRow::TGridRow(int cellCount) : Cells(cellCount)
{
}

const QString &TGridRow::cell(int i) const
{
    return i >= 0 && i < Cells.size() ? Cells.at(i) : emptyText;
}

void TGridRow::setCell(int i, const QString &text)
{
    if (i < 0)
        return;
    // An index past the end grows the list with empty texts up to it: setCell(5, ...) on 3 cells
    // gives 6.
    if (i >= Cells.size()) {
        Cells.resize(i + 1);
    } else {
        // The same text leaves the cells alone: cells shared with a copy's source stay shared.
        const QString &old = Cells.at(i);
        // The size and pointer tests are cheap checks made before the full text comparison.
        if (old.size() == text.size() && (old.constData() == text.constData() || old == text))
            return;
    }
    Cells[i] = text;
}

const QString &TGridRow::displayText(int i) const
{
    if (i >= 0 && i < DisplayCells.size() && !DisplayCells.at(i).isEmpty())
        return DisplayCells.at(i);
    return cell(i);
}

void TGridRow::setDisplayCell(int i, const QString &text)
{
    if (i < 0)
        return;
    // The overrides are sized to at least the cell count at once, rather than one column at a
    // time.
    if (i >= DisplayCells.size())
        DisplayCells.resize(std::max(i + 1, int(Cells.size())));
    DisplayCells[i] = text;
}

void TGridRow::setCheckCell(int c, bool checked, bool enabled)
{
    QString code(2, QLatin1Char(' '));
    code[0] = QLatin1Char(checked ? 'C' : 'U');
    code[1] = QLatin1Char(enabled ? 'E' : 'D');
    setCell(c - 1, code);
}

bool TGridRow::isChecked(int c) const
{
    const QString &code = cell(c - 1);
    return validCheckCode(code) && code.at(0) == QLatin1Char('C');
}

bool TGridRow::isCheckEnabled(int c) const
{
    const QString &code = cell(c - 1);
    return validCheckCode(code) && code.at(1) == QLatin1Char('E');
}
