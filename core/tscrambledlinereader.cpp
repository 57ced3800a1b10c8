#include "tscrambledlinereader.h"

#include "tcodec.h"
#include "tlinescrambler.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

// The first CR or LF in [from, to), or `to`. Lines end with CR LF almost always: the LF is found
// first, then a CR before it (the one of the pair, or a lone CR ending a line).
qsizetype findBreak(const char *data, qsizetype from, qsizetype to)
{
    const auto *lf = static_cast<const char *>(std::memchr(data + from, '\n', size_t(to - from)));
    const qsizetype limit = lf ? lf - data : to;
    const auto *cr = static_cast<const char *>(std::memchr(data + from, '\r', size_t(limit - from)));
    return cr ? cr - data : limit;
}

} // namespace

TScrambledLineReader::TScrambledLineReader(qsizetype blockSize) : m_blockSize(std::max<qsizetype>(blockSize, 2))
{
}

TScrambledLineReader::~TScrambledLineReader() = default;

bool TScrambledLineReader::open(const QString &path, QString *error)
{
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: the blocks are read straight into the reader's buffer.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file->errorString();
        return false;
    }
    m_file = std::move(file);
    m_error.clear();
    if (!seek(0)) {
        if (error)
            *error = m_error;
        return false;
    }
    return true;
}

qint64 TScrambledLineReader::size() const
{
    return m_file ? m_file->size() : 0;
}

bool TScrambledLineReader::seek(qint64 offset)
{
    m_begin = m_end = 0;
    m_pastEnd = false;
    m_fileEnd = true;
    if (!m_file)
        return false;
    // The byte before the offset tells whether a line starts there.
    m_blockOffset = std::max<qint64>(0, offset - 1);
    if (!m_file->seek(m_blockOffset)) {
        m_error = m_file->errorString();
        return false;
    }
    m_fileEnd = false;
    fill();
    if (offset > 0 && m_begin < m_end) {
        const char before = m_block.at(m_begin++);
        if (before == '\r') {
            if (m_begin == m_end)
                fill();
            if (m_begin < m_end && m_block.at(m_begin) == '\n')
                ++m_begin;
        } else if (before != '\n' && m_begin < m_end) {
            // Inside a line: the next one is the first that starts after the offset.
            next();
            m_pastEnd = false;
        }
    }
    if (m_begin >= m_end)
        fill();
    return !failed();
}

bool TScrambledLineReader::fill()
{
    if (m_fileEnd)
        return false;
    // The unread bytes are a part of a line: they move to the front of the buffer.
    const qsizetype kept = m_end - m_begin;
    if (m_begin > 0 && kept > 0)
        std::memmove(m_block.data(), m_block.constData() + m_begin, size_t(kept));
    m_blockOffset += m_begin;
    m_begin = 0;
    m_end = kept;
    // A line longer than a block doubles the buffer, so that a file of one huge line is still
    // read in a number of steps that grows with the logarithm of its size.
    if (m_block.size() - m_end < m_blockSize)
        m_block.resize(std::max(m_end + m_blockSize, 2 * m_block.size()));
    const qint64 got = m_file->read(m_block.data() + m_end, m_block.size() - m_end);
    if (got <= 0) {
        if (got < 0)
            m_error = m_file->errorString();
        m_fileEnd = true;
        return false;
    }
    m_end += got;
    return true;
}

QByteArrayView TScrambledLineReader::next()
{
    if (m_begin >= m_end) {
        m_pastEnd = true;
        return {};
    }
    qsizetype scanned = 0;
    qsizetype end;
    for (;;) {
        end = findBreak(m_block.constData(), m_begin + scanned, m_end);
        // A CR that ends the buffer may be the first half of a CR LF.
        const bool needMore = end == m_end || (m_block.at(end) == '\r' && end + 1 == m_end);
        if (!needMore || m_fileEnd)
            break;
        scanned = end - m_begin;
        const qsizetype before = m_begin;
        const bool more = fill();
        // The unread bytes moved to the front of the buffer, even when nothing more came.
        end -= before;
        if (!more)
            break;
    }
    // The line buffer only grows: its size is no line's length, so that no line resizes it.
    const qsizetype length = end - m_begin;
    if (m_line.size() < length)
        m_line.resize(std::max<qsizetype>(2 * length, 256));
    char *line = m_line.data();
    if (length > 0)
        std::memcpy(line, m_block.constData() + m_begin, size_t(length));
    const qsizetype restored = unscrambleInPlace(line, length);

    m_begin = end;
    if (m_begin < m_end) {
        const bool crlf = m_block.at(m_begin) == '\r' && m_begin + 1 < m_end && m_block.at(m_begin + 1) == '\n';
        m_begin += crlf ? 2 : 1;
    }
    if (m_begin >= m_end)
        fill();
    return QByteArrayView(line, restored);
}

QString TScrambledLineReader::nextText()
{
    return TCodec::decode(next());
}
