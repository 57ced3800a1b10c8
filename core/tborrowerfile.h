#pragma once
// Reads and writes the borrower file: the program's own "Vidorama.emp" (versions 1 to 3 read,
// no borrower code before 2; version 3.0 written) or the file of a sibling program shared with
// it, whose first line is read and written back unchanged and whose version must be 3. Writing
// replaces the file atomically after its ".old" copy.
#include <QString>

class TBorrowerCollection;
class TConfiguration;
class TUserPrompts;

class TBorrowerFile
{
public:
    // TooOld and TooNew: a shared file of another version than 3; nothing was read and no
    // message was shown (the borrower database switches back to its own file).
    enum class ReadStatus
    {
        Complete,
        Missing,
        Refused,
        Corrupt,
        Failed,
        TooOld,
        TooNew
    };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::Refused;
        double version = 0;
        int recordsRead = 0;
        // Every record of the file was taken: nothing of it would be lost by writing it again.
        bool whole() const { return status == ReadStatus::Complete || status == ReadStatus::Missing; }
    };
    struct WriteResult
    {
        bool written = false;
        QString error;
    };

    TBorrowerFile(const TConfiguration &settings, TUserPrompts &prompts);

    // Appends the borrowers of the file; a shared file's first line becomes the shared header.
    ReadResult read(TBorrowerCollection &borrowers, const QString &path, bool shared);
    // Writes the shared header when the collection has one, else the program's own.
    // The ".old" copy is made first when the settings ask for it, or always with keepOldCopy
    // (the file was read in part: the copy keeps the borrowers that were not read).
    WriteResult write(const TBorrowerCollection &borrowers, const QString &path, bool keepOldCopy = false);

    static QString ownHeader();
    // The program's own file: the text after "VIDO'RAMA - Format de fichier " as a number.
    static double ownVersionOf(const QString &headerLine);
    // A shared file: the number that follows " - Format de fichier " anywhere in the line.
    static double sharedVersionOf(const QString &headerLine);

private:
    const TConfiguration &m_settings;
    TUserPrompts &m_prompts;
};
