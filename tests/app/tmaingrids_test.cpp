// The main window's grids as a user works them on the sample catalogue: each popup command acts
// on the selection of its own grid, and the selection stays on its records through sorts,
// groupings and right clicks.
#include "tconfiguration.h"
#include "teditmovieform.h"
#include "tartist.h"
#include "tborrower.h"
#include "tclock.h"
#include "tgradientdialog.h"
#include "tgridpicture.h"
#include "tloan.h"
#include "tmoviedisplaylines.h"
#include "trecordpanel.h"
#include "tviewloanform.h"
#include "tgridview.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tquickfilterbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TModalDialogs::whenOpen;

// Answers the next questions (as many as said) with the button of that caption ("&Oui"), keeping
// their texts.
void answerNext(const QString &caption, QStringList *texts, int questions = 1)
{
    // QStringList(questions, caption) repeats the caption once per expected box, e.g. two
    // questions give two copies of "&Oui".
    TModalDialogs::answerNextBoxes(QStringList(questions, caption), texts);
}

class MainWindowGridsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A fresh sample catalogue of the program's own: 36 movies with their artists, four
        // borrowers and four loans.
        ASSERT_EQ(QProcess::execute(QStringLiteral(VR_BUILD_DIR "/resources/vr-make-sample"), {dir.path()}), 0);
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        // The window is held by pointer so a test can close it and build a new one on the same
        // settings, as the grouped-start test does.
        window = std::make_unique<TMain>(settings);
        window->loadDatabases(dir.filePath(QStringLiteral("Exemple/Exemple.FIL")));
        // The tests count from 36, e.g. 35 after one deletion.
        ASSERT_EQ(window->catalogue().movies.count(), 36);
    }

    TCatalogue &c() { return window->catalogue(); }

    // Selects one row of a grid, as a click does.
    static void selectOnly(TGrid &grid, int row)
    {
        // Clearing first leaves only this row selected, and the current row is set to the same row
        // so both agree.
        grid.ClearSelection();
        grid.setCurrentRow(row);
        grid.SetRowSelected(row, true);
    }
    static TMovie *sourceOf(TGridRow *row)
    {
        auto *movie = static_cast<TMovie *>(row);
        // Grid rows may be copies pointing back at a catalogue movie through SourceMovie; the
        // original is returned when there is one, else the row itself, and null stays null.
        return movie && movie->SourceMovie ? movie->SourceMovie : movie;
    }
    bool holds(const TMovie *movie)
    {
        // Compares addresses with the catalogue's owned movies, so a deleted movie is found absent
        // even when another movie shares its title.
        for (const auto &held : c().movies) {
            if (held.get() == movie)
                return true;
        }
        return false;
    }
    // Runs a command of a grid's popup menu, as the user picks it there.
    void runFromPopup(const char *menuName, const char *actionName)
    {
        auto *menu = window->findChild<QMenu *>(QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr) << menuName;
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String(actionName)) {
                // Present is not enough: a disabled action does nothing when triggered, so that
                // case is reported as a failure.
                ASSERT_TRUE(action->isEnabled()) << actionName;
                action->trigger();
                return;
            }
        }
        // Reached only when no action of that name is in the menu.
        FAIL() << actionName << " is not in " << menuName;
    }
    // Selects the first artist with a movie other than the given one; that movie is selected in
    // the artist's movies.
    TMovie *selectArtistMovieOtherThan(const TMovie *other)
    {
        window->setCurrentTab(TMainTab::Artists);
        // Selecting each artist in turn gives the artist's movies grid that artist's movies, which
        // the inner loop then scans.
        for (int row = 1; row < c().grdArtists.rowCount(); ++row) {
            selectOnly(c().grdArtists, row);
            for (int movieRow = 1; movieRow < c().grdArtistMovies.rowCount(); ++movieRow) {
                TMovie *movie = sourceOf(c().grdArtistMovies.RecordAt(movieRow));
                // The first movie other than the given one wins; the comparison is on source
                // movies, so a copy of that movie is skipped too.
                if (movie && movie != other) {
                    selectOnly(c().grdArtistMovies, movieRow);
                    return movie;
                }
            }
        }
        // Null when no artist has such a movie; the caller asserts against it.
        return nullptr;
    }

    QTemporaryDir dir;
    TConfiguration settings;
    std::unique_ptr<TMain> window;
};

