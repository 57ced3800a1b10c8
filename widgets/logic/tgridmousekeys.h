#pragma once
// The user's mouse and key actions on a grid, as its view reports them, turned into the grid's
// selection and current row. Rows outside the data rows (-1 for a press below the last row) are
// ignored. A press with Ctrl or Shift held does nothing: the release decides.
class TGrid;

class TGridMouseKeys
{
public:
    explicit TGridMouseKeys(TGrid &grid) : m_grid(grid) {}

    void mouseDown(int row, bool ctrl, bool shift);
    void mouseDragTo(int row);
    void mouseUp(int row, bool ctrl, bool shift);
    void shiftPressed();
    void shiftReleased();
    void navigationKeyReleased(int row);
    void wheelMovedTo(int row);
    void contextClicked(int row);

private:
    void ctrlClicked(int row);
    bool isDataRow(int row) const;

    TGrid &m_grid;
    int m_anchorRow = 0;
    bool m_dragged = false;
};
