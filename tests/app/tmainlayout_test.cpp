/*
 * Checks how the main window lays itself out on a copy of the fixture catalogue. It covers
 * geometry and splitter positions saved on close and restored on the next start, maximised and
 * fixed-size windows, hidden details and collapsed groups. It also checks whether the tool panels,
 * the movie panel and the export dialog fit at the default size. Each test builds its
 * configuration through settings(), and the tests expect closeCatalogue(true) to write the
 * settings file that written() reloads, so a second configuration sees what the next start would.
 * showAndSettle must run before sizes are checked, since they settle only once the window is
 * exposed and its pending events are handled.
 */
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tinifile.h"
#include "tmain.h"
#include "texportform.h"
#include "tmainlayout.h"
#include "tmodaldialogs.h"
#include "trecordpanel.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MainWindowLayoutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = dir.filePath(QStringLiteral("Films.FIL"));
        // Each test opens its own copy inside the temporary directory, so whatever a test writes
        // never reaches the fixture.
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database);
    }

    // With the default empty ini this gives the settings of a first start; passing written() gives
    // those of the next start.
    std::unique_ptr<TConfiguration> settings(const TIniFile &ini = TIniFile())
    {
        auto created = std::make_unique<TConfiguration>();
        created->readFrom(ini);
        created->setUpProgram(dir.path());
        // Set after setUpProgram, so this path in the temporary directory is the one that stands.
        created->settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        return created;
    }

    // The settings as the next start reads them.
    TIniFile written() const
    {
        TIniFile ini;
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value; a missing file fails the test and yields an empty ini.
        EXPECT_TRUE(ini.load(dir.filePath(QStringLiteral("Vidorama.ini"))));
        return ini;
    }

    static void showAndSettle(TMain &window)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        // A second pass handles events posted while the first was being handled, such as deferred
        // layout requests.
        QApplication::processEvents();
    }

    static QSplitter *splitter(TMain &window, const char *name)
    {
        // Searches every descendant of the window by object name.
        return window.findChild<QSplitter *>(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    QString database;
};

TEST_F(MainWindowLayoutTest, TheWindowAndItsSplittersComeBackAsTheyWereLeft)
{
    auto first = settings();
    // A nonzero starting time, so the saved value shows whether the session's time was added to
    // it.
    first->UseDuration = 2.5;
    {
        TMain window(*first);
        window.loadDatabases(database);
        showAndSettle(window);
        window.setGeometry(60, 40, 900, 640);
        QApplication::processEvents();
        QSplitter *movies = splitter(window, "tsMovie");
        // The second pane takes the rest minus the handle, so the sizes add up to the splitter's
        // width and the first pane keeps exactly 520.
        movies->setSizes({520, movies->width() - 520 - movies->handleWidth()});
        window.setCurrentTab(TMainTab::Artists);
        QApplication::processEvents();
        QSplitter *artist2 = splitter(window, "spltArtist2");
        artist2->setSizes({330, artist2->height() - 330 - artist2->handleWidth()});
        // The window's scope ends here, so it is destroyed before the settings file is read back.
        ASSERT_TRUE(window.closeCatalogue(true));
    }
    const auto second = settings(written());
    EXPECT_EQ(second->MainRect, (TWindowRect{40, 60, 960, 680}));
    EXPECT_FALSE(second->Maximized);
    EXPECT_EQ(second->MovieSplitRect.Right - second->MovieSplitRect.Left, 520);
    EXPECT_EQ(second->Artist2SplitRect.Bottom - second->Artist2SplitRect.Top, 330);
    // At least the starting 2.5, because the time this window was open is added to it.
    EXPECT_GE(second->UseDuration, 2.5) << "the time of use is accumulated";
    // The loan tab was never shown: its splitter keeps what it had.
    EXPECT_EQ(second->LoanSplitRect, TWindowRect());

    TMain window(*second);
    window.loadDatabases(database);
    showAndSettle(window);
    // The restored window must match the rectangle set before closing, not merely the saved
    // numbers.
    EXPECT_EQ(window.geometry(), QRect(60, 40, 900, 640));
    EXPECT_EQ(splitter(window, "tsMovie")->widget(0)->width(), 520);
    window.setCurrentTab(TMainTab::Artists);
    QApplication::processEvents();
    // Switching tabs lays out the artists' splitter anew, hence the same two passes as
    // showAndSettle.
    QApplication::processEvents();
    QSplitter *artist2 = splitter(window, "spltArtist2");
    EXPECT_EQ(artist2->widget(0)->height(), 330);
}

TEST_F(MainWindowLayoutTest, AMaximisedWindowStartsMaximisedAndKeepsItsNormalRectangle)
{
    auto first = settings();
    first->Maximized = true;
    // The normal rectangle given while maximised must come back unchanged, not as the maximised
    // screen size.
    first->MainRect = {50, 70, 870, 650};
    TMain window(*first);
    showAndSettle(window);
    EXPECT_TRUE(window.isMaximized());
    ASSERT_TRUE(window.closeCatalogue(true));
    const auto second = settings(written());
    EXPECT_TRUE(second->Maximized);
    EXPECT_EQ(second->MainRect, (TWindowRect{50, 70, 870, 650}));
}

TEST_F(MainWindowLayoutTest, AFixedWindowIsCentredAndLocksItsSplittersAndColumns)
{
    auto first = settings();
    first->MainWindowSizeable = false;
    first->MainRect = {10, 10, 400, 400};
    TMain window(*first);
    window.loadDatabases(database);
    showAndSettle(window);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window cannot be resized";
    // Handle 0 of a QSplitter is never shown, so handle 1 is the one between the list and the
    // details.
    EXPECT_FALSE(splitter(window, "tsMovie")->handle(1)->isEnabled());
    EXPECT_FALSE(window.catalogue().grdMovies.CustomMode) << "columns can be neither sized nor moved";
    const QRect screen = window.screen()->availableGeometry();
    // The tolerance of 3 pixels allows for rounding when the frame is centred on the available
    // screen area.
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 3);
    ASSERT_TRUE(window.closeCatalogue(true));
    // The window was resized and centred, yet the saved rectangle is still the one it started
    // with.
    EXPECT_EQ(settings(written())->MainRect, (TWindowRect{10, 10, 400, 400})) << "nothing is kept of a fixed window";
}

