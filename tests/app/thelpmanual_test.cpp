/*
 * Tests for THelpManual, which turns a page name into a local manual file and hands it to a
 * replaceable opener. The fixture sets up a temporary program folder with the built manual linked
 * in as "manual" and a copied movie database. It records each page asked for as "language/file"
 * instead of starting a browser. The tests cover F1 in the main window and its dialogs, the
 * language of pages, the report of a missing manual, the manual folder of an installed layout, and
 * that the page list matches the manual's files and links in both languages.
 */
#include "tconfiguration.h"
#include "tfixtures.h"
#include "thelpmanual.h"
#include "tlanguage.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "toptionsform.h"
#include "tscriptedprompts.h"
#include "tsearchmovieform.h"
#include "teditmovieform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Both paths come from build-time macros; the built manual is expected under the build tree.
const QString BuiltManual = QStringLiteral(VR_BUILD_DIR "/app/manual");
const QString ManualSources = QStringLiteral(VR_SOURCE_DIR "/docs/manual");

// The main window on a movie database, with the manual of this build beside its program folder and
// the browser replaced by a list of the pages asked for.
class HelpManualTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Fails early with a clear message when the manual has not been built yet.
        ASSERT_TRUE(QFileInfo::exists(BuiltManual + QStringLiteral("/fr/index.html"))) << "the manual was not built";
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        // A link named "manual" in the program folder is where the manual is found in these tests.
        ASSERT_TRUE(QFile::link(BuiltManual, dir.filePath(QStringLiteral("manual"))));
        database = dir.filePath(QStringLiteral("Films.FIL"));
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database);
    }
    // Reinstalls the built-in language, so a translation installed by one test does not carry into
    // the next.
    void TearDown() override { TLanguage::install(settings.programFolder, QString()); }

    // The manual page file a recorded address names, "fr/options.html".
    static QString pageOf(const QUrl &url)
    {
        // For ".../manual/fr/options.html" this gives "fr/options.html": the parent folder name, a
        // slash and the file name.
        const QFileInfo file(url.toLocalFile());
        return file.dir().dirName() + QLatin1Char('/') + file.fileName();
    }

    static THelpManual &manualOf(TMain &window)
    {
        auto *manual = window.findChild<THelpManual *>(QStringLiteral("utlHelpManual"));
        EXPECT_NE(manual, nullptr);
        return *manual;
    }

    void record(TMain &window)
    {
        // Every address must be an existing local file; returning true reports the page as opened.
        manualOf(window).opener = [this](const QUrl &url) {
            EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
            EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toString().toStdString();
            opened.append(pageOf(url));
            return true;
        };
    }

    QTemporaryDir dir;
    TConfiguration settings;
    QString database;
    QStringList opened;
};

TEST_F(HelpManualTest, F1OpensThePageOfTheWindowInFrontAndTheHelpCommandTheContents)
{
    TMain window(settings);
    window.loadDatabases(database);
    record(window);
    window.show();
    // The window must be active so that the F1 key press reaches its shortcuts.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QAction *help = window.action(QStringLiteral("actHelpHelp"));
    ASSERT_TRUE(help->isEnabled());
    help->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("fr/index.html")});

    // F1 in the main window: its own page, not the contents the menu command opens.
    opened.clear();
    // The key goes to the focused widget when there is one, else to the window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F1);
    EXPECT_EQ(opened, QStringList{QStringLiteral("fr/fenetre.html")});

    // F1 in a dialog opened from the window: the dialog's page.
    struct Case
    {
        const char *action;
        const char *page;
    };
    const Case cases[] = {
        {"actMiscellaneousOptions", "fr/options.html"},
        {"actMovieSearchSearchMovie", "fr/recherche.html"},
        {"actMovieAdd", "fr/films.html"},
        {"actFileBackup", "fr/sauvegarde.html"},
    };
    for (const Case &c : cases) {
        opened.clear();
        // Queued before the command, since the command blocks while its dialog is modal; the
        // handler presses F1 in the dialog, then closes it.
        TModalDialogs::whenOpen<QDialog>([](QDialog &dialog) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_F1);
            dialog.reject();
        });
        QAction *command = window.action(QString::fromLatin1(c.action));
        ASSERT_TRUE(command && command->isEnabled()) << c.action;
        command->trigger();
        // Only the dialog's page is recorded, not the main window's.
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.page)}) << c.action;
    }
}

