/*
 * Copies what an upgrade or a repair could overwrite into the backup folder beneath the main
 * folder, then writes a note listing each copied file and the folder it came from. run() empties
 * and recreates the target and copies the files lying directly in the main folder. It then scans
 * the folders that databaseFolders() derives from the settings file settingsFile() finds, copying
 * only the files TDatabaseBackup accepts as databases, and finally copies the settings companions
 * and a settings file kept outside. Each successful copy() appends a line to m_lines, which run()
 * clears first, so copiedLines() reflects the last run only.
 */
#include "tsetupbackup.h"

#include "tdatabasebackup.h"
#include "tinifile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

// Translates in the "TSetupBackup" context, so every message of this file shares one translation
// context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TSetupBackup", text);
}



} // namespace

TSetupBackup::TSetupBackup(const QString &mainFolder, const TProductIdentity &product, const QString &userSettings)
    : m_mainFolder(QDir::cleanPath(mainFolder)), m_product(product), m_userSettings(userSettings)
{
    // The target is built from the cleaned main folder, so "/opt/app/" gives
    // "/opt/app/BackupUpgrade" without a doubled separator.
    m_target = m_mainFolder + QLatin1Char('/') + folderName();
}

QString TSetupBackup::settingsFile() const
{
    const QString wanted = m_product.stem() + QStringLiteral(".ini");
    QStringList folders = {m_mainFolder};
    // The main folder is searched first, so a settings file there wins over one in the per-user
    // folder.
    if (m_product.keepsDatabases())
        folders.append(m_userSettings + QLatin1Char('/') + m_product.userFolderName());
    for (const QString &folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        for (const QFileInfo &file : files) {
            // Names on disk are compared lower-cased, so "APP.Ini" matches a wanted "app.ini".
            if (file.fileName().toLower() == wanted)
                return file.absoluteFilePath();
        }
    }
    // Empty when neither folder holds the file; run() then falls back to the product's stem.
    return QString();
}

// Lists the folders to scan for databases: the folder of the database named by the first key that
// is set, the fixed pictures folder, and the folders of up to five recent databases.
// *databaseFound tells whether a database key was set, and it stays false when the file is missing
// or cannot be loaded.
QStringList TSetupBackup::databaseFolders(const QString &settingsFile, bool *databaseFound) const
{
    *databaseFound = false;
    TIniFile ini;
    if (settingsFile.isEmpty() || !ini.load(settingsFile))
        return {};
    const auto text = [&ini](const char *section, const char *key) {
        return ini.readString(QLatin1String(section), QLatin1String(key), QString()).trimmed();
    };
    const auto folderOf = [this](const QString &path) {
        const QString full = QDir::isAbsolutePath(path) ? path : m_mainFolder + QLatin1Char('/') + path;
        // Gives the folder holding the named file; with main folder "/opt/app", "data/books.db"
        // gives "/opt/app/data".
        return QFileInfo(QDir::cleanPath(full)).absolutePath();
    };
    QStringList folders;
    // The keys are tried in this order, and the first non-empty one wins.
    QString database = text("INTERNE", "NomBaseLivres");
    if (database.isEmpty())
        database = text("INTERNAL", "MovieDatabase");
    if (database.isEmpty())
        database = text("INTERNAL", "DiscDatabase");
    database.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!database.isEmpty()) {
        folders.append(folderOf(database));
        *databaseFound = true;
    }
    QString pictures = text("LIENS", "FixedFolder");
    if (pictures.isEmpty())
        pictures = text("LINKS", "FixedFolder");
    pictures.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // This value names a folder itself, so it is kept whole rather than reduced to its parent.
    // Without it, a named database adds the main folder instead.
    if (!pictures.isEmpty())
        folders.append(QDir::cleanPath(QDir::isAbsolutePath(pictures) ? pictures : m_mainFolder + QLatin1Char('/') + pictures));
    else if (*databaseFound)
        folders.append(m_mainFolder);
    // Database1 to Database5 of RECENT; empty values and values starting with '<' are skipped.
    for (int i = 1; i <= 5; ++i) {
        QString recent = text("RECENT", QStringLiteral("Database%1").arg(i).toLatin1().constData());
        if (recent.isEmpty() || recent.startsWith(QLatin1Char('<')))
            continue;
        recent.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folders.append(folderOf(recent));
    }
    // Duplicates are dropped here only as text; run() also compares canonical paths to catch one
    // folder written two ways.
    folders.removeDuplicates();
    return folders;
}

