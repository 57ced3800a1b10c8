#include "tconfiguration.h"

#include "tpaths.h"

#include <QCoreApplication>

TConfiguration::TConfiguration() : Header(TDatabaseHeader::newDatabase())
{
    MovieOverdue.Color = MovieOverdue.ColorTo = 8421631;
    MovieLoaned.Color = MovieLoaned.ColorTo = 16763541;
    MovieReserved.Color = MovieReserved.ColorTo = 7841023;
    for (int i = 0; i < 5; ++i)
        RecentDatabases.append(noDatabaseText());
}

QString TConfiguration::noDatabaseText()
{
    return QCoreApplication::translate("TConfiguration", "<Aucune>");
}

QString TConfiguration::moviePictureFolder() const
{
    return Header.DatabasePictureFolder.isEmpty() ? MoviePictureFolder : Header.DatabasePictureFolder;
}

void TConfiguration::setMovieDatabase(const QString &path)
{
    MovieDatabase = path;
    loanDatabase = path.isEmpty() ? QString() : TPaths::changeExtension(path, QStringLiteral(".PRE"));
}

QString TConfiguration::recentDatabaseKey(const QString &path) const
{
    if (path == noDatabaseText())
        return path;
    return TPaths::makeAbsolute(path, programFolder);
}

void TConfiguration::addRecentDatabase(const QString &path)
{
    const QString key = recentDatabaseKey(path);
    QStringList entries{path};
    for (const QString &entry : std::as_const(RecentDatabases)) {
        if (entry == noDatabaseText() || entry.isEmpty())
            continue;
        if (recentDatabaseKey(entry).compare(key, Qt::CaseInsensitive) == 0)
            continue;
        entries.append(entry);
    }
    while (entries.size() > 5)
        entries.removeLast();
    while (entries.size() < 5)
        entries.append(noDatabaseText());
    RecentDatabases = entries;
}
