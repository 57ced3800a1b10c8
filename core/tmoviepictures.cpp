/*
 * Manages the picture files linked to the movies of one collection: it names downloaded pictures
 * and stores them from the cache folder into the picture folder, empties the cache, and repairs,
 * deletes, moves or converts the picture links of every movie. The object keeps references to the
 * settings, the prompts, the collection and the catalogue services for its whole life and changes
 * the collection in place. Each bulk operation ends with afterBulkChange, which recomputes the
 * movies' state styles while CheckMode is 1, reapplies the quick filter and refreshes the view.
 */
#include "tmoviepictures.h"

#include "tatomicfile.h"
#include "tcatalogueservices.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tmoviecollection.h"
#include "tpaths.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Looks texts up under the "TMoviePictures" translation context, so the prompts of this file are
// translated as one group.
QString tr(const char *text)
{
    return QCoreApplication::translate("TMoviePictures", text);
}

// Streams the whole file through the hash. Nothing comes back when the file cannot be opened or a
// read fails, so callers can tell "unknown" from a real digest.
std::optional<QByteArray> sha1Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

// The folder of a path, absolute, without its trailing separator.
QString folderOf(const QString &path, const QString &programFolder)
{
    // Backslashes become forward slashes before QFileInfo parses the path, so a link written with
    // Windows separators still yields its folder; absolutePath then drops the file name.
    QString absolute = TPaths::makeAbsolute(path, programFolder);
    absolute.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(absolute).absolutePath();
}

QString withoutTrailingSeparator(QString folder)
{
    // The size check keeps a lone "/" as it is. For example, "C:/Pics//" becomes "C:/Pics".
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

QString fileNameOf(const QString &path)
{
    QString unixPath = path;
    unixPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Takes the last segment after the final separator; a path without any separator comes back
    // whole.
    return unixPath.section(QLatin1Char('/'), -1);
}

} // namespace

TMoviePictures::TMoviePictures(TConfiguration &settings, TUserPrompts &prompts, TMovieCollection &movies,
                               TCatalogueServices &services)
    : m_settings(settings), m_prompts(prompts), m_movies(movies), m_services(services)
{
}

// Tries "Title.jpg", then "Title #2.jpg", "Title #3.jpg" and so on. It stops at the first name
// that does not exist (Free), or at an existing file that is the picture itself or has the same
// SHA-1 content. The picture's digest is computed once, at the first collision. The mark goes
// before the extension only when the last dot follows the last '/': "a/b.c/name" gives "a/b.c/name
// #2".
TMoviePictures::Place TMoviePictures::placeFor(const QString &picture, const QString &wanted)
{
    QString candidate = wanted;
    std::optional<QByteArray> pictureHash;
    for (int counter = 2; QFileInfo::exists(candidate); ++counter) {
        if (TPaths::sameFile(picture, candidate))
            return {candidate, Place::Kind::SameFile};
        if (counter == 2)
            pictureHash = sha1Of(picture);
        // A digest that cannot be computed counts as different content.
        const auto candidateHash = sha1Of(candidate);
        if (pictureHash && candidateHash && *pictureHash == *candidateHash)
            return {candidate, Place::Kind::SameContent};
        const qsizetype dot = wanted.lastIndexOf(QLatin1Char('.'));
        const qsizetype slash = wanted.lastIndexOf(QLatin1Char('/'));
        const QString mark = QStringLiteral(" #") + QString::number(counter);
        candidate = dot > slash ? QString(wanted.left(dot) + mark + wanted.mid(dot)) : QString(wanted + mark);
    }
    return {candidate, Place::Kind::Free};
}

// With IncludeAuthor, director "Ridley Scott", title "Alien" and index 1, this gives "Ridley Scott
// - Alien #2". The " #n" mark is added after DeleteSpaces has removed spaces, so its space
// survives. The final replacements remove characters that file names cannot hold. Because '/' and
// '\' become '-', the name cannot reach into another folder.
QString TMoviePictures::pictureName(const TMovie &movie, int index, const TConfiguration &settings)
{
    QString name = movie.Title();
    if (settings.IncludeAuthor && !movie.Director().isEmpty())
        name = movie.Director() + QStringLiteral(" - ") + name;
    if (settings.DeleteSpaces) {
        name.remove(QLatin1Char(','));
        name.replace(QLatin1Char('\''), QLatin1Char(' '));
        name = ApplyCaseStyle(name, 3);
        name.remove(QLatin1Char(' '));
    }
    if (index > 0)
        name += QStringLiteral(" #") + QString::number(index + 1);
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    name.remove(QLatin1Char('*'));
    name.remove(QLatin1Char('?'));
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    name.remove(QLatin1Char('<'));
    name.remove(QLatin1Char('>'));
    for (const QChar c : {QLatin1Char('|'), QLatin1Char('/'), QLatin1Char('\\')})
        name.replace(c, QLatin1Char('-'));
    return name;
}

