#pragma once
// The one settings object of the program: the user's preferences (named after their keys in the
// settings file), the header settings of the open movie database, the program's folders and the
// current database file names. A bare second object serves a second database opened for a
// transfer; it only receives that file's header.
#include "tdatabaseheader.h"
#include "trowstyle.h"

#include <QString>
#include <QStringList>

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

    // MISCELLANEOUS
    bool LastNameFirst = true;
    int LastNameCaseLetter = 0;
    int FirstNameCaseLetter = 0;
    int NickNameCaseLetter = 0;
    int RoleCaseLetter = 0;
    QString Currency = QStringLiteral("€");
    bool BackupDatabases = true;
    bool DriveSubstitution = false;

    // GRAPHICS
    QString MoviePictureFolder;
    QString ArtistPictureFolder;

    // LINKS
    QString FixedFolder;
    int LinksStorage = 0;
    bool CheckExternalLinks = true;
    bool NoWarning = false;

    // LOAN
    bool ColorMovie = true;
    bool Reservation = false;
    int ExpirationDelay = 0;
    TRowStyle MovieOverdue;
    TRowStyle MovieLoaned;
    TRowStyle MovieReserved;

    // INTERNAL
    QString MovieDatabase;

    // RECENT: Database1 to Database5, "<Aucune>" for an empty entry.
    QStringList RecentDatabases;

    // Header settings of the open movie database.
    TDatabaseHeader Header;

    // Folder of the program, ending with "/".
    QString programFolder;
    // The loan file of the current movie database (same path, extension ".PRE").
    QString loanDatabase;
    // The open movie database differs from its file.
    bool databaseModified = false;
    // A MoviePictureFolder that was missing at start and replaced, for link repairs.
    QString formerMoviePictureFolder;

    // DatabasePictureFolder when set, else MoviePictureFolder.
    QString moviePictureFolder() const;
    // Sets the current movie file and derives the loan file from it; an empty path clears both.
    void setMovieDatabase(const QString &path);
    // Puts the path first in the recent databases, dropping its older entry; five entries at most.
    void addRecentDatabase(const QString &path);
    // The key of a recent entry for duplicate detection: its folder made absolute.
    QString recentDatabaseKey(const QString &path) const;

    static QString noDatabaseText();
};
