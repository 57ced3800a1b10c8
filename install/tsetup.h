#pragma once
// The installation engine: the checks before the wizard starts, the previous installation and
// the mode it gives (first installation, upgrade, repair), the destination checks, and the
// installation itself, which logs everything it creates in "install.dat" for the uninstaller.
#include "tinstallfolders.h"
#include "tinstalllog.h"
#include "tproductarchive.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TSetupChoices
{
    QString mainFolder;
    QString menuFolder;          // empty: no menu folder
    bool desktopIcon = true;
    bool backupDatabases = false; // the backup box is shown and ticked
};

class TSetup
{
public:
    enum class Mode { First, Upgrade, Repair };
    // What the previous installation is to the archive's version.
    enum class Previous { None, Older, Same, Newer };

    // `installerPath` is the installer's own file: entries named like it are not unpacked.
    TSetup(const TProductArchive &archive, const TInstallFolders &folders, const QString &installerPath);

    const TProductArchive &archive() const { return m_archive; }
    const TProductIdentity &product() const { return m_archive.identity(); }
    const TInstallFolders &folders() const { return m_folders; }

    // The store's keys of the product: its own key, and the key of the uninstall command.
    static QString productKey(const QString &productName);
    static QString uninstallKey(const QString &productName);
    static QString publisher() { return QStringLiteral("Taburnix"); }

    // The checks of the first start, `operation` being "installation" or "uninstallation": the
    // rights question (empty when none is asked), then the store and the folders; the first
    // problem found, empty when all passed.
    static QString rightsQuestion(const TInstallFolders &folders, const QString &operation);
    static QString activationProblem(const TInstallFolders &folders, const QString &operation);

    // Reads the previous installation from the store and its log. Its messages (a damaged log)
    // go to errors().
    Previous readPreviousInstallation();
    const QString &previousVersion() const { return m_previousVersion; }
    const QString &previousMainFolder() const { return m_previousMainFolder; }
    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    // The backup box of the options is shown in upgrade and repair modes of a catalogue program.
    bool offersBackup() const;

    QString defaultMainFolder() const;
    // The free bytes where the folder is or would be made; -1 when unknown.
    qint64 freeSpace(const QString &folder) const;
    // The destination's problem when Next is pressed on the location page; empty when none.
    QString destinationProblem(const QString &folder) const;
    // The folders of the menu the user may pick from.
    QStringList existingMenuFolders() const;
    QStringList summaryLines(const TSetupChoices &choices, const QString &sourceFolder) const;

    // Installs; `step` is told each step's text and number (the progress bar's value). False
    // when a step failed: its messages are in errors(), and what earlier steps made stays logged.
    bool install(const TSetupChoices &choices, const std::function<void(int value, const QString &text)> &step = {});
    int stepCount(const TSetupChoices &choices) const { return choices.backupDatabases ? 6 : 5; }
    const QStringList &errors() const { return m_errors; }
    // The log of the last run (in the main folder once it succeeded).
    QString logPath() const { return m_log.path(); }

private:
    bool startLog();
    bool createMainFolder();
    bool backup();
    bool unpack();
    bool createShortcuts();
    bool updateStore();
    bool finishLog();
    bool fail(const QString &message, const QString &closing);

    const TProductArchive &m_archive;
    TInstallFolders m_folders;
    QString m_installerPath;
    Mode m_mode = Mode::First;
    QString m_previousVersion;
    QString m_previousMainFolder;
    TSetupChoices m_choices;
    TInstallLog m_log;
    QString m_temporaryLog;
    QStringList m_errors;
};
