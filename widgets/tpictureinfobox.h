#pragma once
// The picture information box: the file name, type, width, height, bits per pixel, colour count
// and file size of one picture. Its window is TPictureInfoDialog; this class holds the settings.
#include "tinfoimage.h"

#include <QString>

class QWidget;

class TPictureInfoBox
{
public:
    QString caption;
    bool centred = true;
    TInfoImage description;

    void show(QWidget *parent = nullptr); // modal
};
