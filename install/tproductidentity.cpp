/*
 * Gives a product's kind from its executable's file name in lower case without ".exe", its name
 * and version from the executable's version block, and finds its process by comparing running
 * executables with the product name's stem.
 */
#include "tproductidentity.h"

#include "tprocesslist.h"
#include "tversionblock.h"

#include <QFileInfo>

namespace {

QString withoutExe(const QString &fileName)
{
    // Lower-casing first makes "Uninst.EXE" and "uninst" compare equal.
    QString name = fileName.toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return name;
}

} // namespace

QString TProductIdentity::stem() const
{
    return productName.toLower().remove(QLatin1Char('\''));
}

QString TProductIdentity::userFolderName() const
{
    static const char *const names[] = {"Liravo", "Sonodis", "Vidorama"};
    // The index stays in range because keepsDatabases limits kind to 0 to 2, the three places of
    // this array.
    return keepsDatabases() ? QLatin1String(names[kind]) : QString();
}

int TProductIdentity::kindOf(const QString &executableName)
{
    static const char *const names[] = {"liravo", "sonodis", "vidorama", "ordavel", "pyxalert", "quorblan"};
    const QString name = withoutExe(executableName);
    for (int i = 0; i < int(std::size(names)); ++i) {
        if (name == QLatin1String(names[i]))
            return i;
    }
    return -1;
}

TProductIdentity TProductIdentity::ofExecutable(const QString &executablePath)
{
    const TVersionBlock::Identity block = TVersionBlock::readIdentity(executablePath);
    TProductIdentity identity;
    identity.productName = block.productName;
    identity.productVersion = block.version;
    identity.executableName = QFileInfo(executablePath).fileName();
    identity.kind = kindOf(identity.executableName);
    return identity;
}

bool TProductIdentity::isUninstallerName(const QString &fileName)
{
    const QString name = withoutExe(fileName);
    // E.g. "Tool-Uninst.exe" becomes "tool-uninst" and matches; "uninstaller" does not.
    return name == QLatin1String("uninst") || name.endsWith(QLatin1String("-uninst"));
}

bool TProductIdentity::isRunning() const
{
    const QString name = stem();
    for (const QString &running : TProcessList::executableNames()) {
        // E.g. a product named "Ab'cd" has the stem "abcd", matched by a process "abcd" or
        // "ABCD.exe".
        if (withoutExe(running) == name)
            return true;
    }
    return false;
}
