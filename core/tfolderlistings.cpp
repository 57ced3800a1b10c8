/*
 * Answers existence checks from per-folder listings kept in m_folders: kindOf splits an absolute
 * path into folder and name, counts the questions per folder and, past the limit, lists the folder
 * once. fileExists and folderExists use a definite kind and fall back to QFileInfo whenever kindOf
 * answers Ask.
 */
#include "tfolderlistings.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

void TFolderListings::list(const QString &folder, Listing &listing)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        listing.missing = true;
        return;
    }
    // The folder is still marked as listed by the caller, so later names in it go to the direct
    // check without another listing attempt.
    if (!info.isReadable()) {
        listing.unreadable = true;
        return;
    }
    // The kinds come with the folder's entries; a link is left to a direct check, which follows it.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        const Kind kind = entry.isSymLink() ? Kind::Ask : entry.isDir() ? Kind::Folder : Kind::File;
        listing.entries.insert(entry.fileName(), kind);
    }
}

int TFolderListings::listedFolders() const
{
    return int(std::count_if(m_folders.cbegin(), m_folders.cend(), [](const Listing &l) { return l.listed; }));
}

TFolderListings::Kind TFolderListings::kindOf(const QString &absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return Kind::Ask;
    const qsizetype slash = absolutePath.lastIndexOf(QLatin1Char('/'));
    const QStringView name = QStringView(absolutePath).mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return Kind::Ask;
    // A path such as "/x" has its slash at 0 and takes "/" as its folder, not an empty text.
    const QString folder = slash == 0 ? QStringLiteral("/") : absolutePath.left(slash);

    Listing &listing = m_folders[folder];
    if (!listing.listed) {
        // With the default 256, the first 256 questions about a folder return Ask and the 257th
        // lists it; once listed, the counter is no longer read.
        if (++listing.checks <= m_directChecks)
            return Kind::Ask;
        list(folder, listing);
        listing.listed = true;
    }
    if (listing.missing)
        return Kind::Missing;
    if (listing.unreadable)
        return Kind::Ask;
    const auto entry = listing.entries.constFind(name.toString());
    if (entry != listing.entries.constEnd())
        return *entry;
    // The case-folded names are built only when an exact lookup misses, and only once per listing.
    if (!listing.foldedBuilt) {
        for (auto it = listing.entries.keyBegin(); it != listing.entries.keyEnd(); ++it)
            listing.folded.insert(it->toCaseFolded());
        listing.foldedBuilt = true;
    }
    // A name found only in another case may be this very entry on a mount that ignores case, so
    // QFileInfo decides.
    return listing.folded.contains(name.toString().toCaseFolded()) ? Kind::Ask : Kind::Missing;
}

bool TFolderListings::fileExists(const QString &absolutePath)
{
    switch (kindOf(absolutePath)) {
    case Kind::File:
        return true;
    case Kind::Folder:
    case Kind::Missing:
        return false;
    case Kind::Ask:
        break;
    }
    const QFileInfo info(absolutePath);
    return info.exists() && !info.isDir();
}

bool TFolderListings::folderExists(const QString &absolutePath)
{
    switch (kindOf(absolutePath)) {
    case Kind::Folder:
        return true;
    case Kind::File:
    case Kind::Missing:
        return false;
    case Kind::Ask:
        break;
    }
    return QFileInfo(absolutePath).isDir();
}
