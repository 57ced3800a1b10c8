/*
 * Checks the uninstall engine against real installs made by the fixture. Each test installs the
 * archive twice, first as a new installation and then as an upgrade over it. It then builds a
 * TUninstall from the product found beside the uninstaller, reads the install log and runs it.
 * Finally it inspects the folders, the registry store and the report left behind. readLog has to
 * come before run, and a run after a refused read still succeeds but removes nothing. The removal
 * script, run afterwards with /bin/sh, deletes what the running uninstaller cannot delete itself.
 */
#include "tinstallfixture.h"
#include "tsetup.h"
#include "tuninstall.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using Kind = TInstallLog::Kind;

class UninstallTest : public TInstallFixture
{
protected:
    // Two installs give the log two issues, so the report counts two installations, and the
    // upgrade leaves the BackupUpgrade folder that kept-database runs expect to survive.
    void installTwice()
    {
        ASSERT_TRUE(installArchive(writeArchive(QStringLiteral("2.3a")), TSetup::Previous::None));
        ASSERT_TRUE(installArchive(writeArchive(QStringLiteral("2.3b")), TSetup::Previous::Older));
    }
    // The uninstaller lives inside the main folder, which is why it is the one file still there
    // until the removal script runs.
    QString uninstaller() const { return mainFolder() + QStringLiteral("/vidorama-uninst"); }
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
    // returning void; on failure an engine is still returned, so the test fails on its own checks.
    std::unique_ptr<TUninstall> engine()
    {
        TProductIdentity product;
        QString message;
        EXPECT_TRUE(TUninstall::findProduct(mainFolder(), uninstaller(), &product, &message)) << message.toStdString();
        return std::make_unique<TUninstall>(product, m_folders, uninstaller());
    }
    // Reads the report file the engine wrote, decoded as UTF-8.
    QString report(const TUninstall &uninstall) const { return QString::fromUtf8(bytesOf(uninstall.reportPath())); }
};

TEST_F(UninstallTest, RemovesEverythingTheLogNamesAndKeepsTheDatabases)
{
    installTwice();
    // These user files are made after both installs, as a user would make them; with databases
    // kept by default they must stay in place.
    put(mainFolder() + QStringLiteral("/Mes films.FIL"), "user's movies");
    put(mainFolder() + QStringLiteral("/Mes films.FIL.old"), "user's movies before");
    put(mainFolder() + QStringLiteral("/Vidorama.ini"), "[INTERNAL]\r\n");
    put(path("config/Vidorama/Vidorama.ini"), "settings of the user");
    const std::unique_ptr<TUninstall> uninstall = engine();
    ASSERT_TRUE(uninstall->readLog()) << uninstall->errors().join(QLatin1Char('\n')).toStdString();
    // The installed version is that of the latest install, while the first progress step below
    // names the version of the first one.
    EXPECT_EQ(uninstall->installedVersion(), QStringLiteral("2.3b"));
    QStringList steps;
    // Every progress text is recorded so the checks below can look at the first step and at one
    // file deletion.
    ASSERT_TRUE(uninstall->run([&steps](int, const QString &text) { steps.append(text); }));
    EXPECT_EQ(steps.first(), QStringLiteral("Start 2.3a version uninstall..."));
    EXPECT_TRUE(steps.contains(QStringLiteral("Vido'Rama.desktop delete")));
    EXPECT_FALSE(uninstall->hasWarnings()) << uninstall->errors().join(QLatin1Char('\n')).toStdString();

    // The sample database came with the archive, but it is a database the user may have filled.
    EXPECT_EQ(treeOf(mainFolder()), QStringList({QStringLiteral("BackupUpgrade"), QStringLiteral("BackupUpgrade/@Upgrade.txt"),
                                                 QStringLiteral("BackupUpgrade/install.dat"),
                                                 QStringLiteral("BackupUpgrade/license.txt"), QStringLiteral("BackupUpgrade/vidorama"),
                                                 QStringLiteral("BackupUpgrade/vidorama-cli"), QStringLiteral("BackupUpgrade/vidorama-uninst"),
                                                 QStringLiteral("Exemple"), QStringLiteral("Exemple/Exemple.FIL"),
                                                 QStringLiteral("Mes films.FIL"), QStringLiteral("Mes films.FIL.old"),
                                                 QStringLiteral("Vidorama.ini"), QStringLiteral("vidorama-uninst")}).join(QLatin1Char('\n')).toStdString());
    // The menu entries, menu folders and desktop icon must all be gone.
    EXPECT_EQ(treeOf(path("applications")), "");
    EXPECT_EQ(treeOf(path("menus")) + treeOf(path("desktop-directories")), "");
    EXPECT_EQ(treeOf(path("Desktop")), "");
    // Only the product's own key is removed; the shared parent keys above it remain in the store.
    EXPECT_EQ(treeOf(path("registry")), QStringList({QStringLiteral("SOFTWARE"), QStringLiteral("Software"),
                                                     QStringLiteral("Software/Microsoft"), QStringLiteral("Software/Microsoft/Windows"),
                                                     QStringLiteral("Software/Microsoft/Windows/CurrentVersion"),
                                                     QStringLiteral("Software/Microsoft/Windows/CurrentVersion/Uninstall")}).join(QLatin1Char('\n')).toStdString());
    // The user's configuration outside the main folder survives while databases are kept.
    EXPECT_TRUE(QFile::exists(path("config/Vidorama/Vidorama.ini")));

    const QString text = report(*uninstall);
    EXPECT_TRUE(text.startsWith(QStringLiteral("///////////////////////////////////////////////////////\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nProduct : Vido'Rama version 2.3b\nNumber of installations : 2\nMain folder : ") + mainFolder()));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n***** END OF UNINSTALL *****\n\n")));

    // The removal script deletes the uninstaller; the main folder stays for what was kept.
    const QString script = uninstall->writeRemovalScript();
    ASSERT_FALSE(script.isEmpty());
    // The script has to run after the engine because it deletes the running uninstaller; it also
    // deletes itself, and leaves the main folder because kept files are still inside.
    ASSERT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), {script}), 0);
    EXPECT_FALSE(QFile::exists(uninstaller()));
    EXPECT_TRUE(QFile::exists(mainFolder() + QStringLiteral("/Mes films.FIL")));
    EXPECT_FALSE(QFile::exists(script));
}

