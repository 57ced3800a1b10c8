#include "tdatabasefilewriter.h"

#include "tbackupcopy.h"

TDatabaseFileWriter::TDatabaseFileWriter(const QString &path, bool backup)
    : m_path(path), m_backup(backup), m_file(path), m_previous(path)
{
    if (!m_file.start()) {
        m_error = m_file.error();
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
        m_error = m_file.error().isEmpty() ? m_file.errorString() : m_file.error();
        m_file.abandon();
        return false;
    }
    if (m_lines->sameAsPrevious()) {
        m_file.abandon();
        m_unchanged = true;
        return true;
    }
    m_previous.close();
    // The copy is taken now, of the previous file still in place, and only of a file about to
    // change. A copy that was due and failed stops the save: the file is not replaced without it.
    if (m_backup && !TBackupCopy::make(m_path, &m_error)) {
        m_file.abandon();
        return false;
    }
    if (!m_file.finish()) {
        m_error = m_file.error();
        return false;
    }
    return true;
}
