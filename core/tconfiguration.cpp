/*
 * Holds the program's settings and keeps them consistent with the disk. read locates the settings
 * file and loads it over defaults; on a first start it offers a language and picture folders. It
 * then checks that the settings and fixed-database folders are writable, asks for each missing
 * picture or fixed folder, tidies the recent list and loads the secrets. write repeats the write
 * check and saves, unless a start mode or a declined move forbids it. m_start keeps the options
 * given to read for every later call, and m_accessChecked limits the write check to one run per
 * object.
 */
#include "tconfiguration.h"

#include "tclock.h"
#include "tformat.h"
#include "tlockpassword.h"
#include "tpaths.h"
#include "tuserfolders.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

const QString settingsFileName = QStringLiteral("Vidorama.ini");

// Gives a folder one spelling for comparisons. TPaths::makeAbsolute resolves it against the
// program folder, cleanPath removes "." and ".." parts, and a trailing separator is added, so
// "/prog/Base/../Fixe" and "/prog/Fixe/" compare equal.
QString sameFolderForm(const QString &folder, const QString &programFolder)
{
    return TPaths::withTrailingSeparator(QDir::cleanPath(TPaths::makeAbsolute(folder, programFolder)));
}

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

TConfiguration::TConfiguration()
    : Header(TDatabaseHeader::newDatabase()), m_startTime(TClock::current().now())
{
}

void TConfiguration::setUpProgram(const QString &folder)
{
    programFolder = TPaths::withTrailingSeparator(folder);
    settingsFile = programFolder + settingsFileName;
    // Every folder defaults to the program folder until the settings file says otherwise.
    MoviePictureFolder = ArtistPictureFolder = FixedFolder = programFolder;
    // Translations sit beside the program as "vidorama_<language>.qm".
    languages.clear();
    const QString prefix = QStringLiteral("vidorama_");
    // Language codes are the file names between "vidorama_" and ".qm": "vidorama_en_GB.qm" gives
    // "en_GB". QDir::Name keeps the list in name order.
    const QStringList files =
        QDir(programFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(prefix.size()).chopped(3));
    // Restarted here, so useDuration counts from the moment the program was set up.
    m_startTime = TClock::current().now();
}

void TConfiguration::readFrom(const TIniFile &ini)
{
    // A fresh configuration with the program folder as its folder defaults is what
    // TSettingsFile::read falls back on for keys the file lacks.
    TConfiguration defaults;
    defaults.MoviePictureFolder = defaults.ArtistPictureFolder = defaults.FixedFolder = programFolder;
    TSettingsFile::read(ini, *this, defaults);
    // An empty fixed folder means the program folder. Otherwise it gets a trailing separator, so
    // file names can be appended directly.
    FixedFolder = FixedFolder.isEmpty() ? programFolder : TPaths::withTrailingSeparator(FixedFolder);
    m_secrets.noteFile(*this);
}

TSettingFields TConfiguration::fields()
{
    return TSettingsFile::fields(*this);
}

TIniFile TConfiguration::toIniFile() const
{
    return TSettingsFile::write(*this);
}

QString TConfiguration::existingSettingsFile(const QString &programFolder)
{
    const TUserFolders &folders = TUserFolders::current();
    const QString programFile = programFolder + settingsFileName;
    const QString userFile = folders.settingsFolder() + QLatin1Char('/') + settingsFileName;
    // A settings file beside the program is used, except when the program folder is not writable
    // and a per-user file exists; then the per-user one wins. The result is empty when neither
    // file exists.
    if (QFileInfo::exists(programFile))
        return !folders.isWritable(programFolder) && QFileInfo::exists(userFile) ? userFile : programFile;
    if (QFileInfo::exists(userFile))
        return userFile;
    return QString();
}

bool TConfiguration::locateSettingsFile()
{
    // Returns true only when no settings file exists anywhere, which marks a first start. The path
    // then points into the program folder even if that folder is protected; checkWriteAccess deals
    // with that later in read.
    settingsFile = existingSettingsFile(programFolder);
    if (!settingsFile.isEmpty())
        return false;
    settingsFile = programFolder + settingsFileName;
    return true;
}

