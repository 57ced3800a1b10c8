#pragma once
// A database file being written whole: the lines go to a temporary file that is renamed over the
// old one at commit, after the ".old" copy (when asked), so that a write that fails part-way
// leaves the previous file as it was. A ".old" copy that cannot be made stops the write. Lines
// that equal the file already there replace nothing: a database saved twice keeps in its ".old"
// copy the version from before the first save.
#include "tatomicfile.h"
#include "trecordlinewriter.h"

#include <QFile>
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
    // The system's reason of the failure.
    QString error() const { return m_error; }
    // The commit found the file already holding these very bytes and left it (and its copy) alone.
    bool unchanged() const { return m_unchanged; }

private:
    QString m_path;
    bool m_backup;
    TAtomicFile m_file;
    QFile m_previous;
    std::optional<TRecordLineWriter> m_lines;
    QString m_error;
    bool m_unchanged = false;
};
