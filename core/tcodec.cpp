/*
 * Converts between single-byte text and QString through a 256-entry table built at compile time.
 * Bytes below 0x80 and from 0xA0 upward map to the same code point; the 32 bytes in between take
 * their characters from upperControls. Encoding reverses this: identity for those ranges, a linear
 * search of upperControls for the rest, and '?' for anything else. Both directions copy runs of
 * pure ASCII in blocks, of 8 bytes or 4 UTF-16 units, before falling back to one character at a
 * time.
 */
#include "tcodec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {
// Unicode of the bytes 0x80 to 0x9F; the bytes 0xA0 to 0xFF are Latin-1.
constexpr char16_t upperControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = b >= 0x80 && b < 0xA0 ? upperControls[b - 0x80] : char16_t(b);
    return table;
}
constexpr std::array<char16_t, 256> decodeTable = makeDecodeTable();

// The byte of a character of the range 0x80 to 0x9F of the code page, or 0 when it has none.
char upperControlByte(char16_t c)
{
    // A 0 result means "no byte". Character U+0000 never reaches this search, because byteAt
    // returns it earlier as ASCII.
    for (int i = 0; i < 32; ++i)
        if (upperControls[i] == c)
            return char(0x80 + i);
    return 0;
}

constexpr std::uint64_t highBits8 = 0x8080808080808080ULL;
constexpr std::uint64_t nonAscii4 = 0xFF80FF80FF80FF80ULL;
} // namespace

QString TCodec::decode(QByteArrayView bytes)
{
    return decodeThrough(decodeTable.data(), bytes);
}

QString TCodec::decodeThrough(const char16_t *table, QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    // Each byte gives exactly one UTF-16 unit, so the string is sized once and filled in place.
    QString text(size, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    qsizetype i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time: the tables keep ASCII as it is.
        if (size - i >= 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, in + i, 8);
            // The mask tests the top bit of each of the eight bytes. A single high byte sends only
            // the current position through the table; the next pass tries a block again.
            if ((chunk & highBits8) == 0) {
                for (int k = 0; k < 8; ++k)
                    out[i + k] = in[i + k];
                i += 8;
                continue;
            }
        }
        // This fallback also handles the last fewer-than-eight bytes.
        out[i] = table[in[i]];
        ++i;
    }
    return text;
}

char TCodec::byteAt(QStringView text, qsizetype &i)
{
    const char16_t c = text[i++].unicode();
    // ASCII and U+00A0 to U+00FF encode as their own byte. Characters from U+0080 to U+009F get a
    // byte only when upperControls holds them.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    if (const char b = upperControlByte(c))
        return b;
    // A valid surrogate pair is consumed whole, so a character outside the BMP yields one '?'
    // rather than two. A lone surrogate advances i by one.
    if (QChar::isHighSurrogate(c) && i < text.size() && QChar::isLowSurrogate(text[i].unicode()))
        ++i;
    return '?';
}

QByteArray TCodec::encode(QStringView text)
{
    const qsizetype size = text.size();
    // At most one byte comes from each UTF-16 unit, so the buffer starts at the text's length. It
    // is truncated to n at the end, which is shorter when surrogate pairs collapse to one '?'.
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    const char16_t *in = text.utf16();
    qsizetype i = 0;
    qsizetype n = 0;
    while (i < size) {
        if (size - i >= 4) {
            std::uint64_t chunk;
            // Eight bytes hold four UTF-16 units. The mask requires each unit to have an empty
            // high byte and bit 7 clear, that is, each unit below 0x80.
            std::memcpy(&chunk, in + i, 8);
            if ((chunk & nonAscii4) == 0) {
                for (int k = 0; k < 4; ++k)
                    out[n + k] = char(in[i + k]);
                i += 4;
                n += 4;
                continue;
            }
        }
        // byteAt moves i on by one or two, while n always moves by one.
        out[n++] = byteAt(text, i);
    }
    bytes.truncate(n);
    return bytes;
}
