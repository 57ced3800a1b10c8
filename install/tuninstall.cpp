/*
 * Removes an installed product by replaying the log the installer left in its main folder.
 * readLog() checks the product's store key and that the main folder named there is the
 * uninstaller's own folder. It then reads the log and rejects all of it if any entry names
 * something isAllowed() does not accept. run() then walks the entries, deleting files, folders,
 * folder contents and store entries, while sparing the uninstaller and, when m_keepDatabases is
 * set, the user's databases and backup. Every warning and error goes both to m_errors and to a
 * report in the temporary folder; writeRemovalScript() leaves a shell script to delete the
 * uninstaller and the emptied main folder afterwards.
 */
#include "tuninstall.h"

#include "tdatabasebackup.h"
#include "tsetupbackup.h"
#include "tregistrystore.h"
#include "tsetup.h"
#include "tshortcut.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TUninstall", text);
}

// Once the report is larger than 2097152 bytes, the next line starts it afresh with a new header.
constexpr qint64 reportLimit = 2097152;


QString now()
{
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// A path for the shell, in single quotes.
QString shellQuoted(const QString &text)
{
    QString quoted = text;
    // Each quote becomes '\'' (close the quoted part, add an escaped quote, reopen), so it's gives
    // 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

TUninstall::TUninstall(const TProductIdentity &product, const TInstallFolders &folders, const QString &uninstallerPath)
    : m_product(product), m_folders(folders), m_uninstallerPath(QFileInfo(uninstallerPath).absoluteFilePath())
{
    m_reportPath = m_folders.temporary + QStringLiteral("/uninst.log");
    // A report left by a previous run is removed, so this run's report starts with its own header.
    QFile::remove(m_reportPath);
}

// Looks in `folder` for the one product executable: an executable file without a suffix, neither
// the uninstaller nor named like one, whose identity is complete. No candidate or several cancel
// with a message, so the product is set only when exactly one is found.
bool TUninstall::findProduct(const QString &folder, const QString &uninstallerPath, TProductIdentity *product, QString *message)
{
    const QString own = QFileInfo(uninstallerPath).fileName();
    QList<TProductIdentity> found;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Executable);
    for (const QFileInfo &file : files) {
        if (file.fileName() == own || TProductIdentity::isUninstallerName(file.fileName()) || !file.suffix().isEmpty())
            continue;
        const TProductIdentity identity = TProductIdentity::ofExecutable(file.absoluteFilePath());
        if (identity.isComplete())
            found.append(identity);
    }
    if (found.isEmpty()) {
        *message = tr("No executable file found on current directory.\rUninstallation cancelled.");
        return false;
    }
    if (found.size() > 1) {
        *message = tr("Too many executable files found on current directory.\rUninstallation cancelled.");
        return false;
    }
    *product = found.first();
    return true;
}

void TUninstall::report(const QString &text, bool timestamped) const
{
    QFile file(m_reportPath);
    // A missing report, or one over the limit, is truncated and given the header first.
    const bool fresh = !file.exists() || file.size() > reportLimit;
    // A report that cannot be opened is skipped silently, so the uninstallation goes on without
    // it.
    if (!file.open(fresh ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString lines;
    if (fresh) {
        lines = QStringLiteral("///////////////////////////////////////////////////////\n"
                               "/////                                             /////\n"
                               "/////  U N I N S T A L L A T I O N   R E P O R T  /////\n"
                               "/////                                             /////\n"
                               "///////////////////////////////////////////////////////\n\n");
    }
    lines += (timestamped ? now() + QStringLiteral(" - ") : QString()) + text + QLatin1Char('\n');
    file.write(lines.toUtf8());
}

void TUninstall::warn(const QString &text)
{
    // Warnings and errors both land in m_errors; only warnings set m_warningsSeen.
    m_warningsSeen = true;
    m_errors.append(text);
    report(QStringLiteral("WARNING : ") + text, true);
}

void TUninstall::error(const QString &text)
{
    m_errors.append(text);
    report(QStringLiteral("ERROR : ") + text, true);
}

// Returns false so that readLog can assign the refusal to ok in one step.
bool TUninstall::refuse(const QString &value)
{
    error(tr("Log entry refused, it names something the installation did not create: %1").arg(value));
    return false;
}

bool TUninstall::readLog()
{
    m_entries.clear();
    const QString key = TSetup::productKey(m_product.productName);
    if (!TRegistryStore::keyExists(key)) {
        error(tr("Product registry key not found."));
        return false;
    }
    const std::optional<QVariant> folder = TRegistryStore::value(key, QStringLiteral("Main folder"));
    m_mainFolder = folder ? folder->toString() : QString();
    bool ok = true;
    const QString logPath = m_mainFolder + QLatin1Char('/') + TInstallLog::fileName();
    if (m_mainFolder.isEmpty()) {
        error(tr("Main folder registry key not found (There is probably no %1 installed on this computer)").arg(m_product.productName));
        ok = false;
    } else if (QFileInfo(m_mainFolder).canonicalFilePath() != QFileInfo(m_uninstallerPath).absolutePath()
               || QDir::cleanPath(m_mainFolder) != m_mainFolder || !QDir::isAbsolutePath(m_mainFolder)) {
        // The store names another folder than the one the uninstaller lies in: nothing of it is
        // this installation's to delete.
        error(tr("The main folder %1 of the registry is not the folder of this uninstaller.").arg(m_mainFolder));
        ok = false;
    } else {
        switch (TInstallLog::read(logPath, &m_entries)) {
        case TInstallLog::ReadResult::Read:
            break;
        case TInstallLog::ReadResult::Missing:
            error(tr("DAT file not found (%1). Setup not complete.").arg(logPath));
            ok = false;
            break;
        case TInstallLog::ReadResult::BadLine:
            error(tr("Error on DAT file format (%1).").arg(logPath));
            ok = false;
            break;
        }
    }
    if (ok) {
        // Every entry is checked, not only up to the first refusal, so the report lists each
        // refused one.
        for (const TInstallLog::Entry &entry : std::as_const(m_entries)) {
            if (!isAllowed(entry))
                ok = refuse(TInstallLog::kindWord(entry.kind) + QLatin1Char('=') + entry.value);
        }
    }
    // The header lines are written whether or not the log passed, so a failed check still records
    // what the store named.
    report(tr("Uninstallation date : %1").arg(now()));
    report(tr("Product : %1 version %2").arg(m_product.productName, installedVersion()));
    report(tr("Number of installations : %1").arg(TInstallLog::issueCount(m_entries)));
    report(tr("Main folder : %1").arg(m_mainFolder));
    // Clearing the entries on any failure leaves a later run() nothing from the log to delete.
    if (!ok)
        m_entries.clear();
    return ok;
}

bool TUninstall::isInside(const QString &path, const QString &folder) const
{
    // Matches the folder itself or a path below it; the added slash keeps "/opt/app2" from
    // counting as inside "/opt/app". An empty folder matches nothing.
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// What the installer makes: the main folder and what lies in it, its menu folders (one level
// below the menu) with their entries and the files that declare them, its desktop entries, and
// the two keys of the product.
bool TUninstall::isAllowed(const TInstallLog::Entry &entry) const
{
    using Kind = TInstallLog::Kind;
    const QString &value = entry.value;
    // Paths must be absolute and already clean, so "/opt/app/../etc" is refused rather than
    // resolved.
    const auto isCleanPath = [&value] { return QDir::isAbsolutePath(value) && QDir::cleanPath(value) == value; };
    const QString menu = QDir::cleanPath(m_folders.menu);
    // A menu folder is a direct child of the menu, e.g. menu/Product, and neither the menu itself
    // nor menu/a/b.
    const auto isMenuFolder = [&](const QString &path) { return QFileInfo(path).path() == menu && path != menu; };
    const auto isShortcut = [&](const QString &path) { return path.endsWith(TShortcut::extension()); };
    switch (entry.kind) {
    case Kind::Issue:
    case Kind::Type:
    case Kind::Date:
        return true;
    // A file is allowed when it lies in the main folder (but is not the folder), is a shortcut in
    // a menu folder or on the desktop, or is a .menu or .directory file directly in its own
    // folder.
    case Kind::File:
        return isCleanPath()
               && ((isInside(value, m_mainFolder) && value != m_mainFolder)
                   || (isShortcut(value) && isMenuFolder(QFileInfo(value).path()))
                   || (isShortcut(value) && QFileInfo(value).path() == QDir::cleanPath(m_folders.desktop))
                   || (value.endsWith(QLatin1String(".menu")) && QFileInfo(value).path() == QDir::cleanPath(m_folders.menuMerges))
                   || (value.endsWith(QLatin1String(".directory"))
                       && QFileInfo(value).path() == QDir::cleanPath(m_folders.menuDirectories)));
    case Kind::Directory:
        // Directories may be the main folder or lie below it, or be a menu folder; contents may be
        // emptied only within the main folder.
        return isCleanPath() && (isInside(value, m_mainFolder) || isMenuFolder(value));
    case Kind::DirectoryContents:
        return isCleanPath() && isInside(value, m_mainFolder);
    case Kind::RegistryValue:
    case Kind::RegistryKey: {
        if (!TRegistryStore::isValidKey(value))
            return false;
        // Store entries are allowed only at or below the product's two keys; the backslash check
        // works as in isInside.
        const QString own = TSetup::productKey(m_product.productName);
        const QString uninstall = TSetup::uninstallKey(m_product.productName);
        const auto under = [&value](const QString &key) { return value == key || value.startsWith(key + QLatin1Char('\\')); };
        return under(own) || under(uninstall);
    }
    case Kind::SharedDll:
        // This installer registers no shared library: such an entry was not written by it.
        return false;
    }
    return false;
}

// Spares, only when the user chose to keep databases, anything in the backup folder, database
// files and the product's settings file. A trailing ".old" or ".lck" is dropped from the
// lower-cased name first, so "books.ini.old" is judged as "books.ini".
bool TUninstall::isKept(const QString &path) const
{
    if (!m_keepDatabases)
        return false;
    const QFileInfo file(path);
    if (isInside(path, m_mainFolder + QLatin1Char('/') + TSetupBackup::folderName()))
        return true;
    QString name = file.fileName().toLower();
    if (name.endsWith(QLatin1String(".old")) || name.endsWith(QLatin1String(".lck")))
        name.chop(4);
    return TDatabaseBackup::isDatabaseFile(name)
           || (QFileInfo(name).suffix() == QLatin1String("ini") && QFileInfo(name).completeBaseName() == m_product.stem());
}

// Spares the uninstaller and its siblings in its folder: files of the same base name, or names
// starting with its full name and a dot. With "/opt/app/remove", both "remove.cfg" and
// "remove.bin.x" are spared; the removal script deletes the same pattern.
bool TUninstall::isUninstallerFile(const QString &path) const
{
    const QFileInfo file(path);
    return file.absoluteFilePath() == m_uninstallerPath
           || (file.absolutePath() == QFileInfo(m_uninstallerPath).absolutePath()
               && file.completeBaseName() == QFileInfo(m_uninstallerPath).completeBaseName())
           || (file.absolutePath() == QFileInfo(m_uninstallerPath).absolutePath()
               && file.fileName().startsWith(QFileInfo(m_uninstallerPath).fileName() + QLatin1Char('.')));
}

void TUninstall::deleteFile(const QString &path)
{
    if (isUninstallerFile(path) || isKept(path))
        return;
    const QFileInfo info(path);
    // A missing file is no error, but a dangling link still counts and is removed.
    if (!info.exists() && !info.isSymLink())
        return;
    QFile file(path);
    if (!file.remove())
        warn(tr("Error during file %1 delete (internal code %2 : %3)").arg(path).arg(int(file.error())).arg(file.errorString()));
}

void TUninstall::deleteDirectory(const QString &path)
{
    // The main folder and links to folders are never removed here; the removal script removes the
    // main folder once it is empty.
    if (path == m_mainFolder || !QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return;
    if (!QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // What the user keeps stays, and the folder with it.
        if (m_keepDatabases && isInside(path, m_mainFolder))
            return;
        warn(tr("Directory %1 is not empty").arg(path));
    }
    // A folder that is not empty makes rmdir fail, so the warning above is followed by this one.
    if (!QDir().rmdir(path))
        warn(tr("Error during directory %1 delete (internal code %2 : %3)").arg(path).arg(errno).arg(QString::fromLocal8Bit(strerror(errno))));
}

void TUninstall::deleteContents(const QString &path)
{
    // Links are deleted as files, never followed: what they point to is not the installation's.
    const QFileInfoList items = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &item : items) {
        if (item.isDir() && !item.isSymLink()) {
            // Contents go first, then the folder, so the folder is empty when deleteDirectory
            // reaches it.
            deleteContents(item.absoluteFilePath());
            deleteDirectory(item.absoluteFilePath());
        } else {
            deleteFile(item.absoluteFilePath());
        }
    }
}

void TUninstall::deleteValue(const QString &valuePath)
{
    // The value's name follows the last backslash: "Key\Sub\Name" gives key "Key\Sub" and name
    // "Name". A path with no backslash, or one only at the start, is refused.
    const qsizetype slash = valuePath.lastIndexOf(QLatin1Char('\\'));
    if (slash <= 0) {
        warn(tr("Registry value %1 incorrect.").arg(valuePath));
        return;
    }
    const QString key = valuePath.left(slash);
    const QString name = valuePath.mid(slash + 1);
    // A missing key is warned about, but the deletion is still tried.
    if (!TRegistryStore::keyExists(key))
        warn(tr("Registry key %1 cannot be opened.").arg(key));
    if (!TRegistryStore::deleteValue(key, name))
        warn(tr("Registry key %1 cannot be deleted.").arg(name));
}

void TUninstall::deleteKey(const QString &keyPath)
{
    if (!TRegistryStore::deleteKey(keyPath))
        warn(tr("Registry key %1 cannot be deleted.").arg(keyPath));
}

// Counts what is left in the tree that is neither the uninstaller's nor kept; folders add only
// what they hold, not themselves.
int TUninstall::countUnknown(const QString &folder) const
{
    int unknown = 0;
    const QFileInfoList items = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &item : items) {
        if (item.isDir() && !item.isSymLink())
            unknown += countUnknown(item.absoluteFilePath());
        else if (!isUninstallerFile(item.absoluteFilePath()) && !isKept(item.absoluteFilePath()))
            ++unknown;
    }
    return unknown;
}

// Replays the entries in log order, passing `step` each entry's index before handling it, so the
// bar ends at the entry count minus one. It returns true even when steps failed; those failures
// are warnings in errors().
bool TUninstall::run(const std::function<void(int, const QString &)> &step)
{
    using Kind = TInstallLog::Kind;
    report(tr("Uninstallation start"), true);
    int value = 0;
    for (const TInstallLog::Entry &entry : std::as_const(m_entries)) {
        if (step) {
            // Issue and Date entries head an installation's part of the log, so they are shown as
            // its start.
            const bool isRun = entry.kind == Kind::Issue || entry.kind == Kind::Date;
            step(value, isRun ? tr("Start %1 version uninstall...").arg(entry.value)
                              : tr("%1 delete").arg(QFileInfo(entry.value).fileName()));
        }
        ++value;
        // A folder of the path replaced by a link since the installation would lead elsewhere.
        const bool isPath = entry.kind == Kind::File || entry.kind == Kind::Directory || entry.kind == Kind::DirectoryContents;
        const QString parent = QFileInfo(entry.value).path();
        // The parent must equal its canonical path: if /opt/app/lib is now a link, the entry
        // /opt/app/lib/x is refused. A parent that does not exist passes, since there is nothing
        // to follow.
        if (isPath && QFileInfo::exists(parent) && QFileInfo(parent).canonicalFilePath() != parent) {
            warn(tr("Log entry refused, it names something the installation did not create: %1").arg(entry.value));
            continue;
        }
        switch (entry.kind) {
        case Kind::File:
            deleteFile(entry.value);
            break;
        case Kind::Directory:
            deleteDirectory(entry.value);
            break;
        case Kind::DirectoryContents:
            deleteContents(entry.value);
            break;
        case Kind::RegistryValue:
            deleteValue(entry.value);
            break;
        case Kind::RegistryKey:
            deleteKey(entry.value);
            break;
        case Kind::Issue:
        case Kind::Type:
        case Kind::Date:
        case Kind::SharedDll:
            break;
        }
    }
    // The per-user folder goes only for products that keep their databases there and only when the
    // user did not ask to keep them, and never through a link.
    if (m_product.keepsDatabases() && !m_keepDatabases) {
        QDir userFolder(m_folders.userSettings + QLatin1Char('/') + m_product.userFolderName());
        if (userFolder.exists() && !QFileInfo(userFolder.path()).isSymLink())
            userFolder.removeRecursively();
    }
    // Counted after every deletion, so only what survived is reported.
    const int unknown = countUnknown(m_mainFolder);
    if (unknown > 0)
        warn(tr("The directory %1 contains %2 unknown file(s) which could not be erased.").arg(m_mainFolder).arg(unknown));
    report(tr("Uninstallation end"), true);
    report(QString());
    report(QStringLiteral("***** END OF UNINSTALL *****"));
    report(QString());
    return true;
}

// Writes the script into the temporary folder and returns its path, or an empty string when it
// could not be written; running it is left to the caller.
QString TUninstall::writeRemovalScript() const
{
    const QString path = m_folders.temporary + QStringLiteral("/uninst.sh");
    const QString pattern = shellQuoted(m_uninstallerPath);
    // The loop waits for the uninstaller to end (a few tries, a second apart); rmdir removes the
    // main folder only when nothing the user kept is left in it.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "tries=0\n"
                                          "while [ -e %1 ] && [ $tries -lt 30 ]; do\n"
                                          "  rm -f -- %1 %1.*\n"
                                          "  [ -e %1 ] && sleep 1\n"
                                          "  tries=$((tries + 1))\n"
                                          "done\n"
                                          "rmdir -- %2 2>/dev/null\n"
                                          "rm -f -- \"$0\"\n")
                               .arg(pattern, shellQuoted(m_mainFolder));
    // QSaveFile commits the whole script or nothing, so a partial script is never left to be run.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0 || !file.commit())
        return QString();
    return path;
}
