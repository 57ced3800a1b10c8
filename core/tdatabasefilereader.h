#pragma once
// The opening that the readers of the four database files share: the file opened (the system's
// message when it cannot be), the header line, the refusal of a file of another kind, the progress
// bar over the records, the marker byte that starts every record and the corrupt-record message.
// Each reader brings its own texts, translated in its own context.
#include "tscrambledlinereader.h"

#include <QByteArrayView>
#include <QString>

class TUserPrompts;

class TDatabaseFileReader
{
public:
    struct Texts
    {
        // "Le fichier %s n'est pas un fichier ... valide.", filled with the path.
        QString notValid;
        // The caption of the progress bar while the records are read.
        QString opening;
        // "Le fichier %s est corrompu (... no %d).", filled with the path and the records read.
        QString corrupt;
    };

    // The messages name the file by `shownPath` when it is given (a path as the user gave it,
    // relative to the program's folder), else by `path`.
    TDatabaseFileReader(const QString &path, TUserPrompts &prompts, Texts texts, const QString &shownPath = {});
    // Ends the progress bar when it is still shown.
    ~TDatabaseFileReader();
    TDatabaseFileReader(const TDatabaseFileReader &) = delete;
    TDatabaseFileReader &operator=(const TDatabaseFileReader &) = delete;

    // Opens the file at its header line; false, after the system's message, when it cannot be read.
    bool open();
    // The header line, restored and decoded.
    QString headerLine() { return m_lines.nextText(); }
    // Says that the file is not a file of its kind.
    void refuse();

    // Shows the progress bar from 1 to the number of records, when there are any.
    void startProgress(int records);
    void step(int record) const;
    void endProgress();

    // Every record starts with a line whose first byte is 0xE8 ("è").
    static bool hasRecordMarker(QByteArrayView line);
    // "VIDO'RAMA - Format de fichier ", which the header line of each file starts with.
    static QString headerPrefix();
    // The version number after that prefix; 0 when the line lacks the prefix or the number.
    static double versionOf(const QString &headerLine);
    // Reads the first line of the next record: false when it lacks the marker, else its text
    // after the marker (valid until the next line is read).
    bool recordStart(QByteArrayView &rest);

    enum class Outcome { Complete, Corrupt, Failed };
    // Reads `count` records with the progress bar. Each must start with the marker; `read` gets
    // the rest of its first line, reads the other lines and returns the record, which `take`
    // receives unless the end of the file cut it short. At a bad record the reading stops with
    // its message; the records taken before stay.
    // A count of -1 stands for a count line that holds no number: when records follow it, the
    // file is damaged there and says so, with no record read.
    template <typename Read, typename Take>
    Outcome readRecords(int count, Read read, Take take)
    {
        if (count < 0)
            return damagedCount();
        startProgress(count);
        Outcome outcome = Outcome::Complete;
        for (int i = 1; i <= count; ++i) {
            step(i);
            QByteArrayView first;
            bool whole = recordStart(first);
            if (whole) {
                auto record = read(first);
                whole = !m_lines.pastEnd();
                if (whole)
                    take(std::move(record));
            }
            if (!whole) {
                stopped(i - 1);
                outcome = failed() ? Outcome::Failed : Outcome::Corrupt;
                break;
            }
        }
        endProgress();
        return outcome;
    }

    // An outcome as the status of a reader whose statuses bear the same names.
    template <typename Status>
    static Status status(Outcome outcome)
    {
        switch (outcome) {
        case Outcome::Complete:
            return Status::Complete;
        case Outcome::Corrupt:
            return Status::Corrupt;
        case Outcome::Failed:
            break;
        }
        return Status::Failed;
    }

    // The reading stopped before the last record: the system's message when the file could not
    // be read further, else the corrupt-record message with the number of records read before.
    void stopped(int recordsRead);
    // The same for a reading of several readers of the file: `readError` is the system's message
    // of the one that could not read further, empty when none.
    void stopped(int recordsRead, const QString &readError);
    // The count line of the records held no number: the corrupt-record message with no record
    // read when more lines follow it; a file that ends there is an empty database.
    Outcome damagedCount();
    // The file could not be read to its end.
    bool failed() const { return m_lines.failed(); }

    TScrambledLineReader &lines() { return m_lines; }

private:
    QString m_path;
    QString m_shownPath;
    TUserPrompts &m_prompts;
    Texts m_texts;
    TScrambledLineReader m_lines;
    bool m_progress = false;
};
