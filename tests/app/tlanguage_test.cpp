/*
 * Tests for changing the interface language. The fixture copies the built English translation into
 * a temporary program folder before configuring it, so the configuration offers "en" and
 * TLanguage::install can load it. TearDown returns to the built-in French. The tests check that
 * dialogs built after an install speak English, and that choosing English in the options dialog
 * retranslates the open main window: menus, tabs, panels, filter bar, list headers and counters.
 * They also check that the French words a file stores, such as ratings and roles, are shown in
 * English but saved in French.
 */
#include "tconfiguration.h"
#include "teditmovieform.h"
#include "tfixtures.h"
#include "tgrid.h"
#include "tmovie.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tscriptedprompts.h"
#include "tlanguage.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tquickfilterbar.h"
#include "toptionsform.h"
#include "treplaceform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The English translation built beside the program, copied into a program folder of the test.
class LanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy comes before setUpProgram, and after it the offered languages hold "en", as the
        // first test checks.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VR_BUILD_DIR "/app/vidorama_en.qm"), dir.filePath(QStringLiteral("vidorama_en.qm"))));
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    }
    void TearDown() override { TLanguage::install(settings.programFolder, QString()); }

    QTemporaryDir dir;
    TConfiguration settings;
};

TEST_F(LanguageTest, TranslationBesideTheProgramIsOffered)
{
    EXPECT_EQ(settings.languages, QStringList{QStringLiteral("en")});
    EXPECT_TRUE(TLanguage::displayName(QStringLiteral("en")).contains(QStringLiteral("English")));
    // An empty code stands for the built-in French.
    EXPECT_EQ(TLanguage::displayName(QString()), QStringLiteral("Français"));
}

TEST_F(LanguageTest, ADialogSpeaksEnglishOnceTheTranslationIsInstalled)
{
    ASSERT_TRUE(TLanguage::install(settings.programFolder, QStringLiteral("en")));
    TReplaceForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Replace text"));
    EXPECT_EQ(form.zdsIgnoreCase->text(), QStringLiteral("Ignore the case"));
    // Item 3 of the field list is the title field.
    EXPECT_EQ(form.zdsMovieFields->itemText(3), QStringLiteral("Title"));
    // Installing the empty code goes back to French for dialogs built afterwards.
    ASSERT_TRUE(TLanguage::install(settings.programFolder, QString()));
    TReplaceForm french;
    EXPECT_EQ(french.windowTitle(), QStringLiteral("Remplacer du texte"));
}

TEST_F(LanguageTest, ChoosingEnglishInTheOptionsTranslatesTheOpenWindow)
{
    TMain window(settings);
    // Queued before editOptions, which blocks on the modal options form; opened on the Language
    // tab, the form shows that tab.
    TModalDialogs::whenOpen<TOptionsForm>([](TOptionsForm &form) {
        EXPECT_TRUE(form.pages()->isTabVisible(TOptionsForm::Language));
        EXPECT_EQ(form.pages()->currentIndex(), int(TOptionsForm::Language));
        auto *list = form.findChild<QListWidget *>(QStringLiteral("zdsLanguageList"));
        // Two rows: the built-in French first, English second.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentRow(), 0) << "French, built in, is the language in use";
        list->setCurrentRow(1);
        TModalDialogs::clickOk(form);
    });
    window.editOptions(TOptionsForm::Language);
    // The setting keeps the language code, not the display name.
    EXPECT_EQ(settings.Language, QStringLiteral("en"));
    EXPECT_EQ(window.action(QStringLiteral("actFileOpen"))->text(), QStringLiteral("&Open..."));
    EXPECT_EQ(window.menuBar()->actions().first()->text(), QStringLiteral("&File"));
    EXPECT_EQ(window.findChild<QTabWidget *>(QStringLiteral("pcPrincipal"))->tabText(0), QStringLiteral("Movies"));
    // The current-record panels and the tool panel too, without reopening anything.
    auto *moviePanel = window.findChild<QGroupBox *>(QStringLiteral("pnlMovie"));
    EXPECT_EQ(moviePanel->title(), QStringLiteral("Current movie"));
    EXPECT_EQ(moviePanel->findChild<QTabWidget *>()->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(moviePanel->findChild<QPushButton *>(QStringLiteral("btnDisplayMovieDirector"))->text(),
              QStringLiteral("Show the director"));
    EXPECT_EQ(window.quickFilterBar().filterBox()->placeholderText(), QStringLiteral("Search..."));
    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("btnMoviesSwitch"))->text(), QStringLiteral("Picture mode"));
    // A flag label still holding the French default takes the English one.
    EXPECT_EQ(settings.Header.FlagLabel[0], QStringLiteral("to be completed"));
}

// Switches the open window to English as the options dialog does.
void chooseEnglish(TMain &window)
{
    // Row 1 is English, after the built-in French in row 0.
    TModalDialogs::whenOpen<TOptionsForm>([](TOptionsForm &form) {
        form.findChild<QListWidget *>(QStringLiteral("zdsLanguageList"))->setCurrentRow(1);
        TModalDialogs::clickOk(form);
    });
    window.editOptions(TOptionsForm::Language);
}

