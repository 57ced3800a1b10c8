#pragma once
// The ".old" copy kept of a database file before it is written again. A file that shrank does not
// replace a larger copy, so one bad save cannot wipe out the backup of a bigger database.
#include <QString>

namespace TBackupCopy {
QString pathFor(const QString &file);
// Copies the file to its ".old" copy when allowed by the size rule; errors are ignored.
void make(const QString &file);
} // namespace TBackupCopy
