/*
 * Reserves a database file through a companion lock file. acquire reads any existing lock and
 * removes it when it was written on this computer, either by this program or by a program whose
 * executable is no longer running. It then creates the lock exclusively, holding the program path,
 * the computer name and the day count; release deletes it. A lock written on another computer is
 * never taken over.
 */
#include "tlockfile.h"

#include "tclock.h"
#include "tcodec.h"
#include "tcomputername.h"
#include "tprocesslist.h"
#include "tprogramfolder.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace TLockFile {

namespace {
// The file name of a program path written on Windows or here.
QString executableName(const QString &program)
{
    QString path = program;
    // Backslashes become slashes so that a Windows path also splits: C:\Apps\x.exe gives x.exe.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.section(QLatin1Char('/'), -1);
}
} // namespace

QString pathFor(const QString &file)
{
    return file + QStringLiteral(".lck");
}

std::optional<TLockInfo> read(const QString &file)
{
    QFile lock(pathFor(file));
    if (!lock.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = lock.readAll();
    if (lock.error() != QFileDevice::NoError)
        return std::nullopt;
    // Splitting on LF and dropping a trailing CR reads both line endings; lines that are missing
    // come back empty from value().
    QList<QByteArray> lines = data.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    TLockInfo info;
    info.program = TCodec::decode(lines.value(0));
    info.computer = TCodec::decode(lines.value(1));
    bool ok = false;
    info.day = lines.value(2).trimmed().toInt(&ok);
    if (!ok)
        info.day = 0;
    return info;
}

bool acquire(const QString &file)
{
    const QString lockPath = pathFor(file);
    const QString program = TProgramFolder::programPath();
    // The first pass may remove a stale lock and loop again; the second creates the lock. A lock
    // that reappears on the second pass leads to false after the loop.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (QFileInfo::exists(lockPath)) {
            const std::optional<TLockInfo> info = read(file);
            if (!info)
                return false;
            if (info->computer.compare(TComputerName::name(), Qt::CaseInsensitive) != 0)
                return false;
            const bool ours = info->program == program;
            if (!ours && TProcessList::isRunning(executableName(info->program)))
                return false;
            if (!QFile::remove(lockPath))
                return false;
            continue;
        }
        QFile lock(lockPath);
        // A lock appearing between the test and the creation belongs to somebody else.
        if (!lock.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        // The day stored is the whole part of the clock's day count.
        const int day = int(std::floor(TClock::toDayCount(TClock::current().now())));
        const QByteArray content = TCodec::encode(program) + "\r\n" + TCodec::encode(TComputerName::name()) + "\r\n"
                                   + QByteArray::number(day) + "\r\n";
        const bool written = lock.write(content) == content.size() && lock.flush();
        lock.close();
        if (!written) {
            // A partly written lock is removed so that it cannot block later attempts.
            QFile::remove(lockPath);
            return false;
        }
        return true;
    }
    return false;
}

void release(const QString &file)
{
    QFile::remove(pathFor(file));
}

} // namespace TLockFile
