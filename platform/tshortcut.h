#pragma once
// Shortcuts as freedesktop desktop entries: a ".desktop" file that starts a program (or opens a
// document with its default program) in a working folder. Menu entries are such files under an
// "applications" folder, desktop icons such files on the desktop folder.
#include <QString>
#include <QStringList>

struct TShortcutTarget
{
    QString name;          // what the menu or the desktop shows
    QString target;        // the program to start, or the document to open
    QString workingFolder;
    QString icon;          // a picture file or an icon name; none when empty
    QString comment;
};

namespace TShortcut {
// The extension of shortcut files.
QString extension();
// A path as the Exec key wants it: in double quotes, with " ` $ \ escaped and % doubled.
QString quotedProgram(const QString &programPath);
// A text as a desktop entry value: backslashes doubled, line breaks written as escapes.
QString escapedValue(const QString &text);
// The desktop-file id of an entry in a folder under the applications folder ("Folder-Name.desktop").
QString desktopFileId(const QString &applicationsFolder, const QString &shortcutFile);
// Declares a folder of the menu holding those entries: a ".directory" file naming it and a ".menu"
// file merged into the desktop's applications menu. False with the reason when one cannot be written.
bool writeMenuFolder(const QString &menuFile, const QString &directoryFile, const QString &folderName,
                     const QStringList &desktopFileIds, QString *error = nullptr);
// Writes the desktop entry (replacing a file already there) and makes it executable, as desktops
// want of a trusted launcher; false with the reason when the file cannot be written.
bool write(const QString &shortcutFile, const TShortcutTarget &shortcut, QString *error = nullptr);
} // namespace TShortcut
