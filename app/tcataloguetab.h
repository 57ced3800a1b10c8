#pragma once
// One tab of the main window: its lists (a grid view, and a picture view where the list can show
// covers), their popup menus and keys, the current-record panel, and the commands of the tab's
// menu with their states. The window keeps the frame, the menus and the hand-over between tabs.
#include "tmainrules.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QAction;
class QKeyEvent;
class QMenu;
class QSplitter;
class QToolButton;
class QWidget;
class TCatalogue;
class TConfiguration;
class TGrid;
class TGridPicture;
class TGridView;
class TLoan;
class TMain;
struct TWindowRect;

class TCatalogueTab : public QObject
{
    Q_OBJECT
public:
    TCatalogueTab(TMain &window, TMainTab tab);

    TMainTab tab() const { return m_tab; }
    // The tab's page: its lists and its panel, with their splitters.
    virtual QWidget *build() = 0;
    // The list the tab is named after (its counter, its printing).
    virtual TGrid &grid() = 0;
    // Connects the commands of the tab's menu and popup menus; gives their names.
    virtual QStringList connectActions() = 0;
    // Enables the tab's commands by the selections, the counts and what the lock allows.
    virtual void refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed) = 0;
    // Shows the selected records in the tab's panel (and the lists that follow them).
    virtual void showRecords() = 0;
    // The panel and the picture switch in the language now in use.
    virtual void retranslate();

    // The views of one of the tab's lists (nullptr for a list of another tab, or without pictures).
    TGridView *view(const TGrid &grid) const { return m_views.value(&grid); }
    TGridPicture *pictures(const TGrid &grid) const { return m_pictures.value(&grid); }

protected:
    // How a list of the tab answers keys: Insert and Delete run the commands of that prefix
    // ("actMovie"...), space opens the record; and where its covers may be shown instead.
    struct TListOptions
    {
        QString keyPrefix;
        bool spaceOpens = false;
        bool *pictureMode = nullptr;
    };
    // The list with its views and popup menu.
    QWidget *listSide(TGrid &grid, QMenu *popup, const TListOptions &options);
    // A popup menu holding those commands of the window.
    QMenu *popupMenu(const QString &name, std::initializer_list<const char *> commands);
    // The "Sélection" submenu ending every popup menu of a list.
    void addSelectionMenu(QMenu &menu, TGrid &grid);
    // The tab's splitter between its list and its record side, kept in the settings under rect.
    QSplitter *tabSplitter(const QString &name, QWidget *list, QWidget *recordSide, TWindowRect TConfiguration::*rect);
    // A vertical splitter of the record side, kept in the settings under rect.
    QSplitter *sideSplitter(const QString &name, QWidget *top, QWidget *bottom, TWindowRect TConfiguration::*rect);
    // A double click or space on the current record of one of the tab's lists (the panels show
    // the selection first).
    virtual void openRecord(TGrid &grid) = 0;
    // Opens the record: its editor when the details are shown and changes allowed, else its view.
    void openOrEdit(bool locked, const char *update, const std::function<void()> &view);
    QAction *action(const QString &name) const;
    QAction *action(const char *name) const;
    // Enables the command when the window has it.
    void enable(const QString &name, bool on) const;
    static bool anyOpen(const QList<TLoan *> &loans);

    TMain &m_window;
    TCatalogue &m_catalogue;
    TConfiguration &m_settings;

private:
    void gridDoubleClicked(TGrid &grid);
    void gridKey(TGrid &grid, QKeyEvent *event, const TListOptions &options);
    static void showPictureSwitchTexts(QToolButton &toggle);

    TMainTab m_tab;
    QHash<const TGrid *, TGridView *> m_views;
    QHash<const TGrid *, TGridPicture *> m_pictures;
    QList<QToolButton *> m_switches;
};
