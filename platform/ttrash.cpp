#include "ttrash.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace TTrash {

bool moveToTrash(const QString &path)
{
    // Without an existing data folder the toolkit cannot set up the home trash and falls back
    // to "files" and "info" folders under the current folder: make sure the folder is there.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    QString inTrash;
    return QFile::moveToTrash(path, &inTrash) && QDir::isAbsolutePath(inTrash);
}

} // namespace TTrash
