#pragma once
// The movies of the open database (or of a second database opened for a transfer or a merge).
#include "tmovie.h"
#include "trecordcollection.h"

#include <QHash>

class TMovieCollection : public TRecordCollection<TMovie>
{
public:
    // The settings of a second database, used instead of the program's; nullptr for the open one.
    TConfiguration *Settings = nullptr;
    // State colouring of the rows: 0 loans and reservations, 1 picture check.
    int CheckMode = 0;

    TMovie *findById(const QString &id) const;
    // Every movie by its Id (the first one where several share an Id), for many look-ups at once.
    QHash<QString, TMovie *> byId() const;
    // Director (cell 0) and title, case ignored.
    TMovie *findByDirectorAndTitle(const QString &director, const QString &title) const;
    // Number, case ignored, skipping the given movie.
    TMovie *findByNumber(const QString &number, const TMovie *except) const;
    TMovie *findByCode(const QString &code) const;
};

// A view that owns copies of movies of the open database, each pointing at its source.
class TMovieCopyCollection : public TRecordCollection<TMovie>
{
public:
    TMovie *addCopyOf(TMovie *source);
    // Every copy takes the values of its source again.
    void refreshFromSources();
    // Removes the copies of a source movie that is about to be deleted.
    void forgetSource(const TMovie *source);
};

// The result of the advanced search.
class TMovieSearchCollection : public TMovieCopyCollection
{
};
