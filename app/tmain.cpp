#include "tmain.h"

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
#include "tmainweblookup.h"
#include "tmainpanels.h"
#include "tmaintoolpanel.h"
#include "trecentdatabasesform.h"
#include "tbackupform.h"
#include "tdatabasebackup.h"
#include "tcataloguepanels.h"
#include "teditmovieform.h"
#include "toptionsbonusform.h"
#include "toptionsform.h"
#include "tlanguage.h"
#include "tinformationsform.h"
#include "treplacecommand.h"
#include "treplaceform.h"
#include "trecordpanel.h"
#include "tviewmovieform.h"
#include "tviewartistform.h"
#include "tviewborrowerform.h"
#include "tviewloanform.h"
#include "tsingleinstance.h"
#include "tquickfilterbar.h"
#include "tsearchexistsform.h"
#include "tsearchmovieform.h"
#include "tsearchvaluelists.h"
#include "tmainupdates.h"
#include "thelpmanual.h"
#include "tversionblock.h"

#include <QAbstractSpinBox>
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
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Tiles of the picture views are this many times as high as they are wide.
constexpr double pictureRatio = 1.38;
// How long a tooltip stays, in milliseconds.
constexpr int tooltipPause = 6000;

} // namespace

TMain::TMain(TConfiguration &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_prompts(this)
{
    setWindowTitle(QStringLiteral("Vido'Rama"));
    setAcceptDrops(true);
    m_catalogue = std::make_unique<TCatalogue>(settings, m_prompts);
    m_catalogue->setUpGrids();
    m_layout = new TMainLayout(settings, *this);
    m_layout->setGrids(m_catalogue->grids());
    buildActions();
    buildMenus();
    buildToolbar();
    buildTabs();
    buildStatusBar();
    installLoanDialogs(*m_catalogue, this);
    installRecordDialogs(*m_catalogue, this);
    m_print = new TMainPrint(*m_catalogue, settings, m_prompts, this);
    // The preview's "Options" opens the dialog where the list's font and pages are chosen.
    m_print->showPrintingOptions = [this] {
        if (QAction *options = action(QStringLiteral("actMiscellaneousOptions")); options && options->isEnabled())
            editOptions(TOptionsForm::Printing);
    };
    m_updates = new TMainUpdates(settings, m_prompts, *this, [this] { return close(); });
    // The user manual: F1 anywhere, and the contents from the help menu.
    auto *help = new THelpManual(settings.programFolder, m_prompts, this);
    help->setObjectName(QStringLiteral("utlHelpManual"));
    connectActions();
    connect(m_catalogue.get(), &TCatalogue::statusChanged, this, [this] {
        if (m_recordsDeferred == 0)
            refreshStatus();
    });
    connect(m_catalogue.get(), &TCatalogue::headerChanged, this, [this] {
        const TColumnSpecs specs = TMovie::columnSpecs(m_settings);
        for (TRecordPanel *panel : {m_moviePanel, m_searchPanel}) {
            for (int cell : {int(MovieCol::Publisher), int(MovieCol::Flag1), int(MovieCol::Flag2), int(MovieCol::Flag3),
                             int(MovieCol::Flag4)})
                panel->setCaption(cell, specs.at(cell).caption);
            TMainPanels::showFlagRows(*panel, *m_catalogue);
        }
        m_filterBar->setFlagNames(m_settings.Header.FlagLabel);
    });
    connect(m_catalogue.get(), &TCatalogue::pictureCheckChanged, this,
            [this](bool on) { action(QStringLiteral("actMoviePictureShowBadLinks"))->setChecked(on); });
    for (TGrid *grid : m_catalogue->grids()) {
        connect(grid, &TGrid::rowSelected, this, [this] {
            if (m_recordsDeferred > 0)
                return;
            // The panels' own refills (the artist's movies, the borrower's loans) leave the status
            // to the end of the panels' filling.
            if (m_showingRecords) {
                m_statusWanted = true;
                return;
            }
            if (!showCurrentRecords())
                refreshStatus();
        });
        // A refill of a large list takes a moment: the busy cursor shows it, and the list is
        // painted once, when it is over.
        connect(grid, &TGrid::fillStarted, this, [this, grid](bool lockWindow) {
            m_prompts.busy(true);
            if (!lockWindow)
                return;
            ++m_paintingFrozen;
            // The grid's own views wait; the rest of the window, which the refill leaves as it
            // is, is not painted again for it.
            for (QWidget *view : {static_cast<QWidget *>(m_views.value(grid)),
                                  static_cast<QWidget *>(m_pictures.value(grid))}) {
                if (view && view->updatesEnabled()) {
                    view->setUpdatesEnabled(false);
                    m_frozenViews.append(view);
                }
            }
        });
        connect(grid, &TGrid::fillFinished, this, [this](bool lockWindow) {
            m_prompts.busy(false);
            if (lockWindow && m_paintingFrozen > 0 && --m_paintingFrozen == 0)
                resumePainting();
        });
    }
    qApp->installEventFilter(this);
    // A screen made smaller while the program runs is not refused, only warned of.
    for (QScreen *screen : QGuiApplication::screens()) {
        connect(screen, &QScreen::geometryChanged, this, [this](const QRect &geometry) {
            if (isVisible() && TMainRules::screenTooSmall(geometry.width(), geometry.height()))
                m_prompts.ask(TPromptKind::Error, TPromptButtons::Ok,
                              tr("Vido'Rama ne peut s'exécuter qu'en mode 800x600. Si vous laissez Windows dans "
                                 "cette configuration, l'affichage sera perturbé. Quittez Vido'Rama et reconfigurez "
                                 "l'affichage de Windows."));
        });
    }
    resize(1000, 700);
    m_layout->restoreWindow();
    refreshStatus();
}

TMain::~TMain()
{
    qApp->removeEventFilter(this);
}

void TMain::buildActions()
{
    for (const TMainActionSpec &spec : TMainActions::all()) {
        auto *a = new QAction(tr(spec.caption), this);
        a->setObjectName(QString::fromLatin1(spec.name));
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
        for (const QKeySequence &key : QKeySequence::keyBindings(standard)) {
            if (!keys.contains(key))
                keys.append(key);
        }
        a->setShortcuts(keys);
    }
    action(QStringLiteral("actMoviePictureShowBadLinks"))->setCheckable(true);
    action(QStringLiteral("actArtistPictureShowBadLinks"))->setCheckable(true);
    auto *printDatabase = new QAction(tr("Imprimer..."), this);
    printDatabase->setObjectName(QStringLiteral("actFilePrintDatabase"));
    printDatabase->setEnabled(false);
    m_actions.insert(printDatabase->objectName(), printDatabase);
    for (QAction *a : std::as_const(m_actions))
        TMainActionLooks::apply(*a);
}

void TMain::buildMenus()
{
    for (const char *caption : TMainActions::menus()) {
        QMenu *menu = menuBar()->addMenu(tr(caption));
        m_menus.insert(QString::fromUtf8(caption), menu);
    }
    QHash<QString, QMenu *> submenus;
    for (const TMainActionSpec &spec : TMainActions::all()) {
        QMenu *menu = m_menus.value(QString::fromUtf8(spec.menu));
        if (!menu)
            continue;
        if (*spec.submenu) {
            const QString key = QString::fromUtf8(spec.menu) + QLatin1Char('/') + QString::fromUtf8(spec.submenu);
            QMenu *sub = submenus.value(key);
            if (!sub) {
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
    auto *filterLayout = static_cast<QHBoxLayout *>(m_toolPanel->filterPanel()->layout());
    const QList<QWidget *> filterControls = m_filterBar->filterControls();
    for (int i = 0; i < filterControls.size(); ++i)
        filterLayout->insertWidget(i, filterControls.at(i));
    const QList<std::pair<TMainTab, TQuickFilterBar::Switches>> switches = {
        {TMainTab::Movies, TQuickFilterBar::Switches::Movies},
        {TMainTab::Artists, TQuickFilterBar::Switches::Artists},
        {TMainTab::Loans, TQuickFilterBar::Switches::Loans}};
    for (const auto &[tab, kind] : switches) {
        for (QWidget *control : m_filterBar->switches(kind))
            m_toolPanel->addToTab(tab, control);
    }
    connect(m_filterBar, &TQuickFilterBar::filterChanged, this, &TMain::runQuickFilter);
    connect(m_filterBar, &TQuickFilterBar::cleared, this, [this] { m_tabs->setFocus(); });
}

void TMain::searchMovies()
{
    TCatalogue &c = *m_catalogue;
    TSearchType type = TSearchType::New;
    if (!c.search.isEmpty()) {
        const std::optional<TSearchType> chosen = TSearchExistsForm::ask(this);
        if (!chosen)
            return;
        type = *chosen;
        // A new search empties the result at once: a cancelled dialog leaves it empty.
        if (type == TSearchType::New) {
            c.clearSearch();
            refreshStatus();
        }
    }
    TSearchMovieForm form(m_settings, m_prompts, cataloguePanelContext(c, TViewCode::SearchResult), this);
    {
        const TBusyScope busy(m_prompts);
        form.setValueLists(TSearchValueLists::gather(c.movies, c.artists, c.loans, c.borrowers));
        form.reset();
    }
    if (form.exec() != QDialog::Accepted)
        return;
    const TBusyScope busy(m_prompts);
    const TRecordsShownOnce once(*this);
    const int selected = c.searchMovies(form.criteria(), type);
    if (type == TSearchType::Refine ? selected == 0 : c.search.isEmpty())
        m_prompts.ask(TPromptKind::Information, TPromptButtons::Ok,
                      tr("Aucun film ne correspond aux critères de recherche que vous avez spécifiés."));
    setCurrentTab(TMainTab::Search);
}

void TMain::runQuickFilter(bool loansOnly)
{
    const TBusyScope busy(m_prompts);
    const TPaintedOnce painted(*this);
    const TRecordsShownOnce once(*this);
    m_catalogue->quickFilter.state = m_filterBar->state();
    m_filterBar->setNothingShown(m_catalogue->applyQuickFilter(loansOnly));
}

QWidget *TMain::listSide(TGrid &grid)
{
    auto *side = new QWidget;
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *stack = new QStackedWidget;
    auto *view = new TGridView;
    view->setObjectName(grid.name());
    view->setGrid(&grid);
    view->setContextMenu(popupMenu(grid));
    stack->addWidget(view);
    m_views.insert(&grid, view);
    connect(view, &TGridView::doubleClicked, this, [this, &grid](int) { gridDoubleClicked(grid); });
    connect(view, &TGridView::keyPressed, this, [this, &grid](QKeyEvent *event) { gridKey(grid, event); });
    connect(view, &TGridView::hintChanged, this, [this](const QString &hint) { m_hint->setText(hint); });

    // The movies, the artists and the search result can also be shown as pictures.
    TCatalogue &c = *m_catalogue;
    bool *pictureMode = &grid == &c.grdMovies      ? &m_settings.MoviesPictureGrid
                        : &grid == &c.grdArtists   ? &m_settings.ArtistsPictureGrid
                        : &grid == &c.grdMoviesSearch ? &m_settings.MoviesSearchPictureGrid
                                                      : nullptr;
    if (pictureMode) {
        auto *pictures = new TGridPicture;
        pictures->setObjectName(grid.name() + QStringLiteral("Picture"));
        pictures->setRatio(pictureRatio);
        pictures->setPictureSize(m_settings.PictureSize);
        pictures->setPictureMargin(m_settings.PictureMargin);
        pictures->setGradientSelection(true);
        pictures->setSelectionScheme(TScheme(m_settings.SelectionScheme));
        pictures->setSelectionColor(m_settings.SelectionColor);
        pictures->setGrid(&grid);
        pictures->setNoPicture(TGridPicture::defaultNoPicture());
        pictures->setBadPicture(TGridPicture::defaultBadPicture());
        pictures->setMultiSelect(true);
        pictures->setContextMenu(view->contextMenu());
        pictures->setPathResolver(
            [this](const QString &path) { return TPaths::makeAbsolute(path, m_settings.programFolder); });
        connect(pictures, &TGridPicture::doubleClicked, this, [this, &grid] { gridDoubleClicked(grid); });
        connect(pictures, &TGridPicture::keyPressed, this, [this, &grid](QKeyEvent *event) { gridKey(grid, event); });
        stack->addWidget(pictures);
        m_pictures.insert(&grid, pictures);
        auto *toggle = new QToolButton;
        const QString base = grid.name().mid(3);
        toggle->setObjectName(QStringLiteral("btn") + base + QStringLiteral("Switch"));
        toggle->setCheckable(true);
        showPictureSwitchTexts(*toggle);
        toggle->setChecked(*pictureMode);
        stack->setCurrentIndex(*pictureMode ? 1 : 0);
        connect(toggle, &QToolButton::toggled, this, [this, stack, pictureMode, pictures, &grid](bool on) {
            const TBusyScope busy(m_prompts);
            *pictureMode = on;
            stack->setCurrentIndex(on ? 1 : 0);
            // Either view opens on the current record, selected as it was.
            if (on) {
                pictures->LayoutTiles();
                grid.SyncPictureSelection();
                pictures->revealRecord(grid.RecordAt(grid.currentRow()));
            } else {
                grid.RevealSelection();
            }
            stack->currentWidget()->setFocus();
        });
        const TMainTab tab = &grid == &c.grdMovies    ? TMainTab::Movies
                             : &grid == &c.grdArtists ? TMainTab::Artists
                                                      : TMainTab::Search;
        m_toolPanel->addToTab(tab, toggle);
    }
    layout->addWidget(stack);
    return side;
}

QMenu *TMain::popupMenu(TGrid &grid)
{
    TCatalogue &c = *m_catalogue;
    auto *menu = new QMenu(this);
    const auto add = [this, menu](const char *name) {
        if (QAction *a = action(QString::fromLatin1(name)))
            menu->addAction(a);
    };
    const bool movies = &grid == &c.grdMovies || &grid == &c.grdMoviesSearch || &grid == &c.grdArtistMovies;
    if (&grid == &c.grdMovies) {
        menu->setObjectName(QStringLiteral("mnpMovie"));
        for (const char *name : {"actMovieAdd", "actMovieDelete", "actMovieUpdate", "actMovieDuplicate", "actMovieTransfer",
                                 "actMoviePrint", "actMovieLoan", "actMovieLoanEdit", "actMovieLoanClose", "actMovieReserve",
                                 "actMovieCancelReservation"})
            add(name);
    } else if (&grid == &c.grdArtistMovies) {
        menu->setObjectName(QStringLiteral("mnpMovieArtist"));
        for (const char *name : {"actMovieAdd", "actArtistMovieDelete", "actArtistMovieUpdate", "actArtistMovieDuplicate",
                                 "actArtistMovieTransfer", "actArtistMoviePrint", "actArtistMovieLoan",
                                 "actArtistMovieLoanEdit", "actArtistMovieLoanClose", "actArtistMovieReserve",
                                 "actArtistMovieCancelReservation"})
            add(name);
    } else if (&grid == &c.grdMoviesSearch) {
        menu->setObjectName(QStringLiteral("mnpMovieSearch"));
        for (const char *name : {"actMovieSearchUpdate", "actMovieSearchDuplicate", "actMovieSearchTransfer",
                                 "actMovieSearchPrint", "actMovieSearchLoan", "actMovieSearchLoanEdit",
                                 "actMovieSearchLoanClose", "actMovieSearchReserve", "actMovieSearchCancelReservation"})
            add(name);
    } else if (&grid == &c.grdArtists) {
        menu->setObjectName(QStringLiteral("mnpArtist"));
        for (const char *name : {"actArtistAdd", "actArtistDelete", "actArtistUpdate"})
            add(name);
    } else if (&grid == &c.grdLoans) {
        menu->setObjectName(QStringLiteral("mnpLoan"));
        for (const char *name : {"actLoanAdd", "actLoanDelete", "actLoanUpdate", "actLoanClose"})
            add(name);
    } else if (&grid == &c.grdBorrowerLoans) {
        menu->setObjectName(QStringLiteral("mnpLoanBorrower"));
        for (const char *name : {"actLoanAdd", "actBorrowerLoanDelete", "actBorrowerLoanUpdate", "actBorrowerLoanClose"})
            add(name);
    } else {
        menu->setObjectName(QStringLiteral("mnpBorrower"));
        for (const char *name : {"actBorrowerAdd", "actBorrowerDelete", "actBorrowerUpdate", "actBorrowerCloseLoans",
                                  "actBorrowerSendReminder"})
            add(name);
    }
    if (movies) {
        QMenu *lendTo = menu->addMenu(tr("Prêter à"));
        QMenu *reserveTo = menu->addMenu(tr("Réserver à"));
        const QString infix = &grid == &c.grdMovies ? QStringLiteral("Movie")
                              : &grid == &c.grdArtistMovies ? QStringLiteral("ArtistMovie")
                                                            : QStringLiteral("MovieSearch");
        connect(menu, &QMenu::aboutToShow, this, [this, lendTo, reserveTo, infix, &grid, &c] {
            lendTo->clear();
            reserveTo->clear();
            // Lending to someone is offered for movies not lent, reserving for movies not reserved.
            const TMainRules::TMovieSelectionState state = TMainRules::movieSelectionState(c.selectedMovies(grid));
            const bool lending = m_settings.LoanMode && m_settings.LoanTo;
            lendTo->menuAction()->setVisible(lending && state.notLent > 0);
            reserveTo->menuAction()->setVisible(lending && m_settings.Reservation && state.notReserved > 0);
            if (!lending)
                return;
            const QStringList names = c.reservations.borrowerNames();
            for (int i = 0; i < names.size(); ++i) {
                QAction *lend = lendTo->addAction(names.at(i));
                lend->setObjectName(QStringLiteral("mnp%1LoanToBorrower%2").arg(infix).arg(i));
                connect(lend, &QAction::triggered, this, [this, &c, &grid, name = names.at(i)] {
                    c.loanDatabase.lendTo(c.selectedMovies(grid), name);
                    refreshStatus();
                });
                QAction *reserve = reserveTo->addAction(names.at(i));
                reserve->setObjectName(QStringLiteral("mnp%1ReserveToBorrower%2").arg(infix).arg(i));
                connect(reserve, &QAction::triggered, this, [this, &c, &grid, name = names.at(i)] {
                    c.reservations.reserveTo(c.selectedMovies(grid), name);
                    refreshStatus();
                });
            }
        });
    }
    QMenu *selection = menu->addMenu(tr("Sélection"));
    // Each selection command is followed by a refill and the grid's current record.
    const auto selectionCommand = [this, &grid, selection](const QString &caption, void (TGrid::*command)()) {
        connect(selection->addAction(caption), &QAction::triggered, this, [this, &grid, command] {
            const TBusyScope busy(m_prompts);
            const TRecordsShownOnce once(*this);
            (grid.*command)();
            m_catalogue->refill(grid);
        });
    };
    selectionCommand(tr("Tout sélectionner"), &TGrid::SelectAll);
    selectionCommand(tr("Tout désélectionner"), &TGrid::ClearSelection);
    selectionCommand(tr("Inverser la sélection"), &TGrid::InvertSelection);
    selection->addSeparator();
    QAction *copy = selection->addAction(tr("Copier la sélection"));
    copy->setStatusTip(tr("Copie dans le presse papier les cellules sélectionnées afin de pouvoir les coller dans un "
                          "tableur par exemple"));
    connect(copy, &QAction::triggered, this, [this, &grid] {
        if (TGridView *view = m_views.value(&grid))
            view->CopyToClipboard();
    });
    return menu;
}

void TMain::gridDoubleClicked(TGrid &grid)
{
    showCurrentRecords();
    TCatalogue &c = *m_catalogue;
    const TMainRules::TPermissions allowed = TMainRules::permissions(m_settings);
    TGridRow *current = grid.RecordAt(grid.currentRow());
    const auto openOrEdit = [this](bool locked, const char *update, const auto &view) {
        QAction *edit = action(QString::fromLatin1(update));
        if (!m_settings.ShowDetails || locked)
            view();
        else if (edit && edit->isEnabled())
            edit->trigger();
    };
    // The record of a companion grid shown on its own tab, selected alone.
    const auto showOnTab = [this](TMainTab tab, TGrid &target, const void *record) {
        const int row = target.RowOfObject(record);
        if (row < 0)
            return;
        setCurrentTab(tab);
        target.ClearSelection();
        target.SetRowSelected(row, true);
        target.setCurrentRow(row);
        target.RevealSelection();
        showCurrentRecords();
        refreshStatus();
    };
    const auto sourceOf = [](TGridRow *row) -> TMovie * {
        auto *movie = dynamic_cast<TMovie *>(row);
        return movie && movie->SourceMovie ? movie->SourceMovie : movie;
    };
    if (&grid == &c.grdMovies) {
        if (auto *movie = dynamic_cast<TMovie *>(current))
            openOrEdit(!allowed.movieChanges, "actMovieUpdate",
                       [&] { TViewMovieForm::show(*movie, c, TViewCode::Movies, this); });
    } else if (&grid == &c.grdArtistMovies || &grid == &c.grdMoviesSearch) {
        TMovie *movie = sourceOf(current);
        if (!movie)
            return;
        const bool search = &grid == &c.grdMoviesSearch;
        if (m_settings.AllowsDirectUpdate && allowed.movieChanges) {
            TEditMovieForm::updateMovies(c, grid, search ? TViewCode::SearchResult : TViewCode::Artists, this);
            showCurrentRecords();
            refreshStatus();
        } else if (search && !m_settings.ShowDetails) {
            TViewMovieForm::show(*movie, c, TViewCode::SearchResult, this);
        } else {
            showOnTab(TMainTab::Movies, c.grdMovies, movie);
        }
    } else if (&grid == &c.grdBorrowerLoans) {
        auto *loan = dynamic_cast<TLoan *>(current);
        if (!loan)
            return;
        if (m_settings.AllowsDirectUpdate && allowed.loanChanges && c.loanDialog)
            c.loanDatabase.modify(c.selectedLoans(c.grdBorrowerLoans));
        else
            showOnTab(TMainTab::Loans, c.grdLoans, loan->SourceLoan ? loan->SourceLoan : loan);
    } else if (&grid == &c.grdArtists) {
        if (auto *artist = dynamic_cast<TArtist *>(current))
            openOrEdit(!allowed.artistChanges, "actArtistUpdate",
                       [&] {
                           TViewArtistForm::view(*artist, m_settings, cataloguePanelContext(c, TViewCode::Artists),
                                                 this);
                       });
    } else if (&grid == &c.grdBorrowers) {
        if (auto *borrower = dynamic_cast<TBorrower *>(current))
            openOrEdit(!allowed.borrowerChanges, "actBorrowerUpdate",
                       [&] { TViewBorrowerForm::view(*borrower, this); });
    } else if (&grid == &c.grdLoans) {
        if (auto *loan = dynamic_cast<TLoan *>(current))
            openOrEdit(!allowed.loanChanges, "actLoanUpdate", [&] { TViewLoanForm::view(*loan, this); });
    }
}

void TMain::gridKey(TGrid &grid, QKeyEvent *event)
{
    TCatalogue &c = *m_catalogue;
    if (event->modifiers() != Qt::NoModifier)
        return;
    const QString prefix = &grid == &c.grdMovies      ? QStringLiteral("actMovie")
                           : &grid == &c.grdArtists   ? QStringLiteral("actArtist")
                           : &grid == &c.grdLoans     ? QStringLiteral("actLoan")
                           : &grid == &c.grdBorrowers ? QStringLiteral("actBorrower")
                                                      : QString();
    if (event->key() == Qt::Key_Space) {
        if (&grid == &c.grdMoviesSearch || !prefix.isEmpty())
            gridDoubleClicked(grid);
        return;
    }
    if (prefix.isEmpty())
        return;
    QAction *a = nullptr;
    if (event->key() == Qt::Key_Insert)
        a = action(prefix + QStringLiteral("Add"));
    else if (event->key() == Qt::Key_Delete)
        a = action(prefix + QStringLiteral("Delete"));
    if (a && a->isEnabled())
        a->trigger();
}

void TMain::showPictureSwitchTexts(QToolButton &toggle)
{
    toggle.setText(tr("Mode image"));
    toggle.setToolTip(tr("Affichage sous forme de liste ou d'images"));
}

QStringList TMain::moviePanelPageCaptions()
{
    return {tr("Général"), tr("Détails"), tr("Caractéristiques")};
}

void TMain::retranslatePanels()
{
    const TColumnSpecs movieColumns = TMovie::columnSpecs(m_settings);
    for (TRecordPanel *panel : {m_moviePanel, m_searchPanel})
        panel->retranslate(tr("Film courant"), movieColumns, moviePanelPageCaptions());
    m_artistPanel->retranslate(tr("Artiste courant"), TArtist::columnSpecs(m_settings), {});
    m_loanPanel->retranslate(tr("Prêt courant"), TLoan::columnSpecs(), {});
    m_borrowerPanel->retranslate(tr("Emprunteur courant"), TBorrower::columnSpecs(), {});
    for (TRecordPanel *panel : {m_moviePanel, m_searchPanel, m_artistPanel, m_loanPanel, m_borrowerPanel})
        TMainPanels::retranslate(*panel, *m_catalogue);
    showCurrentRecords();
}

void TMain::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pcPrincipal"));
    TCatalogue &c = *m_catalogue;
    const TColumnSpecs movieColumns = TMovie::columnSpecs(m_settings);
    using namespace MovieCol;
    const QStringList moviePageCaptions = moviePanelPageCaptions();
    const QList<TRecordPanel::Page> moviePages = {
        {moviePageCaptions.at(0),
         {Director, Title, OriginalTitle, Rating, Category, MediaType, Characteristics, Nationality, Code, Number,
          Duration, RegionCode, TheatricalYear, PublishedYear, Publisher, Location, AcquisitionDate, CostDisplay,
          QuoteDisplay, Flag1, Flag2, Flag3, Flag4, Reserved, FutureBorrower}},
        {moviePageCaptions.at(1), {Weight, Dimensions, Comments, Summary, ArtistLastName}},
        {moviePageCaptions.at(2), {Language, Format, Subtitle, Bonus, DiscNb, AspectRatio}},
    };
    const auto addTab = [this](const QString &name, const QString &caption, QWidget *list, QWidget *panel,
                               TWindowRect TConfiguration::*rect) {
        auto *splitter = new QSplitter(Qt::Horizontal);
        splitter->addWidget(list);
        splitter->addWidget(panel);
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 1);
        m_tabs->addTab(splitter, caption);
        splitter->setObjectName(name);
        m_layout->addSplitter(splitter, rect, TMainLayout::SecondPane::RecordSide);
    };
    const auto addSideSplitter = [this](QSplitter *splitter, const QString &name, TWindowRect TConfiguration::*rect) {
        splitter->setObjectName(name);
        m_layout->addSplitter(splitter, rect, TMainLayout::SecondPane::Other);
    };
    m_moviePanel = new TRecordPanel(tr("Film courant"), movieColumns, moviePages);
    m_moviePanel->setObjectName(QStringLiteral("pnlMovie"));
    const auto moviePictures = [this] { return m_settings.moviePictureFolder(); };
    m_moviePanel->addPanels(cataloguePanelContext(c, TViewCode::Movies), true, moviePictures);
    TMainPanels::setUpMoviePanel(*m_moviePanel, c, c.grdMovies, TViewCode::Movies, this);
    addTab(QStringLiteral("tsMovie"), tr("Films"), listSide(c.grdMovies), m_moviePanel, &TConfiguration::MovieSplitRect);

    const TColumnSpecs artistColumns = TArtist::columnSpecs(m_settings);
    QList<int> artistCells;
    for (int i = 0; i < artistColumns.size(); ++i) {
        if (i != ArtistCol::Picture && i != ArtistCol::Link)
            artistCells.append(i);
    }
    m_artistPanel = new TRecordPanel(tr("Artiste courant"), artistColumns, {{QString(), artistCells}});
    m_artistPanel->setObjectName(QStringLiteral("pnlArtist"));
    TMainPanels::setUpArtistPanel(*m_artistPanel, c);
    m_artistPanel->addPanels(cataloguePanelContext(c, TViewCode::Artists), false,
                             [this] { return m_settings.ArtistPictureFolder; });
    auto *artistSide = new QSplitter(Qt::Vertical);
    artistSide->addWidget(m_artistPanel);
    artistSide->addWidget(listSide(c.grdArtistMovies));
    addSideSplitter(artistSide, QStringLiteral("spltArtist2"), &TConfiguration::Artist2SplitRect);
    addTab(QStringLiteral("tsArtist"), tr("Artistes"), listSide(c.grdArtists), artistSide,
           &TConfiguration::ArtistSplitRect);

    const auto allCells = [](const TColumnSpecs &columns) {
        QList<int> cells;
        for (int i = 0; i < columns.size(); ++i)
            cells.append(i);
        return cells;
    };
    const TColumnSpecs loanColumns = TLoan::columnSpecs();
    m_loanPanel = new TRecordPanel(tr("Prêt courant"), loanColumns, {{QString(), allCells(loanColumns)}});
    m_loanPanel->setObjectName(QStringLiteral("pnlLoan"));
    TMainPanels::setUpLoanPanel(*m_loanPanel, c, this);
    addTab(QStringLiteral("tsLoan"), tr("Prêts"), listSide(c.grdLoans), m_loanPanel, &TConfiguration::LoanSplitRect);
    const TColumnSpecs borrowerColumns = TBorrower::columnSpecs();
    m_borrowerPanel =
        new TRecordPanel(tr("Emprunteur courant"), borrowerColumns, {{QString(), allCells(borrowerColumns)}});
    m_borrowerPanel->setObjectName(QStringLiteral("pnlBorrower"));
    TMainPanels::setUpBorrowerPanel(*m_borrowerPanel, c);
    auto *borrowerSide = new QSplitter(Qt::Vertical);
    borrowerSide->addWidget(m_borrowerPanel);
    borrowerSide->addWidget(listSide(c.grdBorrowerLoans));
    addSideSplitter(borrowerSide, QStringLiteral("spltBorrower2"), &TConfiguration::Borrower2SplitRect);
    addTab(QStringLiteral("tsBorrower"), tr("Emprunteurs"), listSide(c.grdBorrowers), borrowerSide,
           &TConfiguration::BorrowerSplitRect);

    m_searchPanel = new TRecordPanel(tr("Film courant"), movieColumns, moviePages);
    m_searchPanel->setObjectName(QStringLiteral("pnlMovieSearch"));
    m_searchPanel->addPanels(cataloguePanelContext(c, TViewCode::SearchResult), true, moviePictures);
    TMainPanels::setUpMoviePanel(*m_searchPanel, c, c.grdMoviesSearch, TViewCode::SearchResult, this);
    addTab(QStringLiteral("tsMovieSearch"), tr("Recherche"), listSide(c.grdMoviesSearch), m_searchPanel,
           &TConfiguration::MovieSearchSplitRect);
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { refreshStatus(); });
}

void TMain::buildStatusBar()
{
    m_hint = new QLabel;
    m_hint->setObjectName(QStringLiteral("pnlHint"));
    m_hint->setToolTip(tr("Texte d'aide sur l'élément survolé par le curseur de la souris"));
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
    statusBar()->addWidget(m_hint, 1);
    statusBar()->addWidget(m_gauge);
    statusBar()->addPermanentWidget(m_counter);
    statusBar()->addPermanentWidget(m_database);
    statusBar()->addPermanentWidget(issue);
    m_prompts.setProgressBar(m_gauge);
}

TGrid &TMain::gridOf(TMainTab tab)
{
    TCatalogue &c = *m_catalogue;
    switch (tab) {
    case TMainTab::Artists: return c.grdArtists;
    case TMainTab::Loans: return c.grdLoans;
    case TMainTab::Borrowers: return c.grdBorrowers;
    case TMainTab::Search: return c.grdMoviesSearch;
    case TMainTab::Movies: break;
    }
    return c.grdMovies;
}

TMainTab TMain::currentTab() const
{
    return TMainTab(m_tabs ? m_tabs->currentIndex() : 0);
}

void TMain::setCurrentTab(TMainTab tab)
{
    m_tabs->setCurrentIndex(int(tab));
}

QList<TMovie *> TMain::selectedMovies(TGrid &grid)
{
    return m_catalogue->selectedMovies(grid);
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
        m_builtActions.insert(QString::fromLatin1(name));
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("actFileNew", [&c] { c.movieDatabase.newDatabase(); });
    on("actFileOpen", [this, &c] { whileLoading([&c] { c.movieDatabase.openChosen(); }); });
    on("actFileMerge", [&c] { c.movieDatabase.merge(); });
    on("actFileSave", [this, &c] { showSaved(c.movieDatabase.save()); });
    on("actFileSaveAs", [this, &c] { showSaved(c.movieDatabase.saveAs()); });
    for (int i = 1; i <= 5; ++i) {
        m_builtActions.insert(QStringLiteral("actFileRecentBase%1").arg(i));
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
        m_saveOnQuit = false;
        close();
    });
    on("actFileUnlockDatabases", [this] {
        m_settings.unlock(m_prompts);
        refreshStatus();
    });
    on("actFileBackup", [this] {
        if (!m_backupForm)
            m_backupForm = new TBackupForm(m_settings.programFolder, m_prompts, this);
        if (m_backupForm->exec() != QDialog::Accepted)
            return;
        TDatabaseBackup(m_settings.programFolder, m_prompts).RunBackup(m_backupForm->request());
    });

    m_exchange = new TMainExchange(*this);
    for (const QString &name : m_exchange->connectActions())
        m_builtActions.insert(name);
    m_reminders = new TMainReminders(*this);
    for (const QString &name : m_reminders->connectActions())
        m_builtActions.insert(name);
    m_webLookup = new TMainWebLookup(*this);
    for (const QString &name : m_webLookup->connectActions())
        m_builtActions.insert(name);

    for (const auto &[prefix, grid] : movieCommandGrids())
        runMovieCommand(prefix, *grid);
    on("actMovieAdd", [this, &c] {
        if (TEditMovieForm::addMovie(c, this))
            setCurrentTab(TMainTab::Movies);
        showCurrentRecords();
        refreshStatus();
    });
    on("actMovieDeleteAll", [&c] { c.movieDatabase.deleteAll(); });
    on("actMoviePictureShowBadLinks",
       [this, &c] { c.pictures.showInvalidLinks(action(QStringLiteral("actMoviePictureShowBadLinks"))->isChecked()); });
    on("actMoviePictureRepairBadLinks", [&c] { c.pictures.repairInvalidLinks(); });
    on("actMoviePictureDeleteBadLinks", [&c] { c.pictures.deleteInvalidLinks(); });
    on("actMoviePictureDeleteAllLinks", [&c] { c.pictures.deleteAllLinks(); });
    on("actMovieSearchDeleteAll", [this, &c] {
        if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                          tr("Vous avez demandé l'effacement du résultat de la recherche. Voulez-vous continuer ?"))
            != TPromptAnswer::Yes)
            return;
        c.clearSearch();
        refreshStatus();
    });
    on("actMovieSearchSearchMovie", [this] { searchMovies(); });

 on("actLoanAdd", [&c] { c.loanDatabase.lend(QList<TMovie *>()); });
    on("actLoanUpdate", [&c] { c.loanDatabase.modify(c.selectedLoans(c.grdLoans)); });
    on("actBorrowerAdd", [&c] { c.borrowerDatabase.add(); });
    on("actBorrowerUpdate", [&c] { c.borrowerDatabase.modify(c.selectedBorrowers()); });
    on("actArtistAdd", [&c] { c.addArtist(); });
    on("actArtistUpdate", [&c] { c.modifyArtists(); });
    on("actLoanClose", [&c] { c.loanDatabase.close(c.selectedLoans(c.grdLoans)); });
    on("actLoanDelete", [&c] { c.loanDatabase.remove(c.selectedLoans(c.grdLoans)); });
    on("actLoanDeleteAll", [&c] { c.loanDatabase.removeAll(); });
    on("actBorrowerLoanUpdate", [&c] { c.loanDatabase.modify(c.selectedLoans(c.grdBorrowerLoans)); });
    on("actBorrowerLoanClose", [&c] { c.loanDatabase.close(c.selectedLoans(c.grdBorrowerLoans)); });
    on("actBorrowerLoanDelete", [&c] { c.loanDatabase.remove(c.selectedLoans(c.grdBorrowerLoans)); });
    on("actBorrowerDelete", [&c] { c.borrowerDatabase.remove(c.selectedBorrowers()); });
    on("actBorrowerDeleteAll", [&c] { c.borrowerDatabase.removeAll(); });
    on("actBorrowerCloseLoans", [&c] { c.borrowerDatabase.closeLoans(c.selectedBorrowers()); });
    on("actArtistDelete", [&c] { c.artistDatabase.deleteArtists(c.selectedArtists()); });
    on("actArtistDeleteAll", [&c] { c.artistDatabase.deleteAll(); });
    on("actArtistCreateDatabase", [&c] { c.artistDatabase.fillFromMovies(); });
    on("actArtistPurgeDatabase", [&c] { c.artistDatabase.purge(); });
    on("actArtistPictureShowBadLinks", [this, &c] {
        c.artistDatabase.setHighlightMode(action(QStringLiteral("actArtistPictureShowBadLinks"))->isChecked() ? 1 : 0);
    });
    on("actArtistPictureRepairBadLinks", [&c] { c.artistDatabase.repairPictureLinks(); });
    on("actArtistPictureDeleteBadLinks", [&c] { c.artistDatabase.deleteInvalidPictureLinks(); });
    on("actArtistPictureDeleteAllLinks", [&c] { c.artistDatabase.deleteAllPictureLinks(); });

    on("actFilePrintMovie", [this] { m_print->printList(TListKind::Movies); });
    on("actFilePrintMovieSelection", [this] { m_print->printList(TListKind::Search); });
    on("actFilePrintArtist", [this] { m_print->printList(TListKind::Artists); });
    on("actFilePrintLoan", [this] { m_print->printList(TListKind::Loans); });
    on("actFilePrintBorrower", [this] { m_print->printList(TListKind::Borrowers); });
    on("actFilePrintDatabase", [this] {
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
            const TRecordsShownOnce once(*this);
            TReplaceCommand::run(c, choice->request, choice->filteredOnly);
        }
    });
    on("actFileInformations", [this, &c] { TInformationsForm(c, this).exec(); });
    on("actMiscellaneousBonus", [this, &c] { TOptionsBonusForm::edit(m_settings.Bonus, c.movies, m_prompts, this); });
    on("actHelpHelp", [this] { findChild<THelpManual *>(QStringLiteral("utlHelpManual"))->open(QStringLiteral("index")); });
    on("actHelpAbout", [this] { about(); });
    on("actHelpCheckUpdates", [this] { m_updates->checkNow(false); });
    on("actHelpShowMainPage", [this] { m_updates->showPage(TCheckUpdates::Page::Main); });
    on("actHelpShowSoftwarePage", [this] { m_updates->showPage(TCheckUpdates::Page::Software); });
    on("actHelpShowDonationPage", [this] { m_updates->showPage(TCheckUpdates::Page::Donation); });
}

