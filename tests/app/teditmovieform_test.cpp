/*
 * Drives TEditMovieForm through its static entry points updateMovies, addMovie and duplicateMovie,
 * scripting each modal dialog with whenOpen before the call that opens it. The fixture holds a
 * catalogue whose movies live in a temporary program folder, two labelled flags and scripted
 * prompts; select fills the movie grid and picks the movies that updateMovies edits. The tests
 * cover joint editing, where values that differ between movies show as undecided, the number and
 * date checks on OK, Shift turning OK into an add-again button, stepping between movies, and the
 * nested artist, language, bonus and style dialogs. TearDown checks that every scripted answer was
 * used.
 */
#include "tartistform.h"
#include "tbonusform.h"
#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teditmovieform.h"
#include "tlanguageform.h"
#include "tmodaldialogs.h"
#include "tscriptedprompts.h"
#include "ttexthelpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TModalDialogs::whenOpen;

// Background of a box whose value differs among the edited movies.
const QColor LightYellow(255, 255, 170);
// Background the code box is expected to take for the first code in the colouring test.
const QColor LightRed(255, 128, 128);

// Finds a child widget, action or menu by object name and records a failure naming it when it is
// absent; the caller then gets nullptr.
template <typename T>
T *child(QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

void click(QWidget &dialog, const char *button)
{
    // QTest::mouseClick sends a real press and release, so the button emits clicked as it would
    // for a user.
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

QColor base(QWidget *box)
{
    // The Base role is the colour the tests compare to tell undecided, rejected and normal boxes
    // apart.
    return box->palette().color(QPalette::Base);
}

class EditMovieFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.FixedFolder = settings.programFolder;
        settings.ArtistMode = false;
        // Only the first two flags get labels, so the dialog is expected to hide the boxes for
        // flags 3 and 4.
        settings.Header.FlagLabel = {QStringLiteral("Vu"), QStringLiteral("Prêté"), QString(), QString()};
        // The grids are set up before any movie is given grdMovies as its grid.
        catalogue.setUpGrids();
    }
    void TearDown() override { EXPECT_FALSE(prompts.answersLeft()); }

    // Every movie gets the same director last name and uses its title as Id, so titles must differ
    // within a test; the catalogue takes ownership and returns its pointer.
    TMovie *addMovie(const QString &title, const QString &number = QString(), const QString &category = QString())
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetLastName(QStringLiteral("Lestrade"));
        movie->SetTitle(title);
        movie->SetNumber(number);
        movie->SetCategory(category);
        movie->Id = title;
        movie->Grid = &catalogue.grdMovies;
        return catalogue.movies.add(std::move(movie));
    }
    // Keeps the five artist lists the same length: one entry per last name, with empty first
    // names, nicknames and characters, and the role Acteur.
    static void setArtists(TMovie &movie, const QStringList &lastNames)
    {
        const QStringList empty(lastNames.size(), QString());
        movie.ArtistLastNames.assign(lastNames);
        movie.ArtistFirstNames.assign(empty);
        movie.ArtistNickNames.assign(empty);
        movie.ArtistRoles.assign(QStringList(lastNames.size(), QStringLiteral("Acteur")));
        movie.ArtistCharacters.assign(empty);
    }
    // Fills the movie grid and selects the movies.
    void select(const QList<TMovie *> &movies)
    {
        // The grid is refilled first so that newly added movies have rows before RowOfObject looks
        // them up.
        catalogue.refill(catalogue.grdMovies);
        catalogue.grdMovies.ClearSelection();
        for (TMovie *movie : movies)
            catalogue.grdMovies.SetRowSelected(catalogue.grdMovies.RowOfObject(movie), true);
    }
    // Runs the edit dialog on the selected movies; the tests expect true after OK and false after
    // Escape.
    bool update() { return TEditMovieForm::updateMovies(catalogue, catalogue.grdMovies, TViewCode::Movies); }

    QTemporaryDir dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    // Declared after settings and prompts, which it is built from, so the member order guarantees
    // they exist first.
    TCatalogue catalogue{settings, prompts};
};

} // namespace

