/*
 * Builds and drives the main window. The constructor creates the catalogue and then builds the
 * actions, menus, toolbars, tabs and status bar in that order; menus and toolbars look actions up
 * by name, so the actions come first. Five TCatalogueTab pages, held in TMainTab order, own their
 * grids and their commands. refreshStatus recomputes every action's state, the visible tab menu,
 * the counter and the title. Two sets of counters coordinate refills. m_recordsDeferred, raised by
 * TRecordsShownOnce, delays filling the panels until a batch ends. m_paintingFrozen and
 * m_paintingHeld, with m_frozenViews, suspend painting of grid views during refills. An
 * application-wide event filter routes status tips, tooltips and shortcut keys.
 */
#include "tmain.h"

#include "tartisttab.h"
#include "tborrowertab.h"
#include "tloantab.h"
#include "tmovietab.h"
#include "tsearchtab.h"

#include "tclock.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tmainactionlooks.h"
#include "tmainactions.h"
#include "trecorddialogs.h"
#include "tpaths.h"
#include "tgridcache.h"
#include "tgridpicture.h"
#include "tgridview.h"
#include "tlockform.h"
#include "tmainexchange.h"
#include "tmainlayout.h"
#include "tmainprint.h"
#include "tmainreminders.h"
#include "tmainshortcuts.h"
#include "tmainweblookup.h"
#include "tmaintoolpanel.h"
#include "trecentdatabasesform.h"
#include "tbackupform.h"
#include "tdatabasebackup.h"
#include "teditmovieform.h"
#include "toptionsbonusform.h"
#include "toptionsform.h"
#include "tlanguage.h"
#include "tinformationsform.h"
#include "treplacecommand.h"
#include "treplaceform.h"
#include "trecordpanel.h"
#include "tsingleinstance.h"
#include "tquickfilterbar.h"
#include "tmainupdates.h"
#include "thelpmanual.h"
#include "tversionblock.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QHBoxLayout>

namespace {

// The tabs' captions, in the order of TMainTab.
const char *const tabCaptions[] = {QT_TRANSLATE_NOOP("TMain", "Films"), QT_TRANSLATE_NOOP("TMain", "Artistes"),
                                   QT_TRANSLATE_NOOP("TMain", "Prêts"), QT_TRANSLATE_NOOP("TMain", "Emprunteurs"),
                                   QT_TRANSLATE_NOOP("TMain", "Recherche")};
// How long a tooltip stays, in milliseconds.
constexpr int tooltipPause = 6000;

} // namespace

