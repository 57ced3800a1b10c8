/*
 * Builds freedesktop desktop entries and menu files as text and writes them through QSaveFile,
 * creating parent folders first. An Exec value goes through two steps: quotedProgram quotes the
 * path for the command line, then escapedValue escapes the whole line as an entry value. write
 * starts an executable target directly and hands anything else to xdg-open. writeMenuFolder pairs
 * a .directory file with a .menu file listing desktop-file ids.
 */
#include "tshortcut.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace TShortcut {

QString extension()
{
    return QStringLiteral(".desktop");
}

QString quotedProgram(const QString &programPath)
{
    // Inside double quotes the characters " ` $ and \ take a backslash; a percent sign is doubled
    // so that it is not read as a field code.
    QString quoted;
    for (const QChar c : programPath) {
        // For example, /opt/a$b becomes "/opt/a\$b" and 50% becomes 50%%. escapedValue later
        // doubles the backslashes added here.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString escapedValue(const QString &text)
{
    QString value = text;
    // Backslashes are doubled first so that the backslashes inserted by the later replacements are
    // not doubled again.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

namespace {

bool writeText(const QString &file, const QString &text, QString *error)
{
    // A folder that cannot be made is not reported here; the open below then fails and supplies
    // the reason.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

QString xmlText(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    // toHtmlEscaped leaves single quotes alone, so they are written as &apos; here.
    return escaped.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
}

} // namespace

QString desktopFileId(const QString &applicationsFolder, const QString &shortcutFile)
{
    // For example, Tools/Edit.desktop under the applications folder gives the id
    // Tools-Edit.desktop.
    return QDir(applicationsFolder).relativeFilePath(shortcutFile).replace(QLatin1Char('/'), QLatin1Char('-'));
}

bool writeMenuFolder(const QString &menuFile, const QString &directoryFile, const QString &folderName,
                     const QStringList &desktopFileIds, QString *error)
{
    const QString directory = QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\n").arg(escapedValue(folderName));
    QString menu = QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                                  " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                                  "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>%1</Name>\n"
                                  "    <Directory>%2</Directory>\n    <Include>\n")
                       .arg(xmlText(folderName), xmlText(QFileInfo(directoryFile).fileName()));
    for (const QString &id : desktopFileIds)
        menu += QStringLiteral("      <Filename>%1</Filename>\n").arg(xmlText(id));
    menu += QStringLiteral("    </Include>\n  </Menu>\n</Menu>\n");
    // The .directory file is written first; if the menu file then fails, the directory file stays
    // behind.
    return writeText(directoryFile, directory, error) && writeText(menuFile, menu, error);
}

bool write(const QString &shortcutFile, const TShortcutTarget &shortcut, QString *error)
{
    const QFileInfo target(shortcut.target);
    // Only an executable file that is not a folder is started directly. A document or a folder is
    // opened with xdg-open, its path quoted the same way.
    const QString exec = target.isExecutable() && !target.isDir()
                             ? quotedProgram(shortcut.target)
                             : QStringLiteral("xdg-open ") + quotedProgram(shortcut.target);
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=%1\nExec=%2\nTerminal=false\n")
                       .arg(escapedValue(shortcut.name), escapedValue(exec));
    if (!shortcut.workingFolder.isEmpty())
        text += QStringLiteral("Path=%1\n").arg(escapedValue(shortcut.workingFolder));
    if (!shortcut.icon.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(escapedValue(shortcut.icon));
    if (!shortcut.comment.isEmpty())
        text += QStringLiteral("Comment=%1\n").arg(escapedValue(shortcut.comment));
    text += QStringLiteral("Categories=Office;Database;\n");
    if (!writeText(shortcutFile, text, error))
        return false;
    // The result of setPermissions is not checked, so write reports success once the text is
    // written.
    QFile::setPermissions(shortcutFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ReadOther | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    return true;
}

} // namespace TShortcut
