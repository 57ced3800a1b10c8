/*
 * Holds small rules for the movie editor's boxes. applyTitleCase rewrites a title for a case
 * command. ratingItems lists the fixed entries of the rating box for each rating type. ratingIndex
 * maps a rating text onto those entries.
 */
#include "tmovieeditrules.h"

#include "tstoredwords.h"
#include "ttexthelpers.h"

#include <QCoreApplication>

namespace TMovieEditRules {

QString applyTitleCase(const QString &title, TitleCase style)
{
    switch (style) {
    case TitleCase::Classic: {
        QString result = title.toLower();
        if (!result.isEmpty())
            result[0] = result.at(0).toUpper();
        result.replace(QStringLiteral(" i "), QStringLiteral(" I "));
        result.replace(QStringLiteral(" i'"), QStringLiteral(" I'"));
        return result;
    }
    case TitleCase::Upper: return title.toUpper();
    case TitleCase::Lower: return title.toLower();
    case TitleCase::Mixed: break;
    }
    return ApplyCaseStyle(title, 3);
}

QString undefinedRating()
{
    return TStoredWords::undefinedRating();
}

QStringList ratingItems(int ratingType)
{
    QStringList items;
    if (ratingType == 0) {
        items = TStoredWords::ratings();
    } else if (ratingType == 1) {
        // Type 1 gives 21 marks, from 20/20 down to 0/20, followed by the undefined item, so 22
        // entries in all.
        for (int mark = 20; mark >= 0; --mark)
            items.append(QString::number(mark) + QStringLiteral("/20"));
    } else {
        return items;
    }
    items.append(undefinedRating());
    return items;
}

int ratingIndex(int ratingType, const QString &rating)
{
    const QStringList items = ratingItems(ratingType);
    if (items.isEmpty() || rating == MixedValue())
        return -1;
    const int index = int(items.indexOf(rating));
    // An unknown text selects the last item, which is always the undefined rating. For type 1,
    // "15/20" gives index 5.
    return index >= 0 ? index : int(items.size()) - 1;
}

} // namespace TMovieEditRules
