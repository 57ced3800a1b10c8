#pragma once
// The one settings object of the program: the user's preferences (named after their keys in the
// settings file), the header settings of the open movie database, the program's folders and the
// current database file names. A bare second object serves a second database opened for a
// transfer; it only receives that file's header.
#include "tdatabaseheader.h"
#include "tinifile.h"
#include "trowstyle.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TSecretStore;
class TUserPrompts;

// A window or splitter rectangle as the RECT section stores it.
struct TWindowRect
{
    int Top = 0;
    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TWindowRect &) const = default;
};

// One entry of the recent databases: the path as stored, and the key that finds duplicates (the
// path with a relative folder made absolute; the "<Aucune>" text stays as it is).
struct TDatabase
{
    QString path;
    QString key;
};

// The texts a settings object starts with that a change of language translates: each field that
// still holds the default of the old language takes the default of the new one.
struct TDefaultTexts
{
    QString flagLabel;
    QString publisherLabel;
    QString artistCustomField;
    QString reminderSimpleTitle;
    QStringList reminderSimpleBody;
    QString reminderMultipleTitle;
    QStringList reminderMultipleBody;
    QString noDatabase;

    // The defaults in the language installed now.
    static TDefaultTexts current();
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

// The field behind each plain key of the settings file (booleans, integers, texts, styles by
// their prefix), for editors that tie a control to a key by its name.
struct TSettingFields
{
    QHash<QString, bool *> booleans;
    QHash<QString, int *> integers;
    QHash<QString, QString *> texts;
    QHash<QString, TRowStyle *> styles;
};

class TConfiguration
{
public:
    TConfiguration();

    // GENERAL
    bool MovieMode = true;
    bool ArtistMode = true;
    bool LoanMode = true;
    bool BorrowerMode = true;
    QString ReplacementString = QStringLiteral("--");
    bool ReplaceEmptyFields = false;
    int RatingType = 0;
    bool CheckEanCode = false;
    bool CheckNumber = true;
    bool DeployKeywords = false;

    // MISCELLANEOUS
    bool LastNameFirst = true;
    int LastNameCaseLetter = 0;
    int FirstNameCaseLetter = 0;
    int NickNameCaseLetter = 0;
    int RoleCaseLetter = 0;
    QString Currency = QStringLiteral("€");
    bool FullNameFilter = true;
    bool TitleFilter = true;
    bool CommentsFilter = true;
    bool KeywordFilter = true;
    bool AllFilter = false;
    bool AllowsDirectUpdate = false;
    bool CheckUpdates = true;
    bool DatabaseLauncher = false;
    bool BackupDatabases = true;
    // BonusNb, then Bonus1, Bonus2...; empty names are not kept.
    QStringList Bonus;
    bool MainWindowSizeable = true;
    bool DriveSubstitution = false;

    // GRAPHICS
    bool Gradiant = true;
    bool GraphicalRating = true;
    bool TabPicture = true;
    bool GroupCounter = false;
    bool GroupReduced = false;
    bool ShowDetails = true;
    bool AlignUnitFields = false;
    int PictureSize = 100;
    int PictureMargin = 4;
    TRowStyle Group = TRowStyle::highlightedDefault();
    QString MoviePictureFolder;
    QString ArtistPictureFolder;

    // GRADIANT: each Color is the light tint of its ColorTo.
    TColor MovieColor;
    TColor MovieColorTo = 32768;
    TColor ArtistColor;
    TColor ArtistColorTo = 255;
    TColor LoanColor;
    TColor LoanColorTo = 16711680;
    TColor BorrowerColor;
    TColor BorrowerColorTo = 16711935;
    TColor SearchColor;
    TColor SearchColorTo = 65535;
    TColor OtherColor;
    TColor OtherColorTo = 8421376;
    int SelectionScheme = 2;
    TColor SelectionColor = TColors::clHighlight;
    bool TransparentSelect = false;

    // LINKS
    QString FixedFolder;
    int LinksStorage = 0;
    bool CheckExternalLinks = true;
    bool NoWarning = false;

    // PRINTING
    bool PrintTitle = true;
    bool PrintColumnHeader = true;
    bool PrintNb = true;
    bool PrintFooter = true;
    bool PrintVerticalLines = true;
    bool PrintHorizontalLines = false;
    bool PrintExternalLines = false;
    bool Portrait = true;
    bool CustomTitle = false;
    bool PrintMultiPage = false;
    bool PrintPreview = true;
    QString PrintFontName = QStringLiteral("Arial");
    int PrintFontSize = 12;
    int ColumnSize = 0;

    // ARTIST
    bool AutomaticDirectorCreation = false;
    bool AutomaticActorCreation = false;
    bool AutomaticScreenwriterCreation = false;
    bool AutomaticComposerCreation = false;
    bool AutomaticProducerCreation = false;
    bool AutomaticOtherCreation = false;
    QString ArtistCustomField;
    bool IgnoreExistingArtists = false;

    // LOAN
    int DefaultLoanDuration = 0;
    bool ColorLoan = true;
    bool ColorMovie = true;
    bool Monday = true;
    bool Tuesday = true;
    bool Wednesday = true;
    bool Thursday = true;
    bool Friday = true;
    bool Saturday = false;
    bool Sunday = false;
    bool Holiday = false;
    bool LoanTo = true;
    bool DeployLoanWindow = false;
    bool Reservation = false;
    int ExpirationDelay = 0;
    TRowStyle LoanOverdue;
    TRowStyle OldLoan;
    TRowStyle MovieOverdue;
    TRowStyle MovieLoaned;
    TRowStyle MovieReserved;