TEST_F(MainWindowGridsTest, ArtistMoviePopupCommandsActOnTheArtistsMovies)
{
    // A movie selected on the Films grid first lets the test show that the artist popup leaves
    // that selection alone.
    selectOnly(c().grdMovies, 1);
    TMovie *onFilms = sourceOf(c().grdMovies.RecordAt(1));
    TMovie *chosen = selectArtistMovieOtherThan(onFilms);
    ASSERT_NE(chosen, nullptr);

    QString edited;
    // The edit form is intercepted when it opens, its title field read and the form rejected, so
    // nothing is changed.
    whenOpen<TEditMovieForm>([&edited](TEditMovieForm &form) {
        edited = form.findChild<QLineEdit *>(QStringLiteral("zdsTitle"))->text();
        form.reject();
    });
    runFromPopup("mnpMovieArtist", "actArtistMovieUpdate");
    EXPECT_EQ(edited, chosen->Title());

    // The title is kept before the delete, as chosen points at a movie that no longer exists
    // afterwards.
    const QString title = chosen->Title();
    QStringList questions;
    answerNext(QStringLiteral("&Oui"), &questions);
    runFromPopup("mnpMovieArtist", "actArtistMovieDelete");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(title)) << questions.first().toStdString();
    EXPECT_FALSE(holds(chosen)) << "the artist's movie is deleted";
    EXPECT_TRUE(holds(onFilms)) << "the movie selected on Films stays";
    // 36 movies less the one deleted leaves 35.
    EXPECT_EQ(c().movies.count(), 35);
}

TEST_F(MainWindowGridsTest, BorrowerLoanPopupCommandsActOnTheBorrowersLoans)
{
    // Returned loans stay shown (the quick filter hides them otherwise): the loan closed below is
    // then deleted from the same grid.
    window->findChild<QAbstractButton *>(QStringLiteral("btnFilterOldLoan"))->click();
    // An open loan selected on "Prêts", another one of a borrower selected on "Emprunteurs".
    TLoan *onLoans = nullptr;
    // The loop ends at the first open loan, since onLoans then stops being null.
    for (int row = 1; row < c().grdLoans.rowCount() && !onLoans; ++row) {
        auto *loan = static_cast<TLoan *>(c().grdLoans.RecordAt(row));
        if (loan && loan->isOpen()) {
            selectOnly(c().grdLoans, row);
            onLoans = loan;
        }
    }
    ASSERT_NE(onLoans, nullptr);
    window->setCurrentTab(TMainTab::Borrowers);
    TLoan *chosen = nullptr;
    for (int row = 1; row < c().grdBorrowers.rowCount() && !chosen; ++row) {
        selectOnly(c().grdBorrowers, row);
        for (int loanRow = 1; loanRow < c().grdBorrowerLoans.rowCount() && !chosen; ++loanRow) {
            auto *copy = static_cast<TLoan *>(c().grdBorrowerLoans.RecordAt(loanRow));
            // Borrower loan rows may be copies; SourceLoan leads back to the catalogue's loan, so
            // identity and isOpen are checked on the real record.
            TLoan *loan = copy && copy->SourceLoan ? copy->SourceLoan : copy;
            // The loan must differ from the one selected on Prêts and still be open, so that
            // closing it can be seen.
            if (loan && loan != onLoans && loan->isOpen()) {
                selectOnly(c().grdBorrowerLoans, loanRow);
                chosen = loan;
            }
        }
    }
    ASSERT_NE(chosen, nullptr);

    runFromPopup("mnpLoanBorrower", "actBorrowerLoanClose");
    EXPECT_FALSE(chosen->isOpen()) << "the borrower's loan is closed";
    EXPECT_TRUE(onLoans->isOpen()) << "the loan selected on Prêts stays open";

    // Count and title are read before the delete, as chosen is gone after it.
    const int loans = c().loans.count();
    const QString title = chosen->MovieTitle();
    QStringList questions;
    answerNext(QStringLiteral("&Oui"), &questions);
    runFromPopup("mnpLoanBorrower", "actBorrowerLoanDelete");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(title)) << questions.first().toStdString();
    EXPECT_EQ(c().loans.count(), loans - 1);
    bool kept = false;
    for (const auto &loan : c().loans)
        kept = kept || loan.get() == onLoans;
    EXPECT_TRUE(kept) << "the loan selected on Prêts stays";
}

