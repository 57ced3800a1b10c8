/*
 * Detects a package-manager install by a regular marker file in the program folder; a folder of
 * that name does not count.
 */
#include "tinstallationkind.h"

#include <QDir>
#include <QFileInfo>

namespace TInstallationKind {

QString packageMarkerName()
{
    return QStringLiteral("installed-by-package-manager");
}

bool fromSystemPackage(const QString &programFolder)
{
    return QFileInfo(QDir(programFolder).filePath(packageMarkerName())).isFile();
}

} // namespace TInstallationKind
