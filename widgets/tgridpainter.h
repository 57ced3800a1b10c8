#pragma once
// The painting of a grid view: the empty area around the cells, the header row with its sort
// arrow and column-menu button, and each row in view with its node, check-box, image and text
// cells, the selection's colours or rounded frame, and the focus rectangle. Made for one paint
// event; rows are read from the grid as they are painted.
#include "tscheme.h"

#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPainter;
class TGrid;
class TGridView;

class TGridPainter
{
public:
    TGridPainter(const TGridView &view, QPainter &painter);
    void paint(const QRect &area);

    // A header text cut to fit a cell of the given width (see TGridView::fittedHeaderText).
    static QString fittedHeaderText(const QString &text, const QFontMetrics &metrics, int width);

private:
    struct TRowColours;

    void paintHeader(QPainter &painter, const QRect &area);
    void paintColumnButton(QPainter &painter, const QRect &rect) const;
    TRowColours rowColours(int row, bool selected) const;
    void paintRow(QPainter &painter, int row, const QRect &area);
    void paintNodeCell(QPainter &painter, int row, const QRect &cell) const;
    void paintCellContent(QPainter &painter, int row, int gridColumn, const QRect &cell, bool groupRow);
    void paintSelectionFrame(QPainter &painter, const QRect &band, const TSchemeShades &shades, bool leftSide,
                             bool rightSide) const;
    TSchemeShades selectionShades() const;
    QRect placed(const QRect &cell, QSize size, int alignment, int rightInset) const;

    const TGridView &m_view;
    const TGrid *m_grid;
    QPainter &m_painter;
};
