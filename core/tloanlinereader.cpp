/*
 * Turns the restored lines of a loan or borrower file into field values. Each call takes the next
 * line or lines from the underlying reader, repairs bytes in place and decodes them. Numbers are
 * parsed with a trimmed integer read that falls back on any text that is not a number.
 */
#include "tloanlinereader.h"

#include "tcodec.h"
#include "tscrambledlinereader.h"
#include "ttexthelpers.h"

#include <algorithm>

namespace {
int readInt(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}
} // namespace

TLoanLineReader::TLoanLineReader(TScrambledLineReader &lines, const TConfiguration &settings)
    : m_lines(lines), m_settings(settings)
{
}

QByteArrayView TLoanLineReader::raw()
{
    return m_lines.next();
}

QString TLoanLineReader::repaired(QByteArrayView line)
{
    // The restored line lives in the reader's own buffer, so it may be repaired in place.
    repairOemBytes(const_cast<char *>(line.data()), line.size());
    return TCodec::decode(line);
}

QString TLoanLineReader::repaired()
{
    return repaired(m_lines.next());
}

QString TLoanLineReader::filled(const QString &text) const
{
    return FillEmpty(text, m_settings);
}

QString TLoanLineReader::repairedFilled()
{
    return filled(repaired());
}

int TLoanLineReader::count()
{
    // A negative or unreadable count gives 0, so the multi-line and list reads then take no lines.
    return std::max(0, readInt(TCodec::decode(m_lines.next()), 0));
}

int TLoanLineReader::recordCount()
{
    const int n = readInt(TCodec::decode(m_lines.next()), 0);
    // A wrapped negative count is masked to 16 bits: -25536 gives 40000.
    return n < 0 ? n & 0xFFFF : n;
}

QString TLoanLineReader::multiLine()
{
    const int n = count();
    QString text;
    // The loop stops early at the end of the lines, so a short file yields a shorter text instead
    // of empty padding.
    for (int i = 0; i < n && !m_lines.atEnd(); ++i) {
        if (i > 0)
            text += QLatin1String("\r\n");
        text += repaired();
    }
    return text;
}

QStringList TLoanLineReader::filledList()
{
    const int n = count();
    QStringList items;
    for (int i = 0; i < n && !m_lines.atEnd(); ++i)
        items.append(repairedFilled());
    return items;
}

TColor TLoanLineReader::color(TColor fallback)
{
    return readInt(repaired(), fallback);
}

bool TLoanLineReader::boolean()
{
    const QString text = repaired().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value != 0;
    // When the text is not an integer, only the word true, in any case, counts as true: "-1" gives
    // true and "yes" gives false.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool TLoanLineReader::atEnd() const
{
    return m_lines.atEnd();
}

bool TLoanLineReader::pastEnd() const
{
    return m_lines.pastEnd();
}
