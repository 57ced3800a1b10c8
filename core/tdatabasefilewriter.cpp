#include "tdatabasefilewriter.h"

#include "tbackupcopy.h"

TDatabaseFileWriter::TDatabaseFileWriter(const QString &path, bool backup)
    : m_path(path), m_backup(backup), m_file(path), m_previous(path)
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return;
    }
    m_lines.emplace(m_file);
    if (m_previous.open(QIODevice::ReadOnly))
        m_lines->compareWith(m_previous);
}

bool TDatabaseFileWriter::commit()
{
    if (!m_lines)
        return false;
    if (!m_lines->flush() || !m_lines->ok()) {
        // The system's reason is taken before the cancel puts its own text in its place.
        m_error = m_file.errorString();
        m_file.cancelWriting();
        return false;
    }
    if (m_lines->sameAsPrevious()) {
        m_file.cancelWriting();
        m_unchanged = true;
        return true;
    }
    m_previous.close();
    // The copy is taken now, of the previous file still in place, and only of a file about to
    // change.
    if (m_backup)
        TBackupCopy::make(m_path);
    if (!m_file.commit()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}
