/*
 * Offers "English" first and then each language file's native language name, returning false only
 * when the dialog is cancelled; choosing English, or a file that fails to load, leaves the base
 * English texts.
 */
#include "tlanguagechoice.h"

#include "tlanguagefiles.h"

#include <QApplication>
#include <QInputDialog>
#include <QLocale>
#include <QTranslator>

namespace TLanguageChoice {

bool choose(const QString &programPath, QTranslator *translator)
{
    const QStringList languages = TLanguageFiles::languages(programPath);
    if (languages.isEmpty())
        return true;
    QStringList names = {QStringLiteral("English")};
    for (const QString &language : languages)
        names.append(QLocale(language).nativeLanguageName());
    bool ok = false;
    const QString chosen = QInputDialog::getItem(nullptr, QStringLiteral("Language"), QStringLiteral("Select the language to use:"),
                                                 names, 0, false, &ok);
    if (!ok)
        return false;
    // Index 0 is English, so index - 1 maps a chosen name back to its entry in `languages`.
    const qsizetype index = names.indexOf(chosen);
    if (index > 0 && translator->load(TLanguageFiles::fileOf(programPath, languages[index - 1])))
        QApplication::installTranslator(translator);
    return true;
}

} // namespace TLanguageChoice
