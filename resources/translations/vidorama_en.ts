<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>OkCancelButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TAmazonWebService</name>
    <message>
        <source>Aucun client HTTP n&apos;est disponible</source>
        <translation>No HTTP client is available</translation>
    </message>
    <message>
        <source>Incorrect XML file received</source>
        <translation>Incorrect XML file received</translation>
    </message>
    <message>
        <source>Problem on XML file received</source>
        <translation>Problem on XML file received</translation>
    </message>
    <message>
        <source>Réponse refusée : ses éléments sont imbriqués sur plus de %1 niveaux</source>
        <translation>Answer refused: its elements are nested more than %1 levels deep</translation>
    </message>
</context>
<context>
    <name>TArtist</name>
    <message>
        <source>Artiste</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Nom de l&apos;artiste</source>
        <translation>Artist&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;artiste</source>
        <translation>Artist&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;artiste</source>
        <translation>Artist&apos;s nickname</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Acteur</source>
        <translation>Actor</translation>
    </message>
    <message>
        <source>Scénariste</source>
        <translation>Screenwriter</translation>
    </message>
    <message>
        <source>Compositeur</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Producteur</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
</context>
<context>
    <name>TArtistDatabase</name>
    <message>
        <source>Ajout d&apos;un nouvel artiste</source>
        <translation>Adding a new artist</translation>
    </message>
    <message>
        <source>Modification des artistes</source>
        <translation>Modifying the artists</translation>
    </message>
    <message>
        <source>Modification de l&apos;artiste</source>
        <translation>Modifying the artist</translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des artistes sélectionnés. Voulez-vous continuer ?</source>
        <translation>The change of colours will apply to all the selected artists. Do you want to continue?</translation>
    </message>
    <message>
        <source>Le format de la date de naissance est incorrect (%s).</source>
        <translation>The format of the date of birth is wrong (%s).</translation>
    </message>
    <message>
        <source>La format de la date du décès est incorrect (%s).</source>
        <translation>The format of the date of death is wrong (%s).</translation>
    </message>
    <message>
        <source>La date du décès est antérieure à celle de naissance.</source>
        <translation>The date of death is before the date of birth.</translation>
    </message>
    <message>
        <source>La date de naissance est dans le futur.</source>
        <translation>The date of birth is in the future.</translation>
    </message>
    <message>
        <source>La date du décès est dans le futur.</source>
        <translation>The date of death is in the future.</translation>
    </message>
    <message>
        <source>Tous les artistes seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the artists will be erased for good. Do you want to continue?</translation>
    </message>
    <message>
        <source>Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement configuré (%s) ?<byte value="xd"/>
 - Cliquez sur &apos;Oui&apos; pour effectuer la recherche dans ce répertoire<byte value="xd"/>
 - Cliquez sur &apos;Non&apos; pour modifier cette option puis effectuer la recherche dans le nouveau répertoire choisi<byte value="xd"/>
 - Cliquez sur &apos;Annuler&apos; pour interrompre l&apos;opération</source>
        <translation>Do you want to use the default pictures folder currently set (%s)?<byte value="xd"/>
 - Click &apos;Yes&apos; to search in this folder<byte value="xd"/>
 - Click &apos;No&apos; to change this option, then search in the new folder chosen<byte value="xd"/>
 - Click &apos;Cancel&apos; to stop the operation</translation>
    </message>
    <message>
        <source>Sélectionner le nouveau répertoire de recherche des images<byte value="xd"/>
Configuration actuelle : %s</source>
        <translation>Select the new pictures folder<byte value="xd"/>
Current setting: %s</translation>
    </message>
    <message>
        <source>Nombre de liens correctement convertis = %d</source>
        <translation>Number of links converted = %d</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Nombre de liens ne pouvant être convertis = %d</source>
        <translation><byte value="xd"/>
Number of links that could not be converted = %d</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Nombre de liens déjà conforme = %d</source>
        <translation><byte value="xd"/>
Number of links already right = %d</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;a été détruit</source>
        <translation>No link was deleted</translation>
    </message>
    <message>
        <source>Un lien a été détruit</source>
        <translation>One link was deleted</translation>
    </message>
    <message>
        <source>%d liens ont été détruit</source>
        <translation>%d links were deleted</translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens invalides de la base ?</source>
        <translation>Are you sure you want to delete all the invalid links of the database?</translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens de la base ?</source>
        <translation>Are you sure you want to delete all the links of the database?</translation>
    </message>
    <message>
        <source>Vous venez de modifier l&apos;emplacement des images associées aux %s. Souhaitez vous déplacer les %d images de la base courante vers le nouvel emplacement ?</source>
        <translation>You have just changed the folder of the pictures of the %s. Do you want to move the %d pictures of the current database to the new folder?</translation>
    </message>
    <message>
        <source>Opération terminée. %d images ont été déplacées dans le nouvel emplacement (%s)</source>
        <translation>Done. %d pictures were moved to the new folder (%s)</translation>
    </message>
    <message>
        <source>artistes</source>
        <translation>artists</translation>
    </message>
</context>
<context>
    <name>TArtistFile</name>
    <message>
        <source>Le fichier %s n&apos;est pas un fichier d&apos;artistes valide.</source>
        <translation>The file %s is not a valid artist file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des artistes</source>
        <translation>Opening the artist database</translation>
    </message>
    <message>
        <source>Le fichier %s est corrompu (artiste no %d).</source>
        <translation>The file %s is damaged (artist no %d).</translation>
    </message>
    <message>
        <source>Bilan concernant la base des artistes :<byte value="xd"/>
</source>
        <translation>Report on the artist database:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des artistes</source>
        <translation>Saving the artist database</translation>
    </message>
</context>
<context>
    <name>TArtistForm</name>
    <message>
        <source>Artiste</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Nom de l&apos;artiste</source>
        <translation>Artist&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;artiste</source>
        <translation>Artist&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;artiste</source>
        <translation>Artist&apos;s nickname</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>Intervertit le nom et le prénom de l&apos;artiste</source>
        <translation>Swaps the artist&apos;s last and first names</translation>
    </message>
    <message>
        <source>Rôle (acteur, scénariste, compositeur, producteur...)</source>
        <translation>Role (actor, screenwriter, composer, producer...)</translation>
    </message>
    <message>
        <source>Nom du personnage interprété par l&apos;acteur</source>
        <translation>Name of the character played by the actor</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>Character</translation>
    </message>
</context>
<context>
    <name>TBackupForm</name>
    <message>
        <source>Sauvegarder les bases de données</source>
        <translation>Back up the databases</translation>
    </message>
    <message>
        <source>Dossier de sauvegarde</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>Choix du répertoire parmi ceux existants sur le disque dur</source>
        <translation>Choose a folder on the disk</translation>
    </message>
    <message>
        <source>Sauvegarder également les images des répertoires de stockage par défaut</source>
        <translation>Also back up the pictures of the default picture folders</translation>
    </message>
    <message>
        <source>Sauvegarder également la configuration du logiciel</source>
        <translation>Also back up the program&apos;s settings</translation>
    </message>
    <message>
        <source>Sélectionner le dossier  de sauvegarde des bases de données</source>
        <translation>Select the backup folder of the databases</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde est impossible. Opération annulée.</source>
        <translation>The backup folder cannot be created. Operation cancelled.</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde n&apos;est pas vide. Souhaitez-vous continuer ?<byte value="xd"/>
ATTENTION : Tout le contenu de ce dossier sera irrémédiablement effacé</source>
        <translation>The backup folder is not empty. Do you want to continue?<byte value="xd"/>
WARNING: Everything in this folder will be erased for good</translation>
    </message>
</context>
<context>
    <name>TBonusForm</name>
    <message>
        <source>Choix des bonus</source>
        <translation>Choice of bonus features</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Ajoute les bonus sélectionnés</source>
        <translation>Adds the selected bonus features</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Ajoute tous les bonus</source>
        <translation>Adds all the bonus features</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Retire les bonus sélectionnés</source>
        <translation>Removes the selected bonus features</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Retire tous les bonus</source>
        <translation>Removes all the bonus features</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Ajoute le séparateur de disque tel qu&apos;il a été défini dans les options du logiciel</source>
        <translation>Adds the disc separator as defined in the program&apos;s options</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Monte le bonus sélectionné</source>
        <translation>Moves the selected bonus feature up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Descend le bonus sélectionné</source>
        <translation>Moves the selected bonus feature down</translation>
    </message>
    <message>
        <source>Déplacement des bonus d&apos;une liste à l&apos;autre</source>
        <translation>Moves the bonus features from one list to the other</translation>
    </message>
    <message>
        <source>Décocher cette option si vous souhaitez pouvoir sélectionner plusieurs fois le même bonus</source>
        <translation>Uncheck this option to be able to select the same bonus feature several times</translation>
    </message>
    <message>
        <source>Liste des bonus disponibles</source>
        <translation>Available bonus features</translation>
    </message>
    <message>
        <source>Liste des bonus sélectionnés</source>
        <translation>Selected bonus features</translation>
    </message>
</context>
<context>
    <name>TBorrower</name>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>TBorrowerChooser</name>
    <message>
        <source>Réservation</source>
        <translation>Reservation</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TBorrowerDatabase</name>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %s sur l&apos;ordinateur %s depuis %d jour(s). Souhaitez-vous tout de même modifier cette base (avec le risque de perte de données que cela suppose) ?</source>
        <translation>The borrower database is being used by %s on the computer %s for %d day(s). Do you still want to change it (with the risk of losing data that this implies)?</translation>
    </message>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %s sur l&apos;ordinateur %s. Opération impossible.</source>
        <translation>The borrower database is being used by %s on the computer %s. Operation impossible.</translation>
    </message>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %s. Si vous souhaitez la modifier, fermez tout d&apos;abord ce logiciel.</source>
        <translation>The borrower database is being used by %s. To change it, close that program first.</translation>
    </message>
    <message>
        <source>Ajout d&apos;un nouvel emprunteur</source>
        <translation>Adding a new borrower</translation>
    </message>
    <message>
        <source>Modification des emprunteurs</source>
        <translation>Modifying the borrowers</translation>
    </message>
    <message>
        <source>Modification de l&apos;emprunteur</source>
        <translation>Modifying the borrower</translation>
    </message>
    <message>
        <source>Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the borrowers will be erased for good. Do you want to continue?</translation>
    </message>
    <message>
        <source>Clôture des prêts en cours</source>
        <translation>Closing the loans in progress</translation>
    </message>
    <message>
        <source>emprunteurs</source>
        <translation>borrowers</translation>
    </message>
</context>
<context>
    <name>TBorrowerFile</name>
    <message>
        <source>Le fichier %s n&apos;est pas un fichier d&apos;emprunteurs valide.</source>
        <translation>The file %s is not a valid borrower file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des emprunteurs</source>
        <translation>Opening the borrower database</translation>
    </message>
    <message>
        <source>Le fichier %s est corrompu (emprunteur no %d).</source>
        <translation>The file %s is damaged (borrower no %d).</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des emprunteurs</source>
        <translation>Saving the borrower database</translation>
    </message>
</context>
<context>
    <name>TCheckUpdates</name>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.<byte value="xd"/>La version %3 est disponible sur le site du logiciel.</source>
        <translation>You are currently using version %1 of %2.<byte value="xd"/>Version %3 is available on the software&apos;s web site.</translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.<byte value="xd"/>Cette version n&apos;a pas encore été publiée sur le site du logiciel.</source>
        <translation>You are currently using version %1 of %2.<byte value="xd"/>This version has not been published on the software&apos;s web site yet.</translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.<byte value="xd"/>Il s&apos;agit de la version la plus récente du logiciel.</source>
        <translation>You are currently using version %1 of %2.<byte value="xd"/>It is the latest version of the software.</translation>
    </message>
    <message>
        <source>Aucune adresse de site n&apos;est configurée pour %1 : la recherche des mises à jour et les pages du site ne sont pas disponibles.<byte value="xd"/>
Indiquez-la dans la variable d&apos;environnement VIDORAMA_WEBSITE ou par la clé WebSite de la section [Site] du fichier %2 placé à côté du programme.</source>
        <translation>No web site address is configured for %1: the update check and the pages of the site are not available.<byte value="xd"/>
Set it in the environment variable VIDORAMA_WEBSITE or with the key WebSite of the section [Site] of the file %2 beside the program.</translation>
    </message>
</context>
<context>
    <name>TColorsPanel</name>
    <message>
        <source>Cliquez pour modifier les couleurs de fond et<byte value="xd"/>la couleur et le style de la fonte</source>
        <translation>Click to change the background colours and<byte value="xd"/>the colour and style of the font</translation>
    </message>
    <message>
        <source>Cliquez avec le bouton droit pour accéder au menu</source>
        <translation>Right-click to open the menu</translation>
    </message>
    <message>
        <source>Cliquez pour modifier la couleur de fond</source>
        <translation>Click to change the background colour</translation>
    </message>
    <message>
        <source>Cliquez pour modifier la couleur de la fonte</source>
        <translation>Click to change the font colour</translation>
    </message>
    <message>
        <source>Choix de la première couleur de fond</source>
        <translation>Choose the first background colour</translation>
    </message>
    <message>
        <source>Choix de la deuxième couleur de fond</source>
        <translation>Choose the second background colour</translation>
    </message>
    <message>
        <source>Intervertir les deux couleurs de fond</source>
        <translation>Swap the two background colours</translation>
    </message>
    <message>
        <source>Fixer la première couleur de fond à partir de la deuxième</source>
        <translation>Set the first background colour from the second</translation>
    </message>
    <message>
        <source>Fixer la deuxième couleur de fond à partir de la première</source>
        <translation>Set the second background colour from the first</translation>
    </message>
</context>
<context>
    <name>TComboCol</name>
    <message>
        <source>est inférieur à</source>
        <translation>is less than</translation>
    </message>
    <message>
        <source>est inférieur ou égal à</source>
        <translation>is less than or equal to</translation>
    </message>
    <message>
        <source>est égal à</source>
        <translation>is equal to</translation>
    </message>
    <message>
        <source>est différent de</source>
        <translation>is different from</translation>
    </message>
    <message>
        <source>contient</source>
        <translation>contains</translation>
    </message>
    <message>
        <source>ne contient pas</source>
        <translation>does not contain</translation>
    </message>
    <message>
        <source>commence par</source>
        <translation>starts with</translation>
    </message>
    <message>
        <source>fini par</source>
        <translation>ends with</translation>
    </message>
    <message>
        <source>est supérieur ou égal à</source>
        <translation>is greater than or equal to</translation>
    </message>
    <message>
        <source>est supérieur à</source>
        <translation>is greater than</translation>
    </message>
    <message>
        <source>Choisissez le style de comparaison</source>
        <translation>Choose the comparison style</translation>
    </message>
</context>
<context>
    <name>TConfiguration</name>
    <message>
        <source>du serveur de courriel (SMTP)</source>
        <translation>of the mail server (SMTP)</translation>
    </message>
    <message>
        <source>du serveur proxy</source>
        <translation>of the proxy server</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Restitution d&apos;un film en prêt</source>
        <translation>Return of a lent movie</translation>
    </message>
    <message>
        <source>Restitution de films en prêt</source>
        <translation>Return of lent movies</translation>
    </message>
    <message>
        <source>&lt;Aucune&gt;</source>
        <translation>&lt;None&gt;</translation>
    </message>
    <message>
        <source>Madame, Monsieur {Nom de l&apos;emprunteur},</source>
        <translation>Dear {Nom de l&apos;emprunteur},</translation>
    </message>
    <message>
        <source>Vous nous avez emprunté le {Date de prêt} le film &quot;{Titre}&quot; de {Réalisateur} (échéance : {Date due}).</source>
        <translation>On {Date de prêt} you borrowed the movie &quot;{Titre}&quot; by {Réalisateur} from us (due: {Date due}).</translation>
    </message>
    <message>
        <source>A ce jour, sauf erreur de notre part, ce film ne nous a pas encore été restitué.</source>
        <translation>To this day, unless we are mistaken, this movie has not been returned to us.</translation>
    </message>
    <message>
        <source>Je vous saurai donc gré de bien vouloir nous le ramener dès que possible.</source>
        <translation>We would be grateful if you could bring it back as soon as possible.</translation>
    </message>
    <message>
        <source>Cordialement</source>
        <translation>Kind regards</translation>
    </message>
    <message>
        <source>Le responsable de la médiathèque</source>
        <translation>The library manager</translation>
    </message>
    <message>
        <source>Vous nous avez emprunté le {Date de prêt} les films suivants :</source>
        <translation>On {Date de prêt} you borrowed the following movies from us:</translation>
    </message>
    <message>
        <source>@ - {Réalisateur} - {Titre} - échéance : {Date due}</source>
        <translation>@ - {Réalisateur} - {Titre} - due: {Date due}</translation>
    </message>
    <message>
        <source>A ce jour, sauf erreur de notre part, ces films ne nous ont pas encore été restitués.</source>
        <translation>To this day, unless we are mistaken, these movies have not been returned to us.</translation>
    </message>
    <message>
        <source>Je vous saurai donc gré de bien vouloir nous les ramener dès que possible.</source>
        <translation>We would be grateful if you could bring them back as soon as possible.</translation>
    </message>
    <message>
        <source>films</source>
        <translation>movies</translation>
    </message>
    <message>
        <source>artistes</source>
        <translation>artists</translation>
    </message>
    <message>
        <source>la configuration</source>
        <translation>the settings</translation>
    </message>
    <message>
        <source>les bases fixes</source>
        <translation>the fixed databases</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Le répertoire utilisé pour sauvegarder %s est protégé en écriture.<byte value="xd"/>
   %s<byte value="xd"/>
Un accès en écriture sur ce répertoire est nécessaire pour que Vido&apos;Rama fonctionne correctement.<byte value="xd"/>
Il existe plusieurs façons de corriger ce problème. Vous pouvez :<byte value="xd"/>
</source>
        <translation>The folder used to save %s is write-protected.<byte value="xd"/>
   %s<byte value="xd"/>
Vido&apos;Rama needs to write to this folder to work properly.<byte value="xd"/>
There are several ways to fix this. You can:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  * Autoriser un accès en écriture au répertoire<byte value="xd"/>
       (via les propriétés du dossier dans le gestionnaire de fichiers ou la commande chmod)<byte value="xd"/>
</source>
        <translation>  * Allow writing to the folder<byte value="xd"/>
       (in the folder&apos;s properties in the file manager, or with the chmod command)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  * Utiliser un compte d&apos;administration (root ou sudo) pour autoriser un accès en écriture au répertoire<byte value="xd"/>
       (via la commande sudo chmod depuis un terminal)<byte value="xd"/>
