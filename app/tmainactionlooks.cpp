/*
 * Holds how every command of the main window looks and hands that look out by command name. build
 * writes the rows once, all keeps them in a function-local static, and find indexes them by name
 * in a second static hash of pointers into that same list. Commands with no row of their own
 * borrow the row of a movie or loan command through the prefix pairs of sharedLooks. icon and
 * ownIcon turn a row into a QIcon. apply gives an action the icon and translated hints of its row,
 * and leaves an action with no row untouched.
 */
#include "tmainactionlooks.h"

#include "thint.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>

namespace {

// Rows follow the field order of TMainActionLook: object name, theme icon name, own picture name,
// hint. Several commands share one own picture (every print row uses "print", every import row
// "import"), so the own name is no key. The recent-database rows carry no hint, so apply gives
// them an icon only. The search tab has rows only for the search and its clearing; its other
// commands, the artist's movies' and the borrower's loans' are covered by find's prefix pairs.
QList<TMainActionLook> build()
{
    // The hints are not wrapped in a translation macro here; apply looks them up with the context
    // "TMain". Each row's hint text is therefore the key that a translation must match exactly,
    // and editing it here detaches it from its existing translation.
    return {
        {"actFileNew", "document-new", "document-new", "Nouvelle base|Crée une nouvelle base de films vide"},
        {"actFileOpen", "document-open", "document-open", "Ouvrir une base|Ouvre une base de films existante"},
        {"actFileMerge", "", "merge", "Fusionner une base|Ajoute les films d'une autre base à la base courante"},
        {"actFileBackup", "", "backup",
         "Sauvegarder les bases|Copie toutes les bases de données dans un répertoire de sauvegarde"},
        {"actFileRecentBase1", "document-open-recent", "recent", ""},
        {"actFileRecentBase2", "document-open-recent", "recent", ""},
        {"actFileRecentBase3", "document-open-recent", "recent", ""},
        {"actFileRecentBase4", "document-open-recent", "recent", ""},
        {"actFileRecentBase5", "document-open-recent", "recent", ""},
        {"actFileRecentManage", "", "databases",
         "Bases récentes|Affiche la liste des bases récentes pour en ouvrir une ou les gérer"},
        {"actFileSave", "document-save", "save", "Enregistrer la base|Enregistre la base de films et la base des prêts"},
        {"actFileSaveAs", "document-save-as", "save-as", "Enregistrer sous|Enregistre la base de films sous un nouveau nom"},
        {"actFileImportMovieDatabase", "", "import", "Importer des films|Importe des films d'un fichier texte, CSV ou XML"},
        {"actFileImportArtistDatabase", "", "import",
         "Importer des artistes|Importe des artistes d'un fichier texte, CSV ou XML"},
        {"actFileImportLoanDatabase", "", "import", "Importer des prêts|Importe des prêts d'un fichier texte, CSV ou XML"},
        {"actFileImportBorrowerDatabase", "", "import",
         "Importer des emprunteurs|Importe des emprunteurs d'un fichier texte, CSV ou XML"},
        {"actFileExportMovieDatabase", "", "export", "Exporter les films|Exporte la base des films dans un fichier"},
        {"actFileExportMovieSelection", "", "export",
         "Exporter la sélection|Exporte les films du résultat de la recherche dans un fichier"},
        {"actFileExportArtistDatabase", "", "export", "Exporter les artistes|Exporte la base des artistes dans un fichier"},
        {"actFileExportLoanDatabase", "", "export", "Exporter les prêts|Exporte la base des prêts dans un fichier"},
        {"actFileExportBorrowerDatabase", "", "export",
         "Exporter les emprunteurs|Exporte la base des emprunteurs dans un fichier"},
        {"actFilePrintMovie", "document-print", "print", "Imprimer les films|Imprime la liste des films"},
        {"actFilePrintMovieSelection", "document-print", "print",
         "Imprimer la sélection|Imprime la liste des films du résultat de la recherche"},
        {"actFilePrintArtist", "document-print", "print", "Imprimer les artistes|Imprime la liste des artistes"},
        {"actFilePrintLoan", "document-print", "print", "Imprimer les prêts|Imprime la liste des prêts"},
        {"actFilePrintBorrower", "document-print", "print", "Imprimer les emprunteurs|Imprime la liste des emprunteurs"},
        {"actFilePrintDatabase", "document-print", "print", "Imprimer la liste|Imprime la liste de l'onglet courant"},
        {"actFileInformations", "", "statistics", "Informations|Affiche les statistiques des bases"},
        {"actFileLockDatabases", "", "lock", "Verrouiller|Verrouille les bases par un mot de passe"},
        {"actFileUnlockDatabases", "", "unlock", "Déverrouiller|Déverrouille les bases avec le mot de passe"},
        {"actFileQuitWithoutSaving", "", "quit-nosave",
         "Quitter sans sauver|Ferme le programme sans enregistrer les bases"},
        {"actFileQuit", "application-exit", "quit", "Quitter|Enregistre les bases et ferme le programme"},

        {"actMovieAdd", "", "movie-add", "Ajouter un film|Ajoute un nouveau film à la base"},
        {"actMovieImport", "", "web-import",
         "Importer un film|Ajoute un nouveau film à partir d'une recherche sur Internet"},
        {"actMovieDelete", "edit-delete", "delete", "Enlever les films|Enlève les films sélectionnés de la base"},
        {"actMovieUpdate", "document-properties", "edit", "Modifier les films|Modifie les films sélectionnés"},
        {"actMovieDuplicate", "edit-copy", "duplicate", "Dupliquer les films|Ajoute une copie des films sélectionnés"},
        {"actMovieTransfer", "document-send", "transfer",
         "Transférer les films|Transfère les films sélectionnés dans une autre base"},
        {"actMoviePrint", "document-print", "print", "Imprimer la fiche|Imprime la fiche des films sélectionnés"},
        {"actMoviePictureShowBadLinks", "", "picture-check",
         "Voir les liens invalides|Affiche d'une autre couleur les films dont une image est introuvable"},
        {"actMoviePictureRepairBadLinks", "", "picture-repair",
         "Réparer les liens invalides|Recherche les images introuvables des films et répare leurs liens"},
        {"actMoviePictureDeleteBadLinks", "", "picture-remove",
         "Supprimer les liens invalides|Supprime des films les liens vers des images introuvables"},
        {"actMoviePictureDeleteAllLinks", "", "picture-clear",
         "Supprimer tous les liens|Supprime les liens de toutes les images des films"},
        {"actMovieLoan", "", "lend", "Prêter|Prête les films sélectionnés à un emprunteur"},
        {"actMovieLoanEdit", "document-properties", "edit", "Modifier le prêt|Modifie le prêt des films sélectionnés"},
        {"actMovieLoanClose", "", "loan-close",
         "Clôturer le prêt|Clôture à la date du jour le prêt des films sélectionnés"},
        {"actMovieReserve", "", "reserve", "Réserver|Réserve les films sélectionnés pour un emprunteur"},
        {"actMovieCancelReservation", "", "reserve-cancel",
         "Annuler la réservation|Annule la réservation des films sélectionnés"},
        {"actMovieDeleteAll", "edit-clear", "clear-all", "Effacer tous les films|Enlève tous les films de la base"},

        {"actArtistAdd", "", "artist-add", "Ajouter un artiste|Ajoute un nouvel artiste à la base"},
        {"actArtistDelete", "edit-delete", "delete", "Enlever les artistes|Enlève les artistes sélectionnés de la base"},
        {"actArtistUpdate", "document-properties", "edit", "Modifier les artistes|Modifie les artistes sélectionnés"},
        {"actArtistPictureShowBadLinks", "", "picture-check",
         "Voir les liens invalides|Affiche d'une autre couleur les artistes dont une image est introuvable"},
        {"actArtistPictureRepairBadLinks", "", "picture-repair",
         "Réparer les liens invalides|Recherche les images introuvables des artistes et répare leurs liens"},
        {"actArtistPictureDeleteBadLinks", "", "picture-remove",
         "Supprimer les liens invalides|Supprime des artistes les liens vers des images introuvables"},
        {"actArtistPictureDeleteAllLinks", "", "picture-clear",
         "Supprimer tous les liens|Supprime les liens de toutes les images des artistes"},
        {"actArtistCreateDatabase", "", "artist-fill",
         "Remplir la base|Ajoute à la base des artistes ceux des films de la base courante"},
        {"actArtistPurgeDatabase", "", "artist-purge",
         "Purger la base|Enlève les artistes dont aucune information n'est renseignée"},
        {"actArtistImport", "", "web-import",
         "Importer un film de l'artiste|Ajoute un film de l'artiste courant à partir d'une recherche sur Internet"},
        {"actArtistDeleteAll", "edit-clear", "clear-all", "Effacer tous les artistes|Enlève tous les artistes de la base"},

        {"actLoanAdd", "", "loan-add", "Ajouter un prêt|Ajoute un nouveau prêt à la base"},
        {"actLoanDelete", "edit-delete", "delete", "Enlever les prêts|Enlève les prêts sélectionnés de la base"},
        {"actLoanUpdate", "document-properties", "edit", "Modifier les prêts|Modifie les prêts sélectionnés"},
        {"actLoanClose", "", "loan-close", "Clôturer les prêts|Clôture à la date du jour les prêts sélectionnés"},
        {"actLoanSendReminders", "mail-send", "mail-send",
         "Envoyer les relances|Envoie un courriel de relance aux emprunteurs en retard"},
        {"actLoanDeleteAll", "edit-clear", "clear-all", "Effacer tous les prêts|Enlève tous les prêts de la base"},

        {"actBorrowerAdd", "", "borrower-add", "Ajouter un emprunteur|Ajoute un nouvel emprunteur à la base"},
        {"actBorrowerDelete", "edit-delete", "delete",
         "Enlever les emprunteurs|Enlève les emprunteurs sélectionnés de la base"},
        {"actBorrowerUpdate", "document-properties", "edit", "Modifier les emprunteurs|Modifie les emprunteurs sélectionnés"},
        {"actBorrowerCloseLoans", "", "loan-close",
         "Clôturer les prêts|Clôture à la date du jour les prêts en cours des emprunteurs sélectionnés"},
        {"actBorrowerSendReminder", "mail-send", "mail-send",
         "Envoyer une relance|Envoie un courriel de relance aux emprunteurs sélectionnés"},
        {"actBorrowerDeleteAll", "edit-clear", "clear-all",
         "Effacer tous les emprunteurs|Enlève tous les emprunteurs de la base"},

        {"actMovieSearchSearchMovie", "edit-find", "search", "Rechercher des films|Recherche des films selon plusieurs critères"},
        {"actMovieSearchDeleteAll", "edit-clear", "clear-all", "Effacer la recherche|Vide le résultat de la recherche"},

        {"actMiscellaneousReplace", "edit-find-replace", "replace", "Remplacer|Remplace un texte par un autre dans les bases"},
        {"actMiscellaneousResetDimensions", "", "resize",
         "Rétablir les dimensions|Rétablit au prochain lancement les dimensions par défaut de la fenêtre principale"},
        {"actMiscellaneousOptions", "preferences-system", "options", "Options|Modifie les options du programme"},
        {"actMiscellaneousBonus", "", "bonus", "Gestion des bonus|Modifie la liste des bonus proposés pour les films"},

        {"actHelpHelp", "help-contents", "help", "Aide|Affiche l'aide du programme"},
        {"actHelpShowMainPage", "internet-web-browser", "globe", "Site web|Ouvre le site web dans le navigateur"},
        {"actHelpShowSoftwarePage", "", "web-page", "Page de Vido'Rama|Ouvre la page de Vido'Rama dans le navigateur"},
        {"actHelpShowDonationPage", "", "donation", "Faire un don|Ouvre la page des dons dans le navigateur"},
        {"actHelpCheckUpdates", "system-software-update", "update",
         "Mises à jour|Vérifie si une nouvelle version du programme est disponible"},
        {"actHelpAbout", "help-about", "about", "À propos|Affiche la version du programme et son site web"},
    };
}

// The prefixes of the commands that do on their own grid what the movie or loan commands do on theirs.
const std::pair<const char *, const char *> sharedLooks[] = {
    {"actMovieSearch", "actMovie"}, {"actArtistMovie", "actMovie"}, {"actBorrowerLoan", "actLoan"}};

} // namespace

