#pragma once
// The picture viewer: shows a picture at an integer zoom factor and steps through a list of
// pictures with the arrow keys. Its window is TPictureViewerDialog; this class holds the settings.
#include <QString>
#include <QStringList>

class QWidget;
class TInfoImage;

class TPictureViewer
{
public:
    QString caption;
    bool showToolBar = true;
    bool showStatusBar = true;
    bool descriptionAsHint = true;
    QStringList pictures;
    int startIndex = 0;
    bool centred = true;

    void show(const QString &path, QWidget *parent = nullptr); // modal

    // The information text of a picture, shown as its hint: "Nom du fichier : ...\rDimensions :
    // ...\rType d'image : ...\rNombre couleurs max : ...\rTaille du fichier : ...|Image".
    static QString descriptionText(const TInfoImage &info);
    // The part of a "short|long" hint shown as a tool tip, with "\r" as line breaks.
    static QString toolTipOf(const QString &hint);
};