// Only links whose path contains the cache folder, compared without case, are stored; other links
// are left untouched.
void TMoviePictures::storeDownloadedPictures(TMovie &movie, bool keepSource)
{
    const QString cache = withoutTrailingSeparator(m_settings.cacheFolder());
    const QString folder =
        withoutTrailingSeparator(TPaths::makeAbsolute(m_settings.moviePictureFolder(), m_settings.programFolder));
    for (int i = 0; i < movie.Pictures.count(); ++i) {
        const QString cached = movie.Pictures.at(i);
        if (!cached.contains(cache, Qt::CaseInsensitive))
            continue;
        const QString suffix = QFileInfo(cached).suffix();
        const QString first = folder + QLatin1Char('/') + pictureName(movie, i, m_settings)
                              + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        QString target = first;
        bool identical = false;
        // With ReplaceExistingFiles set and the first name taken, that file is overwritten.
        // Otherwise placeFor picks a free numbered name, or an existing identical file that the
        // link then points to without any copy.
        if (!m_settings.ReplaceExistingFiles || !QFileInfo::exists(first)) {
            const Place place = placeFor(cached, first);
            target = place.path;
            identical = place.kind != Place::Kind::Free;
        }
        // A picture that could not be stored whole (a full disk) stays where it was downloaded, and
        // a picture it was to replace stays as it was.
        if (!identical && !TAtomicFile::copy(cached, target))
            continue;
        movie.Pictures.put(i, target);
        // The cached file is removed only after a real copy; when an identical file was reused,
        // the cached one stays.
        if (!identical && !keepSource)
            QFile::remove(cached);
    }
}

// Removes only .jpg, .jpeg and .gif files and thumbs.db, matched without case. The folder itself
// is then removed unless it is the program folder; rmdir does nothing while other files remain.
void TMoviePictures::cleanCacheFolder(const QString &cacheFolder, const QString &programFolder)
{
    QDir cache(cacheFolder);
    if (!cache.exists())
        return;
    const QStringList files = cache.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        const QString lower = file.toLower();
        if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))
            || lower.endsWith(QLatin1String(".gif")) || lower == QLatin1String("thumbs.db"))
            cache.remove(file);
    }
    if (QDir(cacheFolder).absolutePath() != QDir(programFolder).absolutePath())
        QDir().rmdir(cache.absolutePath());
}

// Sets CheckMode to 1 or 0 and recomputes every movie's state style under the busy indicator
// before the view is refreshed.
void TMoviePictures::showInvalidLinks(bool on)
{
    m_prompts.busy(true);
    m_movies.CheckMode = on ? 1 : 0;
    for (const auto &movie : m_movies)
        movie->computeStateStyle(m_movies.CheckMode);
    m_prompts.busy(false);
    m_services.refreshDatabaseView();
}

// Styles are recomputed only in mode 1, because changed links can change which movies are flagged.
// The quick filter is reapplied before the refresh so that filtered rows match the new links.
void TMoviePictures::afterBulkChange()
{
    if (m_movies.CheckMode == 1) {
        for (const auto &movie : m_movies)
            movie->computeStateStyle(1);
    }
    m_services.reapplyQuickFilter();
    m_services.refreshDatabaseView();
}

// A link that already resolves only increments alreadyValid, which the caller must zero first. A
// missing link is handed to repairFile with the search folder, which also fills the counters; a
// result is stored only when it differs from the old link.
TLinkCounters TMoviePictures::repairAgainst(const QString &folder, int &alreadyValid)
{
    TLinkCounters counters;
    TLinkRepair repair(m_settings);
    for (const auto &movie : m_movies) {
        for (int i = 0; i < movie->Pictures.count(); ++i) {
            const QString picture = movie->Pictures.at(i);
            if (repair.fileExists(picture)) {
                ++alreadyValid;
                continue;
            }
            const QString repaired = repair.repairFile(picture, counters, QString(), folder, false);
            if (repaired != picture)
                movie->Pictures.put(i, repaired);
        }
    }
    return counters;
}

