/*
 * Backs up the movie databases into one folder, using the settings file as the program last saved
 * it on disk, not the running configuration. RunBackup runs the steps in a fixed order: database
 * files from every folder the settings name, then the settings file with its companion files, then
 * the default picture folders, and last a note "@Backup.txt". Each step runs only when the
 * previous one succeeded. Each copied item adds a line to a restore list, which the note ends
 * with. The optional progress callbacks report positions and can cancel between entries; files
 * already copied stay in the target.
 */
#include "tdatabasebackup.h"

#include "tatomicfile.h"
#include "tclock.h"
#include "tcodec.h"
#include "tconfiguration.h"
#include "tinifile.h"
#include "tpaths.h"
#include "ttrash.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <map>

namespace {

// All texts share the "TDatabaseBackup" translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TDatabaseBackup", text);
}

const QString Software = QStringLiteral("Vido'Rama");
// Names in the restore list are padded to this width so that their folders line up in one column.
constexpr int RestoreNameWidth = 35;

// The folder part of a stored file path, whichever separator it was written with.
QString folderOf(const QString &path)
{
    // Takes the last separator of either kind: "D:\Films\base.liv" cuts at 8 and gives
    // "D:\Films\"; a path without any separator gives an empty folder.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString withoutTrailingSeparator(const QString &folder)
{
    QString text = QDir::toNativeSeparators(folder);
    // The size check keeps a lone "/" intact; "C:\Films\" loses only its final separator.
    while (text.size() > 1 && (text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'))))
        text.chop(1);
    return text;
}

QString firstNonEmpty(const TIniFile &ini, std::initializer_list<std::pair<const char *, const char *>> keys)
{
    // Keys are tried in the order given, so an earlier section wins even when a later key also
    // holds a value.
    for (const auto &[section, key] : keys) {
        const QString value = ini.readString(QLatin1String(section), QLatin1String(key), QString());
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace

bool TDatabaseBackup::copyReplacing(const QString &source, const QString &target, QString *error)
{
    // The copy replaces an earlier one only once whole.
    QString reason;
    // The reason is stored only when the caller passed somewhere to put it.
    if (!TAtomicFile::copy(source, target, &reason)) {
        if (error)
            *error = tr("CopyFile error (%1)").arg(reason);
        return false;
    }
    return true;
}

QString TDatabaseBackup::restoreParagraph(const QString &restoreList)
{
    // An empty list produces no paragraph at all, so the note then ends after its warnings.
    if (restoreList.isEmpty())
        return QString();
    // Lines end with CR LF, as in every other text of the note.
    return QStringLiteral("\r\n") +
           tr("En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode\r\nla "
              "plus sûre est de le faire dans leur dossier d'origine. Vous le trouverez dans cette liste :") +
           QStringLiteral("\r\n") + restoreList + QStringLiteral("\r\n");
}

TDatabaseBackup::TDatabaseBackup(const QString &programFolder, TUserPrompts &prompts)
    : m_programFolder(TPaths::withTrailingSeparator(programFolder)), m_prompts(prompts)
{
}

QString TDatabaseBackup::restoreLine(const QString &name, const QString &folder)
{
    // The name is padded to 35 characters, then followed by the folder without its final separator
    // and a CR LF.
    return PadToWidth(name, RestoreNameWidth) + withoutTrailingSeparator(folder) + QStringLiteral("\r\n");
}

bool TDatabaseBackup::isDatabaseFile(const QString &fileName)
{
    static const QStringList extensions = {QStringLiteral("liv"), QStringLiteral("dsk"), QStringLiteral("fil"),
                                           QStringLiteral("cha"), QStringLiteral("aut"), QStringLiteral("int"),
                                           QStringLiteral("rea"), QStringLiteral("pre"), QStringLiteral("emp")};
    // The extension is compared in lower case, so "FILMS.LIV" counts; a name without a dot never
    // does.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && extensions.contains(fileName.mid(dot + 1).toLower());
}

bool TDatabaseBackup::isEmptyFolder(const QString &folder)
{
    // Hidden and system entries count too, so a folder holding only hidden files is not empty.
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

TBackupFolderResult TDatabaseBackup::prepareFolder(const QString &folder)
{
    // A blank or whitespace-only name cannot be created.
    if (folder.trimmed().isEmpty())
        return TBackupFolderResult::CreateFailed;
    const QFileInfo info(folder);
    // A file of that name is no backup folder: it is left alone.
    if (info.exists() && !info.isDir())
        return TBackupFolderResult::CreateFailed;
    // A non-empty folder goes to the trash as a whole and is then made again; an empty one is
    // simply reused, since mkpath succeeds on an existing folder.
    if (info.isDir() && !isEmptyFolder(folder) && !TTrash::moveToTrash(folder))
        return TBackupFolderResult::DeleteFailed;
    return QDir().mkpath(folder) ? TBackupFolderResult::Ready : TBackupFolderResult::CreateFailed;
}

QString TDatabaseBackup::LocateSettingsFile() const
{
    // The backup thus reads the same settings file the program would pick from this folder.
    return TConfiguration::existingSettingsFile(m_programFolder);
}

bool TDatabaseBackup::CopyDatabaseFiles(const QString &folder, int &count, QString &restoreList, bool &found,
                                        QString *error)
{
    // Without a settings file, the step succeeds with nothing copied: count 0 and found false.
    count = 0;
    found = false;
    const QString settingsFile = LocateSettingsFile();
    if (settingsFile.isEmpty())
        return true;
    // The settings as the program wrote them at its last exit, not those of a running program.
    TIniFile ini;
    ini.load(settingsFile);

    // Since emplace keeps the first entry, "C:/Films/" and "c:/films/" are searched once, under
    // the spelling seen first.
    std::map<QString, QString> folders; // by folder in lower case: each folder once, sorted
    const auto addFolder = [&](QString candidate) {
        if (candidate.isEmpty())
            return;
        // Relative folders are taken from the program folder, as the program resolves them.
        if (TPaths::isRelative(candidate))
            candidate = TPaths::makeAbsolute(candidate, m_programFolder);
        candidate = TPaths::withTrailingSeparator(QDir::fromNativeSeparators(candidate));
        // Folders that do not exist are dropped here, so they never reach the copy loop.
        if (QFileInfo(candidate).isDir())
            folders.emplace(candidate.toLower(), candidate);
    };
    const QString database = firstNonEmpty(
        ini, {{"INTERNE", "NomBaseLivres"}, {"INTERNAL", "MovieDatabase"}, {"INTERNAL", "DiscDatabase"}});
    addFolder(folderOf(database));
    QString fixed = firstNonEmpty(ini, {{"LIENS", "FixedFolder"}, {"LINKS", "FixedFolder"}});
    // When a database is named but no fixed folder is stored, the fixed databases are sought in
    // the program folder.
    if (fixed.isEmpty() && !database.isEmpty())
        fixed = m_programFolder;
    addFolder(fixed);
    for (int i = 1; i <= 5; ++i) {
        const QString recent =
            ini.readString(QStringLiteral("RECENT"), QStringLiteral("Database") + QString::number(i), QString());
        // Empty entries and texts beginning with "<" are not paths and add no folder.
        if (recent.isEmpty() || recent.startsWith(QLatin1Char('<')))
            continue;
        addFolder(folderOf(recent));
    }

    const QString target = TPaths::withTrailingSeparator(folder);
    // Reports a cancel only when an abort callback is set and returns true; it then also fills the
    // error text.
    const auto cancelled = [this, error] {
        if (!progress || !progress->aborted || !progress->aborted())
            return false;
        if (error)
            *error = cancelError();
        return true;
    };
    for (const auto &[key, source] : folders) {
        const QFileInfoList entries = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        if (progress) {
            if (cancelled())
                return false;
            // The range covers every file in the folder, not only the database files, so the
            // position advances on each entry.
            if (progress->range)
                progress->range(1, int(entries.size()));
        }
        int position = 0;
        for (const QFileInfo &entry : entries) {
            if (progress && progress->position)
                progress->position(++position);
            if (isDatabaseFile(entry.fileName())) {
                // The first failed copy stops the whole backup with its reason; files already
                // copied stay in the target.
                if (!copyReplacing(entry.absoluteFilePath(), target + entry.fileName(), error))
                    return false;
                ++count;
                restoreList += restoreLine(entry.fileName(), source);
                found = true;
            }
            // An optional pause after each entry, in milliseconds, applied only when positive.
            if (entryPause.count() > 0)
                QThread::msleep(static_cast<unsigned long>(entryPause.count()));
            // A cancel is noticed after the current entry, never in the middle of a copy.
            if (cancelled())
                return false;
        }
    }
    return true;
}

bool TDatabaseBackup::CopySettingsFiles(const QString &folder, QString &restoreList, QString *error)
{
    const QString target = TPaths::withTrailingSeparator(folder);
    const QString settingsFile = LocateSettingsFile();
    // The copy keeps the settings file's own name, so that it can be put back as it is.
    QString baseName = QStringLiteral("Vidorama");
    if (!settingsFile.isEmpty()) {
        const QFileInfo info(settingsFile);
        // The companion files follow the settings file's base name: "Films.ini" leads to
        // "Films.xml", "Films.dic" and "Films.txt".
        baseName = info.completeBaseName();
        if (!copyReplacing(settingsFile, target + info.fileName(), error))
            return false;
        restoreList += restoreLine(info.fileName(), info.absolutePath());
    }
    for (const char *extension : {".xml", ".dic", ".txt"}) {
        const QString name = baseName + QLatin1String(extension);
        // Companion files are sought only in the program folder, wherever the settings file lives.
        if (!QFileInfo::exists(m_programFolder + name))
            continue;
        if (!copyReplacing(m_programFolder + name, target + name, error))
            return false;
        restoreList += restoreLine(name, m_programFolder);
    }
    // Cancel is checked once, after every copy of this step has been made.
    if (progress && progress->aborted && progress->aborted()) {
        if (error)
            *error = cancelError();
        return false;
    }
    return true;
}

bool TDatabaseBackup::CopyDefaultPictures(const QString &folder, QString &restoreList, QString *error)
{
    const QString settingsFile = LocateSettingsFile();
    if (settingsFile.isEmpty())
        return true;
    TIniFile ini;
    ini.load(settingsFile);
    const QString movies = firstNonEmpty(ini, {{"GRAPHISMES", "RepertImages"},
                                              {"GRAPHICS", "DiscPictureFolder"},
                                              {"GRAPHICS", "MoviePictureFolder"}});
    QString artists = firstNonEmpty(ini, {{"GRAPHISMES", "RepertImagesAuteur"}, {"GRAPHICS", "ArtistPictureFolder"}});
    // When artists share the movie folder, that folder is copied once, under "MainPictures" only;
    // the comparison is on the exact stored text.
    if (artists == movies)
        artists.clear();
    const QString target = TPaths::withTrailingSeparator(folder);
    bool ok = true;
    const auto copyPictures = [&](const QString &stored, const QString &subFolder) {
        // Once a copy has failed, any later folder is skipped.
        if (stored.isEmpty() || !ok)
            return;
        const QString source = TPaths::isRelative(stored) ? TPaths::makeAbsolute(stored, m_programFolder)
                                                           : QDir::fromNativeSeparators(stored);
        // A missing or empty folder adds nothing, not even a restore line.
        if (!QFileInfo(source).isDir() || isEmptyFolder(source))
            return;
        QDir(target).mkpath(subFolder);
        const QDir from(source);
        // The patterns one after the other, as the picture kinds are copied in turn; a copy that
        // fails (a full disk) stops the backup with its reason rather than leaving pictures out.
        for (const char *pattern : {"*.jpg", "*.jpeg", "*.gif", "*.bmp"}) {
            for (const QFileInfo &file : from.entryInfoList({QLatin1String(pattern)}, QDir::Files, QDir::Name)) {
                const QString copy = target + subFolder + QLatin1Char('/') + file.fileName();
                // After a failure the remaining files are passed over without copying, and the
                // error keeps the first reason.
                if (ok)
                    ok = copyReplacing(file.absoluteFilePath(), copy, error);
            }
        }
        restoreList += restoreLine(subFolder, source);
    };
    copyPictures(movies, QStringLiteral("MainPictures"));
    copyPictures(artists, QStringLiteral("ArtistPictures"));
    return ok;
}

QString TDatabaseBackup::noteText(const TBackupRequest &request, const QString &restoreList) const
{
    // The date is taken from TClock, so the note shows the day the clock reports.
    QString text = tr("Ce répertoire contient une sauvegarde des base de données utilisées par %1\r\nIl a été "
                      "créé le %2 après l'utilisation de la fonction de sauvegarde du logiciel")
                       .arg(Software, formatDate(TClock::current().today())) +
                   QStringLiteral("\r\n");
    text += tr("ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires\r\ndifférents, il est "
               "possible que certaines d'entre elles n'aient pas été copiées.\r\nSi tel est le cas, il est fortement "
               "recommandé d'en faire une copie de sauvegarde.") +
            QStringLiteral("\r\n");
    // The warning about pictures elsewhere appears only when pictures were part of the request.
    if (request.copyPictures)
        text += tr("De plus, seules les images présentes dans les répertoires de stockage par défaut des images\r\nont "
                   "été copiées. Si certaines de vos bases ont des entrées pointant vers d'autres\r\nemplacements, il "
                   "est fortement recommandé de faire une copie de sauvegarde des images concernées.") +
                QStringLiteral("\r\n");
    return text + restoreParagraph(restoreList);
}

bool TDatabaseBackup::RunBackup(const TBackupRequest &request)
{
    m_prompts.busy(true);
    progress.reset();
    m_count = 0;
    QString restoreList;
    QString error;
    bool found = false;
    // The database files are always copied; settings and pictures follow only when asked and while
    // every earlier step has succeeded.
    bool ok = CopyDatabaseFiles(request.folder, m_count, restoreList, found, &error);
    if (ok && request.copySettings)
        ok = CopySettingsFiles(request.folder, restoreList, &error);
    if (ok && request.copyPictures)
        ok = CopyDefaultPictures(request.folder, restoreList, &error);
    // The note is written last and only after every copy succeeded, so a folder holding it has a
    // complete backup.
    if (ok)
        ok = TAtomicFile::write(TPaths::withTrailingSeparator(request.folder) + QStringLiteral("@Backup.txt"),
                                TCodec::encode(noteText(request, restoreList)), &error);
    // The busy state ends before either message, so no message appears while it is on.
    m_prompts.busy(false);
    if (!ok) {
        m_prompts.tell(TPromptKind::Error,
                       tr("La sauvegarde des bases de données a été interrompue suite à l'erreur suivante :\r\n%1")
                           .arg(error));
        return false;
    }
    // Silent hides only the success message; an error is always shown. The count covers database
    // files alone.
    if (!request.silent)
        m_prompts.tell(TPromptKind::Information,
                       tr("L'opération de sauvegarde est terminée. Elle a permis de copier %1 bases de données dans le "
                          "répertoire suivant : \r\n%2")
                           .arg(m_count)
                           .arg(request.folder));
    return true;
}
