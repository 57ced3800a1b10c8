#include "tdatabasefilewriter.h"

#include "tbackupcopy.h"

TDatabaseFileWriter::TDatabaseFileWriter(const QString &path, bool backup) : m_file(path)
{
    if (backup)
        TBackupCopy::make(path);
    if (m_file.open(QIODevice::WriteOnly))
        m_lines.emplace(m_file);
}

bool TDatabaseFileWriter::commit()
{
    if (!m_lines)
        return false;
    if (!m_lines->flush() || !m_lines->ok() || !m_file.commit()) {
        m_file.cancelWriting();
        return false;
    }
    return true;
}
