// vidorama-cli on movie database files.
#include "tclifilekind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tclock.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tsearchevaluator.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Refused and Failed both end as Refused. The return after the switch covers a value outside the
// listed ones.
int statusOf(TMovieFile::ReadStatus status)
{
    switch (status) {
    case TMovieFile::ReadStatus::Complete: return TCliCommands::Done;
    case TMovieFile::ReadStatus::Corrupt: return TCliCommands::Corrupt;
    case TMovieFile::ReadStatus::Refused:
    case TMovieFile::ReadStatus::Failed: return TCliCommands::Refused;
    }
    return TCliCommands::Refused;
}

// One dump line for a movie. The ten lists always appear in this fixed order inside "lists", so
// lines from two runs can be compared.
QByteArray movieLine(const TMovie &m)
{
    TJsonLine line;
    line.beginObject().array("cells", m.Cells);
    line.beginObject("lists")
        .array("Pictures", m.Pictures.items())
        .array("Links", m.Links.items())
        .array("ArtistLastNames", m.ArtistLastNames.items())
        .array("ArtistFirstNames", m.ArtistFirstNames.items())
        .array("ArtistNickNames", m.ArtistNickNames.items())
        .array("ArtistRoles", m.ArtistRoles.items())
        .array("ArtistCharacters", m.ArtistCharacters.items())
        .array("Languages", m.Languages.items())
        .array("Formats", m.Formats.items())
        .array("Subtitles", m.Subtitles.items())
        .endObject();
    line.rawValue("UserStyle", TCliOutput::styleObject(m.UserStyle)).value("Id", m.Id).endObject();
    return line.bytes();
}

// A movie file read as a standalone second database: its header goes to its own settings.
class TMoviesKind : public TCliFileKind
{
public:
    // The criteria file is read first, so a bad one returns Usage before the database is touched.
    // Only Refused stops the search: a Corrupt read still searches the records read before the
    // damage and returns Corrupt.
    int search(const QString &path, const QString &criteriaFile, TConfiguration &settings) override
    {
        const std::optional<TSearchCriteria> criteria = readCriteria(criteriaFile, settings);
        if (!criteria)
            return TCliCommands::Usage;
        const int status = readFile(path, settings);
        if (status == TCliCommands::Refused)
            return status;
        // Full buffering with a 1 MiB buffer (1 << 20 bytes) keeps many result lines from being
        // written one by one. The flush before returning pushes out whatever is left.
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
        for (const TMovie *movie : selectMovies(path, *criteria))
            TCliOutput::printLine(movieLine(*movie));
        std::fflush(stdout);
        return status;
    }

    // The file is not read here: select relies on load() having filled m_movies already. Once the
    // criteria parse, the status is always Done, even when nothing is selected.
    int select(const QString &path, const QString &criteriaFile, TConfiguration &settings,
               QList<const TGridRow *> &selection) override
    {
        const std::optional<TSearchCriteria> criteria = readCriteria(criteriaFile, settings);
        if (!criteria)
            return TCliCommands::Usage;
        for (const TMovie *movie : selectMovies(path, *criteria))
            selection.append(movie);
        return TCliCommands::Done;
    }

    TCliDatabase database() override
    {
        TCliDatabase d;
        d.kind = TExchangeKind::Movies;
        d.movies = &m_movies;
        d.settings = &m_fileSettings;
        return d;
    }

protected:
    // The caller's settings are copied and the collection is pointed at the copy, so the header
    // read from this file lands in m_fileSettings and leaves the caller's settings unchanged. A
    // Corrupt status still keeps the records read so far.
    int readFile(const QString &path, TConfiguration &settings) override
    {
        m_fileSettings = settings;
        m_movies.Settings = &m_fileSettings;
        TMovieFile file(settings, m_prompts);
        const TMovieFile::ReadResult result = file.read(m_movies, TCliOutput::commandLinePath(path), {});
        m_version = result.version;
        // The report of the link repairs, as the program shows it after reading.
        if (!settings.NoWarning)
            file.reportLinks(m_movies);
        return statusOf(result.status);
    }

    bool writeFile(const QString &path, TConfiguration &settings, QString *error) override
    {
        const TMovieFile::WriteResult written = TMovieFile(settings, m_prompts).write(m_movies, path, false, false);
        *error = written.error;
        return written.status == TMovieFile::WriteStatus::Written;
    }

    QByteArray headerLine() const override
    {
        // The header comes through m_movies.Settings, which readFile and startEmpty point at
        // m_fileSettings.
        const TDatabaseHeader &h = m_movies.Settings->Header;
        TJsonLine line;
        line.beginObject()
            .value("kind", QStringLiteral("movies"))
            .rawValue("version", QByteArray::number(m_version, 'g', 15))
            .value("count", qint64(m_movies.count()));
        line.beginObject("header").value("DatabaseDescription", h.DatabaseDescription);
        for (int i = 0; i < 4; ++i)
            line.value(QByteArray("FlagLabel" + QByteArray::number(i + 1)).constData(), h.FlagLabel[size_t(i)]);
        for (int i = 0; i < 4; ++i)
            line.value(QByteArray("FlagIcon" + QByteArray::number(i + 1)).constData(), h.FlagIcon[size_t(i)]);
        line.value("PublisherLabel", h.PublisherLabel)
            .value("DefaultLocation", h.DefaultLocation)
            .value("DatabasePictureFolder", h.DatabasePictureFolder)
            .endObject()
            .endObject();
        return line.bytes();
    }

