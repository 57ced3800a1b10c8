/*
 * Lists running processes by reading the numbered folders of /proc and names each by its exe link
 * or, failing that, by its command line. isRunning compares those names without regard to case,
 * while processesOf matches canonical executable paths and skips the calling process.
 * endProcessesOf polls processesOf every 50 ms: first for the grace period, then for up to three
 * seconds after SIGTERM and again after SIGKILL. Only executableNames reads the folder set by
 * setProcessFolder.
 */
#include "tprocesslist.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace TProcessList {

namespace {

// The executable of a process: its "exe" link when it can be read, else the first word of its
// command line (another user's process hides its link from an ordinary account).
QString executableOf(const QString &processFolder)
{
    const QString target = QFileInfo(processFolder + QStringLiteral("/exe")).symLinkTarget();
    if (!target.isEmpty()) {
        QString name = QFileInfo(target).fileName();
        // The kernel appends " (deleted)" when a running executable has been removed or replaced;
        // chopping those ten characters restores the file name.
        if (name.endsWith(QLatin1String(" (deleted)")))
            name.chop(10);
        return name;
    }
    QFile cmdline(processFolder + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    // cmdline separates arguments with NUL bytes; only the first argument within the first 4096
    // bytes is used.
    const QByteArray first = cmdline.read(4096).split('\0').value(0);
    return QFileInfo(QString::fromLocal8Bit(first)).fileName();
}

QString &processFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void setProcessFolder(const QString &folder)
{
    processFolder() = folder;
}

QStringList executableNames()
{
    QStringList names;
    const QDir proc(processFolder().isEmpty() ? QStringLiteral("/proc") : processFolder());
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        // Only entries with numeric names are processes; any other entry is skipped.
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        const QString name = executableOf(proc.filePath(entry));
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

bool isRunning(const QString &executableFileName)
{
    const QStringList names = executableNames();
    for (const QString &name : names) {
        if (name.compare(executableFileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<qint64> processesOf(const QString &executableFile)
{
    QList<qint64> found;
    // Both sides are canonical paths, so a symlink to the program still matches. A missing file
    // gives an empty path and no processes.
    const QString wanted = QFileInfo(executableFile).canonicalFilePath();
    if (wanted.isEmpty())
        return found;
    const qint64 self = QCoreApplication::applicationPid();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // Leaving out the caller means endProcessesOf never signals itself or waits on itself.
        if (!isPid || pid == self)
            continue;
        const QString target = QFileInfo(proc.filePath(entry) + QStringLiteral("/exe")).symLinkTarget();
        if (target == wanted)
            found.append(pid);
    }
    return found;
}

namespace {

bool waitUntilGone(const QString &executableFile, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!processesOf(executableFile).isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

bool endProcessesOf(const QString &executableFile, int graceMilliseconds)
{
    if (waitUntilGone(executableFile, graceMilliseconds))
        return true;
    // Each signal goes to the processes still left. The loop then waits up to three seconds before
    // sending the next, harsher signal.
    for (const int signal : {SIGTERM, SIGKILL}) {
        for (const qint64 pid : processesOf(executableFile))
            ::kill(pid_t(pid), signal);
        if (waitUntilGone(executableFile, 3000))
            return true;
    }
    return false;
}

} // namespace TProcessList
