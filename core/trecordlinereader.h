#pragma once
// The fields of a record as the database files store them, read back line by line from the
// restored lines: plain, repaired, filled, counted lists, multi-line texts, colours and booleans.
// Reading past the last line gives empty lines.
//
// Short texts come back shared: the same category, role, language or name read again gives the
// text already made (Qt's implicit sharing), so a large database holds each of them once instead
// of once per record. A reader serves one thread.
#include "tcolor.h"
#include "trowstyle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>

class TConfiguration;
class TScrambledLineReader;

class TRecordLineReader
{
public:
    TRecordLineReader(TScrambledLineReader &lines, const TConfiguration &settings);

    QByteArrayView raw();
    // The line decoded as it is.
    QString plain();
    QString plain(QByteArrayView line);
    // A user flag: only exactly "O" is true.
    bool yes();
    // The line with bytes 0x80 to 0x9A repaired, then decoded.
    QString repaired(QByteArrayView line);
    QString repaired();
    // The text, or the replacement of empty fields when it is empty and the settings ask for it.
    // Taken and given back by value: a text that stays is moved, not copied, since every copy of
    // a shared text is an atomic operation that waits for the processor's pending writes.
    QString filled(QString text) const;
    QString repairedFilled();
    // A count line: a decimal number; anything else, or a negative number, counts as 0.
    int count();
    // The number of records: it was a 16-bit number, so a negative one wraps; one above 65,535
    // is taken whole, or a database that grew beyond it would lose its last records. -1 when the
    // line is empty or holds no number: the file is damaged there.
    int recordCount();
    // The number of movies: a decimal number; -1 when the line is empty, holds no number or a
    // negative one: the file is damaged there.
    int movieCount();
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
    // The three colours and the three flags of a record's style, as every database file ends a
    // record.
    void style(TRowStyle &style);

    bool atEnd() const;
    // A line was asked for after the last one: the file ends inside a record.
    bool pastEnd() const;

private:
    enum class Mode : quint8 { Plain, Repaired };
    // Texts up to this many bytes are shared; longer ones (summaries, titles) rarely repeat.
    static constexpr qsizetype SharedLength = 40;
    static constexpr int SharedSlots = 4096;
    // A place of the table of shared texts: the bytes it was made from are kept beside it, so
    // that finding it again does not touch the text itself.
    struct Shared
    {
        quint64 hash = 0;
        // The last line that missed this place: a line takes the place only when it comes a
        // second time, so that texts read once (titles, codes, identifiers) never push out the
        // texts that come again and again.
        quint64 candidate = 0;
        QString text;
        quint8 length = 0;
        Mode mode = Mode::Plain;
        char bytes[SharedLength];
    };

    QString decode(QByteArrayView line, Mode mode);

    TScrambledLineReader &m_lines;
    const TConfiguration &m_settings;
    QString m_empty;
    QByteArray m_joined;
    // A direct-mapped table: a text that comes often keeps its place, a rare one is soon replaced.
    std::unique_ptr<Shared[]> m_shared;
};