QList<std::pair<QString, TGrid *>> TMain::movieCommandGrids()
{
    TCatalogue &c = *m_catalogue;
    return {{QStringLiteral("actMovie"), &c.grdMovies},
            {QStringLiteral("actMovieSearch"), &c.grdMoviesSearch},
            {QStringLiteral("actArtistMovie"), &c.grdArtistMovies}};
}

void TMain::runMovieCommand(const QString &prefix, TGrid &grid)
{
    TCatalogue &c = *m_catalogue;
    // A command may refill several grids and select many movies again: the panels and the status
    // follow once, at its end.
    const auto on = [&](const QString &name, auto slot) {
        if (QAction *a = action(prefix + name)) {
            m_builtActions.insert(prefix + name);
            connect(a, &QAction::triggered, this, [this, slot] {
                const TRecordsShownOnce once(*this);
                slot();
            });
        }
    };
    on(QStringLiteral("Delete"), [&c, &grid] { c.movieDatabase.deleteMovies(c.selectedMovies(grid)); });
    on(QStringLiteral("Update"), [this, &c, &grid] {
        const TViewCode code = &grid == &c.grdMoviesSearch   ? TViewCode::SearchResult
                               : &grid == &c.grdArtistMovies ? TViewCode::Artists
                                                             : TViewCode::Movies;
        TEditMovieForm::updateMovies(c, grid, code, this);
    });
    on(QStringLiteral("Duplicate"), [&c, &grid] { c.movieDatabase.duplicate(c.selectedMovies(grid), &grid); });
    on(QStringLiteral("Print"), [this, &grid] { m_print->printSheets(grid); });
    on(QStringLiteral("Transfer"), [&c, &grid] { c.movieDatabase.transfer(c.selectedMovies(grid)); });
    on(QStringLiteral("CancelReservation"), [&c, &grid] { c.movieDatabase.cancelReservations(c.selectedMovies(grid)); });
    on(QStringLiteral("Loan"), [&c, &grid] { c.loanDatabase.lend(c.selectedMovies(grid)); });
    on(QStringLiteral("Reserve"), [&c, &grid] { c.reservations.reserve(c.selectedMovies(grid)); });
    on(QStringLiteral("LoanEdit"), [&c, &grid] {
        QList<TLoan *> lent;
        for (TMovie *movie : c.selectedMovies(grid)) {
            TMovie *source = movie->SourceMovie ? movie->SourceMovie : movie;
            if (source->Loaned && source->CurrentLoan)
                lent.append(source->CurrentLoan);
        }
        c.loanDatabase.modify(lent);
    });
    on(QStringLiteral("LoanClose"), [&c, &grid] {
        QList<TLoan *> open;
        for (TMovie *movie : c.selectedMovies(grid)) {
            TMovie *source = movie->SourceMovie ? movie->SourceMovie : movie;
            if (source->Loaned && source->CurrentLoan)
                open.append(source->CurrentLoan);
        }
        c.loanDatabase.close(open);
    });
}