TMain::TMain(TConfiguration &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_prompts(this)
{
    setWindowTitle(QStringLiteral("Vido'Rama"));
    setAcceptDrops(true);
    // The grids are set up before the layout receives them through setGrids.
    m_catalogue = std::make_unique<TCatalogue>(settings, m_prompts);
    m_catalogue->setUpGrids();
    m_layout = new TMainLayout(settings, *this);
    m_layout->setGrids(m_catalogue->grids());
    buildActions();
    buildMenus();
    buildToolbar();
    buildTabs();
    buildStatusBar();
    // The dialogs are installed before the final refreshStatus, whose loan-tab refresh enables
    // adding and changing loans only when the loan dialog is set.
    installLoanDialogs(*m_catalogue, this);
    installRecordDialogs(*m_catalogue, this);
    m_print = new TMainPrint(*m_catalogue, settings, m_prompts, this);
    // The preview's "Options" opens the dialog where the list's font and pages are chosen.
    m_print->showPrintingOptions = [this] {
        // A disabled options command, for example under a lock, keeps the preview from opening the
        // options.
        if (QAction *options = action(QStringLiteral("actMiscellaneousOptions")); options && options->isEnabled())
            editOptions(TOptionsForm::Printing);
    };
    // The update helper gets a callback that closes this window and reports whether the close was
    // accepted.
    m_updates = new TMainUpdates(settings, m_prompts, *this, [this] { return close(); });
    // The user manual: F1 anywhere, and the contents from the help menu.
    auto *help = new THelpManual(settings.programFolder, m_prompts, this);
    // actHelpHelp finds the manual by this object name, so the name and the findChild call must
    // match.
    help->setObjectName(QStringLiteral("utlHelpManual"));
    connectActions();
    connect(m_catalogue.get(), &TCatalogue::statusChanged, this, [this] {
        // Inside a deferred batch the status waits; TRecordsShownOnce's destructor refreshes it
        // once at the end.
        if (m_recordsDeferred == 0)
            refreshStatus();
    });
    connect(m_catalogue.get(), &TCatalogue::headerChanged, this, [this] {
        m_filterBar->setFlagNames(m_settings.Header.FlagLabel);
    });
    connect(m_catalogue.get(), &TCatalogue::pictureCheckChanged, this,
            [this](bool on) { action(QStringLiteral("actMoviePictureShowBadLinks"))->setChecked(on); });
    followGrids();
    // The filter sees events of every window of the application, popup menus included; the
    // destructor removes it.
    qApp->installEventFilter(this);
    // A screen made smaller while the program runs is not refused, only warned of.
    for (QScreen *screen : QGuiApplication::screens()) {
        connect(screen, &QScreen::geometryChanged, this, [this](const QRect &geometry) {
            // The check runs only once the window is shown, so no warning comes while it is being
            // set up.
            if (isVisible() && TMainRules::screenTooSmall(geometry.width(), geometry.height()))
                m_prompts.ask(TPromptKind::Error, TPromptButtons::Ok,
                              tr("Vido'Rama ne peut s'exécuter qu'en mode 800x600. Si vous laissez Windows dans "
                                 "cette configuration, l'affichage sera perturbé. Quittez Vido'Rama et reconfigurez "
                                 "l'affichage de Windows."));
        });
    }
    // The default size is set first, so whatever restoreWindow applies afterwards wins.
    resize(1000, 700);
    m_layout->restoreWindow();
    refreshStatus();
}

TMain::~TMain()
{
    qApp->removeEventFilter(this);
}

void TMain::followGrids()
{
    for (TGrid *grid : m_catalogue->grids()) {
        connect(grid, &TGrid::rowSelected, this, [this] {
            // Selection changes inside a deferred batch are ignored; the batch's end shows the
            // records.
            if (m_recordsDeferred > 0)
                return;
            // The panels' own refills (the artist's movies, the borrower's loans) leave the status
            // to the end of the panels' filling.
            if (m_showingRecords) {
                // m_statusWanted asks showCurrentRecords to refresh the status once its filling
                // ends.
                m_statusWanted = true;
                return;
            }
            // showCurrentRecords returns true only when it refreshed the status itself, so the
            // status is refreshed exactly once either way.
            if (!showCurrentRecords())
                refreshStatus();
        });
        // A refill of a large list takes a moment: the busy cursor shows it, and the list is
        // painted once, when it is over.
        connect(grid, &TGrid::fillStarted, this, [this, grid](bool lockWindow) {
            // Every refill shows the busy cursor; painting is frozen only when the grid asks for
            // it with lockWindow.
            m_prompts.busy(true);
            if (!lockWindow)
                return;
            // The counter lets refills nest; each fillFinished with lockWindow takes one off.
            ++m_paintingFrozen;
            // The grid's own views wait; the rest of the window, which the refill leaves as it
            // is, is not painted again for it.
            for (QWidget *view : {static_cast<QWidget *>(viewOf(*grid)), static_cast<QWidget *>(picturesOf(*grid))}) {
                // Views already disabled are not recorded, so resumePainting re-enables only what
                // this code disabled. A grid may lack either view, hence the null check.
                if (view && view->updatesEnabled()) {
                    view->setUpdatesEnabled(false);
                    m_frozenViews.append(view);
                }
            }
        });
        connect(grid, &TGrid::fillFinished, this, [this](bool lockWindow) {
            m_prompts.busy(false);
            // resumePainting also waits for m_paintingHeld, so a TPaintedOnce in progress keeps
            // the views frozen.
            if (lockWindow && m_paintingFrozen > 0 && --m_paintingFrozen == 0)
                resumePainting();
        });
    }
}

void TMain::buildActions()
{
    for (const TMainActionSpec &spec : TMainActions::all()) {
        // Every action starts disabled; refreshStatus decides which are enabled.
        auto *a = new QAction(tr(spec.caption), this);
        a->setObjectName(QString::fromLatin1(spec.name));
        // An empty shortcut string leaves the action without a key.
        if (*spec.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
        a->setEnabled(false);
        m_actions.insert(a->objectName(), a);
    }
    // Beside the shortcuts of the menus, those a desktop user expects, where no letter of a tab
    // holds them.
    for (const auto &[name, standard] : {std::pair{"actFileNew", QKeySequence::New},
                                         std::pair{"actFileOpen", QKeySequence::Open},
                                         std::pair{"actFileSave", QKeySequence::Save},
                                         std::pair{"actFileSaveAs", QKeySequence::SaveAs}}) {
        QAction *a = action(QString::fromLatin1(name));
        QList<QKeySequence> keys = a->shortcuts();
        // The platform's standard keys are appended after the spec's own key without duplicates,
        // so the shortcut shown in the menu is still the spec's.
        for (const QKeySequence &key : QKeySequence::keyBindings(standard)) {
            if (!keys.contains(key))
                keys.append(key);
        }
        a->setShortcuts(keys);
    }
    // These two are made checkable because pictureCheckChanged sets their checked state.
    action(QStringLiteral("actMoviePictureShowBadLinks"))->setCheckable(true);
    action(QStringLiteral("actArtistPictureShowBadLinks"))->setCheckable(true);
    // This action is not in TMainActions::all(), so it is made here for the toolbar, and
    // retranslate sets its text separately.
    auto *printDatabase = new QAction(tr("Imprimer..."), this);
    printDatabase->setObjectName(QStringLiteral("actFilePrintDatabase"));
    printDatabase->setEnabled(false);
    m_actions.insert(printDatabase->objectName(), printDatabase);
    for (QAction *a : std::as_const(m_actions))
        TMainActionLooks::apply(*a);
}

void TMain::buildMenus()
{
    // Menus are keyed by their untranslated caption, so retranslate can translate the key again.
    for (const char *caption : TMainActions::menus()) {
        QMenu *menu = menuBar()->addMenu(tr(caption));
        m_menus.insert(QString::fromUtf8(caption), menu);
    }
    QHash<QString, QMenu *> submenus;
    for (const TMainActionSpec &spec : TMainActions::all()) {
        QMenu *menu = m_menus.value(QString::fromUtf8(spec.menu));
        // A spec whose menu is not among the menus is connected but placed in no menu.
        if (!menu)
            continue;
        if (*spec.submenu) {
            const QString key = QString::fromUtf8(spec.menu) + QLatin1Char('/') + QString::fromUtf8(spec.submenu);
            QMenu *sub = submenus.value(key);
            if (!sub) {
                // The separator of a submenu's first command goes before the submenu itself; later
                // commands of the same submenu add none.
                if (spec.separatorBefore)
                    menu->addSeparator();
                sub = menu->addMenu(tr(spec.submenu));
                sub->setIcon(action(QString::fromLatin1(spec.name))->icon()); // its first command's
                submenus.insert(key, sub);
                m_menus.insert(key, sub);
            }
            sub->addAction(action(QString::fromLatin1(spec.name)));
            continue;
        }
        if (spec.separatorBefore)
            menu->addSeparator();
        menu->addAction(action(QString::fromLatin1(spec.name)));
    }
}

void TMain::buildToolbar()
{
    QToolBar *bar = addToolBar(tr("Barre d'outils"));
    bar->setObjectName(QStringLiteral("utlToolBar"));
    // An empty name marks a separator.
    for (const char *name : {"actFileOpen", "actFileSave", "actFilePrintDatabase", "", "actMovieAdd", "actMovieImport",
                             "actArtistAdd", "actLoanAdd", "actBorrowerAdd", "actMovieSearchSearchMovie", ""}) {
        if (*name)
            bar->addAction(action(QString::fromLatin1(name)));
        else
            bar->addSeparator();
    }
    // The quick filter and the tab's switches take a row of their own, as wide as the window: beside
    // the buttons they would not fit a window of the default size and would hide behind "»".
    addToolBarBreak();
    QToolBar *filterBar = addToolBar(tr("Filtre rapide"));
    filterBar->setObjectName(QStringLiteral("utlFilterBar"));
    m_toolPanel = new TMainToolPanel;
    filterBar->addWidget(m_toolPanel);
    // The quick filter's box and button lead the filter panel; each tab's switches go to its panel.
    m_filterBar = new TQuickFilterBar(m_settings, this);
    m_filterBar->setFlagNames(m_settings.Header.FlagLabel);
    // The filter panel's layout is taken to be a QHBoxLayout.
    auto *filterLayout = static_cast<QHBoxLayout *>(m_toolPanel->filterPanel()->layout());
    const QList<QWidget *> filterControls = m_filterBar->filterControls();
    // Inserting at index i puts the filter controls, in their order, before whatever the panel
    // already holds.
    for (int i = 0; i < filterControls.size(); ++i)
        filterLayout->insertWidget(i, filterControls.at(i));
    const QList<std::pair<TMainTab, TQuickFilterBar::Switches>> switches = {
        {TMainTab::Movies, TQuickFilterBar::Switches::Movies},
        {TMainTab::Artists, TQuickFilterBar::Switches::Artists},
        {TMainTab::Loans, TQuickFilterBar::Switches::Loans}};
    for (const auto &[tab, kind] : switches) {
        // Only the movie, artist and loan tabs receive switches; the borrower and search tabs get
        // none.
        for (QWidget *control : m_filterBar->switches(kind))
            m_toolPanel->addToTab(tab, control);
    }
    connect(m_filterBar, &TQuickFilterBar::filterChanged, this, &TMain::runQuickFilter);
    connect(m_filterBar, &TQuickFilterBar::cleared, this, [this] { m_tabs->setFocus(); });
}

void TMain::runQuickFilter(bool loansOnly)
{
    // The guards are destroyed in reverse order: the panels are shown and the status refreshed
    // first, still without painting, then painting resumes, and the busy cursor goes last.
    const TBusyScope busy(m_prompts);
    const TPaintedOnce painted(*this);
    const TRecordsShownOnce once(*this);
    m_catalogue->quickFilter.state = m_filterBar->state();
    // The result of the filter tells the bar whether nothing is shown; loansOnly is passed through
    // as it came.
    m_filterBar->setNothingShown(m_catalogue->applyQuickFilter(loansOnly));
}


void TMain::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pcPrincipal"));
    // In the order of TMainTab.
    m_tabPages = {new TMovieTab(*this), new TArtistTab(*this), new TLoanTab(*this), new TBorrowerTab(*this),
                  new TSearchTab(*this)};
    for (TCatalogueTab *page : std::as_const(m_tabPages))
        m_tabs->addTab(page->build(), tr(tabCaptions[int(page->tab())]));
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { refreshStatus(); });
}

