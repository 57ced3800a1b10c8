#include "thttptarget.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("THttpTarget", text);
}

} // namespace

namespace THttpTarget {

bool intoMemory(const Transfer &transfer, QByteArray *body, QString *error)
{
    QByteArray received;
    const Sink sink = [&received](const char *data, qsizetype size) {
        received.append(data, size);
        return true;
    };
    if (!transfer(sink, error))
        return false;
    if (body)
        *body = std::move(received);
    return true;
}

bool intoFile(const Transfer &transfer, const QString &targetFile, QString *error)
{
    // The answer goes to a temporary file that replaces the target once complete.
    QSaveFile file(targetFile);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = tr("Impossible de créer le fichier %1 : %2").arg(targetFile, file.errorString());
        return false;
    }
    const Sink sink = [&file](const char *data, qsizetype size) { return file.write(data, size) == size; };
    if (!transfer(sink, error)) {
        // A write that failed says more than the transfer it stopped.
        if (error && file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
            *error = tr("Impossible d'écrire le fichier %1 : %2").arg(targetFile, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = tr("Impossible d'écrire le fichier %1 : %2").arg(targetFile, file.errorString());
        return false;
    }
    return true;
}

} // namespace THttpTarget
