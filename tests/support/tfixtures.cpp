/*
 * Test helpers for fixture paths under VR_FIXTURES_DIR and whole-file reads and writes that
 * quietly do nothing when the file cannot be opened. A fork-based runner caps file sizes, and a
 * reader waits for a test server's port line.
 */
#include "tfixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TFixtures {

QString path(const QString &name)
{
    return QStringLiteral(VR_FIXTURES_DIR "/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

bool inChildWithSmallFiles(const std::function<bool()> &job)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write beyond the cap fail with an error instead of killing the
        // child, so the job sees what a full disk gives.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{65536, 65536};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit leaves the parent's atexit handlers and buffered output untouched in the copy.
        _exit(job() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A crash or a signal counts as failure, like an exit status other than 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int readServerPort(QProcess &server, const char *serverName)
{
    const QDeadlineTimer deadline(30000);
    while (!server.canReadLine() && server.state() == QProcess::Running && !deadline.hasExpired())
        server.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    const int port = server.canReadLine() ? server.readLine().trimmed().toInt() : 0;
    if (port <= 0)
        ADD_FAILURE() << "the " << serverName << " printed no port within 30 s";
    return port;
}

} // namespace TFixtures
