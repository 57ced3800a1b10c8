#pragma once
// The settings of the program grouped by the section of the settings file they live in, as plain
// values: a dialog or a feature reads and edits the group it needs. The fields are named after
// their keys; the defaults are those of a file that lacks the key. TConfiguration gathers them all
// with the settings file's reader and writer.
#include "trowstyle.h"

#include <QString>
#include <QStringList>

// A window or splitter rectangle as the RECT section stores it.
struct TWindowRect
{
    int Top = 0;
    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TWindowRect &) const = default;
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

// [GENERAL] Which databases the program shows, and how records are entered.
struct TGeneralSettings
{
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
};

// [MISCELLANEOUS] Names, quick filter, updates, backups and bonus names.
struct TMiscellaneousSettings
{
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
};

// [GRAPHICS] How grids and pictures look, and where pictures are found.
struct TGraphicsSettings
{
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
};

// [GRADIANT] The colours of the tabs and of the selection: each Color starts as the light tint of
// its ColorTo.
struct TGradientSettings
{
    TGradientSettings();

    // Light tint of a colour: each channel moved towards white.
    static TColor lightTint(TColor color);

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
};

// [LINKS] Where the fixed databases live and how links are stored.
struct TLinkSettings
{
    QString FixedFolder;
    int LinksStorage = 0;
    bool CheckExternalLinks = true;
    bool NoWarning = false;
};

// [PRINTING] How grids are printed.
struct TPrintSettings
{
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
};

// [ARTIST] Artist creation while movies are entered.
struct TArtistSettings
{
    TArtistSettings();

    static QString defaultCustomField();

    bool AutomaticDirectorCreation = false;
    bool AutomaticActorCreation = false;
    bool AutomaticScreenwriterCreation = false;
    bool AutomaticComposerCreation = false;
    bool AutomaticProducerCreation = false;
    bool AutomaticOtherCreation = false;
    QString ArtistCustomField;
    bool IgnoreExistingArtists = false;
};

// [LOAN] Loans: durations, opening days, reservations and their row styles.
struct TLoanSettings
{
    TLoanSettings();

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
};

// [BORROWER] Borrowers and the reminders sent to them by e-mail.
struct TBorrowerSettings
{
    TBorrowerSettings();

    static QStringList defaultReminderSimpleBody();
    static QStringList defaultReminderMultipleBody();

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
    // Lives in the secret store (the desktop keyring), see TConfiguration::setSecretStore().
    QString ReminderPassword;
    bool ReminderUseTLS = false;
    QString ReminderName;
    QString ReminderEmail;
    bool ReminderCopy = false;
    // A PEM certificate file to trust as the mail server's only authority (a self-signed server);
    // empty: the system's authorities. The host name is checked either way.
    QString ReminderCertificate;
    QString SharedDatabase;
};

// [LANGUAGE]
struct TLanguageSettings
{
    // The chosen translation; empty for the built-in French.
    QString Language;
};

// [WEBSERVICES] The web lookup and the proxy.
struct TOnlineSettings
{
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
};

// [INTERNAL] What the program keeps between runs for itself.
struct TInternalSettings
{
    QString MovieDatabase;
    // Days of use before this run; the file receives this plus the time of the run.
    double UseDuration = 0;
    QString LastFolder;
    bool SearchByCode = false;
    bool ForceIeHttpMethod = false;
    bool SignatureAmazon = true;
    bool FilterLogicalOperator = true;
};

// [PICTUREGRID] Which grids show pictures in place of rows.
struct TPictureGridSettings
{
    bool MoviesPictureGrid = false;
    bool ArtistsPictureGrid = false;
    bool MoviesSearchPictureGrid = false;
};

// [RECT] The window and its splitters: the window fills these with its current bounds before
// reading, so that a missing key keeps them, and before writing.
struct TWindowSettings
{
    bool Maximized = false;
    TWindowRect MainRect;
    TWindowRect MovieSplitRect;
    TWindowRect ArtistSplitRect;
    TWindowRect Artist2SplitRect;
    TWindowRect LoanSplitRect;
    TWindowRect BorrowerSplitRect;
    TWindowRect Borrower2SplitRect;
    TWindowRect MovieSearchSplitRect;
};

// [RECENT] The recent databases: Database1 to Database5, "<Aucune>" for an empty entry.
struct TRecentSettings
{
    TRecentSettings();

    static QString noDatabaseText();

    QStringList RecentDatabases;
};

// [IMPORT] The fields the web lookup may fill.
struct TLookupFieldSettings
{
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
};

// [LOCK] What the lock protects, and its password.
struct TLockSettings
{
    bool LockMovieDatabase = false;
    bool LockArtistDatabase = false;
    bool LockLoanDatabase = false;
    bool LockBorrowerDatabase = false;
    bool LockPrint = false;
    bool LockImportExport = false;
    bool LockOptions = false;
    // A salted PBKDF2-HMAC-SHA256 hash of the password, empty for none; see
    // TConfiguration::setLockPassword().
    QString LockPassword;
    bool LockAutomaticLock = true;
    bool LockActive = false;
};