// The files keep the French words they hold (ratings, roles) whatever the language of the
// interface: the lists show the words in English and hand back the French ones.
TEST_F(LanguageTest, InEnglishAnEditedMovieKeepsItsFrenchRatingAndRoles)
{
    const QString database = dir.filePath(QStringLiteral("Films.FIL"));
    ASSERT_TRUE(QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database));
    // The owner is given write access so the save at the end can write over the copy.
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // The first movie gets a French rating and one more artist. Each artist list gets one entry,
    // an empty nickname included, so the new artist sits at the same position in all of them.
    TMovie &movie = *window.catalogue().movies.at(0);
    movie.SetRating(QStringLiteral("Génial"));
    movie.ArtistLastNames.add(QStringLiteral("Karina"));
    movie.ArtistFirstNames.add(QStringLiteral("Anna"));
    movie.ArtistNickNames.add(QString());
    movie.ArtistRoles.add(QStringLiteral("Actrice"));
    movie.ArtistCharacters.add(QStringLiteral("Natacha"));
    // The title finds the same movie again after the file is reread.
    const QString title = movie.Title();
    chooseEnglish(window);

    // The list shows the rating in English too: in its cells and in the header of its group.
    TGrid &grid = window.catalogue().grdMovies;
    TGridMenuItem show;
    show.action = TGridMenuItem::Action::ToggleVisible;
    show.column = grid.Column(MovieCol::Rating);
    // Toggling a visible column would hide it, so the toggle is only applied when the rating
    // column is hidden.
    if (!show.column->Visible)
        grid.chooseMenuItem(show);
    QStringList cellTexts;
    for (int row = 1; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            // Grid positions can differ from the grid's columns, so ColumnAt finds the position
            // that shows the rating.
            if (grid.ColumnAt(column) == show.column)
                cellTexts.append(grid.paintText(row, column));
        }
    }
    EXPECT_TRUE(cellTexts.contains(QStringLiteral("Brilliant"))) << cellTexts.join(u'|').toStdString();
    EXPECT_FALSE(cellTexts.contains(QStringLiteral("Génial"))) << cellTexts.join(u'|').toStdString();
    // The same column is grouped on by copying the item and changing its action; column 1 of each
    // group row holds the group's header text.
    TGridMenuItem group = show;
    group.action = TGridMenuItem::Action::GroupOn;
    grid.chooseMenuItem(group);
    QStringList groupTexts;
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.IsGroupRow(row))
            groupTexts.append(grid.paintText(row, 1));
    }
    // One group header shows the English word and none the French one.
    EXPECT_EQ(groupTexts.filter(QStringLiteral("Brilliant")).size(), 1) << groupTexts.join(u'|').toStdString();
    EXPECT_EQ(groupTexts.filter(QStringLiteral("Génial")).size(), 0) << groupTexts.join(u'|').toStdString();
    // Grouping is removed before the edit.
    grid.chooseMenuItem({TGridMenuItem::Kind::Check, {}, true, false, TGridMenuItem::Action::NoGroup});

    window.catalogue().grdMovies.ClearSelection();
    // Selecting the movie's row makes actMovieUpdate edit this movie.
    window.catalogue().grdMovies.SetRowSelected(window.catalogue().grdMovies.RowOfObject(&movie), true);
    TModalDialogs::whenOpen<TEditMovieForm>([](TEditMovieForm &dialog) {
        auto *rating = dialog.findChild<QComboBox *>(QStringLiteral("zdsRating"));
        EXPECT_EQ(rating->currentText(), QStringLiteral("Brilliant"));
        // A change to save, so the reread file can show the edit was written.
        dialog.findChild<QLineEdit *>(QStringLiteral("zdsRegionCode"))->setText(QStringLiteral("2"));
        TModalDialogs::clickOk(dialog);
    });
    // The update command opens the modal edit form the handler answers; the save writes the
    // database.
    window.action(QStringLiteral("actMovieUpdate"))->trigger();
    window.action(QStringLiteral("actFileSave"))->trigger();

    TScriptedPrompts prompts;
    // The file is reread with its own configuration and scripted prompts, apart from the window's
    // state.
    TConfiguration fileSettings;
    TMovieCollection movies;
    movies.Settings = &fileSettings;
    TMovieFile(settings, prompts).read(movies, database, {});
    const TMovie *saved = nullptr;
    for (const auto &m : movies) {
        if (m->Title() == title)
            saved = m.get();
    }
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->RegionCode(), QStringLiteral("2")) << "the edit was saved";
    // The file keeps the French rating and role, although the edit form showed English.
    EXPECT_EQ(saved->Rating(), QStringLiteral("Génial"));
    EXPECT_EQ(saved->ArtistRoles.items().last(), QStringLiteral("Actrice"));
}

// What stayed French after the switch: the column headers, the links panel, the counters.
TEST_F(LanguageTest, ListsPanelsAndCountersSpeakEnglishAfterTheSwitch)
{
    const QString database = dir.filePath(QStringLiteral("Films.FIL"));
    ASSERT_TRUE(QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database));
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    chooseEnglish(window);
    // Lets queued events run before the texts are read.
    QApplication::processEvents();
    EXPECT_EQ(window.catalogue().grdMovies.Column(MovieCol::Title)->Header, QStringLiteral("Title"));
    // The fixture holds two movies.
    EXPECT_EQ(window.counterText(), QStringLiteral("2 movies"));
    window.setCurrentTab(TMainTab::Artists);
    // The artists counter reads either "N artists" or "no artist".
    EXPECT_TRUE(window.counterText().endsWith(QStringLiteral(" artists")) || window.counterText() == QStringLiteral("no artist"))
        << window.counterText().toStdString();
    auto *links = window.findChild<QGroupBox *>(QStringLiteral("pnlMovie"))->findChild<QLabel *>(QStringLiteral("lblLinks"));
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->text(), QStringLiteral("Links"));
}

} // namespace