void TMain::resumePainting()
{
    if (m_paintingFrozen > 0 || m_paintingHeld > 0)
        return;
    for (const QPointer<QWidget> &view : std::exchange(m_frozenViews, {})) {
        if (view)
            view->setUpdatesEnabled(true);
    }
}

TMain::TPaintedOnce::TPaintedOnce(TMain &window) : m_window(window)
{
    ++m_window.m_paintingHeld;
}

TMain::TPaintedOnce::~TPaintedOnce()
{
    --m_window.m_paintingHeld;
    m_window.resumePainting();
}

TMain::TRecordsShownOnce::TRecordsShownOnce(TMain &window) : m_window(window)
{
    ++m_window.m_recordsDeferred;
}

TMain::TRecordsShownOnce::~TRecordsShownOnce()
{
    if (--m_window.m_recordsDeferred > 0)
        return;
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
    const QHash<QString, bool> states = TMainRules::commandStates(m_settings, counts, tab);
    for (auto it = states.begin(); it != states.end(); ++it) {
        if (QAction *a = action(it.key()))
            a->setEnabled(it.value());
    }
    action(QStringLiteral("actFileLockDatabases"))->setVisible(states.value(QStringLiteral("actFileLockDatabases")));
    action(QStringLiteral("actFileUnlockDatabases"))->setVisible(states.value(QStringLiteral("actFileUnlockDatabases")));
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
    const auto enable = [this](const QString &name, bool on) {
        if (QAction *a = action(name))
            a->setEnabled(on);
    };
    const QList<std::pair<QString, TGrid *>> movieGrids = movieCommandGrids();
    for (const auto &[prefix, movieGrid] : movieGrids) {
        const TGrid &grid = *movieGrid;
        const bool selected = !grid.selection().isEmpty() && !grid.isEmpty();
        for (const char *name : {"Delete", "Update", "Duplicate"})
            enable(prefix + QLatin1String(name), selected && allowed.movieChanges);
        enable(prefix + QStringLiteral("Transfer"), selected && allowed.movieChanges && bool(c.transferDialog));
        enable(prefix + QStringLiteral("Print"), selected && allowed.printing);
    }
    enable(QStringLiteral("actMovieDeleteAll"), counts.movies > 0 && allowed.movieChanges);
    enable(QStringLiteral("actMovieAdd"), allowed.movieChanges);
    enable(QStringLiteral("actMovieImport"), allowed.movieChanges);
    const bool loansAllowed = m_settings.LoanMode && allowed.loanChanges;
    const bool loanDialog = bool(c.loanDialog);
    enable(QStringLiteral("actLoanAdd"), loansAllowed && loanDialog);
    enable(QStringLiteral("actLoanUpdate"), loansAllowed && loanDialog && !c.grdLoans.selection().isEmpty());
    refreshLoanCommands(loansAllowed);
    const bool loanSelected = !c.grdLoans.selection().isEmpty() && !c.grdLoans.isEmpty();
    const auto anyOpen = [](const QList<TLoan *> &loans) {
        return std::any_of(loans.begin(), loans.end(), [](const TLoan *loan) { return loan->isOpen(); });
    };
    const bool openLoanSelected = anyOpen(c.selectedLoans(c.grdLoans));
    enable(QStringLiteral("actLoanClose"), loansAllowed && openLoanSelected);
    action(QStringLiteral("actLoanClose"))->setVisible(openLoanSelected);
    enable(QStringLiteral("actLoanDelete"), loansAllowed && loanSelected);
    enable(QStringLiteral("actLoanDeleteAll"), loansAllowed && counts.loans > 0);
    const bool borrowerLoanSelected =
        !c.grdBorrowerLoans.selection().isEmpty() && !c.grdBorrowerLoans.isEmpty();
    const bool openBorrowerLoanSelected = anyOpen(c.selectedLoans(c.grdBorrowerLoans));
    enable(QStringLiteral("actBorrowerLoanClose"), loansAllowed && openBorrowerLoanSelected);
    action(QStringLiteral("actBorrowerLoanClose"))->setVisible(openBorrowerLoanSelected);
    enable(QStringLiteral("actBorrowerLoanDelete"), loansAllowed && borrowerLoanSelected);
    enable(QStringLiteral("actBorrowerLoanUpdate"), loansAllowed && loanDialog && borrowerLoanSelected);
    const bool borrowersAllowed = m_settings.BorrowerMode && allowed.borrowerChanges;
    const bool borrowerSelected = !c.grdBorrowers.selection().isEmpty() && !c.grdBorrowers.isEmpty();
    enable(QStringLiteral("actBorrowerDelete"), borrowersAllowed && borrowerSelected);
    enable(QStringLiteral("actBorrowerAdd"), borrowersAllowed && bool(c.borrowerDialog));
    enable(QStringLiteral("actBorrowerUpdate"), borrowersAllowed && borrowerSelected && bool(c.borrowerDialog));
    bool borrowerWithOpenLoan = false;
    for (const TBorrower *borrower : c.selectedBorrowers()) {
        if ((borrowerWithOpenLoan = anyOpen(c.loans.loansOf(borrower->LastName(), borrower->FirstName()))))
            break;
    }
    enable(QStringLiteral("actBorrowerCloseLoans"), borrowersAllowed && borrowerWithOpenLoan);
    enable(QStringLiteral("actBorrowerDeleteAll"), borrowersAllowed && counts.borrowers > 0);
    enable(QStringLiteral("actMovieSearchDeleteAll"), counts.searchResults > 0);
    for (const char *name : {"actMoviePictureShowBadLinks", "actMoviePictureRepairBadLinks",
                             "actMoviePictureDeleteBadLinks", "actMoviePictureDeleteAllLinks"})
        enable(QString::fromLatin1(name), counts.movies > 0 && allowed.movieChanges);
    const bool artistsAllowed = m_settings.ArtistMode && allowed.artistChanges;
    enable(QStringLiteral("actArtistDelete"), artistsAllowed && !c.grdArtists.selection().isEmpty());
    enable(QStringLiteral("actArtistAdd"), artistsAllowed && bool(c.artistDialog));
    enable(QStringLiteral("actArtistImport"), m_settings.ArtistMode && allowed.movieChanges && !c.grdArtists.selection().isEmpty());
    enable(QStringLiteral("actArtistUpdate"), artistsAllowed && bool(c.artistDialog) && !c.grdArtists.selection().isEmpty());
    enable(QStringLiteral("actArtistDeleteAll"), artistsAllowed && counts.artists > 0);
    enable(QStringLiteral("actArtistCreateDatabase"), artistsAllowed && counts.movies > 0);
    enable(QStringLiteral("actArtistPurgeDatabase"), artistsAllowed && counts.artists > 0);
    // Showing the bad links changes no artist: the lock does not forbid it.
    enable(QStringLiteral("actArtistPictureShowBadLinks"), m_settings.ArtistMode && counts.artists > 0);
    for (const char *name : {"actArtistPictureRepairBadLinks", "actArtistPictureDeleteBadLinks",
                             "actArtistPictureDeleteAllLinks"})
        enable(QString::fromLatin1(name), artistsAllowed && counts.artists > 0);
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

void TMain::refreshLoanCommands(bool loansAllowed)
{
    TCatalogue &c = *m_catalogue;
    const TMainRules::TPermissions allowed = TMainRules::permissions(m_settings);
    const bool lending = m_settings.LoanMode;
    const bool reserving = lending && m_settings.Reservation;
    for (const auto &[prefix, grid] : movieCommandGrids()) {
        const TMainRules::TMovieSelectionState state = TMainRules::movieSelectionState(c.selectedMovies(*grid));
        // A command is shown only for the selected movies it applies to, and named for how many.
        const auto set = [&](const char *name, bool shown, bool enabled, bool several, const char *plural) {
            QAction *a = action(prefix + QLatin1String(name));
            if (!a)
                return;
            a->setVisible(shown);
            a->setEnabled(shown && enabled);
            if (*plural) {
                if (!a->property("singular").isValid())
                    a->setProperty("singular", a->text());
                a->setText(several ? tr(plural) : a->property("singular").toString());
            }
        };
        set("Loan", lending && state.notLent > 0, loansAllowed && bool(c.loanDialog), false, "");
        set("LoanEdit", lending && state.lent > 0, loansAllowed && bool(c.loanDialog), state.lent > 1,
            "&Modifier les prêts...");
        set("LoanClose", lending && state.lent > 0, loansAllowed, state.lent > 1, "&Clôturer les prêts");
        set("Reserve", reserving && state.notReserved > 0, loansAllowed && bool(c.reservationDialog), false, "");
        set("CancelReservation", reserving && state.reserved > 0, allowed.movieChanges, state.reserved > 1,
            "&Annuler les réservations");
    }
}

bool TMain::showCurrentRecords()
{
    // Refilling the artist's movies or the borrower's loans selects rows again, which comes back
    // here: the panels are filled once.
    if (m_showingRecords || m_recordsDeferred > 0)
        return false;
    m_showingRecords = true;
    m_statusWanted = false;
    const auto done = qScopeGuard([this] { m_showingRecords = false; });
    TCatalogue &c = *m_catalogue;
    const auto merged = [this](const QList<TMovie *> &movies) { return TMovie::merged(m_settings, movies); };
    const auto movie = merged(c.selectedMovies(c.grdMovies));
    m_moviePanel->showRecord(movie.get());
    const auto found = merged(c.selectedMovies(c.grdMoviesSearch));
    m_searchPanel->showRecord(found.get());
    const QList<TArtist *> artists = c.selectedArtists();
    m_artistPanel->showRecord(artists.isEmpty() ? nullptr : artists.first());
    const QList<TLoan *> loans = c.selectedLoans(c.grdLoans);
    m_loanPanel->showRecord(loans.isEmpty() ? nullptr : loans.first());
    const QList<TBorrower *> borrowers = c.selectedBorrowers();
    // The borrower panel shows what the loans of the selection hold: they are gathered first.
    c.showBorrowerLoans(borrowers);
    m_borrowerPanel->showRecord(borrowers.isEmpty() ? nullptr : borrowers.first());
    c.showArtistMovies(artists);
    m_showingRecords = false;
    if (!std::exchange(m_statusWanted, false))
        return false;
    refreshStatus();
    return true;
}

void TMain::loadDatabases(const QString &database)
{
    for (TGrid *grid : m_catalogue->grids())
        grid->LoadLayout(m_settings.gridSections);
    whileLoading([this, &database] {
        m_catalogue->load(database);
        for (TGrid *grid : {&m_catalogue->grdArtists, &m_catalogue->grdMovies}) {
            if (grid->ShownRecordCount() > 0 && grid->selection().isEmpty())
                grid->SetRowSelected(1, true);
        }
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
    const TRecordsShownOnce once(*this);
    load();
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
        QTimer::singleShot(250, this, [this, path] { openHandedOver(path); });
        return;
    }
    raise();
    activateWindow();
    openDatabase(path);
}

bool TMain::closeCatalogue(bool save)
{
    if (save && !m_catalogue->movieDatabase.closeDatabases())
        return false;
    // Leaving without saving gives up the borrower file's lock all the same.
    m_catalogue->borrowerDatabase.releaseLock();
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
    const char *switches[] = {"btnMoviesSwitch", "btnArtistsSwitch", "", "", "btnMoviesSearchSwitch"};
    const TMainTab shown = currentTab();
    bool saved = true;
    for (int tab = 0; tab < 5; ++tab) {
        setCurrentTab(TMainTab(tab));
        QApplication::processEvents();
        const QString name = QString::fromLatin1(names[tab]);
        saved = grab().save(folder + QStringLiteral("/main-%1.png").arg(name)) && saved;
        // The lists with covers once more in their other mode, and back.
        auto *toggle = findChild<QToolButton *>(QString::fromLatin1(switches[tab]));
        if (!*switches[tab] || !toggle)
            continue;
        toggle->click();
        QApplication::processEvents();
        // Thumbnails are made in the background: the picture waits for them (a few seconds at most).
        if (TGridPicture *pictures = m_pictures.value(&gridOf(TMainTab(tab)))) {
            QElapsedTimer waited;
            waited.start();
            do {
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            } while (pictures->cache()->pendingCount() > 0 && waited.elapsed() < 5000);
        }
        const QString mode = toggle->isChecked() ? QStringLiteral("images") : QStringLiteral("liste");
        saved = grab().save(folder + QStringLiteral("/main-%1-%2.png").arg(name, mode)) && saved;
        toggle->click();
    }
    setCurrentTab(shown);
    // The movie editor on the current movie, closed without a change.
    TCatalogue &c = *m_catalogue;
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
        m_reminders->cancel();
        event->ignore();
        return;
    }
    m_closing = true;
    if (!closeCatalogue(m_saveOnQuit)) {
        m_closing = false;
        m_saveOnQuit = true;
        event->ignore();
        return;
    }
    event->accept();
}

void TMain::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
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
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return false;
    const QString path = urls.first().toLocalFile();
    if (!QFileInfo(path).isFile() || QFileInfo(path).suffix().compare(QLatin1String("fil"), Qt::CaseInsensitive) != 0)
        return false;
    openDatabase(path);
    return true;
}

