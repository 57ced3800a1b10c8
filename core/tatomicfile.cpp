#include "tatomicfile.h"

#include "twholewrite.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

std::atomic<qint64> freeSpaceLimit{-1};

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Takes room for up to `size` bytes under the test limit; the bytes that may be written.
qint64 takeRoom(qint64 size)
{
    qint64 room = freeSpaceLimit.load();
    while (room >= 0) {
        const qint64 taken = std::min(room, size);
        if (freeSpaceLimit.compare_exchange_weak(room, room - taken))
            return taken;
    }
    return size;
}

} // namespace

// The system's own text for the call that just failed: Qt words a few errors itself, in English,
// where the system speaks the user's language.
QString TAtomicFile::lastReason() const
{
    return errno != 0 ? systemReason(errno) : errorString();
}

TAtomicFile::TAtomicFile(const QString &path) : QSaveFile(path) {}

TAtomicFile::~TAtomicFile()
{
    // A file neither finished nor abandoned is abandoned: the previous one stays.
    if (isOpen())
        cancelWriting();
}

bool TAtomicFile::start()
{
    m_error.clear();
    m_written = 0;
    errno = 0;
    if (!open(QIODevice::WriteOnly)) {
        m_error = lastReason();
        return false;
    }
    return true;
}

void TAtomicFile::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason.isEmpty() ? systemReason(EIO) : reason;
    setErrorString(m_error);
}

qint64 TAtomicFile::writeData(const char *data, qint64 size)
{
    if (!m_error.isEmpty())
        return -1;
    const qint64 allowed = takeRoom(size);
    // A write the disk takes only in part is written on: the next one then fails with the system's
    // reason, so that a writer checking only the count written still learns why.
    qint64 done = 0;
    while (done < allowed) {
        errno = 0;
        const qint64 n = QSaveFile::writeData(data + done, allowed - done);
        if (n <= 0) {
            fail(lastReason());
            return done > 0 ? done : -1;
        }
        done += n;
        m_written += n;
    }
    if (allowed < size) {
        fail(systemReason(ENOSPC));
        return done > 0 ? done : -1;
    }
    return done;
}

bool TAtomicFile::finish()
{
    if (!isOpen()) {
        if (m_error.isEmpty())
            m_error = errorString();
        return false;
    }
    errno = 0;
    if (m_error.isEmpty() && !flush())
        fail(lastReason());
    // The disk takes the last blocks only now: a file system that runs out of room late says so here.
    if (m_error.isEmpty() && ::fsync(handle()) != 0 && errno != EINVAL && errno != EROFS)
        fail(systemReason(errno));
    if (m_error.isEmpty() && size() != m_written)
        fail(systemReason(ENOSPC));
    if (!m_error.isEmpty()) {
        cancelWriting();
        return false;
    }
    errno = 0;
    if (!commit()) {
        fail(lastReason());
        return false;
    }
    return true;
}

void TAtomicFile::abandon()
{
    if (isOpen())
        cancelWriting();
}

bool TAtomicFile::writeAll(QByteArrayView bytes)
{
    if (!m_error.isEmpty())
        return false;
    if (!TWholeWrite::write(*this, bytes)) {
        fail(errorString());
        return false;
    }
    return true;
}

bool TAtomicFile::write(const QString &path, QByteArrayView bytes, QString *error)
{
    TAtomicFile file(path);
    if (file.start() && file.writeAll(bytes) && file.finish())
        return true;
    file.abandon();
    if (error)
        *error = file.error();
    return false;
}

bool TAtomicFile::copy(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }
    TAtomicFile target(to);
    bool ok = target.start();
    // A copied program stays a program.
    if (ok)
        target.setPermissions(source.permissions());
    while (ok && !source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty()) {
            target.fail(source.errorString());
            ok = false;
        } else {
            ok = target.writeAll(block);
        }
    }
    if (ok && target.finish())
        return true;
    target.abandon();
    if (error)
        *error = target.error();
    return false;
}

void TAtomicFile::limitFreeSpace(qint64 bytes)
{
    freeSpaceLimit = bytes;
}