void TMain::buildStatusBar()
{
    m_hint = new QLabel;
    m_hint->setObjectName(QStringLiteral("pnlHint"));
    m_hint->setToolTip(tr("Texte d'aide sur l'élément survolé par le curseur de la souris"));
    // The gauge starts hidden and is handed to m_prompts, which drives it during long tasks.
    m_gauge = new QProgressBar;
    m_gauge->setObjectName(QStringLiteral("bpgStatusBar"));
    m_gauge->setMaximumWidth(300);
    m_gauge->hide();
    m_counter = new QLabel;
    m_counter->setObjectName(QStringLiteral("pnlNbElement"));
    m_counter->setToolTip(
        tr("Nombre d'éléments affichés / Nombre d'élément total (Nombre d'éléments sélectionnés)"));
    m_database = new QLabel;
    m_database->setObjectName(QStringLiteral("pnlCurrentDatabase"));
    m_database->setToolTip(tr("Nom du fichier associé à la base courante (extension FIL)"));
    auto *issue = new QLabel(QStringLiteral("v") + TVersionBlock::current());
    issue->setObjectName(QStringLiteral("pnlIssue"));
    issue->setToolTip(tr("Version courante"));
    // The hint takes the stretch on the left; the counter, database name and version stay
    // permanently on the right.
    statusBar()->addWidget(m_hint, 1);
    statusBar()->addWidget(m_gauge);
    statusBar()->addPermanentWidget(m_counter);
    statusBar()->addPermanentWidget(m_database);
    statusBar()->addPermanentWidget(issue);
    m_prompts.setProgressBar(m_gauge);
}

