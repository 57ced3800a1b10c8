/*
 * Turns typed letters into a search prefix by remembering the last letter and when it was typed.
 * It then finds the first searched row whose text starts with that prefix.
 */
#include "tgridlettersearch.h"

QString TGridLetterSearch::prefixFor(QChar letter, qint64 msecs)
{
    const QChar upper = letter.toUpper();
    if (upper < u'A' || upper > u'Z')
        return {};
    QString prefix(upper);
    // Example: A at 1000 ms then B at 1300 ms gives "AB", while B at 1600 ms gives "B". A third
    // letter prepends only the one before it. Non-letters return before this point and leave the
    // memory unchanged.
    if (!m_lastLetter.isNull() && msecs - m_lastLetterAt < secondLetterDelay)
        prefix.prepend(m_lastLetter);
    m_lastLetter = upper;
    m_lastLetterAt = msecs;
    return prefix;
}

int TGridLetterSearch::find(const QString &prefix, int rowCount, const std::function<bool(int row)> &searched,
                            const std::function<QString(int row)> &textOf)
{
    for (int row = 1; row < rowCount; ++row) {
        if (searched(row) && textOf(row).startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}