// Three movies differ in category, flag 1, artists and rating. The first pass checks how mixed
// values look and that OK without changes writes nothing; the second changes two fields and
// expects them on all three movies, while each number stays its own.
TEST_F(EditMovieFormTest, JointEditShowsUndecidedBoxesAndWritesOnlyChanges)
{
    TMovie *a = addMovie(QStringLiteral("Un"), QStringLiteral("1"), QStringLiteral("Drame"));
    TMovie *b = addMovie(QStringLiteral("Deux"), QStringLiteral("2"), QStringLiteral("Comédie"));
    TMovie *c = addMovie(QStringLiteral("Trois"), QStringLiteral("3"), QStringLiteral("Western"));
    a->SetFlag(1, true);
    setArtists(*a, {QStringLiteral("Roux")});
    setArtists(*b, {QStringLiteral("Blanc")});
    a->SetRating(QStringLiteral("Bien"));
    select({a, b, c});

    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modification des films"));
        auto *category = child<QComboBox>(dialog, "zdsCategory");
        EXPECT_EQ(category->currentText(), MixedValue());
        EXPECT_EQ(base(category), LightYellow);
        // All three movies share the director last name from addMovie, so that box keeps the
        // normal background.
        EXPECT_EQ(base(child<QComboBox>(dialog, "zdsDirectorLastName")), QApplication::palette().color(QPalette::Base));
        auto *artists = child<QListWidget>(dialog, "zdsArtists");
        // Artist lists that differ show no entries and take the undecided background.
        EXPECT_EQ(artists->count(), 0);
        EXPECT_EQ(base(artists), LightYellow);
        // Only a has flag 1, so its box is partially checked; no movie has flag 2, so that box is
        // plainly unchecked.
        EXPECT_EQ(child<QCheckBox>(dialog, "zdsFlag1")->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(child<QCheckBox>(dialog, "zdsFlag2")->checkState(), Qt::Unchecked);
        EXPECT_FALSE(child<QCheckBox>(dialog, "zdsFlag3")->isVisibleTo(&dialog)) << "a flag without label is hidden";
        EXPECT_EQ(base(child<QComboBox>(dialog, "zdsRating")), LightYellow);
        // In joint editing the web and previous buttons are hidden.
        EXPECT_FALSE(child<QPushButton>(dialog, "btnWeb")->isVisibleTo(&dialog));
        EXPECT_FALSE(child<QPushButton>(dialog, "btnPrevious")->isVisibleTo(&dialog));
        click(dialog, "btnOK");
    });
    EXPECT_TRUE(update());
    EXPECT_EQ(a->Category(), QStringLiteral("Drame"));
    EXPECT_EQ(b->Category(), QStringLiteral("Comédie"));
    EXPECT_EQ(c->Category(), QStringLiteral("Western"));
    EXPECT_TRUE(a->Flag(1));
    EXPECT_FALSE(b->Flag(1));
    EXPECT_EQ(a->ArtistLastNames.items(), QStringList{QStringLiteral("Roux")});
    EXPECT_EQ(b->ArtistLastNames.items(), QStringList{QStringLiteral("Blanc")});
    EXPECT_EQ(a->Rating(), QStringLiteral("Bien"));
    // b never had a rating, so the undecided rating box did not copy a's value onto it.
    EXPECT_EQ(b->Rating(), QString());
    // The selection is the same after the update.
    EXPECT_EQ(catalogue.selectedMovies(catalogue.grdMovies).size(), 3);

    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *category = child<QComboBox>(dialog, "zdsCategory");
        category->setEditText(QStringLiteral("Policier"));
        // Typing a value ends the undecided state, so the background returns to normal.
        EXPECT_EQ(base(category), QApplication::palette().color(QPalette::Base));
        child<QCheckBox>(dialog, "zdsFlag1")->setCheckState(Qt::Checked);
        click(dialog, "btnOK");
    });
    EXPECT_TRUE(update());
    for (TMovie *movie : {a, b, c}) {
        EXPECT_EQ(movie->Category(), QStringLiteral("Policier"));
        EXPECT_TRUE(movie->Flag(1));
        EXPECT_EQ(movie->Number().isEmpty(), false) << "numbers stay each movie's own";
    }
    EXPECT_EQ(c->Number(), QStringLiteral("3"));
}

