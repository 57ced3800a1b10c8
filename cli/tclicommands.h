#pragma once
// The commands of vidorama-cli. Each returns the process exit status: 0 when the whole file was
// handled, 1 for a wrong call, 2 when the file was refused, 3 when reading stopped at a corrupt
// record, 4 when writing failed, 130 when Ctrl+C stopped a command waiting on the network.
#include <QString>
#include <QStringList>

namespace TCliCommands {
enum Status { Done = 0, Usage = 1, Refused = 2, Corrupt = 3, WriteFailed = 4, Interrupted = 130 };

// Runs the command line (without the program name).
int run(const QStringList &arguments);
} // namespace TCliCommands
