#include "tkeywordsframe.h"

#include <QLineEdit>
#include <QToolButton>

TKeywordsFrame::TKeywordsFrame(QWidget *parent) : QFrame(parent), m_edit(new QLineEdit(this)) {}
void TKeywordsFrame::setContext(const TPanelContext &context) { m_context = context; }
void TKeywordsFrame::setEditMode(bool on) { m_edit->setReadOnly(!on); }
void TKeywordsFrame::setText(const QString &text) { m_edit->setText(text); }
QString TKeywordsFrame::text() const { return m_edit->text(); }
void TKeywordsFrame::chooseKeywords() {}
