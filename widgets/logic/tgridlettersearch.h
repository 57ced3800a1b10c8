#pragma once
// The letter search of a grid: a letter typed finds the first row whose text starts with it,
// or with the letter typed just before and it when both came within half a second.
#include <QChar>
#include <QString>

#include <functional>

class TGridLetterSearch
{
public:
    static constexpr qint64 secondLetterDelay = 500;

    // The prefix looked for after a letter typed at the given time (milliseconds); empty for a
    // key that is no letter from A to Z.
    QString prefixFor(QChar letter, qint64 msecs);
    // The first of the rows 1..rowCount-1 whose text starts with the prefix, ignoring case; -1.
    // Rows for which searched is false are passed over.
    static int find(const QString &prefix, int rowCount, const std::function<bool(int row)> &searched,
                    const std::function<QString(int row)> &textOf);

private:
    qint64 m_lastLetterAt = -1000000;
    QChar m_lastLetter;
};
