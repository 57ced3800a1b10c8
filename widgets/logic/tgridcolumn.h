#pragma once
// One declared column of a grid: what it shows, where, how wide, and its part in sorting,
// grouping and printing.
#include "tvaluekind.h"

#include <QString>

class TGridColumn
{
public:
    QString Caption;
    QString Header;
    bool Visible = true;
    bool Available = true;
    bool Locked = false;
    int Width = 150;
    int Order = 1;
    // 1-based index of the record cell shown.
    int DataIndex = 1;
    // 0 none, 1..4 user criteria, 1000 and more fixed criteria.
    int SortIndex = 0;
    // 0 left, 1 right, 2 centre.
    int Alignment = 0;
    bool Grouped = false;
    // 0 text, 1 check box, 2 image index.
    int CellKind = 0;
    TSortKind CompareKind = SortText;
    int HeaderImage = -1;
    int FixedWidth = 0;
    // The grid column showing it since the last header build; -1 when it is not shown.
    int GridIndex = 0;
    bool Printable = false;
    bool PictureColumn = false;
};
