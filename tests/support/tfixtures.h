#pragma once
// Paths of the test fixture files and small file helpers for tests.
#include <QByteArray>
#include <QString>

namespace TFixtures {
QString path(const QString &name);
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
} // namespace TFixtures