// The count of converted links is always shown; the other two lines appear only when their counts
// are above zero.
void TMoviePictures::reportRepair(const TLinkCounters &counters, int alreadyValid)
{
    QString text = FormatText(tr("Nombre de liens correctement convertis = %d"), {QString::number(counters.fixed)});
    if (counters.invalid > 0)
        text += FormatText(tr("\r\nNombre de liens ne pouvant être convertis = %d"), {QString::number(counters.invalid)});
    if (alreadyValid > 0)
        text += FormatText(tr("\r\nNombre de liens déjà conforme = %d"), {QString::number(alreadyValid)});
    m_prompts.tell(TPromptKind::Information, text);
}

void TMoviePictures::repairInvalidLinks()
{
    const QString folder = m_settings.moviePictureFolder();
    const TPromptAnswer answer = m_prompts.ask(
        TPromptKind::Information, TPromptButtons::YesNoCancel,
        FormatText(tr("Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement "
                      "configuré (%s) ?\r\n - Cliquez sur 'Oui' pour effectuer la recherche dans ce répertoire\r\n "
                      "- Cliquez sur 'Non' pour modifier cette option puis effectuer la recherche dans le nouveau "
                      "répertoire choisi\r\n - Cliquez sur 'Annuler' pour interrompre l'opération"),
                   {folder}));
    // Cancel stops the operation, Yes keeps the configured folder, and No lets the user pick a new
    // one.
    if (answer == TPromptAnswer::Cancel)
        return;
    if (answer == TPromptAnswer::No) {
        const std::optional<QString> chosen = m_prompts.chooseFolder(
            FormatText(tr("Sélectionner le nouveau répertoire de recherche des images\r\nConfiguration actuelle : %s"),
                       {folder}),
            folder);
        if (!chosen || chosen->isEmpty())
            return;
        // The chosen folder replaces the database's own picture folder when that folder is set,
        // and the program-wide one otherwise. An empty or cancelled choice changes nothing.
        if (!m_settings.Header.DatabasePictureFolder.isEmpty())
            m_settings.Header.DatabasePictureFolder = *chosen;
        else
            m_settings.MoviePictureFolder = *chosen;
    }
    int alreadyValid = 0;
    // moviePictureFolder is read again here, so a folder chosen just above is the one that is
    // searched.
    const TLinkCounters counters = repairAgainst(m_settings.moviePictureFolder(), alreadyValid);
    afterBulkChange();
    reportRepair(counters, alreadyValid);
}

void TMoviePictures::deleteInvalidLinks()
{
    if (m_movies.isEmpty())
        return;
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Etes-vous certain de vouloir supprimer l'ensemble des liens invalides de la base ?"))
        != TPromptAnswer::Yes)
        return;
    TLinkRepair repair(m_settings);
    int removed = 0;
    for (const auto &movie : m_movies) {
        // Walks the links backwards so that removing one does not shift the indices still to be
        // visited. Empty links are kept.
        for (int i = movie->Pictures.count() - 1; i >= 0; --i) {
            const QString &picture = movie->Pictures.at(i);
            if (!picture.isEmpty() && !repair.fileExists(picture)) {
                movie->Pictures.remove(i);
                ++removed;
            }
        }
    }
    afterBulkChange();
    m_prompts.tell(TPromptKind::Information,
                   removed == 0   ? tr("Aucun lien n'a été détruit")
                   : removed == 1 ? tr("Un lien a été détruit")
                                  : FormatText(tr("%d liens ont été détruit"), {QString::number(removed)}));
}

void TMoviePictures::deleteAllLinks()
{
    if (m_movies.isEmpty())
        return;
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Etes-vous certain de vouloir supprimer l'ensemble des liens de la base ?"))
        != TPromptAnswer::Yes)
        return;
    int removed = 0;
    for (const auto &movie : m_movies) {
        // Empty links are counted too, so the reported number is the number of entries cleared.
        removed += movie->Pictures.count();
        movie->Pictures.clear();
    }
    afterBulkChange();
    m_prompts.tell(TPromptKind::Information,
                   removed == 0   ? tr("Aucun lien n'a été détruit")
                   : removed == 1 ? tr("Un lien a été détruit")
                                  : FormatText(tr("%d liens ont été détruit"), {QString::number(removed)}));
}

