#pragma once
// The main window's rules that are not painting: the counter of each tab, which commands the
// locks and the databases allow, and the commands that Ctrl and a letter run on each tab.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TConfiguration;
class TMovie;

enum class TMainTab { Movies, Artists, Loans, Borrowers, Search };

// What the rules look at besides the settings.
struct TCatalogueCounts
{
    int movies = 0;
    int artists = 0;
    int loans = 0;
    int borrowers = 0;
    int searchResults = 0;
};

namespace TMainRules {
// "aucun film", "1 film", "40 films", "12/40 films", "12/40 films (3)".
QString counterText(TMainTab tab, int total, int shown, int selected);
// The status bar's name of the open database: its file name without extension, or "Nouvelle base".
QString databaseText(const QString &movieDatabase);

// Which lock-governed kinds of change are allowed now.
struct TPermissions
{
    bool movieChanges = true;
    bool artistChanges = true;
    bool loanChanges = true;
    bool borrowerChanges = true;
    bool printing = true;
    bool importExport = true;
    bool options = true;
};
TPermissions permissions(const TConfiguration &settings);

// The enabled state of the file, search and miscellaneous commands, by action name.
QHash<QString, bool> commandStates(const TConfiguration &settings, const TCatalogueCounts &counts,
                                   TMainTab currentTab);
// The action that Ctrl with the letter runs on the tab, or an empty text; the key is consumed
// either way.
QString ctrlLetterAction(TMainTab tab, QChar letter);
// Whether that action is allowed by the locks.
bool ctrlLetterAllowed(TMainTab tab, QChar letter, const TPermissions &allowed);
// What the selected movies hold, for the loan and reservation commands; each count stops at 2
// (one or several), so that a large selection is not read through when it need not be.
struct TMovieSelectionState
{
    int lent = 0;
    int notLent = 0;
    int reserved = 0;
    int notReserved = 0;
};
TMovieSelectionState movieSelectionState(const QList<TMovie *> &selected);
// The program needs a screen of at least 800 by 600 pixels in one of its dimensions.
bool screenTooSmall(int width, int height);
} // namespace TMainRules
