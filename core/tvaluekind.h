#pragma once
// The kinds of values a grid column holds, and how two cells of a column compare.
#include <QString>

// The numbers are stored in files: keep them.
enum TSortKind
{
    SortText = 0,
    SortInteger = 1,
    SortFloat = 2,
    SortDate = 3,
    SortFlag = 4,
    SortRating = 5,
    SortDotted = 6,
    SortNumbered = 7
};

// -1, 0 or 1. Safe to call from worker threads (each thread keeps its own collator).
int CompareCells(TSortKind kind, const QString &a, const QString &b, bool caseInsensitive, int ratingType);
// A key whose ordinal order is the rating order: the best rating first, anything unknown last.
QString RatingSortKey(const QString &rating, int ratingType);

// The natural order keeps numbers inside titles in value order ("Vol. 9" before "Vol. 10").
QString NaturalKey(const QString &text);
int NaturalCompare(const QString &a, const QString &b);
