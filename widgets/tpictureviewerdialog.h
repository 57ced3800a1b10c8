#pragma once
// The window of the picture viewer (TPictureViewer): the picture at the zoom factor in a scroll area,
// a tool bar with zoom and close buttons, a status bar with the factor and the picture's size.
// Child widgets carry object names for the tests: tbrViewer, btnZoomIn, btnZoomOut, btnClose,
// scrPicture, imgPicture, stbViewer, lblFactor, lblPictureSize.
#include "tinfoimage.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

class QAction;
class QLabel;
class QScrollArea;
class QStatusBar;
class QToolBar;
class TPictureViewer;

class TPictureViewerDialog : public QDialog
{
    Q_OBJECT
public:
    TPictureViewerDialog(const TPictureViewer &settings, const QString &path, QWidget *parent = nullptr);

    int factor() const { return m_factor; }
    QString currentPath() const { return m_path; }
    int currentIndex() const { return m_index; }
    const TInfoImage &info() const { return m_info; }
    bool canZoomOut() const;

    void zoomIn();
    void zoomOut();
    // The previous and next picture of the list, wrapping around; nothing without a list.
    void showPrevious();
    void showNext();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void load(const QString &path);
    void layoutPicture(bool fit);
    void updateTexts();

    QString m_caption;
    bool m_toolBarShown = true;
    bool m_statusBarShown = true;
    bool m_descriptionAsHint = true;
    QStringList m_pictures;
    int m_index = -1;
    QString m_path;
    QImage m_image;
    TInfoImage m_info;
    int m_factor = 1;

    QToolBar *tbrViewer = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QScrollArea *scrPicture = nullptr;
    QLabel *imgPicture = nullptr;
    QStatusBar *stbViewer = nullptr;
    QLabel *lblFactor = nullptr;
    QLabel *lblPictureSize = nullptr;
};
