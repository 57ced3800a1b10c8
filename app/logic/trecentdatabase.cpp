/*
 * Builds the rows of the recent-databases list and the form in which settings store that list.
 * isEntry drops empty and "<Aucune>" entries alike for rows, storedList and launcherWanted.
 * fromPath resolves each entry against the program folder and reads the file's summary only when
 * it exists. An unreachable entry therefore keeps count -1 and no date, which countText and
 * dateText turn into empty texts.
 */
#include "trecentdatabase.h"

#include "tconfiguration.h"
#include "tformat.h"
#include "tmoviefile.h"
#include "tpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool isEntry(const QString &entry)
{
    return !entry.isEmpty() && entry != TConfiguration::noDatabaseText();
}

} // namespace

QString TRecentDatabase::caption() const
{
    return name + QStringLiteral(" - ") + description;
}

QString TRecentDatabase::dateText() const
{
    return exists ? date.toString(QStringLiteral("dd/MM/yy hh:mm")) : QString();
}

QString TRecentDatabase::countText() const
{
    if (!exists || count < 0)
        return QString();
    return FormatText(QCoreApplication::translate("TRecentDatabase", "%d films"), {QString::number(count)});
}

TRecentDatabase TRecentDatabase::fromPath(const QString &path, const QString &programFolder)
{
    TRecentDatabase row;
    row.path = path;
    const QString absolute = TPaths::makeAbsolute(path, programFolder);
    const QFileInfo info(absolute);
    // Requiring dot > 0 keeps a name that starts with its only dot whole. "Films.FIL" gives
    // "Films" and "a.b.FIL" gives "a.b".
    const qsizetype dot = info.fileName().lastIndexOf(QLatin1Char('.'));
    row.name = dot > 0 ? info.fileName().left(dot) : info.fileName();
    row.folder = QDir::cleanPath(info.absolutePath());
    // The label depends on the path as stored, not on the resolved one.
    if (TPaths::isRelative(path))
        row.folder += QCoreApplication::translate("TRecentDatabase", " (accès relatif)");
    row.exists = info.isFile();
    if (row.exists) {
        const TMovieFileSummary summary = TMovieFile::readSummary(absolute);
        row.description = summary.description;
        row.count = summary.count;
        row.date = info.lastModified();
    }
    return row;
}

QList<TRecentDatabase> TRecentDatabase::rows(const QStringList &entries, const QString &programFolder)
{
    QList<TRecentDatabase> result;
    for (const QString &entry : entries) {
        if (isEntry(entry))
            result.append(fromPath(entry, programFolder));
    }
    return result;
}

QStringList TRecentDatabase::storedList(const QStringList &paths)
{
    QStringList list;
    for (const QString &path : paths) {
        // Keeps the first five real entries and drops the rest. Two paths among placeholders give
        // those two paths followed by three placeholders.
        if (isEntry(path) && list.size() < 5)
            list.append(path);
    }
    while (list.size() < 5)
        list.append(TConfiguration::noDatabaseText());
    return list;
}

bool TRecentDatabase::launcherWanted(const TConfiguration &settings, const QString &commandLineDatabase)
{
    if (!settings.DatabaseLauncher || !commandLineDatabase.isEmpty())
        return false;
    qsizetype used = 0;
    for (const QString &entry : settings.RecentDatabases)
        used += isEntry(entry) ? 1 : 0;
    // One entry leaves nothing to choose between, so the launcher needs at least two.
    return used > 1;
}
