<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TInstallWindow</name>
    <message>
        <source>Installation of %1 version %2</source>
        <translation>Installation de %1 version %2</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Are you sure to quit the setup program ?<byte value="xd"/><byte value="xd"/>Setup is not complete. If you quit the setup program now, the program will not be installed.<byte value="xd"/><byte value="xd"/>You may run the setup program at a later time to complete the installation.</source>
        <translation>Voulez-vous vraiment quitter le programme d&apos;installation ?<byte value="xd"/><byte value="xd"/>L&apos;installation n&apos;est pas terminée. Si vous quittez maintenant, le programme ne sera pas installé.<byte value="xd"/><byte value="xd"/>Vous pourrez relancer le programme d&apos;installation plus tard pour terminer l&apos;installation.</translation>
    </message>
    <message>
        <source>Installation in progress...</source>
        <translation>Installation en cours...</translation>
    </message>
    <message>
        <source>One (or several) problems have been detected during installation process</source>
        <translation>Un (ou plusieurs) problèmes ont été détectés pendant l&apos;installation</translation>
    </message>
    <message>
        <source>installation</source>
        <translation>l&apos;installation</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>Veuillez lire le contrat de licence suivant. Vous devez en accepter les termes avant de poursuivre l&apos;installation.</translation>
    </message>
    <message>
        <source>I accept the agreement</source>
        <translation>J&apos;accepte le contrat</translation>
    </message>
    <message>
        <source>I do not accept the agreement</source>
        <translation>Je n&apos;accepte pas le contrat</translation>
    </message>
    <message>
        <source>Setup will install %1 into the following folder.</source>
        <translation>Le programme va installer %1 dans le dossier suivant.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Setup will create the program&apos;s shortcuts in the following Start Menu folder.</source>
        <translation>Le programme va créer les raccourcis dans le dossier du menu suivant.</translation>
    </message>
    <message>
        <source>Existing Folders</source>
        <translation>Dossiers existants</translation>
    </message>
    <message>
        <source>Don&apos;t create a Start Menu Folder</source>
        <translation>Ne pas créer de dossier dans le menu</translation>
    </message>
    <message>
        <source>Select the additional tasks you would like Setup to perform while installing %1, then click Next.</source>
        <translation>Choisissez les tâches supplémentaires à effectuer pendant l&apos;installation de %1, puis cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>Create a desktop icon</source>
        <translation>Créer une icône sur le bureau</translation>
    </message>
    <message>
        <source>Create a Quick Launch icon</source>
        <translation>Créer une icône de lancement rapide</translation>
    </message>
    <message>
        <source>Maintenance tasks:</source>
        <translation>Tâches de maintenance :</translation>
    </message>
    <message>
        <source>Backup existing database (recommended)</source>
        <translation>Sauvegarder les bases existantes (recommandé)</translation>
    </message>
    <message>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>Cliquez sur Installer pour lancer l&apos;installation, ou sur Précédent pour revoir ou modifier les paramètres.</translation>
    </message>
    <message>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>L&apos;installation de %1 sur votre ordinateur est terminée.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Lancer %1</translation>
    </message>
    <message>
        <source>View %1 file</source>
        <translation>Afficher le fichier %1</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Please review the license terms before installing %1</source>
        <translation>Veuillez lire les termes de la licence avant d&apos;installer %1</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Enter the folder in which to install %1</source>
        <translation>Indiquez le dossier dans lequel installer %1</translation>
    </message>
    <message>
        <source>Previous installation detected : </source>
        <translation>Installation précédente détectée : </translation>
    </message>
    <message>
        <source>Space required:</source>
        <translation>Espace nécessaire :</translation>
    </message>
    <message>
        <source>Space available:</source>
        <translation>Espace disponible :</translation>
    </message>
    <message>
        <source>Select Start Menu Folder</source>
        <translation>Dossier du menu</translation>
    </message>
    <message>
        <source>Enter the name of the folder to add %1 shortcuts</source>
        <translation>Indiquez le nom du dossier où ajouter les raccourcis de %1</translation>
    </message>
    <message>
        <source>Select Additional Tasks</source>
        <translation>Tâches supplémentaires</translation>
    </message>
    <message>
        <source>Enter the additional tasks to perform</source>
        <translation>Choisissez les tâches supplémentaires à effectuer</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Prêt pour l&apos;installation</translation>
    </message>
    <message>
        <source>Setup is now ready to begin installing %1 on your computer</source>
        <translation>Le programme est prêt à installer %1 sur votre ordinateur</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Please wait while %1 is being installed</source>
        <translation>Veuillez patienter pendant l&apos;installation de %1</translation>
    </message>
    <message>
        <source>Installation complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>%1 is now installed on your computer</source>
        <translation>%1 est maintenant installé sur votre ordinateur</translation>
    </message>
    <message>
        <source>%1 is not started from here because the setup program runs as root (administrator): start it from your own user account.</source>
        <translation>%1 n&apos;est pas lancé d&apos;ici, car le programme d&apos;installation s&apos;exécute en tant que root (administrateur) : lancez-le depuis votre propre compte utilisateur.</translation>
    </message>
    <message>
        <source>Installation not complete</source>
        <translation>Installation non terminée</translation>
    </message>
    <message>
        <source>An error has occurred during %1 installation</source>
        <translation>Une erreur s&apos;est produite pendant l&apos;installation de %1</translation>
    </message>
    <message>
        <source>%1 is actually opened. Please close it before starting installation process.</source>
        <translation>%1 est actuellement ouvert. Veuillez le fermer avant de lancer l&apos;installation.</translation>
    </message>
    <message>
        <source>A previous installation of the version %1 of %2 have been detected on this computer.</source>
        <translation>Une installation précédente de la version %1 de %2 a été détectée sur cet ordinateur.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Do you want to continue (some data could be erased) ?</source>
        <translation><byte value="xd"/>Voulez-vous continuer (des données pourraient être effacées) ?</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source><byte value="xd"/>It&apos;s impossible to install an older version to the product (%1)</source>
        <translation><byte value="xd"/>Impossible d&apos;installer une version plus ancienne du produit (%1)</translation>
    </message>
