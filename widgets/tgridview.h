#pragma once
// The grid control on screen: shows a TGrid (painted by TGridPainter: its header row, node column,
// group and record rows, the selection, check-box and image cells, the column-menu button) and
// passes the user's mouse, wheel and key actions to it. Rows are read from the grid as they are
// painted, so a grid of any
// size costs only the rows in view.
#include "tgrid.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>

class QFontMetrics;
class QMenu;
class TGridPopup;

class TGridView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TGridView(QWidget *parent = nullptr);
    ~TGridView() override;

    // The grid shown (not owned).
    TGrid *grid() const { return m_grid; }
    void setGrid(TGrid *grid);

    // Height of the header row and of every data row (DefaultRowHeight, 18).
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(int pixels);
    // Font of the header row (FixedRowFont): the view's font in bold unless set.
    QFont fixedRowFont() const;
    void setFixedRowFont(const QFont &font);
    // Images of header cells (HeaderImage) and image cells, all of one size (ImageList).
    QList<QPixmap> imageList() const { return m_images; }
    void setImageList(const QList<QPixmap> &images);
    // The menu shown on a right click, except over the column-menu button; not owned.
    QMenu *contextMenu() const;
    void setContextMenu(QMenu *menu);
    // The view's hint, "short|long": the short part is the tooltip, the long part goes to
    // hintChanged. Over the column-menu button and the node header the grid's own hints stand in.
    QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    // The column menu, rebuilt at each opening.
    TGridPopup *columnPopup() const { return m_popup; }

    // Geometry, in viewport coordinates.
    int leftColumn() const { return m_leftColumn; }
    void setLeftColumn(int gridColumn);
    int visibleRowCount() const;
    // The data row at a height; 0 for the header, -1 below the last row.
    int rowAt(int y) const;
    // The grid column at a position across; -1 beyond the last one.
    int columnAt(int x) const;
    QRect cellRect(int row, int gridColumn) const;
    // Empty when the grid has no button or it does not fit in the last header cell.
    QRect columnButtonRect() const;
    bool columnButtonPressed() const { return m_buttonPressed; }

    // A header text cut to fit a cell of the given width: the longest beginning followed by "..."
    // that fits the width minus 10; when "..." alone does not, "..." shortened from the front until
    // it fits the width minus 5.
    static QString fittedHeaderText(const QString &text, const QFontMetrics &metrics, int width);

public slots:
    // Puts the text of the selected rows on the clipboard.
    void CopyToClipboard();
    void setCurrentRow(int row);
    void setTopRow(int row);
    void ensureRowVisible(int row);
    // Opens the column menu under its button (the 500 ms rule applies).
    void openColumnMenu(qint64 timestamp);

signals:
    // A data row was double-clicked (the owner opens its record).
    void doubleClicked(int row);
    // An enabled check box was clicked and its record's cell flipped.
    void checkBoxClicked(int row, int gridColumn);
    // A key the view does not handle itself (the owner handles Space, Insert, Delete...).
    void keyPressed(QKeyEvent *event);
    // The long part of the hint under the mouse, for the status bar; empty when the mouse left.
    void hintChanged(const QString &longHint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class TGridPainter;

    enum class Drag
    {
        None,
        Rows,
        Sizing,
        MovePending,
        Moving,
        Button
    };

    int rowPitch() const { return m_rowHeight + 1; }
    int rowTop(int row) const;
    int columnLeft(int gridColumn) const;
    int lastRow() const;
    int maxTopRow() const;
    bool isNodeColumn(int gridColumn) const;
    // The grid column whose right edge is under x in the header, for sizing; -1 when none.
    int sizingEdgeAt(int x) const;
    void relayout();
    void fitColumns();
    void updateScrollBars();
    void updateRows(int first, int last);
    void moveCurrentTo(int row);
    QString hintAt(const QPoint &pos) const;
    void showHintAt(const QPoint &pos);
    // A column being moved follows the mouse; over the menu button the move is cancelled.
    void dragColumnTo(const QPoint &pos);
    // A drag selecting rows; beyond the rows in view the view scrolls by a row.
    void dragRowsTo(const QPoint &pos);


    QPointer<TGrid> m_grid;
    TGridPopup *m_popup = nullptr;
    QPointer<QMenu> m_contextMenu;
    QList<QPixmap> m_images;
    QFont m_headerFont;
    bool m_headerFontSet = false;
    QString m_hint;
    QString m_shownHint;
    int m_rowHeight = 18;
    int m_leftColumn = 0;
    int m_visibleRows = 1;

    Drag m_drag = Drag::None;
    int m_dragColumn = -1; // column being sized or moved
    int m_dragStartX = 0;
    int m_dragStartWidth = 0;
    int m_moveTarget = -1;
    int m_lastDragRow = 0;
    bool m_dragged = false;
    int m_pressRow = -1;
    int m_pressColumn = -1;
    bool m_buttonPressed = false;
    int m_shiftAnchor = 0;
    int m_focusRow = 0; // the current row as last painted
    int m_wheelDelta = 0;
};
