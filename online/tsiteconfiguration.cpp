/*
 * Resolves the web site address from the program folder's site.conf, then the user's settings
 * folder copy, then the VIDORAMA_WEBSITE environment variable, each non-empty value replacing the
 * previous one.
 */
#include "tsiteconfiguration.h"

#include "tinifile.h"
#include "tprogramfolder.h"
#include "tuserfolders.h"

#include <QDir>

QString TSiteConfiguration::fileName()
{
    return QStringLiteral("site.conf");
}

QString TSiteConfiguration::webSite()
{
    QString site;
    const QStringList files = {TProgramFolder::path() + fileName(),
                               QDir(TUserFolders::current().settingsFolder()).filePath(fileName())};
    for (const QString &file : files) {
        TIniFile ini;
        // A file that is missing or cannot be loaded is skipped, and an empty WebSite value
        // overrides nothing.
        if (!ini.load(file))
            continue;
        const QString stored = ini.readString(QStringLiteral("Site"), QStringLiteral("WebSite"), QString()).trimmed();
        if (!stored.isEmpty())
            site = stored;
    }
    const QString fromEnvironment = qEnvironmentVariable("VIDORAMA_WEBSITE").trimmed();
    if (!fromEnvironment.isEmpty())
        site = fromEnvironment;
    // All trailing slashes are dropped, so "a/b//" becomes "a/b".
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}
