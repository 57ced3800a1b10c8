/*
 * Holds the window-free rules behind the options dialog. check validates an edited configuration,
 * first the form of every folder and then whether it exists, then the reminder mail settings.
 * movePictures and repairLinks act on picture files when folders change. apply copies the edited
 * values into the catalogue's live settings. The anonymous helpers serve these: folderFields fixes
 * the order of the folder checks, the two *Changed comparisons decide which refreshes apply runs,
 * and convertLinkStorage rewrites links and the database path when the storage form changes. apply
 * measures changes against the configuration as the dialog opened, so it needs that copy and not
 * the live settings.
 */
#include "toptionsrules.h"

#include "tcatalogue.h"
#include "tformat.h"
#include "tpaths.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Uses the TOptionsRules context, the same one convertLinkStorage passes by hand, so all texts of
// this file share one translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TOptionsRules", text);
}

// Pairs a folder value with the name of the control that takes the focus when that folder fails.
// field always points at a string literal, so it needs no ownership.
struct TFolderField
{
    QString value;
    const char *field;
};

// The folder fields in the order the checks take them.
QList<TFolderField> folderFields(const TConfiguration &edited, bool perDatabaseFolder)
{
    QList<TFolderField> fields;
    // The per-database folder joins the list only when its box is in use; otherwise its value is
    // checked neither for form nor for existence.
    if (perDatabaseFolder)
        fields.append({edited.Header.DatabasePictureFolder, "zdsMovieDatabaseFolder"});
    fields.append({edited.MoviePictureFolder, "zdsMoviePicturesFolder"});
    fields.append({edited.ArtistPictureFolder, "zdsArtistPicturesFolder"});
    fields.append({edited.FixedFolder, "zdsFixedFolder"});
    return fields;
}

// Returns true when at least one line holds more than whitespace. An empty list, or one of blank
// lines, counts as unfilled, so such a reminder body fails check.
bool filled(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            return true;
    }
    return false;
}

// Any change to name order or to the case letters of first, last, nick names or roles can leave
// every computed display name stale.
bool nameSettingsChanged(const TConfiguration &a, const TConfiguration &b)
{
    return a.LastNameFirst != b.LastNameFirst || a.FirstNameCaseLetter != b.FirstNameCaseLetter ||
           a.LastNameCaseLetter != b.LastNameCaseLetter || a.NickNameCaseLetter != b.NickNameCaseLetter ||
           a.RoleCaseLetter != b.RoleCaseLetter;
}

bool quickFilterSettingsChanged(const TConfiguration &a, const TConfiguration &b)
{
    return a.FullNameFilter != b.FullNameFilter || a.TitleFilter != b.TitleFilter ||
           a.CommentsFilter != b.CommentsFilter || a.KeywordFilter != b.KeywordFilter ||
           a.AllFilter != b.AllFilter || a.FilterLogicalOperator != b.FilterLogicalOperator;
}

// Runs in a fixed order: movies first, then the search and artist-movie lists rebuilt from them,
// then borrowers, then loans. Each borrower's last name is set again to its own value so the
// setter runs under the new settings. A loan with no movie keeps its director untouched.
void rebuildDisplayNames(TCatalogue &c)
{
    for (const auto &movie : c.movies)
        movie->rebuildDisplayNames();
    c.search.refreshFromSources();
    c.artistMovies.refreshFromSources();
    for (const auto &borrower : c.borrowers)
        borrower->SetLastName(borrower->LastName());
    for (const auto &loan : c.loans) {
        loan->rebuildDisplayNames();
        if (TMovie *movie = loan->Movie)
            loan->SetMovieDirector(movie->Director());
    }
    c.artistDatabase.recomputeDisplayNames();
}

// Converts stored links only after a Yes. On Yes, the movie and artist pictures share one counters
// object, so a single report covers both. The movie database path is re-formed whatever the
// answer.
void convertLinkStorage(TCatalogue &c, int linksStorage)
{
    TConfiguration &settings = c.settings();
    const TPromptAnswer answer = c.prompts().ask(
        TPromptKind::Confirmation, TPromptButtons::YesNo,
        QCoreApplication::translate("TOptionsRules", "Souhaitez-vous appliquer aux bases en mémoire le changement de stockage des liens externes ?"));
    if (answer == TPromptAnswer::Yes) {
        TMoviePictures::Counters counters = c.pictures.convertLinkStorage(linksStorage);
        for (const auto &artist : c.artists) {
            for (int i = 0; i < artist->Pictures.count(); ++i) {
                const QString picture = artist->Pictures.at(i);
                const QString converted =
                    TMoviePictures::convertLink(picture, linksStorage, settings.programFolder, counters);
                // Only entries whose converted form differs are written back.
                if (converted != picture)
                    artist->Pictures.put(i, converted);
            }
        }
        c.pictures.reportRepair({counters.converted, counters.failed}, counters.alreadyRight);
    }
    // No movie database named means no path to re-form.
    if (settings.MovieDatabase.isEmpty())
        return;
    QString database = TPaths::makeAbsolute(settings.MovieDatabase, settings.programFolder);
    if (linksStorage == 1) {
        const QString relative = TPaths::makeRelative(database, settings.programFolder);
        // An empty relative form means the database cannot be reached relative to the program
        // folder. The path then stays absolute and the user is warned.
        if (relative.isEmpty())
            c.prompts().tell(
                TPromptKind::Warning,
                FormatText(QCoreApplication::translate("TOptionsRules", "Le chemin d'accès vers la base de films ne permet pas un stockage relatif.\r\n"
                              "Pour continuer à utiliser Vido'Rama de cette manière, il est fortement conseillé \r\n"
                              "de choisir un autre emplacement situé sur le même lecteur que le logiciel (%s)."),
                           {settings.programFolder}));
        else
            database = relative;
    }
    settings.setMovieDatabase(database);
}

} // namespace

