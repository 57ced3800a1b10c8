/*
 * Decodes outside text files and reads them into lines. decode tries, in order, a UTF-8 byte-order
 * mark, pure ASCII, strict UTF-8 and the catalogue codec. readLines reads the whole file, in
 * pieces when progress is asked, then decodes and splits it.
 */
#include "ttextfile.h"

#include "tcodec.h"
#include "ttexthelpers.h"

#include <QFile>
#include <QStringDecoder>

namespace TTextFile {

QString decode(const QByteArray &bytes)
{
    // The mark itself is cut off before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    bool ascii = true;
    for (const char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Plain ASCII reads the same under Latin-1, the quickest conversion.
    if (ascii)
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Invalid UTF-8 falls back to the 8-bit codec.
    return TCodec::decode(bytes);
}

Read readLines(const QString &path, const std::function<void(qint64 read, qint64 size)> &progress)
{
    Read read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    QByteArray bytes;
    if (!progress) {
        bytes = file.readAll();
    } else {
        const qint64 size = file.size();
        bytes.reserve(qsizetype(size));
        // One-megabyte pieces let the caller's progress advance as the file arrives.
        constexpr qint64 piece = 1 << 20;
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(piece);
            if (chunk.isEmpty())
                break;
            bytes.append(chunk);
            progress(bytes.size(), size);
        }
    }
    if (file.error() != QFileDevice::NoError) {
        read.error = file.errorString();
        return read;
    }
    read.lines = splitLines(decode(bytes));
    return read;
}

} // namespace TTextFile
