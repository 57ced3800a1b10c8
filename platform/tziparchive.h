#pragma once
// A ZIP archive read through libzip: its entries, and their extraction into a folder. Every entry
// name is checked before anything is written: a name that is absolute, holds a ".." part or a
// drive, or an entry stored as a symbolic link would place a file outside the folder and makes the
// whole extraction fail with nothing written.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TZipArchive
{
public:
    struct Entry
    {
        QString name; // as stored, "/" between folders
        qint64 size = 0; // unpacked
        bool isFolder = false;
        bool isLink = false;
        // Permission bits stored by a Unix archiver (0 when none were stored); given to the file.
        int unixMode = 0;
    };

    TZipArchive();
    ~TZipArchive();
    TZipArchive(const TZipArchive &) = delete;
    TZipArchive &operator=(const TZipArchive &) = delete;

    // False with the reason when the file is missing or no ZIP archive.
    bool open(const QString &archiveFile, QString *error = nullptr);
    void close();
    const QList<Entry> &entries() const { return m_entries; }

    // An entry name that stays inside the folder it is extracted to: relative, without "..", "."
    // or empty parts, without a drive or backslash.
    static bool isSafeName(const QString &name);
    // The first entry that must not be extracted (unsafe name or a link); empty when all are safe.
    QString firstUnsafeEntry() const;

    // Writes the entry's unpacked content to the file (created or replaced; its folder must
    // exist). The content is checked against the archive's CRC.
    bool extractEntry(int index, const QString &targetFile, QString *error = nullptr) const;

    // Called before each entry with its index; returning false stops the extraction (cancelled).
    using EntryStep = std::function<bool(int index)>;
    // Extracts every entry under the folder (created when missing), sub-folders included, after
    // checking every name first. False with the reason on the first failure; entries written
    // before it stay. *cancelled (when given) tells that the step function stopped it.
    bool extractAll(const QString &folder, const EntryStep &step = {}, QString *error = nullptr,
                    bool *cancelled = nullptr) const;

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    QList<Entry> m_entries;
};
