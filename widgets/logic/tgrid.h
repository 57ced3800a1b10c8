#pragma once
// The grid control's logic, apart from any widget: the front that the views and the program use.
// It binds the records shown and fills the rows from them, and hands each concern to a class of
// its own: the columns (TGridColumns), the sort keys and the order (TGridOrder), the groups
// (TGridGroups), the rows displayed (TGridRowLayout), the selection (TGridSelection), the letter
// search (TGridLetterSearch) and the column menu (TGridColumnMenu). A view (TGridView) paints
// this logic and passes the user's actions to it.
// Rows are numbered as displayed: row 0 is the header row, data rows start at 1.
#include "tgridcells.h"
#include "tgridcolumn.h"
#include "tgridcolumnmenu.h"
#include "tgridcolumns.h"
#include "tgridgroup.h"
#include "tgridgroups.h"
#include "tgridlettersearch.h"
#include "tgridmousekeys.h"
#include "tgridorder.h"
#include "tgridrowlayout.h"
#include "tgridselection.h"
#include "trecordcollection.h"
#include "trowstyle.h"
#include "tscheme.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TGridRow;
class TGridRowList;
class TIniFile;

// The picture view that shows the same records as a grid (set by the picture view itself).
class TGridCompanion
{
public:
    virtual ~TGridCompanion() = default;
    // True while its owner selects many rows one by one and synchronises once at the end.
    virtual bool isUpdating() const = 0;
    virtual void clearPictureSelection() = 0;
    virtual void addPictureSelection(TGridRow *record) = 0;
    virtual void repaintPictures() = 0;
    // Rebuilds its tiles from the grid's records.
    virtual void rebuildPictures() = 0;
};

class TGrid : public QObject
{
    Q_OBJECT
public:
    // The name decides the prefix of the saved layout keys ("grdMovies" saves "Movies...").
    explicit TGrid(const QString &name, QObject *parent = nullptr);
    ~TGrid() override;

    QString name() const { return objectName(); }