bool TMain::handleCtrlLetter(QKeyEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    const QString text = QKeySequence(event->key()).toString();
    if (text.size() == 1 && text.at(0).isLetter()) {
        const TMainTab tab = currentTab();
        const QString name = TMainRules::ctrlLetterAction(tab, text.at(0));
        if (!name.isEmpty() && TMainRules::ctrlLetterAllowed(tab, text.at(0), TMainRules::permissions(m_settings))) {
            if (QAction *a = action(name); a && a->isEnabled())
                a->trigger();
        }
    }
    runWindowShortcut(event);
    return true;
}

bool TMain::runWindowShortcut(QKeyEvent *event)
{
    // The window's own shortcuts (Ctrl+L, Ctrl+U, Ctrl+W, Ctrl+Q, and the desktop's usual Ctrl+N,
    // Ctrl+O and Ctrl+S) run from anywhere in the window.
    for (const char *name : {"actFileLockDatabases", "actFileUnlockDatabases", "actFileQuitWithoutSaving", "actFileQuit",
                             "actFileNew", "actFileOpen", "actFileSave"}) {
        QAction *a = action(QString::fromLatin1(name));
        if (a->shortcuts().contains(QKeySequence(event->modifiers() | event->key()))) {
            if (a->isEnabled())
                a->trigger();
            return true;
        }
    }
    return false;
}