</context>
<context>
    <name>TProductArchive</name>
    <message>
        <source>No compressed file found on current directory.<byte value="xd"/>Installation cancelled.</source>
        <translation>Aucun fichier compressé dans le dossier courant.<byte value="xd"/>Installation annulée.</translation>
    </message>
    <message>
        <source>Too many compressed files found on current directory.<byte value="xd"/>Installation cancelled.</source>
        <translation>Trop de fichiers compressés dans le dossier courant.<byte value="xd"/>Installation annulée.</translation>
    </message>
    <message>
        <source>No software detected on current compressed file.<byte value="xd"/>Installation cancelled.</source>
        <translation>Aucun logiciel détecté dans le fichier compressé.<byte value="xd"/>Installation annulée.</translation>
    </message>
</context>
<context>
    <name>TSetup</name>
    <message>
        <source>It&apos;s recommended to have an account with local administrator rights to launch this setup program. Do you want to continue the %1 (some components could not be processed correctly) ?</source>
        <translation>Il est recommandé de lancer ce programme avec un compte administrateur. Voulez-vous poursuivre %1 (certains éléments pourraient ne pas être traités correctement) ?</translation>
    </message>
    <message>
        <source>A problem has occurred during the computer registry modification test. This zone is probably in read only.<byte value="xd"/>Please modify the rights on HKEY_LOCAL_MACHINE keys during %1 duration.</source>
        <translation>Un problème s&apos;est produit pendant le test d&apos;écriture du registre. Cette zone est probablement en lecture seule.<byte value="xd"/>Veuillez modifier les droits du registre pendant la durée de %1.</translation>
    </message>
    <message>
        <source>temporary</source>
        <translation>temporaire</translation>
    </message>
    <message>
        <source>&quot;Program files&quot;</source>
        <translation>&quot;Programmes&quot;</translation>
    </message>
    <message>
        <source>&quot;Start menu&quot;</source>
        <translation>&quot;Menu&quot;</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>bureau</translation>
    </message>
    <message>
        <source>A problem has occurred during the %1 directory access test. There is no valid %2 directory defined in this computer.<byte value="xd"/>Operation cancelled</source>
        <translation>Un problème s&apos;est produit pendant le test d&apos;accès au dossier %1. Aucun dossier %2 valide n&apos;est défini sur cet ordinateur.<byte value="xd"/>Opération annulée</translation>
    </message>
    <message>
        <source>A problem has occurred during the %1 directory writing test. This folder is probably in read only.<byte value="xd"/>Please modify the rights on &apos;%2&apos; folder to create/modify/delete files on it during %3 duration.<byte value="xd"/>Operation cancelled</source>
        <translation>Un problème s&apos;est produit pendant le test d&apos;écriture du dossier %1. Ce dossier est probablement en lecture seule.<byte value="xd"/>Veuillez modifier les droits du dossier &apos;%2&apos; pour y créer, modifier et supprimer des fichiers pendant la durée de %3.<byte value="xd"/>Opération annulée</translation>
    </message>
    <message>
        <source>DAT file not found (%1). Setup not complete.</source>
        <translation>Fichier DAT introuvable (%1). Installation non terminée.</translation>
    </message>
    <message>
        <source>%1 is not a valid drive.</source>
        <translation>%1 n&apos;est pas un emplacement valide.</translation>
    </message>
    <message>
        <source>Not enough free space on drive %1 (%2 required).</source>
        <translation>Pas assez d&apos;espace libre sur %1 (%2 nécessaires).</translation>
    </message>
    <message>
        <source>The drive %1 is in read-only.</source>
        <translation>L&apos;emplacement %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>Non créée</translation>
    </message>
    <message>
        <source>Product : %1 version %2</source>
        <translation>Produit : %1 version %2</translation>
    </message>
    <message>
        <source>Installation date : %1</source>
        <translation>Date d&apos;installation : %1</translation>
    </message>
    <message>
        <source>Operating system : %1</source>
        <translation>Système d&apos;exploitation : %1</translation>
    </message>
    <message>
        <source>Installation type : %1</source>
        <translation>Type d&apos;installation : %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Version to update : %1</source>
        <translation>Version à mettre à jour : %1</translation>
    </message>
    <message>
        <source>First installation</source>
        <translation>Première installation</translation>
    </message>
    <message>
        <source>Repair mode : Yes</source>
        <translation>Mode réparation : Oui</translation>
    </message>
    <message>
        <source>Source folder : %1</source>
        <translation>Dossier source : %1</translation>
    </message>
    <message>
        <source>Installation folder : %1</source>
        <translation>Dossier d&apos;installation : %1</translation>
    </message>
    <message>
        <source>Program folder : %1</source>
        <translation>Dossier du menu : %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Desktop icon : %1</source>
        <translation>Icône sur le bureau : %1</translation>
    </message>
    <message>
        <source>Backup Database : %1</source>
        <translation>Sauvegarde des bases : %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Création du dossier</translation>
    </message>
    <message>
        <source>Database backup</source>
        <translation>Sauvegarde des bases</translation>
    </message>
    <message>
        <source>Unpack compressed file</source>
        <translation>Décompression du fichier</translation>
    </message>
    <message>
        <source>Shortcut creation</source>
        <translation>Création des raccourcis</translation>
    </message>
    <message>
        <source>Registry update</source>
        <translation>Mise à jour du registre</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Error during file %1 delete (internal code %2 : %3)</source>
        <translation>Erreur lors de la suppression du fichier %1 (code interne %2 : %3)</translation>
    </message>
    <message>
        <source>Error during old DAT file destruction (%1).</source>
        <translation>Erreur lors de la suppression de l&apos;ancien fichier DAT (%1).</translation>
    </message>
    <message>
        <source>Fatal error during directory creation : %1</source>
        <translation>Erreur fatale lors de la création du dossier : %1</translation>
    </message>
    <message>
        <source>Error during %1 directory creation</source>
        <translation>Erreur lors de la création du dossier %1</translation>
    </message>
    <message>
        <source>Directory creation error. Setup not complete.</source>
        <translation>Erreur de création du dossier. Installation non terminée.</translation>
    </message>
    <message>
        <source>Database backup error. Setup not complete.</source>
        <translation>Erreur de sauvegarde des bases. Installation non terminée.</translation>
    </message>
    <message>
        <source>Unpack compressed file error. Setup not complete.</source>
        <translation>Erreur de décompression. Installation non terminée.</translation>
    </message>
    <message>
        <source>Fatal error during unpack files : %1</source>
        <translation>Erreur fatale lors de la décompression : %1</translation>
    </message>
    <message>
        <source>the archive holds the refused entry %1</source>
        <translation>l&apos;archive contient l&apos;entrée refusée %1</translation>
    </message>
    <message>
        <source>%1 leads out of the main folder</source>
        <translation>%1 sort du dossier principal</translation>
    </message>
    <message>
        <source>No files extracted</source>
        <translation>Aucun fichier extrait</translation>
    </message>
    <message>
        <source>Shortcut creation error. Setup not complete.</source>
        <translation>Erreur de création des raccourcis. Installation non terminée.</translation>
    </message>
    <message>
        <source>Fatal error during shortcut creation : %1</source>
        <translation>Erreur fatale lors de la création des raccourcis : %1</translation>
    </message>
    <message>
        <source>File %1 not found</source>
        <translation>Fichier %1 introuvable</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Registry update error. Setup not complete.</source>
        <translation>Erreur de mise à jour du registre. Installation non terminée.</translation>
    </message>
    <message>
        <source>Fatal error during registry update : %1</source>
        <translation>Erreur fatale lors de la mise à jour du registre : %1</translation>
    </message>
    <message>
        <source>Error during key access</source>
        <translation>Erreur d&apos;accès à la clé</translation>
    </message>
    <message>
        <source>Error during uninstall key creation</source>
        <translation>Erreur lors de la création de la clé de désinstallation</translation>
    </message>
    <message>
        <source>Error during file %1 copy to %2 (internal code %3 : %4)</source>
        <translation>Erreur lors de la copie du fichier %1 vers %2 (code interne %3 : %4)</translation>
    </message>
    <message>
        <source>Error during file move (%1).</source>
        <translation>Erreur lors du déplacement du fichier (%1).</translation>
    </message>
