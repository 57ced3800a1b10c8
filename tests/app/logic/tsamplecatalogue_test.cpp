/*
 * Tests which database TSampleCatalogue::databaseToOpen returns for the shipped sample, depending
 * on whether the program folder can be written. Each test gets a temporary program folder holding
 * the sample and fixed files, plus a temporary XDG_CONFIG_HOME under which the per-user Vidorama
 * folder is expected. protectProgram installs a TUserFolders subclass that reports the program
 * folder as not writable. TearDown removes that override and restores the environment, so each
 * test starts from the same state.
 */
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tsamplecatalogue.h"
#include "tuserfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's folder declared write-protected, since the tests may run as root.
class TProtectedProgram : public TUserFolders
{
public:
    // A folder counts as writable only when its cleaned path does not begin with the cleaned
    // program folder and the base class also finds it writable.
    bool isWritable(const QString &folder) const override
    {
        return !QDir::cleanPath(folder).startsWith(QDir::cleanPath(programFolder)) && TUserFolders::isWritable(folder);
    }
    QString programFolder;
};

class SampleCatalogueTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The old value is kept for TearDown. Pointing XDG_CONFIG_HOME at configHome places the
        // per-user folder inside the test's temporary folder.
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        settings.setUpProgram(program.path());
        QDir(program.path()).mkpath(QStringLiteral("Exemple"));
        // The four files have distinct contents, so each copy can be matched to its source by its
        // bytes.
        TFixtures::writeBytes(program.filePath(QStringLiteral("Exemple/Exemple.FIL")), "movies");
        TFixtures::writeBytes(program.filePath(QStringLiteral("Exemple/Exemple.PRE")), "loans");
        TFixtures::writeBytes(program.filePath(QStringLiteral("Vidorama.rea")), "artists");
        TFixtures::writeBytes(program.filePath(QStringLiteral("Vidorama.emp")), "borrowers");
        // The per-user copies are expected here; the folder is not created by the fixture.
        userFolder = configHome.path() + QStringLiteral("/Vidorama");
    }
    void TearDown() override
    {
        // Installing nullptr undoes protectProgram's install; it also runs when a test never
        // protected the program folder.
        TUserFolders::install(nullptr);
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }
    // Must be called before databaseToOpen. folders is a member, so the installed pointer outlives
    // the test body until TearDown replaces it.
    void protectProgram()
    {
        folders.programFolder = program.path();
        TUserFolders::install(&folders);
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A missing or unreadable file gives empty bytes, and none of the expected contents is
        // empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir program;
    QTemporaryDir configHome;
    QByteArray savedConfigHome;
    TProtectedProgram folders;
    TConfiguration settings;
    QString userFolder;
};

TEST_F(SampleCatalogueTest, AWritableProgramFolderOpensTheShippedSample)
{
    // With a writable program folder, the sample is opened in place and no per-user folder is
    // made.
    EXPECT_EQ(TSampleCatalogue::databaseToOpen(settings), program.filePath(QStringLiteral("Exemple/Exemple.FIL")));
    EXPECT_FALSE(QFileInfo::exists(userFolder));

    // Without the shipped sample file, the result is an empty path.
    QFile::remove(program.filePath(QStringLiteral("Exemple/Exemple.FIL")));
    EXPECT_EQ(TSampleCatalogue::databaseToOpen(settings), QString()) << "no sample shipped";
}

TEST_F(SampleCatalogueTest, AProtectedProgramFolderOpensAPerUserCopyMadeOnce)
{
    protectProgram();
    // The settings moved the fixed databases to the per-user folder at the first start.
    settings.FixedFolder = userFolder + QLatin1Char('/');
    // The copy is expected under the same relative path in the per-user folder as in the program
    // folder.
    const QString copy = userFolder + QStringLiteral("/Exemple/Exemple.FIL");
    EXPECT_EQ(TSampleCatalogue::databaseToOpen(settings), copy);
    EXPECT_EQ(bytesOf(copy), QByteArray("movies"));
    EXPECT_EQ(bytesOf(userFolder + QStringLiteral("/Exemple/Exemple.PRE")), QByteArray("loans"));
    EXPECT_EQ(bytesOf(userFolder + QStringLiteral("/Vidorama.rea")), QByteArray("artists"));
    EXPECT_EQ(bytesOf(userFolder + QStringLiteral("/Vidorama.emp")), QByteArray("borrowers"));

    // The user's changes are never written over by a later start.
    TFixtures::writeBytes(copy, "changed movies");
    TFixtures::writeBytes(userFolder + QStringLiteral("/Vidorama.rea"), "changed artists");
    // A second call must find the existing copies and keep their changed bytes.
    EXPECT_EQ(TSampleCatalogue::databaseToOpen(settings), copy);
    EXPECT_EQ(bytesOf(copy), QByteArray("changed movies"));
    EXPECT_EQ(bytesOf(userFolder + QStringLiteral("/Vidorama.rea")), QByteArray("changed artists"));
}

TEST_F(SampleCatalogueTest, TheFixedDatabasesAreLeftAloneWhenTheyStayInTheProgramFolder)
{
    protectProgram();
    settings.FixedFolder = program.path() + QLatin1Char('/');
    // The sample is still copied for the user, but the fixed files are not, because FixedFolder
    // still points into the program folder.
    EXPECT_EQ(TSampleCatalogue::databaseToOpen(settings), userFolder + QStringLiteral("/Exemple/Exemple.FIL"));
    EXPECT_FALSE(QFileInfo::exists(userFolder + QStringLiteral("/Vidorama.rea")));
}

} // namespace
