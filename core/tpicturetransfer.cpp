/*
 * Copies the picture files of movies bound for another database into its pictures folder and,
 * after a move, removes the sources no movie still names. copyPictures fills m_copies and
 * m_copiedSources as it goes, and deleteCopiedSources only reads m_copiedSources, so it must run
 * after every copyPictures call of the transfer.
 */
#include "tpicturetransfer.h"

#include "tatomicfile.h"
#include "tmovie.h"
#include "tmoviecollection.h"
#include "tmoviepictures.h"
#include "tpaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

TPictureTransfer::TPictureTransfer(const QString &programFolder, const QString &currentFolder,
                                   const QString &targetFolder)
    : m_programFolder(programFolder), m_targetFolder(targetFolder)
{
    // An empty target, one spelt the same, or one that resolves to the same directory turns every
    // copyPictures call into nothing.
    m_sameFolder = targetFolder.isEmpty() || targetFolder == currentFolder
                   || TPaths::sameFile(TPaths::makeAbsolute(currentFolder, programFolder),
                                       TPaths::makeAbsolute(targetFolder, programFolder));
}

void TPictureTransfer::copyPictures(TMovie &copy)
{
    if (m_sameFolder)
        return;
    for (int i = 0; i < copy.Pictures.count(); ++i) {
        const QFileInfo source(TPaths::makeAbsolute(copy.Pictures.at(i), m_programFolder));
        if (!source.isFile())
            continue;
        // Keyed by the canonical path, a picture that several movies name under different
        // spellings is copied once, and every later movie gets the same entry.
        const QString key = source.canonicalFilePath();
        if (const auto known = m_copies.constFind(key); known != m_copies.constEnd()) {
            copy.Pictures.put(i, *known);
            continue;
        }
        const QString folder = TPaths::withTrailingSeparator(m_targetFolder);
        const TMoviePictures::Place place = TMoviePictures::placeFor(
            source.filePath(), TPaths::makeAbsolute(folder + source.fileName(), m_programFolder));
        // The picture already lies in the target folder: its entry stays, and it is no copy.
        if (place.kind == TMoviePictures::Place::Kind::SameFile)
            continue;
        // A failed copy, or a free place that turns out to be the source itself, leaves the entry
        // as it was and keeps the source off the delete list.
        if (place.kind == TMoviePictures::Place::Kind::Free
            && (!TAtomicFile::copy(source.filePath(), place.path) || TPaths::sameFile(source.filePath(), place.path)))
            continue;
        // Built from the target folder as stored, so a relative target gives a relative entry;
        // with SameContent the entry points at the identical file already there and nothing is
        // copied.
        const QString entry = folder + QFileInfo(place.path).fileName();
        copy.Pictures.put(i, entry);
        m_copies.insert(key, entry);
        m_copiedSources.append({key, source.filePath()});
    }
}

void TPictureTransfer::deleteCopiedSources(std::initializer_list<const TMovieCollection *> stillUsing) const
{
    if (m_copiedSources.isEmpty())
        return;
    QSet<QString> used;
    for (const TMovieCollection *movies : stillUsing) {
        for (const auto &movie : *movies) {
            for (const QString &picture : movie->Pictures.items()) {
                const QString canonical =
                    QFileInfo(TPaths::makeAbsolute(picture, m_programFolder)).canonicalFilePath();
                // A picture whose file is gone has no canonical path and protects nothing.
                if (!canonical.isEmpty())
                    used.insert(canonical);
            }
        }
    }
    for (const Source &source : m_copiedSources) {
        if (!used.contains(source.canonical))
            QFile::remove(source.path);
    }
}
