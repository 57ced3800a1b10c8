#pragma once
// The columns of a grid: the declared columns in their order, the grid columns that show them
// (a node column first when grouped) with their widths, and their part of the saved layout.
#include "tgridcolumn.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TIniFile;

class TGridColumns
{
public:
    static constexpr int nodeColumnWidth = 20;

    TGridColumn *add(const QString &caption, TSortKind compareKind, bool pictureColumn, const QString &header,
                     bool visible);
    // Renames the columns of the cell; a header equal to its caption follows it.
    void rename(int dataIndex, const QString &caption, const QString &header);
    void clear();
    // Lays out the grid columns anew from the columns shown (the group column is not).
    void buildGridColumns(const TGridColumn *groupColumn);
    void sortByOrder();

    // The declared columns, sorted by Order.
    const std::vector<std::unique_ptr<TGridColumn>> &all() const { return m_columns; }
    int count() const { return int(m_columns.size()); }
    int visibleCount() const;
    int printableCount() const;
    bool hasSortCriteria() const;
    // The i-th column in Order.
    TGridColumn *column(int i) const;
    // The column shown in a grid column; nullptr for the node column and outside the grid.
    TGridColumn *at(int gridColumn) const;
    // The first column holding picture file names, or nullptr.
    TGridColumn *pictureColumn() const;
    // The column holding the sort criterion, or nullptr.
    TGridColumn *sortedOn(int sortIndex) const;
    void dropCriterion(int sortIndex);
    // The clicked column becomes the first criterion; the others from before it move one down,
    // the last of the maxSortIndex dropping out.
    void sortFirstOn(TGridColumn *clicked, int maxSortIndex);
    // The moved column takes the target's Order, those between shift by one.
    void move(TGridColumn *moved, const TGridColumn *target);

    int gridColumnCount() const { return int(m_gridColumns.size()); }
    int width(int gridColumn) const;
    // False outside the grid columns.
    bool setWidth(int gridColumn, int width);
    // The node column and fixed-width columns take their widths back.
    void restoreFixedWidths(bool grouped);
    // The widths of the grid columns become the columns' own.
    void storeWidths();
    // Width of the last grid column that fills the control; 0 when it should not change.
    int fittedLastColumnWidth(bool adjust, int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                              int scrollBarWidth, bool singleBorder) const;
    // Fits the last column and remembers the control's measures for the next refit.
    void fitLastColumn(bool adjust, int controlWidth, int firstScrolledColumn, bool verticalScrollBar,
                       int scrollBarWidth, bool singleBorder);
    // Fits the last column again to the measures last given, if any.
    void refit(bool adjust);
    // The grid column whose right edge lies 1 pixel before to 5 pixels after x in the header
    // (edges counted from the first scrolled-in column, 2 pixels per grid line); -1 when none.
    int headerEdgeColumnAt(int x, int firstScrolledColumn) const;

    // The columns' keys of the GRIDS section, named after the prefix.
    void save(TIniFile &settings, const QString &prefix) const;
    // Reads them back (fixed criteria stay); the column saved as grouped, or nullptr.
    TGridColumn *load(const TIniFile &settings, const QString &prefix);

private:
    struct TFitArgs
    {
        int controlWidth = 0;
        int firstScrolledColumn = 0;
        bool verticalScrollBar = false;
        int scrollBarWidth = 0;
        bool singleBorder = false;
    };

    std::vector<std::unique_ptr<TGridColumn>> m_columns; // sorted by Order
    std::vector<TGridColumn *> m_gridColumns; // index = grid column; nullptr = node column
    std::vector<int> m_gridWidths;
    std::optional<TFitArgs> m_fitArgs;
    bool m_fitting = false;
};