</source>
        <translation>  * Use an administrator account (root or sudo) to allow writing to the folder<byte value="xd"/>
       (with the sudo chmod command in a terminal)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  * Laisser Vido&apos;Rama choisir un nouvel emplacement pour ces fichiers<byte value="xd"/>
       (emplacement proposé : %s)<byte value="xd"/>
</source>
        <translation>  * Let Vido&apos;Rama choose a new place for these files<byte value="xd"/>
       (proposed place: %s)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Souhaitez vous que Vido&apos;Rama mette en oeuvre la dernière solution ?</source>
        <translation>Do you want Vido&apos;Rama to apply the last solution?</translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative.<byte value="xd"/>
Merci de sélectionner un autre répertoire</source>
        <translation>The folder must be on the same drive as the program for the link to be stored relatively.<byte value="xd"/>
Please select another folder</translation>
    </message>
    <message>
        <source>Le répertoire de recherche des images des %s (%s) est introuvable.<byte value="xd"/>
Voulez-vous indiquer maintenant son nouvel emplacement ?<byte value="xd"/>
 - Cliquez sur Oui pour choisir un nouveau répertoire.<byte value="xd"/>
 - Cliquer sur Non pour utiliser celui de %s.<byte value="xd"/>
 - Cliquez sur Annuler pour sortir</source>
        <translation>The folder of the pictures of the %s (%s) cannot be found.<byte value="xd"/>
Do you want to give its new place now?<byte value="xd"/>
 - Click Yes to choose a new folder.<byte value="xd"/>
 - Click No to use the one of %s.<byte value="xd"/>
 - Click Cancel to quit</translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement de recherche des images des %s :</source>
        <translation>Give the new folder of the pictures of the %s:</translation>
    </message>
    <message>
        <source>Le répertoire des bases fixes (%s) est introuvable.<byte value="xd"/>
Voulez-vous indiquer maintenant son nouvel emplacement ?<byte value="xd"/>
 - Cliquez sur Oui pour choisir un nouveau répertoire.<byte value="xd"/>
 - Cliquer sur Non pour utiliser celui de %s.<byte value="xd"/>
 - Cliquez sur Annuler pour sortir</source>
        <translation>The folder of the fixed databases (%s) cannot be found.<byte value="xd"/>
Do you want to give its new place now?<byte value="xd"/>
 - Click Yes to choose a new folder.<byte value="xd"/>
 - Click No to use the one of %s.<byte value="xd"/>
 - Click Cancel to quit</translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement des bases fixes :</source>
        <translation>Give the new folder of the fixed databases:</translation>
    </message>
    <message>
        <source>aucun trousseau de clés n&apos;est disponible</source>
        <translation>no keyring is available</translation>
    </message>
    <message>
        <source>Le mot de passe %s n&apos;a pas pu être rangé dans le trousseau de clés du bureau : il reste dans le fichier de configuration (%s).</source>
        <translation>The password %s could not be stored in the desktop keyring: it stays in the settings file (%s).</translation>
    </message>
    <message>
        <source>Le mot de passe %s n&apos;a pas pu être rangé dans le trousseau de clés du bureau ; il n&apos;est pas écrit en clair dans le fichier de configuration et devra être saisi de nouveau.</source>
        <translation>The password %s could not be stored in the desktop keyring; it is not written in clear in the settings file and must be typed again.</translation>
    </message>
    <message>
        <source>Motif : %s</source>
        <translation>Reason: %s</translation>
    </message>
    <message>
        <source>Déverrouillage</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect</source>
        <translation>The password is wrong</translation>
    </message>
    <message>
        <source>à compléter</source>
        <translation>to be completed</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Les bases des %s et des %s permettent d&apos;associer une ou plusieurs images à chacune de leurs entrées. Il est recommandé de stocker ces images dans un répertoire dédié.<byte value="xd"/>
Souhaitez-vous que Vido&apos;Rama crée deux répertoires dès maintenant ?<byte value="xd"/>
  Emplacements proposés :<byte value="xd"/>
      Base des %s : %s<byte value="xd"/>
      Base des %s : %s<byte value="xd"/>
Vous pourrez choisir d&apos;autres emplacements ultérieurement, via les options du logiciel</source>
        <translation>The %s and %s databases can tie one or more pictures to each of their entries. Keeping these pictures in a folder of their own is advised.<byte value="xd"/>
Do you want Vido&apos;Rama to create two folders now?<byte value="xd"/>
  Proposed folders:<byte value="xd"/>
      %s database: %s<byte value="xd"/>
      %s database: %s<byte value="xd"/>
You can choose other folders later in the program&apos;s options</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>Souhaitez-vous effacer les %d entrées de la base des %s ?</source>
        <translation>Do you want to erase the %d entries of the %s database?</translation>
    </message>
    <message>
        <source>Souhaitez-vous effacer cette entrée de la base des %s ?</source>
        <translation>Do you want to erase this entry of the %s database?</translation>
    </message>
    <message>
        <source>... et %1 autres</source>
        <translation>... and %1 more</translation>
    </message>
</context>
<context>
    <name>TDatabaseBackup</name>
    <message>
        <source>Ce répertoire contient une sauvegarde des base de données utilisées par %1<byte value="xd"/>
Il a été créé le %2 après l&apos;utilisation de la fonction de sauvegarde du logiciel</source>
        <translation>This folder holds a backup of the databases used by %1<byte value="xd"/>
It was created on %2 by the program&apos;s backup command</translation>
    </message>
    <message>
        <source>ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires<byte value="xd"/>
différents, il est possible que certaines d&apos;entre elles n&apos;aient pas été copiées.<byte value="xd"/>
Si tel est le cas, il est fortement recommandé d&apos;en faire une copie de sauvegarde.</source>
        <translation>WARNING: If you use several databases in different<byte value="xd"/>
folders, some of them may not have been copied.<byte value="xd"/>
If so, making a backup copy of them is strongly advised.</translation>
    </message>
    <message>
        <source>De plus, seules les images présentes dans les répertoires de stockage par défaut des images<byte value="xd"/>
ont été copiées. Si certaines de vos bases ont des entrées pointant vers d&apos;autres<byte value="xd"/>
emplacements, il est fortement recommandé de faire une copie de sauvegarde des images concernées.</source>
        <translation>Moreover, only the pictures in the default picture folders<byte value="xd"/>
were copied. If some of your databases have entries pointing to other<byte value="xd"/>
places, making a backup copy of those pictures is strongly advised.</translation>
    </message>
    <message>
        <source>En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode<byte value="xd"/>
la plus sûre est de le faire dans leur dossier d&apos;origine. Vous le trouverez dans cette liste :</source>
        <translation>Should you need to restore all or part of what was backed up, the safest way<byte value="xd"/>
is to put it back in its original folder. You will find it in this list:</translation>
    </message>
    <message>
        <source>La sauvegarde des bases de données a été interrompue suite à l&apos;erreur suivante :<byte value="xd"/>
%1</source>
        <translation>The backup of the databases was stopped by the following error:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>L&apos;opération de sauvegarde est terminée. Elle a permis de copier %1 bases de données dans le répertoire suivant : <byte value="xd"/>
%2</source>
        <translation>The backup is finished. It copied %1 databases to the following folder: <byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>CopyFile error (%1)</source>
        <translation>CopyFile error (%1)</translation>
    </message>
</context>
<context>
    <name>TEditArtistForm</name>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Type d&apos;affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Appliquer également aux films de l&apos;artiste</source>
        <translation>Apply to the artist&apos;s movies too</translation>
    </message>
</context>
<context>
    <name>TEditBorrowerForm</name>
    <message>
        <source>Type d&apos;affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Appliquer également aux prêts de l&apos;emprunteur</source>
        <translation>Apply to the borrower&apos;s loans too</translation>
    </message>
</context>
<context>
    <name>TEditLoanForm</name>
    <message>
        <source>Films sélectionnés</source>
        <translation>Selected movies</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation>Colours &amp;&amp; format</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TEditMovieForm</name>
    <message>
        <source>Ajout d&apos;un nouveau film</source>
        <translation>Adding a new movie</translation>
    </message>
    <message>
        <source>Modification des films</source>
        <translation>Modifying the movies</translation>
    </message>
    <message>
        <source>Modification du film</source>
        <translation>Modifying the movie</translation>
    </message>
    <message>
        <source>Duplication du film</source>
        <translation>Duplicating the movie</translation>
    </message>
    <message>
        <source>Nom du réalisateur</source>
        <translation>Director&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom du réalisateur</source>
        <translation>Director&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo du réalisateur</source>
        <translation>Director&apos;s nickname</translation>
    </message>
    <message>
        <source>Intervertit le nom et le prénom du réalisateur</source>
        <translation>Swaps the director&apos;s last and first names</translation>
    </message>
    <message>
        <source>Titre du film</source>
        <translation>Title of the movie</translation>
    </message>
    <message>
        <source>C&amp;lassique</source>
        <translation>C&amp;lassic</translation>
    </message>
    <message>
        <source>&amp;Majuscule</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>M&amp;inuscule</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>Mi&amp;xte</source>
        <translation>Mi&amp;xed</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Titre original du film</source>
        <translation>Original title of the movie</translation>
    </message>
    <message>
        <source>Note du film</source>
        <translation>Rating of the movie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Genre du film</source>
        <translation>Category of the movie</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Type de support (VHS, DVD, Blue-Ray...)</source>
        <translation>Kind of medium (VHS, DVD, Blu-ray...)</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Caractéristiques (PAL, NTSC...)</source>
        <translation>Characteristics (PAL, NTSC...)</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Nationalité du film</source>
        <translation>Nationality of the movie</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Studio cinématographique</source>
        <translation>Film studio</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code EAN du film</source>
        <translation>EAN code of the movie</translation>
    </message>
    <message>
        <source>Recherche le premier numéro libre</source>
        <translation>Finds the first free number</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Numéro du film</source>
        <translation>Number of the movie</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Durée du film (en minutes)</source>
        <translation>Duration of the movie (in minutes)</translation>
    </message>
    <message>
        <source>Zone du DVD (2 = Europe...)</source>
        <translation>DVD zone (2 = Europe...)</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>Année de sortie du film</source>
        <translation>Release year of the movie</translation>
    </message>
    <message>
        <source>Année de publication</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>Année de publication du support</source>
        <translation>Publication year of the medium</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Zone où se trouve le film</source>
        <translation>Where the movie is kept</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Valeur du film lors de l&apos;achat</source>
        <translation>Value of the movie when bought</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Price currency</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Valeur actuelle du film</source>
        <translation>Current value of the movie</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Quote currency</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Résumé du film</source>
        <translation>Summary of the movie</translation>
    </message>
    <message>
        <source>Liste des artistes</source>
        <translation>List of the artists</translation>
    </message>
    <message>
        <source>Dimensions du support</source>
        <translation>Dimensions of the medium</translation>
    </message>
    <message>
        <source>Poids du support</source>
        <translation>Weight of the medium</translation>
    </message>
    <message>
        <source>Liste des langues disponibles</source>
        <translation>List of the available languages</translation>
    </message>
    <message>
        <source>Liste des sous-titres disponibles</source>
        <translation>List of the available subtitles</translation>
    </message>
    <message>
        <source>Nombre de disques présents dans le coffret</source>
        <translation>Number of discs in the box</translation>
    </message>
    <message>
        <source>Rapport largeur/hauteur</source>
        <translation>Width/height ratio</translation>
    </message>
    <message>
        <source>Choix des bonus</source>
        <translation>Choice of bonus features</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Ajouter un artiste|Association d&apos;un nouvel artiste à ce film</source>
        <translation>Add an artist|Ties a new artist to this movie</translation>
    </message>
    <message>
        <source>Supprimer l&apos;artiste sélectionné</source>
        <translation>Delete the selected artist</translation>
    </message>
    <message>
        <source>Monter l&apos;artiste sélectionné</source>
        <translation>Move the selected artist up</translation>
    </message>
    <message>
        <source>Descendre l&apos;artiste sélectionné</source>
        <translation>Move the selected artist down</translation>
    </message>
    <message>
        <source>Couleurs</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format|Choix de l&apos;affichage de ce film dans les grilles</source>
        <translation>Colours &amp;&amp; format|How this movie is shown in the grids</translation>
    </message>
    <message>
        <source>Recherche sur Internet</source>
        <translation>Search on the Internet</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Modifie le film précédent</source>
        <translation>Modifies the previous movie</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Modifie le film suivant</source>
        <translation>Modifies the next movie</translation>
    </message>
    <message>
        <source>Pour prendre en compte les modifications puis relancer la création d&apos;une<byte value="xd"/>
nouvelle entrée dans la base, laissez appuyée la touche SHIFT avant de <byte value="xd"/>
cliquer sur ce bouton.|Fermeture de cette fenêtre et prise en compte des modifications</source>
        <translation>To take the changes and then start a new entry<byte value="xd"/>
in the database, hold the SHIFT key down before <byte value="xd"/>
clicking this button.|Closes this window and takes the changes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prise en compte des modifications puis réouverture de la fenêtre</source>
        <translation>Takes the changes, then opens the window again</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Voulez-vous remplacer le bonus actuel ?<byte value="xd"/>
En cas de réponse négative il sera simplement complété</source>
        <translation>Do you want to replace the current bonus feature?<byte value="xd"/>
If not, it will simply be completed</translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des films sélectionnés. Voulez-vous continuer ?</source>
        <translation>The change of colours will apply to all the selected movies. Do you want to continue?</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
</context>
<context>
    <name>TEmailTemplateRules</name>
    <message>
        <source>Le corps du modèle de type liste doit contenir une ligne commençant par le caractère @.<byte value="xd"/>
Elle se répètera pour chaque prêt hors délai signalé dans le courriel.</source>
        <translation>The body of the list template must contain a line starting with the character @.<byte value="xd"/>
It will be repeated for each overdue loan reported in the e-mail.</translation>
    </message>
    <message>
        <source>Le fichier du certificat est introuvable</source>
        <translation>The certificate file cannot be found</translation>
    </message>
    <message>
        <source>Objet du modèle simple</source>
        <translation>Subject of the simple template</translation>
    </message>
    <message>
        <source>Corps du modèle simple</source>
        <translation>Body of the simple template</translation>
    </message>
    <message>
        <source>Objet du modèle de type liste</source>
        <translation>Subject of the list template</translation>
    </message>
    <message>
        <source>Corps du modèle de type liste</source>
        <translation>Body of the list template</translation>
    </message>
    <message>
        <source>Serveur SMTP</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Nom de l&apos;expéditeur</source>
        <translation>Sender name</translation>
    </message>
    <message>
        <source>Courriel de l&apos;expéditeur</source>
        <translation>Sender e-mail</translation>
    </message>
    <message>
        <source>Certificat du serveur</source>
        <translation>Server certificate</translation>
    </message>
    <message>
        <source>Merci de remplir le champ « %1 » afin de compléter le paramétrage de la fonction</source>
        <translation>Please fill in the field “%1” to complete the settings of this function</translation>
    </message>
</context>
<context>
    <name>TExchange</name>
    <message>
        <source> (sélection)</source>
        <translation> (selection)</translation>
    </message>
    <message>
        <source> sélectionné(s)</source>
        <translation> selected</translation>
    </message>
</context>
<context>
    <name>TExchangeTexts</name>
    <message>
        <source>Exportation de la base des films</source>
        <translation>Exporting the movie database</translation>
    </message>
    <message>
        <source>Exportation de la base des artistes</source>
        <translation>Exporting the artist database</translation>
    </message>
    <message>
        <source>Exportation de la base des emprunteurs</source>
        <translation>Exporting the borrower database</translation>
    </message>
    <message>
        <source>Exportation de la base des prêts</source>
        <translation>Exporting the loan database</translation>
    </message>
    <message>
        <source>Importation de la base des films</source>
        <translation>Importing the movie database</translation>
    </message>
    <message>
        <source>Importation de la base des artistes</source>
        <translation>Importing the artist database</translation>
    </message>
    <message>
        <source>Importation de la base des emprunteurs</source>
        <translation>Importing the borrower database</translation>
    </message>
    <message>
        <source>Importation de la base des prêts</source>
        <translation>Importing the loan database</translation>
    </message>
    <message>
        <source> film(s)</source>
        <translation> movie(s)</translation>
    </message>
    <message>
        <source> artistes(s)</source>
        <translation> artist(s)</translation>
    </message>
    <message>
        <source> emprunteur(s)</source>
        <translation> borrower(s)</translation>
    </message>
    <message>
        <source> prêt(s)</source>
        <translation> loan(s)</translation>
    </message>
    <message>
        <source>Base des artistes</source>
        <translation>Artist database</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Le fichier XML semble invalide. Opération annulée.</source>
        <translation>The XML file seems invalid. Operation cancelled.</translation>
    </message>
    <message>
        <source>Le fichier %s existe déjà, souhaitez-vous le remplacer ?</source>
        <translation>The file %s already exists, do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>TExportFields</name>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Nom de l&apos;artiste</source>
        <translation>Artist&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;artiste</source>
        <translation>Artist&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;artiste</source>
        <translation>Artist&apos;s nickname</translation>
    </message>
    <message>
        <source>Rôle de l&apos;artiste</source>
        <translation>Artist&apos;s role</translation>
    </message>
    <message>
        <source>Personnage de l&apos;artiste</source>
        <translation>Artist&apos;s character</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Format de la piste</source>
        <translation>Track format</translation>
    </message>
    <message>
        <source>Sous-titre</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Acteur</source>
        <translation>Actor</translation>
    </message>
    <message>
        <source>Scénariste</source>
        <translation>Screenwriter</translation>
    </message>
    <message>
        <source>Compositeur</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Producteur</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation>Reminder dates</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Taille réelle</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Hauteur maximale des images dans les cellules du tableau HTML exporté = %1</source>
        <translation>Maximum height of the pictures in the cells of the exported HTML table = %1</translation>
    </message>
    <message>
        <source>Type d&apos;export</source>
        <translation>Export type</translation>
    </message>
    <message>
        <source>Fichier CSV/TXT</source>
        <translation>CSV/TXT file</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>Fichier HTML</source>
        <translation>HTML file</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Séparateur...</source>
        <translation>Separator...</translation>
    </message>
    <message>
        <source>Séparateur des champs</source>
        <translation>Field separator</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Retour chariot</source>
        <translation>Line break</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>En-tête</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Export vers le presse-papier</source>
        <translation>Export to the clipboard</translation>
    </message>
    <message>
        <source>Valeurs multiples</source>
        <translation>Multiple values</translation>
    </message>
    <message>
        <source>Sauts de lignes</source>
        <translation>Line breaks</translation>
    </message>
    <message>
        <source>Description des tags</source>
        <translation>Tag descriptions</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Lignes</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Nom des champs</source>
        <translation>Field names</translation>
    </message>
    <message>
        <source>Editer le modèle</source>
        <translation>Edit the template</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Copie dans un dossier</source>
        <translation>Copy to a folder</translation>
    </message>
    <message>
        <source>Pas de limite</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>Hyperlien</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Limite</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Tenir compte du filtrage</source>
        <translation>Take the filter into account</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Exporte la base vers un fichier texte</source>
        <translation>Exports the database to a text file</translation>
    </message>
    <message>
        <source>Exporte la base vers le presse papier</source>
        <translation>Exports the database to the clipboard</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Faut-il écraser le modèle HTML que vous avez précédemment modifié ?<byte value="xd"/>
