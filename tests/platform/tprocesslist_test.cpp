/*
 * Checks that processes are found and ended by their executable path. Two copies of /bin/sleep
 * under different names each run for 60 seconds. Only the one at the looked-up path is listed and
 * ended; the other keeps running until the test kills it.
 */
#include "tprocesslist.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProcessListTest, TheProgramOfAFolderIsFoundByItsPathAndEnded)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("vidorama"));
    const QString other = dir.filePath(QStringLiteral("autre"));
    // Copies rather than /bin/sleep itself give the two processes distinct executable paths, which
    // processesOf must tell apart.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), other));
    QProcess running;
    QProcess unrelated;
    running.start(program, {QStringLiteral("60")});
    unrelated.start(other, {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());
    ASSERT_TRUE(unrelated.waitForStarted());

    EXPECT_EQ(TProcessList::processesOf(program), QList<qint64>{running.processId()});
    EXPECT_TRUE(TProcessList::endProcessesOf(program, 100));
    EXPECT_TRUE(running.waitForFinished(5000));
    EXPECT_TRUE(TProcessList::processesOf(program).isEmpty());
    // Only that program: another one of the same folder runs on.
    EXPECT_EQ(unrelated.state(), QProcess::Running);
    unrelated.kill();
    unrelated.waitForFinished();
}

} // namespace
