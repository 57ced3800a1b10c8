/*
 * Drives the install and uninstall wizards as a user would, by clicking named buttons in a shown
 * window over the fixture's temporary folders. installThroughWizard accepts the licence, clicks
 * Next up to the summary, installs and finishes, and returns the pages it passed while keeping the
 * summary text. A hook can change the window before start and again on the finish page. Starting
 * the program is replaced by a recorder, and modal message boxes are answered through
 * TModalDialogs so that no dialog blocks a test.
 */
#include "../tinstallfixture.h"
#include "tinstallwindow.h"
#include "tlanguagefiles.h"
#include "tmodaldialogs.h"
#include "tuninstallwindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

class InstallWindowTest : public TInstallFixture
{
protected:
    // Fails the test when the named button is missing, hidden or disabled, so a wrong page shows
    // up as a failed click rather than a silent no-op.
    static void click(QWidget &window, const char *name)
    {
        auto *button = window.findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        // Near the left edge: a check or radio button takes clicks on its box and text only.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Goes through the wizard with its default choices; the pages it passes are returned. The
    // hook sees the window before it starts, and on the finish page.
    QList<int> installThroughWizard(const QString &version, const std::function<void(TInstallWindow &)> &hook = {})
    {
        TProductArchive archive;
        QString message;
        EXPECT_TRUE(archive.open(writeArchive(version), m_folders.temporary, &message));
        TInstallWindow window(archive, m_folders, path("source/vidorama-install"));
        // Records each program the wizard would start instead of launching it.
        window.startProgram = [this](const QString &program, const QString &) { m_started.append(program); };
        if (hook)
            hook(window);
        EXPECT_TRUE(window.start());
        window.show();
        QList<int> pages = {window.currentPage()};
        // Next is disabled until the licence radio button is clicked.
        EXPECT_FALSE(window.nextButton()->isEnabled()) << "the licence is not accepted yet";
        click(window, "rbAccept");
        // Next is clicked until the summary page; the guard stops after seven recorded pages, so a
        // wizard that never reaches the summary fails the test instead of looping forever.
        while (window.currentPage() < TInstallWindow::Summary) {
            click(window, "btnNextScreen");
            pages.append(window.currentPage());
            if (pages.size() > 6)
                break;
        }
        m_summary = window.findChild<QPlainTextEdit *>(QStringLiteral("memSettings"))->toPlainText();
        EXPECT_FALSE(window.nextButton()->isVisible());
        click(window, "btnInstall");
        pages.append(window.currentPage());
        // Once installing has finished, Cancel is disabled.
        EXPECT_FALSE(window.cancelButton()->isEnabled());
        if (hook)
            hook(window);
        else
            window.findChild<QCheckBox *>(QStringLiteral("zdsRun"))->setChecked(false);
        click(window, "btnFinish");
        EXPECT_FALSE(window.isVisible());
        return pages;
    }
    QString m_summary;
    QStringList m_started;
};

TEST_F(InstallWindowTest, InstallsAndUpgradesThroughTheWizard)
{
    // Page numbers are compared as plain ints; the first install passes every page up to the
    // summary, then installation and the finish page.
    EXPECT_EQ(installThroughWizard(QStringLiteral("2.3a")), (QList<int>{0, 1, 2, 3, 4, 6}));
    EXPECT_TRUE(m_summary.contains(QStringLiteral("Installation type : First installation\n")));
    EXPECT_TRUE(m_summary.contains(QStringLiteral("Program folder : Vido'Rama\nDesktop icon : Created")));
    EXPECT_TRUE(QFileInfo(mainFolder() + QStringLiteral("/vidorama")).isExecutable());
    EXPECT_TRUE(QFile::exists(path("applications/Vido'Rama/Vido'Rama.desktop")));
    EXPECT_EQ(TRegistryStore::value(QStringLiteral("SOFTWARE\\Vido'Rama"), QStringLiteral("Main folder")).value_or(QVariant()).toString(), mainFolder());

    // An upgrade skips the menu and option pages and backs the databases up.
    EXPECT_EQ(installThroughWizard(QStringLiteral("2.4")), (QList<int>{0, 1, 4, 6}));
    EXPECT_TRUE(m_summary.contains(QStringLiteral("Installation type : Upgrade\nVersion to update : 2.3a\n")));
    EXPECT_TRUE(m_summary.contains(QStringLiteral("Backup Database : Yes")));
    EXPECT_TRUE(QFile::exists(mainFolder() + QStringLiteral("/BackupUpgrade/@Upgrade.txt")));
    // The log holds two issues: the first install and the upgrade.
    EXPECT_EQ(TInstallLog::issueCount(logOf(mainFolder() + QStringLiteral("/install.dat"))), 2);
}

TEST_F(InstallWindowTest, ARunningProductKeepsTheWizardOnTheLicence)
{
    // Fakes a process whose command line runs the product's executable. The length is passed
    // explicitly because the arguments are NUL-separated: 23 characters of path, a NUL, 11 of
    // option and a final NUL make 36, where the char-pointer constructor would stop at the first
    // NUL.
    put(path("proc/4242/cmdline"), QByteArray("/usr/local/bin/vidorama\0--minimized", 36));
    TProductArchive archive;
    QString message;
    ASSERT_TRUE(archive.open(writeArchive(QStringLiteral("2.3b")), m_folders.temporary, &message));
    TInstallWindow window(archive, m_folders, QString());
    ASSERT_TRUE(window.start());
    window.show();
    click(window, "rbAccept");
    QStringList texts;
    // The single expected message box is answered OK and its text kept.
    TModalDialogs::answerMessageBoxes({QStringLiteral("OK")}, &texts);
    click(window, "btnNextScreen");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], QStringLiteral("Vido'Rama is actually opened. Please close it before starting installation process."));
    EXPECT_EQ(window.currentPage(), TInstallWindow::Licence);
}

