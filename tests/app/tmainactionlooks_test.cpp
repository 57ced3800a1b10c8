/*
 * Checks that every command the main window offers, in its menu bar, its popup menus and its
 * toolbar, draws a visible icon and carries tool and status hints. The icon theme is forced to one
 * that does not exist, so the program's own pictures must supply every icon. The fixture gives
 * each test a temporary program folder and settings file, and restores the previous theme name
 * afterwards. The helpers render an icon to an image and look for any non-transparent pixel, and
 * commands() gathers the named actions from every menu plus the toolbar. Other tests check the
 * four add buttons and that hovering or activating an entry puts its long hint into the hint
 * label.
 */
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tmain.h"
#include "tmainactionlooks.h"
#include "tmainactions.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Renders the icon as a square pixmap of the given side, 24 by default, so its pixels can be
// inspected; a null icon gives a null pixmap and so an image with no pixels.
QImage drawn(const QIcon &icon, int size = 24)
{
    return icon.pixmap(size, size).toImage();
}

// Stops at the first pixel with non-zero alpha; a fully transparent image, or one with no rows at
// all, yields false, which is how a missing icon shows up.
bool paintsSomething(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Every command of the menu bar (with its submenus), of the toolbar and of the grids' popup menus.
QList<QAction *> commands(TMain &window)
{
    QList<QAction *> found;
    // findChildren searches all descendants recursively, so this single loop covers the menu bar's
    // menus, their submenus and the grids' popup menus.
    QList<QMenu *> menus = window.findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        for (QAction *a : menu->actions()) {
            // Separators, entries that only open a submenu and unnamed actions are left out; an
            // action placed in several menus is appended once per menu.
            if (!a->isSeparator() && !a->menu() && !a->objectName().isEmpty())
                found.append(a);
        }
    }
    // The tool panel beside the buttons is no command.
    for (QAction *a : window.findChild<QToolBar *>(QStringLiteral("utlToolBar"))->actions()) {
        // Toolbar actions are taken without a name check, leaving out only separators and widget
        // actions.
        if (!a->isSeparator() && !qobject_cast<QWidgetAction *>(a))
            found.append(a);
    }
    return found;
}

const char *const addCommands[] = {"actMovieAdd", "actArtistAdd", "actLoanAdd", "actBorrowerAdd"};

class MainActionLookTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without the temporary folder the program's files would have nowhere to go, so the test
        // stops here.
        ASSERT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        // The settings file is placed inside the temporary folder, so whatever the window reads or
        // writes there stays with this test.
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        // A desktop without icon theme: every command must still have its icon, from our pictures.
        QIcon::setThemeName(QStringLiteral("vr-no-such-theme"));
    }
    // Restores the theme name captured when the fixture was built, so later tests see the
    // desktop's theme again.
    void TearDown() override { QIcon::setThemeName(theme); }

    // Initialized at construction, before SetUp replaces the theme name.
    const QString theme = QIcon::themeName();
    QTemporaryDir dir;
    TConfiguration settings;
};

} // namespace

TEST_F(MainActionLookTest, EveryCommandOfTheMenusAndToolbarHasAnIconAndAHint)
{
    TMain window(settings);
    const QList<QAction *> all = commands(window);
    // A floor on the count keeps the loop from passing with almost nothing found.
    ASSERT_GT(all.size(), 100);
    for (QAction *a : all) {
        const std::string name = a->objectName().toStdString();
        EXPECT_TRUE(paintsSomething(drawn(a->icon()))) << name;
        if (a->objectName().startsWith(QStringLiteral("actFileRecentBase")))
            continue; // their hint is the database's path
        EXPECT_FALSE(a->toolTip().isEmpty()) << name;
        EXPECT_FALSE(a->statusTip().isEmpty()) << name;
        // Both hints are checked in one expectation, so a failure names the action but not which
        // of its two hints held the bar.
        EXPECT_FALSE(a->toolTip().contains(u'|') || a->statusTip().contains(u'|')) << name;
    }
    // The submenus of the menu bar ("Importer", "Images"...) show the icon of their first command.
    for (QAction *menu : window.menuBar()->actions()) {
        // Every top-level entry of the menu bar is taken to open a menu, since its menu() is used
        // without a null check.
        for (QAction *entry : menu->menu()->actions()) {
            if (entry->menu()) {
                EXPECT_TRUE(paintsSomething(drawn(entry->icon()))) << entry->text().toStdString();
            }
        }
    }
    // The table of looks knows every command and draws each one with our own pictures too.
    for (const TMainActionSpec &spec : TMainActions::all())
        EXPECT_NE(TMainActionLooks::find(QString::fromLatin1(spec.name)), nullptr) << spec.name;
    // Each look's own picture is drawn at three sizes, independent of any theme, so a picture that
    // paints only at some sizes still fails.
    for (const TMainActionLook &look : TMainActionLooks::all()) {
        for (int size : {16, 24, 32})
            EXPECT_TRUE(paintsSomething(drawn(TMainActionLooks::ownIcon(look), size))) << look.name << " " << size;
    }
}

