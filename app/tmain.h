#pragma once
// The main window: the frame of five tabs (movies, artists, loans, borrowers, search; each a
// TCatalogueTab with its lists, panel and commands) and the hand-over between them, the menus and
// toolbar of every command, the status bar with its counter and gauge, and the closing sequence
// that saves the databases.
#include "tcatalogue.h"
#include "tguiprompts.h"
#include "tmainrules.h"

#include <QHash>
#include <QSet>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class TBackupForm;
class TCatalogueTab;
class TMainExchange;
class TMainLayout;
class TMainReminders;
class TMainWebLookup;
class TMainToolPanel;
class TQuickFilterBar;
class TSingleInstance;
class TGridView;
class TGridPicture;
class TMainPrint;

class TMainUpdates;
class TMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMain(TConfiguration &settings, QWidget *parent = nullptr);
    ~TMain() override;

    TCatalogue &catalogue() { return *m_catalogue; }
    TConfiguration &settings() { return m_settings; }
    TGuiPrompts &prompts() { return m_prompts; }
    TMainUpdates &updates() { return *m_updates; }
    // The list and sheet printers and their preview window.
    TMainPrint &printing() { return *m_print; }
    QAction *action(const QString &name) const { return m_actions.value(name); }
    // The web lookup commands and their window.
    TMainWebLookup &webLookup() { return *m_webLookup; }
    TMainTab currentTab() const;
    void setCurrentTab(TMainTab tab);
    QString counterText() const;
    QString databaseText() const;
    // Loads the databases (the given movie database, else the last one).
    void loadDatabases(const QString &database);
    // Opens a movie database as "Ouvrir" does, save question first (dropped file, second start).
    void openDatabase(const QString &path);
    // A later start of the program hands over the database it was given: it opens here, once
    // no dialog is open, through openDatabase.
    void listenForHandOvers(TSingleInstance &instance);
    // One ".FIL" file dropped on the window is opened; anything else is refused (false).
    bool dropFiles(const QList<QUrl> &urls);
    // Opens the options dialog on a page (a TOptionsForm::Page); on OK the catalogue took the new
    // settings and the window follows them.
    void editOptions(int page);
    // Closing: false keeps the window open.
    bool closeCatalogue(bool save);
    // Saves a picture of each tab as main-films.png, main-artistes.png... in the folder, the lists
    // with covers in their other mode too (main-films-images.png...), and the movie editor on the
    // current movie (editeur-film.png); false when one could not be written.
    bool saveTabScreenshots(const QString &folder);
    // The reminder commands and the run at start-up.
    TMainReminders &reminders() { return *m_reminders; }
    // The quick filter's box and switches.
    TQuickFilterBar &quickFilterBar() { return *m_filterBar; }
    // The panel beside the toolbar where each tab puts its switches.
    TMainToolPanel &toolPanel() { return *m_toolPanel; }
    // The window's and its splitters' dimensions kept in the settings.
    TMainLayout &windowLayout() { return *m_layout; }
    // A text in the hint panel of the status bar.
    void showHint(const QString &hint);
    // Fills the current-record panels; true when their refills refreshed the status on the way.
    bool showCurrentRecords();
    // The record of a list shown on its own tab, selected alone (a movie of an artist on the
    // movies' tab...).
    void showOnTab(TMainTab tab, TGrid &target, const void *record);

    // While a command runs, selection changes leave the current-record panels and the status to its
    // end, when they are shown once.
    class TRecordsShownOnce
    {
    public:
        explicit TRecordsShownOnce(TMain &window);
        ~TRecordsShownOnce();
        TRecordsShownOnce(const TRecordsShownOnce &) = delete;
        TRecordsShownOnce &operator=(const TRecordsShownOnce &) = delete;

    private:
        TMain &m_window;
    };

    // While a command refills several lists, they are painted once, at its end: a refill that
    // freezes a list's painting leaves it frozen until then.
    class TPaintedOnce
    {
    public:
        explicit TPaintedOnce(TMain &window);
        ~TPaintedOnce();
        TPaintedOnce(const TPaintedOnce &) = delete;
        TPaintedOnce &operator=(const TPaintedOnce &) = delete;

    private:
        TMain &m_window;
    };

public slots:
    void refreshStatus();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A new language: every caption of the window is translated again.
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildActions();
    void buildMenus();
    void buildToolbar();
    void buildTabs();
    void buildStatusBar();
    void connectActions();
    // The print, options, help and other commands of the menus beside the file commands and the tabs'.
    void connectOtherActions();
    // The panels and the status follow the grids' selections; their refills show the busy cursor
    // and freeze their views' painting.
    void followGrids();
    void refreshRecentActions();
    // Paints the lists' views again once no refill and no command holds their painting frozen.
    void resumePainting();
    TGrid &gridOf(TMainTab tab);
    // The views of a list, whichever tab holds it.
    TGridView *viewOf(const TGrid &grid) const;
    TGridPicture *picturesOf(const TGrid &grid) const;
    void about();
    void resetDimensions();
    // After a save: the title loses its star and the hint panel says where the base went.
    void showSaved(TMovieDatabase::SaveResult result);
    void retranslate();
    void openHandedOver(const QString &path);
    // Runs a command that reads databases: the grids refill meanwhile without the panels
    // following each of their selections; the panels and the status are shown once at the end.
    void whileLoading(const std::function<void()> &load);
    // Runs the quick filter with the bar's state on every shown list, or on the loans only.
    void runQuickFilter(bool loansOnly);

    TConfiguration &m_settings;
    TGuiPrompts m_prompts;
    std::unique_ptr<TCatalogue> m_catalogue;
    QHash<QString, QAction *> m_actions;
    // The commands that do something: the others (features still to come) stay disabled.
    QSet<QString> m_builtActions;
    QHash<QString, QMenu *> m_menus;
    QTabWidget *m_tabs = nullptr;
    // The tabs' lists, panels and commands, in the order of TMainTab.
    QList<TCatalogueTab *> m_tabPages;
    QLabel *m_hint = nullptr;
    QLabel *m_counter = nullptr;
    QLabel *m_database = nullptr;
    QProgressBar *m_gauge = nullptr;
    TQuickFilterBar *m_filterBar = nullptr;
    // Created at the first backup; keeps its folder and choices for the rest of the run.
    TBackupForm *m_backupForm = nullptr;
    TMainPrint *m_print = nullptr;
    // The import and export commands with their dialogs.
    TMainExchange *m_exchange = nullptr;
    TMainReminders *m_reminders = nullptr;
    TMainWebLookup *m_webLookup = nullptr;
    TMainLayout *m_layout = nullptr;
    TMainToolPanel *m_toolPanel = nullptr;
    // The update check, the maker's pages and the start of an upgrade.
    TMainUpdates *m_updates = nullptr;
    // Refills that lock the window's painting, nested.
    // Refills under way that froze the painting, and commands holding it frozen to their end.
    int m_paintingFrozen = 0;
    int m_paintingHeld = 0;
    QList<QPointer<QWidget>> m_frozenViews;
    bool m_saveOnQuit = true;
    bool m_closing = false;
    bool m_showingRecords = false;
    // A refill while the panels were filled asked for the status: it is refreshed when they are.
    bool m_statusWanted = false;
    int m_recordsDeferred = 0;
};
