/*
 * Drives the database-level operations over the open movie collection: new, open, merge, save,
 * save-as and close, plus deleting, duplicating and transferring movies, cancelling reservations
 * and finding a free number. Each operation asks through the prompts object, reads or writes
 * through TMovieFile, and then tells the catalogue services to refresh views or to read or write
 * loans, artists and borrowers. Selections may hold view copies, so every selection-based
 * operation first maps them to distinct source movies. Across calls the code shares the settings'
 * MovieDatabase name and databaseModified flag, and m_partlyReadFile, which marks a file opened
 * with errors.
 */
#include "tmoviedatabase.h"

#include "tclock.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tloan.h"
#include "tmoviecollection.h"
#include "tpaths.h"
#include "tpicturetransfer.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <map>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TMovieDatabase", text);
}

QString filmsWord()
{
    // Produces the plural by appending "s" to the translated singular word.
    return QCoreApplication::translate("TMovieFile", "film") + QLatin1Char('s');
}

QString notRelativeMessage(const QString &programFolder)
{
    return FormatText(QCoreApplication::translate("TMovieDatabase", "Le chemin d'accès vers la base de films ne permet pas un stockage relatif.\r\nPour "
                         "continuer à utiliser Vido'Rama de cette manière, il est fortement conseillé \r\nde choisir "
                         "un autre emplacement situé sur le même lecteur que le logiciel (%s).")
                          + QCoreApplication::translate("TMovieDatabase", "\r\nOpération annulée."),
                      {programFolder});
}

} // namespace

TMovieDatabase::TMovieDatabase(TConfiguration &settings, TUserPrompts &prompts, TMovieCollection &movies,
                               TCatalogueServices &services)
    : m_settings(settings), m_prompts(prompts), m_movies(movies), m_services(services)
{
}

QString TMovieDatabase::fileFilter()
{
    return tr("Fichier Vido'Rama (*.FIL)|*.FIL");
}

// Copies are replaced by their sources, and each source appears once, in the order it was first
// met. A copy selected together with its source gives a single entry.
QList<TMovie *> TMovieDatabase::sources(const QList<TMovie *> &selected) const
{
    QList<TMovie *> result;
    QSet<TMovie *> seen;
    for (TMovie *movie : selected) {
        TMovie *source = movie->SourceMovie ? movie->SourceMovie : movie;
        if (!seen.contains(source)) {
            seen.insert(source);
            result.append(source);
        }
    }
    return result;
}

void TMovieDatabase::makeProgramFolderCurrent()
{
    QDir::setCurrent(m_settings.programFolder);
}

TMovieFile::WriteResult TMovieDatabase::writeMovies(const QString &path, bool compareCount)
{
    TMovieFile file(m_settings, m_prompts, &m_services);
    // The writer is told when the target is the file that was read only in part. The mark is
    // cleared only after a complete write, so a cancelled or failed write keeps it for the next
    // attempt.
    const bool partlyRead = !m_partlyReadFile.isEmpty() && path == m_partlyReadFile;
    TMovieFile::WriteResult result = file.write(m_movies, path, compareCount, true, partlyRead);
    if (partlyRead && result.status == TMovieFile::WriteStatus::Written)
        m_partlyReadFile.clear();
    return result;
}

bool TMovieDatabase::reportWriteError(const TMovieFile::WriteResult &result)
{
    // Returns true only for a failed write, after showing its error. Cancelled and written results
    // both return false, so callers test for cancellation separately.
    if (result.status != TMovieFile::WriteStatus::Failed)
        return false;
    m_prompts.tell(TPromptKind::Error, result.error);
    return true;
}

// Returns whether the caller may drop the current database. A named, unmodified database or an
// unnamed empty one passes without a question. Otherwise, Yes passes only if the save succeeds, No
// passes at once, and Cancel stops.
bool TMovieDatabase::savePrompt()
{
    if (!m_settings.MovieDatabase.isEmpty()) {
        if (!m_settings.databaseModified)
            return true;
        const TPromptAnswer answer =
            m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNoCancel,
                          FormatText(tr("Voulez vous sauvegarder la base actuelle (%s) ?"), {m_settings.MovieDatabase}));
        if (answer == TPromptAnswer::Cancel)
            return false;
        // A save that did not happen must not let the caller drop the database.
        return answer == TPromptAnswer::No || save() == SaveResult::Saved;
    }
    if (m_movies.isEmpty())
        return true;
    const TPromptAnswer answer = m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNoCancel,
                                               tr("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"));
    if (answer == TPromptAnswer::Cancel)
        return false;
    return answer == TPromptAnswer::No || saveAs() == SaveResult::Saved;
}