    // Published settings.
    int FixedRowAlignment = 2; // 0 left, 1 right, 2 centre
    bool AdjustColsOnResize = true;
    bool NumberInGroup = true;
    bool ColumnChoice = true;
    bool GroupChoice = true;
    bool SortChoice = true;
    bool PrintChoice = true;
    TColor ColorTo = TColors::clWindow;
    TColor FixedColorTo = TColors::fromRgb(160, 160, 164);
    TColor NodeColor = TColors::clBlack;
    bool NodeLines = true;
    bool NoGrayedCheckBox = false;
    bool CustomMode = true;
    bool GroupInformation = false;
    bool GradientSelection = true;
    TScheme SelectionScheme = sBlue;
    TColor SelectionColor = TColors::clBlack;
    bool TransparentSelect = false;
    int maxSortIndex() const { return m_maxSortIndex; }
    void setMaxSortIndex(int value); // clamped to 1..4
    bool multiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on); // off empties the selection
    // Text appended after " - " to group rows when GroupInformation is on.
    std::function<QString(const TGridGroup &)> groupInformation;
    // The text a cell shows for what the record holds (0-based data cell), where the two differ:
    // words that files keep in French whatever the interface language. Unset: the text as held.
    std::function<QString(int cell, const QString &held)> shownText;
    // The scale of SortRating columns (the program's RatingType setting): 0 words, 1 marks, 2 free.
    int RatingType = 0;

    // Column model.
    TGridColumn *AddColumn(const QString &caption, TSortKind compareKind, bool pictureColumn,
                           const QString &header = QString(), bool visible = true)
    {
        return m_columns.add(caption, compareKind, pictureColumn, header, visible);
    }
    void RenameColumn(int dataIndex, const QString &caption, const QString &header)
    {
        m_columns.rename(dataIndex, caption, header);
    }
    void ClearColumns();
    void BuildHeader();
    int ColumnCount() const { return m_columns.count(); }
    int VisibleColumnCount() const { return m_columns.visibleCount(); }
    int PrintableColumnCount() const { return m_columns.printableCount(); }
    bool HasSortCriteria() const { return m_columns.hasSortCriteria(); }
    // The column shown in a grid column; nullptr for the node column and outside the grid.
    TGridColumn *ColumnAt(int gridColumn) const { return m_columns.at(gridColumn); }
    // The i-th column in Order.
    TGridColumn *Column(int i) const { return m_columns.column(i); }
    TGridColumn *groupColumn() const { return m_groupColumn; }
    // Ungroups, then groups on the column (nullptr leaves the grid ungrouped).
    void groupOn(TGridColumn *column, bool refill);
    // The first column holding picture file names, or nullptr.
    TGridColumn *pictureColumn() const { return m_columns.pictureColumn(); }

    // Records.
    // Shows the list (not owned; nullptr goes back to the grid's own list). The list is bound even
    // when its records do not have one cell per declared column: then false with the
    // "Invalid amount of data" error.
    bool BindRecords(TGridRowList *list, QString *error = nullptr);
    // Appends a record to the grid's own list (a grid that shows no collection, such as a sample).
    TGridRow *AddRecord(std::unique_ptr<TGridRow> record);
    void ClearRecords();
    // Rebuilds the row layout; re-entrant calls are ignored. False (and nothing laid out) with
    // the "Invalid amount of data" error when the records disagree with the columns.
    bool FillGrid(bool noWindowLock = false, QString *error = nullptr);
    void ResetGroups(bool soft);
    void Ungroup(bool refill);
    // Sets every group's Expanded; the caller refills.
    void ExpandAllGroups(bool expanded) { m_groups.expandAll(expanded); }
    void SetGroupStyle(const TRowStyle &style);
    const TRowStyle &groupStyle() const { return m_groupStyle; }
    void SetBusy(bool busy) { m_busy = busy; }
    bool busy() const { return m_busy; }
    bool isEmpty() const { return m_empty; }

    int RecordCount() const;
    int ShownRecordCount() const;
    int DisplayRowCount() const;
    bool IsGrouped() const { return m_groupColumn != nullptr; }
    TGridRow *RecordItem(int i) const;
    TGridRow *RecordAt(int row) const;
    // The group of a group row or of a record row under it; nullptr when not grouped.
    TGridGroup *GroupAt(int row) const;
    bool IsGroupRow(int row) const;
    // First row whose object is the record or group; -1 when it is not shown.
    int RowOfObject(const void *object) const { return m_rows.rowOf(object); }
    // The record is about to be freed: its row no longer refers to it.
    void ForgetObject(const void *object) { m_rows.forget(object); }
    // Every record shown is about to be freed (a view collection made anew): no row, no selection
    // and no kept selection refers to them any more; the next FillGrid lays the new ones out.
    void ForgetAllObjects();
    void AddGroupRecords(int row, QList<TGridRow *> &records) const;
    const std::vector<std::unique_ptr<TGridGroup>> &groups() const { return m_groups.list(); }

    // The row layout, read by the view on demand.
    int rowCount() const { return m_rows.size(); } // header row included
    int gridColumnCount() const { return m_columns.gridColumnCount(); }
    // The text the fill writes in a cell (first line of the record's text; the group value in
    // grid column 1 of a group row; the header text in row 0).
    QString cellText(int row, int gridColumn) const;
    // The text painted: flags as "Oui"/"Non", "<Vide>" and the counts of group rows.
    QString paintText(int row, int gridColumn) const;
    // The text a record row shows for a column, shown in the grid or not, as the grid paints it
    // (first line, flags as "Oui"/"Non"); empty for other rows.
    QString recordText(int row, const TGridColumn &column) const;
    // The style a row is painted with when it is not selected (record or group row).
    TRowStyle rowStyle(int row) const;
    // A selected row with TransparentSelect keeps these colours; nothing when it is painted with
    // the selection colours instead (a record whose own style is plain window colours).
    std::optional<TRowStyle> transparentSelectionStyle(int row) const;
    int gridColumnWidth(int gridColumn) const { return m_columns.width(gridColumn); }

    // Current cell and visible rows, kept in step with the view.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row) { m_currentRow = row; }
    int topRow() const { return m_topRow; }
    void setTopRow(int row) { m_topRow = row; }
    void setVisibleRowCount(int rows) { m_visibleRows = rows; }
    int BrowseRow = 0;
    void StepBack();
    void StepForward();

    // Selection: row numbers in the order they were added. A refill keeps the selected records
    // and groups selected at their new rows.
    const QList<int> &selection() const { return m_selection.rows(); }
    void SelectAll();
    void ClearSelection() { m_selection.replace({}); }
    // Records become unselected and unselected records selected; in a grouped grid a selected
    // group row stands for its records, and a collapsed group is inverted as one row.
    void InvertSelection();
    void SetRowSelected(int row, bool selected);
    // Replaces the selection with the rows of the given records (those shown), in that order,
    // in one step: one repaint, one synchronisation of the pictures, one rowSelected.
    void selectRecords(const QList<TGridRow *> &records);
    // A right click on a row: a row outside the selection becomes the selection, as a left
    // click would make it, so that the popup's commands act on the row under the mouse.
    void contextClicked(int row) { m_mouseKeys.contextClicked(row); }
    // Synchronises the pictures and fires rowSelected for the selection as it stands (after a
    // refill, which keeps the selection without announcing it).
    void announceSelection() { selectionDone(); }
    bool IsRowSelected(int row) const { return m_selection.contains(row); }
    void RevealSelection();
    // The records of the selection in its order: a group row gives its shown records.
    QList<TGridRow *> selectedRecords() const;
    // The text CopyToClipboard puts on the clipboard.
    QString clipboardText() const;

    // The user's mouse and key actions, as the view reports them. Rows outside the data rows
    // (-1 for a press below the last row) are ignored. A press with Ctrl or Shift held does
    // nothing: the release decides.
    void mouseDown(int row, bool ctrl = false, bool shift = false) { m_mouseKeys.mouseDown(row, ctrl, shift); }
    void mouseDragTo(int row) { m_mouseKeys.mouseDragTo(row); }
    void mouseUp(int row, bool ctrl, bool shift) { m_mouseKeys.mouseUp(row, ctrl, shift); }
    void shiftPressed() { m_mouseKeys.shiftPressed(); }
    void shiftReleased() { m_mouseKeys.shiftReleased(); }
    // Home, End, Page Up, Page Down or an arrow released without Shift on the given current row.
    void navigationKeyReleased(int row) { m_mouseKeys.navigationKeyReleased(row); }
    // Any other key released: the companion is synchronised and rowSelected fires.
    void keyReleased() { selectionDone(); }
    void wheelMovedTo(int row) { m_mouseKeys.wheelMovedTo(row); }
    // The toolkit's range selection while Shift is held (from, to inclusive); 0, 0 when none.
    void setShiftRange(int from, int to) { m_selection.setShiftRange(from, to); }
    bool shiftRangeActive() const { return m_selection.shiftRangeActive(); }
    // Selected rows, and the Shift range while it is active, are painted as selected.
    bool isRowPaintedSelected(int row) const { return m_selection.isPaintedSelected(row); }
    // A letter typed at the given time (milliseconds): the found row, or -1.
    int letterTyped(QChar letter, qint64 msecs);
    // A click on the node column of a row at the given time; true when a group was toggled.
    bool nodeClicked(int row, qint64 msecs);
    // A click on a check-box cell: flips an enabled box and writes it to the record.
    bool checkBoxClicked(int row, int gridColumn);
    // A double click on the node column header: expand all when none is expanded, else collapse.
    void nodeHeaderDoubleClicked();

    // Column menu.
    bool hasColumnButton() const
    {
        return CustomMode && (ColumnChoice || GroupChoice || SortChoice) && m_columns.count() > 1;
    }
    QString columnButtonHint() const { return TGridColumnMenu::buttonHint(menuChoices()); }
    QString nodeHeaderHint() const
    {
        return IsGrouped() ? TGridCells::text("Double-clic : Tout déployer/réduire") : QString();
    }
    QList<TGridMenuItem> columnMenu() const { return TGridColumnMenu(m_columns, menuChoices()).build(); }
    void chooseMenuItem(const TGridMenuItem &item);
    // A click on a column's header: that column becomes the first sort criterion and the user's
    // other criteria follow it in their order (the last one drops when all are taken); the grid
    // is refilled. False when the grid offers no sort choice or the column is already first.
    bool sortFirstOn(int gridColumn);
    // The menu closed at the given time; a click within 500 ms of it does not reopen the menu.
    void columnMenuClosed(qint64 msecs) { m_menuClosedAt = msecs; }
    bool mayOpenColumnMenu(qint64 msecs) const { return !m_busy && msecs - m_menuClosedAt >= doubleActionDelay; }
    bool CustomPrint = false;

    // Columns and widths.
    bool moveColumn(int fromGridColumn, int toGridColumn);
    // The user changed widths: node column and fixed widths are put back; the view then fits
    // the last column and, once the button is released, stores the widths.
    void setGridColumnWidth(int gridColumn, int width);
    void storeWidths() { m_columns.storeWidths(); }
    // Width of the last grid column that fills the control; 0 when it should not change.
    int fittedLastColumnWidth(int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                              int scrollBarWidth, bool singleBorder) const;
    void fitLastColumn(int controlWidth, int firstScrolledColumn, bool verticalScrollBar, int scrollBarWidth,
                       bool singleBorder);
    // Sets a grid column's width to its widest text plus 10, measured by the given function
    // (header texts measured with header = true).
    void autoSizeColumn(int gridColumn, const std::function<int(const QString &, bool header)> &measure);
    // The grid column whose right edge lies 1 pixel before to 5 pixels after x in the header
    // (edges counted from the first scrolled-in column, 2 pixels per grid line); -1 when none.
    int headerEdgeColumnAt(int x, int firstScrolledColumn) const
    {
        return m_columns.headerEdgeColumnAt(x, firstScrolledColumn);
    }

    // Saved layout in the GRIDS section.
    void SaveLayout(TIniFile &settings) const;
    void LoadLayout(const TIniFile &settings);

    // Companion picture view.
    void setCompanion(TGridCompanion *companion) { m_companion = companion; }
    TGridCompanion *companion() const { return m_companion; }
    void SyncPictureSelection();
    void RefreshPictureGrid();

