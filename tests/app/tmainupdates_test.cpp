/*
 * Tests the update check, the upgrade command and the site links of the main window against a
 * local HTTP server that serves a temporary folder. The fixture gives each test a program folder
 * and a site folder. publish writes an RSS feed naming a version into that folder. pointAtSite
 * aims the window's update checker at the server. A check answers after a network reply, so
 * answerBox installs a handler for the next message box, which records its text and button
 * captions and clicks one; waitFor then runs the event loop until that box has been seen.
 * TUrlCatcher stands in for the browser by collecting every http or https address opened, and the
 * last test checks the abort button of the upgrade window on its own.
 */
#include "../online/tlocalhttpserver.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tinstallationkind.h"
#include "tmain.h"
#include "tmainupdates.h"
#include "tmodaldialogs.h"
#include "tprogramfolder.h"
#include "tupgrade.h"
#include "tupgradeform.h"
#include "tversionblock.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Takes the addresses the program opens "in the browser".
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Registers itself for both schemes. QDesktopServices calls the slot by its name "open", so
    // that name must stay a slot.
    TUrlCatcher()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Removes the handlers so addresses opened after this object is gone are not sent to it.
    ~TUrlCatcher() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Each opened address, as text, in the order opened.
    QStringList opened;

public slots:
    // The slot QDesktopServices calls for each opened address.
    void open(const QUrl &url) { opened.append(url.toString()); }
};

// The text and button captions of one message box, as answerBox records them.
struct TShownBox
{
    QString text;
    QStringList buttons;
};

// Records the next message box and clicks the button of that caption.
void answerBox(const QString &caption, std::optional<TShownBox> *shown)
{
    // The handler records the text and every caption in button order before clicking. If no
    // caption matches, it records the box but clicks nothing.
    TModalDialogs::whenOpen<QMessageBox>([caption, shown](QMessageBox &box) {
        TShownBox seen{TModalDialogs::boxText(box), {}};
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *button : box.buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == caption)
                chosen = button;
        }
        *shown = seen;
        if (chosen)
            chosen->click();
    });
}

// Polls at most 1000 times, 10 ms apart (about 10 s). The event loop keeps running, so the
// server's reply can arrive and the box can open.
bool waitFor(const std::optional<TShownBox> &shown)
{
    for (int i = 0; i < 1000 && !shown; ++i)
        QTest::qWait(10);
    return shown.has_value();
}

class MainUpdatesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Settings and program folder live in the temporary dir. The packaged test writes its
        // marker into this folder.
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        // The rss folder must exist before publish writes news.xml into it.
        QDir(site.path()).mkpath(QStringLiteral("rss"));
        server = std::make_unique<TLocalHttpServer>(site.path());
        ASSERT_TRUE(server->started());
    }

    void publish(const QString &version)
    {
        // The title is "Vido'Rama v" followed by the version. For example, publish("99.1") gives
        // "Vido'Rama v99.1", and the checker compares that version with the running one.
        TFixtures::writeBytes(site.filePath(QStringLiteral("rss/news.xml")),
                              "<rss><channel><item><title>Vido'Rama v" + version.toUtf8() +
                                  "</title></item></channel></rss>");
    }

    // Uses the server's root address without its final character as the checker's site.
    void pointAtSite(TMain &window) { window.updates().checker().WebSite = server->url(QString()).chopped(1); }

    QTemporaryDir dir;
    QTemporaryDir site;
    TConfiguration settings;
    std::unique_ptr<TLocalHttpServer> server;
};

