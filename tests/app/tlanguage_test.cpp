#include "tconfiguration.h"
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
    EXPECT_EQ(TLanguage::displayName(QString()), QStringLiteral("Français"));
}

TEST_F(LanguageTest, ADialogSpeaksEnglishOnceTheTranslationIsInstalled)
{
    ASSERT_TRUE(TLanguage::install(settings.programFolder, QStringLiteral("en")));
    TReplaceForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Replace text"));
    EXPECT_EQ(form.zdsIgnoreCase->text(), QStringLiteral("Ignore the case"));
    EXPECT_EQ(form.zdsMovieFields->itemText(3), QStringLiteral("Title"));
    ASSERT_TRUE(TLanguage::install(settings.programFolder, QString()));
    TReplaceForm french;
    EXPECT_EQ(french.windowTitle(), QStringLiteral("Remplacer du texte"));
}

TEST_F(LanguageTest, ChoosingEnglishInTheOptionsTranslatesTheOpenWindow)
{
    TMain window(settings);
    TModalDialogs::whenOpen<TOptionsForm>([](TOptionsForm &form) {
        EXPECT_TRUE(form.pages()->isTabVisible(TOptionsForm::Language));
        EXPECT_EQ(form.pages()->currentIndex(), int(TOptionsForm::Language));
        auto *list = form.findChild<QListWidget *>(QStringLiteral("zdsLanguageList"));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentRow(), 0) << "French, built in, is the language in use";
        list->setCurrentRow(1);
        TModalDialogs::clickOk(form);
    });
    window.editOptions(TOptionsForm::Language);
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

} // namespace
