/*
 * Draws a strip of five stars into a pixmap and fills combo boxes with rating words that can carry
 * those strips as icons. addItems picks each item's star count from its position in the list, so
 * the list order matters. It sizes icons from an empty strip, which is 60 by 12.
 */
#include "tratingpicture.h"

#include "tstoredwords.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace TRatingPicture {

QPixmap stars(int count)
{
    constexpr int Cell = 12;
    constexpr double Pi = 3.14159265358979323846;
    QPixmap pixmap(5 * Cell, Cell);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        QPainterPath star;
        for (int p = 0; p < 10; ++p) {
            const double radius = p % 2 == 0 ? 5.5 : 2.4;
            // Points alternate between the outer and inner radius every 36 degrees, starting
            // straight up, so ten points trace one five-pointed star centred in its 12-pixel cell.
            const double angle = -Pi / 2 + p * Pi / 5;
            const QPointF point(i * Cell + Cell / 2 + radius * std::cos(angle),
                                Cell / 2 + radius * std::sin(angle));
            if (p == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        painter.setPen(QColor(128, 96, 0));
        // Stars before count are filled gold and the rest keep only the outline, so count 3 gives
        // three filled and two hollow.
        painter.setBrush(i < count ? QColor(255, 200, 0) : QColor(Qt::transparent));
        painter.drawPath(star);
    }
    return pixmap;
}

void addItems(QComboBox &box, const QStringList &items, bool pictures)
{
    if (pictures)
        box.setIconSize(stars(0).size());
    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        const QString text = TStoredWords::shown(item, TStoredWords::ratingsAndUndefined());
        // The six words have five stars down to none; "Non défini" none.
        if (pictures)
            box.addItem(QIcon(stars(i < 6 ? 5 - i : 0)), text, item);
        else
            box.addItem(text, item);
    }
}

} // namespace TRatingPicture
