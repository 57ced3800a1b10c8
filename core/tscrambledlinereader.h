#pragma once
// Reads the lines of a database file whose lines are scrambled one by one. The whole file is held
// in memory and each line is restored in place. Lines end at CR LF, a lone CR or a lone LF; reading
// past the last line gives empty lines, so a truncated file reads as a file of empty lines.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <vector>

class TScrambledLineReader
{
public:
    // Reads the whole file, or its first bytes up to a limit; false with the system's message
    // when it cannot be read.
    bool open(const QString &path, QString *error, qint64 limit = -1);
    void setData(QByteArray data);
    // Restores every line at once on all cores (the key restarts at every line, so lines are
    // independent); without it, lines are restored one by one as they are read.
    void prepareAll();

    bool atEnd() const;
    // The next restored line, valid until the reader is destroyed; empty past the end.
    QByteArrayView next();
    // The next line restored and decoded from the single-byte code page.
    QString nextText();
    // A line was asked for after the last one.
    bool pastEnd() const { return m_pastEnd; }

    // After prepareAll: the number of lines, the index of the next line, a line by index, and a
    // jump to another line. A copy of a prepared reader shares its lines, so that another thread
    // can read another part of the file.
    qsizetype lineCount() const { return m_spans ? qsizetype(m_spans->size()) : 0; }
    qsizetype position() const { return qsizetype(m_nextSpan); }
    QByteArrayView lineAt(qsizetype line) const;
    void seek(qsizetype line);

private:
    // Offsets of 32 bits halve the table of a large file; files of 4 GiB or more are restored
    // line by line instead.
    struct Span
    {
        quint32 start;
        quint32 length;
    };
    static qsizetype lineStartAtOrAfter(const char *data, qsizetype size, qsizetype position);

    QByteArray m_data;
    qsizetype m_pos = 0;
    std::shared_ptr<const std::vector<Span>> m_spans;
    bool m_prepared = false;
    size_t m_nextSpan = 0;
    bool m_pastEnd = false;
};