bool TMain::editsText(QWidget *widget, QKeyEvent *key)
{
    // Copying and selecting are the keys of a read-only text too; the other Ctrl letters belong
    // to a text that can be typed in (Ctrl+Z, Ctrl+V, and the line editor's own Ctrl+E, Ctrl+K...).
    const bool readKey = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll);
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return readKey || !line->isReadOnly();
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        return readKey || !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return readKey || !plain->isReadOnly();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return readKey || !spin->isReadOnly();
    return false;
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
    if (event->type() == QEvent::KeyPress && widget && widget->window() == this && !QApplication::activeModalWidget()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::ControlModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            // The focus, not the widget the key reached: a key a text box leaves goes on to its parents.
            return editsText(QApplication::focusWidget(), key) ? runWindowShortcut(key) : handleCtrlLetter(key);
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
    if (result == TMovieDatabase::SaveResult::Saved)
        m_hint->setText(FormatText(tr("Base enregistrée : %s"), {QFileInfo(m_settings.MovieDatabase).fileName()}));
}

void TMain::editOptions(int page)
{
    const std::optional<TOptionsOutcome> outcome =
        TOptionsForm::edit(*m_catalogue, TOptionsForm::Page(page), this);
    if (!outcome)
        return;
    if (outcome->languageChanged) {
        TLanguage::apply(m_settings);
        retranslate();
    }
    // Every list shows at once what the filter text gives with the new field choices.
    if (outcome->quickFilterChanged)
        runQuickFilter(false);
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
    if (event->type() == QEvent::LanguageChange && m_catalogue)
        retranslate();
    // The first activation plans the silent update check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_updates)
        m_updates->windowActivated();
}

