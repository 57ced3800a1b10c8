// vidorama-cli import: the records of an exchange document or of a text file added to a database,
// all of them or none, followed by what the window runs after an import (artists linked or
// created, pictures and links checked, loans tied to their movies, borrowers created), with the
// artist and borrower files the settings name, or those beside the database without settings.
#include "tartistcollection.h"
#include "tartistdatabase.h"
#include "tartistmoviescollection.h"
#include "tborrowercollection.h"
#include "tborrowerdatabase.h"
#include "tborrowerloanscollection.h"
#include "tcliexchange.h"
#include "tclikind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "timportfollowup.h"
#include "timportprofile.h"
#include "tloancollection.h"
#include "tloandatabase.h"
#include "tloanhooks.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "trecordimport.h"
#include "ttextfile.h"
#include "ttexthelpers.h"

#include <QFile>
#include <QFileInfo>

namespace {

int usage()
{
    TCliOutput::printError(QStringLiteral("usage: vidorama-cli import [--profile P.IMC] DB IN"));
    return TCliCommands::Usage;
}

// The databases around the one an import fills: the collection of the imported kind is the
// database's own, the others are read from their files when the follow-up needs them.
class TImportCompanions
{
public:
    TImportCompanions(const TCliDatabase &db, TUserPrompts &prompts)
        : m_settings(*db.settings), m_prompts(prompts), movies(db.movies ? *db.movies : m_movies),
          artists(db.artists ? *db.artists : m_artists), loans(db.loans ? *db.loans : m_loans),
          borrowers(db.borrowers ? *db.borrowers : m_borrowers),
          artistDatabase(m_settings, prompts, artists, m_artistMovies, movies, m_artistServices),
          borrowerDatabase(m_settings, prompts, borrowers, loans, m_borrowerLoans, movies, m_hooks),
          loanDatabase(m_settings, prompts, loans, movies, borrowerDatabase, m_borrowerLoans, m_hooks), m_kind(db.kind)
    {
    }

    // Reads the artists (cast names, artist linking), the borrowers (created for loans) and, for
    // loans, the movie file beside the loan file (the loans' movies are looked up there).
    void load(const QString &dbPath)
    {
        if (m_kind == TExchangeKind::Movies)
            artistDatabase.load();
        if (m_kind == TExchangeKind::Loans) {
            borrowerDatabase.load();
            const QFileInfo loanFile(dbPath);
            for (const QString &suffix : {QStringLiteral("FIL"), QStringLiteral("fil")}) {
                const QString moviePath = loanFile.path() + u'/' + loanFile.completeBaseName() + u'.' + suffix;
                if (QFileInfo::exists(moviePath)) {
                    m_movieSettings = m_settings;
                    m_movies.Settings = &m_movieSettings;
                    TMovieFile(m_settings, m_prompts).read(m_movies, moviePath, {});
                    break;
                }
            }
        }
    }

    // Writes the files the follow-up changed: the artists created for the movies, the borrowers
    // created for the loans. False after the message of a failed write.
    bool save()
    {
        if (m_kind == TExchangeKind::Movies && m_settings.ArtistMode && !artistDatabase.save()
            && QFileInfo::exists(m_settings.artistDatabase()))
            return false;
        if (m_kind == TExchangeKind::Loans && !borrowerDatabase.save())
            return false;
        return true;
    }

private:
    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TConfiguration m_movieSettings;
    TMovieCollection m_movies;
    TArtistCollection m_artists;
    TLoanCollection m_loans;
    TBorrowerCollection m_borrowers;
    TArtistMoviesCollection m_artistMovies;
    TBorrowerLoansCollection m_borrowerLoans;
    TArtistServices m_artistServices;
    TLoanHooks m_hooks;

public:
    TMovieCollection &movies;
    TArtistCollection &artists;
    TLoanCollection &loans;
    TBorrowerCollection &borrowers;
    TArtistDatabase artistDatabase;
    TBorrowerDatabase borrowerDatabase;
    TLoanDatabase loanDatabase;

private:
    TExchangeKind m_kind;
};

} // namespace

