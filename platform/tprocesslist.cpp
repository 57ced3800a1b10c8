#include "tprocesslist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TProcessList {

namespace {

// The executable of a process: its "exe" link when it can be read, else the first word of its
// command line (another user's process hides its link from an ordinary account).
QString executableOf(const QString &processFolder)
{
    const QString target = QFileInfo(processFolder + QStringLiteral("/exe")).symLinkTarget();
    if (!target.isEmpty()) {
        QString name = QFileInfo(target).fileName();
        if (name.endsWith(QLatin1String(" (deleted)")))
            name.chop(10);
        return name;
    }
    QFile cmdline(processFolder + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray first = cmdline.read(4096).split('\0').value(0);
    return QFileInfo(QString::fromLocal8Bit(first)).fileName();
}

} // namespace

QStringList executableNames()
{
    QStringList names;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        const QString name = executableOf(proc.filePath(entry));
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

bool isRunning(const QString &executableFileName)
{
    const QStringList names = executableNames();
    for (const QString &name : names) {
        if (name.compare(executableFileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace TProcessList
