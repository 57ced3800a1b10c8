/*
 * Looks up a deployment value in order: the environment, then two copies of Deployment.ini. The
 * first text that is non-empty after trimming wins.
 */
#include "tdeploymentsettings.h"

#include "tprogramfolder.h"
#include "tuserfolders.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace TDeploymentSettings {

QString variableName(const QString &key)
{
    return QStringLiteral("VIDORAMA_") + key.toUpper();
}

QString value(const QString &key)
{
    // A variable holding only spaces counts as unset, so the files are still consulted.
    const QString fromEnvironment = qEnvironmentVariable(variableName(key).toLatin1().constData()).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fileName = QStringLiteral("Deployment.ini");
    // The file beside the program is read first, so its value overrides the one in the user's
    // settings folder.
    const QStringList files = {TProgramFolder::path() + fileName,
                               TUserFolders::current().settingsFolder() + QLatin1Char('/') + fileName};
    for (const QString &file : files) {
        if (!QFileInfo::exists(file))
            continue;
        const QString stored = QSettings(file, QSettings::IniFormat).value(key).toString().trimmed();
        if (!stored.isEmpty())
            return stored;
    }
    return QString();
}

} // namespace TDeploymentSettings
