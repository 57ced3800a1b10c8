/*
 * These are the shared parts of the main window's tabs. Subclasses build their pages with
 * listSide, popupMenu, addSelectionMenu and the two splitter helpers. Double clicks and keys on a
 * list go through gridDoubleClicked and gridKey to the subclass's openRecord. listSide records
 * each grid's views in m_views and m_pictures, which view() and pictures() read later. For a list
 * that can show covers, it also adds a picture switch to the tool panel. Commands are looked up by
 * name in the window, and popupMenu, enable and gridKey skip a name the window lacks.
 */
#include "tcataloguetab.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "tgridpicture.h"
#include "tgridview.h"
#include "tmain.h"
#include "tmainlayout.h"
#include "tmaintoolpanel.h"
#include "tpaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Tiles of the picture views are this many times as high as they are wide.
constexpr double pictureRatio = 1.38;

} // namespace

// The tab is a QObject child of the window, so the window deletes it. The catalogue and settings
// references are read from the window once.
TCatalogueTab::TCatalogueTab(TMain &window, TMainTab tab)
    : QObject(&window), m_window(window), m_catalogue(window.catalogue()), m_settings(window.settings()), m_tab(tab)
{
}

void TCatalogueTab::retranslate()
{
    for (QToolButton *toggle : std::as_const(m_switches))
        showPictureSwitchTexts(*toggle);
}

QWidget *TCatalogueTab::listSide(TGrid &grid, QMenu *popup, const TListOptions &options)
{
    // The stack's page 0 is always the TGridView. Page 1 is the TGridPicture, present only when
    // options.pictureMode is set.
    auto *side = new QWidget;
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *stack = new QStackedWidget;
    auto *view = new TGridView;
    view->setObjectName(grid.name());
    view->setGrid(&grid);
    view->setContextMenu(popup);
    stack->addWidget(view);
    // Views are keyed by the grid's address for view(). The lambdas capture the grid by reference,
    // so the grid must outlive its views.
    m_views.insert(&grid, view);
    connect(view, &TGridView::doubleClicked, this, [this, &grid](int) { gridDoubleClicked(grid); });
    connect(view, &TGridView::keyPressed, this,
            [this, &grid, options](QKeyEvent *event) { gridKey(grid, event, options); });
    connect(view, &TGridView::hintChanged, this, [this](const QString &hint) { m_window.showHint(hint); });
    layout->addWidget(stack);
    // The movies, the artists and the search result can also be shown as pictures.
    bool *pictureMode = options.pictureMode;
    // pictureMode points at a setting that the toggle writes later, so it must live as long as the
    // button.
    if (!pictureMode)
        return side;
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
    pictures->setContextMenu(popup);
    pictures->setPathResolver(
        [this](const QString &path) { return TPaths::makeAbsolute(path, m_settings.programFolder); });
    connect(pictures, &TGridPicture::doubleClicked, this, [this, &grid] { gridDoubleClicked(grid); });
    connect(pictures, &TGridPicture::keyPressed, this,
            [this, &grid, options](QKeyEvent *event) { gridKey(grid, event, options); });
    stack->addWidget(pictures);
    m_pictures.insert(&grid, pictures);
    auto *toggle = new QToolButton;
    // The first three characters of the grid name are dropped, so a grid named grdMovies gives
    // btnMoviesSwitch.
    toggle->setObjectName(QStringLiteral("btn") + grid.name().mid(3) + QStringLiteral("Switch"));
    toggle->setCheckable(true);
    showPictureSwitchTexts(*toggle);
    // The saved mode is applied before toggled is connected, so this initial setChecked does not
    // run the slot.
    toggle->setChecked(*pictureMode);
    stack->setCurrentIndex(*pictureMode ? 1 : 0);
    connect(toggle, &QToolButton::toggled, this, [this, stack, pictureMode, pictures, &grid](bool on) {
        const TBusyScope busy(m_window.prompts());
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
        // Focus moves to the page now shown, so keys reach the visible view.
        stack->currentWidget()->setFocus();
    });
    m_window.toolPanel().addToTab(m_tab, toggle);
    m_switches.append(toggle);
    return side;
}

QMenu *TCatalogueTab::popupMenu(const QString &name, std::initializer_list<const char *> commands)
{
    // The menu is owned by the window. Names with no action are skipped, so the menu may hold
    // fewer items than names.
    auto *menu = new QMenu(&m_window);
    menu->setObjectName(name);
    for (const char *command : commands) {
        if (QAction *a = action(command))
            menu->addAction(a);
    }
    return menu;
}

