#pragma once
// The picture of a rating in words: five stars for the best word down to none, drawn rather than
// read from files so that it scales with nothing to ship.
#include <QPixmap>
#include <QStringList>

class QComboBox;

namespace TRatingPicture {
// stars is clamped to 0..5.
QPixmap stars(int count);
// Appends the items of a rating list to the box. With pictures, the items of the word scale
// ("Génial" down to "Nul", then "Non défini") carry their stars, shown at their full size. An
// item shows the word in the language of the interface; its data is the word as files hold it.
void addItems(QComboBox &box, const QStringList &items, bool pictures);
} // namespace TRatingPicture
