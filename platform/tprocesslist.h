#pragma once
// The programs running on this computer, known by the file names of their executables.
#include <QStringList>

namespace TProcessList {
// The file names (without folder) of the executables of the running processes.
QStringList executableNames();
// Tests read the names of executableNames() from a folder laid out like /proc (a folder per
// process holding its "exe" link or "cmdline"), so that no program running on the machine changes
// their outcome; an empty folder name goes back to /proc.
void setProcessFolder(const QString &folder);
// Whether a process runs an executable of that file name, case ignored.
bool isRunning(const QString &executableFileName);
// The processes (other than this one) whose executable is that file, by its full path.
QList<qint64> processesOf(const QString &executableFile);
// Ends the processes running that executable: each gets the time given to end by itself, then is
// asked to terminate, then killed. True when none is left.
bool endProcessesOf(const QString &executableFile, int graceMilliseconds);
} // namespace TProcessList
