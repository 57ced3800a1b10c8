/*
 * Checks the version block stored inside a program file. The running test binary reports
 * VR_VERSION both from current() and from its own file. A copy of the built program accepts new
 * versions written into it and prints the last one for --version. Files with no block, and
 * versions too long for the field, are refused and the file is left unchanged.
 */
#include "tversionblock.h"

#include "tfixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(VersionBlockTest, TheRunningProgramAndItsFileCarryTheBuildVersion)
{
    EXPECT_EQ(TVersionBlock::current(), QStringLiteral(VR_VERSION));
    EXPECT_EQ(TVersionBlock::read(QCoreApplication::applicationFilePath()), QStringLiteral(VR_VERSION));
    const TVersionBlock::Identity identity = TVersionBlock::readIdentity(QCoreApplication::applicationFilePath());
    EXPECT_EQ(identity.productName, QStringLiteral("Vido'Rama"));
    EXPECT_EQ(identity.version, QStringLiteral(VR_VERSION));
}

TEST(VersionBlockTest, AVersionWrittenIntoACopyIsReadBackAndReportedByTheCopy)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("vidorama"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_PROGRAM_PATH), program));

    // The versions differ in length and contain letters, and each is written over the one before
    // in the same copy. After a longer "10.12zz", the shorter "2.3b" must still read back exactly.
    for (const QString &version : {QStringLiteral("2.4"), QStringLiteral("10.12zz"), QStringLiteral("2.3b")}) {
        ASSERT_TRUE(TVersionBlock::write(program, version)) << qPrintable(version);
        EXPECT_EQ(TVersionBlock::read(program), version);
    }
    ASSERT_TRUE(TVersionBlock::write(program, QStringLiteral("7.1")));
    QProcess run;
    run.start(program, {QStringLiteral("--version")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), QStringLiteral("7.1"));
}

TEST(VersionBlockTest, FilesWithoutABlockAndTextsThatDoNotFitAreRefused)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    // 100000 bytes of 'x' hold no version block, so read gives an empty string. write fails with
    // an error text and leaves every byte as it was.
    TFixtures::writeBytes(plain, QByteArray(100000, 'x'));
    EXPECT_EQ(TVersionBlock::read(plain), QString());
    EXPECT_EQ(TVersionBlock::read(dir.filePath(QStringLiteral("missing"))), QString());
    QString error;
    EXPECT_FALSE(TVersionBlock::write(plain, QStringLiteral("2.4"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TFixtures::readBytes(plain), QByteArray(100000, 'x'));

    const QString program = dir.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
    // A version as long as FieldSize is refused, and the refused write leaves the build version
    // readable.
    EXPECT_FALSE(TVersionBlock::write(program, QString(TVersionBlock::FieldSize, QLatin1Char('9'))));
    EXPECT_EQ(TVersionBlock::read(program), QStringLiteral(VR_VERSION));
}

} // namespace
