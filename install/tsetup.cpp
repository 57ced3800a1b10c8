/*
 * Installs, upgrades or repairs the product read from the archive. The checks (rightsQuestion,
 * activationProblem, destinationProblem) and readPreviousInstallation come before install, which
 * calls its steps in a fixed order: startLog, createMainFolder, backup, unpack, createShortcuts,
 * updateStore, finishLog. Each step logs what it creates as soon as it exists, so an interrupted
 * run can still be undone. On failure a step calls fail, which stores the messages in m_errors and
 * returns false, and install stops there. An upgrade appends to the existing log and makes no main
 * folder, shortcut or registry value.
 */
#include "tsetup.h"

#include "tdatabasebackup.h"
#include "tsetupbackup.h"
#include "tproductversion.h"
#include "tregistrystore.h"
#include "tshortcut.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QSysInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TSetup", text);
}

// Writes "TEST.LOG" holding "TEST" in the folder and deletes it: 0 when it works, 1 when the
// folder is missing, 2 when it cannot be written.
int folderTest(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 1;
    QFile file(folder + QStringLiteral("/TEST.LOG"));
    if (!file.open(QIODevice::WriteOnly) || file.write("TEST\n") != 5)
        return 2;
    file.close();
    return file.remove() ? 0 : 2;
}

