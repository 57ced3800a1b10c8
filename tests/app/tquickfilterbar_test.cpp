/*
 * Exercises the main window's quick filter bar from end to end. The fixture copies a movie
 * database and its loan file into a temporary folder, installs a fixed clock, opens TMain on them
 * and finds the filter box. Each test types into the box, or flips a menu entry, an option or a
 * toolbar switch. It then checks how many rows each grid shows, the counter text, the red
 * background of the box and the state of the clear button. Every check runs after the events
 * queued by the input have been processed.
 */
#include "tclock.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "toptionsform.h"
#include "tquickfilterbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The main window on two movies (flag 1 set on the first) with their two loans: one open and
// overdue, one returned.
class QuickFilterWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fixed clock decides what "now" is, so the open loan's overdue state stays the same
        // whenever the test runs; TearDown uninstalls it only after the window is gone.
        TClock::install(&clock);
        // Settings point into the temporary folder, so the test reads and writes no settings file
        // outside it.
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        const QString database = dir.filePath(QStringLiteral("Films.FIL"));
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database);
        // The loan file takes the database's base name with the .PRE extension; loadDatabases
        // receives only the .FIL path, yet the loan counts checked below need these loans loaded.
        QFile::copy(TFixtures::path(QStringLiteral("loans-v3.pre")), dir.filePath(QStringLiteral("Films.PRE")));
        window = std::make_unique<TMain>(settings);
        window->loadDatabases(database);
        window->show();
        box = window->findChild<QLineEdit *>(QStringLiteral("zdsFilter"));
        // Every test drives this box, so a missing box aborts the test here instead of crashing
        // later.
        ASSERT_TRUE(box);
    }
    void TearDown() override
    {
        window.reset();
        TClock::install(nullptr);
    }

    // keyClicks appends to what the box already holds: the second call in the first test turns
    // "ODYSSEE espace" into "ODYSSEE espace cleo". processEvents lets the refiltering that the
    // keystrokes queue run before the caller checks the grids.
    void type(const QString &text)
    {
        QTest::keyClicks(box, text);
        QApplication::processEvents();
    }
    int shown(TGrid &grid) const { return grid.ShownRecordCount(); }
    // Only this exact colour counts as the "nothing passes" red; any other shade reads as not red.
    bool boxIsRed() const { return box->palette().color(QPalette::Base) == QColor(255, 128, 128); }
    template <typename T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    TFixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(12, 0))};
    QTemporaryDir dir;
    TConfiguration settings;
    std::unique_ptr<TMain> window;
    QLineEdit *box = nullptr;
};

TEST_F(QuickFilterWindowTest, TypingFiltersEveryListAndTheCounterFollows)
{
    TCatalogue &c = window->catalogue();
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Rechercher..."));
    EXPECT_EQ(shown(c.grdMovies), 2);
    EXPECT_EQ(shown(c.grdLoans), 1) << "at start the returned loans are hidden";
    auto *clear = child<QToolButton>("btnClearFilter");
    EXPECT_FALSE(clear->isEnabled());

    // Upper case matches too. With the default AND operator a movie must hold both words, which
    // leaves one of the two movies.
    type(QStringLiteral("ODYSSEE espace"));
    EXPECT_EQ(shown(c.grdMovies), 1);
    EXPECT_EQ(c.grdMovies.selectedRecords().size(), 1) << "the first movie that passes is selected";
    EXPECT_EQ(window->counterText(), QStringLiteral("1/2 films"));
    EXPECT_EQ(shown(c.grdLoans), 1) << "the open loan's title holds both words";
    EXPECT_FALSE(boxIsRed());
    EXPECT_TRUE(clear->isEnabled());

    // The third word "cleo" is held by no movie together with the other two, so both lists empty
    // and the box turns red.
    type(QStringLiteral(" cleo"));
    EXPECT_EQ(shown(c.grdMovies), 0);
    EXPECT_EQ(shown(c.grdLoans), 0);
    EXPECT_TRUE(boxIsRed()) << "nothing passes in any list";

    auto *menu = child<QMenu>("mnpFilter");
    // aboutToShow is emitted by hand so the menu prepares its entries as it would before opening.
    // The second entry then switches the words to OR, which FilterLogicalOperator records as
    // false.
    emit menu->aboutToShow();
    menu->actions().at(1)->trigger();
    EXPECT_FALSE(settings.FilterLogicalOperator);
    EXPECT_EQ(shown(c.grdMovies), 2) << "with \"OU logique\" one word suffices";
    EXPECT_FALSE(boxIsRed());

    clear->click();
    // The clear button empties the box; the refilter it starts runs in this event pass, and the
    // counter drops the "shown/total" form once nothing is filtered.
    QApplication::processEvents();
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_EQ(shown(c.grdMovies), 2);
    EXPECT_EQ(window->counterText(), QStringLiteral("2 films"));
}

