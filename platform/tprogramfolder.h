#pragma once
// The folder of the running program, ending with "/". Tests and tools may point it elsewhere.
#include <QString>

namespace TProgramFolder {
QString path();
// The full path of the running program's executable.
QString programPath();
void override(const QString &folder);
} // namespace TProgramFolder