// The nearest folder of the path that exists: where a new folder would be made; empty when that
// place is a file.
QString existingAncestor(const QString &path)
{
    QString folder = QDir::cleanPath(path);
    // The loop climbs one parent at a time: for "/opt/New/App" with only "/opt" present, the
    // result is "/opt".
    while (!folder.isEmpty() && !QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return QString();
        folder = parent;
    }
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString now()
{
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

} // namespace

TSetup::TSetup(const TProductArchive &archive, const TInstallFolders &folders, const QString &installerPath)
    : m_archive(archive), m_folders(folders), m_installerPath(installerPath)
{
}

QString TSetup::productKey(const QString &productName)
{
    // Registry paths use backslashes; this key holds the "Main folder" value that
    // readPreviousInstallation looks up.
    return QStringLiteral("SOFTWARE\\") + productName;
}

QString TSetup::uninstallKey(const QString &productName)
{
    return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + productName;
}

QString TSetup::rightsQuestion(const TInstallFolders &folders, const QString &operation)
{
    // There is no question when running as root or when the programs folder, such as ~/.local/opt
    // for a user, can already be written.
    if (folders.administrator || QFileInfo(folders.programs).isWritable())
        return QString();
    return tr("It's recommended to have an account with local administrator rights to launch this setup program. Do you want to continue the %1 (some components could not be processed correctly) ?")
        .arg(operation);
}

QString TSetup::activationProblem(const TInstallFolders &folders, const QString &operation)
{
    // A scratch key is created and removed at once, which shows the store can be written before
    // any real value goes into it.
    const QString scratchKey = QStringLiteral("SOFTWARE\\WriteTest");
    if (!TRegistryStore::createKey(scratchKey) || !TRegistryStore::deleteKey(scratchKey)) {
        return tr("A problem has occurred during the computer registry modification test. This zone is probably in read only.\rPlease modify the rights on HKEY_LOCAL_MACHINE keys during %1 duration.")
            .arg(operation);
    }
    const std::pair<QString, QString> tests[] = {{tr("temporary"), folders.temporary},
                                                 {tr("\"Program files\""), folders.programs},
                                                 {tr("\"Start menu\""), folders.menu},
                                                 {tr("desktop"), folders.desktop}};
    for (const auto &[word, folder] : tests) {
        // A desktop without a desktop folder is no reason to stop: the desktop icon is left out.
        if (folder == folders.desktop && !QFileInfo(folder).isDir())
            continue;
        // The folders are tried in the listed order, and the first one that fails gives the
        // message.
        const int reason = folderTest(folder);
        if (reason == 1)
            return tr("A problem has occurred during the %1 directory access test. There is no valid %2 directory defined in this computer.\rOperation cancelled")
                .arg(word, word);
        if (reason == 2)
            return tr("A problem has occurred during the %1 directory writing test. This folder is probably in read only.\rPlease modify the rights on '%2' folder to create/modify/delete files on it during %3 duration.\rOperation cancelled")
                .arg(word, folder, operation);
    }
    return QString();
}

TSetup::Previous TSetup::readPreviousInstallation()
{
    m_previousVersion.clear();
    m_previousMainFolder.clear();
    const std::optional<QVariant> mainFolder = TRegistryStore::value(productKey(product().productName), QStringLiteral("Main folder"));
    // An absent or empty main folder value means there is no earlier installation.
    if (!mainFolder || mainFolder->toString().isEmpty())
        return Previous::None;
    m_previousMainFolder = mainFolder->toString();
    const QString logPath = m_previousMainFolder + QLatin1Char('/') + TInstallLog::fileName();
    QList<TInstallLog::Entry> entries;
    // A missing log is not reported, and the entries read before a bad line are still used.
    if (TInstallLog::read(logPath, &entries) == TInstallLog::ReadResult::BadLine)
        m_errors.append(tr("DAT file not found (%1). Setup not complete.").arg(logPath));
    m_previousVersion = TInstallLog::lastIssue(entries);
    // An unreadable version counts as 0, so two unreadable versions give Same. E.g. installed
    // "2.3b" (2030200) against offered "2.10" (2100000) gives Older.
    const qint64 installed = TProductVersion::numericValue(m_previousVersion);
    const qint64 offered = TProductVersion::numericValue(product().productVersion);
    if (installed == offered)
        return Previous::Same;
    return installed > offered ? Previous::Newer : Previous::Older;
}

bool TSetup::offersBackup() const
{
    // A first installation has no databases yet, and only the catalogue kinds keep any.
    return m_mode != Mode::First && product().keepsDatabases();
}

QString TSetup::defaultMainFolder() const
{
    return m_folders.programs + QLatin1Char('/') + product().productName;
}

qint64 TSetup::freeSpace(const QString &folder) const
{
    const QString existing = existingAncestor(folder);
    // -1 means the free space is unknown.
    if (existing.isEmpty())
        return -1;
    const QStorageInfo storage(existing);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

QString TSetup::destinationProblem(const QString &folder) const
{
    if (!QDir::isAbsolutePath(folder))
        return tr("%1 is not a valid drive.").arg(folder);
    const QString existing = existingAncestor(folder);
    if (existing.isEmpty())
        return tr("%1 is not a valid drive.").arg(folder);
    const qint64 free = freeSpace(folder);
    // Unknown free space (-1) skips the size check; e.g. 50 MB free against an 80 MB total fails.
    if (free >= 0 && quint64(free) < product().totalSize)
        return tr("Not enough free space on drive %1 (%2 required).").arg(existing, TProductVersion::sizeText(product().totalSize));
    // The write test goes into the nearest existing folder, because the destination may not exist
    // yet. A test.txt already there is reported as read-only and is not overwritten.
    QFile test(existing + QStringLiteral("/test.txt"));
    if (QFileInfo::exists(test.fileName()) || !test.open(QIODevice::WriteOnly) || test.write("Test") != 4) {
        return tr("The drive %1 is in read-only.").arg(existing);
    }
    test.close();
    test.remove();
    return QString();
}

QStringList TSetup::existingMenuFolders() const
{
    // Only subfolders are listed, ordered by name regardless of case.
    return QDir(m_folders.menu).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList TSetup::summaryLines(const TSetupChoices &choices, const QString &sourceFolder) const
{
    const QString yes = tr("Created"), no = tr("Not created");
    QStringList lines;
    lines << tr("Product : %1 version %2").arg(product().productName, product().productVersion)
          << tr("Installation date : %1").arg(now())
          << tr("Operating system : %1").arg(QSysInfo::prettyProductName());
    // A repair is shown as a first installation, followed by the repair line.
    if (m_mode == Mode::Upgrade)
        lines << tr("Installation type : %1").arg(tr("Upgrade")) << tr("Version to update : %1").arg(m_previousVersion);
    else
        lines << tr("Installation type : %1").arg(tr("First installation"));
    if (m_mode == Mode::Repair)
        lines << tr("Repair mode : Yes");
    lines << tr("Source folder : %1").arg(sourceFolder) << tr("Installation folder : %1").arg(choices.mainFolder);
    // An upgrade makes no menu folder or desktop icon, so those lines are left out.
    if (m_mode != Mode::Upgrade) {
        lines << tr("Program folder : %1").arg(choices.menuFolder.isEmpty() ? tr("None") : choices.menuFolder)
              << tr("Desktop icon : %1").arg(choices.desktopIcon ? yes : no);
    }
    if (offersBackup())
        lines << tr("Backup Database : %1").arg(choices.backupDatabases ? tr("Yes") : tr("No"));
    return lines;
}

bool TSetup::fail(const QString &message, const QString &closing)
{
    // The step's own message comes first, then the closing line that names the part that failed.
    m_errors.append(message);
    if (!closing.isEmpty())
        m_errors.append(closing);
    return false;
}

bool TSetup::install(const TSetupChoices &choices, const std::function<void(int, const QString &)> &step)
{
    m_choices = choices;
    // Cleaning removes a trailing "/" and "..", so later joins, the prefix check in unpack and the
    // logged paths all agree.
    m_choices.mainFolder = QDir::cleanPath(choices.mainFolder);
    if (!offersBackup())
        m_choices.backupDatabases = false;
    int value = 0;
    // Each step takes the next number from 0. With a backup the labels get 0 to 5 and the final
    // call below gets 6; without one they get 0 to 4 and the final call gets 5.
    const auto next = [&](const QString &text) {
        if (step)
            step(value++, text);
    };
    if (!startLog())
        return false;
    next(tr("Directory creation"));
    if (!createMainFolder())
        return false;
    if (m_choices.backupDatabases) {
        next(tr("Database backup"));
        if (!backup())
            return false;
    }
    next(tr("Unpack compressed file"));
    if (!unpack())
        return false;
    next(tr("Shortcut creation"));
    if (!createShortcuts())
        return false;
    next(tr("Registry update"));
    if (!updateStore())
        return false;
    next(tr("Setup completed"));
    if (!finishLog())
        return false;
    // A second "Setup completed" is sent with the next number only after finishLog succeeds, so
    // the last value means success.
    if (step)
        step(value, tr("Setup completed"));
    return true;
}

bool TSetup::startLog()
{
    if (m_mode == Mode::Upgrade) {
        // An upgrade appends a new group to the log that is already in the main folder.
        m_log.setPath(m_choices.mainFolder + QLatin1Char('/') + TInstallLog::fileName());
    } else {
        // The log is written in the installer's own temporary folder, then copied to the main
        // folder once the installation is complete.
        m_temporaryLog = m_folders.temporary + QLatin1Char('/') + TInstallLog::fileName();
        QFile old(m_temporaryLog);
        // A log left by an earlier run is removed, so its entries do not join this run's entries.
        if (old.exists() && !old.remove()) {
            return fail(tr("Error during file %1 delete (internal code %2 : %3)").arg(m_temporaryLog).arg(int(old.error())).arg(old.errorString()),
                        tr("Error during old DAT file destruction (%1).").arg(m_temporaryLog));
        }
        m_log.setPath(m_temporaryLog);
    }
    // Each run starts its group with Issue, Type and Date; a repair is typed "First".
    m_log.append(TInstallLog::Kind::Issue, product().productVersion);
    m_log.append(TInstallLog::Kind::Type, m_mode == Mode::Upgrade ? QStringLiteral("Upgrade") : QStringLiteral("First"));
    m_log.append(TInstallLog::Kind::Date, now());
    return true;
}

bool TSetup::createMainFolder()
{
    if (m_mode == Mode::Upgrade)
        return true;
    if (!QDir().mkpath(m_choices.mainFolder)) {
        return fail(tr("Fatal error during directory creation : %1").arg(tr("Error during %1 directory creation").arg(m_choices.mainFolder)),
                    tr("Directory creation error. Setup not complete."));
    }
    // The contents entry covers the unpacked files, which unpack does not log one by one; the
    // folder entry covers the folder itself.
    m_log.append(TInstallLog::Kind::DirectoryContents, m_choices.mainFolder);
    m_log.append(TInstallLog::Kind::Directory, m_choices.mainFolder);
    return true;
}

bool TSetup::backup()
{
    TSetupBackup backup(m_choices.mainFolder, product(), m_folders.userSettings);
    const bool repair = m_mode == Mode::Repair;
    QString error;
    // A repair passes the offered version as the old one as well, because it puts the same version
    // back.
    if (!backup.run(repair ? product().productVersion : m_previousVersion, product().productVersion, repair, &error))
        return fail(error, tr("Database backup error. Setup not complete."));
    return true;
}

bool TSetup::unpack()
{
    const QString closing = tr("Unpack compressed file error. Setup not complete.");
    const TZipArchive &zip = m_archive.zip();
    const QString unsafe = zip.firstUnsafeEntry();
    // A null text means no entry was refused; otherwise the archive is rejected before anything is
    // written.
    if (!unsafe.isNull())
        return fail(tr("Fatal error during unpack files : %1").arg(tr("the archive holds the refused entry %1").arg(unsafe)), closing);
    // The canonical path makes links in the main folder's own path compare equal with the resolved
    // folders below.
    const QString root = QFileInfo(m_choices.mainFolder).canonicalFilePath();
    const QString installerName = QFileInfo(m_installerPath).completeBaseName();
    int written = 0;
    QString error;
    for (int i = 0; i < zip.entries().size(); ++i) {
        const TZipArchive::Entry &entry = zip.entries()[i];
        // The installer itself, when packed at the archive's top level, is skipped;
        // completeBaseName makes "setup" match "setup.exe".
        if (!installerName.isEmpty() && !entry.name.contains(QLatin1Char('/'))
            && QFileInfo(entry.name).completeBaseName() == installerName)
            continue;
        const QString path = m_choices.mainFolder + QLatin1Char('/') + entry.name;
        // A file entry needs its parent folder: "doc/a.txt" needs "<main>/doc".
        const QString folder = entry.isFolder ? path : QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            return fail(tr("Fatal error during unpack files : %1").arg(tr("Error during %1 directory creation").arg(folder)), closing);
        // A link already in the main folder would lead the entry out of it.
        const QString placed = QFileInfo(folder).canonicalFilePath();
        // The added "/" stops a sibling folder from passing: with root "/opt/App", "/opt/App2/x"
        // starts with "/opt/App" but not with "/opt/App/".
        if (placed != root && !placed.startsWith(root + QLatin1Char('/')))
            return fail(tr("Fatal error during unpack files : %1").arg(tr("%1 leads out of the main folder").arg(entry.name)), closing);
        if (entry.isFolder)
            continue;
        // An upgrade or a repair keeps the databases the user already has (the sample's too): the
        // archive's copies would replace his records.
        if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && TDatabaseBackup::isDatabaseFile(QFileInfo(path).fileName()))
            continue;
        // A link at the target is removed first, so the extraction writes a new file and does not
        // write through the link.
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        if (!zip.extractEntry(i, path, &error))
            return fail(tr("Fatal error during unpack files : %1").arg(error), closing);
        ++written;
    }
    // An upgrade may write no file at all; a first installation or a repair must write at least
    // one.
    if (written == 0 && m_mode != Mode::Upgrade)
        return fail(tr("Fatal error during unpack files : %1").arg(tr("No files extracted")), closing);
    return true;
}

bool TSetup::createShortcuts()
{
    if (m_mode == Mode::Upgrade)
        return true;
    const QString closing = tr("Shortcut creation error. Setup not complete.");
    const QString main = m_choices.mainFolder;
    const QString executable = main + QLatin1Char('/') + product().executableName;
    // The executable must have been unpacked; if it is missing, nothing is written.
    if (!QFileInfo::exists(executable))
        return fail(tr("Fatal error during shortcut creation : %1").arg(tr("File %1 not found").arg(executable)), closing);
    const QString menuFolder = m_choices.menuFolder.isEmpty() ? QString() : m_folders.menu + QLatin1Char('/') + m_choices.menuFolder;
    QString error;
    const auto shortcut = [&](const QString &file, const QString &name, const QString &target) {
        if (!QFileInfo::exists(target)) {
            error = tr("File %1 not found").arg(target);
            return false;
        }
        // The icon is "<stem>.png" in the main folder, and it is used only when that file exists.
        const QString icon = main + QStringLiteral("/") + product().stem() + QStringLiteral(".png");
        const TShortcutTarget entry{name, target, main, QFileInfo::exists(icon) ? icon : QString(), QString()};
        if (!TShortcut::write(file, entry, &error))
            return false;
        // Each shortcut is logged as soon as it is written.
        m_log.append(TInstallLog::Kind::File, file);
        return true;
    };
    const QString programEntry = product().productName + TShortcut::extension();
    bool ok = true;
    // ok links the steps: after the first failure, the later shortcuts are not tried. Without a
    // menu folder, only the desktop icon can be made.
    if (!menuFolder.isEmpty())
        ok = shortcut(menuFolder + QLatin1Char('/') + programEntry, product().productName, executable);
    // A missing desktop folder drops the desktop icon without an error, as activationProblem
    // allows.
    if (ok && m_choices.desktopIcon && QFileInfo(m_folders.desktop).isDir())
        ok = shortcut(m_folders.desktop + QLatin1Char('/') + programEntry, product().productName, executable);
    if (ok && !menuFolder.isEmpty() && !product().helpFileName.isEmpty()) {
        const QString name = tr("%1 help").arg(product().productName);
        ok = shortcut(menuFolder + QLatin1Char('/') + name + TShortcut::extension(), name, main + QLatin1Char('/') + product().helpFileName);
    }
    if (ok && !menuFolder.isEmpty()) {
        const QString name = tr("Uninstall");
        ok = shortcut(menuFolder + QLatin1Char('/') + name + TShortcut::extension(), name, main + QLatin1Char('/') + m_archive.uninstallerName());
    }
    // The menu shows the folder through a merged menu file and its description.
    if (ok && !menuFolder.isEmpty()) {
        QStringList ids;
        // The ids cover every shortcut now in the menu folder, in name order, including any that
        // were already there.
        for (const QString &entry : QDir(menuFolder).entryList({QStringLiteral("*") + TShortcut::extension()}, QDir::Files, QDir::Name))
            ids.append(TShortcut::desktopFileId(m_folders.menu, menuFolder + QLatin1Char('/') + entry));
        // E.g. stem "abcd" and menu folder "Tools" give "abcd-Tools.menu" and
        // "abcd-Tools.directory".
        const QString stem = product().stem() + QLatin1Char('-') + m_choices.menuFolder;
        const QString menuFile = m_folders.menuMerges + QLatin1Char('/') + stem + QStringLiteral(".menu");
        const QString directoryFile = m_folders.menuDirectories + QLatin1Char('/') + stem + QStringLiteral(".directory");
        ok = TShortcut::writeMenuFolder(menuFile, directoryFile, m_choices.menuFolder, ids, &error);
        if (ok) {
            m_log.append(TInstallLog::Kind::File, menuFile);
            m_log.append(TInstallLog::Kind::File, directoryFile);
        }
    }
    // Only a folder of its own is logged: without one the menu's own folder must stay.
    if (!menuFolder.isEmpty())
        m_log.append(TInstallLog::Kind::Directory, menuFolder);
    if (!ok)
        return fail(tr("Fatal error during shortcut creation : %1").arg(error), closing);
    return true;
}

bool TSetup::updateStore()
{
    // An upgrade keeps the keys written by the first installation.
    if (m_mode == Mode::Upgrade)
        return true;
    const QString closing = tr("Registry update error. Setup not complete.");
    const QString name = product().productName;
    const QString main = m_choices.mainFolder;
    QString error;
    const QString ownKey = productKey(name);
    if (!TRegistryStore::setValue(ownKey, QStringLiteral("Main folder"), main, &error))
        return fail(tr("Fatal error during registry update : %1").arg(tr("Error during key access")), closing);
    // The value is logged as "<key>\Main folder", with the key and the value name joined by a
    // backslash.
    m_log.append(TInstallLog::Kind::RegistryValue, ownKey + QStringLiteral("\\Main folder"));
    // The product's own key is logged too, so that removing the product leaves no empty key.
    m_log.append(TInstallLog::Kind::RegistryKey, ownKey);

    const QString key = uninstallKey(name);
    if (!TRegistryStore::createKey(key, &error))
        return fail(tr("Fatal error during registry update : %1").arg(tr("Error during uninstall key creation")), closing);
    const QString version = product().productVersion;
    // E.g. version "2.3b" stores VersionMajor 2 and VersionMinor 3. A total of 1536 bytes stores
    // EstimatedSize 2, because 512 is added before dividing by 1024, which rounds to the nearest
    // KiB.
    const std::pair<const char *, QVariant> values[] = {
        {"DisplayName", name},
        {"DisplayVersion", version},
        {"DisplayIcon", QString(main + QLatin1Char('/') + product().executableName)},
        {"InstallLocation", main},
        {"Publisher", publisher()},
        {"UninstallString", QString(main + QLatin1Char('/') + m_archive.uninstallerName())},
        {"VersionMajor", TProductVersion::major(version)},
        {"VersionMinor", TProductVersion::minor(version)},
        {"EstimatedSize", qint64((product().totalSize + 512) / 1024)},
        {"NoModify", 1},
        {"NoRepair", 1}};
    for (const auto &[valueName, value] : values) {
        if (!TRegistryStore::setValue(key, QLatin1String(valueName), value, &error))
            return fail(tr("Fatal error during registry update : %1").arg(error), closing);
        // Each value is logged right after it is written, and the key is logged last, after all
        // its values.
        m_log.append(TInstallLog::Kind::RegistryValue, key + QLatin1Char('\\') + QLatin1String(valueName));
    }
    m_log.append(TInstallLog::Kind::RegistryKey, key);
    return true;
}

bool TSetup::finishLog()
{
    if (m_mode == Mode::Upgrade)
        return true;
    const QString target = m_choices.mainFolder + QLatin1Char('/') + TInstallLog::fileName();
    // The target is logged before the copy, so the copied log lists itself.
    m_log.append(TInstallLog::Kind::File, target);
    // QFile::copy does not overwrite, so a log already in the main folder is removed first.
    QFile::remove(target);
    QFile log(m_temporaryLog);
    if (!log.copy(target)) {
        return fail(tr("Error during file %1 copy to %2 (internal code %3 : %4)").arg(m_temporaryLog, target).arg(int(log.error())).arg(log.errorString()),
                    tr("Error during file move (%1).").arg(target));
    }
    log.remove();
    // Any later append goes to the copy in the main folder.
    m_log.setPath(target);
    return true;
}
