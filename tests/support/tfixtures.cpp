#include "tfixtures.h"

#include <QFile>

namespace TFixtures {

QString path(const QString &name)
{
    return QStringLiteral(VR_FIXTURES_DIR "/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace TFixtures
