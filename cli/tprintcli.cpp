/*
 * Runs the "print" command. It parses the command line into a TRequest and reads one database file
 * into a TCatalogue, the file type depending on the list kind (a movie file for sheets). It sets
 * up the grids, applies the optional layout and fills them. It then writes either a grid list
 * report or movie sheets into a PDF held in a TAtomicFile, which is finished only after printing
 * succeeds. When printing succeeds, the read status is returned, so a partly read file gives
 * Corrupt alongside a written PDF.
 */
#include "tprintcli.h"

#include "tartistfile.h"
#include "tatomicfile.h"
#include "tborrowerfile.h"
#include "tcatalogue.h"
#include "tclicommands.h"
#include "tclikind.h"
#include "tcompositereport.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tgridreport.h"
#include "tinifile.h"
#include "tlistprint.h"
#include "tloanfile.h"
#include "tmoviedisplaylines.h"
#include "tmoviefile.h"

#include <QFileInfo>
#include <QPdfWriter>

namespace TPrintCli {

namespace {

int usage()
{
    TCliOutput::printError(QStringLiteral(
        "usage: vidorama-cli [--settings FILE.ini] print --list movies|artists|loans|borrowers|search [--id ID]... "
        "--pdf OUT.pdf DB\n"
        "       vidorama-cli [--settings FILE.ini] print --sheets [--id ID]... --pdf OUT.pdf DB.FIL"));
    return TCliCommands::Usage;
}

struct TRequest
{
    std::optional<TListKind> list;
    bool sheets = false;
    QStringList ids;
    QString pdf;
    QString database;
};

// words[0] is "print". An option that takes a value uses up the next word. The first word not
// starting with "--" is the database; a second one, an unknown option, or an option with no value
// left fails. Example: "print --list movies --pdf a.pdf db.fil" gives list Movies, no ids, pdf
// a.pdf, database db.fil.
std::optional<TRequest> parse(const QStringList &words)
{
    TRequest request;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &word = words.at(i);
        const bool hasValue = i + 1 < words.size();
        if (word == QLatin1String("--list") && hasValue) {
            request.list = TListPrint::kindNamed(words.at(++i));
            if (!request.list)
                return std::nullopt;
        } else if (word == QLatin1String("--sheets")) {
            request.sheets = true;
        } else if (word == QLatin1String("--id") && hasValue) {
            request.ids.append(words.at(++i));
        } else if (word == QLatin1String("--pdf") && hasValue) {
            request.pdf = words.at(++i);
        } else if (!word.startsWith(QLatin1String("--")) && request.database.isEmpty()) {
            request.database = word;
        } else {
            return std::nullopt;
        }
    }
    // Exactly one of --sheets and --list is required, since having both or neither makes the two
    // sides equal. A PDF name and a database name are both required.
    if (request.sheets == request.list.has_value() || request.pdf.isEmpty() || request.database.isEmpty())
        return std::nullopt;
    return request;
}

// A file read whole, in part up to a damaged record, or not at all (missing, refused, unreadable).
template <class Status> int readStatus(Status status)
{
    if (status == Status::Complete)
        return TCliCommands::Done;
    return status == Status::Corrupt ? TCliCommands::Corrupt : TCliCommands::Refused;
}

// The loan file of a movie database is the one beside it with the extension ".PRE".
QString loanFileOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("fil"), Qt::CaseInsensitive) != 0)
        return path;
    const QString base = info.path() + u'/' + info.completeBaseName();
    const QString upper = base + QStringLiteral(".PRE");
    // For db/films.fil: films.PRE if it exists; otherwise films.pre if that exists; otherwise
    // films.PRE, whose read then reports the failure.
    return QFileInfo::exists(upper) || !QFileInfo::exists(base + QStringLiteral(".pre")) ? upper : base + QStringLiteral(".pre");
}

