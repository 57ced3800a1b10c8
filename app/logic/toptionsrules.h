#pragma once
// The rules of the options dialog that need no window: the folder fields following a change of
// link storage, the checks made before the dialog may close, the picture moves offered then, the
// repair of the picture links against the folders typed, and the work done on the catalogue
// once the dialog closed with OK.
#include "tconfiguration.h"

#include <optional>

class TCatalogue;

// A check that refused OK: the warning shown and the control (by its name) that gets the focus.
struct TOptionsFailure
{
    QString message;
    QString field;
    bool operator==(const TOptionsFailure &) const = default;
};

// What the window still has to do after the catalogue took the new settings.
struct TOptionsOutcome
{
    bool languageChanged = false;
    // The quick filter's field choices or word operator changed: the filter runs again.
    bool quickFilterChanged = false;
};

namespace TOptionsRules {

// The folder in the form the link storage wants: absolute against the program folder (0) or
// relative to it (1); a folder that cannot be made relative keeps its absolute form.
QString folderForStorage(const QString &folder, int linksStorage, const QString &programFolder);
// The default loan duration typed enables the working days when it reads as a number above 0.
bool loanDurationEnablesDays(const QString &text);
// The program that owns a borrower file, by its name; empty for no file.
QString sharedDatabaseOwner(const QString &path);

// The checks before OK, in their order: the storage form of the folders, their existence, the
// reminder settings. perDatabaseFolder: the "Répertoire des images" box of the movie database.
std::optional<TOptionsFailure> check(const TConfiguration &edited, bool perDatabaseFolder);

// The picture moves offered when a pictures folder changed: false when the user cancelled one
// (the dialog stays open), with the field of the folder concerned.
bool movePictures(TCatalogue &catalogue, const TConfiguration &before, const TConfiguration &edited,
                  QString *field = nullptr);

// "Réparer les liens invalides": the movie pictures against the folder typed for the movie
// database, the artist pictures against the artist folder, one report for both.
void repairLinks(TCatalogue &catalogue, const QString &movieFolder, const QString &artistFolder);

// The catalogue's settings take the edited values; the databases follow what changed since the
// dialog opened (shared borrower file, display names, modes switched on, link storage, default
// labels) and every grid is refreshed.
TOptionsOutcome apply(TCatalogue &catalogue, const TConfiguration &opened, const TConfiguration &edited);

} // namespace TOptionsRules