void TConfiguration::chooseLanguage()
{
    Language.clear();
    // Nothing is asked when no translation files were found or no chooser was given, and Language
    // stays empty.
    if (languages.isEmpty() || !m_start.chooseLanguage)
        return;
    const QString system = QLocale::system().name();
    QString selected;
    for (const QString &language : std::as_const(languages)) {
        // An exact locale match ("fr_FR" against "fr_FR") ends the search. A match on the language
        // part only ("fr" for "fr_FR") becomes the proposal, the first such one, unless an exact
        // match comes later.
        if (language.compare(system, Qt::CaseInsensitive) == 0) {
            selected = language;
            break;
        }
        if (selected.isEmpty() &&
            language.compare(system.section(QLatin1Char('_'), 0, 0), Qt::CaseInsensitive) == 0)
            selected = language;
    }
    const std::optional<QString> chosen = m_start.chooseLanguage(languages, selected);
    if (!chosen || chosen->isEmpty())
        return;
    // The default texts are captured before the translation is installed, so settings still
    // holding the old language's defaults can switch to the new ones.
    const TDefaultTexts before = TDefaultTexts::current();
    Language = *chosen;
    if (m_start.installLanguage)
        m_start.installLanguage(Language);
    retranslateDefaults(before, TDefaultTexts::current());
}