void TCatalogueTab::addSelectionMenu(QMenu &menu, TGrid &grid)
{
    QMenu *selection = menu.addMenu(QCoreApplication::translate("TMain", "Sélection"));
    // Each selection command is followed by a refill and the grid's current record.
    const auto selectionCommand = [this, &grid, selection](const QString &caption, void (TGrid::*command)()) {
        connect(selection->addAction(caption), &QAction::triggered, this, [this, &grid, command] {
            const TBusyScope busy(m_window.prompts());
            const TMain::TRecordsShownOnce once(m_window);
            (grid.*command)();
            m_catalogue.refill(grid);
        });
    };
    selectionCommand(QCoreApplication::translate("TMain", "Tout sélectionner"), &TGrid::SelectAll);
    selectionCommand(QCoreApplication::translate("TMain", "Tout désélectionner"), &TGrid::ClearSelection);
    selectionCommand(QCoreApplication::translate("TMain", "Inverser la sélection"), &TGrid::InvertSelection);
    selection->addSeparator();
    QAction *copy = selection->addAction(QCoreApplication::translate("TMain", "Copier la sélection"));
    copy->setStatusTip(QCoreApplication::translate("TMain", "Copie dans le presse papier les cellules sélectionnées "
                                                            "afin de pouvoir les coller dans un tableur par exemple"));
    connect(copy, &QAction::triggered, this, [this, &grid] {
        // view() gives nullptr for a grid this tab did not build, and then the copy does nothing.
        if (TGridView *gridView = view(grid))
            gridView->CopyToClipboard();
    });
}

QSplitter *TCatalogueTab::tabSplitter(const QString &name, QWidget *list, QWidget *recordSide,
                                      TWindowRect TConfiguration::*rect)
{
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(list);
    splitter->addWidget(recordSide);
    // The list takes three parts of any extra width to the record side's one, so widening by 400
    // pixels gives about 300 to the list and 100 to the side.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setObjectName(name);
    m_window.windowLayout().addSplitter(splitter, rect, TMainLayout::SecondPane::RecordSide);
    return splitter;
}

QSplitter *TCatalogueTab::sideSplitter(const QString &name, QWidget *top, QWidget *bottom,
                                       TWindowRect TConfiguration::*rect)
{
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(top);
    splitter->addWidget(bottom);
    splitter->setObjectName(name);
    m_window.windowLayout().addSplitter(splitter, rect, TMainLayout::SecondPane::Other);
    return splitter;
}

void TCatalogueTab::openOrEdit(bool locked, const char *update, const std::function<void()> &view)
{
    QAction *edit = action(update);
    // The view runs when details are hidden or locked is set. Otherwise the update command runs
    // only if it exists and is enabled, so a disabled command makes the open do nothing.
    if (!m_settings.ShowDetails || locked)
        view();
    else if (edit && edit->isEnabled())
        edit->trigger();
}

QAction *TCatalogueTab::action(const QString &name) const
{
    return m_window.action(name);
}

QAction *TCatalogueTab::action(const char *name) const
{
    return m_window.action(QString::fromLatin1(name));
}

void TCatalogueTab::enable(const QString &name, bool on) const
{
    if (QAction *a = action(name))
        a->setEnabled(on);
}

bool TCatalogueTab::anyOpen(const QList<TLoan *> &loans)
{
    // False for an empty list.
    return std::any_of(loans.begin(), loans.end(), [](const TLoan *loan) { return loan->isOpen(); });
}

void TCatalogueTab::gridDoubleClicked(TGrid &grid)
{
    m_window.showCurrentRecords();
    openRecord(grid);
}

void TCatalogueTab::gridKey(TGrid &grid, QKeyEvent *event, const TListOptions &options)
{
    // Any modifier, even Shift, leaves the key to the view. Space is consumed whether or not it
    // opens.
    if (event->modifiers() != Qt::NoModifier)
        return;
    if (event->key() == Qt::Key_Space) {
        if (options.spaceOpens)
            gridDoubleClicked(grid);
        return;
    }
    if (options.keyPrefix.isEmpty())
        return;
    QAction *a = nullptr;
    // With the prefix actMovie, Insert runs actMovieAdd and Delete runs actMovieDelete, each only
    // when enabled. Other keys have no effect.
    if (event->key() == Qt::Key_Insert)
        a = action(options.keyPrefix + QStringLiteral("Add"));
    else if (event->key() == Qt::Key_Delete)
        a = action(options.keyPrefix + QStringLiteral("Delete"));
    if (a && a->isEnabled())
        a->trigger();
}

void TCatalogueTab::showPictureSwitchTexts(QToolButton &toggle)
{
    toggle.setText(QCoreApplication::translate("TMain", "Mode image"));
    toggle.setToolTip(QCoreApplication::translate("TMain", "Affichage sous forme de liste ou d'images"));
}
