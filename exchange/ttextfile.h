#pragma once
// Outside text files read by import and export (delimited text, HTML templates): UTF-8 when the
// file starts with its byte-order mark or is valid UTF-8 with other characters than ASCII, else
// the catalogue's 8-bit character set; cut into lines at CR LF, CR or LF.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace TTextFile {
struct Read
{
    QStringList lines;
    // The system's message when the file could not be read.
    QString error;
};
QString decode(const QByteArray &bytes);
// `progress`, when given, hears the bytes read so far and the file's size as the file is read.
Read readLines(const QString &path, const std::function<void(qint64 read, qint64 size)> &progress = {});
} // namespace TTextFile