// Copies `source` flat into the target under its own name and records a restore line for it; on
// failure `error` gets the message and no line is added.
bool TSetupBackup::copy(const QString &source, QString *error)
{
    const QString target = m_target + QLatin1Char('/') + QFileInfo(source).fileName();
    // A database of the same name found in two folders: the last one copied is kept, as listed.
    QFile::remove(target);
    QFile file(source);
    if (!file.copy(target)) {
        *error = tr("CopyFile error (%1)").arg(file.errorString());
        return false;
    }
    m_lines.append(TDatabaseBackup::restoreLine(QFileInfo(source).fileName(), QFileInfo(source).absolutePath()).chopped(2));
    return true;
}

// Any failing step ends the run at once, with its message wrapped as a fatal backup error; files
// already copied stay in the target.
bool TSetupBackup::run(const QString &installedVersion, const QString &newVersion, bool repair, QString *error)
{
    m_lines.clear();
    QString failure;
    const auto fatal = [error](const QString &text) {
        *error = tr("Fatal error during backup database : %1").arg(text);
        return false;
    };
    // A backup left by an earlier run is removed whole, so the folder holds only this run's
    // copies.
    if (QFileInfo::exists(m_target) && !QDir(m_target).removeRecursively())
        return fatal(tr("Deltree error (%1)").arg(m_target));
    if (!QDir().mkpath(m_target))
        return fatal(tr("ForceDirectories error (%1)").arg(m_target));

    // Only files directly in the main folder are copied, hidden ones included; its subfolders, the
    // target among them, are not.
    const QFileInfoList mainFiles = QDir(m_mainFolder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : mainFiles) {
        if (!copy(file.absoluteFilePath(), &failure))
            return fatal(failure);
    }
    bool databaseFound = false;
    const QString settings = settingsFile();
    QStringList scanned;
    for (const QString &folder : databaseFolders(settings, &databaseFound)) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // A folder that does not exist gives an empty canonical path and is skipped; the target is
        // skipped so the copies just made are not scanned as sources.
        if (canonical.isEmpty() || scanned.contains(canonical) || canonical == QFileInfo(m_target).canonicalFilePath())
            continue;
        scanned.append(canonical);
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        for (const QFileInfo &file : files) {
            if (TDatabaseBackup::isDatabaseFile(file.fileName()) && !copy(file.absoluteFilePath(), &failure))
                return fatal(failure);
        }
    }
    // The companions follow the settings file's base name when one was found, e.g. "Books.ini"
    // leads to "Books.xml", "Books.dic" and "Books.txt".
    const QString stem = settings.isEmpty() ? m_product.stem() : QFileInfo(settings).completeBaseName();
    for (const char *extension : {"ini", "xml", "dic", "txt"}) {
        const QString file = m_mainFolder + QLatin1Char('/') + stem + QLatin1Char('.') + QLatin1String(extension);
        if (QFileInfo::exists(file) && !copy(file, &failure))
            return fatal(failure);
    }
    // A settings file found in the per-user folder lies outside the main folder, so it was not
    // copied with the main folder's files and is copied here.
    if (!settings.isEmpty() && !settings.startsWith(m_mainFolder + QLatin1Char('/')) && !copy(settings, &failure))
        return fatal(failure);

    const QString now = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    QString note = repair ? tr("This folder contains a copy of %1 version %2\r\nIt was created on %3 while repairing this version of the software")
                                .arg(m_product.productName, installedVersion, now)
                          : tr("This folder contains a copy of %1 version %2\r\nIt was created on %3 while upgrading the software in version %4")
                                .arg(m_product.productName, installedVersion, now, newVersion);
    note += QStringLiteral("\r\n");
    if (databaseFound)
        note += tr("It also contains a copy of the databases that have been located.\r\nCAUTION: If you use multiple databases in different folders,\r\nit is possible that some of them have not been copied.\r\nIf so, it is strongly recommended to make a backup copy.")
                + QStringLiteral("\r\n");
    if (!m_lines.isEmpty()) {
        note += QStringLiteral("\r\n")
                + tr("In case of need to restore all of part of the items saved with this procedure,\r\nthe safest method is to do it in their original folder. You'll find it in this list :")
                + QStringLiteral("\r\n") + m_lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    // QSaveFile replaces the note only on commit, so a failed write leaves no partial note.
    QSaveFile file(m_target + QStringLiteral("/@Upgrade.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(note.toUtf8()) < 0 || !file.commit())
        return fatal(tr("CopyFile error (%1)").arg(file.errorString()));
    return true;
}