TEST_F(MainWindowGridsTest, DeleteAfterASortOrAGroupingDeletesTheMovieTheUserSelected)
{
    TGrid &grid = c().grdMovies;
    struct Step
    {
        const char *title;
        TGridMenuItem::Action action;
        int criterion;
        int column;
        int questions; // the movie's loan is deleted with it after a second question
    };
    // Sort on the release year, then group on the genre, each chosen in the column menu.
    for (const Step &step : {Step{"Chambre 14", TGridMenuItem::Action::SortOn, 1, MovieCol::TheatricalYear, 2},
                             Step{"Volcan", TGridMenuItem::Action::GroupOn, 0, MovieCol::Category, 1}}) {
        // Labels any failure inside this pass with the step's title.
        SCOPED_TRACE(step.title);
        // The row is looked up from the movie object bearing the step's title; the assertion below
        // stops the step when no row past the first is found.
        const int row = grid.RowOfObject([&] {
            for (const auto &movie : c().movies) {
                if (movie->Title() == QString::fromUtf8(step.title))
                    return movie.get();
            }
            return static_cast<TMovie *>(nullptr);
        }());
        ASSERT_GT(row, 0);
        // The source movie is captured before the menu choice, since sorting or grouping reorders
        // rows and the old row number no longer points at it.
        TMovie *selected = sourceOf(grid.RecordAt(row));
        selectOnly(grid, row);
        TGridMenuItem item;
        item.action = step.action;
        item.criterion = step.criterion;
        // Column maps the column id to the grid's column, which the menu item names.
        item.column = grid.Column(step.column);
        grid.chooseMenuItem(item);
        // After the reorder, the selection and the current row must be exactly that movie, not
        // whatever now sits at its old row.
        EXPECT_EQ(grid.selectedRecords(), QList<TGridRow *>{selected});
        EXPECT_EQ(grid.RecordAt(grid.currentRow()), selected);

        QStringList questions;
        answerNext(QStringLiteral("&Oui"), &questions, step.questions);
        window->action(QStringLiteral("actMovieDelete"))->trigger();
        ASSERT_EQ(questions.size(), step.questions);
        EXPECT_TRUE(questions.first().contains(QString::fromUtf8(step.title))) << questions.first().toStdString();
        EXPECT_FALSE(holds(selected));
    }
    // Two steps each delete one movie: 36 less 2 is 34.
    EXPECT_EQ(c().movies.count(), 34);
}

