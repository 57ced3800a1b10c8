#pragma once
// Reads and writes the artist database file: a header, a count, then every artist as a sequence
// of scrambled lines. Every version above 0 is read with the one layout of version 1.0, which is
// the one written. Writing replaces the file atomically after its ".old" copy.
#include "tlinkrepair.h"

#include <QString>

class TArtistCollection;
class TConfiguration;
class TGrid;
class TUserPrompts;

class TArtistFile
{
public:
    enum class ReadStatus { Complete, Missing, Refused, Corrupt, Failed };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::Missing;
        double version = 0;
        int recordsRead = 0;
    };
    enum class WriteStatus { Written, Failed };
    struct WriteResult
    {
        WriteStatus status = WriteStatus::Failed;
        QString error;
    };
    struct Counters
    {
        TLinkCounters pictures, links;
    };

    TArtistFile(const TConfiguration &settings, TUserPrompts &prompts);

    // Appends the artists of the file; a missing file reads nothing and says nothing. The
    // artists read before a corrupt record stay. New artists are shown by the given grid.
    ReadResult read(TArtistCollection &artists, const QString &path, TGrid *grid = nullptr);
    // The report of the link repairs of the last reading, when there is something to report;
    // true when the user asked to see the artists whose picture links are invalid.
    bool reportLinks();
    WriteResult write(const TArtistCollection &artists, const QString &path, bool backup);

    static QString headerLine();
    // The version of a restored header line; 0 or less when it is no artist file.
    static double versionOf(const QString &headerLine);

    const Counters &counters() const { return m_counters; }

private:
    const TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    Counters m_counters;
};
