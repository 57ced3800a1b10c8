/*
 * Returns the program's folder ending in "/": the override when one is set, else the application's
 * folder. It falls back to "." when no application object exists yet.
 */
#include "tprogramfolder.h"

#include <QCoreApplication>

namespace {
QString overridden;
}

namespace TProgramFolder {

QString path()
{
    QString folder = overridden;
    if (folder.isEmpty())
        folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QStringLiteral(".");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString programPath()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

void override(const QString &folder)
{
    overridden = folder;
}

} // namespace TProgramFolder
