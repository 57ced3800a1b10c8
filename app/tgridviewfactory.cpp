#include "tgrid.h"

#include <QLabel>

// The widget that shows a grid.
QWidget *createGridView(TGrid &grid, QWidget *parent)
{
    auto *label = new QLabel(grid.name(), parent);
    label->setObjectName(grid.name());
    return label;
}
