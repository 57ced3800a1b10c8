#pragma once
// The painting of one tile of a picture view: the record's colours or the selection's (a gradient
// with a rounded frame, or the highlight), then its thumbnail, or the picture drawn for a missing
// file or for a record without picture. Made for one paint event.
#include "tscheme.h"

#include <QRect>

class QPainter;
class TGridPicture;

class TPictureTilePainter
{
public:
    TPictureTilePainter(const TGridPicture &view, QPainter &painter);
    void paint(int column, int row, const QRect &tile);

private:
    TSchemeShades selectionShades() const;
    void paintSelectionFrame(const QRect &tile, const TSchemeShades &shades);

    const TGridPicture &m_view;
    QPainter &m_painter;
};