TEST_F(HelpManualTest, PagesFollowTheLanguageOfTheInterface)
{
    // The compiled English translation must sit in the program folder for install to find it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_BUILD_DIR "/app/vidorama_en.qm"), dir.filePath(QStringLiteral("vidorama_en.qm"))));
    ASSERT_TRUE(TLanguage::install(settings.programFolder, QStringLiteral("en")));
    TMain window(settings);
    record(window);
    // open returns what the opener returns, here always true.
    EXPECT_TRUE(manualOf(window).open(QStringLiteral("options")));
    EXPECT_TRUE(manualOf(window).open(QStringLiteral("index")));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("en/options.html"), QStringLiteral("en/index.html")}));
}

TEST(HelpManual, AMissingManualIsReportedWithTheFolderLookedIn)
{
    QTemporaryDir empty;
    TScriptedPrompts prompts;
    // The program folder is empty, so no manual is found there; the scripted prompts record each
    // message shown.
    THelpManual manual(empty.path() + QLatin1Char('/'), prompts);
    bool browserStarted = false;
    // The assignment yields true, so the opener would report success if it were called.
    manual.opener = [&browserStarted](const QUrl &) { return browserStarted = true; };
    EXPECT_FALSE(manual.open(QStringLiteral("index")));
    EXPECT_FALSE(browserStarted);
    // Exactly one message is shown, and its text names the folder searched, "<empty>/manual".
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("Le manuel de Vido'Rama est introuvable.")));
    EXPECT_TRUE(prompts.shown[0].text.contains(QDir(empty.path()).filePath(QStringLiteral("manual"))));
}

TEST(HelpManual, AnInstalledProgramFindsTheManualInTheSharedDataFolder)
{
    // PREFIX/lib/vidorama/vidorama and PREFIX/share/vidorama/manual, as the Debian package lays them out.
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("lib/vidorama")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/vidorama")));
    ASSERT_TRUE(QFile::link(BuiltManual, prefix.filePath(QStringLiteral("share/vidorama/manual"))));
    // From a program folder "PREFIX/lib/vidorama/", folderFor resolves to
    // "PREFIX/share/vidorama/manual".
    EXPECT_EQ(THelpManual::folderFor(prefix.filePath(QStringLiteral("lib/vidorama/"))),
              prefix.filePath(QStringLiteral("share/vidorama/manual")));
    // From "PREFIX/share/" no manual is found, so folderFor returns an empty string.
    EXPECT_EQ(THelpManual::folderFor(prefix.filePath(QStringLiteral("share/"))), QString());
}

TEST(HelpManual, EveryWindowPageExistsInBothLanguages)
{
    // The pages the window classes map to, plus "index" for the help command; duplicates are
    // dropped since several classes may share a page.
    QStringList pages = THelpManual::pagesByClass().values();
    pages << QStringLiteral("index");
    pages.removeDuplicates();
    for (const QString &page : std::as_const(pages)) {
        for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
            const QString source = ManualSources + QLatin1Char('/') + language + QLatin1Char('/') + page + QStringLiteral(".html");
            EXPECT_TRUE(QFileInfo::exists(source)) << source.toStdString();
            EXPECT_TRUE(QFileInfo::exists(BuiltManual + QLatin1Char('/') + language + QLatin1Char('/') + page +
                                          QStringLiteral(".html")))
                << page.toStdString();
        }
    }
    // Both languages have the same pages, and every link between pages leads somewhere.
    const QStringList french = QDir(ManualSources + QStringLiteral("/fr")).entryList({QStringLiteral("*.html")});
    // entryList sorts by name by default, so equal lists mean the same file names in both
    // languages.
    EXPECT_EQ(QDir(ManualSources + QStringLiteral("/en")).entryList({QStringLiteral("*.html")}), french);
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        for (const QString &file : french) {
            QFile page(BuiltManual + QLatin1Char('/') + language + QLatin1Char('/') + file);
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << file.toStdString();
            const QString text = QString::fromUtf8(page.readAll());
            // The capture stops at a quote or '#', so for "options.html#x" only "options.html" is
            // checked.
            static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
            for (auto match = link.globalMatch(text); match.hasNext();) {
                const QString target = match.next().captured(1);
                // Each link is resolved from the folder of the page that holds it.
                EXPECT_TRUE(QFileInfo::exists(QFileInfo(page).dir().filePath(target)))
                    << language.toStdString() << '/' << file.toStdString() << " -> " << target.toStdString();
            }
        }
    }
}

} // namespace
