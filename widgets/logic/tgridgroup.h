#pragma once
// One group of a grid grouped on a column: the records whose group-column text, lower-cased,
// is its key.
#include "tvaluekind.h"

#include <QString>

class TGridGroup
{
public:
    QString Key;
    TSortKind CompareKind = SortText;
    bool Expanded = true;
    bool HasShown = false;
    int ShownCount = 0;
    int TotalCount = 0;
    bool Stale = false;
};
