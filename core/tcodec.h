#pragma once
// Windows-1252 conversion at the file boundary: records hold Unicode, every file of the catalogue
// is single-byte. The five unassigned bytes travel as U+0081, U+008D, U+008F, U+0090, U+009D so
// that any byte sequence survives a read and a write.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace TCodec {
QString decode(QByteArrayView bytes);
// The same through another table of the character of each byte (one that also repairs old
// text, say); the table must give every ASCII byte its own character.
QString decodeThrough(const char16_t *table, QByteArrayView bytes);
// A character with no Windows-1252 byte (a surrogate pair counts as one) is written '?'.
QByteArray encode(QStringView text);
// The byte of the character at i, and i moved past it (past both halves of a surrogate pair).
char byteAt(QStringView text, qsizetype &i);
} // namespace TCodec
