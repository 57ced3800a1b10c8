#pragma once
// Reads the lines of a database file whose lines are scrambled one by one. The file is read block
// by block and each line is restored into a buffer of the reader, so the file's bytes are never
// held whole and never changed: readers of the same file at different places can run on different
// threads. Lines end at CR LF, a lone CR or a lone LF; reading past the last line gives empty
// lines, so a truncated file reads as a file of empty lines.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class QFile;

class TScrambledLineReader
{
public:
    // The block read from the file at a time; tests choose small blocks to put lines across them.
    explicit TScrambledLineReader(qsizetype blockSize = 256 * 1024);
    ~TScrambledLineReader();
    TScrambledLineReader(const TScrambledLineReader &) = delete;
    TScrambledLineReader &operator=(const TScrambledLineReader &) = delete;

    // Opens the file at its first line; false with the system's message when it cannot be read.
    bool open(const QString &path, QString *error);
    // Goes to the first line that starts at or after a byte offset of the file.
    bool seek(qint64 offset);
    // The size of the open file in bytes.
    qint64 size() const;

    bool atEnd() const { return m_begin >= m_end; }
    // The next restored line, valid until the next call; empty past the end.
    QByteArrayView next();
    // The next line restored and decoded from the single-byte code page.
    QString nextText();
    // A line was asked for after the last one.
    bool pastEnd() const { return m_pastEnd; }
    // The byte offset in the file of the next line.
    qint64 position() const { return m_blockOffset + m_begin; }

    // Reading stopped at an error of the file system; its message.
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }

private:
    // Keeps the unread bytes and appends the next block; false when nothing more could be read.
    bool fill();

    std::unique_ptr<QFile> m_file;
    qsizetype m_blockSize;
    QByteArray m_block;
    // The bytes of the block not read yet are [m_begin, m_end); m_block[0] is at m_blockOffset.
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    qint64 m_blockOffset = 0;
    bool m_fileEnd = true;
    QByteArray m_line;
    bool m_pastEnd = false;
    QString m_error;
};