namespace TMainActionLooks {

// The table is built on the first call only; C++ runs a function-local static's initialiser once,
// even if first calls race. The returned reference stays valid for the whole run, which the
// pointers kept by find depend on.
const QList<TMainActionLook> &all()
{
    static const QList<TMainActionLook> looks = build();
    return looks;
}

const TMainActionLook *find(const QString &actionName)
{
    // Built on the first find from all(): the loop walks the static list by const reference, so
    // the stored pointers address the rows themselves and stay valid because that list never
    // changes. Were two rows to share a name, insert would keep the later one.
    static const QHash<QString, const TMainActionLook *> byName = [] {
        QHash<QString, const TMainActionLook *> names;
        for (const TMainActionLook &look : all())
            names.insert(QString::fromLatin1(look.name), &look);
        return names;
    }();
    // The exact name is tried before any prefix, so a row of its own wins. For example,
    // "actMovieSearchSearchMovie" finds its own row; the prefix rule would have rebuilt it as
    // "actMovieSearchMovie", which has no row.
    if (const TMainActionLook *look = byName.value(actionName))
        return look;
    // Prefixes are tried in the order of sharedLooks and the first match decides, even if the
    // rebuilt name has no row, in which case value() gives nullptr. Example:
    // "actMovieSearchUpdate" starts with "actMovieSearch" (14 characters), mid(14) is "Update",
    // and the row used is "actMovieUpdate"; "actBorrowerLoanClose" becomes "actLoanClose".
    for (const auto &[prefix, shared] : sharedLooks) {
        const QString variant = QString::fromLatin1(prefix);
        if (actionName.startsWith(variant))
            return byName.value(QString::fromLatin1(shared) + actionName.mid(variant.size()));
    }
    // Reached only by a name with no row that starts with none of the prefixes; apply then leaves
    // the action as it is.
    return nullptr;
}

// The picture is read from Qt's resource system under :/icons/, named after the row's own icon
// with ".svg" added, e.g. "delete" gives ":/icons/delete.svg".
QIcon ownIcon(const TMainActionLook &look)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(look.ownIcon)));
}

QIcon icon(const TMainActionLook &look)
{
    // A row with no theme name skips the theme lookup and uses the own picture alone.
    if (!*look.themeIcon)
        return ownIcon(look);
    // QIcon::fromTheme returns the current theme's icon of that name when the theme has one, and
    // the own picture passed as fallback otherwise.
    return QIcon::fromTheme(QLatin1String(look.themeIcon), ownIcon(look));
}

void apply(QAction &action)
{
    // The look is found by the action's object name, so that name must be set before apply is
    // called.
    const TMainActionLook *look = find(action.objectName());
    if (!look)
        return;
    action.setIcon(icon(*look));
    // An empty hint leaves the tooltip and status tip to whoever set them, as for the recent
    // databases, whose hint shows their path; only the icon is replaced.
    if (!*look->hint)
        return;
    // The translation is looked up on each call, so calling apply again after a language change
    // gives the action the hints of the new language.
    const QString hint = QCoreApplication::translate("TMain", look->hint);
    // The short part of the "short|long" hint becomes the tooltip; the long part becomes the
    // status tip, which QMainWindow shows in its status bar while the action is hovered in a menu.
    action.setToolTip(shortHint(hint));
    action.setStatusTip(longHint(hint));
}

} // namespace TMainActionLooks
