#include "tscrambledlinereader.h"

#include "tcodec.h"
#include "tlinescrambler.h"

#include <QFile>
#include <algorithm>
#include <thread>

namespace {

// Finds the end of the line starting at pos: the index of its CR or LF, or size.
qsizetype lineEnd(const char *data, qsizetype size, qsizetype pos)
{
    for (qsizetype i = pos; i < size; ++i) {
        if (data[i] == '\r' || data[i] == '\n')
            return i;
    }
    return size;
}

qsizetype afterBreak(const char *data, qsizetype size, qsizetype end)
{
    if (end >= size)
        return size;
    if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

} // namespace

bool TScrambledLineReader::open(const QString &path, QString *error, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray data = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    setData(std::move(data));
    return true;
}

void TScrambledLineReader::setData(QByteArray data)
{
    m_data = std::move(data);
    m_data.detach();
    m_pos = 0;
    m_spans.reset();
    m_prepared = false;
    m_nextSpan = 0;
    m_pastEnd = false;
}

qsizetype TScrambledLineReader::lineStartAtOrAfter(const char *data, qsizetype size, qsizetype p)
{
    if (p <= 0)
        return 0;
    if (p >= size)
        return size;
    if (data[p - 1] == '\n' || (data[p - 1] == '\r' && data[p] != '\n'))
        return p;
    if (data[p - 1] == '\r' && data[p] == '\n')
        return p + 1;
    return afterBreak(data, size, lineEnd(data, size, p));
}

void TScrambledLineReader::prepareAll()
{
    char *data = m_data.data();
    const qsizetype size = m_data.size();
    if (size >= qsizetype(0xFFFFFFFFu))
        return;
    const unsigned threads = size < (1 << 20) ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);

    std::vector<qsizetype> bounds(threads + 1);
    bounds[0] = m_pos;
    for (unsigned t = 1; t < threads; ++t)
        bounds[t] = std::max(bounds[t - 1], lineStartAtOrAfter(data, size, m_pos + (size - m_pos) * t / threads));
    bounds[threads] = size;

    std::vector<std::vector<Span>> parts(threads);
    const auto work = [&](unsigned t) {
        std::vector<Span> &spans = parts[t];
        spans.reserve(size_t((bounds[t + 1] - bounds[t]) / 16));
        qsizetype pos = bounds[t];
        while (pos < bounds[t + 1]) {
            const qsizetype end = lineEnd(data, size, pos);
            const qsizetype length = unscrambleInPlace(data + pos, end - pos);
            spans.push_back({quint32(pos), quint32(length)});
            pos = afterBreak(data, size, end);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work, t);
    work(0);
    for (std::thread &thread : pool)
        thread.join();

    size_t total = 0;
    for (const auto &part : parts)
        total += part.size();
    auto spans = std::make_shared<std::vector<Span>>();
    spans->reserve(total);
    for (const auto &part : parts)
        spans->insert(spans->end(), part.begin(), part.end());
    m_spans = std::move(spans);
    m_nextSpan = 0;
    m_prepared = true;
    m_pos = size;
}

bool TScrambledLineReader::atEnd() const
{
    return m_prepared ? m_nextSpan >= m_spans->size() : m_pos >= m_data.size();
}

QByteArrayView TScrambledLineReader::next()
{
    if (m_prepared) {
        if (m_nextSpan >= m_spans->size()) {
            m_pastEnd = true;
            return {};
        }
        const Span span = (*m_spans)[m_nextSpan++];
        return QByteArrayView(m_data.constData() + span.start, span.length);
    }
    const qsizetype size = m_data.size();
    if (m_pos >= size) {
        m_pastEnd = true;
        return {};
    }
    char *data = m_data.data();
    const qsizetype end = lineEnd(data, size, m_pos);
    const qsizetype length = unscrambleInPlace(data + m_pos, end - m_pos);
    const QByteArrayView line(data + m_pos, length);
    m_pos = afterBreak(data, size, end);
    return line;
}

QByteArrayView TScrambledLineReader::lineAt(qsizetype line) const
{
    if (!m_spans || line < 0 || line >= qsizetype(m_spans->size()))
        return {};
    const Span span = (*m_spans)[size_t(line)];
    return QByteArrayView(m_data.constData() + span.start, span.length);
}

void TScrambledLineReader::seek(qsizetype line)
{
    m_nextSpan = size_t(std::clamp(line, qsizetype(0), lineCount()));
    m_pastEnd = false;
}

QString TScrambledLineReader::nextText()
{
    return TCodec::decode(next());
}