TEST_F(MainWindowGridsTest, RightClickOnAnotherRowMakesItTheOneThePopupActsOn)
{
    // The window is shown at a fixed size so the view lays out its cells and a position can be
    // mapped to a row.
    window->resize(1200, 800);
    window->show();
    auto *view = window->findChild<TGridView *>(QStringLiteral("grdMovies"));
    ASSERT_NE(view, nullptr);
    TGrid &grid = c().grdMovies;
    selectOnly(grid, 1);
    const int row = 3;
    TMovie *underMouse = sourceOf(grid.RecordAt(row));
    // The click point is the centre of row 3's cell in column 1; the assertion checks the view
    // maps it back to row 3 before the test relies on it.
    const QPoint pos = view->cellRect(row, 1).center();
    ASSERT_EQ(view->rowAt(pos.y()), row);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    // The context-menu event is sent straight to the viewport, carrying the same point in local
    // and global coordinates, as a right click would deliver it.
    QApplication::sendEvent(view->viewport(), &event);
    auto *menu = window->findChild<QMenu *>(QStringLiteral("mnpMovie"));
    ASSERT_NE(menu, nullptr);
    // The popup is closed without picking an entry, so the selection must already have moved on
    // the click itself.
    menu->hide();
    EXPECT_EQ(grid.selectedRecords(), QList<TGridRow *>{underMouse});

    QStringList questions;
    answerNext(QStringLiteral("&Oui"), &questions);
    runFromPopup("mnpMovie", "actMovieDelete");
    EXPECT_FALSE(holds(underMouse));
    EXPECT_EQ(c().movies.count(), 35);
}

TEST_F(MainWindowGridsTest, SelectionCommandsOfTheGroupedMovieList)
{
    TGrid &grid = c().grdMovies;
    grid.groupOn(grid.Column(MovieCol::Category), false);
    // The grid is grouped on category and refilled, so the selection commands act on a list that
    // includes group rows.
    c().refill(grid);
    ASSERT_TRUE(grid.IsGrouped());
    selectOnly(grid, 2);
    // Row 2 must hold a single record, which this selection size of 1 confirms.
    ASSERT_EQ(grid.selectedRecords().size(), 1);
    auto *menu = window->findChild<QMenu *>(QStringLiteral("mnpMovie"));
    ASSERT_NE(menu, nullptr);
    QAction *invert = nullptr;
    QAction *all = nullptr;
    // Actions are searched recursively under the menu and matched by caption, so they are found
    // even inside a submenu.
    for (QAction *action : menu->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("Inverser la sélection"))
            invert = action;
        if (action->text() == QStringLiteral("Tout sélectionner"))
            all = action;
    }
    ASSERT_NE(invert, nullptr);
    invert->trigger();
    // Inverting one selected movie out of 36 leaves 35; the counter shows the total followed by
    // the selection count in parentheses.
    EXPECT_EQ(grid.selectedRecords().size(), 35);
    EXPECT_EQ(window->counterText(), QStringLiteral("36 films (35)"));
    ASSERT_NE(all, nullptr);
    all->trigger();
    EXPECT_EQ(grid.selectedRecords().size(), 36);
}

} // namespace

// A start with a grouped list (groups open or collapsed): what the window starts with selected is
// shown selected, the current row with it, and "Enlever" names the movies it would delete.
TEST_F(MainWindowGridsTest, AGroupedListStartsWithItsSelectionShown)
{
    // Runs once with groups open and once collapsed, reopening the window each time so it starts
    // from the grouped state.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "groups collapsed" : "groups open");
        TGrid &grouped = c().grdMovies;
        // Grouping and the collapsed choice are set before the close so that the reopened window
        // can start from them.
        grouped.groupOn(grouped.Column(MovieCol::Category), false);
        settings.GroupReduced = reduced;
        // The old window is destroyed when the unique_ptr takes the new one, so its catalogue must
        // close first.
        ASSERT_TRUE(window->closeCatalogue(true));
        window = std::make_unique<TMain>(settings);
        window->loadDatabases(dir.filePath(QStringLiteral("Exemple/Exemple.FIL")));
        window->resize(1000, 700);
        window->show();
        // Pending events run so the shown window lays out its rows before the paint checks.
        QApplication::processEvents();
        TGrid &grid = c().grdMovies;
        ASSERT_TRUE(grid.IsGrouped());
        const QList<TGridRow *> selected = grid.selectedRecords();
        ASSERT_FALSE(selected.isEmpty());
        for (TGridRow *record : selected) {
            const int row = grid.RowOfObject(record);
            const int groupRow = grid.RowOfObject(record->Group);
            // A record counts as shown selected if its own row is painted so, or, when it has no
            // row because its group is collapsed, its group's row is; a row number above 0 marks a
            // row actually in the grid.
            EXPECT_TRUE((row > 0 && grid.isRowPaintedSelected(row)) || (groupRow > 0 && grid.isRowPaintedSelected(groupRow)))
                << static_cast<TMovie *>(record)->Title().toStdString() << " is selected but not shown so";
        }
        EXPECT_TRUE(grid.isRowPaintedSelected(grid.currentRow())) << "the current row is the selected one";

        QStringList questions;
        // The delete is answered No, so only the question's text is checked and all 36 movies
        // stay.
        answerNext(QStringLiteral("&Non"), &questions);
        window->action(QStringLiteral("actMovieDelete"))->trigger();
        ASSERT_EQ(questions.size(), 1);
        for (TGridRow *record : selected)
            EXPECT_TRUE(questions.first().contains(static_cast<TMovie *>(record)->Title()))
                << questions.first().toStdString();
        EXPECT_EQ(c().movies.count(), 36);
    }
}

