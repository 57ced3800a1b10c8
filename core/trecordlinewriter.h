#pragma once
// Lines of a database file being written: each line scrambled, ended by CR LF and collected in
// large blocks before they go to the file.
#include "trowstyle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>

class QIODevice;

class TRecordLineWriter
{
public:
    explicit TRecordLineWriter(QIODevice &file);
    // Collects the lines in memory only, for a part of a file prepared on another thread.
    TRecordLineWriter() = default;
    // The lines collected so far (all of them without a file).
    QByteArray takeLines() { return std::exchange(m_buffer, QByteArray()); }
    // Adds lines prepared elsewhere.
    void append(const QByteArray &lines);

    void line(QStringView text);
    // A one-line field: a line break inside it would cut the record in two, so it becomes a space.
    void singleLine(const QString &text);
    // A one-line text field that the reader repairs: the signs the repair would turn into other
    // letters are written as their plain look-alikes (SurviveOemRepair).
    void repairedLine(const QString &text);
    void number(qint64 value);
    // "-1" for true, "0" for false.
    void boolean(bool value);
    // A user flag: "O" for true, "N" for false.
    void yesNo(bool value);
    // The number of lines, then each line.
    void multiLine(const QString &text);
    // The same for a multi-line text whose lines the reader repairs.
    void repairedMultiLine(const QString &text);
    // The number of items, then each item on its line.
    void list(const QStringList &items);
    // The three colours and the three flags of a style.
    void style(const TRowStyle &style);
    // Hands the remaining lines to the file; false when a write failed.
    bool flush();
    // No write has failed so far.
    bool ok() const { return m_ok; }

private:
    QIODevice *m_file = nullptr;
    QByteArray m_buffer;
    // The bytes of the line being written, kept for the next line.
    QByteArray m_plain;
    bool m_ok = true;
};
