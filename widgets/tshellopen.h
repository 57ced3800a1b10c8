#pragma once
// Opens a link of a movie (web address, file or folder) with the system's default program.
#include <QString>

enum class TShellOpenResult
{
    Opened,
    NoApplication, // the file exists but no program took it
    Failed
};

namespace TShellOpen {
// The address a link opens: "www." addresses get "http://", relative paths are taken against the
// program folder, other texts are local paths.
QString targetOf(const QString &link, const QString &programFolder);
TShellOpenResult open(const QString &link, const QString &programFolder);
} // namespace TShellOpen
