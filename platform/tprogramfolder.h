#pragma once
// The folder of the running program, ending with "/". Tests and tools may point it elsewhere.
#include <QString>

namespace TProgramFolder {
QString path();
void override(const QString &folder);
} // namespace TProgramFolder
