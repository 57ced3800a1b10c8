/*
 * Paints one tile of a TGridPicture during a paint event, first the background and then the
 * picture. An empty cell gets the base colour. A selected cell gets a scheme gradient with a
 * rounded frame, or the palette highlight. Any other cell gets the record's own colours as a
 * gradient. On top goes the cached thumbnail, the picture for a missing file or the picture for a
 * record without one. The painter keeps references to the view and the QPainter, so both must
 * outlive it.
 */
#include "tpicturetilepainter.h"

#include "tgradient.h"
#include "tgridcache.h"
#include "tgridpicture.h"
#include "tgridrow.h"
#include "tpixelmath.h"
#include "tsystemcolors.h"

#include <QFileInfo>
#include <QPainter>

namespace {

// Number of bands passed to TGradient::paint for every gradient drawn here.
constexpr int GradientBands = 256;

// A picture at its own size, centred in the tile (halves rounded to even) and cut to the tile.
void drawCentred(QPainter &painter, const QRect &tile, const QImage &picture)
{
    // Example: a tile at (10,20) of 100x80 with a 40x40 picture gives offsets
    // roundHalfEven(30.0)=30 and roundHalfEven(20.0)=20, so the corner is (40,40). A 101-wide
    // picture in that tile gives -0.5, which rounds to 0.
    const QPoint corner =
        tile.topLeft() + QPoint(TPixelMath::roundHalfEven((tile.width() - picture.width()) / 2.0),
                                TPixelMath::roundHalfEven((tile.height() - picture.height()) / 2.0));
    // Intersecting with the tile clips a picture larger than the tile, and translating the target
    // back by the corner gives the matching source rectangle inside the picture.
    const QRect target = QRect(corner, picture.size()) & tile;
    if (!target.isEmpty())
        painter.drawImage(target.topLeft(), picture, target.translated(-corner));
}

} // namespace

TPictureTilePainter::TPictureTilePainter(const TGridPicture &view, QPainter &painter)
    : m_view(view), m_painter(painter)
{
}

void TPictureTilePainter::paint(int column, int row, const QRect &tile)
{
    // Cells past the last record get the palette's base colour and nothing else.
    const TGridRow *found = m_view.recordAt(column, row);
    if (!found) {
        m_painter.fillRect(tile, m_view.palette().color(QPalette::Base));
        return;
    }
    const TGridRow &record = *found;
    const bool selected = m_view.isCellSelected(column, row);
    // Gradient selection fills from the scheme's top shade to its bottom shade, then draws the
    // frame over the fill.
    if (selected && m_view.m_gradientSelection) {
        const TSchemeShades shades = selectionShades();
        TGradient::paint(m_painter, tile, TSystemColors::toQColor(shades.fillTop),
                         TSystemColors::toQColor(shades.fillBottom), GradientBands);
        paintSelectionFrame(tile, shades);
    } else if (selected) {
        m_painter.fillRect(tile, m_view.palette().color(QPalette::Highlight));
    } else {
        // A linked record takes the link's style when that style applies on links. A state style
        // that has a colour overrides either.
        TRowStyle style =
            record.Link && record.Link->UserStyle.ApplyOnLinks ? record.Link->UserStyle : record.UserStyle;
        if (record.StateStyle.Color != TColors::clNone)
            style = record.StateStyle;
        const QColor top = TSystemColors::toQColor(style.Color, m_view.palette());
        // An unset ColorTo is passed on as an invalid QColor rather than being resolved against
        // the palette.
        const QColor bottom =
            style.ColorTo == TColors::clNone ? QColor() : TSystemColors::toQColor(style.ColorTo, m_view.palette());
        TGradient::paint(m_painter, tile, top, bottom, GradientBands);
    }

    // Thumbnails and the fitted no-picture image are placed relative to the tile corner, inset by
    // half the margin. For example, a margin of 5 gives 2.5, which rounds to 2.
    const int half = TPixelMath::roundHalfEven(m_view.m_margin / 2.0);
    const QPoint boxCorner = tile.topLeft() + QPoint(half, half);
    const QString path = m_view.pathAt(column, row);
    if (!path.isEmpty()) {
        const QString file = m_view.resolved(path);
        // An existing file draws its cached thumbnail at the offset stored with it. A missing file
        // draws the bad-picture image centred, if one is set.
        if (QFileInfo::exists(file)) {
            const TGridCache::Thumbnail thumbnail = m_view.m_cache->GetThumbnail(file);
            if (!thumbnail.isNull())
                m_painter.drawImage(boxCorner + thumbnail.at, thumbnail.image);
        } else if (!m_view.m_badPicture.isNull()) {
            drawCentred(m_painter, tile, m_view.m_badPicture);
        }
    } else if (!m_view.m_noPicture.isNull()) {
        // Without a fitted copy, the no-picture image is centred at its own size. With one, the
        // fitted copy goes at its stored rectangle inside the inset box.
        if (m_view.m_noPictureFitted.isNull()) {
            drawCentred(m_painter, tile, m_view.m_noPicture);
        } else {
            m_painter.drawImage(boxCorner + m_view.m_noPictureRect.topLeft(), m_view.m_noPictureFitted);
        }
    }
}