TEST_F(InstallWindowTest, RunStartsTheProgramButNeverAsRoot)
{
    // Runs twice: as root with a first install, then not as root with an upgrade of it.
    for (const bool root : {true, false}) {
        m_started.clear();
        QString finishText;
        bool runEnabled = true;
        installThroughWizard(root ? QStringLiteral("2.3a") : QStringLiteral("2.4"), [&](TInstallWindow &window) {
            // The hook is called before start and on the finish page, so the simulated root state
            // is in place at both points.
            window.runningAsRoot = [root] { return root; };
            if (window.currentPage() != TInstallWindow::Finish)
                return;
            auto *run = window.findChild<QCheckBox *>(QStringLiteral("zdsRun"));
            runEnabled = run->isEnabled();
            EXPECT_EQ(run->isChecked(), !root);
            // Even ticked by other means, the box starts nothing as root.
            run->setChecked(true);
            for (const QLabel *label : window.findChildren<QLabel *>())
                if (label->isVisible())
                    finishText += label->text() + u'\n';
        });
        // As root the box is disabled and unticked and the finish page says why; otherwise the box
        // starts ticked and finishing starts the main executable.
        EXPECT_EQ(runEnabled, !root);
        EXPECT_EQ(finishText.contains(QStringLiteral("because the setup program runs as root")), root)
            << qPrintable(finishText);
        EXPECT_EQ(m_started, root ? QStringList() : QStringList{mainFolder() + QStringLiteral("/vidorama")});
    }
}

TEST_F(InstallWindowTest, CancelAsksFirstAndAnErrorShowsItsPage)
{
    TProductArchive archive;
    QString message;
    ASSERT_TRUE(archive.open(writeArchive(QStringLiteral("2.3b")), m_folders.temporary, &message));
    TInstallWindow window(archive, m_folders, QString());
    ASSERT_TRUE(window.start());
    window.show();
    QString question;
    // The confirmation is answered No, so the window must stay open.
    TModalDialogs::whenOpen<QMessageBox>([&question](QMessageBox &box) {
        question = box.text();
        box.button(QMessageBox::No)->click();
    });
    click(window, "btnCancel");
    EXPECT_TRUE(question.startsWith(QStringLiteral("Are you sure to quit the setup program ?\n\nSetup is not complete.")));
    EXPECT_TRUE(window.isVisible());

    // A programs folder that does not exist still lets start return true, but it lands on the
    // Error page, whose list names the Program files folder.
    TInstallFolders broken = m_folders;
    broken.programs = path("missing");
    TInstallWindow failing(archive, broken, QString());
    ASSERT_TRUE(failing.start());
    EXPECT_EQ(failing.currentPage(), TInstallWindow::Error);
    EXPECT_TRUE(failing.findChild<QPlainTextEdit *>(QStringLiteral("memErrors"))->toPlainText().contains(QStringLiteral("\"Program files\"")));
}

TEST_F(InstallWindowTest, UninstallsThroughTheWizard)
{
    installThroughWizard(QStringLiteral("2.3b"));
    const QString uninstaller = mainFolder() + QStringLiteral("/vidorama-uninst");
    TProductIdentity product;
    QString message;
    ASSERT_TRUE(TUninstall::findProduct(mainFolder(), uninstaller, &product, &message));
    TUninstallWindow window(product, m_folders, uninstaller);
    ASSERT_TRUE(window.start());
    window.show();
    EXPECT_EQ(window.currentPage(), TUninstallWindow::Confirmation);
    // Databases are not kept, so nothing is left and the main folder can disappear.
    window.findChild<QCheckBox *>(QStringLiteral("zdsKeepDatabases"))->setChecked(false);
    click(window, "btnUninstall");
    EXPECT_EQ(window.currentPage(), TUninstallWindow::Finish);
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("btnViewReport"))->isVisible());
    EXPECT_EQ(treeOf(path("applications")), "");
    // Finishing hands over to the removal script, which runs after the wizard; the loop polls
    // every 50 ms for up to ten seconds until the folder is gone.
    click(window, "btnFinish");
    // The removal script runs after the wizard; it takes the uninstaller and the main folder.
    QElapsedTimer waited;
    waited.start();
    while (QFile::exists(mainFolder()) && waited.elapsed() < 10000)
        QTest::qWait(50);
    EXPECT_FALSE(QFile::exists(mainFolder()));
}

TEST_F(InstallWindowTest, TheFrenchLanguageFileTranslatesTheWizard)
{
    // Language files are looked up beside the built installer program; only French is expected.
    const QString program = QStringLiteral(VR_BUILD_DIR "/install/vidorama-install");
    ASSERT_EQ(TLanguageFiles::languages(program), QStringList{QStringLiteral("fr")});
    QTranslator french;
    ASSERT_TRUE(french.load(TLanguageFiles::fileOf(program, QStringLiteral("fr"))));
    // The translator is installed only around start, and the texts stay French after it is
    // removed, so the window sets its strings during start.
    QCoreApplication::installTranslator(&french);
    TProductArchive archive;
    QString message;
    ASSERT_TRUE(archive.open(writeArchive(QStringLiteral("2.3b")), m_folders.temporary, &message));
    TInstallWindow window(archive, m_folders, QString());
    ASSERT_TRUE(window.start());
    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Installation de VIDO'RAMA version 2.3b"));
    EXPECT_EQ(window.nextButton()->text(), QStringLiteral("Suivant >"));
    EXPECT_EQ(window.findChild<QRadioButton *>(QStringLiteral("rbAccept"))->text(), QStringLiteral("J'accepte le contrat"));
}

} // namespace
