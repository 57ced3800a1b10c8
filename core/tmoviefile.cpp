#include "tmoviefile.h"

#include "tclock.h"
#include "tcodec.h"
#include "tconfiguration.h"
#include "tdatabasefilereader.h"
#include "tfolderlistings.h"
#include "tformat.h"
#include "tlinescrambler.h"
#include "tmoviecollection.h"
#include "tpaths.h"
#include "trecordlinereader.h"
#include "tdatabasefilewriter.h"
#include "trecordlinewriter.h"
#include "tscrambledlinereader.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <functional>
#include <thread>

namespace {

const char *const context = "TMovieFile";

QString tr(const char *text)
{
    return QCoreApplication::translate(context, text);
}

int readInt(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The lines of the movies from..to-1, in file order.
QByteArray movieLines(const TMovieCollection &movies, int from, int to)
{
    TRecordLineWriter out;
    for (int i = from; i < to; ++i) {
        const TMovie &m = *movies.at(i);
        // The fields the reading repairs are written so that they come back as written; the
        // prices, currencies, lists and paths are read as they are.
        out.repairedLine(QString(QChar(0xE8) + m.LastName()));
        for (int c : {MovieCol::FirstName, MovieCol::NickName, MovieCol::Title, MovieCol::OriginalTitle,
                      MovieCol::Rating, MovieCol::Category, MovieCol::MediaType, MovieCol::Characteristics,
                      MovieCol::Nationality, MovieCol::Code, MovieCol::Number, MovieCol::Duration,
                      MovieCol::RegionCode, MovieCol::TheatricalYear, MovieCol::PublishedYear, MovieCol::Publisher,
                      MovieCol::Location, MovieCol::AcquisitionDate})
            out.repairedLine(m.cell(c));
        out.singleLine(m.Cost());
        out.singleLine(m.Currency());
        for (int flag = 1; flag <= 4; ++flag)
            out.yesNo(m.Flag(flag));
        out.list(m.Pictures.items());
        out.repairedMultiLine(m.Comments());
        out.list(m.Links.items());
        out.repairedLine(m.Dimensions());
        out.repairedLine(m.Weight());
        out.list(m.ArtistLastNames.items());
        out.list(m.ArtistFirstNames.items());
        out.list(m.ArtistNickNames.items());
        out.list(m.ArtistRoles.items());
        out.list(m.ArtistCharacters.items());
        out.repairedMultiLine(m.Summary());
        out.repairedLine(m.Keywords());
        out.singleLine(m.Quote());
        out.singleLine(m.QuoteCurrency());
        out.boolean(m.Reserved());
        out.repairedLine(m.ReservationDate());
        out.repairedLine(m.ReservationLastName());
        out.repairedLine(m.ReservationFirstName());
        out.repairedLine(m.DiscNb());
        out.repairedLine(m.AspectRatio());
        out.list(m.Languages.items());
        out.list(m.Formats.items());
        out.list(m.Subtitles.items());
        out.repairedMultiLine(m.Bonus());
        out.style(m.UserStyle);
        out.singleLine(m.Id);
    }
    return out.takeLines();
}

// An amount as the file stores it, currency signs and spaces taken out. Both separators are
// kept: a file written where the decimal separator is "," read where it is "." would otherwise
// turn 29,90 into 2990. Only ASCII bytes are kept, so the bytes can be filtered before decoding.
QByteArrayView amountOf(QByteArrayView line, QByteArray &amount)
{
    amount.clear();
    for (const char c : line) {
        if ((c >= '0' && c <= '9') || c == ',' || c == '.')
            amount.append(c);
    }
    return amount;
}

// Blanks and control characters cut from both ends.
QString trimControls(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

void replaceFolder(QString &path, const QString &from, const QString &to)
{
    if (from.isEmpty())
        return;
    const qsizetype at = path.indexOf(from, 0, Qt::CaseInsensitive);
    if (at >= 0)
        path.replace(at, from.size(), to);
}

// What the records of one reading share, whatever thread reads them.
struct TRecordContext
{
    const TConfiguration &settings;
    double version;
    int checkMode;
    QDate today;
    QString firstMissingFolder;
    bool pictureFolderChanged;
};

// Records read from one place of the file, on any thread: no prompt, no collection.
struct TRecordRun
{
    std::vector<std::unique_ptr<TMovie>> movies;
    TLinkCounters pictures, links;
    bool modified = false;
    // Stopped at a bad record, after the movies read.
    bool corrupt = false;
    // Stopped at the stop offset, where a record begins.
    bool reachedStop = false;
    // Room for the digits of an amount while they are read.
    QByteArray amount;
    // The system's message when the file could not be read to its end.
    QString error;
    // Progress steps already shown.
    int progressed = 0;
    // The folders of the pictures and links, each listed once by this run's thread.
    TFolderListings listings;
};

// A cell put without its setter, so that no computed cell is rebuilt; cut to its length as the
// setter would cut it.
void put(TMovie &m, int cell, QString text)
{
    const int limit = TMovie::maxLength(cell);
    if (limit > 0 && text.size() > limit)
        text.truncate(limit);
    m.Cells[cell] = std::move(text);
}

// One movie record from the reader's position; nullptr when the record is bad.
// Of each group of cells that a computed cell is made from, all but the last are put directly and
// the last goes through its setter, so that the director and the displays are built once.
std::unique_ptr<TMovie> readRecord(TScrambledLineReader &lines, TRecordLineReader &in, const TRecordContext &context,
                                   TRecordRun &run)
{
    const QByteArrayView first = in.raw();
    if (!TDatabaseFileReader::hasRecordMarker(first))
        return nullptr;
    TLinkRepair repair(context.settings, &run.listings);
    auto movie = std::make_unique<TMovie>(context.settings);
    TMovie &m = *movie;
    put(m, MovieCol::LastName, in.filled(in.repaired(first.sliced(1))));
    put(m, MovieCol::FirstName, in.repairedFilled());
    m.SetNickName(in.repairedFilled());
    for (const int c : {MovieCol::Title, MovieCol::OriginalTitle, MovieCol::Rating, MovieCol::Category,
                        MovieCol::MediaType})
        put(m, c, in.repairedFilled());
    QString characteristics = in.repairedFilled();
    if (characteristics.contains(QStringView(u"\r\0", 2))) {
        characteristics = trimControls(characteristics);
        in.raw();
    }
    put(m, MovieCol::Characteristics, characteristics);
    for (const int c : {MovieCol::Nationality, MovieCol::Code, MovieCol::Number, MovieCol::Duration,
                        MovieCol::RegionCode, MovieCol::TheatricalYear, MovieCol::PublishedYear, MovieCol::Publisher,
                        MovieCol::Location, MovieCol::AcquisitionDate})
        put(m, c, in.repairedFilled());
    put(m, MovieCol::Cost, in.filled(in.plain(amountOf(in.raw(), run.amount))));
    m.SetCurrency(in.filled(in.plain()));
    for (int flag = 1; flag <= 4; ++flag)
        m.SetFlag(flag, in.yes());

    const bool otherFolders = !context.settings.formerMoviePictureFolder.isEmpty() || context.pictureFolderChanged;
    QStringList pictures;
    const int pictureCount = in.count();
    pictures.reserve(std::min(pictureCount, 64));
    for (int i = 0; i < pictureCount && !in.atEnd(); ++i) {
        bool exists = false;
        QString picture = repair.repairFile(in.plain(), run.pictures, {}, {}, true, &exists);
        if (otherFolders && !picture.isEmpty() && !exists && !repair.fileExists(picture)) {
            const auto tryFolder = [&](const QString &from, const QString &to) {
                QString moved = picture;
                replaceFolder(moved, from, to);
                if (moved != picture && repair.fileExists(moved)) {
                    picture = moved;
                    ++run.pictures.fixed;
                    run.pictures.invalid = std::max(0, run.pictures.invalid - 1);
                    run.modified = true;
                    return true;
                }
                return false;
            };
            if (!(!context.settings.formerMoviePictureFolder.isEmpty()
                  && tryFolder(context.settings.formerMoviePictureFolder, context.settings.MoviePictureFolder))
                && context.pictureFolderChanged)
                tryFolder(context.firstMissingFolder, context.settings.Header.DatabasePictureFolder);
        }
        if (!picture.isEmpty())
            pictures.append(picture);
    }
    m.Pictures.assign(pictures);
    put(m, MovieCol::Comments, in.multiLine());
    QStringList links;
    const int linkCount = in.count();
    links.reserve(std::min(linkCount, 64));
    for (int i = 0; i < linkCount && !in.atEnd(); ++i) {
        const QString link = repair.repairLink(in.plain(), run.links);
        if (!link.isEmpty())
            links.append(link);
    }
    m.Links.assign(links);
    put(m, MovieCol::Dimensions, in.repairedFilled());
    put(m, MovieCol::Weight, in.repairedFilled());
    m.ArtistLastNames.assign(in.plainList());
    m.ArtistFirstNames.assign(in.plainList());
    m.ArtistNickNames.assign(in.plainList());
    m.ArtistRoles.assign(in.plainList());
    m.ArtistCharacters.assign(in.plainList());
    put(m, MovieCol::Summary, in.multiLine());
    if (context.version > 2)
        put(m, MovieCol::Keywords, in.repaired());
    if (context.version > 4) {
        put(m, MovieCol::Quote, in.filled(in.plain(amountOf(in.raw(), run.amount))));
        m.SetQuoteCurrency(in.filled(in.plain()));
    } else {
        m.SetQuoteCurrency(context.settings.Currency);
    }
    if (context.version > 6) {
        m.SetReserved(in.boolean());
        put(m, MovieCol::ReservationDate, in.repaired());
        put(m, MovieCol::ReservationLastName, in.repaired());
        m.SetReservationFirstName(in.repaired());
    }
    put(m, MovieCol::DiscNb, in.repairedFilled());
    put(m, MovieCol::AspectRatio, in.repairedFilled());
    m.Languages.assign(in.plainList());
    m.Formats.assign(in.plainList());
    m.Subtitles.assign(in.plainList());
    put(m, MovieCol::Bonus, in.multiLine());
    in.style(m.UserStyle);
    m.Id = in.repairedFilled().left(50);
    // A file that ends inside a record lost the rest of it: the record is not taken.
    if (lines.pastEnd())
        return nullptr;

    m.normalizeAcquisitionDate();
    m.expireReservation(context.today);
    if (m.Reserved())
        m.computeStateStyle(context.checkMode);
    return movie;
}

// Reads up to `limit` records, stopping early at a bad record or, when a stop offset is given,
// before a record that begins there.
void readRun(TScrambledLineReader &lines, const TRecordContext &context, int limit, qint64 stopAt,
             TRecordRun &run, const std::function<void(int)> &progress)
{
    TRecordLineReader in(lines, context.settings);
    for (int i = 1; i <= limit; ++i) {
        if (stopAt >= 0 && lines.position() == stopAt) {
            run.reachedStop = true;
            return;
        }
        if (progress) {
            progress(i);
            run.progressed = i;
        }
        std::unique_ptr<TMovie> movie = readRecord(lines, in, context, run);
        if (!movie) {
            run.corrupt = true;
            break;
        }
        run.movies.push_back(std::move(movie));
    }
    if (lines.failed())
        run.error = lines.error();
}

// Where a second thread can start reading records: the first line after the middle of the records
// that begins with a record's marker. It may be a line inside a record that happens to begin with
// the same byte; the reading checks that. -1 when none is near.
qint64 recordMarkerAfterMiddle(TScrambledLineReader &probe, qint64 recordsStart)
{
    if (!probe.seek(recordsStart + (probe.size() - recordsStart) / 2))
        return -1;
    for (int tried = 0; tried < 10000 && !probe.atEnd(); ++tried) {
        const qint64 at = probe.position();
        if (TDatabaseFileReader::hasRecordMarker(probe.next()))
            return at;
    }
    return -1;
}

} // namespace

TMovieFile::TMovieFile(TConfiguration &programSettings, TUserPrompts &prompts, TMovieDatabaseHooks *hooks)
    : m_program(programSettings), m_prompts(prompts), m_hooks(hooks)
{
}

QString TMovieFile::headerPrefix()
{
    return TDatabaseFileReader::headerPrefix();
}

double TMovieFile::versionOf(const QString &headerLine)
{
    return TDatabaseFileReader::versionOf(headerLine);
}

TConfiguration &TMovieFile::settingsFor(const TMovieCollection &movies, bool main) const
{
    if (!main && movies.Settings)
        return *movies.Settings;
    return m_program;
}

QString TMovieFile::resolve(const QString &path) const
{
    return TPaths::makeAbsolute(path, m_program.programFolder);
}

bool TMovieFile::askPictureFolder(TConfiguration &settings, QString &firstMissing)
{
    TLinkRepair repair(settings);
    QString &folder = settings.Header.DatabasePictureFolder;
    while (!folder.isEmpty() && !repair.folderExists(folder)) {
        if (firstMissing.isEmpty())
            firstMissing = folder;
        const QString question = FormatText(
            tr("Le répertoire de recherche des images (%s) associé à la base de films en cours d'ouverture est "
               "introuvable.\r\nVoulez-vous indiquer maintenant son nouvel emplacement ?\r\n - Cliquez sur Oui "
               "pour choisir un nouveau répertoire.\r\n - Cliquer sur Non pour utiliser l'emplacement par défaut "
               "(%s).\r\n - Cliquez sur Annuler pour poursuivre le chargement de la base"),
            {folder, settings.MoviePictureFolder});
        const TPromptAnswer answer = m_prompts.ask(TPromptKind::Error, TPromptButtons::YesNoCancel, question);
        if (answer == TPromptAnswer::Cancel)
            return false;
        if (answer == TPromptAnswer::No) {
            folder.clear();
            return true;
        }
        const QString prompt = FormatText(tr("Indiquez le nouvel emplacement de recherche des images des %s :"),
                                          {tr("film") + QLatin1Char('s')});
        const std::optional<QString> chosen = m_prompts.chooseFolder(prompt, m_program.programFolder);
        if (!chosen || chosen->isEmpty())
            continue;
        if (settings.LinksStorage == 1) {
            const QString relative = TPaths::makeRelative(*chosen, m_program.programFolder);
            if (relative.isEmpty()) {
                m_prompts.tell(TPromptKind::Warning,
                               tr("Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien "
                                  "soit stocké de façon relative.\r\nMerci de sélectionner un autre répertoire"));
                continue;
            }
            folder = relative;
        } else {
            folder = *chosen;
        }
    }
    return true;
}

TDatabaseFileReader::Texts TMovieFile::readerTexts()
{
    return {tr("Le fichier %s n'est pas un fichier de films valide."), tr("Ouverture de la base des films"),
            tr("Le fichier %s est corrompu (film no %d).")};
}

bool TMovieFile::refuses(const QString &path)
{
    // A missing file is for reading to report.
    if (!QFileInfo::exists(resolve(path)))
        return false;
    TDatabaseFileReader file(resolve(path), m_prompts, readerTexts(), path);
    if (!file.open())
        return true;
    if (versionOf(file.headerLine()) > 0)
        return false;
    file.refuse();
    return true;
}

bool TMovieFile::reportsMissing(const QString &path)
{
    if (QFileInfo::exists(resolve(path)))
        return false;
    m_prompts.tell(TPromptKind::Error, FormatText(tr("Le fichier %s n'existe plus. Chargement impossible."), {path}));
    return true;
}

TMovieFile::ReadResult TMovieFile::read(TMovieCollection &movies, const QString &givenPath,
                                         const ReadOptions &options)
{
    ReadResult result;
    m_counters = Counters();
    TConfiguration &settings = settingsFor(movies, options.main);
    settings.databaseModified = false;
    QString path = givenPath;

    if (reportsMissing(path)) {
        settings.setMovieDatabase(QString());
        return result;
    }

    if (options.checkRelative && m_program.LinksStorage == 1) {
        const QString relative = TPaths::makeRelative(path, m_program.programFolder);
        if (relative.isEmpty()) {
            m_prompts.tell(TPromptKind::Warning,
                           FormatText(tr("Le chemin d'accès vers la base de films ne permet pas un stockage "
                                         "relatif.\r\nPour continuer à utiliser Vido'Rama de cette manière, il est "
                                         "fortement conseillé \r\nde choisir un autre emplacement situé sur le même "
                                         "lecteur que le logiciel (%s).")
                                          + tr("\r\nOpération annulée."),
                                      {m_program.programFolder}));
            settings.setMovieDatabase(QString());
            return result;
        }
        path = relative;
    }

    if (options.main) {
        m_program.addRecentDatabase(path);
        m_program.setMovieDatabase(path);
    }

    TDatabaseFileReader file(resolve(path), m_prompts, readerTexts(), path);
    if (!file.open()) {
        result.status = ReadStatus::Failed;
        return result;
    }
    TScrambledLineReader &lines = file.lines();

    const double version = versionOf(file.headerLine());
    result.version = version;
    if (version <= 0) {
        file.refuse();
        if (options.main)
            m_program.setMovieDatabase(QString());
    } else {
        TRecordLineReader in(lines, settings);
        TLinkRepair repair(settings);
        TDatabaseHeader &header = settings.Header;

        // The header lines are written as they are, so they are read without the repair of old
        // OEM text, which would turn a dash or a euro sign into another letter at every save.
        header.DatabaseDescription = version > 1 ? in.plain() : QString();
        for (QString &label : header.FlagLabel)
            label = in.plain();
        for (QString &icon : header.FlagIcon)
            icon = repair.repairFile(in.plain(), m_counters.options);
        header.PublisherLabel = in.plain();
        header.DefaultLocation = version > 3 ? in.plain() : QString();
        header.DatabasePictureFolder = version > 5 ? in.plain() : QString();
        QString firstMissingFolder;
        askPictureFolder(settings, firstMissingFolder);
        const bool pictureFolderChanged = !firstMissingFolder.isEmpty() && !header.DatabasePictureFolder.isEmpty();

        int n = in.movieCount();
        // A count line that holds no number, with records after it: the file is damaged there.
        const bool damagedCount = n < 0 && (!lines.atEnd() || lines.failed());
        n = std::max(n, 0);
        file.startProgress(n);
        const TRecordContext context{settings, version, movies.CheckMode, TClock::current().today(),
                                     firstMissingFolder, pictureFolderChanged};

        // Records are read on both cores: a second thread starts at a record marker halfway
        // through the records, with its own reader of the file. Its records count only when the
        // first thread, reading on from the start, ends a record exactly there; otherwise the
        // first thread reads on to the end.
        TRecordRun head, tail;
        qint64 split = -1;
        TScrambledLineReader rest;
        if (n >= 1000 && rest.open(resolve(path), nullptr))
            split = recordMarkerAfterMiddle(rest, lines.position());
        std::thread helper;
        if (split > 0 && rest.seek(split))
            helper = std::thread([&] { readRun(rest, context, n, -1, tail, {}); });
        else
            split = -1;
        readRun(lines, context, n, split, head, [&file](int i) { file.step(i); });
        if (helper.joinable())
            helper.join();
        if (head.reachedStop) {
            const int wanted = n - int(head.movies.size());
            if (int(tail.movies.size()) >= wanted) {
                tail.movies.resize(size_t(wanted));
                tail.corrupt = false;
                tail.error.clear();
            }
            head.corrupt = tail.corrupt;
            head.error = tail.error;
            for (auto &movie : tail.movies)
                head.movies.push_back(std::move(movie));
            head.pictures.fixed += tail.pictures.fixed;
            head.pictures.invalid += tail.pictures.invalid;
            head.links.fixed += tail.links.fixed;
            head.links.invalid += tail.links.invalid;
            head.modified = head.modified || tail.modified;
        }
        if (damagedCount) {
            head.corrupt = true;
            head.error = lines.error();
        }
        m_counters.pictures.fixed += head.pictures.fixed;
        m_counters.pictures.invalid += head.pictures.invalid;
        m_counters.links = head.links;
        if (head.modified)
            settings.databaseModified = true;

        QSet<QString> knownIds;
        if (options.skipExisting) {
            for (const auto &movie : movies)
                knownIds.insert(movie->Id);
        }
        TGrid *grid = options.main && m_hooks ? m_hooks->movieGrid() : nullptr;
        const bool failed = !head.error.isEmpty();
        result.status = failed ? ReadStatus::Failed : head.corrupt ? ReadStatus::Corrupt : ReadStatus::Complete;
        movies.reserve(movies.count() + int(head.movies.size()));
        int index = 0;
        for (auto &movie : head.movies) {
            if (++index > head.progressed)
                file.step(index);
            if (options.skipExisting) {
                if (knownIds.contains(movie->Id))
                    continue;
                knownIds.insert(movie->Id);
            }
            movie->Grid = grid;
            TMovie *added = movies.add(std::move(movie));
            ++result.recordsRead;
            if (options.main && m_hooks)
                m_hooks->movieAdded(*added);
        }
        if (failed || head.corrupt)
            file.stopped(int(head.movies.size()), head.error);
        file.endProgress();
    }

    if (options.main) {
        if (!m_program.NoWarning)
            reportLinks(movies);
        if (m_hooks)
            m_hooks->mainDatabaseRead(movies);
    }
    if (version <= 0)
        result.status = ReadStatus::Refused;
    return result;
}

void TMovieFile::reportLinks(TMovieCollection &)
{
    QString report;
    const auto line = [&report](int count, const char *text) {
        if (count > 0)
            report += FormatText(tr(text), {QString::number(count)});
    };
    line(m_counters.pictures.invalid, " - %d liens invalides vers des images ont été détectés\r\n");
    line(m_counters.pictures.fixed, " - %d liens invalides vers des images ont été corrigés\r\n");
    line(m_counters.links.invalid, " - %d liens externes invalides ont été détectés\r\n");
    line(m_counters.links.fixed, " - %d liens externes invalides ont été corrigés\r\n");
    line(m_counters.options.invalid, " - %d liens invalides ont été détectés dans les options de la base\r\n");
    line(m_counters.options.fixed, " - %d liens invalides ont été corrigés dans les options de la base\r\n");
    if (report.isEmpty())
        return;
    report.chop(2);
    const QString text = tr("Bilan concernant la base des films :\r\n") + report;
    if (m_counters.pictures.invalid > 0) {
        const TPromptAnswer answer = m_prompts.ask(
            TPromptKind::Information, TPromptButtons::YesNo,
            text + QStringLiteral("\r\n\r\n")
                + tr("Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?"));
        if (answer == TPromptAnswer::Yes && m_hooks)
            m_hooks->showInvalidPictureLinks();
    } else {
        m_prompts.tell(TPromptKind::Information, text);
    }
}

TMovieFile::WriteResult TMovieFile::write(TMovieCollection &movies, const QString &givenPath, bool compareCount,
                                           bool main, bool keepOldCopy)
{
    WriteResult result;
    TConfiguration &settings = settingsFor(movies, main);
    const QString path = resolve(givenPath);

    if (compareCount && QFileInfo::exists(path)) {
        const TMovieFileSummary summary = readSummary(path);
        if (summary.count > movies.count()) {
            const TPromptAnswer answer = m_prompts.ask(
                TPromptKind::Confirmation, TPromptButtons::YesNoCancel,
                FormatText(tr("La base des films que vous vous apprêtez à mettre à jour contient plus d'entrées "
                              "(%d) que la base courante en mémoire (%d).\r\nVoulez-vous vraiment continuer ?"),
                           {QString::number(summary.count), QString::number(movies.count())}));
            if (answer == TPromptAnswer::Cancel) {
                result.status = WriteStatus::Cancelled;
                return result;
            }
            if (answer != TPromptAnswer::Yes) {
                result.status = WriteStatus::Declined;
                return result;
            }
        }
    }

    TDatabaseFileWriter file(path, m_program.BackupDatabases || keepOldCopy);
    if (!file.isOpen()) {
        result.error = file.error();
        return result;
    }
    TRecordLineWriter &out = file.lines();
    const TDatabaseHeader &header = settings.Header;
    out.line(QString(headerPrefix() + QStringLiteral("7.0")));
    out.singleLine(header.DatabaseDescription);
    for (const QString &label : header.FlagLabel)
        out.singleLine(label);
    for (const QString &icon : header.FlagIcon)
        out.singleLine(icon);
    out.singleLine(header.PublisherLabel);
    out.singleLine(header.DefaultLocation);
    out.singleLine(header.DatabasePictureFolder);
    const int n = movies.count();
    out.number(n);

    if (n > 0)
        m_prompts.progressStart(tr("Sauvegarde de la base des films"), 1, n);
    // Records are independent: each batch is turned into lines on both cores, then handed to a
    // third thread that writes it while the next batch is made, so the cores never wait for
    // the file. Only one thread uses the file at a time.
    constexpr int batch = 4096;
    std::thread writing;
    for (int from = 0; from < n; from += batch) {
        const int to = std::min(n, from + batch);
        const int middle = from + (to - from) / 2;
        QByteArray secondHalf;
        std::thread helper;
        if (to - from >= 64)
            helper = std::thread([&] { secondHalf = movieLines(movies, middle, to); });
        else
            secondHalf = movieLines(movies, middle, to);
        QByteArray firstHalf = movieLines(movies, from, middle);
        if (helper.joinable())
            helper.join();
        if (writing.joinable())
            writing.join();
        if (!out.ok())
            break;
        writing = std::thread([&out, first = std::move(firstHalf), second = std::move(secondHalf)] {
            out.append(first);
            out.append(second);
        });
        m_prompts.progressStep(to);
    }
    if (writing.joinable())
        writing.join();
    if (n > 0)
        m_prompts.progressEnd();

    if (!file.commit()) {
        result.error = file.error();
        return result;
    }
    settings.databaseModified = false;
    result.status = WriteStatus::Written;
    return result;
}

TMovieFileSummary TMovieFile::readSummary(const QString &path)
{
    TMovieFileSummary summary;
    if (!QFileInfo::exists(path))
        return summary;
    summary.count = 0;
    // The reader takes the file block by block: only the header's first block is read.
    TScrambledLineReader lines(16 * 1024);
    if (!lines.open(path, nullptr))
        return summary;
    const double version = versionOf(lines.nextText());
    if (version <= 0)
        return summary;
    summary.description = version > 1 ? lines.nextText() : QString();
    const int headerLines = 9 + (version > 3 ? 1 : 0) + (version > 5 ? 1 : 0);
    for (int i = 0; i < headerLines; ++i)
        lines.next();
    summary.count = std::max(0, readInt(lines.nextText(), 0));
    return summary;
}