TEST_F(EditMovieFormTest, DeleteAllEmptiesTheListOfEveryEditedMovie)
{
    TMovie *a = addMovie(QStringLiteral("Un"));
    TMovie *b = addMovie(QStringLiteral("Deux"));
    setArtists(*a, {QStringLiteral("Roux")});
    setArtists(*b, {QStringLiteral("Roux")});
    a->Subtitles.assign({QStringLiteral("Anglais")});
    select({a, b});

    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *artists = child<QListWidget>(dialog, "zdsArtists");
        ASSERT_EQ(artists->count(), 1);
        EXPECT_EQ(artists->item(0)->text(), QStringLiteral("Roux (Acteur)"));
        auto *deleteAll = child<QAction>(dialog, "actListDeleteAll");
        // The subtitles differ: their box is empty, and the menu has nothing to clear there.
        emit child<QListWidget>(dialog, "zdsSubtitles")->customContextMenuRequested(QPoint(1, 1));
        // The delete-all action is enabled according to the list whose menu was opened last.
        EXPECT_FALSE(deleteAll->isEnabled());
        emit artists->customContextMenuRequested(QPoint(1, 1));
        EXPECT_TRUE(deleteAll->isEnabled());
        deleteAll->trigger();
        EXPECT_EQ(artists->count(), 0);
        // Emptying the list is a decision for all movies, so the yellow goes and both lists are
        // cleared on OK.
        EXPECT_EQ(base(artists), QApplication::palette().color(QPalette::Base));
        click(dialog, "btnOK");
    });
    EXPECT_TRUE(update());
    EXPECT_TRUE(a->ArtistLastNames.isEmpty());
    EXPECT_TRUE(b->ArtistRoles.isEmpty());
    // The subtitles were left undecided, so a keeps its own.
    EXPECT_EQ(a->Subtitles.items(), QStringList{QStringLiteral("Anglais")});
}

TEST_F(EditMovieFormTest, NumberCheckOnOk)
{
    TMovie *twelve = addMovie(QStringLiteral("Douze"), QStringLiteral("12"));
    TMovie *other = addMovie(QStringLiteral("Autre"), QStringLiteral("12"));
    select({other});

    // Updating without changing the number never asks, even though another movie has it.
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modification du film"));
        child<QLineEdit>(dialog, "zdsTitle")->setText(QStringLiteral("Autre titre"));
        click(dialog, "btnOK");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(update());
    EXPECT_EQ(other->Title(), QStringLiteral("Autre titre"));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Adding number 12: Cancel stays, No closes without adding.
    prompts.expect({TPromptAnswer::Cancel, TPromptAnswer::No});
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ajout d'un nouveau film"));
        child<QLineEdit>(dialog, "zdsTitle")->setText(QStringLiteral("Nouveau"));
        child<QLineEdit>(dialog, "zdsNumber")->setText(QStringLiteral("12"));
        click(dialog, "btnOK");
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "btnOK");
        EXPECT_FALSE(dialog.isVisible());
    });
    // addMovie reports false because No closed the dialog, and the catalogue still holds two
    // movies.
    EXPECT_FALSE(TEditMovieForm::addMovie(catalogue));
    EXPECT_EQ(catalogue.movies.count(), 2);
    ASSERT_EQ(prompts.shown.size(), 2u);
    // Both movies hold number 12, so the question may name either; the expected text is built from
    // whichever one findByNumber returns.
    const TMovie *first = catalogue.movies.findByNumber(QStringLiteral("12"), nullptr);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Un autre film (Lestrade/") + first->Title()
                                         + QStringLiteral(") est déjà associé au numéro '12'. Voulez-vous vraiment "
                                                          "mettre à jour la base ?"));
    EXPECT_TRUE(first == twelve || first == other);
}

