/*
 * Lists each command of the main window with its caption, shortcut, menu and submenu caption, and
 * gives the captions of the eight menu-bar menus. build writes the rows, all keeps them in a
 * static built on first use, and menus returns the menu captions. Each row's menu points at one of
 * the same caption constants that menus returns, so rows can be matched to menus by pointer as
 * well as by text. Captions are marked with QT_TRANSLATE_NOOP under the context "TMain": this only
 * records them for extraction and leaves the French text in place, so translating them is left to
 * their user, which must use that same context.
 */
#include "tmainactions.h"

namespace {

// The "&" marks the next letter as the menu's Alt mnemonic, per Qt's menu text convention; the
// eight menus use distinct letters: F, i, A, P, E, R, v, d.
const char *const fileMenu = QT_TRANSLATE_NOOP("TMain", "&Fichier");
const char *const movieMenu = QT_TRANSLATE_NOOP("TMain", "F&ilm");
const char *const artistMenu = QT_TRANSLATE_NOOP("TMain", "&Artiste");
const char *const loanMenu = QT_TRANSLATE_NOOP("TMain", "&Prêt");
const char *const borrowerMenu = QT_TRANSLATE_NOOP("TMain", "&Emprunteur");
const char *const searchMenu = QT_TRANSLATE_NOOP("TMain", "&Recherche");
const char *const miscMenu = QT_TRANSLATE_NOOP("TMain", "Di&vers");
const char *const helpMenu = QT_TRANSLATE_NOOP("TMain", "Ai&de");
// The menu value of the rows that go in no menu-bar menu; it is not among the captions that menus
// returns and is not marked for translation, since it is no caption.
const char *const popupOnly = "";

// Row fields: object name, caption, shortcut text, menu, submenu caption (empty for a row placed
// directly in its menu), and a sixth value written only on the rows where it is true. Each object
// name matches a row of TMainActionLooks or one of its prefix rules, which is how the icon and
// hint of each command are found. The five recent-database rows have no caption and no shortcut
// here.
QList<TMainActionSpec> build()
{
    // A submenu caption is written again on every row under it: the four import rows all give
    // "I&mporter", the five print rows "Im&primer". Changing one copy without the others leaves
    // rows with different texts. Each shortcut ("F3", "Shift+F3", "Ctrl+L"…) is used by one row
    // only; a new shortcut must avoid the fourteen already taken.
    QList<TMainActionSpec> specs = {
        {"actFileNew", QT_TRANSLATE_NOOP("TMain", "&Nouveau"), "", fileMenu, ""},
        {"actFileOpen", QT_TRANSLATE_NOOP("TMain", "&Ouvrir..."), "F3", fileMenu, ""},
        {"actFileMerge", QT_TRANSLATE_NOOP("TMain", "&Fusionner..."), "", fileMenu, ""},
        {"actFileBackup", QT_TRANSLATE_NOOP("TMain", "Sauvegarder..."), "", fileMenu, ""},
        {"actFileRecentBase1", "", "", fileMenu, "", true},
        {"actFileRecentBase2", "", "", fileMenu, ""},
        {"actFileRecentBase3", "", "", fileMenu, ""},
        {"actFileRecentBase4", "", "", fileMenu, ""},
        {"actFileRecentBase5", "", "", fileMenu, ""},
        {"actFileRecentManage", QT_TRANSLATE_NOOP("TMain", "Gérer les bases récentes..."), "Shift+F3", fileMenu, ""},
        {"actFileSave", QT_TRANSLATE_NOOP("TMain", "&Enregistrer"), "F2", fileMenu, "", true},
        {"actFileSaveAs", QT_TRANSLATE_NOOP("TMain", "Enregistrer &sous..."), "", fileMenu, ""},
        {"actFileImportMovieDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &films..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "I&mporter"), true},
        {"actFileImportArtistDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &artistes..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "I&mporter")},
        {"actFileImportLoanDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &prêts..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "I&mporter")},
        {"actFileImportBorrowerDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &emprunteurs..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "I&mporter")},
        {"actFileExportMovieDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &films..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "E&xporter")},
        {"actFileExportMovieSelection", QT_TRANSLATE_NOOP("TMain", "&Sélection des films..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "E&xporter")},
        {"actFileExportArtistDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &artistes..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "E&xporter")},
        {"actFileExportLoanDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &prêts..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "E&xporter")},
        {"actFileExportBorrowerDatabase", QT_TRANSLATE_NOOP("TMain", "Base des &emprunteurs..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "E&xporter")},
        {"actFilePrintMovie", QT_TRANSLATE_NOOP("TMain", "Base des &films..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "Im&primer")},
        {"actFilePrintMovieSelection", QT_TRANSLATE_NOOP("TMain", "&Sélection des films..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "Im&primer")},
        {"actFilePrintArtist", QT_TRANSLATE_NOOP("TMain", "Base des &artistes..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "Im&primer")},
        {"actFilePrintLoan", QT_TRANSLATE_NOOP("TMain", "Base des &prêts..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "Im&primer")},
        {"actFilePrintBorrower", QT_TRANSLATE_NOOP("TMain", "Base des &emprunteurs..."), "", fileMenu, QT_TRANSLATE_NOOP("TMain", "Im&primer")},
        {"actFileInformations", QT_TRANSLATE_NOOP("TMain", "&Informations..."), "F9", fileMenu, "", true},
        {"actFileLockDatabases", QT_TRANSLATE_NOOP("TMain", "&Verrouiller..."), "Ctrl+L", fileMenu, "", true},
        {"actFileUnlockDatabases", QT_TRANSLATE_NOOP("TMain", "&Déverrouiller..."), "Ctrl+U", fileMenu, ""},
        {"actFileQuitWithoutSaving", QT_TRANSLATE_NOOP("TMain", "Q&uitter sans sauver"), "Ctrl+W", fileMenu, "", true},
        {"actFileQuit", QT_TRANSLATE_NOOP("TMain", "&Quitter"), "Ctrl+Q", fileMenu, ""},

        {"actMovieAdd", QT_TRANSLATE_NOOP("TMain", "&Ajouter..."), "F4", movieMenu, ""},
        {"actMovieImport", QT_TRANSLATE_NOOP("TMain", "Imp&orter..."), "F5", movieMenu, ""},
        {"actMovieDelete", QT_TRANSLATE_NOOP("TMain", "&Enlever"), "", movieMenu, ""},
        {"actMovieUpdate", QT_TRANSLATE_NOOP("TMain", "&Modifier..."), "", movieMenu, ""},
        {"actMovieDuplicate", QT_TRANSLATE_NOOP("TMain", "&Dupliquer..."), "", movieMenu, ""},
        {"actMovieTransfer", QT_TRANSLATE_NOOP("TMain", "T&ransférer..."), "", movieMenu, ""},
        {"actMoviePrint", QT_TRANSLATE_NOOP("TMain", "&Imprimer..."), "", movieMenu, ""},
        {"actMoviePictureShowBadLinks", QT_TRANSLATE_NOOP("TMain", "&Voir les liens invalides"), "", movieMenu, QT_TRANSLATE_NOOP("TMain", "Ima&ges"), true},
        {"actMoviePictureRepairBadLinks", QT_TRANSLATE_NOOP("TMain", "Réparer les liens &invalides..."), "", movieMenu, QT_TRANSLATE_NOOP("TMain", "Ima&ges")},
        {"actMoviePictureDeleteBadLinks", QT_TRANSLATE_NOOP("TMain", "S&upprimer les liens invalides..."), "", movieMenu, QT_TRANSLATE_NOOP("TMain", "Ima&ges")},
        {"actMoviePictureDeleteAllLinks", QT_TRANSLATE_NOOP("TMain", "&Supprimer tous les liens..."), "", movieMenu, QT_TRANSLATE_NOOP("TMain", "Ima&ges")},
        {"actMovieLoan", QT_TRANSLATE_NOOP("TMain", "&Prêter..."), "", movieMenu, "", true},
        {"actMovieLoanEdit", QT_TRANSLATE_NOOP("TMain", "Modi&fier le prêt..."), "", movieMenu, ""},
        {"actMovieLoanClose", QT_TRANSLATE_NOOP("TMain", "&Clôturer le prêt"), "", movieMenu, ""},
        {"actMovieReserve", QT_TRANSLATE_NOOP("TMain", "Ré&server..."), "", movieMenu, ""},
        {"actMovieCancelReservation", QT_TRANSLATE_NOOP("TMain", "A&nnuler la réservation"), "", movieMenu, ""},
        {"actMovieDeleteAll", QT_TRANSLATE_NOOP("TMain", "Effacer &tout"), "", movieMenu, "", true},

        {"actArtistAdd", QT_TRANSLATE_NOOP("TMain", "&Ajouter..."), "", artistMenu, ""},
        {"actArtistDelete", QT_TRANSLATE_NOOP("TMain", "&Enlever"), "", artistMenu, ""},
        {"actArtistUpdate", QT_TRANSLATE_NOOP("TMain", "&Modifier..."), "", artistMenu, ""},
        {"actArtistPictureShowBadLinks", QT_TRANSLATE_NOOP("TMain", "&Voir les liens invalides"), "", artistMenu, QT_TRANSLATE_NOOP("TMain", "&Images"), true},
        {"actArtistPictureRepairBadLinks", QT_TRANSLATE_NOOP("TMain", "Réparer les liens &invalides..."), "", artistMenu, QT_TRANSLATE_NOOP("TMain", "&Images")},
        {"actArtistPictureDeleteBadLinks", QT_TRANSLATE_NOOP("TMain", "S&upprimer les liens invalides..."), "", artistMenu, QT_TRANSLATE_NOOP("TMain", "&Images")},
        {"actArtistPictureDeleteAllLinks", QT_TRANSLATE_NOOP("TMain", "&Supprimer tous les liens..."), "", artistMenu, QT_TRANSLATE_NOOP("TMain", "&Images")},
        {"actArtistCreateDatabase", QT_TRANSLATE_NOOP("TMain", "&Remplir"), "", artistMenu, "", true},
        {"actArtistPurgeDatabase", QT_TRANSLATE_NOOP("TMain", "&Purger"), "", artistMenu, ""},
        {"actArtistImport", QT_TRANSLATE_NOOP("TMain", "Imp&ort..."), "", artistMenu, ""},
        {"actArtistDeleteAll", QT_TRANSLATE_NOOP("TMain", "Effacer &tout"), "", artistMenu, "", true},

        {"actLoanAdd", QT_TRANSLATE_NOOP("TMain", "&Ajouter..."), "", loanMenu, ""},
        {"actLoanDelete", QT_TRANSLATE_NOOP("TMain", "&Enlever"), "", loanMenu, ""},
        {"actLoanUpdate", QT_TRANSLATE_NOOP("TMain", "&Modifier..."), "", loanMenu, ""},
        {"actLoanClose", QT_TRANSLATE_NOOP("TMain", "&Clôturer"), "", loanMenu, ""},
        {"actLoanSendReminders", QT_TRANSLATE_NOOP("TMain", "E&nvoyer les courriels de relance"), "", loanMenu, "", true},
        {"actLoanDeleteAll", QT_TRANSLATE_NOOP("TMain", "Effacer &tout"), "", loanMenu, "", true},

        {"actBorrowerAdd", QT_TRANSLATE_NOOP("TMain", "&Ajouter..."), "", borrowerMenu, ""},
        {"actBorrowerDelete", QT_TRANSLATE_NOOP("TMain", "&Enlever"), "", borrowerMenu, ""},
        {"actBorrowerUpdate", QT_TRANSLATE_NOOP("TMain", "&Modifier..."), "", borrowerMenu, ""},
        {"actBorrowerCloseLoans", QT_TRANSLATE_NOOP("TMain", "&Clôturer le prêt"), "", borrowerMenu, ""},
        {"actBorrowerSendReminder", QT_TRANSLATE_NOOP("TMain", "E&nvoyer un courriel de relance"), "", borrowerMenu, "", true},
        {"actBorrowerDeleteAll", QT_TRANSLATE_NOOP("TMain", "Effacer &tout"), "", borrowerMenu, "", true},

        {"actMovieSearchSearchMovie", QT_TRANSLATE_NOOP("TMain", "&Rechercher un film..."), "F8", searchMenu, ""},
        {"actMovieSearchUpdate", QT_TRANSLATE_NOOP("TMain", "&Modifier..."), "", searchMenu, "", true},
        {"actMovieSearchDuplicate", QT_TRANSLATE_NOOP("TMain", "&Dupliquer..."), "", searchMenu, ""},
        {"actMovieSearchTransfer", QT_TRANSLATE_NOOP("TMain", "T&ransférer..."), "", searchMenu, ""},
        {"actMovieSearchPrint", QT_TRANSLATE_NOOP("TMain", "&Imprimer..."), "", searchMenu, ""},
        {"actMovieSearchLoan", QT_TRANSLATE_NOOP("TMain", "&Prêter..."), "", searchMenu, "", true},
        {"actMovieSearchLoanEdit", QT_TRANSLATE_NOOP("TMain", "Modi&fier le prêt..."), "", searchMenu, ""},
        {"actMovieSearchLoanClose", QT_TRANSLATE_NOOP("TMain", "&Clôturer le prêt"), "", searchMenu, ""},
        {"actMovieSearchReserve", QT_TRANSLATE_NOOP("TMain", "Ré&server..."), "", searchMenu, ""},
        {"actMovieSearchCancelReservation", QT_TRANSLATE_NOOP("TMain", "A&nnuler la réservation"), "", searchMenu, ""},
        {"actMovieSearchDeleteAll", QT_TRANSLATE_NOOP("TMain", "Effacer &tout"), "", searchMenu, "", true},

        // The commands of the artist's movies and of the borrower's loans: they sit in the popup
        // menus of those grids only and act on their selection.
        {"actArtistMovieDelete", QT_TRANSLATE_NOOP("TMain", "&Enlever"), "", popupOnly, ""},
        {"actArtistMovieUpdate", QT_TRANSLATE_NOOP("TMain", "&Modifier..."), "", popupOnly, ""},
        {"actArtistMovieDuplicate", QT_TRANSLATE_NOOP("TMain", "&Dupliquer..."), "", popupOnly, ""},
        {"actArtistMovieTransfer", QT_TRANSLATE_NOOP("TMain", "T&ransférer..."), "", popupOnly, ""},
        {"actArtistMoviePrint", QT_TRANSLATE_NOOP("TMain", "&Imprimer..."), "", popupOnly, ""},
        {"actArtistMovieLoan", QT_TRANSLATE_NOOP("TMain", "&Prêter..."), "", popupOnly, ""},
        {"actArtistMovieLoanEdit", QT_TRANSLATE_NOOP("TMain", "Modi&fier le prêt..."), "", popupOnly, ""},
        {"actArtistMovieLoanClose", QT_TRANSLATE_NOOP("TMain", "&Clôturer le prêt"), "", popupOnly, ""},
        {"actArtistMovieReserve", QT_TRANSLATE_NOOP("TMain", "Ré&server..."), "", popupOnly, ""},
        {"actArtistMovieCancelReservation", QT_TRANSLATE_NOOP("TMain", "A&nnuler la réservation"), "", popupOnly, ""},
        {"actBorrowerLoanDelete", QT_TRANSLATE_NOOP("TMain", "&Enlever"), "", popupOnly, ""},
        {"actBorrowerLoanUpdate", QT_TRANSLATE_NOOP("TMain", "&Modifier..."), "", popupOnly, ""},
        {"actBorrowerLoanClose", QT_TRANSLATE_NOOP("TMain", "&Clôturer"), "", popupOnly, ""},

        {"actMiscellaneousReplace", QT_TRANSLATE_NOOP("TMain", "&Remplacer..."), "F6", miscMenu, ""},
        {"actMiscellaneousResetDimensions", QT_TRANSLATE_NOOP("TMain", "Ré&tablir les dimensions..."), "", miscMenu, ""},
        {"actMiscellaneousOptions", QT_TRANSLATE_NOOP("TMain", "&Options..."), "F7", miscMenu, ""},
        // The bonus list of the movie editor's bonus choice; the options dialog will offer it too.
        {"actMiscellaneousBonus", QT_TRANSLATE_NOOP("TMain", "Gestion des &bonus..."), "", miscMenu, ""},

        {"actHelpHelp", QT_TRANSLATE_NOOP("TMain", "&Aide"), "F1", helpMenu, ""},
        {"actHelpShowMainPage", QT_TRANSLATE_NOOP("TMain", "V&oir le site web"), "", helpMenu, "", true},
        {"actHelpShowSoftwarePage", QT_TRANSLATE_NOOP("TMain", "Vo&ir la page sur Vido'Rama"), "", helpMenu, ""},
        {"actHelpShowDonationPage", QT_TRANSLATE_NOOP("TMain", "&Faire un don"), "", helpMenu, ""},
        {"actHelpCheckUpdates", QT_TRANSLATE_NOOP("TMain", "&Vérifier les mises à jour"), "", helpMenu, "", true},
        {"actHelpAbout", QT_TRANSLATE_NOOP("TMain", "À &propos..."), "", helpMenu, "", true},
    };
    // The list is returned by value, but all() calls build only once, so the literals are read
    // into rows once per run.
    return specs;
}

} // namespace

namespace TMainActions {

const QList<TMainActionSpec> &all()
{
    // Initialised on the first call only, once even under concurrent first calls, and alive for
    // the whole run, so references handed out by all() never dangle.
    static const QList<TMainActionSpec> specs = build();
    return specs;
}

QList<const char *> menus()
{
    // A new list on each call, in this order: file, movie, artist, loan, borrower, search,
    // miscellaneous, help. popupOnly is not in it, so the popup-only rows match no returned
    // caption.
    return {fileMenu, movieMenu, artistMenu, loanMenu, borrowerMenu, searchMenu, miscMenu, helpMenu};
}

} // namespace TMainActions
