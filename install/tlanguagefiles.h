#pragma once
// The language files of the installer and the uninstaller: Qt translation files lying beside the
// program, named like it with the language as extension ("vidorama-install.fr"). The base texts
// are English; a chosen file replaces them.
#include <QStringList>

namespace TLanguageFiles {
// The languages ("fr", "de"...) whose file lies beside the program, in name order.
QStringList languages(const QString &programPath);
QString fileOf(const QString &programPath, const QString &language);
} // namespace TLanguageFiles