TEST_F(EditMovieFormTest, PurchaseDateKeepsTheDialogOpen)
{
    TMovie *movie = addMovie(QStringLiteral("Un"));
    select({movie});
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *date = child<QLineEdit>(dialog, "zdsAcquisitionDate");
        // A day that cannot exist keeps the dialog open after one message, while a year alone is
        // accepted as the date.
        date->setText(QStringLiteral("31/02/2005"));
        click(dialog, "btnOK");
        EXPECT_TRUE(dialog.isVisible());
        date->setText(QStringLiteral("2005"));
        click(dialog, "btnOK");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(update());
    EXPECT_EQ(movie->AcquisitionDate(), QStringLiteral("2005"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Le format de la date d'achat est incorrect (31/02/2005).")});
}

TEST_F(EditMovieFormTest, ShiftTurnsOkIntoOkAgainInAddModeOnly)
{
    // With replacement on, fields left empty are stored as the replacement string, as
    // OriginalTitle shows below.
    settings.ReplaceEmptyFields = true;
    settings.ReplacementString = QStringLiteral("--");
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *ok = child<QPushButton>(dialog, "btnOK");
        auto *okAgain = child<QPushButton>(dialog, "btnOkAgain");
        EXPECT_EQ(child<QTabWidget>(dialog, "pcMovie")->currentIndex(), 0);
        auto *lastName = child<QComboBox>(dialog, "zdsDirectorLastName");
        EXPECT_TRUE(dialog.focusWidget() == lastName || dialog.focusWidget() == lastName->lineEdit());
        EXPECT_EQ(child<QComboBox>(dialog, "zdsRating")->currentIndex(), -1);
        EXPECT_FALSE(okAgain->isVisible());
        auto *title = child<QLineEdit>(dialog, "zdsTitle");
        title->setText(QStringLiteral("Premier"));
        child<QLineEdit>(dialog, "zdsCost")->setText(QStringLiteral("12,50"));
        // Holding Shift swaps OK for the add-again button; releasing it swaps them back.
        QTest::keyPress(title, Qt::Key_Shift, Qt::ShiftModifier);
        EXPECT_TRUE(okAgain->isVisible());
        EXPECT_FALSE(ok->isVisible());
        // Add-again stores the movie at once and clears the dialog for the next one, putting the
        // default currency back.
        QTest::mouseClick(okAgain, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(catalogue.movies.count(), 1);
        EXPECT_EQ(title->text(), QString()) << "the dialog is empty again";
        EXPECT_EQ(child<QComboBox>(dialog, "zdsCostCurrency")->currentText(), settings.Currency);
        QTest::keyRelease(title, Qt::Key_Shift);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_FALSE(okAgain->isVisible());
        title->setText(QStringLiteral("Second"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_TRUE(TEditMovieForm::addMovie(catalogue));
    ASSERT_EQ(catalogue.movies.count(), 2);
    EXPECT_EQ(catalogue.movies.at(0)->Title(), QStringLiteral("Premier"));
    EXPECT_EQ(catalogue.movies.at(0)->Cost(), QStringLiteral("12,50"));
    EXPECT_EQ(catalogue.movies.at(0)->OriginalTitle(), QStringLiteral("--"));
    EXPECT_EQ(catalogue.movies.at(1)->Title(), QStringLiteral("Second"));
    // Adding movies marks the database as modified.
    EXPECT_TRUE(settings.databaseModified);

    select({catalogue.movies.at(1)});
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        // In update mode, Shift leaves OK in place.
        QTest::keyPress(child<QLineEdit>(dialog, "zdsTitle"), Qt::Key_Shift, Qt::ShiftModifier);
        EXPECT_FALSE(child<QPushButton>(dialog, "btnOkAgain")->isVisible());
        EXPECT_TRUE(child<QPushButton>(dialog, "btnOK")->isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Escape cancels, so update reports that nothing was written.
    EXPECT_FALSE(update());
}

TEST_F(EditMovieFormTest, PreviousAndNextCommitAndStep)
{
    TMovie *a = addMovie(QStringLiteral("A"));
    TMovie *b = addMovie(QStringLiteral("B"));
    TMovie *c = addMovie(QStringLiteral("C"));
    select({b});
    // b is in the middle, so both step buttons start enabled.
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *previous = child<QPushButton>(dialog, "btnPrevious");
        auto *next = child<QPushButton>(dialog, "btnNext");
        auto *title = child<QLineEdit>(dialog, "zdsTitle");
        EXPECT_TRUE(previous->isEnabled());
        EXPECT_TRUE(next->isEnabled());
        title->setText(QStringLiteral("B2"));
        // Stepping commits the current movie before loading the next, so B2 is written at once; at
        // the last movie, Next is disabled.
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(b->Title(), QStringLiteral("B2"));
        EXPECT_EQ(title->text(), QStringLiteral("C"));
        EXPECT_EQ(dialog.editedMovie(), c);
        EXPECT_FALSE(next->isEnabled());
        // Two steps back from C reach A, the first movie, which disables Previous.
        QTest::mouseClick(previous, Qt::LeftButton);
        QTest::mouseClick(previous, Qt::LeftButton);
        EXPECT_EQ(title->text(), QStringLiteral("A"));
        EXPECT_FALSE(previous->isEnabled());
        title->setText(QStringLiteral("A2"));
        click(dialog, "btnOK");
    });
    EXPECT_TRUE(update());
    EXPECT_EQ(a->Title(), QStringLiteral("A2"));
    EXPECT_EQ(c->Title(), QStringLiteral("C"));
    // After OK, the selection moves to the movie shown last.
    EXPECT_EQ(catalogue.selectedMovies(catalogue.grdMovies), QList<TMovie *>{a});
}

TEST_F(EditMovieFormTest, CodeColouringAndDirectorCompletion)
{
    // With code checking on, the code box is coloured as the text changes.
    settings.CheckEanCode = true;
    TMovie *known = addMovie(QStringLiteral("Un"));
    known->SetFirstName(QStringLiteral("Jean-Marc"));
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *code = child<QLineEdit>(dialog, "zdsCode");
        // The first code is expected to show red; the 12-digit code is expected to be padded with
        // a leading zero and accepted.
        code->setText(QStringLiteral("4006381333932"));
        EXPECT_EQ(base(code), LightRed);
        code->setText(QStringLiteral("036000291452"));
        EXPECT_EQ(code->text(), QStringLiteral("0036000291452")) << "12 digits are shown in their 13-digit form";
        EXPECT_EQ(base(code), QApplication::palette().color(QPalette::Base));

        // Typing a known last name in lower case fills the first name from the movie by that
        // director, so the match ignores case.
        QTest::keyClicks(child<QComboBox>(dialog, "zdsDirectorLastName")->lineEdit(), QStringLiteral("lestrade"));
        EXPECT_EQ(child<QComboBox>(dialog, "zdsDirectorFirstName")->currentText(), QStringLiteral("Jean-Marc"));
        EXPECT_FALSE(child<QWidget>(dialog, "btnSwitchNames")->isVisibleTo(&dialog)) << "Update mode only";

        auto *title = child<QLineEdit>(dialog, "zdsTitle");
        title->setText(QStringLiteral("le fils i am"));
        // The classic style is expected to raise the first letter and the lone i to capitals and
        // to leave the other words as typed.
        child<QAction>(dialog, "actClassic")->trigger();
        EXPECT_EQ(title->text(), QStringLiteral("Le fils I am"));

        // The title's right-click menu has the usual editing commands beside the case styles.
        emit title->customContextMenuRequested(QPoint(2, 2));
        auto *menu = dialog.findChild<QMenu *>(QStringLiteral("mnpTitleEdit"));
        ASSERT_NE(menu, nullptr);
        QStringList names, texts;
        for (const QAction *a : menu->actions()) {
            names << a->objectName();
            texts << a->text();
        }
        EXPECT_TRUE(names.contains(QStringLiteral("actUppercase")));
        // The box's own commands carry their keys in their captions.
        for (const auto key : {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
            // NativeText gives the key as the platform shows it, which is the form the captions
            // are expected to end with.
            const QString keyText = QKeySequence(key).toString(QKeySequence::NativeText);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&keyText](const QString &text) { return text.endsWith(keyText); }))
                << keyText.toStdString();
        }
        // The menu is closed before the dialog is rejected; after rejection, addMovie adds
        // nothing.
        menu->close();
        dialog.reject();
    });
    EXPECT_FALSE(TEditMovieForm::addMovie(catalogue));
}