void TMovieDatabase::newDatabase()
{
    if (!savePrompt())
        return;
    // The new database has no file name, so the first save goes through saveAs.
    m_settings.setMovieDatabase(QString());
    m_movies.clear();
    m_services.clearLoans();
    m_services.clearViews();
    m_settings.Header = TDatabaseHeader::newDatabase();
    m_settings.databaseModified = true;
    m_services.refreshDatabaseView();
}

bool TMovieDatabase::openChosen()
{
    const std::optional<QString> path =
        m_prompts.chooseOpenFile(tr("Choix de la base de films à ouvrir"), fileFilter(), m_settings.programFolder);
    if (!path || path->isEmpty())
        return false;
    return openWithSavePrompt(*path);
}

bool TMovieDatabase::openWithSavePrompt(const QString &path)
{
    // A file gone or unreadable leaves the open database as it is: only the message tells.
    TMovieFile file(m_settings, m_prompts, &m_services);
    // The file is checked before the save question, so the user is not asked to save for an open
    // that cannot happen.
    if (file.reportsMissing(path) || file.refuses(path) || !savePrompt())
        return false;
    return open(path);
}

bool TMovieDatabase::open(const QString &path)
{
    // The refusal check is repeated here because open is also called directly, without
    // openWithSavePrompt; a refused file leaves the current movies loaded.
    if (TMovieFile(m_settings, m_prompts, &m_services).refuses(path))
        return false;
    m_movies.clear();
    m_services.clearLoans();
    m_services.clearViews();
    // The grid lets go of the movies just freed before the reading shows its progress (and the
    // window paints meanwhile).
    m_services.refreshDatabaseView();
    TMovieFile file(m_settings, m_prompts, &m_services);
    TMovieFile::ReadOptions options;
    options.main = true;
    options.checkRelative = true;
    const TMovieFile::ReadResult result = file.read(m_movies, path, options);
    const bool partlyRead =
        result.status == TMovieFile::ReadStatus::Corrupt || result.status == TMovieFile::ReadStatus::Failed;
    // A corrupt or failed read still leaves the movies read so far in memory. The file name is
    // remembered so the next write to it is flagged as partly read.
    m_partlyReadFile = partlyRead ? m_settings.MovieDatabase : QString();
    if (!m_settings.loanDatabase.isEmpty())
        m_services.readLoans(m_settings.loanDatabase, false);
    m_services.refreshViews();
    m_services.refreshDatabaseView();
    makeProgramFolderCurrent();
    // Returns true only for a complete read, although the database is opened in every case that
    // gets this far.
    return result.status == TMovieFile::ReadStatus::Complete;
}

bool TMovieDatabase::merge()
{
    if (!savePrompt())
        return false;
    const std::optional<QString> path =
        m_prompts.chooseOpenFile(tr("Choix de la base de films à ouvrir"), fileFilter(), m_settings.programFolder);
    if (!path || path->isEmpty())
        return false;
    TMovieFile file(m_settings, m_prompts, &m_services);
    if (file.refuses(*path))
        return false;
    TMovieFile::ReadOptions options;
    options.main = true;
    // Movies already present are skipped, and the rest are added to the open collection instead of
    // replacing it.
    options.skipExisting = true;
    const TMovieFile::ReadResult result = file.read(m_movies, *path, options);
    if (!m_settings.loanDatabase.isEmpty())
        m_services.readLoans(m_settings.loanDatabase, true);
    makeProgramFolderCurrent();
    m_services.refreshViews();
    // The merged database belongs to no file: the next save asks for a name.
    m_settings.MovieDatabase.clear();
    m_settings.databaseModified = true;
    m_services.refreshDatabaseView();
    return result.status == TMovieFile::ReadStatus::Complete;
}

