#include "tbackupcopy.h"

#include "tatomicfile.h"

#include <QFileInfo>

namespace TBackupCopy {

QString pathFor(const QString &file)
{
    return file + QStringLiteral(".old");
}

bool make(const QString &file, QString *error)
{
    const QFileInfo info(file);
    if (!info.exists())
        return true;
    const QString copy = pathFor(file);
    const QFileInfo copyInfo(copy);
    const qint64 copySize = copyInfo.exists() ? copyInfo.size() : -1;
    if (info.size() < copySize)
        return true;
    // The new copy is made beside the previous one and takes its place only once complete: a
    // copy that fails (a full disk) leaves the previous one as it was.
    return TAtomicFile::copy(file, copy, error);
}

} // namespace TBackupCopy
