#pragma once
// The in-place upgrade of the program. StartUpgrade runs in the program: it copies the program
// file to "Upgrade.bin" in the program folder and starts that copy in upgrade mode. RunUpgrade
// runs in the copy: it downloads, over https:// only, the release archive and its detached Ed25519
// signature, checks the signature against the public key built into the program, unpacks it into the folder "Upgrade", keeps the files it replaces and the databases in
// "BackupUpgrade" with the note "@Upgrade.txt", replaces the program's files, and leaves a
// clean-up script that removes the copy once it has ended.
//
// Nothing is replaced before every new file is unpacked and checked; each file is replaced by a
// rename, so that a running program keeps its old file; a failure or a stop after the first
// replacement puts the previous files back from "BackupUpgrade".
#include <QString>
#include <QStringList>
#include <functional>

class TCheckUpdates;
class TUpgradeProgress;
class TUserPrompts;

class TUpgrade
{
public:
    // programFolder ends with "/".
    TUpgrade(const TCheckUpdates &site, const QString &programFolder, TUserPrompts &prompts,
             TUpgradeProgress &progress);

    static QString upgradeFolderName() { return QStringLiteral("Upgrade"); }
    static QString backupFolderName() { return QStringLiteral("BackupUpgrade"); }
    static QString noteFileName() { return QStringLiteral("@Upgrade.txt"); }
    static QString cleanScriptName() { return QStringLiteral("Clean.sh"); }
    // The copy of the program that performs the upgrade.
    static QString upgradeProgramName() { return QStringLiteral("Upgrade.bin"); }
    // The longest the download of the release may take.
    static constexpr int DownloadTimeoutSeconds = 30 * 60;
    static constexpr qsizetype MaxArchiveBytes = qsizetype(256) * 1024 * 1024;
    static constexpr qsizetype MaxSignatureBytes = 1024;

    // The two steps of the start of an upgrade, between which the program closes its window: the
    // program file is copied beside itself as "Upgrade.bin", then the copy is started with
    // "/UPGRADE" in its folder. False with the error text ("CopyFile error (...)", "ShellExecute
    // error no...").
    static bool copyProgram(const QString &programFile, QString *error);
    static bool startCopy(const QString &programFile, QString *error);
    // The message of a failed start.
    static QString failureText(const QString &software, const QString &error);

    // The whole upgrade with its window and its final message. True when the new version is in
    // place.
    bool RunUpgrade();

    // The program file running the upgrade; its "Upgrade.*" siblings are removed by the clean-up
    // script, which is written only when it is the upgrade copy.
    QString runningFile;
    // Starts the clean-up script (by default detached, through /bin/sh, in the program folder).
    std::function<bool(const QString &script)> startCleanup;
    // Ends the program still running from the program folder before its file is replaced.
    std::function<void(const QString &programFile)> endRunningProgram;
    // Tests leave out the pauses between steps.
    bool pauses = true;
    // The Ed25519 public key the archive's signature must match: the one built into the program;
    // tests sign with a key pair of their own.
    QByteArray releaseKey;
    // A PEM file of the only authorities trusted for the site; empty for the system's (tests trust
    // their own local server).
    QString trustedCertificate;

    // Outcome of the last run, for the tests and the exit code.
    bool databasesCopied() const { return m_databasesCopied; }
    QString formerVersion() const { return m_formerVersion; }
    QString newVersion() const { return m_newVersion; }

private:
    struct TReplaced
    {
        QString name;
        bool hadPrevious = false;
    };

    bool prepareFolders();
    bool download();
    bool checkArchive(const QString &archive);
    bool unpack(const QString &archive);
    bool replaceFiles(QString &restoreList);
    bool copyDatabases(QString &restoreList);
    bool writeNote(const QString &restoreList);
    bool cleanUp();
    void putPreviousFilesBack();
    void wait(int milliseconds);
    // The user's stop request ends the step with the error CANCEL.
    bool stopped();
    bool fail(const QString &error);

    const TCheckUpdates &m_site;
    QString m_programFolder;
    QString m_upgradeFolder;
    QString m_backupFolder;
    TUserPrompts &m_prompts;
    TUpgradeProgress &m_progress;
    QString m_error;
    QList<TReplaced> m_replaced;
    bool m_databasesCopied = false;
    QString m_formerVersion;
    QString m_newVersion;
};