TGrid &TMain::gridOf(TMainTab tab)
{
    return m_tabPages.at(int(tab))->grid();
}

void TMain::showOnTab(TMainTab tab, TGrid &target, const void *record)
{
    // A record missing from the grid leaves the tab and the selection as they are.
    const int row = target.RowOfObject(record);
    if (row < 0)
        return;
    setCurrentTab(tab);
    // The selection is replaced by this single row.
    target.ClearSelection();
    target.SetRowSelected(row, true);
    target.setCurrentRow(row);
    target.RevealSelection();
    showCurrentRecords();
    refreshStatus();
}

void TMain::showHint(const QString &hint)
{
    m_hint->setText(hint);
}

TGridView *TMain::viewOf(const TGrid &grid) const
{
    // The first page that claims the grid answers; null when none does.
    for (const TCatalogueTab *page : m_tabPages) {
        if (TGridView *view = page->view(grid))
            return view;
    }
    return nullptr;
}

TGridPicture *TMain::picturesOf(const TGrid &grid) const
{
    for (const TCatalogueTab *page : m_tabPages) {
        if (TGridPicture *pictures = page->pictures(grid))
            return pictures;
    }
    return nullptr;
}

TMainTab TMain::currentTab() const
{
    // Before the tabs are built, the current tab reads as index 0, the movies.
    return TMainTab(m_tabs ? m_tabs->currentIndex() : 0);
}

void TMain::setCurrentTab(TMainTab tab)
{
    m_tabs->setCurrentIndex(int(tab));
}

QString TMain::counterText() const
{
    return m_counter->text();
}

QString TMain::databaseText() const
{
    return m_database->text();
}

void TMain::connectActions()
{
    TCatalogue &c = *m_catalogue;
    const auto on = [this](const char *name, auto slot) {
        // The set of built names lets refreshStatus disable every command that has no handler.
        m_builtActions.insert(QString::fromLatin1(name));
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("actFileNew", [&c] { c.movieDatabase.newDatabase(); });
    // whileLoading fills the panels once and applies the quick filter again to the opened
    // database.
    on("actFileOpen", [this, &c] { whileLoading([&c] { c.movieDatabase.openChosen(); }); });
    on("actFileMerge", [&c] { c.movieDatabase.merge(); });
    on("actFileSave", [this, &c] { showSaved(c.movieDatabase.save()); });
    on("actFileSaveAs", [this, &c] { showSaved(c.movieDatabase.saveAs()); });
    for (int i = 1; i <= 5; ++i) {
        m_builtActions.insert(QStringLiteral("actFileRecentBase%1").arg(i));
        // Commands 1 to 5 map to RecentDatabases entries 0 to 4. value() gives an empty path past
        // the end, and the placeholder text for "no database" is skipped.
        connect(action(QStringLiteral("actFileRecentBase%1").arg(i)), &QAction::triggered, this, [this, i, &c] {
            const QString path = m_settings.RecentDatabases.value(i - 1);
            if (!path.isEmpty() && path != TConfiguration::noDatabaseText())
                openDatabase(path);
        });
    }
    on("actFileRecentManage", [this, &c] {
        TRecentDatabasesForm form(TRecentDatabasesForm::Mode::Management, m_settings.RecentDatabases,
                                  m_settings.programFolder, m_prompts, [&c] { return c.movieDatabase.savePrompt(); },
                                  this);
        // A cancelled form leaves the list of recent databases unchanged.
        if (form.exec() != QDialog::Accepted)
            return;
        m_settings.RecentDatabases = form.entries();
        if (const std::optional<QString> chosen = form.chosenDatabase())
            c.movieDatabase.open(*chosen);
        refreshStatus();
    });
    on("actFileLockDatabases", [this] {
        TLockForm form(m_settings, this);
        form.exec();
        refreshStatus();
    });
    on("actFileQuit", [this] {
        // closeEvent passes m_saveOnQuit to closeCatalogue, so this quit saves.
        m_saveOnQuit = true;
        close();
    });
    on("actFileQuitWithoutSaving", [this] {
        // Its key is the desktop's usual "close": changes not saved yet are not dropped unasked.
        if (m_settings.databaseModified
            && m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                             tr("Les modifications de la base de films n'ont pas été sauvegardées.\r\n"
                                "Voulez-vous vraiment quitter sans sauver ?"))
                   != TPromptAnswer::Yes)
            return;
        // Without saving, closeCatalogue cannot fail, so the close goes through.
        m_saveOnQuit = false;
        close();
    });
    on("actFileUnlockDatabases", [this] {
        m_settings.unlock(m_prompts);
        refreshStatus();
    });
    on("actFileBackup", [this] {
        // The backup form is made once and reused, so it keeps its fields between uses.
        if (!m_backupForm)
            m_backupForm = new TBackupForm(m_settings.programFolder, m_prompts, this);
        if (m_backupForm->exec() != QDialog::Accepted)
            return;
        TDatabaseBackup(m_settings.programFolder, m_prompts).RunBackup(m_backupForm->request());
    });

    // The exchange, reminder and web-lookup helpers connect their own commands and report the
    // names, which count as built.
    m_exchange = new TMainExchange(*this);
    for (const QString &name : m_exchange->connectActions())
        m_builtActions.insert(name);
    m_reminders = new TMainReminders(*this);
    for (const QString &name : m_reminders->connectActions())
        m_builtActions.insert(name);
    m_webLookup = new TMainWebLookup(*this);
    for (const QString &name : m_webLookup->connectActions())
        m_builtActions.insert(name);

    for (TCatalogueTab *page : std::as_const(m_tabPages)) {
        for (const QString &name : page->connectActions())
            m_builtActions.insert(name);
    }
    connectOtherActions();
}