// With a filter that leaves one loan or one borrower, that record fills its panel.
TEST_F(MainWindowGridsTest, AFilterLeavingOneRecordShowsItInItsPanel)
{
    window->show();
    QLineEdit *box = window->quickFilterBar().filterBox();
    // The text is set directly and events are processed so the filter runs as it would while
    // typing.
    box->setText(QStringLiteral("Roussel"));
    QApplication::processEvents();
    ASSERT_EQ(c().grdBorrowers.ShownRecordCount(), 1);
    // True when any label under the named panel contains the text.
    const auto shows = [this](const char *panel, const QString &text) {
        for (const QLabel *label : window->findChild<QWidget *>(QString::fromLatin1(panel))->findChildren<QLabel *>()) {
            if (label->text().contains(text))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(shows("pnlBorrower", QStringLiteral("Roussel")));
    // The loan panel is only checked when the filter leaves exactly one loan.
    if (c().grdLoans.ShownRecordCount() == 1)
        EXPECT_TRUE(shows("pnlLoan", QStringLiteral("Roussel")));

    // A filter that leaves no movie empties the movie panel: no stars of the former movie.
    box->setText(QStringLiteral("zzzz aucun film"));
    QApplication::processEvents();
    ASSERT_EQ(c().grdMovies.ShownRecordCount(), 0);
    // Only the rating value labels are checked: they must show neither a picture nor text.
    for (const QLabel *label : window->findChild<QWidget *>(QStringLiteral("pnlMovie"))->findChildren<QLabel *>(
             QStringLiteral("value%1").arg(int(MovieCol::Rating))))
        EXPECT_TRUE(label->pixmap().isNull() && label->text().isEmpty());
}

TEST_F(MainWindowGridsTest, PictureModeOpensOnTheCurrentMovieWithTheSettingsTiles)
{
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TGrid &movies = c().grdMovies;
    // The last row is chosen so the picture view must bring a far tile into view when it opens.
    const int last = movies.rowCount() - 1;
    selectOnly(movies, last);
    TGridRow *current = movies.RecordAt(last);
    auto *pictures = window->findChild<TGridPicture *>(QStringLiteral("grdMoviesPicture"));
    ASSERT_NE(pictures, nullptr);
    // The box sits inside the tile, 4 pixels smaller each way: 100 by 138 against 96 by 134.
    EXPECT_EQ(pictures->tileSize(), QSize(100, 138));
    EXPECT_EQ(pictures->boxSize(), QSize(96, 134));

    auto *toggle = window->findChild<QToolButton *>(QStringLiteral("btnMoviesSwitch"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_NE(toggle->parentWidget()->objectName(), QString()) << "the switch stands in the tab's tool panel";
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    ASSERT_TRUE(pictures->isVisible());
    // currentCell holds the column in x and the row in y; the row must lie from topRow up to, but
    // not including, topRow plus the visible row count.
    const QPoint cell = pictures->currentCell();
    EXPECT_EQ(pictures->recordAt(cell.x(), cell.y()), current) << "the current movie's tile is the current tile";
    EXPECT_GE(cell.y(), pictures->topRow());
    EXPECT_LT(cell.y(), pictures->topRow() + pictures->visibleRowCount()) << "and it is in view";
    EXPECT_TRUE(pictures->isSelected(current));
    EXPECT_EQ(movies.selectedRecords(), QList<TGridRow *>({current})) << "the switch changes no selection";

    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(movies.selectedRecords(), QList<TGridRow *>({current}));
    EXPECT_EQ(movies.RecordAt(movies.currentRow()), current);
}

TEST_F(MainWindowGridsTest, LoanAndReservationCommandsFollowWhatTheSelectedMoviesHold)
{
    // Reservations are switched on so the reservation commands can appear at all.
    settings.Reservation = true;
    TGrid &movies = c().grdMovies;
    QList<int> lent, free;
    for (int row = 1; row < movies.rowCount(); ++row)
        (sourceOf(movies.RecordAt(row))->Loaned ? lent : free).append(row);
    ASSERT_GE(lent.size(), 2);
    ASSERT_GE(free.size(), 2);
    // The first two free movies are reserved to the first borrower name the reservations know, so
    // free.at(0) and free.at(1) are reserved while free.at(2) is neither lent nor reserved.
    ASSERT_TRUE(c().reservations.reserveTo(
        {sourceOf(movies.RecordAt(free.at(0))), sourceOf(movies.RecordAt(free.at(1)))},
        c().reservations.borrowerNames().first()));
    ASSERT_TRUE(sourceOf(movies.RecordAt(free.at(1)))->Reserved());
    ASSERT_FALSE(sourceOf(movies.RecordAt(free.at(2)))->Reserved());

    const struct
    {
        QList<int> rows;
        const char *shown; // the commands shown, the others hidden
        const char *loanClose;
        const char *cancelReservation;
    } cases[] = {
        {{free.at(2)}, "Loan Reserve", "", ""},
        {{lent.at(0)}, "LoanEdit LoanClose Reserve", "&Clôturer le prêt", ""},
        {{lent.at(0), lent.at(1)}, "LoanEdit LoanClose Reserve", "&Clôturer les prêts", ""},
        {{free.at(0)}, "Loan CancelReservation", "", "A&nnuler la réservation"},
        {{free.at(0), free.at(1), lent.at(0)}, "Loan LoanEdit LoanClose Reserve CancelReservation",
         "&Clôturer le prêt", "&Annuler les réservations"},
    };
    for (const auto &test : cases) {
        movies.ClearSelection();
        for (int row : test.rows)
            movies.SetRowSelected(row, true);
        // refreshStatus recomputes the commands from the new selection before they are read.
        window->refreshStatus();
        const QStringList shownNames = QString::fromLatin1(test.shown).split(QLatin1Char(' '));
        for (const char *name : {"Loan", "LoanEdit", "LoanClose", "Reserve", "CancelReservation"}) {
            QAction *a = window->action(QStringLiteral("actMovie") + QLatin1String(name));
            const bool shown = shownNames.contains(QLatin1String(name));
            // Each of the five commands must be visible and enabled together, or hidden and
            // disabled together.
            EXPECT_EQ(a->isVisible(), shown) << name << " for " << test.rows.size() << " movies";
            EXPECT_EQ(a->isEnabled(), shown) << name;
        }
        // An empty caption in a case means that caption is not checked.
        if (*test.loanClose)
            EXPECT_EQ(window->action(QStringLiteral("actMovieLoanClose"))->text(), QString::fromUtf8(test.loanClose));
        if (*test.cancelReservation)
            EXPECT_EQ(window->action(QStringLiteral("actMovieCancelReservation"))->text(),
                      QString::fromUtf8(test.cancelReservation));
    }
    // The edit caption is the same after every case above.
    EXPECT_EQ(window->action(QStringLiteral("actMovieLoanEdit"))->text(), QStringLiteral("Modi&fier le prêt..."));
}

TEST_F(MainWindowGridsTest, BorrowerCommandsNeedWhatTheyActOn)
{
    window->setCurrentTab(TMainTab::Borrowers);
    TGrid &borrowers = c().grdBorrowers;
    int withOpenLoan = -1, without = -1;
    for (int row = 1; row < borrowers.rowCount(); ++row) {
        const auto *borrower = static_cast<TBorrower *>(borrowers.RecordAt(row));
        bool open = false;
        for (const TLoan *loan : c().loans.loansOf(borrower->LastName(), borrower->FirstName()))
            open = open || loan->isOpen();
        (open ? withOpenLoan : without) = row;
    }
    ASSERT_GT(withOpenLoan, 0);
    ASSERT_GT(without, 0);
    selectOnly(borrowers, without);
    window->refreshStatus();
    EXPECT_FALSE(window->action(QStringLiteral("actBorrowerCloseLoans"))->isEnabled()) << "no open loan to close";
    selectOnly(borrowers, withOpenLoan);
    window->refreshStatus();
    EXPECT_TRUE(window->action(QStringLiteral("actBorrowerCloseLoans"))->isEnabled());

    // Locking the artist database must leave the command that only shows bad links enabled while
    // disabling the one that deletes them.
    settings.LockActive = settings.LockArtistDatabase = true;
    window->refreshStatus();
    EXPECT_TRUE(window->action(QStringLiteral("actArtistPictureShowBadLinks"))->isEnabled())
        << "showing the bad links changes nothing";
    EXPECT_FALSE(window->action(QStringLiteral("actArtistPictureDeleteAllLinks"))->isEnabled());
}

TEST_F(MainWindowGridsTest, DuplicatingFromTheSearchResultOpensInThatTabsColours)
{
    settings.Gradiant = true;
    settings.SearchColor = 0x00ff00;
    settings.SearchColorTo = 0x0000ff;
    // A copy of the first movie is added to the search results and the grid refilled, so the
    // Search tab has one row to select.
    c().search.addCopyOf(c().movies.at(0));
    c().grdMoviesSearch.FillGrid();
    window->setCurrentTab(TMainTab::Search);
    selectOnly(c().grdMoviesSearch, 1);
    window->refreshStatus();
    TGradientColors seen;
    // The form's gradient is read when it opens and the form rejected, so no duplicate is saved
    // and the count stays 36.
    whenOpen<TEditMovieForm>([&seen](TEditMovieForm &form) {
        seen = form.gradient();
        form.reject();
    });
    runFromPopup("mnpMovieSearch", "actMovieSearchDuplicate");
    EXPECT_EQ(seen.from, TColor(0x00ff00));
    EXPECT_EQ(seen.to, TColor(0x0000ff));
    EXPECT_EQ(c().movies.count(), 36);
}

TEST_F(MainWindowGridsTest, TheMoviePanelShowsFlagsRatingCastCodeAndItsButtons)
{
    settings.CheckEanCode = true;
    // Flag 2 gets an empty name, which the panel must hide.
    settings.Header.FlagLabel = {QStringLiteral("Vu"), QString(), QStringLiteral("Prêté"), QStringLiteral("Rare")};
    // headerChanged is emitted so the window takes up the new flag names.
    emit c().headerChanged();
    TGrid &movies = c().grdMovies;
    int lentRow = -1, castRow = -1;
    for (int row = 1; row < movies.rowCount(); ++row) {
        const TMovie *movie = sourceOf(movies.RecordAt(row));
        // The first lent movie serves the loan button; the first unlent movie with at least one
        // artist serves the cast, code and rating checks.
        if (movie->Loaned && lentRow < 0)
            lentRow = row;
        if (movie->ArtistLastNames.count() > 0 && !movie->Loaned && castRow < 0)
            castRow = row;
    }
    ASSERT_GT(lentRow, 0);
    ASSERT_GT(castRow, 0);
    TMovie *cast = sourceOf(movies.RecordAt(castRow));
    cast->SetCode(QStringLiteral("4006381333932")); // the check digit should be 1
    cast->SetRating(QStringLiteral("Très bien"));
    selectOnly(movies, castRow);
    window->refreshStatus();
    auto *panel = window->findChild<TRecordPanel *>(QStringLiteral("pnlMovie"));
    ASSERT_NE(panel, nullptr);

    EXPECT_TRUE(panel->isCellShown(MovieCol::Flag1));
    EXPECT_FALSE(panel->isCellShown(MovieCol::Flag2)) << "a flag without name is hidden";
    EXPECT_NE(panel->findChild<QCheckBox *>(QStringLiteral("value%1").arg(MovieCol::Flag1)), nullptr)
        << "flags are check marks";
    const auto *rating = panel->findChild<QLabel *>(QStringLiteral("value%1").arg(MovieCol::Rating));
    EXPECT_FALSE(rating->pixmap().isNull()) << "the rating is its picture";
    // The expected cast text is built by TMovieDisplayLines for the first artist, and the panel
    // text must contain its last name.
    const TMovieArtistEntry first = TMovieDisplayLines::artistEntry(*cast, 0);
    EXPECT_TRUE(panel->valueText(MovieCol::ArtistLastName).contains(first.lastName)) << "the cast";
    // The first name is expected only when the artist has one and no nickname.
    if (!first.firstName.isEmpty() && first.nickName.isEmpty())
        EXPECT_TRUE(panel->valueText(MovieCol::ArtistLastName).contains(first.firstName)) << "with full names";
    const auto *code = panel->findChild<QLabel *>(QStringLiteral("value%1").arg(MovieCol::Code));
    EXPECT_TRUE(code->autoFillBackground());
    EXPECT_EQ(code->palette().color(QPalette::Window), QColor(255, 128, 128)) << "a code failing the EAN check";
    auto *loanButton = panel->findChild<QPushButton *>(QStringLiteral("btnDisplayMovieLoan"));
    ASSERT_NE(loanButton, nullptr);
    EXPECT_FALSE(loanButton->isEnabled()) << "the movie is not lent";

    selectOnly(movies, lentRow);
    window->refreshStatus();
    EXPECT_FALSE(code->autoFillBackground());
    ASSERT_TRUE(loanButton->isEnabled());
    bool shown = false;
    // The loan form is caught when it opens and rejected; the flag records that it opened.
    whenOpen<TViewLoanForm>([&shown](TViewLoanForm &form) {
        shown = true;
        form.reject();
    });
    loanButton->click();
    EXPECT_TRUE(shown) << "the loan of the movie is shown";
}

TEST_F(MainWindowGridsTest, TheArtistPanelShowsTheAgeBesideTheBirthDate)
{
    window->setCurrentTab(TMainTab::Artists);
    TGrid &artists = c().grdArtists;
    const int born = 1;
    // A fixed birth date is given to the first artist row so its age can be computed.
    static_cast<TArtist *>(artists.RecordAt(born))->SetBirthDate(QStringLiteral("12/03/1950"));
    selectOnly(artists, born);
    window->refreshStatus();
    const auto *artist = static_cast<TArtist *>(artists.RecordAt(born));
    // age gives an optional for a given day; the test computes it from the same clock's today the
    // panel is expected to use.
    ASSERT_TRUE(artist->age(TClock::current().today()));
    const int age = *artist->age(TClock::current().today());
    auto *panel = window->findChild<TRecordPanel *>(QStringLiteral("pnlArtist"));
    // E.g. an age of 75 would show as the birth date followed by " (75 ans)".
    EXPECT_EQ(panel->valueText(ArtistCol::BirthDate),
              artist->BirthDate() + QStringLiteral(" (%1 ans)").arg(age));
}
