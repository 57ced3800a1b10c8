/*
 * Wraps TLineScrambler for whole lines. appendScrambledLine grows the buffer by twice the plain
 * length, scrambles into that room and trims back to where the scrambler stopped.
 * unscrambleInPlace walks the stored bytes with the same key sequence and writes the plain bytes
 * over them. Overwriting in place works because each stored byte or escape pair yields exactly one
 * plain byte.
 */
#include "tlinescrambler.h"

void appendScrambledLine(QByteArrayView plain, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + 2 * plain.size());
    TLineScrambler scrambler(out.data() + start);
    for (const char c : plain)
        scrambler.put(static_cast<unsigned char>(c));
    out.truncate(scrambler.end() - out.constData());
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
    unsigned key = TLineScrambler::InitialKey;
    qsizetype read = 0;
    qsizetype written = 0;
    while (read < length) {
        unsigned char plain;
        unsigned w;
        // An escaped byte advances the key with the plain byte that follows it, as put does.
        if (bytes[read] == TLineScrambler::EscapeByte) {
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
        key = TLineScrambler::nextKey(key, w);
    }
    return written;
}

QByteArray UnscrambleLine(QByteArrayView stored)
{
    QByteArray line(stored.data(), stored.size());
    line.truncate(unscrambleInPlace(line.data(), line.size()));
    return line;
}