void TMain::connectOtherActions()
{
    TCatalogue &c = *m_catalogue;
    const auto on = [this](const char *name, auto slot) {
        m_builtActions.insert(QString::fromLatin1(name));
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("actFilePrintMovie", [this] { m_print->printList(TListKind::Movies); });
    on("actFilePrintMovieSelection", [this] { m_print->printList(TListKind::Search); });
    on("actFilePrintArtist", [this] { m_print->printList(TListKind::Artists); });
    on("actFilePrintLoan", [this] { m_print->printList(TListKind::Loans); });
    on("actFilePrintBorrower", [this] { m_print->printList(TListKind::Borrowers); });
    on("actFilePrintDatabase", [this] {
        // Printing from the toolbar follows the current tab; a tab missing from the table would
        // print the movies.
        static const QHash<TMainTab, TListKind> kinds = {{TMainTab::Movies, TListKind::Movies},
                                                         {TMainTab::Artists, TListKind::Artists},
                                                         {TMainTab::Loans, TListKind::Loans},
                                                         {TMainTab::Borrowers, TListKind::Borrowers},
                                                         {TMainTab::Search, TListKind::Search}};
        m_print->printList(kinds.value(currentTab(), TListKind::Movies));
    });

    on("actMiscellaneousResetDimensions", [this] { resetDimensions(); });
    on("actMiscellaneousOptions", [this] { editOptions(TOptionsForm::General); });
    on("actMiscellaneousReplace", [this, &c] {
        if (const std::optional<TReplaceForm::TChoice> choice = TReplaceForm::choose(this)) {
            // The guard fills the panels and refreshes the status once, after every replacement is
            // done.
            const TRecordsShownOnce once(*this);
            TReplaceCommand::run(c, choice->request, choice->filteredOnly);
        }
    });
    // The dialog is built on the stack, so its totals are computed each time it opens.
    on("actFileInformations", [this, &c] { TInformationsForm(c, this).exec(); });
    on("actMiscellaneousBonus", [this, &c] { TOptionsBonusForm::edit(m_settings.Bonus, c.movies, m_prompts, this); });
    on("actHelpHelp", [this] { findChild<THelpManual *>(QStringLiteral("utlHelpManual"))->open(QStringLiteral("index")); });
    on("actHelpAbout", [this] { about(); });
    on("actHelpCheckUpdates", [this] { m_updates->checkNow(false); });
    on("actHelpShowMainPage", [this] { m_updates->showPage(TCheckUpdates::Page::Main); });
    on("actHelpShowSoftwarePage", [this] { m_updates->showPage(TCheckUpdates::Page::Software); });
    on("actHelpShowDonationPage", [this] { m_updates->showPage(TCheckUpdates::Page::Donation); });
}

void TMain::resumePainting()
{
    if (m_paintingFrozen > 0 || m_paintingHeld > 0)
        return;
    // Both counters must be zero. std::exchange empties the list, and the QPointer entries skip
    // views deleted meanwhile.
    for (const QPointer<QWidget> &view : std::exchange(m_frozenViews, {})) {
        if (view)
            view->setUpdatesEnabled(true);
    }
}

TMain::TPaintedOnce::TPaintedOnce(TMain &window) : m_window(window)
{
    // While any TPaintedOnce lives, resumePainting does nothing; the last one to end resumes
    // painting.
    ++m_window.m_paintingHeld;
}

TMain::TPaintedOnce::~TPaintedOnce()
{
    --m_window.m_paintingHeld;
    m_window.resumePainting();
}

TMain::TRecordsShownOnce::TRecordsShownOnce(TMain &window) : m_window(window)
{
    // The guards nest; only the outermost one's end shows the records.
    ++m_window.m_recordsDeferred;
}

TMain::TRecordsShownOnce::~TRecordsShownOnce()
{
    if (--m_window.m_recordsDeferred > 0)
        return;
    // As in the rowSelected handler, the status is refreshed here only when showCurrentRecords did
    // not do it.
    if (!m_window.showCurrentRecords())
        m_window.refreshStatus();
}

void TMain::refreshRecentActions()
{
    for (int i = 1; i <= 5; ++i) {
        QAction *a = action(QStringLiteral("actFileRecentBase%1").arg(i));
        const QString path = m_settings.RecentDatabases.value(i - 1);
        const bool used = !path.isEmpty() && path != TConfiguration::noDatabaseText();
        QString name = path;
        // Backslashes become slashes, so the last section is the file name with either separator;
        // for example, "C:\films\ma base.fil" gives "ma base.fil". The full path stays in the
        // tooltip and status tip.
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        a->setText(name.section(QLatin1Char('/'), -1));
        a->setToolTip(path);
        a->setStatusTip(path);
        a->setVisible(used);
        a->setEnabled(used);
    }
}

void TMain::refreshStatus()
{
    // Calls made before the tabs exist do nothing.
    if (!m_tabs)
        return;
    TCatalogue &c = *m_catalogue;
    const TMainTab tab = currentTab();
    TCatalogueCounts counts;
    counts.movies = c.movies.count();
    counts.artists = c.artists.count();
    counts.searchResults = c.search.count();
    counts.loans = c.loans.count();
    counts.borrowers = c.borrowers.count();
    // commandStates gives the enabled state of each named command for the current tab; names
    // without an action are skipped.
    const QHash<QString, bool> states = TMainRules::commandStates(m_settings, counts, tab);
    for (auto it = states.begin(); it != states.end(); ++it) {
        if (QAction *a = action(it.key()))
            a->setEnabled(it.value());
    }
    // Lock and unlock are shown or hidden from the same states that enable them.
    action(QStringLiteral("actFileLockDatabases"))->setVisible(states.value(QStringLiteral("actFileLockDatabases")));
    action(QStringLiteral("actFileUnlockDatabases"))->setVisible(states.value(QStringLiteral("actFileUnlockDatabases")));
    // These commands are enabled whatever commandStates says.
    action(QStringLiteral("actFileRecentManage"))->setEnabled(true);
    action(QStringLiteral("actFileQuit"))->setEnabled(true);
    action(QStringLiteral("actFileBackup"))->setEnabled(true);
    action(QStringLiteral("actFileInformations"))->setEnabled(true);
    action(QStringLiteral("actFileQuitWithoutSaving"))->setEnabled(true);
    action(QStringLiteral("actHelpAbout"))->setEnabled(true);
    for (const char *name : {"actHelpHelp", "actHelpCheckUpdates", "actHelpShowMainPage", "actHelpShowSoftwarePage",
                             "actHelpShowDonationPage"})
        action(QString::fromLatin1(name))->setEnabled(true);
    refreshRecentActions();

    const TMainRules::TPermissions allowed = TMainRules::permissions(m_settings);
    // Each page then adjusts its own commands. Unbuilt commands are disabled afterwards, so no
    // earlier step can leave them enabled.
    for (TCatalogueTab *page : std::as_const(m_tabPages))
        page->refreshActions(counts, allowed);
    // Commands of features still to come stay in the menus, disabled.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        if (!m_builtActions.contains(it.key()))
            it.value()->setEnabled(false);
    }
    if (m_reminders)
        m_reminders->refreshActions();

    m_toolPanel->showTab(tab);
    // Only the menu of the current tab is shown.
    const QList<std::pair<const char *, TMainTab>> tabMenus = {{"F&ilm", TMainTab::Movies},
                                                               {"&Artiste", TMainTab::Artists},
                                                               {"&Prêt", TMainTab::Loans},
                                                               {"&Emprunteur", TMainTab::Borrowers},
                                                               {"&Recherche", TMainTab::Search}};
    for (const auto &[caption, menuTab] : tabMenus) {
        if (QMenu *menu = m_menus.value(QString::fromUtf8(caption)))
            menu->menuAction()->setVisible(menuTab == tab);
    }

    TGrid &grid = gridOf(tab);
    int total = grid.RecordCount();
    // The counter is built from the current tab's total, shown and selected record counts.
    m_counter->setText(TMainRules::counterText(tab, total, grid.ShownRecordCount(), int(grid.selectedRecords().size())));
    m_database->setText(TMainRules::databaseText(m_settings.MovieDatabase));
    QString title = QStringLiteral("Vido'Rama");
    if (!m_settings.MovieDatabase.isEmpty())
        title += QStringLiteral(" - ") + m_settings.MovieDatabase;
    // A star tells that something is not saved yet.
    if (m_settings.databaseModified)
        title += QLatin1Char('*');
    setWindowTitle(title);
}