signals:
    // The rows or columns changed: the view relays out and repaints.
    void layoutChanged();
    // Rows whose selected state changed: the view repaints them.
    void rowsChanged(int firstRow, int lastRow);
    void currentRowChanged(int row);
    void topRowChanged(int row);
    // OnRowSelected and OnColWidthsChanged of the control.
    void rowSelected();
    void colWidthsChanged();
    // FillGrid begins and ends: unless noWindowLock, the main window freezes its painting between.
    void fillStarted(bool lockWindow);
    void fillFinished(bool lockWindow);

private:
    friend class TGridMouseKeys;
    // A node click within this many milliseconds of the last toggle, or a click on the column
    // button within it of the menu closing, does nothing.
    static constexpr qint64 doubleActionDelay = 500;

    bool validateRecords(QString *error) const;
    void clearRows() { m_rows.clear(); }
    void keepSelectionAcrossRegroup();
    void hardResetGroups();
    // The records of the list and whether each is shown; false when they disagree with the columns.
    bool gatherRecords(std::vector<TGridRow *> &records, std::vector<quint8> &shown, QString *error) const;
    // The keys of the fill's criteria: the group column's, then the fixed and the user's criteria.
    std::vector<TGridSortKeys *> sortCriteria(TGridSortKeys *&groupKeys);
    void orderRows(std::vector<TGridRow *> &records, std::vector<quint8> &shown);
    // After a fill: the current row follows its record (else keeps its number) and stays in view.
    void placeCurrentRow(const TGridSelection::Kept &kept, int oldRow, int oldTop);
    bool isDataRow(int row) const { return m_rows.isDataRow(row); }
    // The records of the selection in its order: a group row gives its group's shown records, a
    // record row its record unless its group row came before.
    std::vector<TGridRow *> selectionLines() const
    {
        return m_rows.recordsOf(m_selection.rows(), m_groupColumn != nullptr, *m_records);
    }
    void selectRange(int from, int to);
    void moveCurrent(int row);
    void moveCurrentToNearestSelected(int row);
    void selectionDone();
    void emitRowsChanged(int from, int to) { m_selection.changed(from, to); }
    TGridColumnMenu::Choices menuChoices() const;
    TGridCells cells() const;

    TGridColumns m_columns;
    TGridRowList *m_records = nullptr;
    std::unique_ptr<TRecordCollection<TGridRow>> m_ownRecords;
    TGridGroups m_groups;
    TGridColumn *m_groupColumn = nullptr;
    TGridRowLayout m_rows;
    TGridOrder m_order;
    TGridSelection m_selection;
    TGridLetterSearch m_letterSearch;
    TGridMouseKeys m_mouseKeys{*this};
    // Set when the groups are dropped with the rows that showed them: the next refill selects
    // these records again.
    std::optional<TGridSelection::Kept> m_selectionAcrossRegroup;
    TRowStyle m_groupStyle;
    TGridCompanion *m_companion = nullptr;
    int m_maxSortIndex = 4;
    bool m_multiSelect = false;
    bool m_busy = false;
    bool m_filling = false;
    bool m_empty = true;
    int m_currentRow = 1;
    int m_topRow = 1;
    int m_visibleRows = 1;
    qint64 m_menuClosedAt = -1000000;
    qint64 m_lastToggleAt = -1000000;
};
