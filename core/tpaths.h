#pragma once
// Paths as the catalogue stores them. Paths written on Windows are read as they are; a relative
// path starts with "./", "../", ".\", "..\" or is "." and is taken against the program folder,
// its backslashes accepted. New paths are written with "/".
#include <QString>

namespace TPaths {
bool isRelative(const QString &path);
// The path with backslashes of a relative path turned into slashes, resolved against the folder.
QString makeAbsolute(const QString &path, const QString &programFolder);
// The path relative to the program folder, starting with "./" unless it starts with "../";
// an empty result when it cannot be made relative.
QString makeRelative(const QString &path, const QString &programFolder);
// The path with its extension (from the last "." of the file name) replaced by the given one.
QString changeExtension(const QString &path, const QString &extension);
// The file or folder a stored path names, resolved against the program folder when relative.
bool fileExists(const QString &path, const QString &programFolder);
bool folderExists(const QString &path, const QString &programFolder);
// Both paths name one existing file or folder, however they are spelt: "./Film/" and "Film",
// a link and its target, two hard links (same device and inode). Relative paths are taken
// against the current folder.
bool sameFile(const QString &a, const QString &b);
// The folder ends with "/".
QString withTrailingSeparator(const QString &folder);
} // namespace TPaths
