/*
 * Builds the lines of a database file in one byte block: each value becomes bytes, TLineScrambler
 * writes them into room reserved at the block's end, and endLine closes the line with CR LF. With
 * a file, a block that reaches BlockSize goes out through writeOut. writeOut also reads as many
 * bytes from the device given to compareWith and keeps m_same while they match. Without a file,
 * lines pile up until takeLines hands them over, and append splices such a prepared part into
 * another writer.
 */
#include "trecordlinewriter.h"

#include "tcodec.h"
#include "tlinescrambler.h"
#include "ttexthelpers.h"
#include "twholewrite.h"

#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
// 4 << 20 is 4,194,304 bytes, the fill level at which endLine and append hand the block to the
// file.
constexpr qsizetype BlockSize = 4 << 20;
}

TRecordLineWriter::TRecordLineWriter(QIODevice &file) : m_file(&file)
{
    // The 64 KiB beyond a block leave space for the line that crosses BlockSize, so most lines fit
    // without room having to regrow the array.
    m_buffer.resize(BlockSize + 65536);
}

QByteArray TRecordLineWriter::takeLines()
{
    // Only the first m_used bytes are lines, so the rest is cut off. The writer is left with an
    // empty array, which room regrows on the next line.
    m_buffer.truncate(m_used);
    m_used = 0;
    return std::exchange(m_buffer, QByteArray());
}

char *TRecordLineWriter::room(qsizetype bytes)
{
    if (m_used + bytes > m_buffer.size())
        m_buffer.resize(std::max({m_used + bytes, 2 * m_buffer.size(), qsizetype(65536)}));
    // m_used does not move here: the pointer only marks where the next line starts, and endLine
    // advances m_used once the line is written.
    return m_buffer.data() + m_used;
}

void TRecordLineWriter::endLine(char *end)
{
    *end++ = '\r';
    *end++ = '\n';
    // m_used is derived from the end pointer, so `end` must point into the block that room
    // returned.
    m_used = end - m_buffer.constData();
    if (m_file && m_used >= BlockSize)
        flush();
}

void TRecordLineWriter::append(const QByteArray &lines)
{
    // The block is written out first so the new part never pushes it past BlockSize. Without a
    // file this branch is skipped and everything is buffered.
    if (m_file && m_used + lines.size() > BlockSize) {
        flush();
        // A part as large as a block goes to the file as it is.
        if (lines.size() >= BlockSize) {
            // Goes straight to writeOut without copying, and so still takes part in the comparison
            // with the previous file.
            writeOut(lines.constData(), lines.size());
            return;
        }
    }
    // room may reallocate, so the copy goes to the pointer it returns, and m_used only grows
    // afterwards.
    std::memcpy(room(lines.size()), lines.constData(), size_t(lines.size()));
    m_used += lines.size();
}

void TRecordLineWriter::put(QStringView text, unsigned form)
{
    // A character gives at most four bytes ("(TM)"), and a byte at most two once scrambled.
    const qsizetype size = text.size();
    // Eight bytes per UTF-16 unit (four encoded, each doubled by scrambling) plus two for CR LF.
    // Ten characters reserve 82 bytes.
    TLineScrambler out(room(8 * size + 2));
    const char16_t *in = text.utf16();
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = in[i];
        if (c < 0x80) {
            ++i;
            if ((form & OneLine) && (c == u'\r' || c == u'\n')) {
                // A CR LF pair becomes one space, not two: "a\r\nb" is written "a b".
                if (c == u'\r' && i < size && in[i] == u'\n')
                    ++i;
                out.put(' ');
            } else {
                out.put(static_cast<unsigned char>(c));
            }
        } else if (c >= 0xA0 && c <= 0xFF) {
            // Characters 0xA0 to 0xFF are written as the byte of the same value.
            ++i;
            out.put(static_cast<unsigned char>(c));
        } else if (const char *plain = (form & Repaired) ? OemSurvivalOf(c) : nullptr) {
            ++i;
            while (*plain)
                out.put(static_cast<unsigned char>(*plain++));
        } else {
            // This branch does not advance i itself, so byteAt, which receives i, has to move it
            // past what it consumed.
            out.put(static_cast<unsigned char>(TCodec::byteAt(text, i)));
        }
    }
    endLine(out.end());
}

void TRecordLineWriter::put(QByteArrayView plain)
{
    // Two bytes per plain byte once scrambled, plus CR LF.
    TLineScrambler out(room(2 * plain.size() + 2));
    for (const char c : plain)
        out.put(static_cast<unsigned char>(c));
    endLine(out.end());
}

void TRecordLineWriter::line(QStringView text)
{
    put(text, AsIs);
}

void TRecordLineWriter::singleLine(QStringView text)
{
    put(text, OneLine);
}

void TRecordLineWriter::repairedLine(QStringView text)
{
    put(text, OneLine | Repaired);
}

void TRecordLineWriter::number(qint64 value)
{
    char digits[24];
    // Twenty-four bytes hold the longest qint64, the 20 characters of -9223372036854775808.
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    put(QByteArrayView(digits, end - digits));
}

void TRecordLineWriter::boolean(bool value)
{
    put(value ? QByteArrayView("-1") : QByteArrayView("0"));
}

void TRecordLineWriter::yesNo(bool value)
{
    put(value ? QByteArrayView("O") : QByteArrayView("N"));
}

void TRecordLineWriter::lines(QStringView text, unsigned form)
{
    m_lines.clear();
    // m_lines holds views into `text`, so it is only meaningful during this call.
    forEachLine(text, [this](QStringView line) { m_lines.push_back(line); });
    // A text that ends with a line break gets its last, empty line written too: the reader joins
    // the lines with CR LF, so the break comes back instead of being lost at every save.
    if (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r'))
        m_lines.push_back(QStringView());
    // The count goes first so the reader knows how many lines follow.
    number(qint64(m_lines.size()));
    for (const QStringView line : m_lines)
        put(line, form);
}

void TRecordLineWriter::multiLine(QStringView text)
{
    lines(text, AsIs);
}

void TRecordLineWriter::repairedMultiLine(QStringView text)
{
    // Without OneLine: after splitting, the lines hold no breaks for it to replace.
    lines(text, Repaired);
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
    // Without a file, flush writes nothing and leaves the lines buffered for takeLines.
    if (m_file && m_used > 0) {
        writeOut(m_buffer.constData(), m_used);
        m_used = 0;
    }
    return m_ok;
}

void TRecordLineWriter::writeOut(const char *data, qsizetype size)
{
    // Because of the short-circuit, once a write has failed, later blocks are not written at all
    // and m_ok stays false.
    m_ok = m_ok && TWholeWrite::write(*m_file, QByteArrayView(data, size));
    if (!m_same)
        return;
    // Reads exactly as many bytes as were written. A short read or a mismatch clears m_same, and
    // from then on nothing more is read.
    QByteArray before(size, Qt::Uninitialized);
    m_same = m_previous->read(before.data(), size) == size && std::memcmp(before.constData(), data, size_t(size)) == 0;
}

void TRecordLineWriter::compareWith(QIODevice &previous)
{
    m_previous = &previous;
    // If lines are still buffered, the comparison would start out of step, so m_same starts false.
    m_same = m_used == 0 && previous.isReadable();
}

bool TRecordLineWriter::sameAsPrevious() const
{
    // atEnd is checked as well, so a new file that is only a prefix of the previous one is not
    // taken as the same.
    return m_same && m_used == 0 && m_previous->atEnd();
}
