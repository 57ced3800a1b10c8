/*
 * Registers the .fil type with the desktop for the current user by writing three files. The first
 * is a shared-mime-info package declaring the MIME type, the second a desktop entry whose Exec
 * line starts the program with the file, and the third a line in mimeapps.list making that entry
 * the default. isRegistered checks all three, and registerFileType writes nothing when they
 * already match the program path. The MIME and desktop databases are rebuilt only after every
 * write has succeeded.
 */
#include "tfileassociation.h"

#include "tshortcut.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace TFileAssociation {

namespace {

const QString DesktopFileName = QStringLiteral("vidorama.desktop");
const QString MimePackageName = QStringLiteral("vidorama-fil.xml");

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString desktopFilePath()
{
    return dataHome() + QStringLiteral("/applications/") + DesktopFileName;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeText(const QString &path, const QString &text)
{
    // The parent folder, such as the mime/packages folder of a fresh account, is made first; if it
    // cannot be made, nothing is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous file as
    // it was.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString desktopValue(const QString &text)
{
    return TShortcut::escapedValue(text);
}

// The default-application list with this program set for the MIME type, other lines kept.
QString withDefaultApplication(const QString &existing)
{
    const QString entry = mimeType() + QLatin1Char('=') + DesktopFileName;
    QStringList lines = existing.split(QLatin1Char('\n'));
    // Trailing empty lines are dropped so that an appended section does not follow a run of blank
    // lines.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype section = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == QLatin1String("[Default Applications]")) {
            section = i;
            break;
        }
    }
    // There is no section yet, so one is added at the end. An empty file becomes "[Default
    // Applications]" plus the entry line, ending with a newline.
    if (section < 0) {
        lines.append(QStringLiteral("[Default Applications]"));
        lines.append(entry);
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // The section runs up to the next line starting with "[", or to the end of the file.
    qsizetype end = section + 1;
    while (end < lines.size() && !lines.at(end).trimmed().startsWith(QLatin1Char('[')))
        ++end;
    for (qsizetype i = section + 1; i < end; ++i) {
        // Only the text before the first "=" is compared, so an existing line for this type is
        // replaced in place, whatever program it names.
        if (lines.at(i).section(QLatin1Char('='), 0, 0).trimmed() == mimeType()) {
            lines[i] = entry;
            return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
    }
    // The section has no line for the type, so the entry goes at its end, before the next header.
    lines.insert(end, entry);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void refreshCaches()
{
    // Only the desktop's own tools, with fixed arguments; their absence changes nothing.
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    // QProcess::execute waits for each tool to finish; the tools' exit status is not used.
    if (!mimeTool.isEmpty())
        QProcess::execute(mimeTool, {dataHome() + QStringLiteral("/mime")});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        QProcess::execute(desktopTool, {dataHome() + QStringLiteral("/applications")});
}

} // namespace

QString mimeType()
{
    return QStringLiteral("application/x-vidorama-fil");
}

QString execLine(const QString &programPath)
{
    return TShortcut::quotedProgram(programPath) + QStringLiteral(" %f");
}

bool isRegistered(const QString &programPath)
{
    const QString desktop = readText(desktopFilePath());
    // The Exec line must match this exact program path, so a moved program counts as unregistered
    // and the files get rewritten.
    const QString exec = QStringLiteral("Exec=") + desktopValue(execLine(programPath));
    const QString defaults = readText(configHome() + QStringLiteral("/mimeapps.list"));
    // All three pieces must be present. The default line is matched whole, so a line listing other
    // entries after this one does not count.
    return desktop.split(QLatin1Char('\n')).contains(exec) &&
           QFile::exists(dataHome() + QStringLiteral("/mime/packages/") + MimePackageName) &&
           defaults.split(QLatin1Char('\n')).contains(mimeType() + QLatin1Char('=') + DesktopFileName);
}

bool registerFileType(const QString &programPath, const QString &applicationTitle)
{
    if (isRegistered(programPath))
        return true;
    const QString description = QStringLiteral("Fichier %1").arg(QStringLiteral("FIL"));
    const QString package =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2</comment>\n"
                       "    <glob pattern=\"*.fil\" case-sensitive=\"false\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(mimeType(), xmlEscaped(description));
    const QString desktop = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=%1\n"
                                           "Comment=%2\n"
                                           "Exec=%3\n"
                                           "MimeType=%4;\n"
                                           "Terminal=false\n"
                                           "Categories=AudioVideo;Video;\n")
                                .arg(desktopValue(applicationTitle),
                                     desktopValue(QStringLiteral("Ouvrir dans %1").arg(applicationTitle)),
                                     desktopValue(execLine(programPath)), mimeType());
    const QString mimeApps = configHome() + QStringLiteral("/mimeapps.list");
    // The writes stop at the first failure and leave the earlier files in place; the caches are
    // refreshed only when all three succeed.
    const bool written =
        writeText(dataHome() + QStringLiteral("/mime/packages/") + MimePackageName, package) &&
        writeText(desktopFilePath(), desktop) && writeText(mimeApps, withDefaultApplication(readText(mimeApps)));
    if (written)
        refreshCaches();
    return written;
}

} // namespace TFileAssociation