TEST_F(UninstallTest, WithoutKeepingNothingIsLeft)
{
    installTwice();
    put(mainFolder() + QStringLiteral("/Mes films.FIL"), "user's movies");
    put(path("config/Vidorama/Vidorama.ini"), "settings of the user");
    const std::unique_ptr<TUninstall> uninstall = engine();
    // Set before readLog and run, so the databases, the sample folder and the user configuration
    // are removed as well.
    uninstall->setKeepDatabases(false);
    ASSERT_TRUE(uninstall->readLog());
    ASSERT_TRUE(uninstall->run());
    EXPECT_FALSE(uninstall->hasWarnings()) << uninstall->errors().join(QLatin1Char('\n')).toStdString();
    // Only the uninstaller remains until the removal script runs.
    EXPECT_EQ(treeOf(mainFolder()), QStringList({QStringLiteral("vidorama-uninst")}).join(QLatin1Char('\n')).toStdString());
    EXPECT_FALSE(QFile::exists(path("config/Vidorama")));
    ASSERT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), {uninstall->writeRemovalScript()}), 0);
    EXPECT_FALSE(QFile::exists(mainFolder()));
    // The parents of the main folder under opt are removed too, so that tree ends up empty.
    EXPECT_EQ(treeOf(path("opt")), "");
}

