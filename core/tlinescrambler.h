#pragma once
// The scrambling of every line of the database files. It works on the bytes of one line with a key
// that restarts at each line, so a damaged line never spoils the ones after it.
#include <QByteArray>
#include <QByteArrayView>

QByteArray ScrambleLine(QByteArrayView plain);
// Never reads past the end: a lone escape space at the end of a stored line is dropped.
QByteArray UnscrambleLine(QByteArrayView stored);

// Appends the scrambled bytes (no line end), for writers that build a whole file in one buffer.
void appendScrambledLine(QByteArrayView plain, QByteArray &out);
// Restores a stored line in place (the plain line is never longer) and returns its length.
qsizetype unscrambleInPlace(char *data, qsizetype length);

// Scrambles one line byte by byte into memory the caller provides: a byte takes one or two
// (a result of 32 or below is stored as a space and the plain byte), so twice the plain length
// is always enough.
class TLineScrambler
{
public:
    static constexpr unsigned InitialKey = 61487;
    static constexpr unsigned char EscapeByte = 32;

    explicit TLineScrambler(char *out) : m_out(reinterpret_cast<unsigned char *>(out)) {}

    static unsigned nextKey(unsigned key, unsigned stored) { return ((key + stored) * 38209u + 50371u) & 0xFFFFu; }

    void put(unsigned char plain)
    {
        const unsigned x = plain ^ (m_key >> 8);
        unsigned stored;
        if (x <= EscapeByte) {
            *m_out++ = EscapeByte;
            *m_out++ = plain;
            stored = plain;
        } else {
            *m_out++ = static_cast<unsigned char>(x);
            stored = x;
        }
        m_key = nextKey(m_key, stored);
    }

    // Where the next byte goes.
    char *end() const { return reinterpret_cast<char *>(m_out); }

private:
    unsigned char *m_out;
    unsigned m_key = InitialKey;
};
