#pragma once
// The backup of every database file the settings file knows of into one folder, optionally with
// the settings files and the pictures of the two default picture folders, and the note
// "@Backup.txt" telling where each copied item came from. It copies the files as they are on
// disk: the open databases are not saved first.
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class TUserPrompts;

struct TBackupRequest
{
    QString folder;
    bool copyPictures = false;
    bool copySettings = false;
    // No closing message (the windowless backup mode).
    bool silent = false;
};

enum class TBackupFolderResult
{
    Ready,
    DeleteFailed,
    CreateFailed
};

// The upgrade window, attached while an upgrade copies the databases: the copy counts the entries
// of each folder first, runs the bar over them and checks for an abort after each entry; the
// settings copy checks once at its end. An abort stops the copy with the error text CancelError.
struct TBackupProgressHooks
{
    std::function<void(int minimum, int maximum)> range;
    std::function<void(int position)> position;
    std::function<bool()> aborted;
};

class TDatabaseBackup
{
public:
    // programFolder ends with "/". The settings file is looked for as the program looks for it.
    TDatabaseBackup(const QString &programFolder, TUserPrompts &prompts);

    // The whole backup with its own messages; an error stops it where it is and is shown (false).
    bool RunBackup(const TBackupRequest &request);

    // Each adds its lines to the restore list; false with the error text when a copy failed.
    // found tells whether any database file was seen.
    bool CopyDatabaseFiles(const QString &folder, int &count, QString &restoreList, bool &found,
                           QString *error);
    bool CopySettingsFiles(const QString &folder, QString &restoreList, QString *error);
    // False (with the reason) when a picture could not be copied.
    bool CopyDefaultPictures(const QString &folder, QString &restoreList, QString *error);
    // The settings file in use, or an empty text when there is none.
    QString LocateSettingsFile() const;

    // The copied-database count of the last backup.
    int copiedCount() const { return m_count; }

    // One line of the restore list: the name cut or filled to 35 characters, then the folder
    // without its trailing separator, then CR LF.
    static QString restoreLine(const QString &name, const QString &folder);
    // The last paragraph of a note: an empty line, the explanation, the restore list and one more
    // empty line; nothing when the list is empty.
    static QString restoreParagraph(const QString &restoreList);
    // Copies the file over the target; false with "CopyFile error (...)" and the reason.
    static bool copyReplacing(const QString &source, const QString &target, QString *error);
    static bool isDatabaseFile(const QString &fileName);
    // The folder holds nothing.
    static bool isEmptyFolder(const QString &folder);
    // Makes the folder an empty, existing one: a folder with contents goes to the trash (never
    // deleted for good, since the command line asks nobody first), then the folder is created
    // with its missing parents.
    static TBackupFolderResult prepareFolder(const QString &folder);

    // The pause after each entry of a database folder; tests set it to zero.
    std::chrono::milliseconds entryPause{50};
    // Attached by the upgrade; RunBackup detaches it, so that a backup cannot be cancelled.
    std::optional<TBackupProgressHooks> progress;
    // The error text of a copy stopped by the user.
    static QString cancelError() { return QStringLiteral("CANCEL"); }

private:
    QString noteText(const TBackupRequest &request, const QString &restoreList) const;

    QString m_programFolder;
    TUserPrompts &m_prompts;
    int m_count = 0;
};
