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
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

bool write(const QString &shortcutFile, const TShortcutTarget &shortcut, QString *error)
{
    const QFileInfo target(shortcut.target);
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
    QDir().mkpath(QFileInfo(shortcutFile).absolutePath());
    QSaveFile file(shortcutFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QFile::setPermissions(shortcutFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ReadOther | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    return true;
}

} // namespace TShortcut