TEST_F(MainWindowLayoutTest, WithoutDetailsTheListsTakeTheWholeWidth)
{
    auto first = settings();
    first->ShowDetails = false;
    TMain window(*first);
    window.loadDatabases(database);
    showAndSettle(window);
    QSplitter *movies = splitter(window, "tsMovie");
    EXPECT_FALSE(movies->widget(1)->isVisible());
    // With the details pane hidden, the list gets the full width, with no room left for a handle.
    EXPECT_EQ(movies->widget(0)->width(), movies->width());
}

TEST_F(MainWindowLayoutTest, GroupsStartCollapsedWhenTheSettingsSaySo)
{
    for (const bool reduced : {false, true}) {
        TIniFile ini;
        // The same ini both goes through readFrom and becomes gridSections, so the movies grid
        // starts grouped.
        ini.writeBool(QStringLiteral("GRIDS"), QStringLiteral("Movies1Grouped"), true);
        auto first = settings(ini);
        first->gridSections = ini;
        first->GroupReduced = reduced;
        TMain window(*first);
        window.loadDatabases(database);
        const TGrid &movies = window.catalogue().grdMovies;
        ASSERT_TRUE(movies.IsGrouped());
        // Guards against a vacuous pass: with no groups, the loop below would check nothing.
        ASSERT_FALSE(movies.groups().empty());
        for (const auto &group : movies.groups())
            EXPECT_EQ(group->Expanded, !reduced);
    }
}