int TCliExchange::importDatabase(QStringList words, TConfiguration &settings, bool settingsRead)
{
    bool missingValue = false;
    const std::optional<QString> profile = takeOption(words, QStringLiteral("--profile"), &missingValue);
    if (missingValue || words.size() != 3)
        return usage();
    const QString dbPath = words.at(1);
    const QString inPath = TCliOutput::commandLinePath(words.at(2));
    const bool xml = QFileInfo(inPath).suffix().toLower() == QLatin1String("xml");
    if (!xml && !profile) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: a text file is imported with the columns of an import "
                                              "profile (--profile P.IMC)"));
        return TCliCommands::Usage;
    }
    std::unique_ptr<TCliKind> kind = cliKindFor(dbPath);
    if (!kind) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: unknown kind of database file: ") + dbPath);
        return TCliCommands::Usage;
    }
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: cannot read %1: %2").arg(inPath, in.errorString()));
        return TCliCommands::Refused;
    }
    const QByteArray bytes = in.readAll();
    // Without a settings file, the artist and borrower files are those beside the database.
    if (!settingsRead)
        settings.FixedFolder = QFileInfo(TCliOutput::commandLinePath(dbPath)).absolutePath() + u'/';
    // A database that stopped at a damaged record is not written over: the records after it would be lost.
    const int status = kind->load(dbPath, settings, true);
    if (status != TCliCommands::Done)
        return status == TCliCommands::Corrupt ? int(TCliCommands::Refused) : status;
    const TCliDatabase db = kind->database();

    TConsolePrompts prompts;
    TImportCompanions companions(db, prompts);
    companions.load(TCliOutput::commandLinePath(dbPath));
    TImportTarget target;
    target.kind = db.kind;
    target.settings = db.settings;
    target.movies = &companions.movies;
    target.artists = &companions.artists;
    target.borrowers = &companions.borrowers;
    target.loans = &companions.loans;
    target.prompts = &prompts;
    TRecordImport import(target);
    // The whole input is read and checked first: on a fault nothing is written.
    if (xml) {
        const TRecordImport::XmlResult read = import.readXml(bytes);
        if (read.status != TRecordImport::XmlResult::Status::Imported) {
            TCliOutput::printError(read.status == TRecordImport::XmlResult::Status::WrongRoot
                                       ? TExchangeTexts::invalidXmlFile()
                                       : read.error);
            return TCliCommands::Refused;
        }
        import.commitXml();
        if (read.description && db.kind == TExchangeKind::Movies)
            db.settings->Header.DatabaseDescription = *read.description;
    } else {
        QFile file(TCliOutput::commandLinePath(*profile));
        if (!file.open(QIODevice::ReadOnly)) {
            TCliOutput::printError(QStringLiteral("vidorama-cli: cannot read the profile %1: %2")
                                       .arg(file.fileName(), file.errorString()));
            return TCliCommands::Refused;
        }
        const QStringList titles = TRecordImport::titles(db.kind, *db.settings);
        TImportSettings options;
        const TImportProfile::Loaded loaded = TImportProfile::read(file.readAll(), titles, options);
        if (loaded.status != TImportProfile::Status::Loaded) {
            TCliOutput::printError(loaded.status == TImportProfile::Status::WrongRoot ? TExchangeTexts::invalidXmlFile()
                                                                                      : loaded.error);
            return TCliCommands::Refused;
        }
        const QStringList lines = splitLines(TTextFile::decode(bytes));
        import.fromRows(TTextImport::rows(lines, options), options.activeMultiValueSeparator());
    }
    TImportFollowUp({*db.settings, prompts, companions.movies, companions.artists, companions.loans,
                     companions.artistDatabase, companions.borrowerDatabase, companions.loanDatabase})
        .run(db.kind, import.added());

    const int saved = kind->save(dbPath, settings);
    if (saved != TCliCommands::Done)
        return saved;
    if (!companions.save())
        return TCliCommands::WriteFailed;
    TCliOutput::printLine(QByteArray::number(import.added().size()) + " records imported");
    return TCliCommands::Done;
}
