/*
 * Chooses the sample movie database to open: the shipped file when its folder can be written,
 * otherwise a per-user copy under the settings folder. copyMissing never overwrites, so later
 * calls reuse a copy the user may have changed. Any failure while preparing the copy falls back to
 * the shipped file.
 */
#include "tsamplecatalogue.h"

#include "tconfiguration.h"
#include "tpaths.h"
#include "tuserfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TSampleCatalogue {

namespace {

const QString SampleFolder = QStringLiteral("Exemple");

// Copies a file unless the target exists; true when the target is there afterwards.
bool copyMissing(const QString &source, const QString &target)
{
    // An existing target counts as success even when the source is missing.
    if (QFileInfo::exists(target))
        return true;
    return QFileInfo::exists(source) && QFile::copy(source, target);
}

} // namespace

QString databaseToOpen(const TConfiguration &settings)
{
    const QString shipped = settings.programFolder + SampleFolder + QStringLiteral("/Exemple.FIL");
    if (!QFileInfo::exists(shipped))
        return QString();
    const TUserFolders &folders = TUserFolders::current();
    if (folders.isWritable(settings.programFolder + SampleFolder))
        return shipped;

    // The covers stay where they are: the movies name them relative to the program's folder.
    const QString copyFolder = folders.settingsFolder() + QLatin1Char('/') + SampleFolder;
    const QString copy = copyFolder + QStringLiteral("/Exemple.FIL");
    // The .PRE file beside the database is copied too; if it cannot be, the shipped database is
    // opened instead of a partial copy.
    if (!QDir().mkpath(copyFolder) || !folders.isWritable(copyFolder) ||
        !copyMissing(shipped, copy) ||
        !copyMissing(TPaths::changeExtension(shipped, QStringLiteral(".PRE")),
                     TPaths::changeExtension(copy, QStringLiteral(".PRE"))))
        return shipped;
    if (settings.FixedFolder.isEmpty())
        return copy;
    const QString fixed = TPaths::withTrailingSeparator(TPaths::makeAbsolute(settings.FixedFolder, settings.programFolder));
    // The two program files are copied only into a fixed folder that is not the program folder
    // itself and can be written. A failed copy there is ignored and the copy is still opened.
    if (QDir::cleanPath(fixed) != QDir::cleanPath(settings.programFolder) && folders.isWritable(fixed)) {
        for (const QString &name : {QStringLiteral("Vidorama.rea"), QStringLiteral("Vidorama.emp")})
            copyMissing(settings.programFolder + name, fixed + name);
    }
    return copy;
}

} // namespace TSampleCatalogue
