#pragma once
// The ".old" copy kept of a database file before it is written again. A file that shrank does not
// replace a larger copy, so one bad save cannot wipe out the backup of a bigger database.
#include <QString>

namespace TBackupCopy {
QString pathFor(const QString &file);
// Copies the file to its ".old" copy when allowed by the size rule. False (with the system's
// reason) when a copy that was due could not be made; the previous copy then stays whole.
bool make(const QString &file, QString *error = nullptr);
} // namespace TBackupCopy