bool hasSuffix(const QString &path, const char *suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// Reads the file the list or the sheets come from into the catalogue; the read status.
int readDatabase(TCatalogue &c, TConfiguration &settings, TUserPrompts &prompts, const TRequest &request)
{
    const QString path = TCliOutput::commandLinePath(request.database);
    // Sheets carry no list kind and are read as a movie file.
    const TListKind kind = request.list.value_or(TListKind::Movies);
    switch (kind) {
    case TListKind::Movies:
    case TListKind::Search: {
        // A wrong extension returns Usage, which makes run() print the usage text.
        if (!hasSuffix(path, "fil"))
            return TCliCommands::Usage;
        const TMovieFile::ReadResult result = TMovieFile(settings, prompts).read(c.movies, path, {});
        return readStatus(result.status);
    }
    case TListKind::Artists: {
        if (!hasSuffix(path, "rea"))
            return TCliCommands::Usage;
        const TArtistFile::ReadResult result = TArtistFile(settings, prompts).read(c.artists, path);
        return readStatus(result.status);
    }
    case TListKind::Borrowers: {
        if (!hasSuffix(path, "emp"))
            return TCliCommands::Usage;
        const TBorrowerFile::ReadResult result = TBorrowerFile(settings, prompts).read(c.borrowers, path, false);
        return readStatus(result.status);
    }
    case TListKind::Loans: {
        // A loan list accepts either the loan file itself or its movie file, whose loan file is
        // then found beside it.
        if (!hasSuffix(path, "pre") && !hasSuffix(path, "fil"))
            return TCliCommands::Usage;
        const TLoanFile::ReadResult result = TLoanFile(settings, prompts).read(c.loans, loanFileOf(path));
        return readStatus(result.status);
    }
    }
    // Reached only for a kind outside the listed ones.
    return TCliCommands::Usage;
}

TGrid &gridOf(TCatalogue &c, TListKind kind)
{
    switch (kind) {
    case TListKind::Movies: return c.grdMovies;
    case TListKind::Search: return c.grdMoviesSearch;
    case TListKind::Artists: return c.grdArtists;
    case TListKind::Loans: return c.grdLoans;
    case TListKind::Borrowers: return c.grdBorrowers;
    }
    return c.grdMovies;
}

// The movies named by --id, in that order (all of them without --id); unknown ones are told.
QList<TMovie *> chosenMovies(const TCatalogue &c, const QStringList &ids, bool allWithoutIds)
{
    QList<TMovie *> chosen;
    if (ids.isEmpty()) {
        if (allWithoutIds) {
            // Without ids, every row of the movie grid from row 1 on is taken. Rows whose record
            // is not a TMovie are skipped.
            for (int row = 1; row < c.grdMovies.rowCount(); ++row) {
                if (auto *movie = dynamic_cast<TMovie *>(c.grdMovies.RecordAt(row)))
                    chosen.append(movie);
            }
        }
        return chosen;
    }
    const QHash<QString, TMovie *> byId = c.movies.byId();
    // With ids, the order of --id is kept and a repeated id is added twice. An unknown id is
    // reported and skipped, not treated as a failure.
    for (const QString &id : ids) {
        if (TMovie *movie = byId.value(id))
            chosen.append(movie);
        else
            TCliOutput::printError(QStringLiteral("vidorama-cli: no movie with the identifier ") + id);
    }
    return chosen;
}

int printList(TCatalogue &c, TConfiguration &settings, TUserPrompts &prompts, const TRequest &request)
{
    const TListKind kind = *request.list;
    // A search list prints copies of the movies named by --id. Without --id, nothing is added to
    // the search, because allWithoutIds is false here.
    if (kind == TListKind::Search) {
        for (TMovie *movie : chosenMovies(c, request.ids, false))
            c.search.addCopyOf(movie);
        c.grdMoviesSearch.FillGrid();
    }
    TGrid &grid = gridOf(c, kind);
    TReportComposite composite;
    TGridReport report;
    TListPrint::applySettings(report, settings);
    report.Composite = &composite;
    // The PDF is written into an atomic file that is finished only after a successful print.
    TAtomicFile file(TCliOutput::commandLinePath(request.pdf));
    if (!file.start()) {
        TCliOutput::printError(file.error());
        return TCliCommands::WriteFailed;
    }
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Vido'Rama"));
    report.Printer = &pdf;
    report.Prompts = &prompts;
    // Title and summary come from the list kind, the database description, the grid's shown record
    // count, and the search and movie counts.
    const TListPrint::TTexts texts = TListPrint::texts(kind, settings.Header.DatabaseDescription, grid.ShownRecordCount(),
                                                       c.search.count(), c.movies.count());
    report.Grid = &grid;
    report.Title = texts.title;
    report.Summary = texts.summary;
    const TGridReport::Outcome outcome = report.Print(true);
    // Nothing to print is Refused. An empty or incomplete report only prints a warning; any
    // outcome other than Printed is WriteFailed, and the file is then never finished.
    if (outcome == TGridReport::Outcome::Nothing) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: nothing to print"));
        return TCliCommands::Refused;
    }
    if (report.Empty())
        TCliOutput::printError(TGridReport::emptyWarning());
    else if (report.Incomplete())
        TCliOutput::printError(TGridReport::incompleteWarning());
    if (outcome != TGridReport::Outcome::Printed)
        return TCliCommands::WriteFailed;
    if (!file.finish()) {
        TCliOutput::printError(file.error());
        return TCliCommands::WriteFailed;
    }
    // On success the page count is printed as "N pages".
    TCliOutput::printLine(QByteArray::number(report.pageCount()) + " pages");
    return TCliCommands::Done;
}

