#pragma once
// A file written whole or not at all. The bytes go to a temporary file beside the target, which
// takes the target's place only once every write, the flush to the disk and the rename have
// succeeded; otherwise the temporary file is removed, the previous file stays as it was and
// error() gives the system's reason ("No space left on device" in the user's language).
// Every file the program writes goes through this class, so that a full disk is never taken for
// a successful save.
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class TAtomicFile : public QSaveFile
{
public:
    explicit TAtomicFile(const QString &path);
    ~TAtomicFile() override;

    // Creates the temporary file; false (with error()) when it cannot be created.
    bool start();
    // Writes all of the bytes; false (with error()) when the file took fewer.
    bool writeAll(QByteArrayView bytes);
    // Puts the file in place when everything written reached the disk whole; false (with
    // error()) otherwise, the previous file then untouched.
    bool finish();
    // Drops what was written; the previous file stays.
    void abandon();
    // The system's reason of the first failure; empty while all went well.
    QString error() const { return m_error; }

    // The whole file in one go.
    static bool write(const QString &path, QByteArrayView bytes, QString *error = nullptr);
    // A copy of `from` that replaces `to` only once complete.
    static bool copy(const QString &from, const QString &to, QString *error = nullptr);

    // Test hook standing for a disk with that many bytes of room left: the files written from
    // now on may hold that much more in all, the next write failing as on a full disk. A
    // negative amount lifts the limit.
    static void limitFreeSpace(qint64 bytes);

    // Writers that close the device they were given when they are done (the PDF writer) leave
    // the file open: finish() ends it.
    void close() override {}

protected:
    qint64 writeData(const char *data, qint64 size) override;

private:
    void fail(const QString &reason);
    QString lastReason() const;

    QString m_error;
    qint64 m_written = 0;
};