TMovieDatabase::SaveResult TMovieDatabase::save()
{
    // An unnamed database goes through saveAs. A cancellation is checked before the error report,
    // and loans are written only when the movie write did not fail.
    if (m_settings.MovieDatabase.isEmpty())
        return saveAs();
    const TMovieFile::WriteResult result = writeMovies(m_settings.MovieDatabase, true);
    if (result.status == TMovieFile::WriteStatus::Cancelled)
        return SaveResult::Cancelled;
    if (reportWriteError(result))
        return SaveResult::NotSaved;
    m_services.writeLoans(m_settings.loanDatabase);
    return result.status == TMovieFile::WriteStatus::Written ? SaveResult::Saved : SaveResult::NotSaved;
}

TMovieDatabase::SaveResult TMovieDatabase::saveAs()
{
    const std::optional<QString> chosen = m_prompts.chooseSaveFile(tr("Choix du nom de la nouvelle base de films"),
                                                                   fileFilter(), m_settings.programFolder,
                                                                   TReplaceCheck::Here);
    if (!chosen || chosen->isEmpty())
        return SaveResult::NotSaved;
    QString path = *chosen;
    // With LinksStorage 1 the database must be reachable by a path relative to the program folder.
    // An empty result from makeRelative means it cannot be, and nothing is saved.
    if (m_settings.LinksStorage == 1) {
        const QString relative = TPaths::makeRelative(path, m_settings.programFolder);
        if (relative.isEmpty()) {
            m_prompts.tell(TPromptKind::Warning, notRelativeMessage(m_settings.programFolder));
            return SaveResult::NotSaved;
        }
        path = relative;
    }
    const QString previousName = m_settings.MovieDatabase;
    // The new name is set before the write and is added to the recent list only when the write
    // succeeds.
    m_settings.setMovieDatabase(path);
    const TMovieFile::WriteResult result = writeMovies(path, true);
    // A base that could not be written under its new name keeps the name it had.
    if (result.status != TMovieFile::WriteStatus::Written)
        m_settings.setMovieDatabase(previousName);
    if (result.status == TMovieFile::WriteStatus::Cancelled)
        return SaveResult::Cancelled;
    if (reportWriteError(result))
        return SaveResult::NotSaved;
    if (result.status == TMovieFile::WriteStatus::Written)
        m_settings.addRecentDatabase(path);
    m_services.writeLoans(m_settings.loanDatabase);
    m_services.refreshDatabaseView();
    return result.status == TMovieFile::WriteStatus::Written ? SaveResult::Saved : SaveResult::NotSaved;
}

bool TMovieDatabase::closeDatabases()
{
    // Artists are written before anything else, whatever the outcome. Returning false keeps the
    // program open, and loans and borrowers are written only when closing goes ahead.
    m_services.writeArtists();
    if (m_settings.databaseModified) {
        if (!m_settings.MovieDatabase.isEmpty()) {
            const TMovieFile::WriteResult result = writeMovies(m_settings.MovieDatabase, true);
            if (result.status == TMovieFile::WriteStatus::Cancelled)
                return false;
            // A database that could not be written keeps the program open rather than being lost.
            if (reportWriteError(result))
                return false;
        } else {
            const TPromptAnswer answer =
                m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNoCancel,
                              tr("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"));
            if (answer == TPromptAnswer::Cancel)
                return false;
            // Answering No closes without saving; answering Yes closes only if saveAs succeeds.
            if (answer == TPromptAnswer::Yes && saveAs() != SaveResult::Saved)
                return false;
        }
    }
    if (!m_settings.loanDatabase.isEmpty())
        m_services.writeLoans(m_settings.loanDatabase);
    m_services.writeBorrowers();
    return true;
}

