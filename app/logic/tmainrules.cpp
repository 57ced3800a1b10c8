/*
 * Computes, without any widget, what the main window shows and allows: each tab's record counter,
 * the database name for the status bar, the permissions derived from the lock settings, and each
 * command's enabled state keyed by action name. It also gives the action run by Ctrl and a letter,
 * and a summary of the loan and reservation state of a movie selection. permissions feeds
 * commandStates and is the input of ctrlLetterAllowed. ctrlLetterAction names an action, and
 * ctrlLetterAllowed decides whether it may run.
 */
#include "tmainrules.h"

#include "tconfiguration.h"
#include "tmovie.h"
#include "tpaths.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFileInfo>
#include <QLocale>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TMainRules", text);
}

} // namespace

namespace TMainRules {

// The counter's words of a tab (inside the namespace, where the translation tools find them).
struct Words
{
    QString one, many, none;
};

// Movies and Search both count films; Search falls through to the return after the switch.
static Words wordsFor(TMainTab tab)
{
    switch (tab) {
    case TMainTab::Artists: return {tr("artiste"), tr("artistes"), tr("aucun artiste")};
    case TMainTab::Loans: return {tr("prêt"), tr("prêts"), tr("aucun prêt")};
    case TMainTab::Borrowers: return {tr("emprunteur"), tr("emprunteurs"), tr("aucun emprunteur")};
    case TMainTab::Movies:
    case TMainTab::Search: break;
    }
    return {tr("film"), tr("films"), tr("aucun film")};
}


QString counterText(TMainTab tab, int total, int shown, int selected)
{
    const Words words = wordsFor(tab);
    // A total of zero or less gives the "none" words, whatever shown and selected hold.
    if (total <= 0)
        return words.none;
    QString text = QString::number(total) + QLatin1Char(' ') + (total == 1 ? words.one : words.many);
    // Movies with total 40, shown 12 and selected 3 gives "12/40 films (3)". The Search tab never
    // shows the shown count, and a single selected row adds nothing.
    if (tab != TMainTab::Search && shown < total)
        text = QString::number(shown) + QLatin1Char('/') + text;
    if (selected > 1)
        text += QStringLiteral(" (") + QString::number(selected) + QLatin1Char(')');
    return text;
}

QString databaseText(const QString &movieDatabase)
{
    if (movieDatabase.isEmpty())
        return tr("Nouvelle base");
    QString name = movieDatabase;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes become slashes first, so Windows folders are dropped too. "C:\Data\my.films.fil"
    // gives "my", because the name is cut at its first dot.
    name = name.section(QLatin1Char('/'), -1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

TPermissions permissions(const TConfiguration &s)
{
    TPermissions allowed;
    // While LockActive is off everything stays allowed, and the lock flags are read only when it
    // is set.
    if (!s.LockActive)
        return allowed;
    allowed.movieChanges = !s.LockMovieDatabase;
    allowed.artistChanges = !s.LockArtistDatabase;
    allowed.loanChanges = !s.LockLoanDatabase;
    allowed.borrowerChanges = !s.LockBorrowerDatabase;
    allowed.printing = !s.LockPrint;
    allowed.importExport = !s.LockImportExport;
    allowed.options = !s.LockOptions;
    return allowed;
}

QHash<QString, bool> commandStates(const TConfiguration &s, const TCatalogueCounts &counts, TMainTab tab)
{
    const TPermissions allowed = permissions(s);
    // Most file commands need at least one record of their kind as well as their permission.
    const bool movies = counts.movies > 0;
    QHash<QString, bool> states;
    const auto set = [&states](const char *name, bool on) { states.insert(QString::fromLatin1(name), on); };
    set("actFileLockDatabases", !s.LockActive);
    set("actFileUnlockDatabases", s.LockActive);
    set("actFileNew", allowed.movieChanges);
    set("actFileOpen", true);
    set("actFileMerge", movies && allowed.importExport);
    set("actFileSave", movies && allowed.movieChanges);
    set("actFileSaveAs", movies && allowed.movieChanges);
    for (const char *name : {"actFileImportMovieDatabase", "actFileImportArtistDatabase", "actFileImportLoanDatabase",
                             "actFileImportBorrowerDatabase"})
        set(name, allowed.importExport);
    set("actFileExportMovieDatabase", movies && allowed.importExport);
    set("actFileExportMovieSelection", counts.searchResults > 0 && allowed.importExport);
    set("actFileExportArtistDatabase", counts.artists > 0 && allowed.importExport);
    set("actFileExportLoanDatabase", counts.loans > 0 && allowed.importExport);
    set("actFileExportBorrowerDatabase", counts.borrowers > 0 && allowed.importExport);
    set("actFilePrintMovie", movies && allowed.printing);
    set("actFilePrintMovieSelection", counts.searchResults > 0 && allowed.printing);
    set("actFilePrintArtist", counts.artists > 0 && allowed.printing);
    set("actFilePrintLoan", counts.loans > 0 && allowed.printing);
    set("actFilePrintBorrower", counts.borrowers > 0 && allowed.printing);
    // Print database follows the count of the current tab: on the Loans tab with no loans it is
    // disabled even when movies exist.
    int tabCount = counts.movies;
    switch (tab) {
    case TMainTab::Artists: tabCount = counts.artists; break;
    case TMainTab::Loans: tabCount = counts.loans; break;
    case TMainTab::Borrowers: tabCount = counts.borrowers; break;
    case TMainTab::Search: tabCount = counts.searchResults; break;
    case TMainTab::Movies: break;
    }
    set("actFilePrintDatabase", allowed.printing && tabCount > 0);
    set("actMiscellaneousReplace", movies && allowed.movieChanges && allowed.artistChanges);
    set("actMiscellaneousResetDimensions", allowed.options);
    set("actMiscellaneousOptions", allowed.options);
    set("actMiscellaneousBonus", allowed.options);
    set("actMovieSearchSearchMovie", movies);
    return states;
}

QString ctrlLetterAction(TMainTab tab, QChar letter)
{
    // QChar::toLatin1 gives 0 for a letter outside Latin-1, and 0 matches no case.
    const char c = char(letter.toUpper().toLatin1());
    switch (tab) {
    case TMainTab::Movies:
        switch (c) {
        case 'A': return QStringLiteral("actMovieAdd");
        case 'D': return QStringLiteral("actMovieDuplicate");
        case 'E': return QStringLiteral("actMovieDelete");
        case 'F': return QStringLiteral("actMovieLoanClose");
        case 'I': return QStringLiteral("actMoviePrint");
        case 'M': return QStringLiteral("actMovieUpdate");
        case 'P': return QStringLiteral("actMovieLoan");
        }
        break;
    case TMainTab::Artists:
        switch (c) {
        case 'A': return QStringLiteral("actArtistAdd");
        case 'E': return QStringLiteral("actArtistDelete");
        case 'M': return QStringLiteral("actArtistUpdate");
        }
        break;
    case TMainTab::Loans:
        switch (c) {
        case 'A': return QStringLiteral("actLoanAdd");
        case 'E': return QStringLiteral("actLoanDelete");
        case 'F': return QStringLiteral("actLoanClose");
        case 'M': return QStringLiteral("actLoanUpdate");
        }
        break;
    case TMainTab::Borrowers:
        switch (c) {
        case 'A': return QStringLiteral("actBorrowerAdd");
        case 'E': return QStringLiteral("actBorrowerDelete");
        case 'M': return QStringLiteral("actBorrowerUpdate");
        }
        break;
    case TMainTab::Search:
        switch (c) {
        case 'D': return QStringLiteral("actMovieSearchDuplicate");
        case 'F': return QStringLiteral("actMovieSearchLoanClose");
        case 'I': return QStringLiteral("actMovieSearchPrint");
        case 'M': return QStringLiteral("actMovieSearchUpdate");
        case 'P': return QStringLiteral("actMovieSearchLoan");
        }
        break;
    }
    // A letter with no action on the tab gives an empty text.
    return QString();
}

bool ctrlLetterAllowed(TMainTab tab, QChar letter, const TPermissions &allowed)
{
    const char c = char(letter.toUpper().toLatin1());
    // On every tab, the print letter and the loan letters are governed by their own permission
    // before the tab's permission is considered.
    if (c == 'I')
        return allowed.printing;
    if (c == 'F' || c == 'P')
        return allowed.loanChanges;
    switch (tab) {
    case TMainTab::Movies:
    case TMainTab::Search: return allowed.movieChanges;
    case TMainTab::Artists: return allowed.artistChanges;
    case TMainTab::Loans: return allowed.loanChanges;
    case TMainTab::Borrowers: return allowed.borrowerChanges;
    }
    return true;
}

TMovieSelectionState movieSelectionState(const QList<TMovie *> &selected)
{
    TMovieSelectionState state;
    for (const TMovie *movie : selected) {
        // A movie that has a SourceMovie is judged by that source's loan and reservation state.
        const TMovie *source = movie->SourceMovie ? movie->SourceMovie : movie;
        int &loan = source->Loaned ? state.lent : state.notLent;
        // Each count stops at 2: five lent movies give lent 2, which means several.
        loan = std::min(loan + 1, 2);
        int &reservation = source->Reserved() ? state.reserved : state.notReserved;
        reservation = std::min(reservation + 1, 2);
        // Once all four counts reach 2, no further movie can change the result, so the scan ends.
        if (state.lent == 2 && state.notLent == 2 && state.reserved == 2 && state.notReserved == 2)
            break;
    }
    return state;
}

bool screenTooSmall(int width, int height)
{
    // A screen is too small only when it is both narrower than 800 and shorter than 600, so 1024
    // by 500 passes.
    return width < 800 && height < 600;
}

} // namespace TMainRules
