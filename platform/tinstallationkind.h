#pragma once
// How the program was installed: by the system's package manager (the package puts a marker file
// beside the program) or otherwise (the installer's archive, a build folder). A packaged program
// leaves its files and its desktop registration to the package manager.
#include <QString>

namespace TInstallationKind {
// The name of the marker file the system package installs in the program's folder.
QString packageMarkerName();
// The program in that folder was installed by the system's package manager.
bool fromSystemPackage(const QString &programFolder);
} // namespace TInstallationKind