void TMovieDatabase::deleteMovies(const QList<TMovie *> &selected)
{
    const QList<TMovie *> movies = sources(selected);
    if (movies.isEmpty())
        return;
    QStringList names;
    for (const TMovie *movie : movies)
        names.append(movie->Title());
    const QString question = DeleteQuestion(filmsWord(), names);
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
        return;

    const TBusyScope busy(m_prompts);
    // The movies leave the collection together at the end: one pass however many they are.
    QSet<const TMovie *> deleted;
    bool all = false;
    for (TMovie *movie : movies) {
        // Only a movie on loan in loan mode raises the question. No stops the loop, but the movies
        // already handled are still removed below. All answers yes for every later loaned movie.
        if (m_settings.LoanMode && movie->Loaned && movie->CurrentLoan) {
            if (!all) {
                const TPromptAnswer answer = m_prompts.ask(
                    TPromptKind::Confirmation, TPromptButtons::YesNoAll,
                    FormatText(tr("Ce film a été emprunté par %s le %s. Voulez vous continuer en effaçant également "
                                  "ce prêt ?"),
                               {movie->CurrentLoan->BorrowerName(), movie->CurrentLoan->LoanDate()}));
                if (answer == TPromptAnswer::No)
                    break;
                all = answer == TPromptAnswer::All;
            }
            m_services.deleteLoansOf(*movie);
        }
        m_services.movieRemoved(*movie);
        deleted.insert(movie);
    }
    // Removes every deleted movie in one pass over the collection.
    m_movies.removeIf([&deleted](const TMovie *movie) { return deleted.contains(movie); });
    if (!deleted.isEmpty())
        m_settings.databaseModified = true;
    m_services.refreshViews();
    m_services.refreshDatabaseView();
}

void TMovieDatabase::deleteAll()
{
    const QString question =
        m_settings.LoanMode
            ? tr("Tous les films (ainsi que les prêts qui leurs sont associés) seront irrémédiablement effacés. "
                 "Voulez-vous continuer ?")
            : tr("Tous les films seront irrémédiablement effacés. Voulez-vous continuer ?");
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
        return;
    m_services.clearViews();
    m_movies.clear();
    if (m_settings.LoanMode)
        m_services.clearLoans();
    m_settings.databaseModified = true;
    m_services.refreshDatabaseView();
}

QString TMovieDatabase::uniqueId(QSet<QString> &taken, double moment, qint64 &step)
{
    // Movies created in the same instant would share an identifier, and loans find their movie
    // by it: a clash moves the moment on by a millisecond until the identifier is free. The step
    // goes on from one new movie to the next.
    const double days = std::floor(moment);
    // For example, a moment of 45000.25 gives days 45000 and msecs 21600000. Step 0 yields
    // "4500025". If that is taken, step 1 adds one millisecond, giving 45000.2500000116 and the
    // identifier "450002500000116".
    const double msecs = std::round((moment - days) * 86400000.0);
    for (;; ++step) {
        QString id = QString::number(days + (msecs + double(step)) / 86400000.0, 'g', 15);
        id.remove(QLatin1Char('.'));
        if (!taken.contains(id)) {
            taken.insert(id);
            // The step moves past the identifier just used, so the next movie starts one
            // millisecond later.
            ++step;
            return id;
        }
    }
}

void TMovieDatabase::duplicate(const QList<TMovie *> &selected, TGrid *fromList)
{
    const QList<TMovie *> movies = sources(selected);
    std::vector<std::unique_ptr<TMovie>> created;
    // A single movie goes through the duplicate editor, which can cancel by returning nothing.
    // Several movies are copied unchanged after one confirmation.
    if (movies.size() == 1) {
        std::unique_ptr<TMovie> movie = m_services.editDuplicate(*movies.first(), fromList);
        if (!movie)
            return;
        created.push_back(std::move(movie));
    } else if (movies.size() > 1) {
        const TPromptAnswer answer = m_prompts.ask(
            TPromptKind::Confirmation, TPromptButtons::YesNo,
            FormatText(tr("Souhaitez-vous dupliquer %d entrées de la base des films ?\r\nRemarque : Si vous ne "
                          "sélectionnez qu'une seule entrée de la base, vous pourrez la modifier pendant sa "
                          "duplication."),
                       {QString::number(movies.size())}));
        if (answer != TPromptAnswer::Yes)
            return;
        for (TMovie *source : movies) {
            auto movie = std::make_unique<TMovie>(m_settings);
            movie->assign(*source);
            created.push_back(std::move(movie));
        }
    } else {
        return;
    }

    const TBusyScope busy(m_prompts);
    TGrid *grid = m_services.movieGrid();
    QSet<QString> taken;
    taken.reserve(m_movies.count() + qsizetype(created.size()));
    // Every existing Id is taken beforehand, and each new one is added as it is issued. New
    // identifiers therefore clash neither with the base nor with each other.
    for (const auto &movie : m_movies)
        taken.insert(movie->Id);
    const double now = TClock::toDayCount(TClock::current().now());
    qint64 step = 0;
    for (auto &movie : created) {
        movie->Id = uniqueId(taken, now, step);
        // A duplicate is not on loan, so its loan state is cleared before its state colour is
        // computed.
        movie->Loaned = false;
        movie->CurrentLoan = nullptr;
        movie->computeStateStyle(m_movies.CheckMode);
        m_services.storeDownloadedPictures(*movie);
        movie->Grid = grid;
        TMovie *added = m_movies.add(std::move(movie));
        m_services.linkArtists(*added);
    }
    m_settings.databaseModified = true;
    m_services.refreshViews();
    m_services.refreshDatabaseView();
}