int printSheets(TCatalogue &c, TConfiguration &settings, TUserPrompts &prompts, const TRequest &request)
{
    const QList<TMovie *> movies = chosenMovies(c, request.ids, true);
    TCompositeReport sheets;
    sheets.Preview = false;
    TAtomicFile file(TCliOutput::commandLinePath(request.pdf));
    if (!file.start()) {
        TCliOutput::printError(file.error());
        return TCliCommands::WriteFailed;
    }
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Vido'Rama"));
    sheets.Printer = &pdf;
    sheets.Prompts = &prompts;
    // For each movie, the lambda builds its artist, language and subtitle lines from the settings,
    // captured by reference.
    const TCompositeReport::Outcome outcome = sheets.printMovieSheets(movies, settings, [&settings](const TMovie &movie) {
        return TMovieSheetLines{TMovieDisplayLines::artists(movie, settings), TMovieDisplayLines::languages(movie, settings),
                                TMovieDisplayLines::subtitles(movie, settings)};
    });
    if (outcome == TCompositeReport::Outcome::Nothing) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: nothing to print"));
        return TCliCommands::Refused;
    }
    if (outcome != TCompositeReport::Outcome::Printed)
        return TCliCommands::WriteFailed;
    if (!file.finish()) {
        TCliOutput::printError(file.error());
        return TCliCommands::WriteFailed;
    }
    TCliOutput::printLine(QByteArray::number(sheets.pageCount()) + " pages");
    return TCliCommands::Done;
}

} // namespace

// Removes the first "--settings" and the word after it, or only the option when it is the last
// word, which is what the std::min guards. Then checks whether the first remaining word is
// "print". Example: "--settings a.ini print ..." gives true.
bool isPrintCommand(const QStringList &arguments)
{
    QStringList words = arguments;
    const qsizetype option = words.indexOf(QStringLiteral("--settings"));
    if (option >= 0)
        words.remove(option, std::min<qsizetype>(2, words.size() - option));
    return !words.isEmpty() && words.at(0) == QLatin1String("print");
}

int run(const QStringList &words, TConfiguration &settings, const TIniFile *layout)
{
    const std::optional<TRequest> request = parse(words);
    if (!request)
        return usage();
    TConsolePrompts prompts;
    // The catalogue lives until the process ends (the tool leaves through std::_Exit).
    auto *catalogue = new TCatalogue(settings, prompts);
    TCatalogue &c = *catalogue;
    const int status = readDatabase(c, settings, prompts, *request);
    // A wrong file extension for the list kind shows the usage text.
    if (status == TCliCommands::Usage)
        return usage();
    // A refused read stops here; a Corrupt read goes on and prints what was read.
    if (status == TCliCommands::Refused)
        return status;
    c.setUpGrids();
    // The layout is loaded into every grid before any grid is filled.
    if (layout) {
        for (TGrid *grid : c.grids())
            grid->LoadLayout(*layout);
    }
    for (TGrid *grid : c.grids())
        grid->FillGrid();
    const int printed = request->sheets ? printSheets(c, settings, prompts, *request) : printList(c, settings, prompts, *request);
    // Done from printing passes the read status through (Done or Corrupt); any printing failure
    // status replaces it.
    return printed == TCliCommands::Done ? status : printed;
}

} // namespace TPrintCli