TEST_F(QuickFilterWindowTest, TheListsRefilledArePaintedOnceAtTheEnd)
{
    // While the loans are refilled, the movie list refilled before them still waits to be
    // painted; the rest of the window is not held. Once the run is over every list paints again.
    TCatalogue &c = window->catalogue();
    auto *movieView = child<QWidget>("grdMovies");
    ASSERT_TRUE(movieView);
    bool movieViewHeld = false;
    bool windowHeld = false;
    // The slot runs when the loan grid ends its refill, which is after the movie grid's refill in
    // the same run. It records whether the movie view or the whole window had painting switched
    // off at that moment. The window is the context object, so the connection dies with it.
    QObject::connect(&c.grdLoans, &TGrid::fillFinished, window.get(), [&] {
        movieViewHeld = movieViewHeld || !movieView->updatesEnabled();
        windowHeld = windowHeld || !window->updatesEnabled();
    });
    // "cl" hides the movie on loan and its open loan in the same run.
    type(QStringLiteral("cleo"));
    ASSERT_EQ(shown(c.grdLoans), 0);
    EXPECT_TRUE(movieViewHeld);
    EXPECT_FALSE(windowHeld);
    // After the run no widget may be left with updates switched off.
    for (QWidget *widget : window->findChildren<QWidget *>())
        EXPECT_TRUE(widget->updatesEnabled()) << widget->objectName().toStdString();
}

TEST_F(QuickFilterWindowTest, FieldChoicesChangedInTheOptionsRefilterEveryListAtOnce)
{
    TCatalogue &c = window->catalogue();
    // Clicks the box of the options dialog, then OK.
    const auto clickOption = [this](const char *name) {
        TModalDialogs::whenOpen<TOptionsForm>([name](TOptionsForm &form) {
            if (auto *box = form.findChild<QCheckBox *>(QLatin1String(name)))
                box->click();
            else
                ADD_FAILURE() << name;
            TModalDialogs::clickOk(form);
        });
        window->action(QStringLiteral("actMiscellaneousOptions"))->trigger();
    };
    // "kubrick" is found in both lists only through the director's name, as the next step shows.
    type(QStringLiteral("kubrick"));
    ASSERT_EQ(shown(c.grdMovies), 1);
    ASSERT_EQ(shown(c.grdLoans), 1);

    // This unticks full-name searching, so the director's name is no longer searched and nothing
    // passes.
    clickOption("zdsFullNameFilter");
    ASSERT_FALSE(settings.FullNameFilter);
    EXPECT_EQ(shown(c.grdMovies), 0) << "the director is no longer searched";
    EXPECT_EQ(shown(c.grdLoans), 0);
    EXPECT_TRUE(boxIsRed());

    // Searching every cell brings the director's column back into the search, and the match
    // returns in both lists.
    clickOption("zdsAllFilter");
    EXPECT_EQ(shown(c.grdMovies), 1) << "every cell is searched";
    EXPECT_EQ(shown(c.grdLoans), 1);
    EXPECT_FALSE(boxIsRed());

    // Under AND no movie holds both "kubrick" and "varda"; switching the operator to OR then lets
    // each movie pass on one word.
    type(QStringLiteral(" varda"));
    ASSERT_EQ(shown(c.grdMovies), 0);
    clickOption("zdsFilterLogicalOperator");
    ASSERT_FALSE(settings.FilterLogicalOperator);
    EXPECT_EQ(shown(c.grdMovies), 2) << "one of the words suffices";
    EXPECT_EQ(window->counterText(), QStringLiteral("2 films"));
}

TEST_F(QuickFilterWindowTest, SwitchesOfTheMoviesAndTheLoans)
{
    TCatalogue &c = window->catalogue();
    // Only flag 1 gets a label. headerChanged makes the toolbar rebuild its flag boxes, and an
    // empty label leaves that flag without a visible box.
    settings.Header.FlagLabel = {QStringLiteral("Vu"), QString(), QString(), QString()};
    emit c.headerChanged();
    auto *flag1 = child<QCheckBox>("zdsMovieToolbarFlag1");
    EXPECT_FALSE(flag1->isHidden());
    EXPECT_TRUE(child<QCheckBox>("zdsMovieToolbarFlag2")->isHidden()) << "a flag without a name has no box";
    // The tri-state box starts partial, which filters nothing. One click moves it to Checked and
    // keeps only the movie with flag 1. A second click moves it to Unchecked and keeps only the
    // other movie, at index 1.
    EXPECT_EQ(flag1->checkState(), Qt::PartiallyChecked);
    flag1->click();
    ASSERT_EQ(flag1->checkState(), Qt::Checked);
    EXPECT_EQ(shown(c.grdMovies), 1);
    flag1->click();
    EXPECT_EQ(shown(c.grdMovies), 1) << "unticked: the movie without the flag";
    EXPECT_EQ(c.movies.at(1)->Visible, true);

    window->setCurrentTab(TMainTab::Loans);
    auto *oldLoans = child<QToolButton>("btnFilterOldLoan");
    auto *currentLoans = child<QToolButton>("btnFilterCurrentLoan");
    EXPECT_TRUE(oldLoans->isVisible());
    // Showing the returned loans adds the one hidden at start, so the loans list grows from 1 to
    // 2; the movie list stays as the flag left it.
    oldLoans->click();
    EXPECT_EQ(shown(c.grdLoans), 2);
    EXPECT_EQ(shown(c.grdMovies), 1) << "a loan switch refilters the loans only";
    // Hiding current loans still leaves the open loan listed because it is overdue.
    currentLoans->click();
    EXPECT_EQ(shown(c.grdLoans), 2) << "an overdue loan is always shown";

    window->setCurrentTab(TMainTab::Search);
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible())
        << "the search tab has no quick filter";
}

} // namespace
