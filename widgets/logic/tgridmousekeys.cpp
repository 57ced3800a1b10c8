/*
 * Turns the view's mouse and key events into TGrid's selection and current row, working on its
 * m_selection directly. In a multi-select grid, a plain press sets the drag anchor. Dragging
 * selects from that anchor. On release, the modifier decides: Ctrl toggles the row, Shift selects
 * a range, a drag selects from anchor to row, and a plain click selects the row alone. Holding
 * Shift keeps a pending range that is applied on release.
 */
#include "tgridmousekeys.h"

#include "tgrid.h"

#include <algorithm>

bool TGridMouseKeys::isDataRow(int row) const
{
    return row >= 1 && row < m_grid.rowCount();
}

void TGridMouseKeys::mouseDown(int row, bool ctrl, bool shift)
{
    // A press with Ctrl or Shift leaves the anchor at 0, so dragging after it selects nothing.
    if (!m_grid.multiSelect() || ctrl || shift || !isDataRow(row))
        return;
    m_anchorRow = row;
    m_dragged = false;
    // A press on a row already selected keeps the whole selection until the release decides.
    if (!m_grid.IsRowSelected(row)) {
        m_grid.m_selection.replace({row});
        m_grid.moveCurrent(row);
        emit m_grid.rowSelected();
    }
}

void TGridMouseKeys::mouseDragTo(int row)
{
    if (!m_grid.multiSelect() || m_anchorRow <= 0 || !isDataRow(row))
        return;
    m_dragged = true;
    m_grid.selectRange(m_anchorRow, row);
}

void TGridMouseKeys::ctrlClicked(int row)
{
    TGridSelection &selection = m_grid.m_selection;
    if (!selection.contains(row)) {
        selection.add(row);
        m_grid.moveCurrent(row);
    } else if (selection.rows().size() > 1) {
        selection.remove(row);
        if (row == m_grid.currentRow())
            m_grid.moveCurrentToNearestSelected(row);
    }
}

void TGridMouseKeys::mouseUp(int row, bool ctrl, bool shift)
{
    // The drag state is read and cleared first, so the next press starts fresh even when this
    // release is ignored.
    const int anchor = m_anchorRow;
    const bool dragged = m_dragged;
    m_anchorRow = 0;
    m_dragged = false;
    if (m_grid.busy() || !isDataRow(row))
        return;
    if (!m_grid.multiSelect()) {
        m_grid.moveCurrent(row);
        emit m_grid.rowSelected();
        return;
    }
    TGridSelection &selection = m_grid.m_selection;
    const int current = m_grid.currentRow();
    if (ctrl) {
        ctrlClicked(row);
    } else if (shift) {
        // While Shift is held, the pending range wins. Otherwise the range runs between the
        // current and the clicked row: current 7 and click 3 select 3..7.
        if (selection.shiftRangeActive())
            m_grid.selectRange(selection.shiftLow(), selection.shiftHigh());
        else
            m_grid.selectRange(std::min(current, row), std::max(current, row));
    } else if (dragged && anchor > 0) {
        m_grid.selectRange(anchor, row);
    } else {
        selection.replace({row});
        m_grid.moveCurrent(row);
    }
    m_grid.selectionDone();
}

void TGridMouseKeys::shiftPressed()
{
    if (!m_grid.multiSelect())
        return;
    TGridSelection &selection = m_grid.m_selection;
    // Pressing Shift empties the selection and starts a pending range at the current row.
    // shiftReleased applies that range only if the selection is still empty.
    selection.replace({});
    if (!selection.shiftRangeActive())
        selection.setShiftRange(m_grid.currentRow(), m_grid.currentRow());
}

void TGridMouseKeys::shiftReleased()
{
    TGridSelection &selection = m_grid.m_selection;
    if (m_grid.multiSelect() && selection.isEmpty() && selection.shiftRangeActive())
        m_grid.selectRange(selection.shiftLow(), selection.shiftHigh());
    selection.setShiftRange(0, 0);
    m_grid.selectionDone();
}

void TGridMouseKeys::navigationKeyReleased(int row)
{
    if (isDataRow(row)) {
        if (m_grid.multiSelect())
            m_grid.m_selection.replace({row});
        m_grid.moveCurrent(row);
    }
    m_grid.m_selection.setShiftRange(0, 0);
    m_grid.selectionDone();
}

void TGridMouseKeys::wheelMovedTo(int row)
{
    if (!isDataRow(row))
        return;
    if (m_grid.multiSelect())
        m_grid.m_selection.replace({row});
    m_grid.moveCurrent(row);
    m_grid.selectionDone();
}

void TGridMouseKeys::contextClicked(int row)
{
    // A right-click on a selected row keeps the whole selection as it is. A row that holds neither
    // a record nor a group changes nothing.
    if (m_grid.busy() || !isDataRow(row) || !m_grid.m_rows.objectOf(row) || m_grid.IsRowSelected(row))
        return;
    if (m_grid.multiSelect())
        m_grid.m_selection.replace({row});
    m_grid.moveCurrent(row);
    m_grid.m_selection.setShiftRange(0, 0);
    m_grid.selectionDone();
}
