#pragma once
// Small rules of the movie editor's boxes: the title case commands and the content of the rating
// box for each rating type.
#include <QString>
#include <QStringList>

namespace TMovieEditRules {

enum class TitleCase { Classic, Upper, Lower, Mixed };
// Classic: lower case with a capital first character, and the pronoun " I " and " I'" capital.
QString applyTitleCase(const QString &title, TitleCase style);

// The fixed items of the rating box: the words (type 0, "Non défini" last) or the marks 20/20
// down to 0/20 and "Non défini" (type 1); none for free text (type 2).
QStringList ratingItems(int ratingType);
QString undefinedRating(); // "Non défini"
// The item a rating text selects: -1 for "..." (nothing chosen), the item of the same text, or
// "Non défini" for any other text. Free text (type 2) selects nothing.
int ratingIndex(int ratingType, const QString &rating);

} // namespace TMovieEditRules
