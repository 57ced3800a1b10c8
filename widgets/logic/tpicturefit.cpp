/*
 * Works out the size a picture is drawn at so that it fits inside the panel with its proportions
 * kept.
 */
#include "tpicturefit.h"

#include <QtMath>

QSize FitPicture(const QSize &picture, const QSize &panel)
{
    // A zero or negative side gives 0 by 0.
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize(0, 0);
    if (picture.width() <= panel.width() && picture.height() <= panel.height())
        return picture;
    int width = 0;
    int height = 0;
    // A square picture takes the height branch.
    if (picture.width() > picture.height()) {
        width = qRound(panel.width() * 8.0 / 9.0);
        height = qRound(double(width) * picture.height() / picture.width());
    } else {
        height = qRound(panel.height() * 8.0 / 9.0);
        width = qRound(double(height) * picture.width() / picture.height());
    }
    // Panel 90x60, picture 200x100: width 80, height 40; neither exceeds 88 or 58, so the result
    // is 80x40.
    while ((width > panel.width() - 2 || height > panel.height() - 2) && width > 0 && height > 0) {
        width -= 4;
        height -= 4;
    }
    // A panel of a few pixels still shows a dot rather than nothing.
    return QSize(std::max(width, 1), std::max(height, 1));
}