// Returns false only when the user cancels; the same folder, nothing to move, or a No answer all
// return true. Folders are compared as absolute paths without trailing separators and without
// case.
bool TMoviePictures::movePictures(const QString &oldFolder, const QString &newFolder, bool perDatabase)
{
    const QString program = m_settings.programFolder;
    const QString to = withoutTrailingSeparator(TPaths::makeAbsolute(newFolder, program));
    if (withoutTrailingSeparator(TPaths::makeAbsolute(oldFolder, program)).compare(to, Qt::CaseInsensitive) == 0)
        return true;

    TLinkRepair repair(m_settings);
    // A picture can be moved when its file exists and its folder is not already the target.
    const auto movable = [&](const QString &picture) {
        return repair.fileExists(picture) && folderOf(picture, program).compare(to, Qt::CaseInsensitive) != 0;
    };
    // This first pass counts the movable files so that the question can state their number.
    int count = 0;
    for (const auto &movie : m_movies) {
        for (const QString &picture : movie->Pictures.items())
            count += movable(picture) ? 1 : 0;
    }
    if (count == 0)
        return true;

    QString question = FormatText(tr("Vous venez de modifier l'emplacement des images associées aux %s. Souhaitez "
                                     "vous déplacer les %d images de la base courante vers le nouvel emplacement ?"),
                                  {QCoreApplication::translate("TMovieFile", "film") + QLatin1Char('s'),
                                   QString::number(count)});
    if (!perDatabase)
        question += tr("\r\nSi vous utilisez d'autres bases de films, il vous faudra déplacer leurs images "
                       "manuellement puis utiliser les fonctions de réparation des liens du logiciel.");
    const TPromptAnswer answer = m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNoCancel, question);
    if (answer == TPromptAnswer::Cancel)
        return false;
    if (answer != TPromptAnswer::Yes)
        return true;

    int moved = 0;
    for (const auto &movie : m_movies) {
        for (int i = 0; i < movie->Pictures.count(); ++i) {
            const QString picture = movie->Pictures.at(i);
            if (!movable(picture))
                continue;
            const QString name = fileNameOf(picture);
            // The new link is built from newFolder as given, so a relative folder setting yields
            // relative links, while the rename itself uses absolute paths.
            const QString target = TPaths::withTrailingSeparator(newFolder) + name;
            const QString from = TPaths::makeAbsolute(picture, program);
            const QString toFile = TPaths::makeAbsolute(target, program);
            // A file of that name already in the new folder is never overwritten.
            if (QFileInfo::exists(toFile) || !QFile::rename(from, toFile))
                continue;
            movie->Pictures.put(i, target);
            ++moved;
        }
    }
    if (moved > 0)
        m_prompts.tell(TPromptKind::Information,
                       FormatText(tr("Opération terminée. %d images ont été déplacées dans le nouvel emplacement (%s)"),
                                  {QString::number(moved), newFolder}));
    return true;
}

// Storage 1 makes links relative; any other value makes them absolute. Each link adds one to
// exactly one counter.
QString TMoviePictures::convertLink(const QString &picture, int linksStorage, const QString &programFolder,
                                   Counters &counters)
{
    if (linksStorage == 1) {
        if (TPaths::isRelative(picture)) {
            ++counters.alreadyRight;
            return picture;
        }
        const QString relative = TPaths::makeRelative(picture, programFolder);
        const bool existedBefore = QFileInfo::exists(picture);
        // A relative form is accepted when it is not empty and either the old file did not exist,
        // so nothing can be lost, or the new form still resolves to a file.
        if (!relative.isEmpty() && (!existedBefore || TPaths::fileExists(relative, programFolder))) {
            ++counters.converted;
            return relative;
        }
        ++counters.failed;
        return picture;
    }
    if (!TPaths::isRelative(picture)) {
        ++counters.alreadyRight;
        return picture;
    }
    const QString absolute = TPaths::makeAbsolute(picture, programFolder);
    // The absolute form is refused only when the relative link resolves but its absolute form does
    // not exist; a link that was already broken is converted anyway.
    if (QFileInfo::exists(absolute) || !TPaths::fileExists(picture, programFolder)) {
        ++counters.converted;
        return absolute;
    }
    ++counters.failed;
    return picture;
}

TMoviePictures::Counters TMoviePictures::convertLinkStorage(int linksStorage)
{
    Counters counters;
    const QString program = m_settings.programFolder;
    // Changes the process's current directory, so that any relative path QFileInfo resolves during
    // the conversion is taken from the program folder.
    QDir::setCurrent(program);
    for (const auto &movie : m_movies) {
        for (int i = 0; i < movie->Pictures.count(); ++i) {
            const QString picture = movie->Pictures.at(i);
            const QString converted = convertLink(picture, linksStorage, program, counters);
            if (converted != picture)
                movie->Pictures.put(i, converted);
        }
    }
    return counters;
}
