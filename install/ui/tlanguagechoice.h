#pragma once
// The language dialog of the installer and the uninstaller: offered when language files lie
// beside the program; the chosen file's texts replace the English base texts.
#include <QString>

class QTranslator;

namespace TLanguageChoice {
// False when the user cancelled the dialog (the program then ends).
bool choose(const QString &programPath, QTranslator *translator);
} // namespace TLanguageChoice