En cas de réponse négative, il sera préservé mais ne tiendra plus compte de la modification de la configuration.</source>
        <translation>Overwrite the HTML template you modified earlier?</translation>
    </message>
    <message>
        <source>Séparateur personnalisé</source>
        <translation>Custom separator</translation>
    </message>
    <message>
        <source>Taper le séparateur à insérer</source>
        <translation>Type the separator to insert</translation>
    </message>
    <message>
        <source>Sélectionner les champs à exporter</source>
        <translation>Select the fields to export</translation>
    </message>
    <message>
        <source>Le caractère séparateur ne peut être nul.</source>
        <translation>The separator character cannot be empty.</translation>
    </message>
    <message>
        <source>Les deux types de caractères séparateurs ne peuvent être identiques.</source>
        <translation>The two separator characters cannot be the same.</translation>
    </message>
    <message>
        <source>Choix du nom du fichier texte à créer</source>
        <translation>Choose the name of the text file to create</translation>
    </message>
    <message>
        <source>Fichier Texte (*.TXT)|*.TXT|Fichier CSV (*.CSV)|*.CSV</source>
        <translation>Text file (*.TXT)|*.TXT|CSV file (*.CSV)|*.CSV</translation>
    </message>
    <message>
        <source>Choix du nom du fichier XML à créer</source>
        <translation>Choose the name of the XML file to create</translation>
    </message>
    <message>
        <source>Fichier XML (*.XML)|*.XML</source>
        <translation>XML file (*.XML)|*.XML</translation>
    </message>
    <message>
        <source>Choix du nom du fichier HTML à créer</source>
        <translation>Choose the name of the HTML file to create</translation>
    </message>
    <message>
        <source>Fichier HTML (*.HTML)|*.HTML</source>
        <translation>HTML file (*.HTML)|*.HTML</translation>
    </message>
    <message>
        <source>Sauver la configuration dans un fichier</source>
        <translation>Save the settings to a file</translation>
    </message>
    <message>
        <source>Charge la configuration à partir d&apos;un fichier</source>
        <translation>Load the settings from a file</translation>
    </message>
    <message>
        <source>Choix du fichier de configuration</source>
        <translation>Choose the settings file</translation>
    </message>
</context>
<context>
    <name>TFullColorForm</name>
    <message>
        <source>Type d&apos;affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Couleurs de fond</source>
        <translation>Background colours</translation>
    </message>
    <message>
        <source>Haute</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Choix de la couleur de fond haute</source>
        <translation>Choose the top background colour</translation>
    </message>
    <message>
        <source>Basse</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Choix de la couleur de fond basse</source>
        <translation>Choose the bottom background colour</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Gras</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italique</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Choix de la couleur de la fonte</source>
        <translation>Choose the font colour</translation>
    </message>
    <message>
        <source>Réinitialise les paramètres d&apos;affichage par défaut</source>
        <translation>Restores the default display settings</translation>
    </message>
</context>
<context>
    <name>TGradientsForm</name>
    <message>
        <source>Films</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation>Loans</translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation>Borrowers</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Autres fenêtres</source>
        <translation>Other windows</translation>
    </message>
    <message>
        <source>Configurer les dégradés</source>
        <translation>Configure the gradients</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
</context>
<context>
    <name>TGridReport</name>
    <message>
        <source>Aucune imprimante n&apos;est disponible.</source>
        <translation>No printer is available.</translation>
    </message>
    <message>
        <source>Impossible d&apos;imprimer la totalité des colonnes sélectionnées dans la grille.<byte value="xd"/>
Modifiez les options d&apos;impression en activant le mode multi-page et/ou en modifiant la fonte utilisée.</source>
        <translation>All the columns selected in the grid cannot be printed.<byte value="xd"/>
Change the printing options: switch the multi-page mode on and/or change the font used.</translation>
    </message>
    <message>
        <source>Une impression personnalisée a été choisie mais aucune colonne n&apos;a été sélectionnée.<byte value="xd"/>
Modifiez les options de la grille en ajoutant des colonnes à imprimer ou en réactivant l&apos;impression comme la grille.</source>
        <translation>A custom printing was chosen but no column was selected.<byte value="xd"/>
Change the grid&apos;s options: add columns to print, or print as the grid again.</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
</context>
<context>
    <name>TGuiPrompts</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Tous</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Non pour tous</source>
        <translation>No to all</translation>
    </message>
    <message>
        <source>Oui pour tous</source>
        <translation>Yes to all</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation>The file %1 already exists, do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>THelpManual</name>
    <message>
        <source>Le manuel de Vido&apos;Rama est introuvable.<byte value="xd"/>
Il est cherché dans le dossier &quot;manual&quot; du programme :<byte value="xd"/>
%1</source>
        <translation>The manual of Vido&apos;Rama cannot be found.<byte value="xd"/>
It is looked for in the &quot;manual&quot; folder of the program:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>THtmlExport</name>
    <message>
        <source>Exportation impossible à cause du modèle HTML utilisé.<byte value="xd"/>
L&apos;utilisation du modèle par défaut devrait corriger ce problème.</source>
        <translation>The export is impossible because of the HTML template used.<byte value="xd"/>
Using the default template should fix this problem.</translation>
    </message>