TEST_F(MainUpdatesTest, TheHelpMenuCheckAnnouncesANewerVersionAndOpensItsPage)
{
    // 99.1 is newer than the running version here, so the check announces an update and offers
    // three buttons.
    TMain window(settings);
    pointAtSite(window);
    publish(QStringLiteral("99.1"));
    TUrlCatcher browser;
    std::optional<TShownBox> shown;
    answerBox(QStringLiteral("Visiter le site"), &shown);
    QAction *check = window.action(QStringLiteral("actHelpCheckUpdates"));
    ASSERT_TRUE(check->isEnabled());
    check->trigger();
    ASSERT_TRUE(waitFor(shown));
    EXPECT_EQ(shown->text, QStringLiteral("Vous utilisez actuellement la version %1 de Vido'Rama.\nLa version 99.1 est "
                                          "disponible sur le site du logiciel.")
                               .arg(TVersionBlock::current()));
    EXPECT_EQ(shown->buttons, QStringList({QStringLiteral("Fermer"), QStringLiteral("Visiter le site"),
                                           QStringLiteral("Mettre à jour")}));
    // Clicking "Visiter le site" opened the software page under the site address.
    EXPECT_EQ(browser.opened, QStringList{server->url(QStringLiteral("freeware/vidorama/vidorama.htm"))});

    // Without the upgrade, two buttons.
    window.updates().checker().Upgrade = false;
    shown.reset();
    answerBox(QStringLiteral("Fermer"), &shown);
    check->trigger();
    ASSERT_TRUE(waitFor(shown));
    EXPECT_EQ(shown->buttons, QStringList({QStringLiteral("Fermer"), QStringLiteral("Visiter le site")}));
    // Choosing "Fermer" opened nothing more.
    EXPECT_EQ(browser.opened.size(), 1);
}

// Installed by the system's package manager (its marker beside the program): the newer version is
// announced with where its updates come from, and nothing offers or starts the replacement of files.
TEST_F(MainUpdatesTest, APackagedProgramLeavesItsUpdatesToThePackageManager)
{
    // The marker beside the program makes it count as installed by a package manager.
    TFixtures::writeBytes(dir.filePath(TInstallationKind::packageMarkerName()), "Debian package\n");
    TMain window(settings);
    pointAtSite(window);
    publish(QStringLiteral("99.1"));
    std::optional<TShownBox> shown;
    answerBox(QStringLiteral("Fermer"), &shown);
    window.action(QStringLiteral("actHelpCheckUpdates"))->trigger();
    ASSERT_TRUE(waitFor(shown));
    EXPECT_EQ(shown->text, QStringLiteral("Vous utilisez actuellement la version %1 de Vido'Rama.\nLa version 99.1 est "
                                          "disponible sur le site du logiciel.\nVido'Rama a été installé par le "
                                          "gestionnaire de paquets du système : ses mises à jour s'installent par ce "
                                          "gestionnaire.")
                               .arg(TVersionBlock::current()));
    EXPECT_EQ(shown->buttons, QStringList({QStringLiteral("Fermer"), QStringLiteral("Visiter le site")}));

    shown.reset();
    answerBox(QStringLiteral("OK"), &shown);
    // Called directly, since the announcement offers no upgrade button.
    window.updates().startUpgrade();
    ASSERT_TRUE(waitFor(shown));
    EXPECT_EQ(shown->text, TMainUpdates::packageManagerText());
    // No copy of the program is made beside it to run the replacement.
    EXPECT_FALSE(QFile::exists(QFileInfo(TProgramFolder::programPath()).absolutePath() + QLatin1Char('/') +
                               TUpgrade::upgradeProgramName()))
        << "no copy of the program was made to upgrade it";
}