    void printRecords() const override
    {
        for (const auto &movie : m_movies)
            TCliOutput::printLine(movieLine(*movie));
    }

    // Used when a missing file counts as an empty database. The file's settings start from the
    // caller's, with the header of a new database.
    void startEmpty(TConfiguration &settings) override
    {
        m_fileSettings = settings;
        m_fileSettings.Header = TDatabaseHeader::newDatabase();
        m_movies.Settings = &m_fileSettings;
    }

private:
    // An unreadable file and a parse error both print a message and give nullopt; callers turn
    // nullopt into Usage. The rating type from the settings goes to the parser.
    std::optional<TSearchCriteria> readCriteria(const QString &criteriaFile, const TConfiguration &settings)
    {
        QFile file(TCliOutput::commandLinePath(criteriaFile));
        if (!file.open(QIODevice::ReadOnly)) {
            TCliOutput::printError(QStringLiteral("vidorama-cli: cannot read the criteria file ") + criteriaFile);
            return std::nullopt;
        }
        QString error;
        std::optional<TSearchCriteria> criteria = TSearchCriteria::fromJson(file.readAll(), settings.RatingType, &error);
        if (!criteria)
            TCliOutput::printError(QStringLiteral("vidorama-cli: ") + criteriaFile + QStringLiteral(": ") + error);
        return criteria;
    }

    // The movies read from the file at `path` that the criteria select, in file order.
    QList<const TMovie *> selectMovies(const QString &path, TSearchCriteria criteria)
    {
        // Artists, borrowers and loans are read against the file's own settings copy, not the
        // caller's.
        readCompanions(TCliOutput::commandLinePath(path), m_fileSettings);
        // A date criterion that is no date is left out, as the search dialog does, and named.
        for (const QString &message : criteria.dropInvalidDates(m_fileSettings))
            TCliOutput::printError(message);
        // The current time is taken once, so every movie in this pass is judged against the same
        // moment.
        const TSearchEvaluator evaluator(m_fileSettings, criteria, &m_artists, TClock::current().now());
        QList<const TMovie *> selected;
        for (const auto &movie : m_movies) {
            // Movies are tested in collection order, so the selection keeps file order.
            if (evaluator.selects(*movie))
                selected.append(movie.get());
        }
        return selected;
    }

    // The artists, borrowers and loans that the search criteria look at: the program's artist and
    // borrower files, and the loan file beside the movie file, tied to the movies by Id and to the
    // borrowers by name.
    void readCompanions(const QString &moviePath, const TConfiguration &settings)
    {
        // Each companion file is read only when its mode is on and the file exists; read results
        // are not checked.
        if (settings.ArtistMode && QFileInfo::exists(settings.artistDatabase()))
            TArtistFile(settings, m_prompts).read(m_artists, settings.artistDatabase());
        if (settings.BorrowerMode && QFileInfo::exists(settings.borrowerDatabase()))
            TBorrowerFile(settings, m_prompts).read(m_borrowers, settings.borrowerDatabase(),
                                                     !settings.SharedDatabase.isEmpty());
        if (!settings.LoanMode)
            return;
        const QFileInfo movieFile(moviePath);
        QString loanPath;
        // "PRE" is tried before "pre", and only the first one that exists is kept. For
        // /x/films.fil this is /x/films.PRE if present, otherwise /x/films.pre.
        for (const QString &suffix : {QStringLiteral("PRE"), QStringLiteral("pre")}) {
            const QString candidate = movieFile.path() + u'/' + movieFile.completeBaseName() + u'.' + suffix;
            if (loanPath.isEmpty() && QFileInfo::exists(candidate))
                loanPath = candidate;
        }
        if (loanPath.isEmpty())
            return;
        TLoanFile(settings, m_prompts).read(m_loans, loanPath);
        const QHash<QString, TMovie *> byId = m_movies.byId();
        for (const auto &loan : m_loans) {
            // A loan with an empty Id, or an Id no movie has, is tied to nullptr. Its borrower is
            // found by last and first name.
            loan->tieTo(loan->Id.isEmpty() ? nullptr : byId.value(loan->Id));
            loan->setBorrower(m_borrowers.findByName(loan->BorrowerLastName(), loan->BorrowerFirstName()));
        }
    }

    TConsolePrompts m_prompts;
    TConfiguration m_fileSettings;
    TMovieCollection m_movies;
    TArtistCollection m_artists;
    TBorrowerCollection m_borrowers;
    TLoanCollection m_loans;
};

} // namespace

std::unique_ptr<TCliKind> makeMoviesKind()
{
    return std::make_unique<TMoviesKind>();
}
