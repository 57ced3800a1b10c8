#pragma once
// Tells whether files and folders exist by listing each folder once and looking the names up in
// that listing. A reading that checks the pictures and links of 100 000 records asks the file
// system about a few folders instead of 200 000 paths, which matters most on a network share.
// Only absolute paths are answered from listings. A folder that cannot be listed, a symbolic link,
// a name written with "." or "..", and a name found only in another case (a mount that ignores
// case) are checked on the file system itself, so every answer is the one a direct check gives.
// A folder is listed once it has been asked about more than a few times (a listing of a huge
// folder costs more than the few checks of a small database); its listing is then kept for the
// object's life: use one per reading, and none where files are moved or created meanwhile.
#include <QHash>
#include <QSet>
#include <QString>

class TFolderListings
{
public:
    // Paths of a folder are checked directly until `directChecks` of them have been asked about.
    explicit TFolderListings(int directChecks = 256) : m_directChecks(directChecks) {}

    // An existing file (or anything but a folder), as QFileInfo sees it.
    bool fileExists(const QString &absolutePath);
    bool folderExists(const QString &absolutePath);

    // Folders listed so far (for tests).
    int listedFolders() const;

private:
    enum class Kind : quint8 { Missing, File, Folder, Ask };
    struct Listing
    {
        int checks = 0;
        bool listed = false;
        bool missing = false;
        bool unreadable = false;
        QHash<QString, Kind> entries;
        bool foldedBuilt = false;
        QSet<QString> folded;
    };

    Kind kindOf(const QString &absolutePath);
    static void list(const QString &folder, Listing &listing);

    int m_directChecks;
    QHash<QString, Listing> m_folders;
};
