#pragma once
// Paths of the test fixture files and small file helpers for tests.
#include <QByteArray>
#include <QString>
#include <functional>

class QProcess;

namespace TFixtures {
QString path(const QString &name);
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Runs `job` in a child process that may write at most 64 KiB to any file, as on a full disk;
// true when the job returned true there.
bool inChildWithSmallFiles(const std::function<bool()> &job);
// The port that a test server started in `server` prints on its first line, waiting at most 30
// seconds; 0, with a failure naming the server, when none comes.
int readServerPort(QProcess &server, const char *serverName);
} // namespace TFixtures
