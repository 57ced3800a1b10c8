#pragma once
// One kind of database file that vidorama-cli reads and writes, chosen by the file's extension.
#include "tclicommands.h"

#include "texchangekind.h"

#include <QByteArray>
#include <memory>

class TArtistCollection;
class TBorrowerCollection;
class TConfiguration;
class TLoanCollection;
class TMovieCollection;
struct TRowStyle;

// The records a kind read, for an export or an import: one of the four collections, with the
// settings its records were made with (a movie file's header goes to settings of its own).
struct TCliDatabase
{
    TExchangeKind kind = TExchangeKind::Movies;
    TMovieCollection *movies = nullptr;
    TArtistCollection *artists = nullptr;
    TBorrowerCollection *borrowers = nullptr;
    TLoanCollection *loans = nullptr;
    TConfiguration *settings = nullptr;
};

class TCliKind
{
public:
    virtual ~TCliKind() = default;
    // Prints the file as JSON lines: the header line, then one line per record.
    virtual int dump(const QString &path, TConfiguration &settings) = 0;
    // Reads IN and writes OUT in the current version.
    virtual int rewrite(const QString &in, const QString &out, TConfiguration &settings) = 0;
    // Prints the records that the criteria of the JSON file select, one dump line each (movie
    // files only).
    virtual int search(const QString &path, const QString &criteriaFile, TConfiguration &settings);
    // After load(): the records that the criteria of the JSON file select, in file order, into
    // `selection` (movie files only); the status of the command.
    virtual int select(const QString &path, const QString &criteriaFile, TConfiguration &settings,
                       QList<const class TGridRow *> &selection);
    // Reads the database for an export or an import; a missing file is an empty database when
    // allowed (an import creates it).
    virtual int load(const QString &path, TConfiguration &settings, bool missingIsEmpty) = 0;
    // Writes the database in place through the safe save, with its ".old" copy.
    virtual int save(const QString &path, TConfiguration &settings) = 0;
    virtual TCliDatabase database() = 0;
};

// The kind for a file name: ".fil" movies, ".rea" artists, ".emp" borrowers, ".pre" loans;
// nullptr when the tool does not know it.
std::unique_ptr<TCliKind> cliKindFor(const QString &path);
std::unique_ptr<TCliKind> makeMoviesKind();
std::unique_ptr<TCliKind> makeArtistsKind();
std::unique_ptr<TCliKind> makeBorrowersKind();
std::unique_ptr<TCliKind> makeLoansKind();

namespace TCliOutput {
void printLine(const QByteArray &line);
void printError(const QString &text);
// The JSON object of a row style.
QByteArray styleObject(const TRowStyle &style);
// A file named on the command line, taken against the working folder.
QString commandLinePath(const QString &path);
} // namespace TCliOutput