TEST_F(EditMovieFormTest, DuplicateBuildsANewMovieFromTheDialog)
{
    TMovie *source = addMovie(QStringLiteral("Original"), QStringLiteral("12"));
    setArtists(*source, {QStringLiteral("Roux")});
    // The dialog opens on the source's data, including its artists.
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Duplication du film"));
        EXPECT_EQ(child<QListWidget>(dialog, "zdsArtists")->count(), 1);
        child<QLineEdit>(dialog, "zdsTitle")->setText(QStringLiteral("Copie"));
        click(dialog, "btnOK");
    });
    // duplicateMovie hands the new movie to the caller with a new Id and does not add it to the
    // catalogue.
    std::unique_ptr<TMovie> copy = TEditMovieForm::duplicateMovie(catalogue, *source, catalogue.grdMovies);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Title(), QStringLiteral("Copie"));
    EXPECT_EQ(copy->Number(), QStringLiteral("12")) << "duplicating does not check the number";
    EXPECT_EQ(copy->ArtistLastNames.items(), QStringList{QStringLiteral("Roux")});
    EXPECT_NE(copy->Id, source->Id);
    EXPECT_EQ(catalogue.movies.count(), 1);
}

TEST_F(EditMovieFormTest, AddingAnArtistToMixedListsWritesTheSameListToAll)
{
    TMovie *a = addMovie(QStringLiteral("Un"));
    TMovie *b = addMovie(QStringLiteral("Deux"));
    setArtists(*a, {QStringLiteral("Roux")});
    setArtists(*b, {QStringLiteral("Blanc"), QStringLiteral("Noir")});
    a->Languages.assign({QStringLiteral("Français")});
    a->Formats.assign({QStringLiteral("5.1")});
    select({a, b});

    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *artists = child<QListWidget>(dialog, "zdsArtists");
        auto *remove = child<QPushButton>(dialog, "btnRemoveArtist");
        // With no artist row selected, Remove is disabled.
        EXPECT_FALSE(remove->isEnabled());
        // The nested dialog's script is registered before the click that opens it.
        whenOpen<TArtistForm>([](TArtistForm &form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Artiste"));
            form.lastNameBox()->setText(QStringLiteral("Vert"));
            form.roleBox()->setCurrentText(QStringLiteral("Actrice"));
            form.characterBox()->setText(QStringLiteral("Léa"));
            form.accept();
        });
        click(dialog, "btnAddArtist");
        // Adding to mixed lists replaces them with a list holding just the new artist, which every
        // movie receives on OK.
        ASSERT_EQ(artists->count(), 1);
        EXPECT_EQ(artists->item(0)->text(), QStringLiteral("Vert (Actrice) - Léa"));
        EXPECT_EQ(base(artists), QApplication::palette().color(QPalette::Base)) << "no longer undecided";
        EXPECT_TRUE(remove->isEnabled());
        // A single entry cannot move, so both order buttons are disabled.
        EXPECT_FALSE(child<QPushButton>(dialog, "btnArtistUp")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(dialog, "btnArtistDown")->isEnabled());

        // A language dialog closed without a language leaves the list undecided.
        whenOpen<TLanguageForm>([](TLanguageForm &form) { form.accept(); });
        click(dialog, "btnAddLanguage");
        EXPECT_EQ(child<QListWidget>(dialog, "zdsLanguages")->count(), 0);
        click(dialog, "btnOK");
    });
    EXPECT_TRUE(update());
    for (TMovie *movie : {a, b}) {
        EXPECT_EQ(movie->ArtistLastNames.items(), QStringList{QStringLiteral("Vert")});
        EXPECT_EQ(movie->ArtistCharacters.items(), QStringList{QStringLiteral("Léa")});
    }
    EXPECT_EQ(a->Languages.items(), QStringList{QStringLiteral("Français")});
    // The languages stayed undecided, so b stays empty and a keeps its own.
    EXPECT_TRUE(b->Languages.isEmpty());
}

