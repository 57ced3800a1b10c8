#include "tbackupcopy.h"

#include <QFile>
#include <QFileInfo>

namespace TBackupCopy {

QString pathFor(const QString &file)
{
    return file + QStringLiteral(".old");
}

void make(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return;
    const QString copy = pathFor(file);
    const QFileInfo copyInfo(copy);
    const qint64 copySize = copyInfo.exists() ? copyInfo.size() : -1;
    if (info.size() < copySize)
        return;
    QFile::remove(copy);
    QFile::copy(file, copy);
}

} // namespace TBackupCopy
