#pragma once
// The ".FIL" file type tied to the program in the desktop: a MIME type for "*.fil" files, a
// desktop entry that opens them with the program, and the default-application line that makes
// it their program. Written under the per-user data and configuration folders.
#include <QString>

namespace TFileAssociation {
// The MIME type of movie database files.
QString mimeType();
// The Exec line of the desktop entry for a program path: the path quoted as the desktop entry
// format wants it, then the file argument.
QString execLine(const QString &programPath);
// The desktop already opens ".FIL" files with this program.
bool isRegistered(const QString &programPath);
// Registers the file type unless it is already registered to the program; false when a file
// could not be written. The desktop's caches are refreshed when their tools are installed.
bool registerFileType(const QString &programPath, const QString &applicationTitle);
} // namespace TFileAssociation
