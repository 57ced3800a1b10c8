/*
 * Turns the program's arguments into a TCommandLine. Each argument is lowered and matched against
 * the known switches in both forms, while values such as the backup folder are cut from the
 * original argument so that they keep their case. Any other argument not starting with "--" is
 * kept as a word of a path. The backup sub-options are dropped unless a backup was asked for, and
 * the joined words become the database only when they name an existing file.
 */
#include "tcommandline.h"

#include <QFileInfo>

TCommandLine TCommandLine::parse(const QStringList &arguments)
{
    TCommandLine line;
    QStringList words;
    for (const QString &argument : arguments) {
        const QString lower = argument.toLower();
        if (lower == QLatin1String("/upgrade") || lower == QLatin1String("--upgrade")) {
            line.upgrade = true;
        } else if (lower.startsWith(QLatin1String("/backup:"))) {
            line.backup = true;
            // "/backup:" is 8 characters long, so "/backup:D:/Films" gives "D:/Films"; "--backup="
            // below is 9 characters long.
            line.backupFolder = argument.mid(8);
        } else if (lower.startsWith(QLatin1String("--backup="))) {
            line.backup = true;
            line.backupFolder = argument.mid(9);
        } else if (lower == QLatin1String("/config") || lower == QLatin1String("--config")) {
            line.backupConfig = true;
        } else if (lower == QLatin1String("/pictures") || lower == QLatin1String("--pictures")) {
            line.backupPictures = true;
        } else if (lower == QLatin1String("/xml") || lower == QLatin1String("--xml")) {
            line.xml = true;
        } else if (lower.startsWith(QLatin1String("--screenshots="))) {
            line.screenshots = argument.mid(14);
        } else if (!argument.startsWith(QLatin1String("--"))) {
            // Paths start with "/" here: only the known switches are taken out of the path.
            words.append(argument);
        }
    }
    // "/config" or "/pictures" given without a backup switch leaves both flags false.
    if (!line.backup)
        line.backupConfig = line.backupPictures = false;
    const QString joined = words.join(QLatin1Char(' '));
    // The ".FIL" test is a substring search with case ignored, so it also accepts "a.fil.bak", but
    // only if that file exists.
    if (joined.toUpper().contains(QLatin1String(".FIL")) && QFileInfo(joined).isFile())
        line.database = QFileInfo(joined).absoluteFilePath();
    return line;
}
