/*
 * Answers the folder questions from the running system: the settings folder from the environment,
 * writability by creating a temporary file, and the right to change permissions from ownership.
 * current() hands out a built-in instance unless install() has set another.
 */
#include "tuserfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const TUserFolders systemFolders;
// Not owned here: whoever installs an object keeps it alive while it is installed.
const TUserFolders *installedFolders = nullptr;
} // namespace

QString TUserFolders::settingsFolder() const
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/Vidorama"));
}

bool TUserFolders::isWritable(const QString &folder) const
{
    if (!QFileInfo(folder).isDir())
        return false;
    // A unique name, so that a file of the user's that happens to be called like the probe is
    // never overwritten nor deleted.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("test-XXXXXX.txt")));
    // Six bytes are written and flushed; the probe file is deleted when it leaves scope.
    return probe.open() && probe.write("TEST\r\n") == 6 && probe.flush();
}

bool TUserFolders::mayGrantWrite(const QString &folder) const
{
#ifdef Q_OS_UNIX
    const uint user = uint(geteuid());
    return user == 0 || QFileInfo(folder).ownerId() == user;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

const TUserFolders &TUserFolders::current()
{
    return installedFolders ? *installedFolders : systemFolders;
}

void TUserFolders::install(const TUserFolders *folders)
{
    installedFolders = folders;
}