bool TMain::showCurrentRecords()
{
    // Refilling the artist's movies or the borrower's loans selects rows again, which comes back
    // here: the panels are filled once.
    if (m_showingRecords || m_recordsDeferred > 0)
        return false;
    // Set before the pages fill, so the selections they make come back through rowSelected and
    // only set m_statusWanted.
    m_showingRecords = true;
    m_statusWanted = false;
    // The guard clears the flag if a page's showRecords leaves by an exception; the normal path
    // clears it just after the loop.
    const auto done = qScopeGuard([this] { m_showingRecords = false; });
    for (TCatalogueTab *page : std::as_const(m_tabPages))
        page->showRecords();
    m_showingRecords = false;
    // Returns true only when a page's refill asked for the status during the filling, which is
    // then refreshed here. False tells the caller to refresh.
    if (!std::exchange(m_statusWanted, false))
        return false;
    refreshStatus();
    return true;
}

void TMain::loadDatabases(const QString &database)
{
    // The stored grid layouts are applied before any data is loaded.
    for (TGrid *grid : m_catalogue->grids())
        grid->LoadLayout(m_settings.gridSections);
    whileLoading([this, &database] {
        m_catalogue->load(database);
        for (TGrid *grid : {&m_catalogue->grdArtists, &m_catalogue->grdMovies}) {
            if (grid->ShownRecordCount() > 0 && grid->selection().isEmpty())
                grid->SetRowSelected(1, true);
        }
        // With grouped lists reduced, every grouped grid collapses all its groups and is filled
        // again.
        if (m_settings.GroupReduced) {
            for (TGrid *grid : m_catalogue->grids()) {
                if (grid->IsGrouped()) {
                    grid->ExpandAllGroups(false);
                    grid->FillGrid();
                }
            }
        }
    });
}

