#pragma once
// The picture of a rating in words: five stars for the best word down to none, drawn rather than
// read from files so that it scales with nothing to ship.
#include <QPixmap>

namespace TRatingPicture {
// stars is clamped to 0..5.
QPixmap stars(int count);
} // namespace TRatingPicture
