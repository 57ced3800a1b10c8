/*
 * Lays out a row of panels. pnlToolbar holds one sub-panel each for the movies, artists and loans
 * tabs, and the search tab's panel sits beside it. showTab makes only the current tab's panel
 * visible and hides pnlToolbar on the search tab. Controls reach a tab's panel through addToTab,
 * which ignores a tab with no panel.
 */
#include "tmaintoolpanel.h"

#include <QHBoxLayout>

namespace {

QWidget *rowPanel(const QString &name)
{
    auto *panel = new QWidget;
    panel->setObjectName(name);
    auto *layout = new QHBoxLayout(panel);
    // Zero margins, so panels nested inside pnlToolbar add no space of their own.
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

} // namespace

TMainToolPanel::TMainToolPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_filterPanel = rowPanel(QStringLiteral("pnlToolbar"));
    layout->addWidget(m_filterPanel);
    const QList<std::pair<TMainTab, const char *>> panels = {{TMainTab::Movies, "pnlMovieToolbar"},
                                                             {TMainTab::Artists, "pnlArtistToolbar"},
                                                             {TMainTab::Loans, "pnlLoanToolbar"}};
    for (const auto &[tab, name] : panels) {
        QWidget *panel = rowPanel(QString::fromLatin1(name));
        m_filterPanel->layout()->addWidget(panel);
        m_tabPanels.insert(tab, panel);
    }
    QWidget *search = rowPanel(QStringLiteral("pnlMoviesSearchToolbar"));
    layout->addWidget(search);
    m_tabPanels.insert(TMainTab::Search, search);
    layout->addStretch(1);
    // The movies tab is shown until the window chooses another.
    showTab(TMainTab::Movies);
}

void TMainToolPanel::addToTab(TMainTab tab, QWidget *control)
{
    if (QWidget *panel = tabPanel(tab))
        panel->layout()->addWidget(control);
}

void TMainToolPanel::showTab(TMainTab tab)
{
    // The tab panels not matching the tab are hidden, including the search panel when another tab
    // is shown.
    m_filterPanel->setVisible(tab != TMainTab::Search);
    for (auto it = m_tabPanels.cbegin(); it != m_tabPanels.cend(); ++it)
        it.value()->setVisible(it.key() == tab);
}
