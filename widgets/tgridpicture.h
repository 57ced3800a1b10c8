#pragma once
// The picture view of a grid: one tile per record that passes the grid's filter, in the grid's
// record order, each showing the record's picture as a thumbnail. The view keeps its own
// selection of records and pushes it to its grid, so that the rest of the program only ever
// looks at the grid's selection.
#include "tgrid.h"
#include "tscheme.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <functional>
#include <vector>

class TGridCache;
class TGridRow;

class TGridPicture : public QAbstractScrollArea, public TGridCompanion
{
    Q_OBJECT
public:
    explicit TGridPicture(QWidget *parent = nullptr);
    ~TGridPicture() override;

    // Tile width in pixels (Size, 80); the tile height is round(Size × Ratio).
    int pictureSize() const { return m_size; }
    void setPictureSize(int pixels);
    double ratio() const { return m_ratio; }
    void setRatio(double ratio);
    // Pixels taken from the tile for the thumbnail box (Margin, 4).
    int pictureMargin() const { return m_margin; }
    void setPictureMargin(int pixels);
    QSize tileSize() const { return {m_tileWidth, m_tileHeight}; }
    QSize boxSize() const;

    // Drawn for a record without picture, and for one whose picture file is missing.
    QImage noPicture() const { return m_noPicture; }
    void setNoPicture(const QImage &picture);
    QImage badPicture() const { return m_badPicture; }
    void setBadPicture(const QImage &picture);
    // The pictures the program uses for both.
    static QImage defaultNoPicture();
    static QImage defaultBadPicture();

    // Setting the grid also makes this view the grid's companion.
    TGrid *grid() const { return m_grid; }
    void setGrid(TGrid *grid);
    // Several tiles can be selected; turning it off empties the selection.
    bool multiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);
    bool gradientSelection() const { return m_gradientSelection; }
    void setGradientSelection(bool on);
    TScheme selectionScheme() const { return m_selectionScheme; }
    void setSelectionScheme(TScheme scheme);
    TColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(TColor color);
    // Turns a picture path of a record into the file to read (relative paths are the program's).
    void setPathResolver(std::function<QString(const QString &)> resolver);

    // Rebuilds the tiles from the grid's records.
    void LayoutTiles();
    // Copies the view's selection to the grid.
    void PushSelection();
    // Scrolls to and focuses the selection.
    void RevealPictureSelection();
    void ClearPictureSelection();
    // Makes the record's tile the current one and scrolls it into view.
    void revealRecord(TGridRow *record);

    // The tiles as laid out.
    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    int tilesPerRow() const { return m_tilesPerRow; }
    TGridRow *recordAt(int column, int row) const;
    QString pathAt(int column, int row) const;
    QPoint currentCell() const { return {m_currentColumn, m_currentRow}; }
    // Only a cell holding a record becomes current.
    bool setCurrentCell(int column, int row);
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    // Rows fully visible in the view (at least 1).
    int visibleRowCount() const;
    QRect tileRect(int column, int row) const;
    // The cell at a point of the viewport; (-1, -1) outside the tiles.
    QPoint cellAt(const QPoint &point) const;

    const QList<TGridRow *> &selection() const { return m_selection; }
    bool isSelected(const TGridRow *record) const { return m_selected.contains(record); }
    TGridRow *rememberedRecord() const { return m_remembered; }
    // The hint of the last clicked record.
    QString hintText() const { return m_hint; }
    TGridCache *cache() const { return m_cache; }

    // TGridCompanion
    bool isUpdating() const override { return m_updating; }
    void clearPictureSelection() override { ClearPictureSelection(); }
    void addPictureSelection(TGridRow *record) override;
    void repaintPictures() override;
    void rebuildPictures() override { LayoutTiles(); }

    // The grid's popup menu, shown on a right click; not owned.
    void setContextMenu(QMenu *menu) { m_contextMenu = menu; }

signals:
    // The view's selection changed (OnRowSelected).
    void rowSelected();
    // The grid's double-click and key-down events, sent by the view.
    void doubleClicked();
    void keyPressed(QKeyEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class TPictureTilePainter;

    QPoint cellOf(const TGridRow *record) const;
    bool isCellSelected(int column, int row) const;
    void tileSizeChanged();
    void updateScrollBar();
    void ensureVisible(int row);
    void selectOnly(TGridRow *record);
    void selectRange(QPoint from, QPoint to);
    void setSelection(const QList<TGridRow *> &records);
    void removeFromSelection(TGridRow *record, int column, int row);
    bool moveCurrent(int key, Qt::KeyboardModifiers modifiers);
    QString resolved(const QString &path) const;

    QPointer<TGrid> m_grid; // the grid may go first when the window closes
    TGridCache *m_cache = nullptr;
    std::function<QString(const QString &)> m_resolver;

    int m_size = 80;
    double m_ratio = 1.0;
    int m_margin = 4;
    int m_tileWidth = 80;
    int m_tileHeight = 80;
    QImage m_noPicture;
    QImage m_badPicture;
    QImage m_noPictureFitted; // NoPicture fitted into a box smaller than itself
    QRect m_noPictureRect;
    bool m_multiSelect = false;
    bool m_gradientSelection = true;
    TScheme m_selectionScheme = sBlue;
    TColor m_selectionColor = TColors::clBlack;

    // The record of each tile, row by row; nullptr for the empty tiles that end the last row.
    std::vector<TGridRow *> m_cells;
    // The cell of the records that holds their picture's path; -1 when the grid has none.
    int m_pictureCell = -1;
    int m_columns = 1;
    int m_rows = 1;
    int m_tilesPerRow = 1;
    int m_currentColumn = 0;
    int m_currentRow = 0;
    int m_topRow = 0;

    QList<TGridRow *> m_selection;
    QSet<const TGridRow *> m_selected;
    TGridRow *m_remembered = nullptr;
    QString m_hint;
    QPoint m_anchor{-1, -1};
    QPoint m_lastDragCell{-1, -1};
    bool m_dragging = false;
    bool m_dragMoved = false;
    bool m_shiftRange = false;
    bool m_updating = false;
    bool m_layingOut = false;
    int m_wheelDelta = 0;
    QElapsedTimer m_clock;
    QPointer<QMenu> m_contextMenu;
};
