#pragma once
// The commands that work on the open movie database as a whole or on selected movies: new, open,
// merge, save, save as, the save prompt and the exit sequence, delete, duplicate, transfer to
// another database, cancelling reservations and the next free number. Every question goes
// through the prompts; everything outside the movie database goes through the services.
#include "tcatalogueservices.h"
#include "tmoviefile.h"

#include <QList>
#include <QSet>
#include <QString>

class TConfiguration;
class TMovie;
class TMovieCollection;
class TUserPrompts;

class TMovieDatabase
{
public:
    enum class SaveResult { Saved, NotSaved, Cancelled };

    TMovieDatabase(TConfiguration &settings, TUserPrompts &prompts, TMovieCollection &movies,
                   TCatalogueServices &services);

    // Offers to save a modified database; false when the caller must not go on.
    bool savePrompt();
    void newDatabase();
    // Opens a file chosen in the open dialog, after the save prompt.
    bool openChosen();
    // Opens the given file as "Ouvrir" does: a file that is missing, unreadable or no movie
    // database is only reported, then comes the save prompt; false when the open database stays.
    bool openWithSavePrompt(const QString &path);
    // Opens the given file without the save prompt (the recent list asks it first). A file that
    // cannot be read or is no movie database is refused before anything changes: the open
    // database, its name and the recent databases stay. True when the file was read whole.
    bool open(const QString &path);
    bool merge();
    SaveResult save();
    SaveResult saveAs();
    // Saves what the exit needs; false keeps the program open.
    bool closeDatabases();

    // The selected movies may be view copies: the commands work on their sources.
    void deleteMovies(const QList<TMovie *> &selected);
    void deleteAll();
    void duplicate(const QList<TMovie *> &selected, TGrid *fromList = nullptr);
    bool transfer(const QList<TMovie *> &selected);
    // The transfer itself, with the dialog's choices already made.
    bool transfer(const QList<TMovie *> &selected, const TTransferChoice &choice);
    void cancelReservations(const QList<TMovie *> &selected);

    // The message that refuses a transfer target, or an empty text when it is fine.
    QString checkTransferTarget(const QString &target) const;
    // The recent databases offered as transfer targets: all but the open one.
    QStringList transferTargets() const;

    static int nextFreeNumber(const TMovieCollection &movies);
    // A new identifier made from the moment (a day count) that none of the taken ones is; it
    // joins them. The step says how many milliseconds on the search starts, and goes on (the
    // duplication of many movies and an import make many in the same instant).
    static QString uniqueId(QSet<QString> &taken, double moment, qint64 &step);
    static QString fileFilter();

private:
    QList<TMovie *> sources(const QList<TMovie *> &selected) const;
    TMovieFile::WriteResult writeMovies(const QString &path, bool compareCount);
    bool reportWriteError(const TMovieFile::WriteResult &result);
    void makeProgramFolderCurrent();

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TMovieCollection &m_movies;
    TCatalogueServices &m_services;
    // The movie file that the last opening read only in part: its next write keeps the ".old"
    // copy, whatever the setting, so that the movies not read are not lost.
    QString m_partlyReadFile;
};