TEST_F(MainUpdatesTest, TheHelpMenuSaysWhenTheProgramIsUpToDateTheStartUpCheckDoesNot)
{
    TMain window(settings);
    pointAtSite(window);
    // Publishing the running version makes the site's version equal to the installed one.
    publish(TVersionBlock::current());
    std::optional<TShownBox> shown;
    answerBox(QStringLiteral("OK"), &shown);
    window.action(QStringLiteral("actHelpCheckUpdates"))->trigger();
    ASSERT_TRUE(waitFor(shown));
    EXPECT_TRUE(shown->text.endsWith(QStringLiteral("Il s'agit de la version la plus récente du logiciel.")))
        << qPrintable(shown->text);

    // The silent check of the start: once, after the first activation, and only for a newer version.
    int checks = 0;
    // Counts finished checks, whether or not a box was shown.
    QObject::connect(&window.updates().checker(), &TCheckUpdates::checked, [&checks] { ++checks; });
    // A 1 ms interval lets the start-up check fire almost at once after activation.
    window.updates().checkTimer().setInterval(1);
    window.updates().windowActivated();
    for (int i = 0; i < 1000 && checks == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(checks, 1);
    // The check found no newer version, and the start-up check says nothing about that.
    EXPECT_FALSE(QApplication::activeModalWidget());
    window.updates().windowActivated();
    // A second activation does not restart the timer.
    EXPECT_FALSE(window.updates().checkTimer().isActive()) << "one silent check per run";
}

TEST_F(MainUpdatesTest, TheStartUpCheckShowsANewerVersionOnlyWhenTheSettingAllowsIt)
{
    publish(QStringLiteral("99.1"));
    // A fresh window each time: first with the setting off, then on.
    for (const bool allowed : {false, true}) {
        settings.CheckUpdates = allowed;
        TMain window(settings);
        pointAtSite(window);
        window.updates().checkTimer().setInterval(1);
        std::optional<TShownBox> shown;
        if (allowed)
            answerBox(QStringLiteral("Fermer"), &shown);
        window.show();
        window.activateWindow();
        window.updates().windowActivated();
        if (allowed) {
            ASSERT_TRUE(waitFor(shown));
            EXPECT_TRUE(shown->text.contains(QStringLiteral("La version 99.1 est disponible")));
        } else {
            // Waits 300 ms and expects no box to have opened.
            QTest::qWait(300);
            EXPECT_FALSE(QApplication::activeModalWidget());
        }
    }
}

TEST_F(MainUpdatesTest, ThePagesOfTheSiteOpenInTheBrowserOrTheMissingSiteIsSaid)
{
    TMain window(settings);
    pointAtSite(window);
    TUrlCatcher browser;
    // Each link action must be enabled. Triggering them opens three addresses under the site.
    for (const char *name : {"actHelpShowMainPage", "actHelpShowSoftwarePage", "actHelpShowDonationPage"}) {
        ASSERT_TRUE(window.action(QString::fromLatin1(name))->isEnabled()) << name;
        window.action(QString::fromLatin1(name))->trigger();
    }
    EXPECT_EQ(browser.opened, QStringList({server->url(QStringLiteral("index.htm")),
                                           server->url(QStringLiteral("freeware/vidorama/vidorama.htm")),
                                           server->url(QStringLiteral("donnation.php"))}));

    // With no site address, the link gives an error box that names VIDORAMA_WEBSITE, and the
    // browser count stays at 3.
    window.updates().checker().WebSite.clear();
    std::optional<TShownBox> shown;
    answerBox(QStringLiteral("OK"), &shown);
    window.action(QStringLiteral("actHelpShowMainPage"))->trigger();
    ASSERT_TRUE(waitFor(shown));
    EXPECT_TRUE(shown->text.contains(QStringLiteral("VIDORAMA_WEBSITE")));
    EXPECT_EQ(browser.opened.size(), 3);

    shown.reset();
    answerBox(QStringLiteral("OK"), &shown);
    // With no site address, the update check reports that no site address is configured instead of
    // checking.
    window.action(QStringLiteral("actHelpCheckUpdates"))->trigger();
    ASSERT_TRUE(waitFor(shown));
    EXPECT_TRUE(shown->text.startsWith(QStringLiteral("Aucune adresse de site n'est configurée")));
}

// Escape does not close the window. A click on "Interrompre" sets the abort request and disables
// the button, and showWindow clears both for the next upgrade.
TEST(UpgradeFormTest, InterrompreAsksTheUpgradeToStopAndDisablesItself)
{
    TUpgradeForm form;
    form.showWindow(QStringLiteral("Mise à jour de Vido'Rama"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mise à jour de Vido'Rama"));
    EXPECT_EQ(form.abortButton()->text(), QStringLiteral("Interrompre"));
    EXPECT_FALSE(form.abortRequested());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible()) << "Escape does not end an upgrade";
    QTest::mouseClick(form.abortButton(), Qt::LeftButton);
    EXPECT_TRUE(form.abortRequested());
    EXPECT_FALSE(form.abortButton()->isEnabled());
    // A new upgrade window starts without the request.
    form.showWindow(QStringLiteral("Mise à jour de Vido'Rama"));
    EXPECT_FALSE(form.abortRequested());
    EXPECT_TRUE(form.abortButton()->isEnabled());
}

} // namespace

#include "tmainupdates_test.moc"
