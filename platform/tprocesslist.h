#pragma once
// The programs running on this computer, known by the file names of their executables.
#include <QStringList>

namespace TProcessList {
// The file names (without folder) of the executables of the running processes.
QStringList executableNames();
// Whether a process runs an executable of that file name, case ignored.
bool isRunning(const QString &executableFileName);
} // namespace TProcessList
