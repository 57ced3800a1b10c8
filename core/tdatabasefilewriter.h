#pragma once
// A database file being written whole: the ".old" copy first (when asked), then the lines go to a
// temporary file that is renamed over the old one at commit, so that a write that fails part-way
// leaves the previous file as it was.
#include "trecordlinewriter.h"

#include <QSaveFile>
#include <QString>
#include <optional>

class TDatabaseFileWriter
{
public:
    TDatabaseFileWriter(const QString &path, bool backup);

    // False when the file could not be created; error() tells why.
    bool isOpen() const { return m_lines.has_value(); }
    TRecordLineWriter &lines() { return *m_lines; }
    // Writes what is left and puts the new file in place; false (with error()) when anything
    // failed, the previous file then untouched.
    bool commit();
    QString error() const { return m_file.errorString(); }

private:
    QSaveFile m_file;
    std::optional<TRecordLineWriter> m_lines;
};
