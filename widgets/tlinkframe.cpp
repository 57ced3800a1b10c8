#include "tlinkframe.h"

#include <QListWidget>
#include <QToolButton>

TLinkFrame::TLinkFrame(QWidget *parent) : QFrame(parent) {}
void TLinkFrame::setContext(const TPanelContext &context) { m_context = context; }
void TLinkFrame::setEditMode(bool on) { m_editMode = on; }
void TLinkFrame::load(const QStringList &links)
{
    m_multiple = links.join(QStringLiteral("\r\n")).trimmed() == QStringLiteral("...");
    m_links = m_multiple ? QStringList() : links;
}
void TLinkFrame::reset() { load({}); }
QStringList TLinkFrame::links() const { return m_links; }
bool TLinkFrame::isMultiple() const { return m_multiple; }
int TLinkFrame::currentIndex() const { return m_links.isEmpty() ? -1 : 0; }
void TLinkFrame::fillList() {}
void TLinkFrame::updateButtons() {}
void TLinkFrame::addLink() {}
void TLinkFrame::changeLink() {}
void TLinkFrame::removeLink() {}
void TLinkFrame::showLink() {}
void TLinkFrame::setMultiple(bool on) { m_multiple = on; }
