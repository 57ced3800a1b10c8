#include "trecordlinewriter.h"

#include "tcodec.h"
#include "tlinescrambler.h"
#include "ttexthelpers.h"

#include <QIODevice>
#include <algorithm>

namespace {
constexpr qsizetype BlockSize = 4 << 20;
}

TRecordLineWriter::TRecordLineWriter(QIODevice &file) : m_file(&file)
{
    m_buffer.reserve(BlockSize + 65536);
}

void TRecordLineWriter::append(const QByteArray &lines)
{
    m_buffer.append(lines);
    if (m_file && m_buffer.size() >= BlockSize)
        flush();
}

void TRecordLineWriter::line(QStringView text)
{
    TCodec::encodeInto(text, m_plain);
    appendScrambledLine(m_plain, m_buffer);
    m_buffer.append("\r\n", 2);
    if (m_file && m_buffer.size() >= BlockSize)
        flush();
}

void TRecordLineWriter::singleLine(const QString &text)
{
    const bool hasBreak = std::any_of(text.cbegin(), text.cend(),
                                      [](QChar c) { return c == u'\r' || c == u'\n'; });
    if (!hasBreak) {
        line(text);
        return;
    }
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line(flat);
}

void TRecordLineWriter::repairedLine(const QString &text)
{
    singleLine(SurviveOemRepair(text));
}

void TRecordLineWriter::number(qint64 value)
{
    line(QString::number(value));
}

void TRecordLineWriter::boolean(bool value)
{
    line(value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TRecordLineWriter::yesNo(bool value)
{
    line(value ? QStringLiteral("O") : QStringLiteral("N"));
}

void TRecordLineWriter::multiLine(const QString &text)
{
    const QStringList lines = splitLines(text);
    number(lines.size());
    for (const QString &l : lines)
        line(l);
}

void TRecordLineWriter::repairedMultiLine(const QString &text)
{
    multiLine(SurviveOemRepair(text));
}

void TRecordLineWriter::list(const QStringList &items)
{
    number(items.size());
    for (const QString &item : items)
        singleLine(item);
}

void TRecordLineWriter::style(const TRowStyle &style)
{
    number(style.Color);
    number(style.ColorTo);
    number(style.FontColor);
    boolean(style.FontBold);
    boolean(style.FontItalic);
    boolean(style.ApplyOnLinks);
}

bool TRecordLineWriter::flush()
{
    if (m_file && !m_buffer.isEmpty()) {
        m_ok = m_file->write(m_buffer) == m_buffer.size() && m_ok;
        m_buffer.clear();
    }
    return m_ok;
}
