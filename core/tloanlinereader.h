#pragma once
// The fields of a loan or borrower record as the two files store them, read back line by line
// from the restored lines: plain, repaired, filled, counted lists, multi-line texts, colours and
// booleans. Reading past the last line gives empty lines.
#include "tcolor.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class TConfiguration;
class TScrambledLineReader;

class TLoanLineReader
{
public:
    TLoanLineReader(TScrambledLineReader &lines, const TConfiguration &settings);

    QByteArrayView raw();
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
    TColor color(TColor fallback);
    // "-1" or any non-zero integer, or the word True, is true; anything else false.
    bool boolean();

    bool atEnd() const;
    // A line was asked for after the last one: the file ends inside a record.
    bool pastEnd() const;

private:
    TScrambledLineReader &m_lines;
    const TConfiguration &m_settings;
};
