/*
 * Tests the lock file that marks a database as in use. acquire writes the program path, the
 * computer name and the day, each followed by CRLF, and release deletes the file. When a lock
 * already exists, acquire decides whether it can be taken over by checking the computer and
 * whether the named program still runs. The fixed clock makes the day that gets written
 * predictable.
 */
#include "tclock.h"
#include "tcomputername.h"
#include "tfixtures.h"
#include "tlockfile.h"
#include "tprogramfolder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LockFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TClock::install(&clock);
    }
    void TearDown() override { TClock::install(nullptr); }

    // Writes a lock by hand with a chosen program and computer and a day field different from the
    // fixed clock's, so each test controls who seems to hold the database.
    void writeLock(const QString &program, const QString &computer)
    {
        TFixtures::writeBytes(TLockFile::pathFor(database), (program + QStringLiteral("\r\n") + computer
                                                             + QStringLiteral("\r\n46000\r\n")).toUtf8());
    }

    QTemporaryDir dir;
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(18, 0))};
    QString database = dir.filePath(QStringLiteral("Vidorama.emp"));
};

TEST_F(LockFileTest, AFreeFileIsLockedWithProgramComputerAndDay)
{
    ASSERT_TRUE(TLockFile::acquire(database));
    // The lock sits beside the database with .lck added to the name, and its day field is the
    // fixed clock's day.
    EXPECT_EQ(TFixtures::readBytes(database + QStringLiteral(".lck")),
              (TProgramFolder::programPath() + QStringLiteral("\r\n") + TComputerName::name()
               + QStringLiteral("\r\n46368\r\n"))
                  .toUtf8());
    const auto info = TLockFile::read(database);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->day, 46368);
    TLockFile::release(database);
    EXPECT_FALSE(QFile::exists(TLockFile::pathFor(database)));
    EXPECT_FALSE(TLockFile::read(database));
}

TEST_F(LockFileTest, TakeOverRules)
{
    // The computer name is lower-cased to show that the computer comparison ignores case.
    writeLock(TProgramFolder::programPath(), TComputerName::name().toLower());
    EXPECT_TRUE(TLockFile::acquire(database)) << "a lock of this program on this computer is taken over";

    writeLock(TProgramFolder::programPath(), QStringLiteral("UN-AUTRE-POSTE"));
    EXPECT_FALSE(TLockFile::acquire(database)) << "another computer's lock blocks";
    EXPECT_EQ(TLockFile::read(database)->computer, QStringLiteral("UN-AUTRE-POSTE"));

    // The program path matches no running process, so its lock counts as abandoned.
    writeLock(QStringLiteral("C:\\Programmes\\Lira'Vo\\absent-du-systeme.exe"), TComputerName::name());
    EXPECT_TRUE(TLockFile::acquire(database)) << "a lock left by a program that no longer runs is taken over";
}

TEST_F(LockFileTest, ARunningProgramOfThisComputerKeepsItsLock)
{
    const QString holder = dir.filePath(QStringLiteral("vr-lock-holder"));
    // A copy of sleep under its own name plays a running program. The lock names it with another
    // folder and in upper case, and acquire is refused while it runs but succeeds once it is
    // killed.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), holder));
    QFile::setPermissions(holder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    QProcess process;
    process.start(holder, {QStringLiteral("30")});
    ASSERT_TRUE(process.waitForStarted());

    writeLock(QStringLiteral("/opt/ailleurs/VR-LOCK-HOLDER"), TComputerName::name());
    EXPECT_FALSE(TLockFile::acquire(database));
    process.kill();
    // Waiting for the process to end makes sure it is gone before acquire checks again.
    process.waitForFinished();
    EXPECT_TRUE(TLockFile::acquire(database));
}

} // namespace
