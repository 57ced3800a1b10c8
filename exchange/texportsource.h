#pragma once
// What an export writes: the records of one database (or of the search result) in database order,
// with the names and counts that the page and the document show around them.
#include "texchangekind.h"

#include <QList>
#include <QString>

class TConfiguration;
class TGridRow;
class TUserPrompts;

struct TExportSource
{
    TExchangeKind kind = TExchangeKind::Movies;
    // Every record, in database order.
    QList<const TGridRow *> records;
    const TConfiguration *settings = nullptr;
    // The result of the advanced search (movies).
    bool selection = false;
    // The exported database's file.
    QString databaseFile;
    // The records of the whole database ("{DatabaseRecords}" counts them all, also for a filtered
    // export); the search result counts its own.
    int databaseCount = 0;
    // Progress of a long export; nothing without prompts.
    TUserPrompts *prompts = nullptr;

    // All records, or those the quick filter shows.
    QList<const TGridRow *> exported(bool filteredOnly) const;
    // "{DatabaseDescription}": the movie database's description (followed by " (sélection)" for
    // the search result), else the name of the database.
    QString description() const;
    // "{DatabaseRecords}": the count followed by the kind's word.
    QString recordsText() const;
    // "{DatabaseName}": the file name with its extension.
    QString databaseName() const;
};

// Shows the kind's export progress while a writer goes through its records.
class TExportProgress
{
public:
    TExportProgress(const TExportSource &source, int count);
    ~TExportProgress();
    void step(int index);

private:
    TUserPrompts *m_prompts;
    int m_count;
};