</context>
<context>
    <name>THttpClient</name>
    <message>
        <source>Le client HTTP n&apos;a pas pu être créé</source>
        <translation>The HTTP client could not be created</translation>
    </message>
    <message>
        <source>Le serveur a répondu %1 pour %2</source>
        <translation>The server answered %1 for %2</translation>
    </message>
    <message>
        <source>La réponse de %1 n&apos;a pas pu être enregistrée</source>
        <translation>The answer of %1 could not be saved</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfert interrompu : %1</source>
        <translation>Transfer stopped: %1</translation>
    </message>
    <message>
        <source>%1 : pas de réponse complète dans le délai de %2 secondes</source>
        <translation>%1: no complete answer within %2 seconds</translation>
    </message>
    <message>
        <source>La réponse de %1 dépasse la taille admise (%2 octets)</source>
        <translation>The answer of %1 exceeds the allowed size (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 : redirection vers une adresse non chiffrée (http://) refusée</source>
        <translation>%1: redirect to an unencrypted address (http://) refused</translation>
    </message>
</context>
<context>
    <name>THttpTarget</name>
    <message>
        <source>Impossible de créer le fichier %1 : %2</source>
        <translation>Cannot create the file %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>TImportCommand</name>
    <message>
        <source>Fichier Texte (*.TXT)|*.TXT|Fichier CSV (*.CSV)|*.CSV|Fichier XML (*.XML)|*.XML</source>
        <translation>Text file (*.TXT)|*.TXT|CSV file (*.CSV)|*.CSV|XML file (*.XML)|*.XML</translation>
    </message>
    <message>
        <source>Choix du fichier texte à importer</source>
        <translation>Choose the text file to import</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de film actuelle (ainsi que les prêts qui leurs sont associés) avant de continuer ?</source>
        <translation>Do you want to erase the current movie database (and the loans linked to it) before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de film actuelle avant de continuer ?</source>
        <translation>Do you want to erase the current movie database before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base des artistes avant de continuer ?</source>
        <translation>Do you want to erase the artist database before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base des emprunteurs avant de continuer ?</source>
        <translation>Do you want to erase the borrower database before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de prêt courante avant de continuer ?</source>
        <translation>Do you want to erase the current loan database before going on?</translation>
    </message>
</context>
<context>
    <name>TImportFollowUp</name>
    <message>
        <source>Bilan concernant la base des films :<byte value="xd"/>
</source>
        <translation>Report on the movie database:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Bilan concernant la base des artistes :<byte value="xd"/>
</source>
        <translation>Report on the artist database:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>TImportForm</name>
    <message>
        <source>Délimité - Des caractères tels que des virgules ou des tabulations séparent chaque champ.</source>
        <translation>Delimited - Characters such as commas or tabs separate each field.</translation>
    </message>
    <message>
        <source>Largeur fixe - Les champs sont alignés en colonnes et séparés par des espaces.</source>
        <translation>Fixed width - Fields are aligned in columns with spaces between them.</translation>
    </message>
    <message>
        <source>Type de données d&apos;origine :</source>
        <translation>Original data type:</translation>
    </message>
    <message>
        <source>Commencer l&apos;importation à la ligne :</source>
        <translation>Start import at row:</translation>
    </message>
    <message>
        <source>Séparateurs</source>
        <translation>Separators</translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Autre :</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ignorer plusieurs séparateurs identiques consécutifs</source>
        <translation>Treat consecutive identical separators as one</translation>
    </message>
    <message>
        <source>Identificateur de texte :</source>
        <translation>Text qualifier:</translation>
    </message>
    <message>
        <source>Séparateur des valeurs multiples :</source>
        <translation>Multiple values separator:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Un clic dans la règle sépare une colonne, un clic droit la fusionne avec la précédente.</source>
        <translation>Click in the ruler to split a column; right-click to merge it with the previous one.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Charge la configuration à partir d&apos;un fichier</source>
        <translation>Load the settings from a file</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sauver la configuration dans un fichier</source>
        <translation>Save the settings to a file</translation>
    </message>
    <message>
        <source>&lt; Précédent</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Suivant &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Etape</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>sur</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas choisir le même séparateur pour les champs et les valeurs multiples.</source>
        <translation>You cannot choose the same separator for fields and multiple values.</translation>
    </message>
    <message>
        <source>&lt;Champ ignoré&gt;</source>
        <translation>&lt;Ignored field&gt;</translation>
    </message>
    <message>
        <source>Colonne </source>
        <translation>Column </translation>
    </message>
    <message>
        <source> ...)</source>
        <translation> ...)</translation>
    </message>
    <message>
        <source>Choix du fichier de configuration</source>
        <translation>Choose the settings file</translation>
    </message>
</context>
<context>
    <name>TInfoImage</name>
    <message>
        <source>inconnu</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source> bit</source>
        <translation> bit</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> bits</translation>
    </message>
    <message>
        <source>16 millions</source>
        <translation>16 million</translation>
    </message>
    <message>
        <source> octets</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source> Ko</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> Mo</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>GIF V87a</source>
        <translation>GIF V87a</translation>
    </message>
    <message>
        <source>GIF V89a</source>
        <translation>GIF V89a</translation>
    </message>
    <message>
        <source> entrelacée</source>
        <translation> interlaced</translation>
    </message>
    <message>
        <source> non entrelacée</source>
        <translation> not interlaced</translation>
    </message>
    <message>
        <source> animée[x</source>
        <translation> animated[x</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Icône</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Métafichier amélioré</source>
        <translation>Enhanced metafile</translation>
    </message>
    <message>
        <source>Métafichier</source>
        <translation>Metafile</translation>
    </message>
    <message>
        <source>Le fichier &apos;</source>
        <translation>The file &apos;</translation>
    </message>
    <message>
        <source>&apos; n&apos;est </source>
        <translation>&apos; is </translation>
    </message>
    <message>
        <source>pas un fichier JPEG valide.</source>
        <translation>not a valid JPEG file.</translation>
    </message>
    <message>
        <source>pas un fichier GIF valide.</source>
        <translation>not a valid GIF file.</translation>
    </message>
    <message>
        <source>pas un fichier </source>
        <translation>not a valid </translation>
    </message>
    <message>
        <source>valide.</source>
        <translation>file.</translation>
    </message>
</context>
<context>
    <name>TInformationsForm</name>
    <message>
        <source>Informations</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Temps cumulé d&apos;utilisation du logiciel</source>
        <translation>Total time the program was used</translation>
    </message>
    <message>
        <source>Répertoire d&apos;exécution</source>
        <translation>Program folder</translation>
    </message>
    <message>
        <source>Nombre total de films</source>
        <translation>Total number of movies</translation>
    </message>
    <message>
        <source>Valeur correspondante</source>
        <translation>Corresponding value</translation>
    </message>
    <message>
        <source>Cote correspondante</source>
        <translation>Corresponding quote</translation>
    </message>
    <message>
        <source>Poids correspondant</source>
        <translation>Corresponding weight</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Nombre d&apos;indicateurs personnalisables</source>
        <translation>Number of custom flags</translation>
    </message>
    <message>
        <source>Base des films</source>
        <translation>Movie database</translation>
    </message>
    <message>
        <source>Nouvelle base</source>
        <translation>New database</translation>
    </message>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Nombre total d&apos;artistes</source>
        <translation>Total number of artists</translation>
    </message>
    <message>
        <source>Artistes sans film</source>
        <translation>Artists without a movie</translation>
    </message>
    <message>
        <source>Réalisateurs / Scénaristes</source>
        <translation>Directors / Screenwriters</translation>
    </message>
    <message>
        <source>Acteurs</source>
        <translation>Actors</translation>
    </message>
    <message>
        <source>Producteurs / Compositeurs</source>
        <translation>Producers / Composers</translation>
    </message>
    <message>
        <source>Films par réalisateur</source>
        <translation>Movies per director</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Montrer les artistes sans film</source>
        <translation>Show the artists without a movie</translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation>Loans</translation>
    </message>
    <message>
        <source>Nombre total de prêts</source>
        <translation>Total number of loans</translation>
    </message>
    <message>
        <source>Prêts en cours</source>
        <translation>Loans in progress</translation>
    </message>
    <message>
        <source>Prêts hors délai</source>
        <translation>Overdue loans</translation>
    </message>
    <message>
        <source>Films réservés</source>
        <translation>Reserved movies</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation>Borrowers</translation>
    </message>
    <message>
        <source>Nombre total d&apos;emprunteurs</source>
        <translation>Total number of borrowers</translation>
    </message>
    <message>
        <source>Emprunteurs ayant un prêt en cours</source>
        <translation>Borrowers with a loan in progress</translation>
    </message>
    <message>
        <source>Emprunteurs ayant un prêt hors délai</source>
        <translation>Borrowers with an overdue loan</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TJsonLookupSource</name>
    <message>
        <source>Aucun client HTTP</source>
        <translation>No HTTP client</translation>
    </message>
    <message>
        <source>La réponse de %1 n&apos;est pas lisible (%2)</source>
        <translation>The answer of %1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>%1 est surchargé : réessayez dans %2 secondes</source>
        <translation>%1 is overloaded: try again in %2 seconds</translation>
    </message>
    <message>
        <source>Recherche interrompue</source>
        <translation>Search stopped</translation>
    </message>
</context>
<context>
    <name>TKeywordsForm</name>
    <message>
        <source>Sélection des mots clés</source>
        <translation>Choice of keywords</translation>
    </message>
    <message>
        <source>Liste des mots clés séparés par un espace</source>
        <translation>Keywords separated by a space</translation>
    </message>
    <message>
        <source>Liste des mots clés</source>
        <translation>List of keywords</translation>
    </message>
</context>
<context>
    <name>TKeywordsFrame</name>
    <message>
        <source>Liste des mots clés associés</source>
        <translation>Associated keywords</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edition des mots clés</source>
        <translation>Editing the keywords</translation>
    </message>
</context>
<context>
    <name>TLanguageForm</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Langue de la piste audio</source>
        <translation>Language of the audio track</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format de la piste audio (5.1, 2.0...)</source>
        <translation>Format of the audio track (5.1, 2.0...)</translation>
    </message>
</context>
<context>
    <name>TLinkForm</name>
    <message>
        <source>Ajout d&apos;un lien</source>
        <translation>Adding a link</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Affichage du lien</source>
        <translation>Show the link</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Sélectionner le fichier à associer à l&apos;élément</source>
        <translation>Select the file to associate with the item</translation>
    </message>
    <message>
        <source>Tous les fichiers (*.*)|*.*</source>
        <translation>All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Le fichier sélectionné doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative.<byte value="xd"/>
Merci de sélectionner un autre fichier.</source>
        <translation>The selected file must be on the same drive as the program for the link to be stored relatively.<byte value="xd"/>
Please select another file.</translation>
    </message>
    <message>
        <source>Sélectionner le répertoire à associer à l&apos;élément</source>
        <translation>Select the folder to associate with the item</translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative.<byte value="xd"/>
Merci de sélectionner un autre répertoire</source>
        <translation>The folder must be on the same drive as the program for the link to be stored relatively.<byte value="xd"/>
Please select another folder</translation>
    </message>
    <message>
        <source>Aucune application n&apos;est associée à ce type de lien.<byte value="xd"/>
Ouverture impossible.</source>
        <translation>No program is associated with this kind of link.<byte value="xd"/>
It cannot be opened.</translation>
    </message>
    <message>
        <source>Une erreur est intervenue lors de l&apos;ouverture du lien</source>
        <translation>An error occurred while opening the link</translation>
    </message>
    <message>
        <source>Le lien Internet est invalide</source>
        <translation>The Internet link is invalid</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation>The file &apos;%1&apos; cannot be found.</translation>
    </message>
    <message>
        <source>Le répertoire est introuvable</source>
        <translation>The folder cannot be found</translation>
    </message>
</context>
<context>
    <name>TLinkFrame</name>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Liens associés à ce film (URL, fichier, dossier)</source>
        <translation>Links of this movie (URL, file, folder)</translation>
    </message>
    <message>
        <source>Ajouter un lien|Association d&apos;un nouveau lien à ce film</source>
        <translation>Add a link|Ties a new link to this movie</translation>
    </message>
    <message>
        <source>Supprimer le lien|Suppression du lien actuellement sélectionné</source>
        <translation>Delete the link|Deletes the selected link</translation>
    </message>
    <message>
        <source>Voir le lien précédent|Affichage du lien précédent</source>
        <translation>Previous link|Shows the previous link</translation>
    </message>
    <message>
        <source>Voir le lien suivant|Affichage du lien suivant</source>
        <translation>Next link|Shows the next link</translation>
    </message>
    <message>
        <source>Affichage du lien|Ouvre le lien courant</source>
        <translation>Show the link|Opens the current link</translation>
    </message>
    <message>
        <source>Ajout d&apos;un lien</source>
        <translation>Adding a link</translation>
    </message>
    <message>
        <source>Modification d&apos;un lien</source>
        <translation>Modifying a link</translation>
    </message>
    <message>
        <source>Le lien &apos;%1&apos; va être supprimé. Voulez vous continuer ?</source>
        <translation>The link &apos;%1&apos; will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>Aucune application n&apos;est associée à ce type de lien.<byte value="xd"/>
Ouverture impossible.</source>
        <translation>No program is associated with this kind of link.<byte value="xd"/>
It cannot be opened.</translation>
    </message>
    <message>
        <source>Une erreur est intervenue lors de l&apos;ouverture du lien</source>
        <translation>An error occurred while opening the link</translation>
    </message>
</context>
<context>
    <name>TLinkRepair</name>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation>Do you want to see the invalid links of the database now?</translation>
    </message>
</context>
<context>
    <name>TLoan</name>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
    <message>
        <source>Dernière relance</source>
        <translation>Last reminder</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Retard</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Relance #%d = %s</source>
        <translation>Reminder #%d = %s</translation>
    </message>
</context>
<context>
    <name>TLoanDatabase</name>
    <message>
        <source>Ajout de nouveaux prêts</source>
        <translation>Adding new loans</translation>
    </message>
    <message>
        <source>Ajout d&apos;un nouveau prêt</source>
        <translation>Adding a new loan</translation>
    </message>
    <message>
        <source>Le film &apos;%s&apos; a déjà été réservé par %s le %s.<byte value="xd"/>
Souhaitez-vous tout de même créer un nouveau prêt (la réservation sera conservée) ?</source>
        <translation>The movie &apos;%s&apos; was already reserved by %s on %s.<byte value="xd"/>
Do you still want to create a new loan (the reservation will be kept)?</translation>
    </message>
    <message>
        <source>Modification du prêt</source>
        <translation>Modifying the loan</translation>
    </message>
    <message>
        <source>Modification des prêts</source>
        <translation>Modifying the loans</translation>
    </message>
    <message>
        <source>prêts</source>
        <translation>loans</translation>
    </message>
    <message>
        <source>Tous les prêts seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the loans will be erased for good. Do you want to continue?</translation>
    </message>
    <message>
        <source>Le choix d&apos;un film est obligatoire.</source>
        <translation>A movie must be chosen.</translation>
    </message>
    <message>
        <source>Le choix d&apos;un emprunteur est obligatoire.</source>
        <translation>A borrower must be chosen.</translation>
    </message>
    <message>
        <source>Cet emprunteur est introuvable dans la base des emprunteurs</source>
        <translation>This borrower cannot be found in the borrower database</translation>
    </message>
    <message>
        <source>La date du prêt est obligatoire</source>
        <translation>The loan date is required</translation>
    </message>
    <message>
        <source>Le format de la date de prêt est incorrect (%s).</source>
        <translation>The format of the loan date is wrong (%s).</translation>
    </message>
    <message>
        <source>La format de la date due est incorrect (%s).</source>
        <translation>The format of the due date is wrong (%s).</translation>
    </message>
    <message>
        <source>La format de la date de retour est incorrect (%s).</source>
        <translation>The format of the return date is wrong (%s).</translation>
    </message>
    <message>
        <source>La date due est antérieure à celle du prêt.</source>
        <translation>The due date is before the loan date.</translation>
    </message>
    <message>
        <source>La date de retour est antérieure à celle du prêt.</source>
        <translation>The return date is before the loan date.</translation>
    </message>
    <message>
        <source>La date de retour est dans le futur.</source>
        <translation>The return date is in the future.</translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des films sélectionnés. Voulez-vous continuer ?</source>
        <translation>The change of colours will apply to all the selected movies. Do you want to continue?</translation>
    </message>
    <message>
        <source>Cet emprunteur a déjà %d prêt(s) de film en cours, il ne peut en emprunter davantage</source>
        <translation>This borrower already has %d movie loan(s) under way and cannot borrow more</translation>
    </message>
</context>
<context>
    <name>TLoanFile</name>
    <message>
        <source>Le fichier %s n&apos;est pas un fichier de prêt valide.</source>
        <translation>The file %s is not a valid loan file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des prêts</source>
        <translation>Opening the loan database</translation>
    </message>
    <message>
        <source>Le fichier %s est corrompu (prêt no %d).</source>
        <translation>The file %s is damaged (loan no %d).</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des prêts</source>
        <translation>Saving the loan database</translation>
    </message>
</context>
<context>
    <name>TLockForm</name>
    <message>
        <source>Configuration des verrouillages</source>
        <translation>Lock settings</translation>
    </message>
    <message>
        <source>Base des films</source>
        <translation>Movie database</translation>
    </message>
    <message>
        <source>Base des artistes</source>
        <translation>Artist database</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Revérouillage automatique en sortie</source>
        <translation>Lock again automatically on exit</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Verrouillages</source>
        <translation>Locks</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verrouiller</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TLookupConfiguration</name>
    <message>
        <source>la clé d&apos;accès (AccessKey de la section [Service], ou VIDORAMA_LOOKUP_ACCESS_KEY)</source>
        <translation>the access key (AccessKey of the [Service] section, or VIDORAMA_LOOKUP_ACCESS_KEY)</translation>
    </message>
    <message>
        <source>la clé secrète (SecretKey de la section [Service], l&apos;entrée %1 du trousseau de clés, ou VIDORAMA_LOOKUP_SECRET_KEY)</source>
        <translation>the secret key (SecretKey of the [Service] section, the keyring entry %1, or VIDORAMA_LOOKUP_SECRET_KEY)</translation>
    </message>
    <message>
        <source>l&apos;adresse du site %1 (clé %1 de la section [Hosts], ou VIDORAMA_LOOKUP_HOST_%1)</source>
        <translation>the address of the %1 site (key %1 of the [Hosts] section, or VIDORAMA_LOOKUP_HOST_%1)</translation>
    </message>
    <message>
        <source>l&apos;identifiant de partenaire du site %1 (clé %1 de la section [AssociateTags], ou VIDORAMA_LOOKUP_TAG_%1)</source>
        <translation>the associate tag of the %1 site (key %1 of the [AssociateTags] section, or VIDORAMA_LOOKUP_TAG_%1)</translation>
    </message>
    <message>
        <source>La recherche sur Internet n&apos;est pas configurée. Il manque :<byte value="xd"/>
- %1<byte value="xd"/>
<byte value="xd"/>
Renseignez-les dans le fichier %2 placé à côté du programme (%3) ou dans le dossier de configuration (%4).</source>
        <translation>The web lookup is not configured. Missing:<byte value="xd"/>
- %1<byte value="xd"/>
<byte value="xd"/>
Put them in the file %2 beside the program (%3) or in the settings folder (%4).</translation>
    </message>
</context>
<context>
    <name>TLookupSource</name>
    <message>
        <source>La source %1 ne recherche pas par code</source>
        <translation>The source %1 does not search by code</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Vido&apos;Rama ne peut s&apos;exécuter qu&apos;en mode 800x600. Si vous laissez Windows dans cette configuration, l&apos;affichage sera perturbé. Quittez Vido&apos;Rama et reconfigurez l&apos;affichage de Windows.</source>
        <translation>Vido&apos;Rama can only run in 800x600 mode. If you leave the display in this configuration, it will be disturbed. Quit Vido&apos;Rama and configure the display again.</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Mode image</source>
        <translation>Picture mode</translation>
    </message>
    <message>
        <source>Affichage sous forme de liste ou d&apos;images</source>
        <translation>Show as a list or as pictures</translation>
    </message>
    <message>
        <source>Prêter à</source>
        <translation>Lend to</translation>
    </message>
    <message>
        <source>Réserver à</source>
        <translation>Reserve for</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation>Invert the selection</translation>
    </message>
    <message>
        <source>Copier la sélection</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>Copie dans le presse papier les cellules sélectionnées afin de pouvoir les coller dans un tableur par exemple</source>
        <translation>Copies the selected cells to the clipboard, to paste them into a spreadsheet for example</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Film courant</source>
        <translation>Current movie</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Artiste courant</source>
        <translation>Current artist</translation>
    </message>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Prêt courant</source>
        <translation>Current loan</translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation>Loans</translation>
    </message>
    <message>
        <source>Emprunteur courant</source>
        <translation>Current borrower</translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation>Borrowers</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Texte d&apos;aide sur l&apos;élément survolé par le curseur de la souris</source>
        <translation>Help on the item under the mouse pointer</translation>
    </message>
    <message>
        <source>Nombre d&apos;éléments affichés / Nombre d&apos;élément total (Nombre d&apos;éléments sélectionnés)</source>
        <translation>Items shown / Total items (Selected items)</translation>
    </message>
    <message>
        <source>Nom du fichier associé à la base courante (extension FIL)</source>
        <translation>File of the current database (extension FIL)</translation>
    </message>
    <message>
        <source>Version courante</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>Vous avez demandé l&apos;effacement du résultat de la recherche. Voulez-vous continuer ?</source>
        <translation>You asked to clear the search result. Do you want to continue?</translation>
    </message>
    <message>
        <source>Gestionnaire de filmothèque personnelle</source>
        <translation>Personal movie collection manager</translation>
    </message>
    <message>
        <source>Site web sur %s</source>
        <translation>Web site on %s</translation>
    </message>
    <message>
        <source>Voulez-vous réellement rétablir les dimensions par défaut de la fenêtre principale ?<byte value="xd"/>
Attention: Les modifications ne seront prises en compte que lors du prochain lancement de %s</source>
        <translation>Do you really want to restore the default dimensions of the main window?<byte value="xd"/>
Warning: The changes will only take effect at the next start of %s</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>F&amp;ilm</source>
        <translation>Mo&amp;vie</translation>
    </message>
    <message>
        <source>&amp;Artiste</source>
        <translation>&amp;Artist</translation>
    </message>
    <message>
        <source>&amp;Prêt</source>
        <translation>&amp;Loan</translation>
    </message>
    <message>
        <source>&amp;Emprunteur</source>
        <translation>&amp;Borrower</translation>
    </message>
    <message>
        <source>&amp;Recherche</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Di&amp;vers</source>
        <translation>&amp;Miscellaneous</translation>
    </message>
    <message>
        <source>Ai&amp;de</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Fusionner...</source>
        <translation>&amp;Merge...</translation>
    </message>
    <message>
        <source>Sauvegarder...</source>
        <translation>Back up...</translation>
    </message>
    <message>
        <source>Gérer les bases récentes...</source>
        <translation>Manage the recent databases...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Base des &amp;films...</source>
        <translation>&amp;Movie database...</translation>
    </message>
    <message>
        <source>I&amp;mporter</source>
        <translation>I&amp;mport</translation>
    </message>
    <message>
        <source>Base des &amp;artistes...</source>
        <translation>&amp;Artist database...</translation>
    </message>
    <message>
        <source>Base des &amp;prêts...</source>
        <translation>&amp;Loan database...</translation>
    </message>
    <message>
        <source>Base des &amp;emprunteurs...</source>
        <translation>&amp;Borrower database...</translation>
    </message>
    <message>
        <source>E&amp;xporter</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Sélection des films...</source>
        <translation>&amp;Selection of movies...</translation>
    </message>
    <message>
        <source>Im&amp;primer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Informations...</source>
        <translation>&amp;Informations...</translation>
    </message>
    <message>
        <source>&amp;Verrouiller...</source>
        <translation>&amp;Lock...</translation>
    </message>
    <message>
        <source>&amp;Déverrouiller...</source>
        <translation>&amp;Unlock...</translation>
    </message>
    <message>
        <source>Q&amp;uitter sans sauver</source>
        <translation>Q&amp;uit without saving</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Ajouter...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>Imp&amp;orter...</source>
        <translation>Imp&amp;ort...</translation>
    </message>
    <message>
        <source>&amp;Enlever</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Modifier...</source>
        <translation>&amp;Modify...</translation>
    </message>
    <message>
        <source>&amp;Dupliquer...</source>
        <translation>&amp;Duplicate...</translation>
    </message>
    <message>
        <source>T&amp;ransférer...</source>
        <translation>T&amp;ransfer...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Voir les liens invalides</source>
        <translation>&amp;Show the invalid links</translation>
    </message>
    <message>
        <source>Ima&amp;ges</source>
        <translation>Pict&amp;ures</translation>
    </message>
    <message>
        <source>Réparer les liens &amp;invalides...</source>
        <translation>Repair the &amp;invalid links...</translation>
    </message>
    <message>
        <source>S&amp;upprimer les liens invalides...</source>
        <translation>D&amp;elete the invalid links...</translation>
    </message>
    <message>
        <source>&amp;Supprimer tous les liens...</source>
        <translation>&amp;Delete all the links...</translation>
    </message>
    <message>
        <source>&amp;Prêter...</source>
        <translation>&amp;Lend...</translation>
    </message>
    <message>
        <source>Modi&amp;fier le prêt...</source>
        <translation>Modi&amp;fy the loan...</translation>
    </message>
    <message>
        <source>&amp;Clôturer le prêt</source>
        <translation>&amp;Close the loan</translation>
    </message>
    <message>
        <source>Ré&amp;server...</source>
        <translation>Re&amp;serve...</translation>
    </message>
    <message>
        <source>A&amp;nnuler la réservation</source>
        <translation>Ca&amp;ncel the reservation</translation>
    </message>
    <message>
        <source>Effacer &amp;tout</source>
        <translation>Clear &amp;all</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Pictures</translation>
    </message>
    <message>
        <source>&amp;Remplir</source>
        <translation>&amp;Fill</translation>
    </message>
    <message>
        <source>&amp;Purger</source>
        <translation>&amp;Purge</translation>
    </message>
    <message>
        <source>Imp&amp;ort...</source>
        <translation>Imp&amp;ort...</translation>
    </message>
    <message>
        <source>&amp;Clôturer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;nvoyer les courriels de relance</source>
        <translation>Se&amp;nd the reminder emails</translation>
    </message>
    <message>
        <source>E&amp;nvoyer un courriel de relance</source>
        <translation>Se&amp;nd a reminder email</translation>
    </message>
    <message>
        <source>&amp;Rechercher un film...</source>
        <translation>&amp;Search for a movie...</translation>
    </message>
    <message>
        <source>&amp;Remplacer...</source>
        <translation>&amp;Replace...</translation>
    </message>
    <message>
        <source>Ré&amp;tablir les dimensions...</source>
        <translation>Res&amp;tore the dimensions...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Gestion des &amp;bonus...</source>
        <translation>Manage the &amp;bonus features...</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>V&amp;oir le site web</source>
        <translation>Visit the &amp;web site</translation>
    </message>
    <message>
        <source>Vo&amp;ir la page sur Vido&apos;Rama</source>
        <translation>Vis&amp;it the Vido&apos;Rama page</translation>
    </message>
    <message>
        <source>&amp;Faire un don</source>
        <translation>&amp;Make a donation</translation>
    </message>
    <message>
        <source>&amp;Vérifier les mises à jour</source>
        <translation>&amp;Check for updates</translation>
    </message>
    <message>
        <source>Aucun film ne correspond aux critères de recherche que vous avez spécifiés.</source>
        <translation>No movie matches the search criteria you specified.</translation>
    </message>
    <message>
        <source>Base enregistrée : %s</source>
        <translation>Database saved: %s</translation>
    </message>
    <message>
        <source>Tout désélectionner</source>
        <translation>Unselect all</translation>
    </message>
    <message>
        <source>Les modifications de la base de films n&apos;ont pas été sauvegardées.<byte value="xd"/>
Voulez-vous vraiment quitter sans sauver ?</source>
        <translation>The changes to the movie database have not been saved.<byte value="xd"/>
Do you really want to quit without saving?</translation>
    </message>
    <message>
        <source>À propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>À &amp;propos...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Filtre rapide</source>
        <translation>Quick filter</translation>
    </message>
    <message>
        <source>Vido&apos;Rama ne peut s&apos;exécuter qu&apos;en mode 800x600. Désolé.</source>
        <translation>Vido&apos;Rama can only run in 800x600 mode. Sorry.</translation>
    </message>
    <message>
        <source>Une autre instance de Vido&apos;Rama  a été détectée.<byte value="xd"/>Il est préférable de l&apos;utiliser.</source>
        <translation>Another instance of Vido&apos;Rama was detected.<byte value="xd"/>You had better use it.</translation>
    </message>
    <message>
        <source>&amp;Modifier les prêts...</source>
        <translation>&amp;Edit the loans...</translation>
    </message>
    <message>
        <source>&amp;Clôturer les prêts</source>
        <translation>&amp;Close the loans</translation>
    </message>
    <message>
        <source>&amp;Annuler les réservations</source>
        <translation>&amp;Cancel the reservations</translation>
    </message>
</context>
<context>
    <name>TMainPanels</name>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Voir le réalisateur</source>
        <translation>Show the director</translation>
    </message>
    <message>
        <source>Affichage du prêt du film</source>
        <translation>Show the loan of the movie</translation>
    </message>
    <message>
        <source>Voir le film</source>
        <translation>Show the movie</translation>
    </message>
    <message>
        <source>Voir l&apos;emprunteur</source>
        <translation>Show the borrower</translation>
    </message>
    <message>
        <source>%1 ans</source>
        <translation>%1 years old</translation>
    </message>
</context>
<context>
    <name>TMainReminders</name>
    <message>
        <source>Confirmez-vous l&apos;envoi des courriels de relance ?</source>
        <translation>Do you confirm sending the reminder e-mails?</translation>
    </message>
    <message>
        <source>Envoi des courriels de relance en cours</source>
        <translation>Sending the reminder e-mails</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TMainRules</name>
    <message>
        <source>Nouvelle base</source>
        <translation>New database</translation>
    </message>
    <message>
        <source>artiste</source>
        <translation>artist</translation>
    </message>
    <message>
        <source>artistes</source>
        <translation>artists</translation>
    </message>
    <message>
        <source>aucun artiste</source>
        <translation>no artist</translation>
    </message>
    <message>
        <source>prêt</source>
        <translation>loan</translation>
    </message>
    <message>
        <source>prêts</source>
        <translation>loans</translation>
    </message>
    <message>
        <source>aucun prêt</source>
        <translation>no loan</translation>
    </message>
    <message>
        <source>emprunteur</source>
        <translation>borrower</translation>
    </message>
    <message>
        <source>emprunteurs</source>
        <translation>borrowers</translation>
    </message>
    <message>
        <source>aucun emprunteur</source>
        <translation>no borrower</translation>
    </message>
    <message>
        <source>film</source>
        <translation>movie</translation>
    </message>
    <message>
        <source>films</source>
        <translation>movies</translation>
    </message>
    <message>
        <source>aucun film</source>
        <translation>no movie</translation>
    </message>
</context>
<context>
    <name>TMainUpdates</name>
    <message>
        <source>Vido&apos;Rama a été installé par le gestionnaire de paquets du système : ses mises à jour s&apos;installent par ce gestionnaire.</source>
        <translation>Vido&apos;Rama was installed by the system&apos;s package manager: its updates are installed through that package manager.</translation>
    </message>
</context>
<context>
    <name>TMainWebLookup</name>
    <message>
        <source>Jeton d&apos;accès en lecture à l&apos;API de TMDb (gratuit, dans les paramètres de votre compte themoviedb.org, rubrique « API ») :</source>
        <translation>TMDb API read access token (free, in the settings of your themoviedb.org account, under “API”):</translation>
    </message>
    <message>
        <source>Le jeton n&apos;a pas pu être gardé dans le trousseau de clés : %1</source>
        <translation>The token could not be kept in the keyring: %1</translation>
    </message>
</context>
<context>
    <name>TMovie</name>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Nom du réalisateur</source>
        <translation>Director&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom du réalisateur</source>
        <translation>Director&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo du réalisateur</source>
        <translation>Director&apos;s nickname</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>Année de publication</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Price currency</translation>
    </message>
    <message>
        <source>Prix + Monnaie</source>
        <translation>Price + Currency</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Nom de l&apos;artiste</source>
        <translation>Artist&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;artiste</source>
        <translation>Artist&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;artiste</source>
        <translation>Artist&apos;s nickname</translation>
    </message>
    <message>
        <source>Rôle de l&apos;artiste</source>
        <translation>Artist&apos;s role</translation>
    </message>
    <message>
        <source>Personnage de l&apos;artiste</source>
        <translation>Artist&apos;s character</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Nombre de disques</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Rapport de forme</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Format de la piste</source>
        <translation>Track format</translation>
    </message>
    <message>
        <source>Sous-titre</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Quote currency</translation>
    </message>
    <message>
        <source>Cote + Monnaie</source>
        <translation>Quote + Currency</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation>Reservation date</translation>
    </message>
    <message>
        <source>Futur emprunteur</source>
        <translation>Future borrower</translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation>Future borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation>Future borrower&apos;s first name</translation>
    </message>
</context>
<context>
    <name>TMovieDatabase</name>
    <message>
        <source>Fichier Vido&apos;Rama (*.FIL)|*.FIL</source>
        <translation>Vido&apos;Rama file (*.FIL)|*.FIL</translation>
    </message>
    <message>
        <source>Voulez vous sauvegarder la base actuelle (%s) ?</source>
        <translation>Do you want to save the current database (%s)?</translation>
    </message>
    <message>
        <source>Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?</source>
        <translation>Do you want to save the new database in memory?</translation>
    </message>
    <message>
        <source>Choix de la base de films à ouvrir</source>
        <translation>Choose the movie database to open</translation>
    </message>
    <message>
        <source>Choix du nom de la nouvelle base de films</source>
        <translation>Choose the name of the new movie database</translation>
    </message>
    <message>
        <source>Ce film a été emprunté par %s le %s. Voulez vous continuer en effaçant également ce prêt ?</source>
        <translation>This movie was borrowed by %s on %s. Do you want to continue and delete this loan too?</translation>
    </message>
    <message>
        <source>Tous les films (ainsi que les prêts qui leurs sont associés) seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the movies (with their loans) will be erased for good. Do you want to continue?</translation>
    </message>
    <message>
        <source>Tous les films seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the movies will be erased for good. Do you want to continue?</translation>
    </message>
    <message>
        <source>Souhaitez-vous dupliquer %d entrées de la base des films ?<byte value="xd"/>
Remarque : Si vous ne sélectionnez qu&apos;une seule entrée de la base, vous pourrez la modifier pendant sa duplication.</source>
        <translation>Do you want to duplicate %d entries of the movie database?<byte value="xd"/>
Note: If you select only one entry of the database, you can modify it while it is duplicated.</translation>
    </message>
    <message>
        <source>Merci de sélectionner la base de destination avant de continuer</source>
        <translation>Please select the target database before continuing</translation>
    </message>
    <message>
        <source>Vous ne pouvez effectuer un transfert vers la base courante</source>
        <translation>You cannot transfer to the current database</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès vers la base de films ne permet pas un stockage relatif.<byte value="xd"/>
Pour continuer à utiliser Vido&apos;Rama de cette manière, il est fortement conseillé <byte value="xd"/>
de choisir un autre emplacement situé sur le même lecteur que le logiciel (%s).</source>
        <translation>The path of the movie database does not allow relative storage.<byte value="xd"/>
To go on using Vido&apos;Rama this way, choosing <byte value="xd"/>
another place on the same drive as the program (%s) is strongly advised.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Opération annulée.</source>
        <translation><byte value="xd"/>
Operation cancelled.</translation>
    </message>
</context>
<context>
    <name>TMovieEditor</name>
    <message>
        <source>Le format de la date d&apos;achat est incorrect (%s).</source>
        <translation>The format of the purchase date is wrong (%s).</translation>
    </message>
    <message>
        <source>Un autre film (%s/%s) est déjà associé au numéro &apos;%s&apos;. Voulez-vous vraiment mettre à jour la base ?</source>
        <translation>Another movie (%s/%s) already has the number &apos;%s&apos;. Do you really want to update the database?</translation>
    </message>
    <message>
        <source>Modification des films</source>
        <translation>Modifying the movies</translation>
    </message>
</context>
<context>
    <name>TMovieFile</name>
    <message>
        <source>film</source>
        <translation>movie</translation>
    </message>
    <message>
        <source>Le répertoire de recherche des images (%s) associé à la base de films en cours d&apos;ouverture est introuvable.<byte value="xd"/>
Voulez-vous indiquer maintenant son nouvel emplacement ?<byte value="xd"/>
 - Cliquez sur Oui pour choisir un nouveau répertoire.<byte value="xd"/>
 - Cliquer sur Non pour utiliser l&apos;emplacement par défaut (%s).<byte value="xd"/>
 - Cliquez sur Annuler pour poursuivre le chargement de la base</source>
        <translation>The pictures folder (%s) of the movie database being opened cannot be found.<byte value="xd"/>
Do you want to give its new place now?<byte value="xd"/>
 - Click Yes to choose a new folder.<byte value="xd"/>
 - Click No to use the default folder (%s).<byte value="xd"/>
 - Click Cancel to go on loading the database</translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement de recherche des images des %s :</source>
        <translation>Give the new folder of the pictures of the %s:</translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative.<byte value="xd"/>
Merci de sélectionner un autre répertoire</source>
        <translation>The folder must be on the same drive as the program for the link to be stored relatively.<byte value="xd"/>
Please select another folder</translation>
    </message>
    <message>
        <source>Le fichier %s n&apos;est pas un fichier de films valide.</source>
        <translation>The file %s is not a valid movie file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des films</source>
        <translation>Opening the movie database</translation>
    </message>
    <message>
        <source>Le fichier %s est corrompu (film no %d).</source>
        <translation>The file %s is damaged (movie no %d).</translation>
    </message>
    <message>
        <source>Le fichier %s n&apos;existe plus. Chargement impossible.</source>
        <translation>The file %s no longer exists. It cannot be loaded.</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès vers la base de films ne permet pas un stockage relatif.<byte value="xd"/>
Pour continuer à utiliser Vido&apos;Rama de cette manière, il est fortement conseillé <byte value="xd"/>
de choisir un autre emplacement situé sur le même lecteur que le logiciel (%s).</source>
        <translation>The path of the movie database does not allow relative storage.<byte value="xd"/>
To go on using Vido&apos;Rama this way, choosing <byte value="xd"/>
another place on the same drive as the program (%s) is strongly advised.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Opération annulée.</source>
        <translation><byte value="xd"/>
Operation cancelled.</translation>
    </message>
    <message>
        <source>Bilan concernant la base des films :<byte value="xd"/>
</source>
        <translation>Report on the movie database:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation>Do you want to see the invalid links of the database now?</translation>
    </message>
    <message>
        <source>La base des films que vous vous apprêtez à mettre à jour contient plus d&apos;entrées (%d) que la base courante en mémoire (%d).<byte value="xd"/>
Voulez-vous vraiment continuer ?</source>
        <translation>The movie database you are about to update has more entries (%d) than the current database in memory (%d).<byte value="xd"/>
Do you really want to continue?</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des films</source>
        <translation>Saving the movie database</translation>
    </message>
</context>
<context>
    <name>TMoviePages</name>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Indicateur personnalisable (voir la commande Options du menu Divers)</source>
        <translation>Custom flag (see the Options command of the Miscellaneous menu)</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Nombre de disques</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Rapport de forme</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
</context>
<context>
    <name>TMoviePictures</name>
    <message>
        <source>Nombre de liens correctement convertis = %d</source>
        <translation>Number of links converted = %d</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Nombre de liens ne pouvant être convertis = %d</source>
        <translation><byte value="xd"/>
Number of links that could not be converted = %d</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Nombre de liens déjà conforme = %d</source>
        <translation><byte value="xd"/>
Number of links already right = %d</translation>
    </message>
    <message>
        <source>Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement configuré (%s) ?<byte value="xd"/>
 - Cliquez sur &apos;Oui&apos; pour effectuer la recherche dans ce répertoire<byte value="xd"/>
 - Cliquez sur &apos;Non&apos; pour modifier cette option puis effectuer la recherche dans le nouveau répertoire choisi<byte value="xd"/>
 - Cliquez sur &apos;Annuler&apos; pour interrompre l&apos;opération</source>
        <translation>Do you want to use the default pictures folder currently set (%s)?<byte value="xd"/>
 - Click &apos;Yes&apos; to search in this folder<byte value="xd"/>
 - Click &apos;No&apos; to change this option, then search in the new folder chosen<byte value="xd"/>
 - Click &apos;Cancel&apos; to stop the operation</translation>
    </message>
    <message>
        <source>Sélectionner le nouveau répertoire de recherche des images<byte value="xd"/>
Configuration actuelle : %s</source>
        <translation>Select the new pictures folder<byte value="xd"/>
Current setting: %s</translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens invalides de la base ?</source>
        <translation>Are you sure you want to delete all the invalid links of the database?</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;a été détruit</source>
        <translation>No link was deleted</translation>
    </message>
    <message>
        <source>Un lien a été détruit</source>
        <translation>One link was deleted</translation>
    </message>
    <message>
        <source>%d liens ont été détruit</source>
        <translation>%d links were deleted</translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens de la base ?</source>
        <translation>Are you sure you want to delete all the links of the database?</translation>
    </message>
    <message>
        <source>Vous venez de modifier l&apos;emplacement des images associées aux %s. Souhaitez vous déplacer les %d images de la base courante vers le nouvel emplacement ?</source>
        <translation>You have just changed the folder of the pictures of the %s. Do you want to move the %d pictures of the current database to the new folder?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Si vous utilisez d&apos;autres bases de films, il vous faudra déplacer leurs images manuellement puis utiliser les fonctions de réparation des liens du logiciel.</source>
        <translation><byte value="xd"/>
If you use other movie databases, you will have to move their pictures by hand, then use the program&apos;s link repair commands.</translation>
    </message>
    <message>
        <source>Opération terminée. %d images ont été déplacées dans le nouvel emplacement (%s)</source>
        <translation>Done. %d pictures were moved to the new folder (%s)</translation>
    </message>
</context>
<context>
    <name>TOptionsBonusForm</name>
    <message>
        <source>Gestion des bonus</source>
        <translation>Manage the bonus features</translation>
    </message>
    <message>
        <source>Initialiser la liste</source>
        <translation>Fill the list</translation>
    </message>
    <message>
        <source>Initialise la liste des bonus pré-sélectionnés à partir de la base courante</source>
        <translation>Fills the list of preset bonus features from the current database</translation>
    </message>
    <message>
        <source>Liste des bonus pré-sélectionnés</source>
        <translation>Preset bonus features</translation>
    </message>
    <message>
        <source>Texte de séparation des disques</source>
        <translation>Text separating the discs</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer la sélection actuelle de bonus ?</source>
        <translation>Do you really want to replace the current selection of bonus features?</translation>
    </message>
</context>
<context>
    <name>TOptionsEmailTemplateForm</name>
    <message>
        <source>Editer les modèles de courriel</source>
        <translation>Edit the e-mail templates</translation>
    </message>
    <message>
        <source>Objet et corps du courriel envoyé si un seul prêt est hors délai</source>
        <translation>Subject and body of the e-mail sent if only one loan is overdue</translation>
    </message>
    <message>
        <source>Modèle simple</source>
        <translation>Simple template</translation>
    </message>
    <message>
        <source>Objet et corps du courriel envoyé si plusieurs prêts sont hors délai ; la ligne commençant par @ se répète pour chaque prêt</source>
        <translation>Subject and body of the e-mail sent if several loans are overdue; the line starting with @ is repeated for each loan</translation>
    </message>
    <message>
        <source>Modèle de type liste</source>
        <translation>List template</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Modèles par défaut</source>
        <translation>Default templates</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Corps</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Le mot de passe est conservé dans le trousseau du bureau</source>
        <translation>The password is kept in the desktop keyring</translation>
    </message>
    <message>
        <source>Utiliser le protocole TLS</source>
        <translation>Use the TLS protocol</translation>
    </message>
    <message>
        <source>Envoyer une copie des courriels à l&apos;expéditeur</source>
        <translation>Send a copy of the e-mails to the sender</translation>
    </message>
    <message>
        <source>Certificat (fichier PEM) d&apos;un serveur au certificat auto-signé, seul accepté alors ; vide pour les autorités du système</source>
        <translation>Certificate (PEM file) of a server with a self-signed certificate, then the only one accepted; empty for the system&apos;s authorities</translation>
    </message>
    <message>
        <source>Serveur SMTP</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Certificat du serveur</source>
        <translation>Server certificate</translation>
    </message>
    <message>
        <source>Nom de l&apos;expéditeur</source>
        <translation>Sender name</translation>
    </message>
    <message>
        <source>Courriel de l&apos;expéditeur</source>
        <translation>Sender e-mail</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Insérer un champ</source>
        <translation>Insert a field</translation>
    </message>
    <message>
        <source>Cette option nécessite l&apos;installation préalable de librairies complémentaires. Pour plus de précisions, consultez l&apos;aide en ligne du logiciel à la page &quot;Les fichiers&quot;.</source>
        <translation>This option requires additional libraries to be installed first. For more details, see the page &quot;The files&quot; of the software&apos;s online help.</translation>
    </message>
    <message>
        <source>Certificat du serveur SMTP</source>
        <translation>SMTP server certificate</translation>
    </message>
    <message>
        <source>Certificat PEM (*.pem *.crt)|*.pem;*.crt</source>
        <translation>PEM certificate (*.pem *.crt)|*.pem;*.crt</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Inchangée</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>minuscules</source>
        <translation>lower case</translation>
    </message>
    <message>
        <source>MAJUSCULES</source>
        <translation>UPPER CASE</translation>
    </message>
    <message>
        <source>Mixte</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Modes actifs</source>
        <translation>Active modes</translation>
    </message>
    <message>
        <source>Base des films</source>
        <translation>Movie database</translation>
    </message>
    <message>
        <source>Base des artistes</source>
        <translation>Artist database</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source>Saisie</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Remplacer les champs vides par</source>
        <translation>Replace the empty fields with</translation>
    </message>
    <message>
        <source>Vérifier le code EAN</source>
        <translation>Check the EAN code</translation>
    </message>
    <message>
        <source>Vérifier l&apos;unicité des numéros</source>
        <translation>Check that numbers are unique</translation>
    </message>
    <message>
        <source>Saisir les mots clés sous forme de liste</source>
        <translation>Enter the keywords as a list</translation>
    </message>
    <message>
        <source>Modification directe par double-clic</source>
        <translation>Direct modification by double click</translation>
    </message>
    <message>
        <source>Appréciation</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Type d&apos;appréciation</source>
        <translation>Kind of rating</translation>
    </message>
    <message>
        <source>Appréciation en mots</source>
        <translation>Rating in words</translation>
    </message>
    <message>
        <source>Note sur 20</source>
        <translation>Mark out of 20</translation>
    </message>
    <message>
        <source>Texte libre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Démarrage</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour au démarrage</source>
        <translation>Check for updates at start-up</translation>
    </message>
    <message>
        <source>Proposer les bases récentes au démarrage</source>
        <translation>Offer the recent databases at start-up</translation>
    </message>
    <message>
        <source>Conserver une copie des bases avant chaque sauvegarde</source>
        <translation>Keep a copy of the databases before each save</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Affichage des noms</source>
        <translation>Display of names</translation>
    </message>
    <message>
        <source>Nom puis prénom</source>
        <translation>Last name first</translation>
    </message>
    <message>
        <source>Prénom puis nom</source>
        <translation>First name first</translation>
    </message>
    <message>
        <source>Casse</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Monnaie</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Monnaie par défaut</source>
        <translation>Default currency</translation>
    </message>
    <message>
        <source>Filtre rapide</source>
        <translation>Quick filter</translation>
    </message>
    <message>
        <source>Nom &amp;&amp; Prénom</source>
        <translation>Last &amp;&amp; First name</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Tous les mots (sinon l&apos;un des mots)</source>
        <translation>All the words (else one of the words)</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Gestion des bonus</source>
        <translation>Manage the bonus features</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Fenêtres</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Fonds dégradés</source>
        <translation>Gradient backgrounds</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Appréciation graphique</source>
        <translation>Graphical rating</translation>
    </message>
    <message>
        <source>Images sur les onglets</source>
        <translation>Pictures on the tabs</translation>
    </message>
    <message>
        <source>Afficher la fiche détaillée</source>
        <translation>Show the detailed sheet</translation>
    </message>
    <message>
        <source>Aligner les champs avec unité</source>
        <translation>Align the fields with a unit</translation>
    </message>
    <message>
        <source>Fenêtre principale redimensionnable</source>
        <translation>Resizable main window</translation>
    </message>
    <message>
        <source>Sélection transparente</source>
        <translation>Transparent selection</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Couleur de la sélection</source>
        <translation>Selection colour</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Argent</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Jaune</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Bleu-vert</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Gris</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Personnalisée</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Groupes</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Afficher le nombre de lignes</source>
        <translation>Show the number of rows</translation>
    </message>
    <message>
        <source>Groupes réduits à l&apos;ouverture</source>
        <translation>Groups collapsed when opened</translation>
    </message>
    <message>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Mode image</source>
        <translation>Picture mode</translation>
    </message>
    <message>
        <source>Taille des cellules</source>
        <translation>Size of the cells</translation>
    </message>
    <message>
        <source>Taille de la cellule = %1</source>
        <translation>Cell size = %1</translation>
    </message>
    <message>
        <source>Marge des cellules</source>
        <translation>Margin of the cells</translation>
    </message>
    <message>
        <source>Marge de la cellule = %1</source>
        <translation>Cell margin = %1</translation>
    </message>
    <message>
        <source>Liens externes</source>
        <translation>External links</translation>
    </message>
    <message>
        <source>Stockage des liens</source>
        <translation>Link storage</translation>
    </message>
    <message>
        <source>Chemin absolu</source>
        <translation>Absolute path</translation>
    </message>
    <message>
        <source>Chemin relatif au répertoire du logiciel</source>
        <translation>Path relative to the program folder</translation>
    </message>
    <message>
        <source>Vérifier les liens à l&apos;ouverture d&apos;une base</source>
        <translation>Check the links when a database is opened</translation>
    </message>
    <message>
        <source>Pas de rapport après la vérification</source>
        <translation>No report after the check</translation>
    </message>
    <message>
        <source>Essayer les autres lecteurs</source>
        <translation>Try the other drives</translation>
    </message>
    <message>
        <source>Répertoires</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Images des films</source>
        <translation>Movie pictures</translation>
    </message>
    <message>
        <source>Images des artistes</source>
        <translation>Artist pictures</translation>
    </message>
    <message>
        <source>Bases fixes (artistes, emprunteurs)</source>
        <translation>Fixed databases (artists, borrowers)</translation>
    </message>
    <message>
        <source>Réparer les liens invalides</source>
        <translation>Repair the invalid links</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Titre personnalisé</source>
        <translation>Custom title</translation>
    </message>
    <message>
        <source>En-têtes des colonnes</source>
        <translation>Column headers</translation>
    </message>
    <message>
        <source>Nombre d&apos;éléments</source>
        <translation>Number of items</translation>
    </message>
    <message>
        <source>Pied de page</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>Sur plusieurs pages</source>
        <translation>On several pages</translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Lignes</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Lignes verticales</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <source>Lignes horizontales</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>Cadre extérieur</source>
        <translation>Outer frame</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Paysage</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Choix de la fonte</source>
        <translation>Choose the font</translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Taille des colonnes imprimées</source>
        <translation>Size of the printed columns</translation>
    </message>
    <message>
        <source>Taille des colonnes imprimées = %1</source>
        <translation>Size of the printed columns = %1</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Services Web</source>
        <translation>Web services</translation>
    </message>
    <message>
        <source>Recherche des films</source>
        <translation>Movie lookup</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Monnaie principale</source>
        <translation>Main currency</translation>
    </message>
    <message>
        <source>site</source>
        <translation>site</translation>
    </message>
    <message>
        <source>Fonctionnement</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Taux de change du jour</source>
        <translation>Today&apos;s exchange rates</translation>
    </message>
    <message>
        <source>Mode détaillé</source>
        <translation>Detailed mode</translation>
    </message>
    <message>
        <source>Recherche automatique</source>
        <translation>Automatic search</translation>
    </message>
    <message>
        <source>Remplacer les valeurs existantes</source>
        <translation>Replace the existing values</translation>
    </message>
    <message>
        <source>Réalisateur dans le nom des images</source>
        <translation>Director in the picture names</translation>
    </message>
    <message>
        <source>Noms d&apos;images compacts</source>
        <translation>Compact picture names</translation>
    </message>
    <message>
        <source>Remplacer les images existantes</source>
        <translation>Replace the existing pictures</translation>
    </message>
    <message>
        <source>Recherche par code</source>
        <translation>Search by code</translation>
    </message>
    <message>
        <source>Méthode de connexion alternative</source>
        <translation>Alternative connection method</translation>
    </message>
    <message>
        <source>Configuration Proxy</source>
        <translation>Proxy configuration</translation>
    </message>
    <message>
        <source>Champs importés</source>
        <translation>Imported fields</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Code EAN</source>
        <translation>EAN code</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>Année de publication</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Nombre de disques</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Rapport de forme</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Base de films courante</source>
        <translation>Current movie database</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Champ personnalisé</source>
        <translation>Custom field</translation>
    </message>
    <message>
        <source>Localisation par défaut</source>
        <translation>Default location</translation>
    </message>
    <message>
        <source>Indicateurs personnalisables</source>
        <translation>Custom flags</translation>
    </message>
    <message>
        <source>Double-cliquez pour choisir l&apos;image de l&apos;indicateur</source>
        <translation>Double-click to choose the picture of the flag</translation>
    </message>
    <message>
        <source>Indicateur %1</source>
        <translation>Flag %1</translation>
    </message>
    <message>
        <source>Répertoire des images</source>
        <translation>Pictures folder</translation>
    </message>
    <message>
        <source>Répertoire</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Création automatique des artistes</source>
        <translation>Automatic creation of the artists</translation>
    </message>
    <message>
        <source>Réalisateurs</source>
        <translation>Directors</translation>
    </message>
    <message>
        <source>Acteurs</source>
        <translation>Actors</translation>
    </message>
    <message>
        <source>Scénaristes</source>
        <translation>Screenwriters</translation>
    </message>
    <message>
        <source>Compositeurs</source>
        <translation>Composers</translation>
    </message>
    <message>
        <source>Producteurs</source>
        <translation>Producers</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Ignorer les artistes existants</source>
        <translation>Ignore the existing artists</translation>
    </message>
    <message>
        <source>Fiche des artistes</source>
        <translation>Artist sheet</translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation>Loans</translation>
    </message>
    <message>
        <source>Durée des prêts</source>
        <translation>Duration of the loans</translation>
    </message>
    <message>
        <source>Délai de retour par défaut</source>
        <translation>Default return delay</translation>
    </message>
    <message>
        <source>Jours ouvrés</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Lundi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Jour férié</source>
        <translation>Public holiday</translation>
    </message>
    <message>
        <source>Afficher « Prêter à » dans les menus</source>
        <translation>Show « Lend to » in the menus</translation>
    </message>
    <message>
        <source>Fenêtre de prêt détaillée</source>
        <translation>Detailed loan window</translation>
    </message>
    <message>
        <source>Colorer les prêts</source>
        <translation>Colour the loans</translation>
    </message>
    <message>
        <source>Colorer les films prêtés</source>
        <translation>Colour the lent movies</translation>
    </message>
    <message>
        <source>Permettre la réservation des films</source>
        <translation>Allow the reservation of movies</translation>
    </message>
    <message>
        <source>Nombre de jours avant expiration</source>
        <translation>Number of days before expiry</translation>
    </message>
    <message>
        <source>Couleurs des prêts</source>
        <translation>Loan colours</translation>
    </message>
    <message>
        <source>Hors délai</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Clôturé</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Couleurs des films</source>
        <translation>Movie colours</translation>
    </message>
    <message>
        <source>Prêté</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation>Borrowers</translation>
    </message>
    <message>
        <source>Création automatique des emprunteurs</source>
        <translation>Automatic creation of the borrowers</translation>
    </message>
    <message>
        <source>Colorer les emprunteurs ayant un prêt</source>
        <translation>Colour the borrowers with a loan</translation>
    </message>
    <message>
        <source>Nombre maximum de prêts par emprunteur (0 : sans limite)</source>
        <translation>Maximum number of loans per borrower (0: no limit)</translation>
    </message>
    <message>
        <source>Relances</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Courriel de relance en cas de prêt hors délai</source>
        <translation>Reminder email for an overdue loan</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Relances multiples</source>
        <translation>Multiple reminders</translation>
    </message>
    <message>
        <source>Relances automatiques au démarrage</source>
        <translation>Automatic reminders at start-up</translation>
    </message>
    <message>
        <source>Récapitulatif des relances</source>
        <translation>Summary of the reminders</translation>
    </message>
    <message>
        <source>Copie des courriels à l&apos;expéditeur</source>
        <translation>Copy of the emails to the sender</translation>
    </message>
    <message>
        <source>Délai avant relance (jours)</source>
        <translation>Delay before a reminder (days)</translation>
    </message>
    <message>
        <source>Délai entre deux relances (jours)</source>
        <translation>Delay between two reminders (days)</translation>
    </message>
    <message>
        <source>Base partagée</source>
        <translation>Shared database</translation>
    </message>
    <message>
        <source>Utilisation d&apos;une autre base d&apos;emprunteur</source>
        <translation>Use another borrower database</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Langue de l&apos;interface</source>
        <translation>Language of the interface</translation>
    </message>
    <message>
        <source>Base des emprunteurs partagée</source>
        <translation>Shared borrower database</translation>
    </message>
    <message>
        <source>Base d&apos;emprunteurs (*.EMP)|*.EMP</source>
        <translation>Borrower database (*.EMP)|*.EMP</translation>
    </message>
    <message>
        <source>Image de l&apos;indicateur</source>
        <translation>Picture of the flag</translation>
    </message>
    <message>
        <source>Images (*.bmp;*.png)|*.bmp;*.png</source>
        <translation>Pictures (*.bmp;*.png)|*.bmp;*.png</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer l&apos;image associée à cet indicateur ?</source>
        <translation>Do you want to remove the picture of this flag?</translation>
    </message>
    <message>
        <source>L&apos;image doit mesurer 16 pixels de large et de haut</source>
        <translation>The picture must be 16 pixels wide and high</translation>
    </message>
</context>
<context>
    <name>TOptionsRules</name>
    <message>
        <source>Le répertoire doit être relatif pour que le stockage des liens soit opérationnel</source>
        <translation>The folder must be relative for the link storage to work</translation>
    </message>
    <message>
        <source>Le répertoire doit être absolu pour que le stockage des liens soit opérationnel</source>
        <translation>The folder must be absolute for the link storage to work</translation>
    </message>
    <message>
        <source>Le répertoire est introuvable</source>
        <translation>The folder cannot be found</translation>
    </message>
    <message>
        <source>Vous ne pouvez activer les courriels de relance sans avoir configuré au préalable les modèles de courriel et le serveur SMTP à utiliser.<byte value="xd"/>
Utilisez le bouton &apos;Modèles&apos; pour accéder à ces paramètres.</source>
        <translation>You cannot switch the reminder emails on without first setting up the email templates and the SMTP server to use.<byte value="xd"/>
Use the &apos;Modèles&apos; button to reach these settings.</translation>
    </message>
    <message>
        <source>Souhaitez-vous appliquer aux bases en mémoire le changement de stockage des liens externes ?</source>
        <translation>Do you want to apply the change of the link storage to the databases in memory?</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès vers la base de films ne permet pas un stockage relatif.<byte value="xd"/>
Pour continuer à utiliser Vido&apos;Rama de cette manière, il est fortement conseillé <byte value="xd"/>
de choisir un autre emplacement situé sur le même lecteur que le logiciel (%s).</source>
        <translation>The path of the movie database does not allow relative storage.<byte value="xd"/>
To go on using Vido&apos;Rama this way, choosing <byte value="xd"/>
another place on the same drive as the program (%s) is strongly advised.</translation>
    </message>
</context>
<context>
    <name>TPictureChooserDialog</name>
    <message>
        <source>Aperçu</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nom du fichier :</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Type de fichiers :</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Dossiers :</source>
        <translation>Folders:</translation>
    </message>
    <message>
        <source>Lecteurs :</source>
        <translation>Drives:</translation>
    </message>
    <message>
        <source>Format inconnu</source>
        <translation>Unknown format</translation>
    </message>
    <message>
        <source>Propriétés de l&apos;image</source>
        <translation>Picture properties</translation>
    </message>
    <message>
        <source>Aperçu de l&apos;image</source>
        <translation>Picture preview</translation>
    </message>
</context>
<context>
    <name>TPictureForm</name>
    <message>
        <source>Merci de sélectionner une adresse web pour l&apos;image</source>
        <translation>Please give a web address for the picture</translation>
    </message>
    <message>
        <source>Ce type d&apos;image n&apos;est pas supporté.<byte value="xd"/>
Merci de ne sélectionner que des images de type BMP, JPG ou GIF.</source>
        <translation>This kind of picture is not supported.<byte value="xd"/>
Please select only BMP, JPG or GIF pictures.</translation>
    </message>
    <message>
        <source>Ce nom d&apos;image est incorrect, il contient un caractère interdit par le système.</source>
        <translation>This picture name is wrong: it contains a character the system forbids.</translation>
    </message>
    <message>
        <source>Choix d&apos;une image</source>
        <translation>Choice of a picture</translation>
    </message>
    <message>
        <source>Lien de l&apos;image</source>
        <translation>Link of the picture</translation>
    </message>
    <message>
        <source>Adresse Web de l&apos;image à télécharger</source>
        <translation>Web address of the picture to download</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Coller|Collage du presse papier dans la zone du lien</source>
        <translation>Paste|Pastes the clipboard into the link box</translation>
    </message>
    <message>
        <source>Renommer le fichier</source>
        <translation>Rename the file</translation>
    </message>
    <message>
        <source>Nouveau nom du fichier</source>
        <translation>New file name</translation>
    </message>
    <message>
        <source>Nom du fichier image à appliquer après le téléchargement</source>
        <translation>Name of the picture file after the download</translation>
    </message>
</context>
<context>
    <name>TPictureFrame</name>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Image courante</source>
        <translation>Current picture</translation>
    </message>
    <message>
        <source>Ajouter un lien|Association d&apos;une nouvelle image</source>
        <translation>Add a link|Ties a new picture</translation>
    </message>
    <message>
        <source>Ajouter un lien via Internet|Association d&apos;une nouvelle image à partir d&apos;un lien Internet</source>
        <translation>Add a link from the Internet|Ties a new picture from an Internet link</translation>
    </message>
    <message>
        <source>Supprimer le lien|Suppression du lien avec cette image</source>
        <translation>Delete the link|Removes the link to this picture</translation>
    </message>
    <message>
        <source>Renommer|Renommage du fichier correspondant à cette image</source>
        <translation>Rename|Renames the file of this picture</translation>
    </message>
    <message>
        <source>Inverser|Inversement de la liste des images</source>
        <translation>Invert|Inverts the list of pictures</translation>
    </message>
    <message>
        <source>Voir l&apos;image précédente|Affichage de l&apos;image précédente</source>
        <translation>Previous picture|Shows the previous picture</translation>
    </message>
    <message>
        <source>Afficher l&apos;image|Affichage de l&apos;image en taille réelle</source>
        <translation>Show the picture|Shows the picture at full size</translation>
    </message>
    <message>
        <source>Voir l&apos;image suivante|Affichage de l&apos;image suivante</source>
        <translation>Next picture|Shows the next picture</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation>The file &apos;%1&apos; cannot be found.</translation>
    </message>
    <message>
        <source>Choix d&apos;une image</source>
        <translation>Choice of a picture</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation>The file %1 already exists, do you want to replace it?</translation>
    </message>
    <message>
        <source>Une erreur est apparue lors du téléchargement de l&apos;image</source>
        <translation>An error occurred while downloading the picture</translation>
    </message>
    <message>
        <source>Le lien avec le fichier &apos;%1&apos; va être supprimé. Voulez vous continuer ?</source>
        <translation>The link to the file &apos;%1&apos; will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; va être renommé. Voulez vous continuer ?</source>
        <translation>The file &apos;%1&apos; will be renamed. Do you want to continue?</translation>
    </message>
    <message>
        <source>Saisir le nouveau nom du fichier %1</source>
        <translation>Type the new name of the file %1</translation>
    </message>
    <message>
        <source>Aperçu de l&apos;image</source>
        <translation>Picture preview</translation>
    </message>
</context>
<context>
    <name>TPictureInfoDialog</name>
    <message>
        <source>Nom du fichier :</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Type d&apos;image :</source>
        <translation>Picture type:</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Hauteur :</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Bits par pixel :</source>
        <translation>Bits per pixel:</translation>
    </message>
    <message>
        <source>Nombre couleurs max :</source>
        <translation>Maximum colours:</translation>
    </message>
    <message>
        <source>Taille du fichier :</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TPictureViewerDialog</name>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Agrandir l&apos;image</source>
        <translation>Enlarge the picture</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Réduire l&apos;image</source>
        <translation>Reduce the picture</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fermeture de cette fenêtre</source>
        <translation>Closes this window</translation>
    </message>
</context>
<context>
    <name>TProxyForm</name>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Configuration du proxy</source>
        <translation>Proxy configuration</translation>
    </message>
    <message>
        <source>Nom du serveur proxy</source>
        <translation>Name of the proxy server</translation>
    </message>
    <message>
        <source>Numéro de port du proxy</source>
        <translation>Port number of the proxy</translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur pour accéder au proxy</source>
        <translation>User name to access the proxy</translation>
    </message>
    <message>
        <source>Mot de passe du compte proxy</source>
        <translation>Password of the proxy account</translation>
    </message>
    <message>
        <source>Serveur proxy</source>
        <translation>Proxy server</translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur</source>
        <translation>User name</translation>
    </message>
</context>
<context>
    <name>TQuickFilterBar</name>
    <message>
        <source>Rechercher...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>ET logique</source>
        <translation>Logical AND</translation>
    </message>
    <message>
        <source>Applique un ET logique entre les différents mots saisis dans la zone de filtrage automatique</source>
        <translation>Applies a logical AND between the words typed in the quick filter box</translation>
    </message>
    <message>
        <source>OU logique</source>
        <translation>Logical OR</translation>
    </message>
    <message>
        <source>Applique un OU logique entre les différents mots saisis dans la zone de filtrage automatique</source>
        <translation>Applies a logical OR between the words typed in the quick filter box</translation>
    </message>
    <message>
        <source>Efface la zone de filtrage rapide</source>
        <translation>Clears the quick filter box</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Affiche les réalisateurs</source>
        <translation>Shows the directors</translation>
    </message>
    <message>
        <source>Acteur</source>
        <translation>Actor</translation>
    </message>
    <message>
        <source>Affiche les acteurs</source>
        <translation>Shows the actors</translation>
    </message>
    <message>
        <source>Scénariste</source>
        <translation>Screenwriter</translation>
    </message>
    <message>
        <source>Affiche les scénaristes</source>
        <translation>Shows the screenwriters</translation>
    </message>
    <message>
        <source>Compositeur</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Affiche les compositeurs</source>
        <translation>Shows the composers</translation>
    </message>
    <message>
        <source>Producteur</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Affiche les producteurs</source>
        <translation>Shows the producers</translation>
    </message>
    <message>
        <source>ET</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Affiche les artistes ayant exactement les fonctions sélectionnées</source>
        <translation>Shows the artists who have exactly the selected jobs</translation>
    </message>
    <message>
        <source>Prêts rendus</source>
        <translation>Returned loans</translation>
    </message>
    <message>
        <source>Masque/affiche les prêts déjà rendus</source>
        <translation>Hides/shows the loans already returned</translation>
    </message>
    <message>
        <source>Prêts en cours</source>
        <translation>Loans in progress</translation>
    </message>
    <message>
        <source>Masque/affiche les prêts en cours</source>
        <translation>Hides/shows the loans in progress</translation>
    </message>
</context>
<context>
    <name>TRecentDatabase</name>
    <message>
        <source>%d films</source>
        <translation>%d movies</translation>
    </message>
    <message>
        <source> (accès relatif)</source>
        <translation> (relative access)</translation>
    </message>
</context>
<context>
    <name>TRecentDatabasesForm</name>
    <message>
        <source>Choix de la base de films à ouvrir</source>
        <translation>Choose the movie database to open</translation>
    </message>
    <message>
        <source>Gestion des bases récentes</source>
        <translation>Managing the recent databases</translation>
    </message>
    <message>
        <source>Double-cliquez sur la base de films que vous souhaitez ouvrir</source>
        <translation>Double-click the movie database you want to open</translation>
    </message>
    <message>
        <source>Liste des dernières bases de films ouvertes</source>
        <translation>Last movie databases opened</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Supprimer les bases inaccessibles</source>
        <translation>Delete the inaccessible databases</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Suppression du lien vers la base sélectionnée<byte value="xd"/>
Ceci n&apos;effacera pas la base en question</source>
        <translation>Removing the link to the selected database<byte value="xd"/>
This will not erase the database itself</translation>
    </message>
</context>
<context>
    <name>TRecordImport</name>
    <message>
        <source>Nom du réalisateur</source>
        <translation>Director&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom du réalisateur</source>
        <translation>Director&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo du réalisateur</source>
        <translation>Director&apos;s nickname</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>Année de publication</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Price currency</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Quote currency</translation>
    </message>
    <message>
        <source>Indicateur no %1</source>
        <translation>Flag no. %1</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Nom de l&apos;artiste</source>
        <translation>Artist&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;artiste</source>
        <translation>Artist&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;artiste</source>
        <translation>Artist&apos;s nickname</translation>
    </message>
    <message>
        <source>Rôle de l&apos;artiste</source>
        <translation>Artist&apos;s role</translation>
    </message>
    <message>
        <source>Personnage de l&apos;artiste</source>
        <translation>Artist&apos;s character</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Nombre de disques</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Rapport de forme</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Format de la piste</source>
        <translation>Track format</translation>
    </message>
    <message>
        <source>Sous-titre</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation>Reservation date</translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation>Future borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation>Future borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Acteur</source>
        <translation>Actor</translation>
    </message>
    <message>
        <source>Scénariste</source>
        <translation>Screenwriter</translation>
    </message>
    <message>
        <source>Compositeur</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Producteur</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation>Reminder dates</translation>
    </message>
    <message>
        <source>La valeur &quot;%s&quot; de l&apos;élément %s n&apos;est ni vrai ni faux.</source>
        <translation>The value &quot;%s&quot; of the element %s is neither true nor false.</translation>
    </message>
    <message>
        <source>l&apos;élément %s est un enregistrement d&apos;une autre base que celle importée</source>
        <translation>the element %s is a record of another database than the one imported</translation>
    </message>
</context>
<context>
    <name>TReleaseSignature</name>
    <message>
        <source>Ce programme ne connaît pas la clé publique des versions publiées : l&apos;archive ne peut pas être vérifiée.</source>
        <translation>This program does not know the public key of the published releases: the archive cannot be checked.</translation>
    </message>
    <message>
        <source>La signature publiée de l&apos;archive est absente ou illisible.</source>
        <translation>The archive&apos;s published signature is missing or unreadable.</translation>
    </message>
    <message>
        <source>La signature de l&apos;archive téléchargée n&apos;est pas celle des versions publiées : l&apos;archive a pu être modifiée, elle n&apos;est pas installée.</source>
        <translation>The signature of the downloaded archive is not that of the published releases: the archive may have been altered; it is not installed.</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Nombre de courriels de relance envoyés = %1<byte value="xd"/>
Nombre de prêts hors délai concernés = %2</source>
        <translation>Number of reminder emails sent = %1</translation>
    </message>
    <message>
        <source>Aucun courriel de relance n&apos;a été envoyé</source>
        <translation>No reminder email was sent</translation>
    </message>
    <message>
        <source>Nombre de courriels non envoyés faute d&apos;adresse = %1</source>
        <translation>Number of emails not sent for lack of an address = %1</translation>
    </message>
    <message>
        <source>Nombre de courriels non envoyés suite à une erreur = %1</source>
        <translation>Number of emails not sent because of an error = %1</translation>
    </message>
</context>
<context>
    <name>TReplaceForm</name>
    <message>
        <source>Remplacer du texte</source>
        <translation>Replace text</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tenir compte du filtrage</source>
        <translation>Take the filter into account</translation>
    </message>
    <message>
        <source>Permettre le remplacement d&apos;une partie d&apos;un champ</source>
        <translation>Allow replacing a part of a field</translation>
    </message>
    <message>
        <source>Ignorer la casse</source>
        <translation>Ignore the case</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Texte à rechercher</source>
        <translation>Text to search for</translation>
    </message>
    <message>
        <source>Texte de remplacement</source>
        <translation>Replacement text</translation>
    </message>
    <message>
        <source>Champs de la base des films</source>
        <translation>Fields of the movie database</translation>
    </message>
    <message>
        <source>Champs de la base des artistes</source>
        <translation>Fields of the artist database</translation>
    </message>
</context>
<context>
    <name>TReportComposite</name>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer sur l&apos;imprimante choisie.</source>
        <translation>Printing could not start on the chosen printer.</translation>
    </message>
</context>
<context>
    <name>TReportPreviewForm</name>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Dernière page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Zoom à 100 %</source>
        <translation>Zoom to 100 %</translation>
    </message>
    <message>
        <source>Page entière</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Largeur de page</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exporter en PDF...</source>
        <translation>Export to PDF...</translation>
    </message>
    <message>
        <source>Enregistre les pages dans un fichier PDF</source>
        <translation>Saves the pages to a PDF file</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fermer l&apos;aperçu</source>
        <translation>Close the preview</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Entière</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Largeur</source>
        <translation>Width</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Exporter en PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)|*.pdf</source>
        <translation>PDF documents (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1.</source>
        <translation>Cannot write the file %1.</translation>
    </message>
</context>
<context>
    <name>TReservations</name>
    <message>
        <source>Le choix d&apos;un emprunteur est obligatoire.</source>
        <translation>A borrower must be chosen.</translation>
    </message>
    <message>
        <source>Cet emprunteur est introuvable dans la base des emprunteurs</source>
        <translation>This borrower cannot be found in the borrower database</translation>
    </message>
</context>
<context>
    <name>TSearchExistsForm</name>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Il existe déjà une sélection de films provenant d&apos;une précédente recherche.</source>
        <translation>There is already a selection of movies from a previous search.</translation>
    </message>
    <message>
        <source>Opération à réaliser</source>
        <translation>Operation to perform</translation>
    </message>
    <message>
        <source>Effectuer une nouvelle recherche</source>
        <translation>Run a new search</translation>
    </message>
    <message>
        <source>Compléter la sélection actuelle</source>
        <translation>Add to the current selection</translation>
    </message>
    <message>
        <source>Affiner la sélection actuelle</source>
        <translation>Narrow the current selection</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TSearchMovieForm</name>
    <message>
        <source>La date d&apos;achat ayant un format incorrect (%s), elle a été ignorée.</source>
        <translation>The purchase date has a wrong format (%s); it was ignored.</translation>
    </message>
    <message>
        <source>La date de réservation ayant un format incorrect (%s), elle a été ignorée.</source>
        <translation>The reservation date has a wrong format (%s); it was ignored.</translation>
    </message>
    <message>
        <source>La date de naissance ayant un format incorrect (%s), elle a été ignorée.</source>
        <translation>The date of birth has a wrong format (%s); it was ignored.</translation>
    </message>
    <message>
        <source>La date de décès ayant un format incorrect (%s), elle a été ignorée.</source>
        <translation>The date of death has a wrong format (%s); it was ignored.</translation>
    </message>
    <message>
        <source>La date de prêt ayant un format incorrect (%s), elle a été ignorée.</source>
        <translation>The loan date has a wrong format (%s); it was ignored.</translation>
    </message>
    <message>
        <source>La date de retour prévue ayant un format incorrect (%s), elle a été ignorée.</source>
        <translation>The expected return date has a wrong format (%s); it was ignored.</translation>
    </message>
    <message>
        <source>La date de retour effective ayant un format incorrect (%s), elle a été ignorée.</source>
        <translation>The actual return date has a wrong format (%s); it was ignored.</translation>
    </message>
    <message>
        <source>Recherche de films</source>
        <translation>Movie search</translation>
    </message>
    <message>
        <source>Général (1/2)</source>
        <translation>General (1/2)</translation>
    </message>
    <message>
        <source>Général (2/2)</source>
        <translation>General (2/2)</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Réservation</source>
        <translation>Reservation</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>Année de publication</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Price currency</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Quote currency</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Nombre de disques</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Rapport de forme</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Réservation du film en cours</source>
        <translation>Reservation of the movie</translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation>Reservation date</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sous-titre</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Artiste présent dans la base</source>
        <translation>Artist present in the database</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Date de décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Prêt du film en cours</source>
        <translation>Loan of the movie</translation>
    </message>
    <message>
        <source>Date du prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Hors délai</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Emprunteur présent dans la base</source>
        <translation>Borrower present in the database</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cliquez ici pour que la condition ci-contre soit testée lors de la recherche</source>
        <translation>Click here so that the condition beside it is tested during the search</translation>
    </message>
    <message>
        <source>Teste si une image est ou non associée au film</source>
        <translation>Tests whether a picture is linked to the movie</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>mn</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Edition des mots clés</source>
        <translation>Editing the keywords</translation>
    </message>
</context>
<context>
    <name>TSmtpClient</name>
    <message>
        <source>Adresse de destinataire invalide : %1</source>
        <translation>Invalid recipient address: %1</translation>
    </message>
    <message>
        <source>Adresse d&apos;expéditeur invalide : %1</source>
        <translation>Invalid sender address: %1</translation>
    </message>
    <message>
        <source>Serveur SMTP invalide : %1</source>
        <translation>Invalid SMTP server: %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;initialiser la connexion SMTP</source>
        <translation>Cannot initialise the SMTP connection</translation>
    </message>
    <message>
        <source>Identification refusée par le serveur SMTP</source>
        <translation>Login refused by the SMTP server</translation>
    </message>
    <message>
        <source>Le serveur SMTP ne répond pas</source>
        <translation>The SMTP server does not answer</translation>
    </message>
    <message>
        <source>Connexion impossible au serveur SMTP</source>
        <translation>Cannot connect to the SMTP server</translation>
    </message>
    <message>
        <source>Le serveur SMTP ne propose pas TLS</source>
        <translation>The SMTP server does not offer TLS</translation>
    </message>
    <message>
        <source>Certificat du serveur SMTP refusé</source>
        <translation>SMTP server certificate refused</translation>
    </message>
    <message>
        <source>Erreur SMTP</source>
        <translation>SMTP error</translation>
    </message>
    <message>
        <source>Envoi interrompu</source>
        <translation>Sending interrupted</translation>
    </message>
    <message>
        <source>Le serveur SMTP %1 ne propose pas de connexion chiffrée (STARTTLS) : l&apos;identifiant et le mot de passe n&apos;ont pas été envoyés, car ils auraient circulé en clair. Indiquez le port chiffré de votre fournisseur (souvent 587) et cochez « Utiliser le protocole TLS », ou videz l&apos;identifiant si ce serveur accepte les envois sans identification.</source>
        <translation>The SMTP server %1 offers no encrypted connection (STARTTLS): the user name and password were not sent, as they would have travelled in clear. Enter the encrypted port of your provider (often 587) and tick “Use the TLS protocol”, or empty the user name if this server accepts mail without login.</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TStoredWords</name>
    <message>
        <source>Génial</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>Très bien</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Meh</translation>
    </message>
    <message>
        <source>Nul</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Non défini</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Acteur</source>
        <translation>Actor</translation>
    </message>
    <message>
        <source>Actrice</source>
        <translation>Actress</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Scénariste</source>
        <translation>Screenwriter</translation>
    </message>
    <message>
        <source>Compositeur</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Producteur</source>
        <translation>Producer</translation>
    </message>
</context>
<context>
    <name>TSubtitleForm</name>
    <message>
        <source>Sous-titre</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Langue du sous-titre</source>
        <translation>Language of the subtitle</translation>
    </message>
</context>
<context>
    <name>TSystemHttpClient</name>
    <message>
        <source>Transfert interrompu : %1</source>
        <translation>Transfer stopped: %1</translation>
    </message>
    <message>
        <source>Adresse web invalide : %1</source>
        <translation>Invalid web address: %1</translation>
    </message>
    <message>
        <source>%1 : pas de réponse complète dans le délai de %2 secondes</source>
        <translation>%1: no complete answer within %2 seconds</translation>
    </message>
    <message>
        <source>La réponse de %1 n&apos;a pas pu être enregistrée</source>
        <translation>The answer of %1 could not be saved</translation>
    </message>
    <message>
        <source>Le serveur a répondu %1 pour %2</source>
        <translation>The server answered %1 for %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TTemplateForm</name>
    <message>
        <source>Editer le modèle</source>
        <translation>Edit the template</translation>
    </message>
    <message>
        <source>Modèle par défaut</source>
        <translation>Default template</translation>
    </message>
    <message>
        <source>Voir le résultat</source>
        <translation>Show the result</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Insérer un code couleur</source>
        <translation>Insert a colour code</translation>
    </message>
    <message>
        <source>Mise en gras</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Mise en italique</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Centrer</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Justifier</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Sélectionner tout</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>TTextReplacement</name>
    <message>
        <source>Nom de l&apos;artiste</source>
        <translation>Artist&apos;s last name</translation>
    </message>
    <message>
        <source>le nom de l&apos;artiste</source>
        <translation>the artist&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;artiste</source>
        <translation>Artist&apos;s first name</translation>
    </message>
    <message>
        <source>le prénom de l&apos;artiste</source>
        <translation>the artist&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;artiste</source>
        <translation>Artist&apos;s nickname</translation>
    </message>
    <message>
        <source>le pseudo de l&apos;artiste</source>
        <translation>the artist&apos;s nickname</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>le lieu de naissance</source>
        <translation>the place of birth</translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>le lieu de décès</source>
        <translation>the place of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>la nationalité</source>
        <translation>the nationality</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>le genre</source>
        <translation>the category</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>une partie du commentaire</source>
        <translation>a part of the comment</translation>
    </message>
    <message>
        <source>Image (nom du fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>une partie du nom du fichier image</source>
        <translation>a part of the picture file name</translation>
    </message>
    <message>
        <source>Nombre d&apos;occurrences remplacées : %d</source>
        <translation>Number of occurrences replaced: %d</translation>
    </message>
    <message>
        <source>La chaîne de caractère recherchée a été trouvée dans %s du film &apos;%s&apos;. Voulez-vous effectuer le remplacement ?</source>
        <translation>The text searched for was found in %s of the movie &apos;%s&apos;. Do you want to replace it?</translation>
    </message>
    <message>
        <source>La chaîne de caractère recherchée a été trouvée dans %s de l&apos;artiste &apos;%s&apos;. Voulez-vous effectuer le remplacement ?</source>
        <translation>The text searched for was found in %s of the artist &apos;%s&apos;. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Remplacement</source>
        <translation>Replacement</translation>
    </message>
    <message>
        <source>Nom du réalisateur</source>
        <translation>Director&apos;s last name</translation>
    </message>
    <message>
        <source>le nom du réalisateur</source>
        <translation>the director&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom du réalisateur</source>
        <translation>Director&apos;s first name</translation>
    </message>
    <message>
        <source>le prénom du réalisateur</source>
        <translation>the director&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo du réalisateur</source>
        <translation>Director&apos;s nickname</translation>
    </message>
    <message>
        <source>le pseudo du réalisateur</source>
        <translation>the director&apos;s nickname</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>le titre</source>
        <translation>the title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>le titre original</source>
        <translation>the original title</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>le support</source>
        <translation>the medium</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>les caractéristiques</source>
        <translation>the characteristics</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>le code</source>
        <translation>the code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>le numéro</source>
        <translation>the number</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>la zone</source>
        <translation>the zone</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>l&apos;année de sortie</source>
        <translation>the release year</translation>
    </message>
    <message>
        <source>Année de publication</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>l&apos;année de publication</source>
        <translation>the publication year</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>le studio</source>
        <translation>the studio</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>la localisation</source>
        <translation>the location</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>le prix</source>
        <translation>the price</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Price currency</translation>
    </message>
    <message>
        <source>la monnaie du prix</source>
        <translation>the price currency</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>la cote</source>
        <translation>the quote</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Quote currency</translation>
    </message>
    <message>
        <source>la monnaie de la cote</source>
        <translation>the quote currency</translation>
    </message>
    <message>
        <source>Images (nom du fichier)</source>
        <translation>Pictures (file name)</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>une partie du lien</source>
        <translation>a part of the link</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>les dimensions</source>
        <translation>the dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>le poids</source>
        <translation>the weight</translation>
    </message>
    <message>
        <source>Rôle de l&apos;artiste</source>
        <translation>Artist&apos;s role</translation>
    </message>
    <message>
        <source>le rôle de l&apos;artiste</source>
        <translation>the artist&apos;s role</translation>
    </message>
    <message>
        <source>Personnage de l&apos;artiste</source>
        <translation>Artist&apos;s character</translation>
    </message>
    <message>
        <source>le personnage de l&apos;artiste</source>
        <translation>the artist&apos;s character</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>une partie du résumé</source>
        <translation>a part of the summary</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>les mots clés</source>
        <translation>the keywords</translation>
    </message>
    <message>
        <source>Nombre de disques</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>le nombre de disques</source>
        <translation>the number of discs</translation>
    </message>
    <message>
        <source>Rapport de forme</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>le rapport de forme</source>
        <translation>the aspect ratio</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>la langue</source>
        <translation>the language</translation>
    </message>
    <message>
        <source>Format de la langue</source>
        <translation>Language format</translation>
    </message>
    <message>
        <source>le format de la langue</source>
        <translation>the language format</translation>
    </message>
    <message>
        <source>Sous-titre</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>le sous-titre</source>
        <translation>the subtitle</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>une partie du bonus</source>
        <translation>a part of the bonus</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>TTmdbSource</name>
    <message>
        <source>La source TMDb demande votre propre jeton d&apos;accès, gratuit : créez un compte sur https://www.themoviedb.org, demandez une clé d&apos;API dans les paramètres du compte (rubrique « API »), puis copiez le « jeton d&apos;accès en lecture à l&apos;API » (API Read Access Token). Le programme le garde dans le trousseau de clés du bureau (entrée %1) ; vidorama-cli le lit dans VIDORAMA_LOOKUP_TMDB_TOKEN. En attendant, choisissez une autre source, Wikidata par exemple.</source>
        <translation>The TMDb source needs your own access token, which is free: create an account on https://www.themoviedb.org, ask for an API key in the account settings (under “API”), then copy the “API Read Access Token”. The program keeps it in the desktop keyring (entry %1); vidorama-cli reads it from VIDORAMA_LOOKUP_TMDB_TOKEN. Meanwhile, choose another source, Wikidata for instance.</translation>
    </message>
</context>
<context>
    <name>TTransferForm</name>
    <message>
        <source>Transfert des films</source>
        <translation>Transfer of the movies</translation>
    </message>
    <message>
        <source>Transfert du film</source>
        <translation>Transfer of the movie</translation>
    </message>
    <message>
        <source>Opération</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Copie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ouverture de la base de destination après le transfert</source>
        <translation>Open the target database after the transfer</translation>
    </message>
    <message>
        <source>Transférer également les éventuels prêts de film</source>
        <translation>Transfer the loans of the movies too</translation>
    </message>
    <message>
        <source>Transférer également les images associées au film</source>
        <translation>Transfer the pictures of the movie too</translation>
    </message>
</context>
<context>
    <name>TUpdateDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Visiter le site</source>
        <translation>Visit the site</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>TUpgrade</name>
    <message>
        <source>La mise à jour de %1 a été interrompue suite à l&apos;erreur suivante :<byte value="xd"/>
%2</source>
        <translation>The upgrade of %1 was interrupted by the following error:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ShellExecute error no%1</source>
        <translation>ShellExecute error no%1</translation>
    </message>
    <message>
        <source>Deltree error (%1)</source>
        <translation>Deltree error (%1)</translation>
    </message>
    <message>
        <source>ForceDirectories error (%1)</source>
        <translation>ForceDirectories error (%1)</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Décompression en cours...</source>
        <translation>Unpacking...</translation>
    </message>
    <message>
        <source>L&apos;archive contient une entrée refusée : %1</source>
        <translation>The archive holds a refused entry: %1</translation>
    </message>
    <message>
        <source>DeleteFile error (%1)</source>
        <translation>DeleteFile error (%1)</translation>
    </message>
    <message>
        <source>Mise à jour en cours...</source>
        <translation>Upgrading...</translation>
    </message>
    <message>
        <source>Copie des bases de données...</source>
        <translation>Copying the databases...</translation>
    </message>
    <message>
        <source>Ce répertoire contient une copie de %1 version %2<byte value="xd"/>
Il a été créé le %3 pendant la mise à jour du logiciel en version %4</source>
        <translation>This folder holds a copy of %1 version %2<byte value="xd"/>
It was created on %3 while the software was upgraded to version %4</translation>
    </message>
    <message>
        <source>Il contient également une copie des bases de données qui ont pu être localisées.<byte value="xd"/>
ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires<byte value="xd"/>
différents, il est possible que certaines d&apos;entre elles n&apos;aient pas été copiées.<byte value="xd"/>
Si tel est le cas, il est fortement recommandé d&apos;en faire une copie de sauvegarde.</source>
        <translation>It also holds a copy of the databases that could be located.<byte value="xd"/>
WARNING: If you use several databases in different<byte value="xd"/>
folders, some of them may not have been copied.<byte value="xd"/>
If so, you are strongly advised to back them up.</translation>
    </message>
    <message>
        <source>Nettoyage en cours...</source>
        <translation>Cleaning up...</translation>
    </message>
    <message>
        <source>Mise à jour de %1</source>
        <translation>Upgrade of %1</translation>
    </message>
    <message>
        <source>La mise à jour de %1 en version %2 est maintenant terminée.<byte value="xd"/>
Une copie de la version précédente (%3) a été conservée dans le répertoire suivant :<byte value="xd"/>
%4</source>
        <translation>The upgrade of %1 to version %2 is now complete.<byte value="xd"/>
A copy of the previous version (%3) was kept in the following folder:<byte value="xd"/>
%4</translation>
    </message>
    <message>
        <source>Les bases de données qui ont pu être localisées y ont été également copiées.</source>
        <translation>The databases that could be located were copied there too.</translation>
    </message>
    <message>
        <source>La mise à jour de %1 a été interrompue avant son terme.</source>
        <translation>The upgrade of %1 was interrupted before its end.</translation>
    </message>
    <message>
        <source>Une copie des éléments de la version précédente qui ont déjà été<byte value="xd"/>
remplacés a été conservée dans le répertoire suivant :<byte value="xd"/>
%1</source>
        <translation>A copy of the items of the previous version that were already<byte value="xd"/>
replaced was kept in the following folder:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>CopyFile error (%1)</source>
        <translation>CopyFile error (%1)</translation>
    </message>
    <message>
        <source>impossible de copier %1 vers %2</source>
        <translation>cannot copy %1 to %2</translation>
    </message>
    <message>
        <source>L&apos;adresse du site (%1) n&apos;est pas chiffrée : la mise à jour ne se fait que depuis une adresse https://.</source>
        <translation>The site address (%1) is not encrypted: upgrades are only made from an https:// address.</translation>
    </message>
    <message>
        <source>L&apos;archive publiée n&apos;est pas signée (%1 introuvable) : elle n&apos;est pas installée.</source>
        <translation>The published archive is not signed (%1 not found): it is not installed.</translation>
    </message>
</context>
<context>
    <name>TUpgradeForm</name>
    <message>
        <source>Interrompre</source>
        <translation>Interrupt</translation>
    </message>
</context>
<context>
    <name>TViewArtistForm</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TViewBorrowerForm</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TViewLoanForm</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TViewMovieForm</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Réalisateur</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Réalisateur du film</source>
        <translation>Director of the movie</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre du film</source>
        <translation>Title of the movie</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Titre original du film</source>
        <translation>Original title of the movie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Genre du film</source>
        <translation>Category of the movie</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Type de support (VHS, DVD, Blue-Ray...)</source>
        <translation>Kind of medium (VHS, DVD, Blu-ray...)</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Caractéristiques (PAL, NTSC...)</source>
        <translation>Characteristics (PAL, NTSC...)</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Nationalité du film</source>
        <translation>Nationality of the movie</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Studio cinématographique</source>
        <translation>Film studio</translation>
    </message>
    <message>
        <source>Code EAN du film</source>
        <translation>EAN code of the movie</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Numéro du film</source>
        <translation>Number of the movie</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Durée du film (en minutes)</source>
        <translation>Duration of the movie (in minutes)</translation>
    </message>
    <message>
        <source>Zone du DVD (2 = Europe...)</source>
        <translation>DVD zone (2 = Europe...)</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>Année de sortie du film</source>
        <translation>Release year of the movie</translation>
    </message>
    <message>
        <source>Année de publication</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>Année de publication du support</source>
        <translation>Publication year of the medium</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Zone où se trouve le film</source>
        <translation>Where the movie is kept</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Valeur du film lors de l&apos;achat</source>
        <translation>Value of the movie when bought</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Valeur actuelle du film</source>
        <translation>Current value of the movie</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Résumé du film</source>
        <translation>Summary of the movie</translation>
    </message>
    <message>
        <source>Liste des artistes</source>
        <translation>List of the artists</translation>
    </message>
    <message>
        <source>Dimensions du support</source>
        <translation>Dimensions of the medium</translation>
    </message>
    <message>
        <source>Poids du support</source>
        <translation>Weight of the medium</translation>
    </message>
    <message>
        <source>Liste des langues disponibles</source>
        <translation>List of the available languages</translation>
    </message>
    <message>
        <source>Liste des sous-titres disponibles</source>
        <translation>List of the available subtitles</translation>
    </message>
    <message>
        <source>Nombre de disques présents dans le coffret</source>
        <translation>Number of discs in the box</translation>
    </message>
    <message>
        <source>Rapport largeur/hauteur</source>
        <translation>Width/height ratio</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
</context>
<context>
    <name>TWebServiceForm</name>
    <message>
        <source>Ajout d&apos;un nouveau film</source>
        <translation>Adding a new movie</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Critères</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Code EAN</source>
        <translation>EAN code</translation>
    </message>
    <message>
        <source>Artiste &amp;&amp; Titre</source>
        <translation>Artist &amp;&amp; Title</translation>
    </message>
    <message>
        <source>Code associé au film (EAN, ASIN...)</source>
        <translation>Code of the movie (EAN, ASIN...)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Vous pouvez rechercher un film en utilisant son code barre (EAN) ou sa référence Amazon (ASIN)</source>
        <translation>You can search for a movie with its bar code (EAN) or its Amazon reference (ASIN)</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Liste des films trouvés sur le web</source>
        <translation>List of the movies found on the web</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Dernière page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Arrête la requête en cours</source>
        <translation>Stops the request under way</translation>
    </message>
    <message>
        <source>Voir les détails</source>
        <translation>Show the details</translation>
    </message>
    <message>
        <source>Masquer les détails</source>
        <translation>Hide the details</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverser la liste des images</source>
        <translation>Reverse the list of pictures</translation>
    </message>
    <message>
        <source>C&amp;lassique</source>
        <translation>C&amp;lassic</translation>
    </message>
    <message>
        <source>&amp;Majuscule</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>M&amp;inuscule</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>Mi&amp;xte</source>
        <translation>Mi&amp;xed</translation>
    </message>
    <message>
        <source>Ignorer ce champ</source>
        <translation>Ignore this field</translation>
    </message>
    <message>
        <source>Ignorer tous les champs</source>
        <translation>Ignore all fields</translation>
    </message>
    <message>
        <source>Accepter tous les champs</source>
        <translation>Accept all fields</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>URL de la page du film sur Amazon</source>
        <translation>URL of the movie&apos;s page on Amazon</translation>
    </message>
    <message>
        <source>Intervertit le nom et le prénom du réalisateur</source>
        <translation>Swaps the director&apos;s last and first names</translation>
    </message>
    <message>
        <source>Restituer/éclater le nom et le prénom</source>
        <translation>Restore/split the last and first names</translation>
    </message>
    <message>
        <source>Voir le commentaire précédent</source>
        <translation>Show the previous comment</translation>
    </message>
    <message>
        <source>Voir le commentaire suivant</source>
        <translation>Show the next comment</translation>
    </message>
    <message>
        <source>Voir la page web</source>
        <translation>Show the web page</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Surnom</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>mn</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Année de sortie</source>
        <translation>Release year</translation>
    </message>
    <message>
        <source>Année de parution</source>
        <translation>Publication year</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Artistes</source>
        <translation>Artists</translation>
    </message>
    <message>
        <source>Rapport de forme</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Nombre de disques</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pour prendre en compte les modifications puis relancer la création d&apos;une<byte value="xd"/>
nouvelle entrée dans la base, laissez appuyée les touches SHIFT ou CTRL <byte value="xd"/>
avant de cliquer sur ce bouton.<byte value="xd"/>
La touche CTRL permet de conserver les résultats de recherche actuels.|Fermeture de cette fenêtre et prise en compte des modifications</source>
        <translation>To take the changes into account and then start creating another</translation>
    </message>
    <message>
        <source>Prise en compte des modifications puis réouverture de la fenêtre</source>
        <translation>Takes the changes, then opens the window again</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Recherche interrompue</source>
        <translation>Search stopped</translation>
    </message>
    <message>
        <source>Aucun film n&apos;a été trouvé</source>
        <translation>No movie was found</translation>
    </message>
    <message>
        <source>Nombre total de films trouvés : %1</source>
        <translation>Total number of movies found: %1</translation>
    </message>
    <message>
        <source>Une seule page de résultat affichée</source>
        <translation>Only one result page shown</translation>
    </message>
    <message>
        <source>Page de résultat affichée : %1/%2</source>
        <translation>Result page shown: %1/%2</translation>
    </message>
    <message>
        <source>Ajout de %1 nouveaux films</source>
        <translation>Adding %1 new movies</translation>
    </message>
    <message>
        <source>Nom original : </source>
        <translation>Original title: </translation>
    </message>
    <message>
        <source>Merci de sélectionner au moins un film avant de valider cette fenêtre</source>
        <translation>Please select at least one movie before confirming this window</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>%1 ne recherche pas par code EAN : seul le service de produits le fait (un site Amazon du menu de la recherche), et il n&apos;est pas configuré. Cherchez plutôt par artiste et titre.</source>
        <translation>%1 does not search by EAN code: only the product service does (an Amazon site of the search menu), and it is not configured. Search by artist and title instead.</translation>
    </message>
</context>
<context>
    <name>TWikidataSource</name>
    <message>
        <source>L&apos;adresse de Wikidata n&apos;est pas valable : renseignez Address dans la section [Wikidata] du fichier lookup.conf, ou VIDORAMA_LOOKUP_WIKIDATA (par défaut https://www.wikidata.org).</source>
        <translation>The Wikidata address is not valid: fill in Address in the [Wikidata] section of lookup.conf, or VIDORAMA_LOOKUP_WIKIDATA (by default https://www.wikidata.org).</translation>
    </message>
</context>
<context>
    <name>TXmlReader</name>
    <message>
        <source>Le fichier XML ne peut pas être lu (ligne %d, colonne %d) :<byte value="xd"/>
%s</source>
        <translation>The XML file cannot be read (line %d, column %d):<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>les déclarations de type de document ne sont pas acceptées</source>
        <translation>document type declarations are not accepted</translation>
    </message>
    <message>
        <source>les entités ne sont pas acceptées</source>
        <translation>entities are not accepted</translation>
    </message>
    <message>
        <source>aucun élément</source>
        <translation>no element</translation>
    </message>
    <message>
        <source>les éléments sont imbriqués trop profondément</source>
        <translation>the elements are nested too deeply</translation>
    </message>
    <message>
        <source>un texte dépasse la longueur permise</source>
        <translation>a text is longer than allowed</translation>
    </message>
    <message>
        <source>la déclaration XML n&apos;est pas fermée</source>
        <translation>the XML declaration is not closed</translation>
    </message>
    <message>
        <source>la déclaration XML n&apos;a pas de version</source>
        <translation>the XML declaration has no version</translation>
    </message>
    <message>
        <source>la déclaration XML est mal formée</source>
        <translation>the XML declaration is malformed</translation>
    </message>
    <message>
        <source>l&apos;encodage %s n&apos;est pas pris en charge</source>
        <translation>the encoding %s is not supported</translation>
    </message>
    <message>
        <source>un commentaire n&apos;est pas fermé</source>
        <translation>a comment is not closed</translation>
    </message>
    <message>
        <source>un commentaire contient &quot;--&quot;</source>
        <translation>a comment contains &quot;--&quot;</translation>
    </message>
    <message>
        <source>la déclaration XML n&apos;est pas au début du document</source>
        <translation>the XML declaration is not at the start of the document</translation>
    </message>
    <message>
        <source>une instruction de traitement n&apos;est pas fermée</source>
        <translation>a processing instruction is not closed</translation>
    </message>
    <message>
        <source>un nom est attendu</source>
        <translation>a name is expected</translation>
    </message>
    <message>
        <source>le texte n&apos;est pas en UTF-8 valide</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>une référence d&apos;entité est mal formée</source>
        <translation>an entity reference is malformed</translation>
    </message>
    <message>
        <source>une référence de caractère n&apos;est pas valide</source>
        <translation>a character reference is not valid</translation>
    </message>
    <message>
        <source>le caractère &lt; n&apos;est pas permis dans une valeur d&apos;attribut</source>
        <translation>the character &lt; is not allowed in an attribute value</translation>
    </message>
    <message>
        <source>la suite ]]&gt; n&apos;est pas permise dans un texte</source>
        <translation>the sequence ]]&gt; is not allowed in text</translation>
    </message>
    <message>
        <source>le document contient un caractère interdit</source>
        <translation>the document contains a forbidden character</translation>
    </message>
    <message>
        <source>le document se termine avant la fin d&apos;une balise</source>
        <translation>the document ends before the end of a tag</translation>
    </message>
    <message>
        <source>une balise est mal formée</source>
        <translation>a tag is malformed</translation>
    </message>
    <message>
        <source>un blanc est attendu avant un attribut</source>
        <translation>a space is expected before an attribute</translation>
    </message>
    <message>
        <source>un attribut n&apos;a pas de valeur</source>
        <translation>an attribute has no value</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut doit être entre guillemets</source>
        <translation>an attribute value must be in quotes</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut n&apos;est pas fermée</source>
        <translation>an attribute value is not closed</translation>
    </message>
    <message>
        <source>l&apos;attribut %s est répété</source>
        <translation>the attribute %s is repeated</translation>
    </message>
    <message>
        <source>une balise de fin est mal formée</source>
        <translation>an end tag is malformed</translation>
    </message>
    <message>
        <source>la balise de fin %s ne ferme pas l&apos;élément %s</source>
        <translation>the end tag %s does not close the element %s</translation>
    </message>
    <message>
        <source>le document se termine avant la fin d&apos;un élément</source>
        <translation>the document ends before the end of an element</translation>
    </message>
    <message>
        <source>une section CDATA n&apos;est pas fermée</source>
        <translation>a CDATA section is not closed</translation>
    </message>
    <message>
        <source>seuls les documents en UTF-8 ou ISO-8859-1 sont lus</source>
        <translation>only documents in UTF-8 or ISO-8859-1 are read</translation>
    </message>
    <message>
        <source>du texte précède l&apos;élément racine</source>
        <translation>text comes before the root element</translation>
    </message>
    <message>
        <source>un second élément suit l&apos;élément racine</source>
        <translation>a second element follows the root element</translation>
    </message>
    <message>
        <source>du texte suit l&apos;élément racine</source>
        <translation>text follows the root element</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
</TS>
