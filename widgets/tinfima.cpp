/*
 * Opens a TIinfima window built from this description and waits until it closes.
 */
#include "tinfima.h"

#include "tiinfima.h"

void TInfIma::show(QWidget *parent)
{
    TIinfima window(*this, parent);
    window.exec();
}