// True when the widget lies whole inside the ancestor.
bool inside(const QWidget *widget, const QWidget *ancestor)
{
    // The widget's rectangle is expressed in the ancestor's coordinates; contains() accepts
    // rectangles touching the edges.
    const QRect area(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
    return ancestor->rect().contains(area);
}

// At the default size, the quick filter and each tab's switches stand in sight (none behind the
// toolbar's "»") whenever the window is wide enough for what they ask: checked against their own
// size hints, so with any font.
TEST_F(MainWindowLayoutTest, TheToolPanelStandsInSightAtTheDefaultSize)
{
    auto first = settings();
    TMain window(*first);
    window.loadDatabases(database);
    showAndSettle(window);
    // An empty ini gives the default size of 1000 by 700.
    ASSERT_EQ(window.size(), QSize(1000, 700));
    const struct
    {
        TMainTab tab;
        const char *panel;
    } tabs[] = {{TMainTab::Movies, "pnlMovieToolbar"}, {TMainTab::Artists, "pnlArtistToolbar"},
                {TMainTab::Loans, "pnlLoanToolbar"}};
    for (const auto &t : tabs) {
        SCOPED_TRACE(t.panel);
        window.setCurrentTab(t.tab);
        QApplication::processEvents();
        auto *filter = window.findChild<QWidget *>(QStringLiteral("pnlToolbar"));
        ASSERT_NE(filter, nullptr);
        // The tool panel's grandparent must be the toolbar; its parent is the widget the toolbar
        // holds for it.
        auto *bar = qobject_cast<QToolBar *>(filter->parentWidget()->parentWidget());
        ASSERT_NE(bar, nullptr) << "the tool panel lives in a toolbar";
        // What the bar's buttons and the panel ask for, against the room the window gives.
        int asked = filter->parentWidget()->sizeHint().width();
        for (QAction *action : bar->actions()) {
            // The panel's container is skipped here, since its hint is already counted above.
            if (QWidget *button = bar->widgetForAction(action); button && button != filter->parentWidget())
                asked += button->sizeHint().width();
        }
        // A tab whose bar asks for more than the window width less 40 may overflow, so it is not
        // checked.
        if (asked > window.width() - 40)
            continue;
        EXPECT_TRUE(filter->isVisible());
        EXPECT_TRUE(inside(filter, &window));
        // isHidden() marks controls hidden on purpose; isVisible() then catches those hidden
        // because an ancestor went behind the extension.
        for (QWidget *control : filter->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden())
                continue;
            EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
            EXPECT_TRUE(inside(control, bar)) << control->objectName().toStdString();
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << control->objectName().toStdString();
        }
        for (QWidget *control : window.findChild<QWidget *>(QString::fromLatin1(t.panel))->findChildren<QWidget *>()) {
            if (control->isHidden())
                continue;
            EXPECT_TRUE(inside(control, bar)) << control->objectName().toStdString();
            EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
        }
        // qt_toolbar_ext_button is the object name Qt gives a toolbar's extension button; it must
        // be absent or hidden.
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!more || !more->isVisible()) << "nothing behind the toolbar's extension";
    }
}

// At the default size, every value of the current movie's panel shows whole: a long title wraps
// between words, no word is cut at the panel's edge, no wrapped line is hidden.
TEST_F(MainWindowLayoutTest, ThePanelShowsEveryValueWholeAtTheDefaultSize)
{
    auto first = settings();
    TMain window(*first);
    window.loadDatabases(database);
    showAndSettle(window);
    auto *panel = window.findChild<TRecordPanel *>(QStringLiteral("pnlMovie"));
    ASSERT_NE(panel, nullptr);
    int checked = 0;
    for (QLabel *value : panel->findChildren<QLabel *>()) {
        // Only shown, non-empty labels named "value…" are checked.
        if (!value->objectName().startsWith(QLatin1String("value")) || !value->isVisible() || value->text().isEmpty())
            continue;
        SCOPED_TRACE(value->text().toStdString());
        ++checked;
        // Three levels up: label, its container, the scroll area's viewport, then the scroll area
        // itself.
        auto *scroll = qobject_cast<QScrollArea *>(value->parentWidget()->parentWidget()->parentWidget());
        ASSERT_NE(scroll, nullptr);
        const QRect inViewport(value->mapTo(scroll->viewport(), QPoint(0, 0)), value->size());
        EXPECT_LE(inViewport.right(), scroll->viewport()->width()) << "cut at the panel's edge";
        int widestWord = 0;
        // A wrap can only break between words, so the label must be at least as wide as its widest
        // word.
        for (const QString &word : value->text().split(QLatin1Char(' ')))
            widestWord = std::max(widestWord, value->fontMetrics().horizontalAdvance(word));
        EXPECT_GE(value->contentsRect().width(), widestWord);
        if (value->wordWrap())
            EXPECT_GE(value->height(), value->heightForWidth(value->width())) << "a wrapped line hidden";
    }
    // More than three values checked, so an empty panel cannot pass.
    EXPECT_GT(checked, 3);
}

// The export dialog opens inside the window of the default size, every button of it in sight.
TEST_F(MainWindowLayoutTest, TheExportDialogOpensWithItsButtonsInsideTheWindow)
{
    auto first = settings();
    TMain window(*first);
    window.loadDatabases(database);
    showAndSettle(window);
    bool opened = false;
    // Registered before the trigger, because the dialog runs modally and the handler is the only
    // code that sees it open.
    TModalDialogs::whenOpen<TExportForm>([&](TExportForm &form) {
        opened = true;
        EXPECT_TRUE(window.geometry().contains(form.geometry()))
            << "dialog " << form.width() << "x" << form.height();
        for (QPushButton *button : form.findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            EXPECT_TRUE(inside(button, &form)) << button->text().toStdString();
        }
        // Rejecting ends the modal run, so trigger() returns.
        form.reject();
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    EXPECT_TRUE(opened);
}

} // namespace