TEST_F(EditMovieFormTest, BonusChoiceAsksBeforeCompletingTheBox)
{
    // The expected result below shows the [Sep] entry written without its marker.
    settings.Bonus = {QStringLiteral("Making of"), QStringLiteral("Bande-annonce"), QStringLiteral("[Sep]--- Disque 2 ---")};
    TMovie *movie = addMovie(QStringLiteral("Un"));
    movie->SetBonus(QStringLiteral("Scènes coupées\r\n"));
    select({movie});
    const auto chooseFirst = [](TBonusForm &form) {
        form.availableList()->setCurrentRow(0);
        form.addSelected();
        form.addSeparator();
        form.accept();
    };
    // The first chooseBonus is answered Cancel and stops after the question without opening the
    // bonus dialog; the second is answered No, so the choice is added after the existing bonus
    // instead of replacing it.
    prompts.expect({TPromptAnswer::Cancel, TPromptAnswer::No});
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        dialog.chooseBonus();
        EXPECT_EQ(prompts.texts().size(), 1);
        whenOpen<TBonusForm>(chooseFirst);
        dialog.chooseBonus();
        click(dialog, "btnOK");
    });
    EXPECT_TRUE(update());
    // Each line ends with CRLF, and the existing line stays first.
    EXPECT_EQ(movie->Bonus(), QStringLiteral("Scènes coupées\r\nMaking of\r\n--- Disque 2 ---\r\n"));
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Voulez-vous remplacer le bonus actuel ?\r\nEn cas de "
                                                         "réponse négative il sera simplement complété"));
}