TEST_F(MainActionLookTest, TheFourAddButtonsSayWhatTheyAdd)
{
    TMain window(settings);
    auto *toolbar = window.findChild<QToolBar *>(QStringLiteral("utlToolBar"));
    const QStringList expected = {QStringLiteral("Ajouter un film"), QStringLiteral("Ajouter un artiste"),
                                  QStringLiteral("Ajouter un prêt"), QStringLiteral("Ajouter un emprunteur")};
    QList<QImage> pictures;
    // Commands and expected tooltips are matched by index, so addCommands and expected must stay
    // in the same order.
    for (int i = 0; i < 4; ++i) {
        QAction *a = window.action(QString::fromLatin1(addCommands[i]));
        // widgetForAction gives the button the toolbar made for the action, or null when the
        // action is not on it, which the next assertion catches.
        auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(a));
        ASSERT_NE(button, nullptr) << addCommands[i];
        EXPECT_EQ(button->toolTip(), expected.at(i));
        const QImage picture = drawn(button->icon());
        // QImage compares pixel by pixel, so each button's 24-pixel picture must differ from every
        // one drawn before it.
        EXPECT_FALSE(pictures.contains(picture)) << addCommands[i] << " looks like another add button";
        pictures.append(picture);
    }
}

TEST_F(MainActionLookTest, HoveringACommandShowsItsLongHintInTheStatusBar)
{
    const QString database = dir.filePath(QStringLiteral("Films.FIL"));
    // The fixture database is copied into the temporary folder, so the window works on the copy
    // and the fixture file is left as it was.
    ASSERT_TRUE(QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database));
    TMain window(settings);
    window.loadDatabases(database);
    // With every movie selected, the movie commands that act on a selection, such as
    // actMovieDuplicate below, can be enabled, and a menu only shows the hints of enabled entries.
    window.catalogue().grdMovies.SelectAll();
    window.refreshStatus();
    window.show();
    // The window must be exposed before the simulated mouse moves below can reach its widgets.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *hint = window.findChild<QLabel *>(QStringLiteral("pnlHint"));
    auto *toolbar = window.findChild<QToolBar *>(QStringLiteral("utlToolBar"));
    ASSERT_NE(hint, nullptr);

    QTest::mouseMove(toolbar->widgetForAction(window.action(QStringLiteral("actLoanAdd"))));
    EXPECT_EQ(hint->text(), QStringLiteral("Ajoute un nouveau prêt à la base"));
    EXPECT_TRUE(hint->isVisible()) << "the hint panel, not a message over it";
    QTest::mouseMove(toolbar->widgetForAction(window.action(QStringLiteral("actBorrowerAdd"))));
    EXPECT_EQ(hint->text(), QStringLiteral("Ajoute un nouvel emprunteur à la base"));
    // Moving onto the hint label leaves the toolbar buttons, and the hint must then be emptied
    // rather than keep the last text.
    QTest::mouseMove(hint);
    EXPECT_EQ(hint->text(), QString()) << "leaving the button clears its hint";

    // A menu entry of the menu bar, and one of a grid's popup menu (a window of its own); a menu shows
    // the hints of its enabled entries.
    QMenu *movieMenu = nullptr;
    for (QAction *entry : window.menuBar()->actions()) {
        // The menu is found by its caption, shortcut ampersand included.
        if (entry->text() == QStringLiteral("F&ilm"))
            movieMenu = entry->menu();
    }
    ASSERT_NE(movieMenu, nullptr);
    movieMenu->popup(window.mapToGlobal(QPoint(20, 20)));
    // setActiveAction highlights the entry as hovering it would, which is what makes the menu
    // report its hint.
    movieMenu->setActiveAction(window.action(QStringLiteral("actMovieDuplicate")));
    EXPECT_EQ(hint->text(), QStringLiteral("Ajoute une copie des films sélectionnés"));
    movieMenu->close();

    QMenu *gridMenu = nullptr;
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        // The grid popup is told apart from other menus by being a direct child of the window and
        // holding actMovieUpdate; if several match, the last one found is kept.
        if (menu->parentWidget() == &window && menu->actions().contains(window.action(QStringLiteral("actMovieUpdate"))))
            gridMenu = menu;
    }
    ASSERT_NE(gridMenu, nullptr);
    gridMenu->popup(window.mapToGlobal(QPoint(40, 40)));
    gridMenu->setActiveAction(window.action(QStringLiteral("actMovieUpdate")));
    EXPECT_EQ(hint->text(), QStringLiteral("Modifie les films sélectionnés"));
    gridMenu->close();
}
