#pragma once
// Reads and writes a movie database file: a header with the database's own settings, then every
// movie as a fixed sequence of scrambled lines. Files of versions 1 to 7 are read; version 7 is
// written. Writing replaces the file atomically after its ".old" copy.
#include "tdatabasefilereader.h"
#include "tlinkrepair.h"

#include <QString>

class TConfiguration;
class TGrid;
class TMovie;
class TMovieCollection;
class TUserPrompts;

// What the rest of the program does around a main database reading: the grid, the artist links,
// the filters. Each call does nothing until the window that shows the database fills it in.
class TMovieDatabaseHooks
{
public:
    virtual ~TMovieDatabaseHooks() = default;
    // The grid that shows the open database.
    virtual TGrid *movieGrid() { return nullptr; }
    // A movie was appended to the open database: link its director and artists to the artists.
    virtual void movieAdded(TMovie &) {}
    // The open database was read: reset row positions and flag filters, rebuild the artists'
    // movie links. The command that read it refills the grid and the counters afterwards.
    virtual void mainDatabaseRead(TMovieCollection &) {}
    // The user asked to see the movies whose picture links are invalid.
    virtual void showInvalidPictureLinks() {}
};

struct TMovieFileSummary
{
    QString description;
    int count = -1; // -1 when the file is missing
};

class TMovieFile
{
public:
    enum class ReadStatus { Complete, Refused, Corrupt, Failed };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::Refused;
        double version = 0;
        int recordsRead = 0;
    };
    struct ReadOptions
    {
        bool checkRelative = false;
        bool skipExisting = false;
        bool main = false;
    };
    enum class WriteStatus { Written, Declined, Cancelled, Failed };
    struct WriteResult
    {
        WriteStatus status = WriteStatus::Failed;
        QString error;
    };
    struct Counters
    {
        TLinkCounters pictures, links, options;
    };

    TMovieFile(TConfiguration &programSettings, TUserPrompts &prompts, TMovieDatabaseHooks *hooks = nullptr);

    ReadResult read(TMovieCollection &movies, const QString &path, const ReadOptions &options);
    // True, after the system's message or the refusal that reading would show, when the file
    // exists but cannot be read or is no movie database: a caller can then leave the open
    // database, its name and the recent databases as they were.
    bool refuses(const QString &path);
    // True, after the message that reading would show, when the file does not exist.
    bool reportsMissing(const QString &path);
    // Declined: the user chose not to overwrite a larger file; Cancelled: the whole command stops.
    // The ".old" copy is made first when the settings ask for it, or always with keepOldCopy.
    WriteResult write(TMovieCollection &movies, const QString &path, bool compareCount, bool main,
                      bool keepOldCopy = false);

    static TMovieFileSummary readSummary(const QString &path);
    static QString headerPrefix();
    // The version of a restored header line; 0 or less when it is no movie file.
    static double versionOf(const QString &headerLine);

    // The link repairs of the last reading.
    const Counters &counters() const { return m_counters; }
    // The report of the link repairs of the last reading, when there is something to report; a
    // main reading shows it itself.
    void reportLinks(TMovieCollection &movies);

private:
    // The reader's messages: not a movie file, the progress caption, a corrupt record.
    static TDatabaseFileReader::Texts readerTexts();
    TConfiguration &settingsFor(const TMovieCollection &movies, bool main) const;
    bool askPictureFolder(TConfiguration &settings, QString &firstMissing);
    QString resolve(const QString &path) const;

    TConfiguration &m_program;
    TUserPrompts &m_prompts;
    TMovieDatabaseHooks *m_hooks;
    Counters m_counters;
};