void TMain::openDatabase(const QString &path)
{
    whileLoading([this, &path] { m_catalogue->movieDatabase.openWithSavePrompt(path); });
}

void TMain::whileLoading(const std::function<void()> &load)
{
    // The guard lives through the load and the quick filter, so runQuickFilter's own guard is
    // inner and the panels are filled once, at the end.
    const TRecordsShownOnce once(*this);
    load();
    // The filter bar's current state is applied to the newly loaded lists.
    runQuickFilter(false);
}

void TMain::listenForHandOvers(TSingleInstance &instance)
{
    // Queued: the question is not asked inside the socket's handler.
    connect(&instance, &TSingleInstance::fileRequested, this, &TMain::openHandedOver, Qt::QueuedConnection);
}

void TMain::openHandedOver(const QString &path)
{
    // A dialog open on the current database (an editor, a question) or a run of reminders, which
    // dates the loans when it ends, finishes first.
    if (QApplication::activeModalWidget() || m_reminders->running()) {
        // The path is captured by value, and the attempt is retried every 250 ms until no modal
        // dialog or reminder run remains.
        QTimer::singleShot(250, this, [this, path] { openHandedOver(path); });
        return;
    }
    raise();
    activateWindow();
    openDatabase(path);
}

bool TMain::closeCatalogue(bool save)
{
    // When closing the databases fails, nothing of the window or the settings is stored and the
    // close stops.
    if (save && !m_catalogue->movieDatabase.closeDatabases())
        return false;
    // Leaving without saving gives up the borrower file's lock all the same.
    m_catalogue->borrowerDatabase.releaseLock();
    // The cache, window layout, grid layouts and settings are stored whether or not the database
    // was saved.
    TMoviePictures::cleanCacheFolder(m_settings.cacheFolder(), m_settings.programFolder);
    m_layout->store();
    TIniFile &grids = m_settings.gridSections;
    for (TGrid *grid : m_catalogue->grids())
        grid->SaveLayout(grids);
    m_settings.write(m_prompts);
    return true;
}

bool TMain::saveTabScreenshots(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const char *names[] = {"films", "artistes", "prets", "emprunteurs", "recherche"};
    // The loan and borrower tabs have no switch, so they get only one picture each.
    const char *switches[] = {"btnMoviesSwitch", "btnArtistsSwitch", "", "", "btnMoviesSearchSwitch"};
    const TMainTab shown = currentTab();
    bool saved = true;
    for (int tab = 0; tab < 5; ++tab) {
        setCurrentTab(TMainTab(tab));
        QApplication::processEvents();
        const QString name = QString::fromLatin1(names[tab]);
        // The save comes before && saved, so every picture is still attempted after a failure.
        saved = grab().save(folder + QStringLiteral("/main-%1.png").arg(name)) && saved;
        // The lists with covers once more in their other mode, and back.
        auto *toggle = findChild<QToolButton *>(QString::fromLatin1(switches[tab]));
        if (!*switches[tab] || !toggle)
            continue;
        toggle->click();
        QApplication::processEvents();
        // Thumbnails are made in the background: the picture waits for them (a few seconds at most).
        if (TGridPicture *pictures = picturesOf(gridOf(TMainTab(tab)))) {
            QElapsedTimer waited;
            waited.start();
            do {
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            } while (pictures->cache()->pendingCount() > 0 && waited.elapsed() < 5000);
        }
        const QString mode = toggle->isChecked() ? QStringLiteral("images") : QStringLiteral("liste");
        saved = grab().save(folder + QStringLiteral("/main-%1-%2.png").arg(name, mode)) && saved;
        // Clicking again puts the list back in its former mode.
        toggle->click();
    }
    setCurrentTab(shown);
    // The movie editor on the current movie, closed without a change.
    TCatalogue &c = *m_catalogue;
    // The editor is shot only when exactly one movie is selected.
    if (const QList<TMovie *> movies = c.selectedMovies(c.grdMovies); movies.size() == 1) {
        TEditMovieForm editor(c, TEditMovieForm::Mode::Update, false, c.grdMovies, TViewCode::Movies, this);
        editor.load(TMovieEditValues::fromMovie(*movies.first()));
        editor.show();
        QApplication::processEvents();
        saved = editor.grab().save(folder + QStringLiteral("/editeur-film.png")) && saved;
        editor.reject();
    }
    return saved;
}

void TMain::closeEvent(QCloseEvent *event)
{
    // A run of reminders stops first: its dates are recorded before anything is saved.
    if (m_reminders->running()) {
        // This close request is refused while the reminders are cancelled.
        m_reminders->cancel();
        event->ignore();
        return;
    }
    // m_closing stays true only while a close is under way and is reset when it fails.
    m_closing = true;
    if (!closeCatalogue(m_saveOnQuit)) {
        m_closing = false;
        // After a failed close, the next close saves by default even if this one was a quit
        // without saving.
        m_saveOnQuit = true;
        event->ignore();
        return;
    }
    event->accept();
}