</context>
<context>
    <name>TSetupBackup</name>
    <message>
        <source>CopyFile error (%1)</source>
        <translation>Erreur de copie (%1)</translation>
    </message>
    <message>
        <source>Fatal error during backup database : %1</source>
        <translation>Erreur fatale lors de la sauvegarde des bases : %1</translation>
    </message>
    <message>
        <source>Deltree error (%1)</source>
        <translation>Erreur de suppression du dossier (%1)</translation>
    </message>
    <message>
        <source>ForceDirectories error (%1)</source>
        <translation>Erreur de création du dossier (%1)</translation>
    </message>
    <message>
        <source>This folder contains a copy of %1 version %2<byte value="xd"/>
It was created on %3 while repairing this version of the software</source>
        <translation>Ce dossier contient une copie de %1 version %2<byte value="xd"/>
Il a été créé le %3 lors de la réparation de cette version du logiciel</translation>
    </message>
    <message>
        <source>This folder contains a copy of %1 version %2<byte value="xd"/>
It was created on %3 while upgrading the software in version %4</source>
        <translation>Ce dossier contient une copie de %1 version %2<byte value="xd"/>
Il a été créé le %3 lors de la mise à jour du logiciel en version %4</translation>
    </message>
    <message>
        <source>It also contains a copy of the databases that have been located.<byte value="xd"/>
