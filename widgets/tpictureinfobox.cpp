/*
 * Opens the settings as a modal TPictureInfoDialog and returns once it closes.
 */
#include "tpictureinfobox.h"

#include "tpictureinfodialog.h"

void TPictureInfoBox::show(QWidget *parent)
{
    TPictureInfoDialog window(*this, parent);
    window.exec();
}
