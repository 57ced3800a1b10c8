#pragma once
// The one settings object of the program: the user's preferences, one group per section of the
// settings file (a function that needs one group takes it alone: a TConfiguration is each of them),
// the header settings of the open movie database, the program's folders and the current database
// file names; it finds, reads and writes the settings file. A bare second object serves a second database opened for a
// transfer; it only receives that file's header.
#include "tdatabaseheader.h"
#include "tinifile.h"
#include "tsettingsections.h"
#include "tsettingsfile.h"
#include "tsettingssecrets.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TSecretStore;
class TUserPrompts;

// One entry of the recent databases: the path as stored, and the key that finds duplicates (the
// path with a relative folder made absolute; the "<Aucune>" text stays as it is).
struct TDatabase
{
    QString path;
    QString key;
};

// How the program was started, and how the language is chosen at first start.
struct TSettingsStart
{
    bool upgradeMode = false;
    bool backupMode = false;
    // A run that only photographs the window: no first-start question, nothing written.
    bool screenshotMode = false;
    // Offers the translations at first start with the system's language selected; nullopt
    // keeps the built-in French.
    std::function<std::optional<QString>(const QStringList &languages, const QString &selected)>
        chooseLanguage;
    // Makes the named translation the one that translate() answers with (empty: French).
    std::function<void(const QString &language)> installLanguage;
};

class TConfiguration : public TGeneralSettings,
                       public TMiscellaneousSettings,
                       public TGraphicsSettings,
                       public TGradientSettings,
                       public TLinkSettings,
                       public TPrintSettings,
                       public TArtistSettings,
                       public TLoanSettings,
                       public TBorrowerSettings,
                       public TLanguageSettings,
                       public TOnlineSettings,
                       public TInternalSettings,
                       public TPictureGridSettings,
                       public TWindowSettings,
                       public TRecentSettings,
                       public TLookupFieldSettings,
                       public TLockSettings
{
public:
    TConfiguration();


    // GRIDS and SORT as read, for the grid control to read and change; written after the other
    // sections.
    TIniFile gridSections;

    // Header settings of the open movie database.
    TDatabaseHeader Header;

    // Folder of the program, ending with "/".
    QString programFolder;
    // The settings file in use.
    QString settingsFile;
    // The translations found beside the program, by name, for the language choice.
    QStringList languages;
    // The loan file of the current movie database (same path, extension ".PRE").
    QString loanDatabase;
    // The open movie database differs from its file.
    bool databaseModified = false;
    // A MoviePictureFolder that was missing at start and replaced, for link repairs.
    QString formerMoviePictureFolder;
    // The same for ArtistPictureFolder.
    QString formerArtistPictureFolder;
    // "Rétablir les dimensions..." was confirmed: the window and grid sizes are not written.
    bool restoreDimensions = false;

    enum class ReadStatus
    {
        Read,
        Cancelled
    };

    // Sets up the settings of the running program: its folder, the first guess of the settings
    // file, the default folders and the translations beside it.
    void setUpProgram(const QString &folder);
    // Finds the settings file (with the first-start questions), reads it, checks write access
    // and the folders. Cancelled: the user chose to leave the program; nothing may be written.
    ReadStatus read(TUserPrompts &prompts, const TSettingsStart &options = {});
    // Writes the whole settings file at exit; false when nothing was written (upgrade or backup
    // mode, the move of a protected folder declined, or a failed write, whose reason is shown).
    bool write(TUserPrompts &prompts);

    // Where ReminderPassword and ProxyPassword live: read() takes them from the store and write()
    // gives it their changes. A password found in the settings file moves to the store and leaves
    // the file at the next write; one the store refuses stays in the file where it was, and the user
    // is told once per run. A password that was not in the file never goes there. Without a store
    // (the command-line tool) the passwords of the file stay in it.
    void setSecretStore(TSecretStore *store) { m_secrets.setStore(store); }
    TSecretStore *secretStore() const { return m_secrets.store(); }
    // The keys of the passwords the settings file keeps.
    const QStringList &secretsInSettingsFile() const { return m_secrets.keptInFile(); }

    // Every key from an INI file (missing keys take their defaults), and the reverse.
    void readFrom(const TIniFile &ini);
    TIniFile toIniFile() const;
    // The fields of this object by key; valid while the object lives.
    TSettingFields fields();

    // DatabasePictureFolder when set, else MoviePictureFolder.
    QString moviePictureFolder() const;
    // The artist and borrower files: in the fixed folder, unless a shared borrower file is set.
    QString artistDatabase() const;
    QString borrowerDatabase() const;
    // "VidoRamaCache" in the temporary folder, else in the program folder, else the program
    // folder; created when missing. Ends with "/".
    QString cacheFolder() const;

    // Sets the current movie file and derives the loan file from it; an empty path clears both.
    void setMovieDatabase(const QString &path);
    // Puts the path first in the recent databases, dropping its older entry; five entries at most.
    void addRecentDatabase(const QString &path);
    // Drops the entries whose key is already in the list and fills the list up to five.
    void cleanRecentDatabases();
    // The key of a recent entry for duplicate detection: its folder made absolute.
    QString recentDatabaseKey(const QString &path) const;
    TDatabase recentDatabase(const QString &path) const { return {path, recentDatabaseKey(path)}; }

    // Days of use including this run, as the file receives them.
    double useDuration() const;

    // The lock password: an empty one removes it.
    void setLockPassword(const QString &password);
    bool hasLockPassword() const { return !LockPassword.isEmpty(); }
    bool checkLockPassword(const QString &password) const;
    bool anyLock() const;
    // Asks for the password ("Déverrouillage") unless none is set; a right one ends the lock.
    bool unlock(TUserPrompts &prompts);

    // After a change of language: the fields that still hold a default of the old language take
    // the default of the new one.
    void retranslateDefaults(const TDefaultTexts &before, const TDefaultTexts &after);

    // The settings file a program in that folder uses, when one exists: the one beside the program,
    // unless that folder cannot be written and the per-user one exists; else the per-user one.
    static QString existingSettingsFile(const QString &programFolder);

private:
    bool locateSettingsFile();
    void chooseLanguage();
    bool proposePictureFolders(TUserPrompts &prompts, const QString &folder);
    void checkWriteAccess(TUserPrompts &prompts);
    // The warning about protected folders (an empty one is not protected), up to its last choice.
    QString protectedFoldersText(const QString &configFolder, const QString &fixedFolder) const;
    // The settings (when asked) and the fixed databases (when protected) move to the user's folder.
    void moveToUserFolder(TUserPrompts &prompts, const QString &userFolder, bool moveSettings,
                          const QString &protectedFixedFolder);
    bool askMissingFolder(TUserPrompts &prompts, QString &folder, QString *former,
                          const std::function<QString(const QString &)> &question,
                          const QString &chooserPrompt);

    TSettingsStart m_start;
    QDateTime m_startTime;
    bool m_accessChecked = false;
    bool m_saveDeclined = false;
    TSettingsSecrets m_secrets;
};
