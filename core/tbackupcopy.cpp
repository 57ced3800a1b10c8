#include "tbackupcopy.h"

#include "twholewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    // The new copy is made beside the previous one and takes its place only once complete: a
    // copy that fails (a full disk) leaves the previous one as it was.
    QFile source(file);
    QSaveFile target(copy);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return;
    QByteArray block;
    while (!source.atEnd()) {
        block = source.read(1 << 20);
        if (block.isEmpty() || !TWholeWrite::write(target, block)) {
            target.cancelWriting();
            return;
        }
    }
    target.commit();
}

} // namespace TBackupCopy
