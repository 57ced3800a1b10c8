#include "tlinescrambler.h"

namespace {
constexpr unsigned initialKey = 61487;
constexpr unsigned char escapeByte = 32;

inline unsigned nextKey(unsigned key, unsigned w)
{
    return ((key + w) * 38209u + 50371u) & 0xFFFFu;
}
} // namespace

void appendScrambledLine(QByteArrayView plain, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + 2 * plain.size());
    auto *dst = reinterpret_cast<unsigned char *>(out.data()) + start;
    unsigned char *const begin = dst;
    unsigned key = initialKey;
    for (const char ch : plain) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned x = c ^ (key >> 8);
        unsigned w;
        if (x <= escapeByte) {
            *dst++ = escapeByte;
            *dst++ = c;
            w = c;
        } else {
            *dst++ = static_cast<unsigned char>(x);
            w = x;
        }
        key = nextKey(key, w);
    }
    out.truncate(start + (dst - begin));
}

QByteArray ScrambleLine(QByteArrayView plain)
{
    QByteArray out;
    appendScrambledLine(plain, out);
    return out;
}

qsizetype unscrambleInPlace(char *data, qsizetype length)
{
    auto *bytes = reinterpret_cast<unsigned char *>(data);
    unsigned key = initialKey;
    qsizetype read = 0;
    qsizetype written = 0;
    while (read < length) {
        unsigned char plain;
        unsigned w;
        if (bytes[read] == escapeByte) {
            if (read + 1 >= length)
                break;
            plain = bytes[read + 1];
            w = plain;
            read += 2;
        } else {
            w = bytes[read++];
            plain = static_cast<unsigned char>(w ^ (key >> 8));
        }
        bytes[written++] = plain;
        key = nextKey(key, w);
    }
    return written;
}

QByteArray UnscrambleLine(QByteArrayView stored)
{
    QByteArray line(stored.data(), stored.size());
    line.truncate(unscrambleInPlace(line.data(), line.size()));
    return line;
}
