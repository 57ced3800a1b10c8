/*
 * Runs the real built program through the whole life of an installation: a first install, an
 * upgrade by a copy with a later version block, a repair with that same archive, and removal. The
 * derived fixture packs the build's outputs into one archive. Each stage checks the installed
 * files, the number of runs in the installation log and the registry store's values. At the end it
 * checks that the uninstaller and its removal script leave every system folder empty.
 */
#include "tinstallfixture.h"
#include "tuninstall.h"

#include <QDirIterator>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class ProductLifecycleTest : public TInstallFixture
{
protected:
    // The archive scripts/package.sh makes, gathered from this build: the entries of the install
    // rules of install/packaging.cmake (stored, not compressed, for speed).
    QString writeProductArchive(const QString &program)
    {
        QList<TZipWriter::Entry> entries = {
            {QStringLiteral("vidorama"), bytesOf(program), 0755, false},
            {QStringLiteral("vidorama-cli"), bytesOf(QStringLiteral(VR_CLI_PATH)), 0755, false},
            {QStringLiteral("vidorama-uninst"), bytesOf(QStringLiteral(VR_UNINSTALLER_PATH)), 0755, false},
            {QStringLiteral("vidorama_en.qm"), bytesOf(QStringLiteral(VR_BUILD_DIR "/app/vidorama_en.qm")), 0644, false},
            {QStringLiteral("vidorama-uninst.fr"), bytesOf(QStringLiteral(VR_BUILD_DIR "/install/vidorama-uninst.fr")), 0644, false},
            {QStringLiteral("license.txt"), bytesOf(QStringLiteral(VR_LICENSE_PATH)), 0644, false},
            {QStringLiteral("Vidorama.rea"), bytesOf(QStringLiteral(VR_BUILD_DIR "/app/Vidorama.rea")), 0644, false},
            {QStringLiteral("Vidorama.emp"), bytesOf(QStringLiteral(VR_BUILD_DIR "/app/Vidorama.emp")), 0644, false},
        };
        // Every file under the build's sample folder is named relative to the app folder, so each
        // name keeps its Exemple/ prefix.
        const QDir sampleRoot(QStringLiteral(VR_BUILD_DIR "/app"));
        QDirIterator sample(sampleRoot.filePath(QStringLiteral("Exemple")), QDir::Files, QDirIterator::Subdirectories);
        while (sample.hasNext()) {
            const QString file = sample.next();
            entries.append({sampleRoot.relativeFilePath(file), bytesOf(file), 0644, false});
        }
        const QString archive = path("source/Vidorama-linux.zip");
        EXPECT_TRUE(TZipWriter::write(archive, entries, false));
        return archive;
    }
};

