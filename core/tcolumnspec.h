#pragma once
// How a record class declares the grid columns of its cells, in cell order: the caption, the
// value kind that decides the sort, whether the column holds picture file names and whether it
// is shown before the user chooses otherwise.
#include "tvaluekind.h"

#include <QList>
#include <QString>

struct TColumnSpec
{
    QString caption;
    TSortKind kind = SortText;
    bool pictureColumn = false;
    bool visible = true;
};

using TColumnSpecs = QList<TColumnSpec>;