    // BORROWER
    bool AutomaticBorrowerCreation = false;
    bool BorrowerLoanColor = false;
    int LoanLimit = 0;
    bool ReminderEmails = false;
    int DelayBeforeReminder = 1;
    bool MultipleReminder = false;
    int DelayMultipleReminder = 7;
    bool AutomaticReminder = false;
    bool ReminderSummary = false;
    QString ReminderSimpleTitle;
    // ReminderSimpleBodyNb, then one key per line; a missing or negative count gives the default.
    QStringList ReminderSimpleBody;
    QString ReminderMultipleTitle;
    QStringList ReminderMultipleBody;
    QString ReminderServer;
    QString ReminderPort = QStringLiteral("25");
    QString ReminderUser;
    // Lives in the secret store (the desktop keyring), see setSecretStore().
    QString ReminderPassword;
    bool ReminderUseTLS = false;
    QString ReminderName;
    QString ReminderEmail;
    bool ReminderCopy = false;
    // A PEM certificate file to trust as the mail server's only authority (a self-signed server);
    // empty: the system's authorities. The host name is checked either way.
    QString ReminderCertificate;
    QString SharedDatabase;

    // LANGUAGE: the chosen translation; empty for the built-in French.
    QString Language;

    // WEBSERVICES
    // The web lookup's source: 0 Wikidata, 1 TMDb, 2 the product service (of the WebService site).
    int LookupSource = 0;
    int WebService = 0;
    int MainCurrency = 0;
    bool LastRates = false;
    bool DetailedMode = true;
    bool AutomaticSearch = false;
    bool ReplaceExistingValues = false;
    bool IncludeAuthor = false;
    bool DeleteSpaces = false;
    bool ReplaceExistingFiles = false;
    QString ProxyServer;
    QString ProxyPort;
    QString ProxyUser;
    // Lives in the secret store like ReminderPassword.
    QString ProxyPassword;

    // INTERNAL
    QString MovieDatabase;
    // Days of use before this run; the file receives this plus the time of the run.
    double UseDuration = 0;
    QString LastFolder;
    bool SearchByCode = false;
    bool ForceIeHttpMethod = false;
    bool SignatureAmazon = true;
    bool FilterLogicalOperator = true;

    // PICTUREGRID
    bool MoviesPictureGrid = false;
    bool ArtistsPictureGrid = false;
    bool MoviesSearchPictureGrid = false;

    // RECT: the window fills these with its current bounds before reading, so that a missing key
    // keeps them, and before writing.
    bool Maximized = false;
    TWindowRect MainRect;
    TWindowRect MovieSplitRect;
    TWindowRect ArtistSplitRect;
    TWindowRect Artist2SplitRect;
    TWindowRect LoanSplitRect;
    TWindowRect BorrowerSplitRect;
    TWindowRect Borrower2SplitRect;
    TWindowRect MovieSearchSplitRect;

    // RECENT: Database1 to Database5, "<Aucune>" for an empty entry.
    QStringList RecentDatabases;

    // IMPORT: the fields the web lookup may fill.
    bool Format = true;
    bool Characteristics = true;
    bool EANCode = true;
    bool Duration = true;
    bool RegionCode = true;
    bool TheatricalYear = true;
    bool PublisherYear = true;
    bool Publisher = true;
    bool Cost = true;
    bool Comments = true;
    bool Pictures = true;
    bool Links = true;
    bool Dimensions = true;
    bool Weight = true;
    bool Artists = true;
    bool DiscNb = true;
    bool AspectRatio = true;
    bool Languages = true;
    bool Subtitles = true;

    // LOCK
    bool LockMovieDatabase = false;
    bool LockArtistDatabase = false;
    bool LockLoanDatabase = false;
    bool LockBorrowerDatabase = false;
    bool LockPrint = false;
    bool LockImportExport = false;
    bool LockOptions = false;
    // A salted PBKDF2-HMAC-SHA256 hash of the password, empty for none; see setLockPassword().
    QString LockPassword;
    bool LockAutomaticLock = true;
    bool LockActive = false;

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
    void setSecretStore(TSecretStore *store) { m_secrets = store; }
    TSecretStore *secretStore() const { return m_secrets; }
    // The keys of the passwords the settings file keeps.
    const QStringList &secretsInSettingsFile() const { return m_secretsInFile; }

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

    // Light tint of a colour (the GRADIANT defaults): each channel moved towards white.
    static TColor lightTint(TColor color);
    static QString noDatabaseText();
    // The settings file a program in that folder uses, when one exists: the one beside the program,
    // unless that folder cannot be written and the per-user one exists; else the per-user one.
    static QString existingSettingsFile(const QString &programFolder);
    static QStringList defaultReminderSimpleBody();
    static QStringList defaultReminderMultipleBody();

private:
    bool locateSettingsFile();
    void chooseLanguage();
    bool proposePictureFolders(TUserPrompts &prompts, const QString &folder);
    void checkWriteAccess(TUserPrompts &prompts);
    bool askMissingFolder(TUserPrompts &prompts, QString &folder, QString *former,
                          const std::function<QString(const QString &)> &question,
                          const QString &chooserPrompt);
    void loadSecrets(TUserPrompts &prompts);
    void saveSecrets(TUserPrompts &prompts);
    bool storeSecret(const QString &key, const QString &value, QString *error);
    void tellSecretsRefused(TUserPrompts &prompts, const QStringList &keptInFile, const QStringList &lost,
                            const QString &reason);

    TSettingsStart m_start;
    QDateTime m_startTime;
    bool m_accessChecked = false;
    bool m_saveDeclined = false;
    TSecretStore *m_secrets = nullptr;
    QStringList m_secretsInFile;
    // The value the store holds for each password as last read or written; missing when unknown.
    QHash<QString, QString> m_storedSecrets;
    bool m_secretsRefusalTold = false;
};
