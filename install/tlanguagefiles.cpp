/*
 * Finds a program's translation files by listing "<program file name>.*" in its folder and keeping
 * the extensions Qt reads as a language, and builds the path of one such file.
 */
#include "tlanguagefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace TLanguageFiles {

QStringList languages(const QString &programPath)
{
    const QFileInfo program(programPath);
    QStringList found;
    const QStringList files = QDir(program.absolutePath()).entryList({program.fileName() + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString language = QFileInfo(file).suffix();
        // Only an extension that names a language counts.
        if (QLocale(language).language() != QLocale::C && language.size() <= 5)
            found.append(language);
    }
    return found;
}

QString fileOf(const QString &programPath, const QString &language)
{
    return QFileInfo(programPath).absoluteFilePath() + QLatin1Char('.') + language;
}

} // namespace TLanguageFiles
