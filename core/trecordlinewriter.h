#pragma once
// Lines of a database file being written: each line scrambled, ended by CR LF and collected in
// large blocks before they go to the file.
#include "trowstyle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class QIODevice;

class TRecordLineWriter
{
public:
    explicit TRecordLineWriter(QIODevice &file);
    // Collects the lines in memory only, for a part of a file prepared on another thread.
    TRecordLineWriter() = default;
    // The lines collected so far (all of them without a file).
    QByteArray takeLines();
    // Adds lines prepared elsewhere.
    void append(const QByteArray &lines);

    void line(QStringView text);
    // A one-line field: a line break inside it would cut the record in two, so it becomes a space.
    void singleLine(QStringView text);
    // A one-line text field that the reader repairs: the signs the repair would turn into other
    // letters are written as their plain look-alikes (as SurviveOemRepair writes them).
    void repairedLine(QStringView text);
    void number(qint64 value);
    // "-1" for true, "0" for false.
    void boolean(bool value);
    // A user flag: "O" for true, "N" for false.
    void yesNo(bool value);
    // The number of lines, then each line; a final line break counts as an empty last line.
    void multiLine(QStringView text);
    // The same for a multi-line text whose lines the reader repairs.
    void repairedMultiLine(QStringView text);
    // The number of items, then each item on its line.
    void list(const QStringList &items);
    // The three colours and the three flags of a style.
    void style(const TRowStyle &style);
    // Hands the remaining lines to the file; false when a write failed.
    bool flush();
    // No write has failed so far.
    bool ok() const { return m_ok; }
    // Compares the lines handed to the file with the bytes of `previous` (the file about to be
    // replaced), read along as they are written.
    void compareWith(QIODevice &previous);
    // Every line handed to the file so far equals the previous file, which holds nothing more.
    bool sameAsPrevious() const;

private:
    enum Form : unsigned { AsIs = 0, OneLine = 1, Repaired = 2 };

    // Room for that many more bytes at the end of the block.
    char *room(qsizetype bytes);
    // Ends the line that stops at `end` and hands a full block to the file.
    void endLine(char *end);
    // A text encoded, reshaped as its form asks and scrambled in one pass.
    void put(QStringView text, unsigned form);
    // Plain bytes scrambled.
    void put(QByteArrayView plain);
    void lines(QStringView text, unsigned form);
    // Hands bytes to the file.
    void writeOut(const char *data, qsizetype size);

    QIODevice *m_file = nullptr;
    // The block; only its first m_used bytes are lines.
    QByteArray m_buffer;
    qsizetype m_used = 0;
    // The lines of the multi-line text being written.
    std::vector<QStringView> m_lines;
    bool m_ok = true;
    QIODevice *m_previous = nullptr;
    bool m_same = false;
};
