/*
 * Runs a transfer against a sink that either appends each piece to a local buffer or writes it to
 * an atomic file, then hands back the body or commits the file. Errors from creating or writing
 * the file replace the transfer's own text.
 */
#include "thttptarget.h"

#include "tatomicfile.h"

#include <QCoreApplication>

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
    // This sink accepts every piece, so only the transfer itself can make the call fail.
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
    TAtomicFile file(targetFile);
    if (!file.start()) {
        if (error)
            *error = tr("Impossible de créer le fichier %1 : %2").arg(targetFile, file.error());
        return false;
    }
    const Sink sink = [&file](const char *data, qsizetype size) { return file.writeAll({data, size}); };
    // A refused write makes the sink return false, which stops the transfer; abandon is then
    // called so that the file never takes the target's place.
    if (!transfer(sink, error)) {
        // A write that failed says more than the transfer it stopped.
        if (error && !file.error().isEmpty())
            *error = tr("Impossible d'écrire le fichier %1 : %2").arg(targetFile, file.error());
        file.abandon();
        return false;
    }
    if (!file.finish()) {
        if (error)
            *error = tr("Impossible d'écrire le fichier %1 : %2").arg(targetFile, file.error());
        return false;
    }
    return true;
}

} // namespace THttpTarget