// The base colour is resolved with the view's palette and converted back, so the shades are
// derived from that resolved colour.
TSchemeShades TPictureTilePainter::selectionShades() const
{
    const TColor base = TSchemes::baseColor(m_view.m_selectionScheme, m_view.m_selectionColor);
    return TSchemes::shades(m_view.m_selectionScheme,
                            TSystemColors::fromQColor(TSystemColors::toQColor(base, m_view.palette())));
}

// The rounded frame of a selected tile: outer lines that stop 2 pixels before the corners, corner
// pixels in the corner shade with tips of the window's colour, inner lines in the inner shades.
void TPictureTilePainter::paintSelectionFrame(const QRect &tile, const TSchemeShades &shades)
{
    // Tiles whose right and bottom edges are less than 4 pixels from the left and top get no
    // frame, since the 2-pixel corner insets would cross.
    const int x0 = tile.left(), y0 = tile.top(), x1 = tile.right(), y1 = tile.bottom();
    if (x1 - x0 < 4 || y1 - y0 < 4)
        return;
    m_painter.setPen(TSystemColors::toQColor(shades.outerLine));
    // Outer lines on all four edges, each shortened by 2 at both ends to leave room for the
    // corners.
    m_painter.drawLine(x0 + 2, y0, x1 - 2, y0);
    m_painter.drawLine(x0 + 2, y1, x1 - 2, y1);
    m_painter.drawLine(x0, y0 + 2, x0, y1 - 2);
    m_painter.drawLine(x1, y0 + 2, x1, y1 - 2);
    // The inner top and left lines use one shade and the inner bottom and right lines another,
    // each one pixel inside the outer line.
    m_painter.setPen(TSystemColors::toQColor(shades.innerTopLine));
    m_painter.drawLine(x0 + 2, y0 + 1, x1 - 2, y0 + 1);
    m_painter.drawLine(x0 + 1, y0 + 2, x0 + 1, y1 - 2);
    m_painter.setPen(TSystemColors::toQColor(shades.innerBottomLine));
    m_painter.drawLine(x0 + 2, y1 - 1, x1 - 2, y1 - 1);
    m_painter.drawLine(x1 - 1, y0 + 2, x1 - 1, y1 - 2);
    const QColor corner = TSystemColors::toQColor(shades.corner);
    const QColor tip = m_view.palette().color(QPalette::Base);
    // Each row is one corner: the outermost pixel, then its horizontal neighbour and its vertical
    // neighbour.
    const QPoint corners[4][3] = {{{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}},
                                  {{x1, y0}, {x1 - 1, y0}, {x1, y0 + 1}},
                                  {{x0, y1}, {x0 + 1, y1}, {x0, y1 - 1}},
                                  {{x1, y1}, {x1 - 1, y1}, {x1, y1 - 1}}};
    // The outermost pixel takes the window's base colour, which rounds the frame off, and the two
    // neighbours take the corner shade.
    for (const auto &c : corners) {
        m_painter.fillRect(QRect(c[0], QSize(1, 1)), tip);
        m_painter.fillRect(QRect(c[1], QSize(1, 1)), corner);
        m_painter.fillRect(QRect(c[2], QSize(1, 1)), corner);
    }
}
