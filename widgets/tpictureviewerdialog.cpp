/*
 * Runs the picture viewer window. The constructor copies the settings, builds the tool bar, scroll
 * area and status bar, picks the list index for the opening picture, then loads and fits it. load
 * reads a file into the image and its information. layoutPicture turns the image and zoom factor
 * into the label's size and the window's size and position, then updateTexts refreshes the factor,
 * the picture size and the zoom-out state. Zooming keeps the factor, while stepping through the
 * list fits the factor anew.
 */
#include "tpictureviewerdialog.h"

#include "tpictureviewer.h"
#include "tviewzoom.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

TPictureViewerDialog::TPictureViewerDialog(const TPictureViewer &settings, const QString &path, QWidget *parent)
    : QDialog(parent),
      m_caption(settings.caption),
      m_toolBarShown(settings.showToolBar),
      m_statusBarShown(settings.showStatusBar),
      m_descriptionAsHint(settings.descriptionAsHint),
      m_pictures(settings.pictures)
{
    setWindowTitle(m_caption);
    // The tool bar holds the close button; without it the window keeps its system menu.
    if (m_toolBarShown)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    else
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Strong focus lets the dialog itself receive the arrow and keypad keys handled in
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    tbrViewer = new QToolBar(this);
    tbrViewer->setObjectName(QStringLiteral("tbrViewer"));
    tbrViewer->setFocusPolicy(Qt::NoFocus);
    m_zoomIn = tbrViewer->addAction(tr("Zoom +"), this, &TPictureViewerDialog::zoomIn);
    m_zoomIn->setObjectName(QStringLiteral("btnZoomIn"));
    m_zoomIn->setToolTip(tr("Agrandir l'image"));
    m_zoomOut = tbrViewer->addAction(tr("Zoom -"), this, &TPictureViewerDialog::zoomOut);
    m_zoomOut->setObjectName(QStringLiteral("btnZoomOut"));
    m_zoomOut->setToolTip(tr("Réduire l'image"));
    tbrViewer->addSeparator();
    QAction *close = tbrViewer->addAction(tr("Fermer"), this, &TPictureViewerDialog::accept);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setToolTip(tr("Fermeture de cette fenêtre"));
    // The tool bar's buttons take their actions' object names and never take focus, so a click
    // does not pull focus off the dialog and the arrow keys keep reaching it.
    for (QAction *action : tbrViewer->actions()) {
        if (QWidget *button = tbrViewer->widgetForAction(action)) {
            button->setObjectName(action->objectName());
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
    tbrViewer->setVisible(m_toolBarShown);

    // Scaled contents makes the label stretch its pixmap to whatever size layoutPicture gives it.
    imgPicture = new QLabel;
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    imgPicture->setScaledContents(true);
    scrPicture = new QScrollArea(this);
    scrPicture->setObjectName(QStringLiteral("scrPicture"));
    scrPicture->setAlignment(Qt::AlignCenter);
    scrPicture->setFrameShape(QFrame::NoFrame);
    // The window handles the arrow keys; the scroll area would take them to scroll.
    scrPicture->setFocusPolicy(Qt::NoFocus);
    scrPicture->setWidget(imgPicture);

    stbViewer = new QStatusBar(this);
    stbViewer->setObjectName(QStringLiteral("stbViewer"));
    stbViewer->setSizeGripEnabled(false);
    lblFactor = new QLabel(stbViewer);
    lblFactor->setObjectName(QStringLiteral("lblFactor"));
    lblFactor->setMinimumWidth(60);
    lblPictureSize = new QLabel(stbViewer);
    lblPictureSize->setObjectName(QStringLiteral("lblPictureSize"));
    stbViewer->addWidget(lblFactor);
    stbViewer->addWidget(lblPictureSize, 1);
    stbViewer->setVisible(m_statusBarShown);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbrViewer);
    layout->addWidget(scrPicture, 1);
    layout->addWidget(stbViewer);

    // startIndex wins when it points at the given path. Otherwise the path's first position in the
    // list is used, else startIndex clamped into range. Example: a list of 3 with startIndex 7 and
    // a path not in it gives index 2. With no list the index stays -1.
    if (!m_pictures.isEmpty()) {
        if (settings.startIndex >= 0 && settings.startIndex < m_pictures.size()
            && m_pictures.at(settings.startIndex) == path)
            m_index = settings.startIndex;
        else
            m_index = m_pictures.indexOf(path);
        if (m_index < 0)
            m_index = std::clamp(settings.startIndex, 0, int(m_pictures.size()) - 1);
    }
    load(path);
    layoutPicture(true);
}

void TPictureViewerDialog::load(const QString &path)
{
    m_path = path;
    // Cleared first so that nothing of the previous picture's information is kept when the read
    // does not fill it in.
    m_info = TInfoImage();
    // Quiet: the viewer shows an empty picture for a file it cannot read.
    TInfoImage::ReadPicture(m_image, path, true, &m_info);
    // Only the short part of the description becomes the hint, and an unreadable picture gets
    // none.
    imgPicture->setToolTip(m_descriptionAsHint && !m_image.isNull()
                               ? TPictureViewer::toolTipOf(TPictureViewer::descriptionText(m_info))
                               : QString());
}

void TPictureViewerDialog::layoutPicture(bool fit)
{
    // Falls back to the primary screen, then to a fixed 800x600 area, when no screen is known.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect available = where ? where->availableGeometry() : QRect(0, 0, 800, 600);
    // border is what the window frame adds around the client area, and frame is that border plus 2
    // pixels in each dimension, as passed to TViewZoom.
    const QSize border = frameGeometry().size() - size();
    const QSize frame = border + QSize(2, 2);
    int barsHeight = 0;
    if (m_toolBarShown)
        barsHeight += tbrViewer->sizeHint().height();
    if (m_statusBarShown)
        barsHeight += stbViewer->sizeHint().height();

    // Only a freshly loaded picture is fitted, so zooming keeps the factor the user chose.
    if (fit)
        m_factor = TViewZoom::fitFactor(m_image.size(), frame, barsHeight, available.size());

    // The drawn size is at least 1x1, so an empty image still gets a valid label size.
    const QSize drawn = TViewZoom::scaled(m_image.size(), m_factor).expandedTo(QSize(1, 1));
    if (m_image.isNull())
        imgPicture->clear();
    else
        imgPicture->setPixmap(QPixmap::fromImage(m_image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    imgPicture->resize(drawn);

    // The needed outer size is capped at the available area, leaving any excess to the scroll
    // area. The client size is then that outer size minus the frame border.
    const QSize outer = TViewZoom::neededSize(m_image.size(), m_factor, frame, barsHeight)
                            .boundedTo(available.size());
    const QSize client = outer - border;
    // The minimum is cleared so that resize can also shrink the window.
    setMinimumSize(0, 0);
    resize(client);
    // Centres the outer frame in the available area, never left of or above it. Example: 1920
    // available and a 1000-wide window give a left offset of 460.
    const int left = std::max(0, (available.width() - outer.width()) / 2);
    const int top = std::max(0, (available.height() - outer.height()) / 2);
    move(available.topLeft() + QPoint(left, top));
    updateTexts();
}

void TPictureViewerDialog::updateTexts()
{
    const QString factor = TViewZoom::factorText(m_factor);
    // With the tool bar shown, the factor goes in the status bar's label. Without it, the factor
    // goes in brackets after the caption in the title.
    if (m_toolBarShown) {
        lblFactor->setText(factor);
        setWindowTitle(m_caption);
    } else {
        lblFactor->clear();
        setWindowTitle(m_caption + QStringLiteral(" (") + factor + QLatin1Char(')'));
    }
    lblPictureSize->setText(QString::number(m_info.PictureWidth) + QLatin1Char('x')
                            + QString::number(m_info.PictureHeight));
    // Zoom out depends on the window's outer size, so its state is refreshed after every layout.
    m_zoomOut->setEnabled(canZoomOut());
}

bool TPictureViewerDialog::canZoomOut() const
{
    return TViewZoom::canZoomOut(frameGeometry().size());
}

void TPictureViewerDialog::zoomIn()
{
    m_factor = TViewZoom::zoomIn(m_factor);
    layoutPicture(false);
}

void TPictureViewerDialog::zoomOut()
{
    // Checked here as well because the keypad minus key reaches this method without going through
    // the action.
    if (!canZoomOut())
        return;
    m_factor = TViewZoom::zoomOut(m_factor);
    layoutPicture(false);
}

void TPictureViewerDialog::showPrevious()
{
    if (m_pictures.isEmpty())
        return;
    // From the first picture this wraps to the last, and the new picture is loaded and fitted.
    m_index = m_index <= 0 ? int(m_pictures.size()) - 1 : m_index - 1;
    load(m_pictures.at(m_index));
    layoutPicture(true);
}

void TPictureViewerDialog::showNext()
{
    if (m_pictures.isEmpty())
        return;
    // From the last picture this wraps to the first, and the new picture is loaded and fitted.
    m_index = m_index >= int(m_pictures.size()) - 1 ? 0 : m_index + 1;
    load(m_pictures.at(m_index));
    layoutPicture(true);
}

void TPictureViewerDialog::keyPressEvent(QKeyEvent *event)
{
    // Plus and minus zoom only from the keypad; from the main keyboard they go on to QDialog like
    // any unhandled key.
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Left:
        showPrevious();
        return;
    case Qt::Key_Right:
        showNext();
        return;
    case Qt::Key_Plus:
        if (keypad) {
            zoomIn();
            return;
        }
        break;
    case Qt::Key_Minus:
        if (keypad) {
            zoomOut();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}
