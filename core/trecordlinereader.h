#pragma once
// The fields of a record as the database files store them, read back line by line from the
// restored lines: plain, repaired, filled, counted lists, multi-line texts, colours and booleans.
// Reading past the last line gives empty lines.
#include "tcolor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class TConfiguration;
class TScrambledLineReader;

class TRecordLineReader
{
public:
    TRecordLineReader(TScrambledLineReader &lines, const TConfiguration &settings);

    QByteArrayView raw();
    // The line decoded as it is.
    QString plain();
    // A user flag: only exactly "O" is true.
    bool yes();
    // The line with bytes 0x80 to 0x9A repaired, then decoded.
    QString repaired(QByteArrayView line);
    QString repaired();
    QString filled(const QString &text) const;
    QString repairedFilled();
    // A count line: a decimal number; anything else, or a negative number, counts as 0.
    int count();
    // The number of records: it was a 16-bit number, so a negative one wraps; one above 65,535
    // is taken whole, or a database that grew beyond it would lose its last records.
    int recordCount();
    // A count, then that many lines joined by CR LF, each repaired.
    QString multiLine();
    // A count, then that many lines, each repaired and filled.
    QStringList filledList();
    // A count, then that many lines as they are; reading stops at the end of the file.
    QStringList plainList();
    // A count, then each line handed to the function as it is.
    template <typename Add>
    void list(Add add)
    {
        const int n = count();
        for (int i = 0; i < n && !atEnd(); ++i)
            add(plain());
    }
    TColor color(TColor fallback);
    // "-1" or any non-zero integer, or the word True, is true; anything else false.
    bool boolean();

    bool atEnd() const;
    // A line was asked for after the last one: the file ends inside a record.
    bool pastEnd() const;

private:
    QByteArray m_scratch;
    TScrambledLineReader &m_lines;
    const TConfiguration &m_settings;
};
