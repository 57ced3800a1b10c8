#pragma once
// The uninstallation engine: reads the installation log of the product's main folder, checks
// that every entry names something the installer makes (a log that names anything else is
// refused whole, nothing deleted), undoes the entries in the log's order, keeps the user's
// databases when asked, writes the report "uninst.log", and writes the script that removes the
// uninstaller and the main folder once the uninstaller has ended.
#include "tinstallfolders.h"
#include "tinstalllog.h"
#include "tproductidentity.h"

#include <QString>
#include <QStringList>

#include <functional>

class TUninstall
{
public:
    // `uninstallerPath` is the uninstaller's own file, which lies in the main folder.
    TUninstall(const TProductIdentity &product, const TInstallFolders &folders, const QString &uninstallerPath);

    // The product beside the uninstaller: the one executable of its folder (not the uninstaller)
    // whose version block has a name and a version. False with the message otherwise.
    static bool findProduct(const QString &folder, const QString &uninstallerPath, TProductIdentity *product, QString *message);

    // Reads the store and the log, and checks every entry; false with the reasons in errors().
    bool readLog();
    const QList<TInstallLog::Entry> &entries() const { return m_entries; }
    const QString &mainFolder() const { return m_mainFolder; }
    const TInstallFolders &folders() const { return m_folders; }
    QString installedVersion() const { return TInstallLog::lastIssue(m_entries); }

    // Keeps the databases, their ".old" copies, the settings and the backups of earlier upgrades.
    void setKeepDatabases(bool keep) { m_keepDatabases = keep; }
    bool keepDatabases() const { return m_keepDatabases; }

    // Undoes the log; `step` is told each entry's text. False on an error that stopped the run.
    bool run(const std::function<void(int value, const QString &text)> &step = {});
    int stepCount() const { return int(m_entries.size()); }

    const QStringList &errors() const { return m_errors; }
    bool hasWarnings() const { return m_warningsSeen; }
    QString reportPath() const { return m_reportPath; }

    // Writes the removal script into the temporary folder and returns its path (empty when it
    // could not be written); the wizard starts it as it closes.
    QString writeRemovalScript() const;

private:
    void report(const QString &text, bool timestamped = false) const;
    void warn(const QString &text);
    void error(const QString &text);
    bool refuse(const QString &value);
    bool isInside(const QString &path, const QString &folder) const;
    bool isAllowed(const TInstallLog::Entry &entry) const;
    bool isKept(const QString &path) const;
    // The files left in the folder and its sub-folders that are neither kept nor the uninstaller's.
    int countUnknown(const QString &folder) const;
    bool isUninstallerFile(const QString &path) const;
    void deleteFile(const QString &path);
    void deleteDirectory(const QString &path);
    void deleteContents(const QString &path);
    void deleteValue(const QString &valuePath);
    void deleteKey(const QString &keyPath);

    TProductIdentity m_product;
    TInstallFolders m_folders;
    QString m_uninstallerPath;
    QString m_mainFolder;
    QString m_reportPath;
    QList<TInstallLog::Entry> m_entries;
    QStringList m_errors;
    bool m_warningsSeen = false;
    bool m_keepDatabases = true;
};
