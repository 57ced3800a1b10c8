#pragma once
// Advisory lock files: a database file shared with other programs or computers is reserved by a
// file named after it with ".lck" appended, holding the program's path, the computer's name and
// the day. A lock left behind by a program that no longer runs on this computer is taken over.
#include <QString>
#include <optional>

struct TLockInfo
{
    QString program;
    QString computer;
    int day = 0;
};

namespace TLockFile {
QString pathFor(const QString &file);
// True when the lock is now held by this program; any error counts as a failure.
bool acquire(const QString &file);
std::optional<TLockInfo> read(const QString &file);
void release(const QString &file);
} // namespace TLockFile
