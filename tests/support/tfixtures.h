#pragma once
// Paths of the test fixture files and small file helpers for tests.
#include <QByteArray>
#include <QString>
#include <functional>

namespace TFixtures {
QString path(const QString &name);
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Runs `job` in a child process that may write at most 64 KiB to any file, as on a full disk;
// true when the job returned true there.
bool inChildWithSmallFiles(const std::function<bool()> &job);
} // namespace TFixtures
