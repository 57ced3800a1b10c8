/*
 * Keyword chooser dialog: a text line, an arrow button that folds or unfolds a check list of
 * keywords, and OK/Cancel. Folding hides the list and fixes the height; unfolding allows taller
 * heights only. setText and setKeywords are meant to be called before exec, because showEvent
 * ticks the list from the words of the text. After that, each tick or untick rewrites the text
 * through TKeywordChoice. Changes made by the code itself block the list's signals so they do not
 * echo back into the text.
 */
#include "tkeywordsform.h"

#include "tconfiguration.h"
#include "tkeywordchoice.h"
#include "tokcancelbuttons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

TKeywordsForm::TKeywordsForm(const TPanelContext &context, QWidget *parent) : TGradientDialog(parent), m_context(context)
{
    setWindowTitle(tr("Sélection des mots clés"));
    if (context.settings)
        setGradient(colorsOf(*context.settings, context.view));

    auto *layout = new QVBoxLayout(this);
    auto *textRow = new QHBoxLayout;
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("zdsKeywords"));
    m_text->setToolTip(tr("Liste des mots clés séparés par un espace"));
    m_unfold = new QToolButton(this);
    m_unfold->setObjectName(QStringLiteral("btnDeploy"));
    m_unfold->setArrowType(Qt::DownArrow);
    m_unfold->setToolTip(tr("Liste des mots clés"));
    textRow->addWidget(m_text, 1);
    textRow->addWidget(m_unfold);
    layout->addLayout(textRow);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstKeywords"));
    layout->addWidget(m_list, 1);
    layout->addStretch(0);

    auto *buttons = OkCancelButtons(this);
    layout->addWidget(buttons);
    // 420 is the starting width; setUnfolded then fixes the height for the chosen state.
    resize(420, FoldedHeight);

    connect(m_unfold, &QToolButton::clicked, this, [this] { setUnfolded(!m_unfolded); });
    connect(m_list, &QListWidget::itemChanged, this, &TKeywordsForm::itemChanged);

    // Starts unfolded only when settings exist and ask for it.
    setUnfolded(context.settings && context.settings->DeployKeywords);
}

void TKeywordsForm::setText(const QString &text)
{
    m_text->setText(text);
}

QString TKeywordsForm::text() const
{
    return m_text->text();
}

void TKeywordsForm::setKeywords(const QStringList &keywords)
{
    // Without the blocker, each new item's check state would fire itemChanged and rewrite the
    // text.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const QString &word : keywords) {
        auto *item = new QListWidgetItem(word, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TKeywordsForm::setUnfolded(bool on)
{
    m_unfolded = on;
    m_list->setVisible(on);
    m_unfold->setArrowType(on ? Qt::UpArrow : Qt::DownArrow);
    // The width stays as it is in both states; folded, the height is fixed too.
    if (on) {
        // Resizable in height only, never below the unfolded height.
        setMinimumSize(width(), UnfoldedHeight);
        setMaximumSize(width(), QWIDGETSIZE_MAX);
        resize(width(), UnfoldedHeight);
    } else {
        setFixedSize(width(), FoldedHeight);
    }
}

void TKeywordsForm::showEvent(QShowEvent *event)
{
    // Runs each time the dialog is shown, so the ticks match the text set beforehand.
    checkWordsOfText();
    TGradientDialog::showEvent(event);
}

void TKeywordsForm::checkWordsOfText()
{
    const QSignalBlocker blocker(m_list);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Qt::Unchecked);
    for (const QString &word : TKeywordChoice::wordsOf(m_text->text())) {
        // Matching is exact and case-sensitive. A word of the text missing from the list is
        // appended as a new ticked item.
        const QList<QListWidgetItem *> found = m_list->findItems(word, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        QListWidgetItem *item = found.isEmpty() ? nullptr : found.first();
        if (!item) {
            item = new QListWidgetItem(word, m_list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
        item->setCheckState(Qt::Checked);
    }
}

void TKeywordsForm::itemChanged(QListWidgetItem *item)
{
    const QString word = item->text();
    // Signals are not blocked here, so the user's click changes the text at once.
    m_text->setText(item->checkState() == Qt::Checked ? TKeywordChoice::checked(m_text->text(), word)
                                                      : TKeywordChoice::unchecked(m_text->text(), word));
}