namespace TOptionsRules {

// Returns an empty folder unchanged. Storage 0 gives the absolute form with a trailing separator.
// Storage 1 keeps a folder already relative exactly as typed, with no separator added. Otherwise
// it takes the relative form with a separator, or the absolute form when no relative form exists.
QString folderForStorage(const QString &folder, int linksStorage, const QString &programFolder)
{
    if (folder.isEmpty())
        return folder;
    const QString absolute = TPaths::withTrailingSeparator(TPaths::makeAbsolute(folder, programFolder));
    if (linksStorage != 1)
        return absolute;
    if (TPaths::isRelative(folder))
        return folder;
    const QString relative = TPaths::makeRelative(absolute, programFolder);
    return relative.isEmpty() ? absolute : TPaths::withTrailingSeparator(relative);
}

// "  15 " reads as 15 and gives true; "0", "-3", "abc" and an empty text give false.
bool loanDurationEnablesDays(const QString &text)
{
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    return ok && days > 0;
}

QString sharedDatabaseOwner(const QString &path)
{
    // An empty path returns empty without asking programName.
    return path.isEmpty() ? QString() : TBorrowerDatabase::programName(path);
}

// Runs in two passes over the same list, so a folder of the wrong form anywhere is reported before
// a missing folder earlier in the list. Storage 1 requires relative folders and any other value
// requires absolute ones. The reminder check applies only while reminder emails are on; one empty
// title, body, server, port, name or address is enough to refuse, with the focus on the templates
// button.
std::optional<TOptionsFailure> check(const TConfiguration &edited, bool perDatabaseFolder)
{
    const QList<TFolderField> folders = folderFields(edited, perDatabaseFolder);
    for (const TFolderField &folder : folders) {
        const bool relative = TPaths::isRelative(folder.value);
        if (edited.LinksStorage == 1 && !relative)
            return TOptionsFailure{tr("Le répertoire doit être relatif pour que le stockage des liens soit opérationnel"),
                                   QLatin1String(folder.field)};
        if (edited.LinksStorage != 1 && relative)
            return TOptionsFailure{tr("Le répertoire doit être absolu pour que le stockage des liens soit opérationnel"),
                                   QLatin1String(folder.field)};
    }
    for (const TFolderField &folder : folders) {
        // An empty folder fails here even when it passed the form check.
        if (folder.value.isEmpty() || !TPaths::folderExists(folder.value, edited.programFolder))
            return TOptionsFailure{tr("Le répertoire est introuvable"), QLatin1String(folder.field)};
    }
    if (edited.ReminderEmails &&
        (edited.ReminderSimpleTitle.isEmpty() || edited.ReminderMultipleTitle.isEmpty() ||
         !filled(edited.ReminderSimpleBody) || !filled(edited.ReminderMultipleBody) || edited.ReminderServer.isEmpty() ||
         edited.ReminderPort.isEmpty() || edited.ReminderName.isEmpty() || edited.ReminderEmail.isEmpty()))
        return TOptionsFailure{
            tr("Vous ne pouvez activer les courriels de relance sans avoir configuré au préalable les modèles de "
               "courriel et le serveur SMTP à utiliser.\r\nUtilisez le bouton 'Modèles' pour accéder à ces "
               "paramètres."),
            QStringLiteral("btnEditEmailTemplates")};
    return std::nullopt;
}

bool movePictures(TCatalogue &catalogue, const TConfiguration &before, const TConfiguration &edited, QString *field)
{
    // Compares the absolute forms without regard to case, so a relative "Images" and its absolute
    // spelling in other letters count as the same folder.
    const auto same = [&](const QString &a, const QString &b) {
        return folderForStorage(a, 0, edited.programFolder).compare(folderForStorage(b, 0, edited.programFolder),
                                                                    Qt::CaseInsensitive) == 0;
    };
    // Artist pictures move first; a refusal there returns before any movie picture moves.
    if (!same(before.ArtistPictureFolder, edited.ArtistPictureFolder) &&
        !catalogue.artistDatabase.movePictures(before.ArtistPictureFolder, edited.ArtistPictureFolder)) {
        if (field)
            *field = QStringLiteral("zdsArtistPicturesFolder");
        return false;
    }
    const bool perDatabase = !edited.Header.DatabasePictureFolder.isEmpty();
    const QString oldFolder = before.moviePictureFolder();
    const QString newFolder = edited.moviePictureFolder();
    if (same(oldFolder, newFolder))
        return true;
    // Without a per-database folder, an unchanged general movie folder also means nothing to move.
    if (!perDatabase && same(before.MoviePictureFolder, edited.MoviePictureFolder))
        return true;
    if (!catalogue.pictures.movePictures(oldFolder, newFolder, perDatabase)) {
        if (field)
            *field = perDatabase ? QStringLiteral("zdsMovieDatabaseFolder") : QStringLiteral("zdsMoviePicturesFolder");
        return false;
    }
    return true;
}

void repairLinks(TCatalogue &catalogue, const QString &movieFolder, const QString &artistFolder)
{
    int alreadyValid = 0;
    // alreadyValid is passed by reference to both repairs, so it adds up the valid links of movies
    // and artists.
    TLinkCounters counters = catalogue.pictures.repairAgainst(movieFolder, alreadyValid);
    const TLinkCounters artists = catalogue.artistDatabase.repairPicturesAgainst(artistFolder, alreadyValid);
    counters.fixed += artists.fixed;
    counters.invalid += artists.invalid;
    catalogue.pictures.reportRepair(counters, alreadyValid);
}

TOptionsOutcome apply(TCatalogue &catalogue, const TConfiguration &opened, const TConfiguration &edited)
{
    TConfiguration &settings = catalogue.settings();
    // Copies the configuration as opened, since the comparisons below must not see the live
    // settings change under them.
    const TConfiguration before = opened;
    TOptionsOutcome outcome;

    // The borrowers are saved to the file they came from before the new one is read.
    const bool databaseModified = settings.databaseModified;
    // The header is taken from the live settings before they are overwritten, so a header change
    // is measured against the loaded base, not against the opened copy.
    const TDatabaseHeader header = settings.Header;
    settings = edited;
    settings.databaseModified = databaseModified;
    // The old shared file is put back before changeSharedDatabase runs, so the borrowers can be
    // saved to their own file first. A changed file takes precedence; the borrower-mode call runs
    // only when the file stayed the same.
    settings.SharedDatabase = before.SharedDatabase;
    if (edited.SharedDatabase != before.SharedDatabase)
        catalogue.borrowerDatabase.changeSharedDatabase(edited.SharedDatabase);
    else if (!before.BorrowerMode && settings.BorrowerMode)
        catalogue.borrowerDatabase.borrowerModeSwitchedOn();

    if (nameSettingsChanged(before, settings))
        rebuildDisplayNames(catalogue);

    // Artists are filled from the movies only when artist mode has just been switched on and none
    // are loaded.
    if (!before.ArtistMode && settings.ArtistMode && catalogue.artists.isEmpty())
        catalogue.artistDatabase.fillFromMovies();
    // Loans are read only when loan mode has just been switched on, none are in memory and a loan
    // file is named.
    if (!before.LoanMode && settings.LoanMode && catalogue.loans.isEmpty() && !settings.loanDatabase.isEmpty())
        catalogue.readLoans(settings.loanDatabase, false);

    if (before.LinksStorage != settings.LinksStorage)
        convertLinkStorage(catalogue, settings.LinksStorage);

    const TDefaultTexts defaults = TDefaultTexts::current();
    // Empty labels get their defaults before the header comparison, so a label that was empty in
    // the loaded base and now gets a default marks the base as modified.
    if (settings.Header.PublisherLabel.isEmpty())
        settings.Header.PublisherLabel = defaults.publisherLabel;
    if (settings.ArtistCustomField.isEmpty())
        settings.ArtistCustomField = defaults.artistCustomField;
    // The description, flags, custom field, default location and pictures folder travel in the movie
    // file's header: a change there is a change of the base, saved with it.
    if (settings.Header != header)
        settings.databaseModified = true;

    // The fixed folder always ends with a separator, whatever was typed.
    settings.FixedFolder = TPaths::withTrailingSeparator(settings.FixedFolder);
    outcome.languageChanged = before.Language != settings.Language;
    outcome.quickFilterChanged = quickFilterSettingsChanged(before, settings);
    // Called last, after every setting above is final.
    catalogue.settingsChanged();
    return outcome;
}

} // namespace TOptionsRules
