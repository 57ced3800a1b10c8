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