QString TMovieDatabase::checkTransferTarget(const QString &target) const
{
    const QString folder = m_settings.programFolder;
    // An empty result means the target is acceptable. An empty or missing target is refused first.
    if (target.trimmed().isEmpty() || !QFileInfo::exists(TPaths::makeAbsolute(target, folder)))
        return tr("Merci de sélectionner la base de destination avant de continuer");
    const QString current = m_settings.MovieDatabase;
    if (current.isEmpty())
        return QString();
    const QString targetFile = QFileInfo(TPaths::makeAbsolute(target, folder)).absoluteFilePath();
    const QString currentFile = QFileInfo(TPaths::makeAbsolute(current, folder)).absoluteFilePath();
    // The open file under another name (a link, "./" or ".." in the path) is the open file too.
    if (targetFile.compare(currentFile, Qt::CaseInsensitive) == 0 || TPaths::sameFile(targetFile, currentFile))
        return tr("Vous ne pouvez effectuer un transfert vers la base courante");
    return QString();
}

QStringList TMovieDatabase::transferTargets() const
{
    QStringList targets;
    const QString current = m_settings.recentDatabaseKey(m_settings.MovieDatabase);
    for (const QString &entry : m_settings.RecentDatabases) {
        // Empty entries, the no-database placeholder and the open database (compared by key, case
        // ignored) are left out.
        if (entry.isEmpty() || entry == TConfiguration::noDatabaseText())
            continue;
        if (m_settings.recentDatabaseKey(entry).compare(current, Qt::CaseInsensitive) != 0)
            targets.append(entry);
    }
    return targets;
}

bool TMovieDatabase::transfer(const QList<TMovie *> &selected)
{
    const QList<TMovie *> movies = sources(selected);
    if (movies.isEmpty())
        return false;
    const std::optional<TTransferChoice> choice = m_services.chooseTransfer(int(movies.size()));
    if (!choice)
        return false;
    return transfer(movies, *choice);
}

