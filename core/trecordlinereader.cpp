#include "trecordlinereader.h"

#include "tcodec.h"
#include "tscrambledlinereader.h"
#include "ttexthelpers.h"

#include <algorithm>
#include <cstring>

namespace {
int readInt(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}
} // namespace

TRecordLineReader::TRecordLineReader(TScrambledLineReader &lines, const TConfiguration &settings)
    : m_lines(lines), m_settings(settings)
{
}

QByteArrayView TRecordLineReader::raw()
{
    return m_lines.next();
}

QString TRecordLineReader::plain()
{
    return TCodec::decode(m_lines.next());
}

bool TRecordLineReader::yes()
{
    return m_lines.next() == QByteArrayView("O");
}

QStringList TRecordLineReader::plainList()
{
    const int n = count();
    QStringList items;
    items.reserve(std::min(n, 4096));
    for (int i = 0; i < n && !atEnd(); ++i)
        items.append(plain());
    return items;
}

QString TRecordLineReader::repaired(QByteArrayView line)
{
    // The line is repaired in a copy: the file's lines may be read by another thread at the
    // same time, and a line that one reader repairs is read as it is by another.
    m_scratch.resize(line.size());
    if (!line.isEmpty())
        std::memcpy(m_scratch.data(), line.data(), size_t(line.size()));
    repairOemBytes(m_scratch.data(), m_scratch.size());
    return TCodec::decode(m_scratch);
}

QString TRecordLineReader::repaired()
{
    return repaired(m_lines.next());
}

QString TRecordLineReader::filled(const QString &text) const
{
    return FillEmpty(text, m_settings);
}

QString TRecordLineReader::repairedFilled()
{
    return filled(repaired());
}

int TRecordLineReader::count()
{
    bool ok = false;
    const int value = m_lines.next().trimmed().toInt(&ok);
    return ok ? std::max(0, value) : 0;
}

int TRecordLineReader::recordCount()
{
    const int n = readInt(TCodec::decode(m_lines.next()), 0);
    return n < 0 ? n & 0xFFFF : n;
}

QString TRecordLineReader::multiLine()
{
    const int n = count();
    QString text;
    for (int i = 0; i < n && !m_lines.atEnd(); ++i) {
        if (i > 0)
            text += QLatin1String("\r\n");
        text += repaired();
    }
    return text;
}

QStringList TRecordLineReader::filledList()
{
    const int n = count();
    QStringList items;
    for (int i = 0; i < n && !m_lines.atEnd(); ++i)
        items.append(repairedFilled());
    return items;
}

TColor TRecordLineReader::color(TColor fallback)
{
    return readInt(repaired(), fallback);
}

bool TRecordLineReader::boolean()
{
    const QString text = repaired().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value != 0;
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool TRecordLineReader::atEnd() const
{
    return m_lines.atEnd();
}

bool TRecordLineReader::pastEnd() const
{
    return m_lines.pastEnd();
}
