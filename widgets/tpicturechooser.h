#pragma once
// The picture chooser: picks one picture file in a folder with a live preview, its description
// and a zoomed view. Its window is TPictureChooserDialog; this class holds the settings and the result.
#include "tgradientdialog.h"
#include "tpicturefilter.h"

#include <QString>

class QWidget;

class TPictureChooser
{
public:
    QString caption;
    QString initialFolder;
    QString fileName; // the result, a full path
    TPictureFilter filter;
    bool allowDriveChange = true;
    TGradientColors gradient;
    bool centred = true;

    // Modal; true on OK with fileName set. The process's current folder is restored afterwards.
    bool execute(QWidget *parent = nullptr);
    static QString buildFilter(const TPictureFilter &filter);
};
