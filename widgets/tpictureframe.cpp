#include "tpictureframe.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

TPictureFrame::TPictureFrame(QWidget *parent) : QFrame(parent) {}
void TPictureFrame::setContext(const TPanelContext &context) { m_context = context; }
void TPictureFrame::setEditMode(bool on) { m_editMode = on; }
void TPictureFrame::load(const QStringList &pictures, const QString &folder)
{
    m_folder = folder;
    m_multiple = pictures.join(QStringLiteral("\r\n")).trimmed() == QStringLiteral("...");
    m_pictures = m_multiple ? QStringList() : pictures;
    m_index = m_pictures.isEmpty() ? -1 : 0;
}
void TPictureFrame::reset(const QString &folder) { load({}, folder); }
QStringList TPictureFrame::pictures() const { return m_pictures; }
bool TPictureFrame::isMultiple() const { return m_multiple; }
int TPictureFrame::currentIndex() const { return m_index; }
void TPictureFrame::setProposedName(const QString &name) { m_proposedName = name; }
void TPictureFrame::resizeEvent(QResizeEvent *event) { QFrame::resizeEvent(event); }
void TPictureFrame::showCurrent() {}
void TPictureFrame::updateButtons() {}
void TPictureFrame::addPicture() {}
void TPictureFrame::removePicture() {}
void TPictureFrame::renamePicture() {}
void TPictureFrame::zoomPicture() {}
void TPictureFrame::setMultiple(bool on) { m_multiple = on; }