bool TConfiguration::proposePictureFolders(TUserPrompts &prompts, const QString &folder)
{
    const QString movies = QCoreApplication::translate("TConfiguration", "films");
    const QString artists = QCoreApplication::translate("TConfiguration", "artistes");
    const QString movieFolder = folder + QStringLiteral("Film");
    const QString artistFolder = folder + QStringLiteral("Artiste");
    const QString question = FormatText(
        QCoreApplication::translate(
            "TConfiguration",
            "Les bases des %s et des %s permettent d'associer une ou plusieurs images à chacune de leurs "
            "entrées. Il est recommandé de stocker ces images dans un répertoire dédié.\r\nSouhaitez-vous "
            "que Vido'Rama crée deux répertoires dès maintenant ?\r\n  Emplacements proposés :\r\n"
            "      Base des %s : %s\r\n      Base des %s : %s\r\nVous pourrez choisir d'autres emplacements "
            "ultérieurement, via les options du logiciel"),
        {movies, artists, movies, movieFolder, artists, artistFolder});
    // Returns false when the user declines. On yes it returns true even if a folder could not be
    // created; a folder setting changes only when mkpath succeeded, which it also does for an
    // existing folder.
    if (prompts.ask(TPromptKind::Information, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
        return false;
    if (QDir().mkpath(movieFolder))
        MoviePictureFolder = movieFolder + QLatin1Char('/');
    if (QDir().mkpath(artistFolder))
        ArtistPictureFolder = artistFolder + QLatin1Char('/');
    return true;
}

void TConfiguration::checkWriteAccess(TUserPrompts &prompts)
{
    // Runs at most once per configuration, and never in upgrade, backup or screenshot mode.
    if (m_accessChecked || m_start.upgradeMode || m_start.backupMode || m_start.screenshotMode)
        return;
    m_accessChecked = true;
    const TUserFolders &folders = TUserFolders::current();
    // A folder that does not exist is not protected: the reading asks for a missing one.
    const QString configFolder = TPaths::withTrailingSeparator(QFileInfo(settingsFile).absolutePath());
    const QString fixedFolder = sameFolderForm(FixedFolder, programFolder);
    const bool configProtected = isFolder(configFolder) && !folders.isWritable(configFolder);
    const bool fixedProtected = isFolder(fixedFolder) && !folders.isWritable(fixedFolder);
    if (!configProtected && !fixedProtected)
        return;

    QString text = protectedFoldersText(configProtected ? configFolder : QString(),
                                        fixedProtected ? fixedFolder : QString());
    // The per-user folder may not exist yet: then the nearest folder above it must take it.
    const QString userFolder = folders.settingsFolder();
    QString probe = userFolder;
    // Climbs parent by parent until it reaches an existing folder, or the root, whose parent path
    // is itself. Example: a missing "/home/u/.config/app" probes "/home/u/.config".
    while (!isFolder(probe) && QFileInfo(probe).dir().path() != probe)
        probe = QFileInfo(probe).dir().path();
    // If even that folder cannot be written, only the warning is shown, with no offer to move.
    if (!folders.isWritable(probe)) {
        prompts.tell(TPromptKind::Warning, text);
        return;
    }
    text += FormatText(QCoreApplication::translate(
                           "TConfiguration", "  * Laisser Vido'Rama choisir un nouvel emplacement pour ces "
                                             "fichiers\r\n       (emplacement proposé : %s)\r\n"),
                       {userFolder});
    text += QCoreApplication::translate(
        "TConfiguration", "Souhaitez vous que Vido'Rama mette en oeuvre la dernière solution ?");
    if (prompts.ask(TPromptKind::Warning, TPromptButtons::YesNo, text) != TPromptAnswer::Yes) {
        // A refusal sets m_saveDeclined, and from then on every write returns false without
        // saving.
        m_saveDeclined = true;
        return;
    }
    moveToUserFolder(prompts, userFolder, configProtected, fixedProtected ? fixedFolder : QString());
}

QString TConfiguration::protectedFoldersText(const QString &configFolder, const QString &fixedFolder) const
{
    const bool configProtected = !configFolder.isEmpty();
    const bool fixedProtected = !fixedFolder.isEmpty();
    const QString configText = QCoreApplication::translate("TConfiguration", "la configuration");
    const QString fixedText = QCoreApplication::translate("TConfiguration", "les bases fixes");
    QString what;
    QString where;
    QStringList concerned;
    if (configProtected && fixedProtected) {
        what = configText + QCoreApplication::translate("TConfiguration", " et ") + fixedText;
        where = configFolder;
        // When both protected folders are the same, it is listed once.
        if (configFolder != fixedFolder)
            where += QStringLiteral("\r\n   ") + fixedFolder;
        concerned = {configFolder, fixedFolder};
    } else {
        what = configProtected ? configText : fixedText;
        where = configProtected ? configFolder : fixedFolder;
        concerned = {where};
    }
    QString text = FormatText(
        QCoreApplication::translate("TConfiguration", "Le répertoire utilisé pour sauvegarder %s est protégé "
                                                      "en écriture.\r\n   %s\r\nUn accès en écriture "
                                                      "sur ce répertoire est nécessaire pour que Vido'Rama "
                                                      "fonctionne correctement.\r\nIl existe plusieurs "
                                                      "façons de corriger ce problème. Vous pouvez :\r\n"),
        {what, where});
    // Only the owner of a folder, or root, may change its permissions.
    const TUserFolders &folders = TUserFolders::current();
    // Which permission advice is shown depends on whether the user may grant write access to every
    // concerned folder.
    const bool mayGrant =
        std::all_of(concerned.cbegin(), concerned.cend(),
                    [&folders](const QString &folder) { return folders.mayGrantWrite(folder); });
    if (mayGrant)
        text += QCoreApplication::translate(
            "TConfiguration", "  * Autoriser un accès en écriture au répertoire\r\n       (via les "
                              "propriétés du dossier dans le gestionnaire de fichiers ou la commande "
                              "chmod)\r\n");
    else
        text += QCoreApplication::translate(
            "TConfiguration", "  * Utiliser un compte d'administration (root ou sudo) pour autoriser "
                              "un accès en écriture au répertoire\r\n       (via la commande sudo "
                              "chmod depuis un terminal)\r\n");
    return text;
}

void TConfiguration::moveToUserFolder(TUserPrompts &prompts, const QString &userFolder, bool moveSettings,
                                      const QString &protectedFixedFolder)
{
    const TUserFolders &folders = TUserFolders::current();
    QDir().mkpath(userFolder);
    const QString newFolder = TPaths::withTrailingSeparator(userFolder);
    bool picturesFollowed = false;
    // The fixed databases move only when their folder was protected. Picture folders that resolve
    // to that same folder follow them.
    if (!protectedFixedFolder.isEmpty()) {
        FixedFolder = newFolder;
        for (QString *pictures : {&MoviePictureFolder, &ArtistPictureFolder}) {
            if (sameFolderForm(*pictures, programFolder) == protectedFixedFolder) {
                *pictures = newFolder;
                picturesFollowed = true;
            }
        }
    }
    // The settings file moves only when its own folder was protected.
    if (moveSettings)
        settingsFile = newFolder + settingsFileName;
    if (picturesFollowed) {
        // When picture folders followed, the user is offered Film and Artiste subfolders in the
        // new folder instead, and nothing else changes.
        proposePictureFolders(prompts, newFolder);
        return;
    }
    const QString programMovies = programFolder + QStringLiteral("Film");
    const QString programArtists = programFolder + QStringLiteral("Artiste");
    // Otherwise the picture folders move only when Film and Artiste both exist beside the program
    // and neither is writable. New subfolders are made in the new folder, and each setting changes
    // only if its subfolder was created.
    if (isFolder(programMovies) && isFolder(programArtists) && !folders.isWritable(programMovies) &&
        !folders.isWritable(programArtists)) {
        if (QDir().mkpath(newFolder + QStringLiteral("Film")))
            MoviePictureFolder = newFolder + QStringLiteral("Film/");
        if (QDir().mkpath(newFolder + QStringLiteral("Artiste")))
            ArtistPictureFolder = newFolder + QStringLiteral("Artiste/");
    }
}

bool TConfiguration::askMissingFolder(TUserPrompts &prompts, QString &folder, QString *former,
                                      const std::function<QString(const QString &)> &question,
                                      const QString &chooserPrompt)
{
    bool first = true;
    // Loops until the folder exists. former receives the value the folder had before the first
    // question and is left untouched when the folder existed all along.
    while (!TPaths::folderExists(folder, programFolder)) {
        if (first && former)
            *former = folder;
        first = false;
        const TPromptAnswer answer =
            prompts.ask(TPromptKind::Error, TPromptButtons::YesNoCancel, question(folder));
        if (answer == TPromptAnswer::Cancel)
            return false;
        // "No" falls back to the program folder, which the loop then checks again.
        if (answer == TPromptAnswer::No) {
            folder = programFolder;
            continue;
        }
        const std::optional<QString> chosen = prompts.chooseFolder(chooserPrompt, programFolder);
        // A cancelled or empty choice asks the question again.
        if (!chosen || chosen->isEmpty())
            continue;
        const QString absolute = TPaths::withTrailingSeparator(*chosen);
        // When LinksStorage is 1, the folder is stored relative to the program folder. An empty
        // result from makeRelative means no relative form exists, and the user must pick again.
        if (LinksStorage == 1) {
            const QString relative = TPaths::makeRelative(absolute, programFolder);
            if (relative.isEmpty()) {
                prompts.tell(TPromptKind::Warning,
                             QCoreApplication::translate(
                                 "TConfiguration", "Le répertoire doit être situé sur le même lecteur que le "
                                                   "logiciel pour que lien soit stocké de façon "
                                                   "relative.\r\nMerci de sélectionner un autre répertoire"));
                continue;
            }
            folder = TPaths::withTrailingSeparator(relative);
        } else {
            folder = absolute;
        }
    }
    return true;
}

TConfiguration::ReadStatus TConfiguration::read(TUserPrompts &prompts, const TSettingsStart &options)
{
    // Kept for later calls: write, chooseLanguage and checkWriteAccess all read these start
    // options.
    m_start = options;
    const bool firstStart = locateSettingsFile();
    TIniFile ini;
    ini.load(settingsFile);
    readFrom(ini);

    if (firstStart) {
        chooseLanguage();
        // Picture folders are proposed only on a first start in a normal mode, when neither Film
        // nor Artiste exists beside the program and the program folder is writable.
        const bool neitherFolder = !isFolder(programFolder + QStringLiteral("Film")) &&
                                   !isFolder(programFolder + QStringLiteral("Artiste"));
        if (!m_start.upgradeMode && !m_start.backupMode && !m_start.screenshotMode && neitherFolder &&
            TUserFolders::current().isWritable(programFolder))
            proposePictureFolders(prompts, programFolder);
    }

    // Runs before the missing-folder questions, so folders that were just moved to the user folder
    // are the ones checked for existence.
    checkWriteAccess(prompts);

    const QString programName = QStringLiteral("Vido'Rama");
    const auto picturesQuestion = [&programName](const QString &kind) {
        // The inner lambda copies kind and programName, so the question function does not depend
        // on the outer lambda's argument.
        return [kind, programName](const QString &folder) {
            return FormatText(QCoreApplication::translate(
                                  "TConfiguration",
                                  "Le répertoire de recherche des images des %s (%s) est "
                                  "introuvable.\r\nVoulez-vous indiquer maintenant son nouvel emplacement "
                                  "?\r\n - Cliquez sur Oui pour choisir un nouveau répertoire.\r\n - Cliquer "
                                  "sur Non pour utiliser celui de %s.\r\n - Cliquez sur Annuler pour sortir"),
                              {kind, folder, programName});
        };
    };
    const auto picturesPrompt = [](const QString &kind) {
        return FormatText(
            QCoreApplication::translate("TConfiguration",
                                        "Indiquez le nouvel emplacement de recherche des images des %s :"),
            {kind});
    };
    const QString movies = QCoreApplication::translate("TConfiguration", "films");
    const QString artists = QCoreApplication::translate("TConfiguration", "artistes");
    // Cancelling any of the three questions makes read return Cancelled. Folders already answered
    // keep their new values.
    if (!askMissingFolder(prompts, MoviePictureFolder, &formerMoviePictureFolder, picturesQuestion(movies),
                          picturesPrompt(movies)))
        return ReadStatus::Cancelled;
    if (!askMissingFolder(prompts, ArtistPictureFolder, &formerArtistPictureFolder, picturesQuestion(artists),
                          picturesPrompt(artists)))
        return ReadStatus::Cancelled;
    const auto fixedQuestion = [&programName](const QString &folder) {
        return FormatText(QCoreApplication::translate(
                              "TConfiguration",
                              "Le répertoire des bases fixes (%s) est introuvable.\r\nVoulez-vous indiquer "
                              "maintenant son nouvel emplacement ?\r\n - Cliquez sur Oui pour choisir un "
                              "nouveau répertoire.\r\n - Cliquer sur Non pour utiliser celui de %s.\r\n - "
                              "Cliquez sur Annuler pour sortir"),
                          {folder, programName});
    };
    if (!askMissingFolder(prompts, FixedFolder, nullptr, fixedQuestion,
                          QCoreApplication::translate("TConfiguration",
                                                      "Indiquez le nouvel emplacement des bases fixes :")))
        return ReadStatus::Cancelled;
    // Adds the trailing separator to whatever folder askMissingFolder left.
    FixedFolder = TPaths::withTrailingSeparator(FixedFolder);

    cleanRecentDatabases();
    // The secrets are loaded only in a normal run.
    if (!m_start.upgradeMode && !m_start.backupMode && !m_start.screenshotMode)
        m_secrets.load(*this, prompts);
    return ReadStatus::Read;
}

bool TConfiguration::write(TUserPrompts &prompts)
{
    if (m_start.upgradeMode || m_start.backupMode || m_start.screenshotMode)
        return false;
    checkWriteAccess(prompts);
    if (m_saveDeclined)
        return false;
    // With automatic locking, a save sets LockActive whenever any part is marked lockable, so the
    // saved settings are locked.
    if (LockAutomaticLock && !LockActive && anyLock())
        LockActive = true;
    m_secrets.save(*this, prompts);
    if (settingsFile.isEmpty())
        return false;
    // A settings file that cannot be written whole (a full disk) stays as it was, and the user is told why.
    QString error;
    // On failure the settings file is left as it was, and the native path and error text are
    // shown.
    if (toIniFile().save(settingsFile, &error))
        return true;
    prompts.tell(TPromptKind::Error, QDir::toNativeSeparators(settingsFile) + QStringLiteral("\r\n") + error);
    return false;
}

QString TConfiguration::moviePictureFolder() const
{
    // A picture folder named in the open database's header overrides the configured one.
    return Header.DatabasePictureFolder.isEmpty() ? MoviePictureFolder : Header.DatabasePictureFolder;
}

QString TConfiguration::artistDatabase() const
{
    return sameFolderForm(FixedFolder, programFolder) + QStringLiteral("Vidorama.rea");
}

QString TConfiguration::borrowerDatabase() const
{
    // A configured shared borrower database replaces the program's own file in the fixed folder.
    if (!SharedDatabase.isEmpty())
        return SharedDatabase;
    return sameFolderForm(FixedFolder, programFolder) + QStringLiteral("Vidorama.emp");
}

QString TConfiguration::cacheFolder() const
{
    // The downloaded covers wait in the user's own cache folder: a fixed name in the shared
    // temporary folder could be created beforehand by another account of the machine.
    const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // The user cache location comes first, then the program folder; an empty location is skipped.
    // If no cache folder can be created, the program folder itself is used.
    for (const QString &base : {userCache, programFolder}) {
        if (base.isEmpty())
            continue;
        const QString folder = QDir(base).filePath(QStringLiteral("VidoRamaCache"));
        if (QDir().mkpath(folder))
            return folder + QLatin1Char('/');
    }
    return programFolder;
}

void TConfiguration::setMovieDatabase(const QString &path)
{
    MovieDatabase = path;
    // The loan database is the movie database path with its extension changed to ".PRE". An empty
    // path clears both.
    loanDatabase = path.isEmpty() ? QString() : TPaths::changeExtension(path, QStringLiteral(".PRE"));
}

QString TConfiguration::recentDatabaseKey(const QString &path) const
{
    // The "no database" placeholder is its own key; other entries compare by their absolute path.
    if (path == noDatabaseText())
        return path;
    return TPaths::makeAbsolute(path, programFolder);
}

void TConfiguration::addRecentDatabase(const QString &path)
{
    // The new path goes first. Earlier entries with the same absolute path (compared
    // case-insensitively), placeholders and empty entries are dropped, then the list is cut or
    // padded to exactly five. Example: adding "b.vid" to [a, B.vid, none, none, none] gives
    // [b.vid, a, none, none, none].
    const QString key = recentDatabaseKey(path);
    QStringList entries{path};
    for (const QString &entry : std::as_const(RecentDatabases)) {
        if (entry == noDatabaseText() || entry.isEmpty())
            continue;
        if (recentDatabaseKey(entry).compare(key, Qt::CaseInsensitive) == 0)
            continue;
        entries.append(entry);
    }
    while (entries.size() > 5)
        entries.removeLast();
    while (entries.size() < 5)
        entries.append(noDatabaseText());
    RecentDatabases = entries;
}

void TConfiguration::cleanRecentDatabases()
{
    QStringList entries;
    QStringList keys;
    for (const QString &stored : std::as_const(RecentDatabases)) {
        // Empty entries become the placeholder, and later entries whose key repeats an earlier one
        // are dropped, placeholders included. Example: [a, "", A, "", b] becomes [a, none, b],
        // padded to [a, none, b, none, none].
        const QString entry = stored.isEmpty() ? noDatabaseText() : stored;
        const QString key = recentDatabaseKey(entry);
        if (keys.contains(key, Qt::CaseInsensitive))
            continue;
        keys.append(key);
        entries.append(entry);
    }
    while (entries.size() > 5)
        entries.removeLast();
    while (entries.size() < 5)
        entries.append(noDatabaseText());
    RecentDatabases = entries;
}

double TConfiguration::useDuration() const
{
    // The time since m_startTime is clamped at zero in case the clock went backwards, then added
    // in days: six hours adds 0.25.
    const qint64 elapsed = std::max<qint64>(0, m_startTime.msecsTo(TClock::current().now()));
    return UseDuration + double(elapsed) / 86400000.0;
}

void TConfiguration::setLockPassword(const QString &password)
{
    // Only the hash is kept, and an empty password removes the password.
    LockPassword = password.isEmpty() ? QString() : TLockPassword::hash(password);
}

bool TConfiguration::checkLockPassword(const QString &password) const
{
    return hasLockPassword() && TLockPassword::matches(LockPassword, password);
}

bool TConfiguration::anyLock() const
{
    return LockMovieDatabase || LockArtistDatabase || LockLoanDatabase || LockBorrowerDatabase || LockPrint ||
           LockImportExport || LockOptions;
}

bool TConfiguration::unlock(TUserPrompts &prompts)
{
    // Without a password, unlocking always succeeds. Cancelling the input or typing a wrong
    // password returns false and leaves LockActive as it was.
    if (hasLockPassword()) {
        const std::optional<QString> typed =
            prompts.inputText(QCoreApplication::translate("TConfiguration", "Déverrouillage"),
                              QCoreApplication::translate("TConfiguration", "Mot de passe"), QString(), true);
        if (!typed)
            return false;
        if (!checkLockPassword(*typed)) {
            prompts.tell(TPromptKind::Warning,
                         QCoreApplication::translate("TConfiguration", "Le mot de passe est incorrect"));
            return false;
        }
    }
    LockActive = false;
    return true;
}

void TConfiguration::retranslateDefaults(const TDefaultTexts &before, const TDefaultTexts &after)
{
    // Only values still equal to the old language's default change, so texts the user edited stay
    // as they are.
    const auto follow = [](auto &value, const auto &oldDefault, const auto &newDefault) {
        if (value == oldDefault)
            value = newDefault;
    };
    for (QString &label : Header.FlagLabel)
        follow(label, before.flagLabel, after.flagLabel);
    follow(Header.PublisherLabel, before.publisherLabel, after.publisherLabel);
    follow(ArtistCustomField, before.artistCustomField, after.artistCustomField);
    follow(ReminderSimpleTitle, before.reminderSimpleTitle, after.reminderSimpleTitle);
    follow(ReminderSimpleBody, before.reminderSimpleBody, after.reminderSimpleBody);
    follow(ReminderMultipleTitle, before.reminderMultipleTitle, after.reminderMultipleTitle);
    follow(ReminderMultipleBody, before.reminderMultipleBody, after.reminderMultipleBody);
    // The placeholder entries of the recent list follow the language too.
    for (QString &entry : RecentDatabases)
        follow(entry, before.noDatabase, after.noDatabase);
}
