#pragma once
// Reads and writes a loan file: the loans of one movie database, beside its movie file with the
// extension ".PRE". Files of versions 1 to 3 are read (no borrower code before 2, no reminders
// before 3); version 3.0 is written. Reading takes the file alone: tying the loans to movies and
// borrowers is the loan database's work. Writing replaces the file atomically after its ".old" copy.
#include <QString>

class TConfiguration;
class TLoanCollection;
class TUserPrompts;

class TLoanFile
{
public:
    enum class ReadStatus
    {
        Complete,
        Missing,
        Refused,
        Corrupt,
        Failed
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

    TLoanFile(const TConfiguration &settings, TUserPrompts &prompts);

    // Appends the loans of the file to the collection. A missing file gives no loans and no
    // message; a bad header or a corrupt record gives its message, the loans before it stay.
    ReadResult read(TLoanCollection &loans, const QString &path);
    // The ".old" copy is made first when the settings ask for it, or always with keepOldCopy
    // (the file was read in part: the copy keeps the loans that were not read).
    WriteResult write(const TLoanCollection &loans, const QString &path, bool keepOldCopy = false);

    static QString header();
    // The version of a restored header line; 0 or less when it is no loan file.
    static double versionOf(const QString &headerLine);

private:
    const TConfiguration &m_settings;
    TUserPrompts &m_prompts;
};
