#pragma once
// The tool panel beside the main window's toolbar: the quick-filter part (pnlToolbar), shown on
// every tab but the search tab, holding the switches of the current tab (pnlMovieToolbar,
// pnlArtistToolbar, pnlLoanToolbar; none on the borrowers' tab); the search tab shows its own
// panel (pnlMoviesSearchToolbar) instead.
#include "tmainrules.h"

#include <QHash>
#include <QWidget>

class QHBoxLayout;

class TMainToolPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TMainToolPanel(QWidget *parent = nullptr);

    // pnlToolbar, where the quick filter's box and buttons go.
    QWidget *filterPanel() const { return m_filterPanel; }
    // The panel of a tab's own switches (nullptr for the borrowers' tab).
    QWidget *tabPanel(TMainTab tab) const { return m_tabPanels.value(tab); }
    // Adds a control to the end of a tab's panel.
    void addToTab(TMainTab tab, QWidget *control);
    // Shows the panels of that tab.
    void showTab(TMainTab tab);

private:
    QWidget *m_filterPanel = nullptr;
    QHash<TMainTab, QWidget *> m_tabPanels;
};