CAUTION: If you use multiple databases in different folders,<byte value="xd"/>
it is possible that some of them have not been copied.<byte value="xd"/>
If so, it is strongly recommended to make a backup copy.</source>
        <translation>Il contient aussi une copie des bases qui ont été trouvées.<byte value="xd"/>
ATTENTION : si vous utilisez plusieurs bases dans des dossiers différents,<byte value="xd"/>
certaines n&apos;ont peut-être pas été copiées.<byte value="xd"/>
Dans ce cas, il est fortement conseillé d&apos;en faire une copie de sauvegarde.</translation>
    </message>
    <message>
        <source>In case of need to restore all of part of the items saved with this procedure,<byte value="xd"/>
the safest method is to do it in their original folder. You&apos;ll find it in this list :</source>
        <translation>Pour restaurer tout ou partie des éléments sauvegardés par cette procédure,<byte value="xd"/>
le plus sûr est de les remettre dans leur dossier d&apos;origine, indiqué dans cette liste :</translation>
    </message>
</context>
<context>
    <name>TUninstall</name>
    <message>
        <source>No executable file found on current directory.<byte value="xd"/>Uninstallation cancelled.</source>
        <translation>Aucun fichier exécutable dans le dossier courant.<byte value="xd"/>Désinstallation annulée.</translation>
    </message>
    <message>
        <source>Too many executable files found on current directory.<byte value="xd"/>Uninstallation cancelled.</source>
        <translation>Trop de fichiers exécutables dans le dossier courant.<byte value="xd"/>Désinstallation annulée.</translation>
    </message>
    <message>
        <source>Log entry refused, it names something the installation did not create: %1</source>
        <translation>Entrée du journal refusée, elle désigne un élément que l&apos;installation n&apos;a pas créé : %1</translation>
    </message>
    <message>
        <source>Product registry key not found.</source>
        <translation>Clé du produit introuvable dans le registre.</translation>
    </message>
    <message>
        <source>Main folder registry key not found (There is probably no %1 installed on this computer)</source>
        <translation>Dossier principal introuvable dans le registre (%1 n&apos;est probablement pas installé sur cet ordinateur)</translation>
    </message>
    <message>
        <source>The main folder %1 of the registry is not the folder of this uninstaller.</source>
        <translation>Le dossier principal %1 du registre n&apos;est pas le dossier de ce programme de désinstallation.</translation>
    </message>
    <message>
        <source>DAT file not found (%1). Setup not complete.</source>
        <translation>Fichier DAT introuvable (%1). Installation non terminée.</translation>
    </message>
    <message>
        <source>Error on DAT file format (%1).</source>
        <translation>Erreur de format du fichier DAT (%1).</translation>
    </message>
    <message>
        <source>Uninstallation date : %1</source>
        <translation>Date de désinstallation : %1</translation>
    </message>
    <message>
        <source>Product : %1 version %2</source>
        <translation>Produit : %1 version %2</translation>
    </message>
    <message>
        <source>Number of installations : %1</source>
        <translation>Nombre d&apos;installations : %1</translation>
    </message>
    <message>
        <source>Main folder : %1</source>
        <translation>Dossier principal : %1</translation>
    </message>
    <message>
        <source>Error during file %1 delete (internal code %2 : %3)</source>
        <translation>Erreur lors de la suppression du fichier %1 (code interne %2 : %3)</translation>
    </message>
    <message>
        <source>Directory %1 is not empty</source>
        <translation>Le dossier %1 n&apos;est pas vide</translation>
    </message>
    <message>
        <source>Error during directory %1 delete (internal code %2 : %3)</source>
        <translation>Erreur lors de la suppression du dossier %1 (code interne %2 : %3)</translation>
    </message>
    <message>
        <source>Registry value %1 incorrect.</source>
        <translation>Valeur de registre %1 incorrecte.</translation>
    </message>
    <message>
        <source>Registry key %1 cannot be opened.</source>
        <translation>La clé de registre %1 ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>Registry key %1 cannot be deleted.</source>
        <translation>La clé de registre %1 ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Uninstallation start</source>
        <translation>Début de la désinstallation</translation>
    </message>
    <message>
        <source>Start %1 version uninstall...</source>
        <translation>Désinstallation de la version %1...</translation>
    </message>
    <message>
        <source>%1 delete</source>
        <translation>Suppression de %1</translation>
    </message>
    <message>
        <source>The directory %1 contains %2 unknown file(s) which could not be erased.</source>
        <translation>Le dossier %1 contient %2 fichier(s) inconnu(s) qui n&apos;ont pas pu être effacés.</translation>
    </message>
    <message>
        <source>Uninstallation end</source>
        <translation>Fin de la désinstallation</translation>
    </message>