void TMain::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local file ending in ".fil", in any case, is accepted for dragging; dropFiles
    // checks again and also requires an existing file.
    if (urls.size() == 1 && urls.first().isLocalFile()
        && QFileInfo(urls.first().toLocalFile()).suffix().compare(QLatin1String("fil"), Qt::CaseInsensitive) == 0)
        event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent *event)
{
    if (dropFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

bool TMain::dropFiles(const QList<QUrl> &urls)
{
    // Several files, a non-local URL, a folder or another extension give false, and nothing opens.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return false;
    const QString path = urls.first().toLocalFile();
    if (!QFileInfo(path).isFile() || QFileInfo(path).suffix().compare(QLatin1String("fil"), Qt::CaseInsensitive) != 0)
        return false;
    openDatabase(path);
    return true;
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // The long hints of this window and of its popup menus (windows of their own) go to the hint panel.
    if (event->type() == QEvent::StatusTip && widget
        && (widget == this || (qobject_cast<QMenu *>(widget) && isAncestorOf(widget->parentWidget())))) {
        m_hint->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    // Tooltips of the window stay long enough to be read.
    if (event->type() == QEvent::ToolTip && widget && widget->window() == this && !widget->toolTip().isEmpty()
        && widget->toolTipDuration() <= 0) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), widget->toolTip(), widget, QRect(),
                           tooltipPause);
        return true;
    }
    // Keys are handled only for this window and only when no modal dialog is open; a key the
    // shortcuts handle is consumed.
    if (event->type() == QEvent::KeyPress && widget && widget->window() == this && !QApplication::activeModalWidget()) {
        // The focus, not the widget the key reached: a key a text box leaves goes on to its parents.
        if (TMainShortcuts(*this).keyPressed(QApplication::focusWidget(), static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMain::about()
{
    QMessageBox::about(this, tr("À propos..."),
                       QStringLiteral("<b>Vido'Rama</b><br>") + tr("Gestionnaire de filmothèque personnelle")
                           + QStringLiteral("<br>") + QStringLiteral("v") + TVersionBlock::current() + QStringLiteral("<br>")
                           + FormatText(tr("Site web sur %s"), {QStringLiteral("Vido'Rama")}));
}

void TMain::showSaved(TMovieDatabase::SaveResult result)
{
    refreshStatus();
    // The status is refreshed for every result, so the title's star follows, but the hint appears
    // only for a completed save.
    if (result == TMovieDatabase::SaveResult::Saved)
        m_hint->setText(FormatText(tr("Base enregistrée : %s"), {QFileInfo(m_settings.MovieDatabase).fileName()}));
}

void TMain::editOptions(int page)
{
    const std::optional<TOptionsOutcome> outcome =
        TOptionsForm::edit(*m_catalogue, TOptionsForm::Page(page), this);
    // A cancelled options dialog changes nothing.
    if (!outcome)
        return;
    if (outcome->languageChanged) {
        // The new language is installed and the default texts carried over before the window's own
        // texts are translated again.
        TLanguage::apply(m_settings);
        retranslate();
    }
    // Every list shows at once what the filter text gives with the new field choices.
    if (outcome->quickFilterChanged)
        runQuickFilter(false);
    // A sizeable window loses any fixed size; otherwise it is fixed to its current size.
    if (m_settings.MainWindowSizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
    showCurrentRecords();
    refreshStatus();
}

void TMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Ignored until the catalogue exists, since retranslate works on it.
    if (event->type() == QEvent::LanguageChange && m_catalogue)
        retranslate();
    // The first activation plans the silent update check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_updates)
        m_updates->windowActivated();
}

void TMain::retranslate()
{
    for (const TMainActionSpec &spec : TMainActions::all()) {
        // Actions without a caption keep whatever text they have.
        if (*spec.caption)
            action(QString::fromLatin1(spec.name))->setText(tr(spec.caption));
    }
    if (QAction *print = action(QStringLiteral("actFilePrintDatabase")))
        print->setText(tr("Imprimer..."));
    for (auto it = m_menus.cbegin(); it != m_menus.cend(); ++it)
        it.value()->setTitle(tr(it.key().section(QLatin1Char('/'), -1).toUtf8().constData()));
    // The loop is bounded by both the tab count and the caption table.
    for (int i = 0; i < m_tabs->count() && i < int(std::size(tabCaptions)); ++i)
        m_tabs->setTabText(i, tr(tabCaptions[i]));
    m_catalogue->renameColumns();
    quickFilterBar().retranslate();
    for (TCatalogueTab *page : std::as_const(m_tabPages))
        page->retranslate();
    showCurrentRecords();
    refreshStatus();
}

void TMain::resetDimensions()
{
    // Only Yes sets the flag; the message tells the user it takes effect at the next start.
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      FormatText(tr("Voulez-vous réellement rétablir les dimensions par défaut de la fenêtre "
                                    "principale ?\r\nAttention: Les modifications ne seront prises en compte que lors "
                                    "du prochain lancement de %s"),
                                 {QStringLiteral("Vido'Rama")}))
        == TPromptAnswer::Yes)
        m_settings.restoreDimensions = true;
}
