/*
 * Keyword box of the movie editor: a line edit and a "..." button. Edit mode makes the box
 * writable, shows the button and gives it a white background. The button opens a TKeywordsForm
 * seeded with the box text and every keyword the context supplies, and writes the form's text back
 * only on OK.
 */
#include "tkeywordsframe.h"

#include "tkeywordchoice.h"
#include "tkeywordsform.h"
#include "ttexthelpers.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TKeywordsFrame::TKeywordsFrame(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("zdsKeywords"));
    m_edit->setToolTip(tr("Liste des mots clés associés"));
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("btnKeywords"));
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(tr("Edition"));
    m_button->setStatusTip(tr("Edition des mots clés"));
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &TKeywordsFrame::chooseKeywords);
    setEditMode(false);
}

void TKeywordsFrame::setContext(const TPanelContext &context)
{
    m_context = context;
}

void TKeywordsFrame::setEditMode(bool on)
{
    m_edit->setReadOnly(!on);
    // Hiding the button lets the box take the whole width.
    m_button->setVisible(on);
    QPalette palette = m_edit->palette();
    // Outside edit mode, the box takes the palette's window colour in place of white.
    palette.setColor(QPalette::Base, on ? QColor(Qt::white) : palette.color(QPalette::Window));
    m_edit->setPalette(palette);
}

void TKeywordsFrame::setText(const QString &text)
{
    m_edit->setText(text);
}

QString TKeywordsFrame::text() const
{
    return m_edit->text();
}

void TKeywordsFrame::chooseKeywords()
{
    TKeywordsForm form(m_context, this);
    const QString current = m_edit->text();
    // When the box holds MixedValue(), ignoring surrounding spaces, the chooser starts with empty
    // text rather than treating that marker as keywords.
    form.setText(current.trimmed() == MixedValue() ? QString() : current);
    // The keyword callback is optional; without it, allKeywords gets an empty list.
    form.setKeywords(TKeywordChoice::allKeywords(m_context.keywordTexts ? m_context.keywordTexts() : QStringList()));
    // Cancel leaves the box unchanged.
    if (form.exec() == QDialog::Accepted)
        m_edit->setText(form.text());
}
