#include "tinstallfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The shared temporary folder is open to every user: the log and the report are written in a
// folder of the user's own there (mode 700), never under a name another user could have placed.
QString privateTemporaryFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/vidorama-setup-") + QString::number(geteuid());
    QDir().mkdir(folder);
    const QFileInfo info(folder);
    if (!info.isSymLink() && info.isDir() && info.ownerId() == geteuid()) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/vidorama-setup");
    QDir().mkpath(cache);
    return cache;
}

} // namespace

TInstallFolders TInstallFolders::system()
{
    TInstallFolders folders;
    folders.administrator = geteuid() == 0;
    folders.temporary = privateTemporaryFolder();
    const QString home = QDir::homePath();
    if (folders.administrator) {
        folders.programs = QStringLiteral("/opt");
        folders.menu = QStringLiteral("/usr/local/share/applications");
        folders.menuMerges = QStringLiteral("/etc/xdg/menus/applications-merged");
        folders.menuDirectories = QStringLiteral("/usr/local/share/desktop-directories");
    } else {
        folders.programs = home + QStringLiteral("/.local/opt");
        folders.menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        folders.menuMerges = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/menus/applications-merged");
        folders.menuDirectories = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/desktop-directories");
    }
    // The folders a fresh account may not have yet are made; a missing desktop only leaves out
    // the desktop icon.
    QDir().mkpath(folders.programs);
    QDir().mkpath(folders.menu);
    folders.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    folders.userSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folders;
}
