#pragma once
// The list print commands: which grid, title and summary each of the five lists prints, the
// printing settings copied into the list printer, and the command itself (one list print at a
// time, the title asked first when CustomTitle is on).
#include "tgridreport.h"

class TConfiguration;
class TGrid;
class TUserPrompts;

enum class TListKind { Movies, Search, Artists, Loans, Borrowers };

class TListPrint
{
public:
    struct TTexts
    {
        QString title;
        QString summary;
    };
    // The title and summary of a list: the grid shows `shown` records; a search result holds
    // `resultSize` movies out of the database's `databaseMovies`.
    static TTexts texts(TListKind kind, const QString &databaseDescription, int shown, int resultSize,
                        int databaseMovies);
    // The PRINTING settings, as the list printer uses them.
    static void applySettings(TGridReport &report, const TConfiguration &settings);
    // The command: does nothing while another list print runs, asks the title when CustomTitle is
    // on (cancel ends it), then sets Grid, Title and Summary and prints without forcing.
    static TGridReport::Outcome print(TGridReport &report, TGrid &grid, const TTexts &texts,
                                      const TConfiguration &settings, TUserPrompts &prompts);
    // The kind's name on the command line ("movies", "search", ...); nothing for another word.
    static std::optional<TListKind> kindNamed(const QString &name);
};