void TMain::retranslate()
{
    for (const TMainActionSpec &spec : TMainActions::all()) {
        if (*spec.caption)
            action(QString::fromLatin1(spec.name))->setText(tr(spec.caption));
    }
    if (QAction *print = action(QStringLiteral("actFilePrintDatabase")))
        print->setText(tr("Imprimer..."));
    for (auto it = m_menus.cbegin(); it != m_menus.cend(); ++it)
        it.value()->setTitle(tr(it.key().section(QLatin1Char('/'), -1).toUtf8().constData()));
    const char *const tabs[] = {QT_TR_NOOP("Films"), QT_TR_NOOP("Artistes"), QT_TR_NOOP("Prêts"),
                                QT_TR_NOOP("Emprunteurs"), QT_TR_NOOP("Recherche")};
    for (int i = 0; i < m_tabs->count() && i < int(std::size(tabs)); ++i)
        m_tabs->setTabText(i, tr(tabs[i]));
    m_catalogue->renameColumns();
    quickFilterBar().retranslate();
    for (auto *toggle : findChildren<QToolButton *>()) {
        if (toggle->objectName().endsWith(QLatin1String("Switch")))
            showPictureSwitchTexts(*toggle);
    }
    retranslatePanels();
    refreshStatus();
}

void TMain::resetDimensions()
{
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      FormatText(tr("Voulez-vous réellement rétablir les dimensions par défaut de la fenêtre "
                                    "principale ?\r\nAttention: Les modifications ne seront prises en compte que lors "
                                    "du prochain lancement de %s"),
                                 {QStringLiteral("Vido'Rama")}))
        == TPromptAnswer::Yes)
        m_settings.restoreDimensions = true;
}