// The real program is installed, upgraded by a newer build, repaired and removed.
TEST_F(ProductLifecycleTest, InstallsUpgradesRepairsAndRemovesTheRealProgram)
{
    // The sample database must exist in the build, or the archive would silently lack it.
    ASSERT_TRUE(QFile::exists(QStringLiteral(VR_BUILD_DIR "/app/Exemple/Exemple.FIL")));
    ASSERT_TRUE(installArchive(writeProductArchive(QStringLiteral(VR_PROGRAM_PATH)), TSetup::Previous::None));
    const QString main = mainFolder();
    // The listing is sorted by name; install.dat is the log that the installer adds.
    const QStringList top = QDir(main).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(top, (QStringList{QStringLiteral("Exemple"), QStringLiteral("Vidorama.emp"), QStringLiteral("Vidorama.rea"),
                                QStringLiteral("install.dat"), QStringLiteral("license.txt"),
                                QStringLiteral("vidorama"), QStringLiteral("vidorama-cli"), QStringLiteral("vidorama-uninst"),
                                QStringLiteral("vidorama-uninst.fr"), QStringLiteral("vidorama_en.qm")}));
    const QString uninstaller = main + QStringLiteral("/vidorama-uninst");
    TProductIdentity product;
    QString message;
    // Only the program carries a version block besides the uninstaller: the companion does not.
    ASSERT_TRUE(TUninstall::findProduct(main, uninstaller, &product, &message)) << message.toStdString();
    EXPECT_EQ(product.executableName, QStringLiteral("vidorama"));
    EXPECT_EQ(product.productVersion, QStringLiteral(VR_VERSION));
    const QString uninstallKey = TSetup::uninstallKey(QStringLiteral("Vido'Rama"));
    EXPECT_EQ(TRegistryStore::value(uninstallKey, QStringLiteral("DisplayVersion"))->toString(), QStringLiteral(VR_VERSION));
    EXPECT_GT(TRegistryStore::value(uninstallKey, QStringLiteral("EstimatedSize"))->toLongLong(), 1000);
    // A first installation logs exactly one run.
    EXPECT_EQ(TInstallLog::issueCount(logOf(main + QStringLiteral("/install.dat"))), 1);

    // A newer build: the same program with a later version in its block.
    const QString newer = path("newer/vidorama");
    QDir().mkpath(path("newer"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_PROGRAM_PATH), newer));
    // Copying the program and then rewriting its block gives a build identical except for its
    // version, so the installed copy becomes Older.
    ASSERT_TRUE(TVersionBlock::write(newer, QStringLiteral("99.1")));
    const QString newerArchive = writeProductArchive(newer);
    ASSERT_TRUE(installArchive(newerArchive, TSetup::Previous::Older));
    EXPECT_EQ(TVersionBlock::read(main + QStringLiteral("/vidorama")), QStringLiteral("99.1"));
    const QList<TInstallLog::Entry> upgraded = logOf(main + QStringLiteral("/install.dat"));
    // The upgrade appends a second run whose issue is 99.1.
    EXPECT_EQ(TInstallLog::issueCount(upgraded), 2);
    EXPECT_EQ(TInstallLog::lastIssue(upgraded), QStringLiteral("99.1"));
    EXPECT_TRUE(QFile::exists(main + QStringLiteral("/BackupUpgrade/@Upgrade.txt")));
    // The program that was replaced is backed up with its old version block.
    EXPECT_EQ(TVersionBlock::read(main + QStringLiteral("/BackupUpgrade/vidorama")), QStringLiteral(VR_VERSION));

    // The same archive again is a repair: the log is rewritten with a single run, and
    // DisplayVersion now shows 99.1.
    ASSERT_TRUE(installArchive(newerArchive, TSetup::Previous::Same));
    EXPECT_EQ(TInstallLog::issueCount(logOf(main + QStringLiteral("/install.dat"))), 1);
    EXPECT_EQ(TRegistryStore::value(uninstallKey, QStringLiteral("DisplayVersion"))->toString(), QStringLiteral("99.1"));

    ASSERT_TRUE(TUninstall::findProduct(main, uninstaller, &product, &message));
    TUninstall uninstall(product, m_folders, uninstaller);
    // Databases are removed too, so nothing keeps the main folder alive.
    uninstall.setKeepDatabases(false);
    // readLog must succeed before run, which works from the entries it read.
    ASSERT_TRUE(uninstall.readLog()) << uninstall.errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(uninstall.run());
    EXPECT_FALSE(uninstall.hasWarnings()) << uninstall.errors().join(QLatin1Char('\n')).toStdString();
    // The removal script written after run is executed by /bin/sh and must exit with 0; the
    // emptiness checks below come only after it.
    ASSERT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), {uninstall.writeRemovalScript()}), 0);
    EXPECT_EQ(treeOf(path("opt")), "");
    EXPECT_EQ(treeOf(path("applications")), "");
    EXPECT_EQ(treeOf(path("menus")) + treeOf(path("desktop-directories")), "");
    EXPECT_EQ(treeOf(path("Desktop")), "");
    // Both the product key and the uninstall key must be gone from the store.
    EXPECT_FALSE(TRegistryStore::keyExists(TSetup::productKey(QStringLiteral("Vido'Rama"))));
    EXPECT_FALSE(TRegistryStore::keyExists(uninstallKey));
}

} // namespace