</context>
<context>
    <name>TUninstallWindow</name>
    <message>
        <source>Uninstallation of %1 version %2</source>
        <translation>Désinstallation de %1 version %2</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Are you sure to quit the setup program ?<byte value="xd"/><byte value="xd"/>Setup is not complete. If you quit the setup program now, the program will not be uninstalled.<byte value="xd"/><byte value="xd"/>You may run this program at a later time to complete the operation.</source>
        <translation>Voulez-vous vraiment quitter le programme de désinstallation ?<byte value="xd"/><byte value="xd"/>La désinstallation n&apos;est pas terminée. Si vous quittez maintenant, le programme ne sera pas désinstallé.<byte value="xd"/><byte value="xd"/>Vous pourrez relancer ce programme plus tard pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>Keep my databases and settings</source>
        <translation>Conserver mes bases et mes paramètres</translation>
    </message>
    <message>
        <source>Uninstall in progress...</source>
        <translation>Désinstallation en cours...</translation>
    </message>
    <message>
        <source>Setup has finished uninstalling the application on your computer.</source>
        <translation>La désinstallation de l&apos;application est terminée.</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup</source>
        <translation>Cliquez sur Terminer pour finir</translation>
    </message>
    <message>
        <source>View report</source>
        <translation>Voir le rapport</translation>
    </message>
    <message>
        <source>One (or several) problems have been detected during uninstallation process</source>
        <translation>Un (ou plusieurs) problèmes ont été détectés pendant la désinstallation</translation>
    </message>
    <message>
        <source>uninstallation</source>
        <translation>la désinstallation</translation>
    </message>
    <message>
        <source>Remove %1 from your computer</source>
        <translation>Supprimer %1 de votre ordinateur</translation>
    </message>
    <message>
        <source>This module is ready to uninstall %1 version %2 actually located on path %3</source>
        <translation>Ce module est prêt à désinstaller %1 version %2, actuellement installé dans %3</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove this application and all of its components ?</source>
        <translation>Voulez-vous vraiment supprimer complètement cette application et tous ses composants ?</translation>
    </message>
    <message>
        <source>Click Uninstall to start uninstall process</source>
        <translation>Cliquez sur Désinstaller pour lancer la désinstallation</translation>
    </message>
    <message>
        <source>Click Cancel to exit</source>
        <translation>Cliquez sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>Please wait while %1 is removed from your computer</source>
        <translation>Veuillez patienter pendant la suppression de %1</translation>
    </message>
    <message>
        <source>Uninstallation complete</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message>
        <source>%1 is now removed from your computer</source>
        <translation>%1 est maintenant supprimé de votre ordinateur</translation>
    </message>
    <message>
        <source>One or several components could not be uninstalled correctly. See more details on report file %1</source>
        <translation>Un ou plusieurs composants n&apos;ont pas pu être désinstallés correctement. Voir le détail dans le rapport %1</translation>
    </message>
    <message>
        <source>%1 is actually opened. Please close it before starting uninstall process.</source>
        <translation>%1 est actuellement ouvert. Veuillez le fermer avant de lancer la désinstallation.</translation>
    </message>
</context>
<context>
    <name>TWizardWindow</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Current status :</source>
        <translation>État actuel :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source><byte value="xd"/>Caution : This problem can occurs also if the scheduling module is active (as launcher or service).<byte value="xd"/>To stop it, launch the software and disable this module in the options window (scheduling tab) then close the software.</source>
        <translation><byte value="xd"/>Attention : ce problème peut aussi venir du module de planification actif (lanceur ou service).<byte value="xd"/>Pour l&apos;arrêter, lancez le logiciel, désactivez ce module dans la fenêtre des options (onglet planification) puis fermez le logiciel.</translation>
    </message>
</context>
</TS>
