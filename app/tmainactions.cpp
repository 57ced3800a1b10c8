#include "tmainactions.h"

namespace {

const char *const fileMenu = "&Fichier";
const char *const movieMenu = "F&ilm";
const char *const artistMenu = "&Artiste";
const char *const loanMenu = "&Prêt";
const char *const borrowerMenu = "&Emprunteur";
const char *const searchMenu = "&Recherche";
const char *const miscMenu = "Di&vers";
const char *const helpMenu = "Ai&de";
const char *const popupOnly = "";

QList<TMainActionSpec> build()
{
    QList<TMainActionSpec> specs = {
        {"actFileNew", "&Nouveau", "", fileMenu, ""},
        {"actFileOpen", "&Ouvrir...", "F3", fileMenu, ""},
        {"actFileMerge", "&Fusionner...", "", fileMenu, ""},
        {"actFileBackup", "Sauvegarder...", "", fileMenu, ""},
        {"actFileRecentBase1", "", "", fileMenu, "", true},
        {"actFileRecentBase2", "", "", fileMenu, ""},
        {"actFileRecentBase3", "", "", fileMenu, ""},
        {"actFileRecentBase4", "", "", fileMenu, ""},
        {"actFileRecentBase5", "", "", fileMenu, ""},
        {"actFileRecentManage", "Gérer les bases récentes...", "Shift+F3", fileMenu, ""},
        {"actFileSave", "&Enregistrer", "F2", fileMenu, "", true},
        {"actFileSaveAs", "Enregistrer &sous...", "", fileMenu, ""},
        {"actFileImportMovieDatabase", "Base des &films...", "", fileMenu, "I&mporter", true},
        {"actFileImportArtistDatabase", "Base des &artistes...", "", fileMenu, "I&mporter"},
        {"actFileImportLoanDatabase", "Base des &prêts...", "", fileMenu, "I&mporter"},
        {"actFileImportBorrowerDatabase", "Base des &emprunteurs...", "", fileMenu, "I&mporter"},
        {"actFileExportMovieDatabase", "Base des &films...", "", fileMenu, "E&xporter"},
        {"actFileExportMovieSelection", "&Sélection des films...", "", fileMenu, "E&xporter"},
        {"actFileExportArtistDatabase", "Base des &artistes...", "", fileMenu, "E&xporter"},
        {"actFileExportLoanDatabase", "Base des &prêts...", "", fileMenu, "E&xporter"},
        {"actFileExportBorrowerDatabase", "Base des &emprunteurs...", "", fileMenu, "E&xporter"},
        {"actFilePrintMovie", "Base des &films...", "", fileMenu, "Im&primer"},
        {"actFilePrintMovieSelection", "&Sélection des films...", "", fileMenu, "Im&primer"},
        {"actFilePrintArtist", "Base des &artistes...", "", fileMenu, "Im&primer"},
        {"actFilePrintLoan", "Base des &prêts...", "", fileMenu, "Im&primer"},
        {"actFilePrintBorrower", "Base des &emprunteurs...", "", fileMenu, "Im&primer"},
        {"actFileInformations", "&Informations...", "F9", fileMenu, "", true},
        {"actFileLockDatabases", "&Verrouiller...", "Ctrl+L", fileMenu, "", true},
        {"actFileUnlockDatabases", "&Déverrouiller...", "Ctrl+U", fileMenu, ""},
        {"actFileQuitWithoutSaving", "Q&uitter sans sauver", "Ctrl+W", fileMenu, "", true},
        {"actFileQuit", "&Quitter", "Ctrl+Q", fileMenu, ""},

        {"actMovieAdd", "&Ajouter...", "F4", movieMenu, ""},
        {"actMovieImport", "Imp&orter...", "F5", movieMenu, ""},
        {"actMovieDelete", "&Enlever", "", movieMenu, ""},
        {"actMovieUpdate", "&Modifier...", "", movieMenu, ""},
        {"actMovieDuplicate", "&Dupliquer...", "", movieMenu, ""},
        {"actMovieTransfer", "T&ransférer...", "", movieMenu, ""},
        {"actMoviePrint", "&Imprimer...", "", movieMenu, ""},
        {"actMoviePictureShowBadLinks", "&Voir les liens invalides", "", movieMenu, "Ima&ges", true},
        {"actMoviePictureRepairBadLinks", "Réparer les liens &invalides...", "", movieMenu, "Ima&ges"},
        {"actMoviePictureDeleteBadLinks", "S&upprimer les liens invalides...", "", movieMenu, "Ima&ges"},
        {"actMoviePictureDeleteAllLinks", "&Supprimer tous les liens...", "", movieMenu, "Ima&ges"},
        {"actMovieLoan", "&Prêter...", "", movieMenu, "", true},
        {"actMovieLoanEdit", "Modi&fier le prêt...", "", movieMenu, ""},
        {"actMovieLoanClose", "&Clôturer le prêt", "", movieMenu, ""},
        {"actMovieReserve", "Ré&server...", "", movieMenu, ""},
        {"actMovieCancelReservation", "A&nnuler la réservation", "", movieMenu, ""},
        {"actMovieDeleteAll", "Effacer &tout", "", movieMenu, "", true},

        {"actArtistAdd", "&Ajouter...", "", artistMenu, ""},
        {"actArtistDelete", "&Enlever", "", artistMenu, ""},
        {"actArtistUpdate", "&Modifier...", "", artistMenu, ""},
        {"actArtistPictureShowBadLinks", "&Voir les liens invalides", "", artistMenu, "&Images", true},
        {"actArtistPictureRepairBadLinks", "Réparer les liens &invalides...", "", artistMenu, "&Images"},
        {"actArtistPictureDeleteBadLinks", "S&upprimer les liens invalides...", "", artistMenu, "&Images"},
        {"actArtistPictureDeleteAllLinks", "&Supprimer tous les liens...", "", artistMenu, "&Images"},
        {"actArtistCreateDatabase", "&Remplir", "", artistMenu, "", true},
        {"actArtistPurgeDatabase", "&Purger", "", artistMenu, ""},
        {"actArtistImport", "Imp&ort...", "", artistMenu, ""},
        {"actArtistDeleteAll", "Effacer &tout", "", artistMenu, "", true},

        {"actLoanAdd", "&Ajouter...", "", loanMenu, ""},
        {"actLoanDelete", "&Enlever", "", loanMenu, ""},
        {"actLoanUpdate", "&Modifier...", "", loanMenu, ""},
        {"actLoanClose", "&Clôturer", "", loanMenu, ""},
        {"actLoanSendReminders", "E&nvoyer les courriels de relance", "", loanMenu, "", true},
        {"actLoanDeleteAll", "Effacer &tout", "", loanMenu, "", true},

        {"actBorrowerAdd", "&Ajouter...", "", borrowerMenu, ""},
        {"actBorrowerDelete", "&Enlever", "", borrowerMenu, ""},
        {"actBorrowerUpdate", "&Modifier...", "", borrowerMenu, ""},
        {"actBorrowerCloseLoans", "&Clôturer le prêt", "", borrowerMenu, ""},
        {"actBorrowerSendReminder", "E&nvoyer un courriel de relance", "", borrowerMenu, "", true},
        {"actBorrowerDeleteAll", "Effacer &tout", "", borrowerMenu, "", true},

        {"actMovieSearchSearchMovie", "&Rechercher un film...", "F8", searchMenu, ""},
        {"actMovieSearchUpdate", "&Modifier...", "", searchMenu, "", true},
        {"actMovieSearchDuplicate", "&Dupliquer...", "", searchMenu, ""},
        {"actMovieSearchTransfer", "T&ransférer...", "", searchMenu, ""},
        {"actMovieSearchPrint", "&Imprimer...", "", searchMenu, ""},
        {"actMovieSearchLoan", "&Prêter...", "", searchMenu, "", true},
        {"actMovieSearchLoanEdit", "Modi&fier le prêt...", "", searchMenu, ""},
        {"actMovieSearchLoanClose", "&Clôturer le prêt", "", searchMenu, ""},
        {"actMovieSearchReserve", "Ré&server...", "", searchMenu, ""},
        {"actMovieSearchCancelReservation", "A&nnuler la réservation", "", searchMenu, ""},
        {"actMovieSearchDeleteAll", "Effacer &tout", "", searchMenu, "", true},

        // The commands of the artist's movies and of the borrower's loans: they sit in the popup
        // menus of those grids only and act on their selection.
        {"actArtistMovieDelete", "&Enlever", "", popupOnly, ""},
        {"actArtistMovieUpdate", "&Modifier...", "", popupOnly, ""},
        {"actArtistMovieDuplicate", "&Dupliquer...", "", popupOnly, ""},
        {"actArtistMovieTransfer", "T&ransférer...", "", popupOnly, ""},
        {"actArtistMoviePrint", "&Imprimer...", "", popupOnly, ""},
        {"actArtistMovieLoan", "&Prêter...", "", popupOnly, ""},
        {"actArtistMovieLoanEdit", "Modi&fier le prêt...", "", popupOnly, ""},
        {"actArtistMovieLoanClose", "&Clôturer le prêt", "", popupOnly, ""},
        {"actArtistMovieReserve", "Ré&server...", "", popupOnly, ""},
        {"actArtistMovieCancelReservation", "A&nnuler la réservation", "", popupOnly, ""},
        {"actBorrowerLoanDelete", "&Enlever", "", popupOnly, ""},
        {"actBorrowerLoanUpdate", "&Modifier...", "", popupOnly, ""},
        {"actBorrowerLoanClose", "&Clôturer", "", popupOnly, ""},

        {"actMiscellaneousReplace", "&Remplacer...", "F6", miscMenu, ""},
        {"actMiscellaneousResetDimensions", "Ré&tablir les dimensions...", "", miscMenu, ""},
        {"actMiscellaneousOptions", "&Options...", "F7", miscMenu, ""},
        // The bonus list of the movie editor's bonus choice; the options dialog will offer it too.
        {"actMiscellaneousBonus", "Gestion des &bonus...", "", miscMenu, ""},

        {"actHelpHelp", "&Aide", "F1", helpMenu, ""},
        {"actHelpShowMainPage", "V&oir le site web", "", helpMenu, "", true},
        {"actHelpShowSoftwarePage", "Vo&ir la page sur Vido'Rama", "", helpMenu, ""},
        {"actHelpShowDonationPage", "&Faire un don", "", helpMenu, ""},
        {"actHelpCheckUpdates", "&Vérifier les mises à jour", "", helpMenu, "", true},
        {"actHelpAbout", "A &propos...", "", helpMenu, "", true},
    };
    return specs;
}

} // namespace

namespace TMainActions {

const QList<TMainActionSpec> &all()
{
    static const QList<TMainActionSpec> specs = build();
    return specs;
}

QList<const char *> menus()
{
    return {fileMenu, movieMenu, artistMenu, loanMenu, borrowerMenu, searchMenu, miscMenu, helpMenu};
}

} // namespace TMainActions