// A log that names anything the installer does not make is refused whole: nothing is deleted.
TEST_F(UninstallTest, RefusesATamperedLog)
{
    installTwice();
    put(path("victim/precious.txt"), "keep me");
    const QString victim = path("victim");
    // Each case is a single forged log line: a target outside the product, the shared menu folder
    // itself, a foreign registry key, a shared library, or a line with no valid kind.
    const struct
    {
        const char *what;
        QString line;
    } cases[] = {
        {"file elsewhere", QStringLiteral("File=") + victim + QStringLiteral("/precious.txt")},
        {"contents elsewhere", QStringLiteral("DirectoryContents=") + victim},
        {"back out of the main folder", QStringLiteral("DirectoryContents=") + mainFolder() + QStringLiteral("/../../victim")},
        {"the menu itself", QStringLiteral("Directory=") + path("applications")},
        {"another product's key", QStringLiteral("RegistryKey=SOFTWARE\\Other")},
        {"a shared library", QStringLiteral("SharedDll=") + victim + QStringLiteral("/lib.so")},
        {"no kind", QStringLiteral("File") + victim},
        {"unknown kind", QStringLiteral("Folder=") + victim},
    };
    // The genuine log is kept so that each case prepends its line to the same original rather than
    // to the previous forgery.
    const QByteArray original = bytesOf(mainFolder() + QStringLiteral("/install.dat"));
    const std::string before = treeOf(mainFolder());
    for (const auto &c : cases) {
        put(mainFolder() + QStringLiteral("/install.dat"), c.line.toUtf8() + '\n' + original);
        const std::unique_ptr<TUninstall> uninstall = engine();
        EXPECT_FALSE(uninstall->readLog()) << c.what;
        EXPECT_TRUE(uninstall->entries().isEmpty()) << c.what;
        // A run after a refused read returns true without deleting anything; the checks below
        // prove that nothing changed and that the report carries the error.
        EXPECT_TRUE(uninstall->run()) << c.what;
        EXPECT_EQ(bytesOf(victim + QStringLiteral("/precious.txt")), QByteArray("keep me")) << c.what;
        EXPECT_EQ(treeOf(mainFolder()), before) << c.what;
        EXPECT_TRUE(TRegistryStore::keyExists(QStringLiteral("SOFTWARE\\Vido'Rama"))) << c.what;
        EXPECT_TRUE(report(*uninstall).contains(QStringLiteral("ERROR : "))) << c.what;
    }
}

TEST_F(UninstallTest, RefusesAStoreThatNamesAnotherFolder)
{
    installTwice();
    // The victim folder gets its own log naming its contents, and the registry store points the
    // main folder at it; reading must refuse that folder and leave its log alone.
    put(path("victim/install.dat"), "DirectoryContents=" + path("victim").toUtf8() + '\n');
    TRegistryStore::setValue(QStringLiteral("SOFTWARE\\Vido'Rama"), QStringLiteral("Main folder"), path("victim"));
    const std::unique_ptr<TUninstall> uninstall = engine();
    EXPECT_FALSE(uninstall->readLog());
    EXPECT_TRUE(QFile::exists(path("victim/install.dat")));
    // With the product key gone, the second read fails for another reason, which is reported as
    // the last error.
    TRegistryStore::deleteKey(QStringLiteral("SOFTWARE\\Vido'Rama"));
    EXPECT_FALSE(uninstall->readLog());
    EXPECT_EQ(uninstall->errors().last(), QStringLiteral("Product registry key not found."));
}

TEST_F(UninstallTest, DoesNotFollowLinksInTheMainFolder)
{
    installTwice();
    put(path("victim/precious.txt"), "keep me");
    // A link inside the sample folder points out of the main folder; with databases not kept, that
    // folder is deleted.
    ASSERT_TRUE(QFile::link(path("victim"), mainFolder() + QStringLiteral("/Exemple/pictures")));
    const std::unique_ptr<TUninstall> uninstall = engine();
    uninstall->setKeepDatabases(false);
    ASSERT_TRUE(uninstall->readLog());
    ASSERT_TRUE(uninstall->run());
    EXPECT_EQ(bytesOf(path("victim/precious.txt")), QByteArray("keep me"));
    // The link itself is removed rather than followed, so its target keeps its file.
    EXPECT_FALSE(QFileInfo(mainFolder() + QStringLiteral("/Exemple/pictures")).isSymLink());
}

TEST_F(UninstallTest, FindsTheOneProductBesideIt)
{
    installTwice();
    TProductIdentity product;
    QString message;
    // Exactly one executable beside the uninstaller identifies the product.
    ASSERT_TRUE(TUninstall::findProduct(mainFolder(), uninstaller(), &product, &message));
    EXPECT_EQ(product.executableName, QStringLiteral("vidorama"));
    EXPECT_EQ(product.kind, 2);
    // A second executable makes the search ambiguous, and a folder with none fails as well; the
    // messages separate their lines with a carriage return.
    QFile::copy(mainFolder() + QStringLiteral("/vidorama"), mainFolder() + QStringLiteral("/liravo"));
    EXPECT_FALSE(TUninstall::findProduct(mainFolder(), uninstaller(), &product, &message));
    EXPECT_EQ(message, QStringLiteral("Too many executable files found on current directory.\rUninstallation cancelled."));
    EXPECT_FALSE(TUninstall::findProduct(path("tmp"), uninstaller(), &product, &message));
    EXPECT_EQ(message, QStringLiteral("No executable file found on current directory.\rUninstallation cancelled."));
}

} // namespace