TEST_F(EditMovieFormTest, DecliningTheStyleQuestionKeepsEachMoviesStyle)
{
    settings.RatingType = 1;
    TMovie *a = addMovie(QStringLiteral("Un"));
    TMovie *b = addMovie(QStringLiteral("Deux"));
    a->UserStyle.FontBold = true;
    a->SetRating(QStringLiteral("15/20"));
    b->SetRating(QStringLiteral("8/20"));
    select({a, b});
    // The only prompt expected is the style question, answered No and shown as an information
    // prompt.
    prompts.expect({TPromptAnswer::No});
    whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
        auto *rating = child<QComboBox>(dialog, "zdsRating");
        EXPECT_EQ(rating->count(), 22);
        // The two ratings differ, so no rating is selected and the box is undecided.
        EXPECT_EQ(rating->currentIndex(), -1);
        EXPECT_EQ(base(rating), LightYellow);
        // Declining the question keeps each movie's own style, so a stays bold and b does not.
        dialog.chooseStyle();
        click(dialog, "btnOK");
    });
    EXPECT_TRUE(update());
    EXPECT_EQ(prompts.shown.at(0).kind, TPromptKind::Information);
    EXPECT_TRUE(a->UserStyle.FontBold);
    EXPECT_FALSE(b->UserStyle.FontBold);
    // Marks left undecided stay each movie's own.
    EXPECT_EQ(a->Rating(), QStringLiteral("15/20"));
    EXPECT_EQ(b->Rating(), QStringLiteral("8/20"));
}