bool TMovieDatabase::transfer(const QList<TMovie *> &selected, const TTransferChoice &choice)
{
    // The selection is mapped to sources here as well, because this overload can be called
    // directly.
    const QList<TMovie *> movies = sources(selected);
    const QString refusal = checkTransferTarget(choice.target);
    if (!refusal.isEmpty()) {
        m_prompts.tell(TPromptKind::Information, refusal);
        return false;
    }

    // The target keeps its own settings, seeded with the program folder, picture folder and
    // currency. Copies built with them compose their names under the target's settings.
    TConfiguration targetSettings;
    targetSettings.programFolder = m_settings.programFolder;
    targetSettings.MoviePictureFolder = m_settings.MoviePictureFolder;
    targetSettings.Currency = m_settings.Currency;
    TMovieCollection target;
    target.Settings = &targetSettings;
    TMovieFile file(m_settings, m_prompts);
    const TMovieFile::ReadResult read = file.read(target, choice.target, {});
    // Writing a target read only in part would drop its movies after the damaged record: the
    // reader's message says why nothing is transferred.
    if (read.status != TMovieFile::ReadStatus::Complete)
        return false;

    // Pictures go to the target's own picture folder when its header names one, and to the
    // program's movie picture folder otherwise.
    const QString targetFolder = targetSettings.Header.DatabasePictureFolder.isEmpty()
                                     ? m_settings.MoviePictureFolder
                                     : targetSettings.Header.DatabasePictureFolder;
    TPictureTransfer pictures(m_settings.programFolder, m_settings.moviePictureFolder(), targetFolder);
    for (TMovie *movie : movies) {
        auto copy = std::make_unique<TMovie>(targetSettings);
        copy->assign(*movie);
        // A transferred copy carries no loan and no state colour into the target.
        copy->Loaned = false;
        copy->CurrentLoan = nullptr;
        copy->StateStyle = TRowStyle::noState();
        if (choice.withPictures)
            pictures.copyPictures(*copy);
        target.add(std::move(copy));
    }

    // The target is written before anything leaves the open database: a failed write loses nothing.
    TMovieFile targetFile(m_settings, m_prompts);
    const TMovieFile::WriteResult written = targetFile.write(target, choice.target, false, false);
    if (reportWriteError(written) || written.status != TMovieFile::WriteStatus::Written)
        return false;
    const bool withLoans = choice.withLoans && m_settings.LoanMode;
    if (withLoans)
        m_services.transferLoans(movies, TPaths::changeExtension(choice.target, QStringLiteral(".PRE")), choice.move);

    if (choice.move) {
        for (TMovie *movie : movies) {
            // When moving in loan mode without transferring loans, the moved movies' loans are
            // deleted, so no loan is left pointing at a movie the open database no longer holds.
            if (m_settings.LoanMode && !withLoans)
                m_services.deleteLoansOf(*movie);
            m_services.movieRemoved(*movie);
            m_movies.removeAt(m_movies.indexOf(movie));
        }
        m_settings.databaseModified = true;
    }
    if (!m_settings.MovieDatabase.isEmpty()) {
        // The open database is written only when it has a name; a failed write stops before any
        // picture is deleted.
        if (reportWriteError(writeMovies(m_settings.MovieDatabase, false)))
            return false;
        m_services.writeLoans(m_settings.loanDatabase);
    }
    // Only once neither file names them any more.
    if (choice.move)
        pictures.deleteCopiedSources({&m_movies, &target});

    // Opening the target replaces the open collection; otherwise the views are refreshed in place.
    if (choice.openTarget)
        open(choice.target);
    else {
        m_services.refreshViews();
        m_services.refreshDatabaseView();
    }
    return true;
}

void TMovieDatabase::cancelReservations(const QList<TMovie *> &selected)
{
    for (TMovie *movie : sources(selected)) {
        // Only reserved movies are changed and mark the database modified, but the views are
        // refreshed in every case.
        if (!movie->Reserved())
            continue;
        movie->SetReserved(false);
        movie->SetReservationDate(QString());
        movie->SetReservationLastName(QString());
        movie->SetReservationFirstName(QString());
        movie->computeStateStyle(m_movies.CheckMode);
        m_settings.databaseModified = true;
    }
    m_services.refreshViews();
    m_services.refreshDatabaseView();
}

int TMovieDatabase::nextFreeNumber(const TMovieCollection &movies)
{
    // The map serves as a sorted set of the numbers that parse as integers; repeated numbers count
    // once.
    std::map<int, bool> numbers;
    for (const auto &movie : movies) {
        bool ok = false;
        const int n = movie->Number().toInt(&ok);
        if (ok)
            numbers[n] = true;
    }
    if (numbers.empty())
        return 1;
    if (numbers.size() == 1) {
        const int n = numbers.begin()->first;
        // A single number gives 2 when it is below 2 and 1 otherwise; for example, {1} gives 2 and
        // {5} gives 1.
        return n < 2 ? 2 : 1;
    }
    auto previous = numbers.begin();
    for (auto it = std::next(numbers.begin()); it != numbers.end(); ++it, ++previous) {
        const int e = previous->first, b = it->first;
        // Returns the first gap between neighbouring numbers, skipping any pair that involves 0.
        // For example, {1, 2, 5} gives 3 and {0, 3} gives 4.
        if (e != 0 && b != 0 && e + 1 < b)
            return e + 1;
    }
    // Without a gap, the result is one past the largest number; {1, 2, 3} gives 4, and {3, 4}
    // gives 5, since numbers below the smallest are not considered.
    return numbers.rbegin()->first + 1;
}
