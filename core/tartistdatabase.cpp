/*
 * Carries out the artist commands on the shared collection held by reference, together with the
 * movie collection, the settings, the prompts and the services. Each command that changes artists
 * ends by telling the services what changed: artistsChanged with the touched artists or an empty
 * list, artistsRemoved after deletions, and moviesChanged when movie entries were edited. load
 * records how far the file was read in m_loadStatus, and save reads that status to decide whether
 * to refuse the write and whether to force a backup copy. Selections always pass through unique
 * first, so duplicate or null pointers never reach the loops.
 */
#include "tartistdatabase.h"

#include "tartistcollection.h"
#include "tartistmoviescollection.h"
#include "tbackupcopy.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tmoviecollection.h"
#include "tpaths.h"
#include "ttexthelpers.h"
#include "tuserfolders.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// Gives this class, which is not a QObject, the usual tr under the fixed translation context
// "TArtistDatabase".
QString tr(const char *text)
{
    return QCoreApplication::translate("TArtistDatabase", text);
}

// The translated plural word that the delete question and the move question insert into their
// text.
QString artistsWord()
{
    return QCoreApplication::translate("TArtistDatabase", "artistes");
}

// The nine one-line text fields that the edit dialog fills through FillEmpty.
constexpr int textCells[] = {ArtistCol::LastName,    ArtistCol::FirstName,  ArtistCol::NickName,
                             ArtistCol::BirthDate,   ArtistCol::BirthPlace, ArtistCol::DeathDate,
                             ArtistCol::DeathPlace,  ArtistCol::Nationality, ArtistCol::Category};
// The five role columns whose flags add and modify copy with setRoleFlag.
constexpr int roleCells[] = {ArtistCol::Director, ArtistCol::Actor, ArtistCol::Screenwriter, ArtistCol::Composer,
                             ArtistCol::Producer};

// Case-insensitive equality, so a movie entry "DUPONT" matches an artist whose old last name was
// "Dupont".
bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A folder made absolute, cleaned and without its trailing separator, for comparisons.
QString folderKey(const QString &folder, const QString &programFolder)
{
    QString path = TPaths::makeAbsolute(folder, programFolder);
    // Backslashes become '/' so that paths stored with either separator clean the same way on
    // every platform, and two spellings of one folder compare equal.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

} // namespace

// Only references are stored: this object owns none of them, and each must outlive it.
TArtistDatabase::TArtistDatabase(TConfiguration &settings, TUserPrompts &prompts, TArtistCollection &artists,
                                 TArtistMoviesCollection &artistMovies, TMovieCollection &movies,
                                 TArtistServices &services)
    : m_settings(settings), m_prompts(prompts), m_artists(artists), m_artistMovies(artistMovies), m_movies(movies),
      m_services(services)
{
}

TArtistFile::ReadStatus TArtistDatabase::load()
{
    // The reset comes first, so with artist mode off the status stays Complete and never blocks a
    // later save.
    m_loadStatus = TArtistFile::ReadStatus::Complete;
    if (!m_settings.ArtistMode)
        return m_loadStatus;
    TArtistFile file(m_settings, m_prompts);
    const TArtistFile::ReadResult result = file.read(m_artists, m_settings.artistDatabase(), m_services.artistGrid());
    // Kept for save: a Refused, Failed or Corrupt read changes how the next write behaves.
    m_loadStatus = result.status;
    // When warnings are on and the reader has link findings, the bad-links view is switched on:
    // the menu check is set and mode 1 restyles every artist.
    if (!m_settings.NoWarning && file.reportLinks()) {
        m_services.showBadLinksChecked(true);
        setHighlightMode(1);
    }
    // An empty list is what this code passes after changes that concern the whole collection;
    // modify passes its own artists instead.
    m_services.artistsChanged({});
    return result.status;
}

bool TArtistDatabase::save()
{
    if (!m_settings.ArtistMode)
        return false;
    const QString path = m_settings.artistDatabase();
    // The folder of the file is checked before anything is written, so an unwritable location
    // fails silently with false and no error box.
    if (!TUserFolders::current().isWritable(QFileInfo(path).absolutePath()))
        return false;
    const bool unread = m_loadStatus == TArtistFile::ReadStatus::Refused
                        || m_loadStatus == TArtistFile::ReadStatus::Failed;
    // A file that could not be read is left alone while nothing was added in its place.
    if (unread && m_artists.isEmpty())
        return false;
    // The part of a file that was not read survives in the ".old" copy, whatever the setting.
    const bool partial = unread || m_loadStatus == TArtistFile::ReadStatus::Corrupt;
    TArtistFile file(m_settings, m_prompts);
    // A backup is forced whenever the load was partial. For example, a Corrupt load with
    // BackupDatabases false still writes with a backup copy.
    const TArtistFile::WriteResult result = file.write(m_artists, path, m_settings.BackupDatabases || partial);
    if (result.status != TArtistFile::WriteStatus::Written) {
        m_prompts.tell(TPromptKind::Error, result.error);
        return false;
    }
    // After a successful write the file on disk is whole, so later saves follow BackupDatabases
    // alone and may write an empty collection.
    m_loadStatus = TArtistFile::ReadStatus::Complete;
    return true;
}

void TArtistDatabase::recomputeDisplayNames()
{
    m_artists.recomputeDisplayNames();
    // The grid is refilled because every row's shown name may have changed.
    m_services.artistsChanged({});
}

QString TArtistDatabase::addTitle()
{
    return tr("Ajout d'un nouvel artiste");
}

QString TArtistDatabase::editTitle(int artistCount)
{
    // Two or more artists give the plural title, and one or zero the singular.
    return artistCount > 1 ? tr("Modification des artistes") : tr("Modification de l'artiste");
}

// Duplicates and nulls are dropped first. An empty selection yields a blank artist built from the
// settings; otherwise the first artist is copied and each other one is merged into it. For
// example, [a, a, b] copies a and merges b once.
std::unique_ptr<TArtist> TArtistDatabase::mergedView(const QList<TArtist *> &selected) const
{
    auto working = std::make_unique<TArtist>(m_settings);
    const QList<TArtist *> artists = unique(selected);
    if (artists.isEmpty())
        return working;
    working->assign(*artists.first());
    for (qsizetype i = 1; i < artists.size(); ++i)
        working->merge(*artists.at(i));
    return working;
}

bool TArtistDatabase::confirmStyleChange(const TArtist &working, int artistCount)
{
    // No question is asked for a single artist or when the selected styles already agree.
    if (artistCount < 2 || !working.MixedMarks.Style)
        return true;
    return m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                         tr("La modification des couleurs s'appliquera à l'ensemble des artistes sélectionnés. "
                            "Voulez-vous continuer ?"))
           == TPromptAnswer::Yes;
}

bool TArtistDatabase::checkEdit(const TArtist &edited)
{
    const auto fail = [this](const QString &message) {
        m_prompts.tell(TPromptKind::Error, message);
        return false;
    };
    const auto badFormat = [this](const QString &date) {
        // An empty date or the replacement text is accepted as it is; any other text must pass
        // IsDateOrMixed.
        return !date.isEmpty() && date != m_settings.ReplacementString && !IsDateOrMixed(date, false);
    };
    const QString &birth = edited.BirthDate();
    const QString &death = edited.DeathDate();
    if (badFormat(birth))
        return fail(FormatText(tr("Le format de la date de naissance est incorrect (%s)."), {birth}));
    if (badFormat(death))
        return fail(FormatText(tr("La format de la date du décès est incorrect (%s)."), {death}));
    // Only ten-character dates are parsed. A date of any other length passes the format check
    // alone and skips the order and future checks.
    const std::optional<QDate> born = birth.size() == 10 ? parseDate(birth) : std::nullopt;
    const std::optional<QDate> died = death.size() == 10 ? parseDate(death) : std::nullopt;
    if (born && died && *died < *born)
        return fail(tr("La date du décès est antérieure à celle de naissance."));
    // Today comes from TClock::current(), so the future checks follow whatever clock is installed
    // there.
    const QDate today = TClock::current().today();
    if (born && *born > today)
        return fail(tr("La date de naissance est dans le futur."));
    if (died && *died > today)
        return fail(tr("La date du décès est dans le futur."));
    return true;
}

TArtist *TArtistDatabase::add(const TArtist &edited)
{
    auto artist = std::make_unique<TArtist>(m_settings);
    for (int c : textCells)
        artist->setField(c, FillEmpty(edited.cell(c), m_settings));
    artist->SetComments(edited.Comments());
    for (int c : roleCells)
        artist->setRoleFlag(c, edited.roleFlag(c));
    artist->Pictures.assign(edited.Pictures.items());
    artist->Links.assign(edited.Links.items());
    artist->UserStyle = edited.UserStyle;
    // The state style is computed before the artist joins the collection, against the movies,
    // since mode 2 depends on them.
    m_artists.computeStateStyle(*artist, &m_movies);
    artist->Grid = m_services.artistGrid();
    // The collection takes ownership; the returned pointer is the one artistAdded and the caller
    // receive.
    TArtist *added = m_artists.add(std::move(artist));
    m_services.artistAdded(*added);
    return added;
}

void TArtistDatabase::modify(const QList<TArtist *> &selected, const TArtist &edited, bool picturesMixed,
                             bool linksMixed)
{
    const QList<TArtist *> artists = unique(selected);
    const QString mixed = MixedValue();
    for (TArtist *artist : artists) {
        // The old names are saved before any field changes, so the rename test below can compare
        // against them.
        const QString oldLast = artist->LastName(), oldFirst = artist->FirstName(), oldNick = artist->NickName();
        for (int c : textCells) {
            // A text equal to MixedValue() means the field was left mixed, and it keeps each
            // artist's own value.
            if (edited.cell(c) != mixed)
                artist->setField(c, FillEmpty(edited.cell(c), m_settings));
        }
        if (edited.Comments() != mixed)
            artist->SetComments(edited.Comments());
        for (int c : roleCells) {
            if (!edited.MixedMarks.role(c))
                artist->setRoleFlag(c, edited.roleFlag(c));
        }
        if (!edited.MixedMarks.Style)
            artist->UserStyle = edited.UserStyle;
        if (!picturesMixed)
            artist->Pictures.assign(edited.Pictures.items());
        if (!linksMixed)
            artist->Links.assign(edited.Links.items());
        // The style is recomputed after the pictures may have changed, which matters in mode 1.
        m_artists.computeStateStyle(*artist, &m_movies);
        // The comparison is case-sensitive, so a change of case only, such as "dupont" to
        // "Dupont", is still carried into the movies.
        if (artist->LastName() != oldLast || artist->FirstName() != oldFirst || artist->NickName() != oldNick)
            carryRename(oldLast, oldFirst, oldNick, *artist);
    }
    // The artists are refreshed first, then the movies, whose entries carryRename may have
    // rewritten, then the references.
    m_services.artistsChanged(artists);
    m_services.moviesChanged();
    m_services.refreshArtistReferences();
}

void TArtistDatabase::carryRename(const QString &oldLast, const QString &oldFirst, const QString &oldNick,
                                  const TArtist &artist)
{
    const QString mixed = MixedValue();
    for (const auto &movie : m_movies) {
        // Only the artist entries are searched; the movie's own three name fields are not touched
        // here. QList::value gives an empty string past the end of a shorter list, so a missing
        // part matches an empty old name.
        for (int i = 0, n = TArtistCollection::entryCount(*movie); i < n; ++i) {
            // An entry matches only when all three old names match, case ignored.
            if (!sameText(movie->ArtistLastNames.items().value(i), oldLast)
                || !sameText(movie->ArtistFirstNames.items().value(i), oldFirst)
                || !sameText(movie->ArtistNickNames.items().value(i), oldNick))
                continue;
            // A name equal to MixedValue() is never written into a movie.
            if (artist.LastName() != mixed)
                movie->ArtistLastNames.put(i, artist.LastName());
            if (artist.FirstName() != mixed)
                movie->ArtistFirstNames.put(i, artist.FirstName());
            if (artist.NickName() != mixed)
                movie->ArtistNickNames.put(i, artist.NickName());
        }
    }
    // The flag is set even when no entry matched.
    m_settings.databaseModified = true;
}

void TArtistDatabase::deleteArtists(const QList<TArtist *> &selected)
{
    const QList<TArtist *> artists = unique(selected);
    if (artists.isEmpty())
        return;
    QStringList names;
    for (const TArtist *artist : artists)
        names.append(artist->DisplayName());
    const QString question = DeleteQuestion(artistsWord(), names);
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
        return;
    for (TArtist *artist : artists) {
        // The references are cleared while the artist is still in the collection.
        m_services.clearArtistReferences(*artist);
        // The index is looked up for each artist, because earlier removals shift the positions of
        // later ones.
        m_artists.removeAt(m_artists.indexOf(artist));
    }
    m_services.artistsRemoved();
}

void TArtistDatabase::deleteAll()
{
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Tous les artistes seront irrémédiablement effacés. Voulez-vous continuer ?"))
        != TPromptAnswer::Yes)
        return;
    clearAll();
}

void TArtistDatabase::clearAll()
{
    // The references are cleared before the artists go, then the artist-movie links are reset, and
    // both grids are told.
    m_services.clearAllArtistReferences();
    m_artists.clear();
    m_artistMovies.reset();
    m_services.moviesChanged();
    m_services.artistsRemoved();
}

int TArtistDatabase::purge()
{
    int removed = 0;
    // The walk runs backwards so removeAt never shifts an index not yet visited. With 5 artists,
    // removing index 3 leaves indices 0 to 2 where they were.
    for (int i = m_artists.count() - 1; i >= 0; --i) {
        TArtist *artist = m_artists.at(i);
        if (!artist->isEmptyRecord())
            continue;
        m_services.clearArtistReferences(*artist);
        m_artists.removeAt(i);
        ++removed;
    }
    // This is called even when nothing was removed.
    m_services.artistsRemoved();
    return removed;
}

bool TArtistDatabase::creationOn(int roleCode) const
{
    switch (roleCode) {
    case ArtistRole::Director: return m_settings.AutomaticDirectorCreation;
    case ArtistRole::Actor: return m_settings.AutomaticActorCreation;
    case ArtistRole::Screenwriter: return m_settings.AutomaticScreenwriterCreation;
    case ArtistRole::Producer: return m_settings.AutomaticProducerCreation;
    case ArtistRole::Composer: return m_settings.AutomaticComposerCreation;
    case ArtistRole::Other: return m_settings.AutomaticOtherCreation;
    // An unknown code gives false, so addOrComplete creates nothing for it.
    default: return false;
    }
}

bool TArtistDatabase::given(const QString &name) const
{
    // An empty name read with the replacement setting on holds the replacement text: it names
    // nobody, as it does in a display name.
    return !name.isEmpty() && !(m_settings.ReplaceEmptyFields && name == m_settings.ReplacementString);
}

void TArtistDatabase::addOrComplete(const QString &lastName, const QString &firstName, const QString &nickName,
                                    int roleCode)
{
    // A name that is empty or only the replacement text counts as absent.
    if (!given(lastName) && !given(firstName) && !given(nickName))
        return;
    // Lookups run from the most exact to the loosest, and the first hit wins.
    TArtist *artist = m_artists.findByNames(lastName, firstName, nickName);
    if (!artist && given(nickName)) {
        // With a nickname given, an artist whose display name equals the composed name is
        // accepted. If that artist has no nickname, it takes all three names.
        artist = m_artists.findByDisplayName(BuildFullName(lastName, firstName, nickName, false, m_settings));
        if (artist && artist->NickName().isEmpty()) {
            artist->SetLastName(lastName);
            artist->SetFirstName(firstName);
            artist->SetNickName(nickName);
        }
    }
    if (!artist && given(lastName) && !given(firstName) && !given(nickName))
        artist = m_artists.findByNickName(lastName);
    if (artist) {
        // A found artist gets the role whatever the creation settings are.
        artist->setRole(roleCode, true);
        return;
    }
    // Only a new artist depends on the creation setting of its role.
    if (!creationOn(roleCode))
        return;
    auto created = std::make_unique<TArtist>(m_settings);
    created->SetLastName(lastName);
    created->SetFirstName(firstName);
    created->SetNickName(nickName);
    created->setRole(roleCode, true);
    // Prepared as add does, but without artistAdded; the caller refills the grid.
    m_artists.computeStateStyle(*created, &m_movies);
    created->Grid = m_services.artistGrid();
    m_artists.add(std::move(created));
}

void TArtistDatabase::createFromMovie(const TMovie &movie, bool refill)
{
    const TConfiguration &s = m_settings;
    // Only the five named creation settings open the gate, so with AutomaticOtherCreation alone
    // on, nothing is created.
    if (!s.ArtistMode
        || !(s.AutomaticDirectorCreation || s.AutomaticActorCreation || s.AutomaticScreenwriterCreation
             || s.AutomaticComposerCreation || s.AutomaticProducerCreation))
        return;
    // The director comes first, from the movie's own three names.
    addOrComplete(movie.LastName(), movie.FirstName(), movie.NickName(), ArtistRole::Director);
    for (int i = 0, n = TArtistCollection::entryCount(movie); i < n; ++i)
        addOrComplete(movie.ArtistLastNames.items().value(i), movie.ArtistFirstNames.items().value(i),
                      movie.ArtistNickNames.items().value(i), TArtist::roleCode(movie.ArtistRoles.items().value(i)));
    if (refill)
        m_services.artistsChanged({});
}

void TArtistDatabase::fillFromMovies()
{
    // The whole run depends on the director setting only, although each movie then goes through
    // createFromMovie's own gate.
    if (!m_settings.AutomaticDirectorCreation)
        return;
    m_prompts.busy(true);
    for (const auto &movie : m_movies)
        createFromMovie(*movie, false);
    m_prompts.busy(false);
    m_services.artistsChanged({});
}

void TArtistDatabase::repairPictureLinks()
{
    const TPromptAnswer answer = m_prompts.ask(
        TPromptKind::Information, TPromptButtons::YesNoCancel,
        FormatText(tr("Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement "
                      "configuré (%s) ?\r\n - Cliquez sur 'Oui' pour effectuer la recherche dans ce répertoire\r\n"
                      " - Cliquez sur 'Non' pour modifier cette option puis effectuer la recherche dans le nouveau "
                      "répertoire choisi\r\n - Cliquez sur 'Annuler' pour interrompre l'opération"),
                   {m_settings.ArtistPictureFolder}));
    if (answer == TPromptAnswer::Cancel)
        return;
    if (answer == TPromptAnswer::No) {
        const std::optional<QString> chosen = m_prompts.chooseFolder(
            FormatText(tr("Sélectionner le nouveau répertoire de recherche des images\r\nConfiguration actuelle : %s"),
                       {m_settings.ArtistPictureFolder}),
            m_settings.ArtistPictureFolder);
        // A cancelled or empty choice ends the command with the folder unchanged.
        if (!chosen || chosen->isEmpty())
            return;
        // The chosen folder is stored in the settings with a trailing separator before any repair
        // runs.
        m_settings.ArtistPictureFolder = TPaths::withTrailingSeparator(*chosen);
    }
    int valid = 0;
    const TLinkCounters counters = repairPicturesAgainst(m_settings.ArtistPictureFolder, valid);
    QString report = FormatText(tr("Nombre de liens correctement convertis = %d"), {QString::number(counters.fixed)});
    if (counters.invalid > 0)
        report += FormatText(tr("\r\nNombre de liens ne pouvant être convertis = %d"),
                             {QString::number(counters.invalid)});
    if (valid > 0)
        report += FormatText(tr("\r\nNombre de liens déjà conforme = %d"), {QString::number(valid)});
    m_prompts.tell(TPromptKind::Information, report);
    // In mode 1 the styles depend on the links just repaired, so they are recomputed, which also
    // refills the grid.
    if (m_artists.HighlightMode == 1)
        setHighlightMode(1);
    else
        m_services.artistsChanged({});
}

TLinkCounters TArtistDatabase::repairPicturesAgainst(const QString &folder, int &alreadyValid)
{
    // The process working directory moves to the program folder, so relative paths resolve from
    // it, and it is not set back afterwards.
    QDir::setCurrent(m_settings.programFolder);
    const TLinkRepair repair(m_settings);
    TLinkCounters counters;
    for (const auto &artist : m_artists) {
        for (int i = 0; i < artist->Pictures.count(); ++i) {
            const QString picture = artist->Pictures.at(i);
            // A picture that already exists is counted and left alone; alreadyValid is added to,
            // never reset.
            if (repair.fileExists(picture)) {
                ++alreadyValid;
                continue;
            }
            const QString repaired = repair.repairFile(picture, counters, QString(), folder, false);
            // Only a link that the repair actually changed is written back.
            if (repaired != picture)
                artist->Pictures.put(i, repaired);
        }
    }
    return counters;
}

void TArtistDatabase::reportDeleted(int count)
{
    QString text;
    if (count == 0)
        text = tr("Aucun lien n'a été détruit");
    else if (count == 1)
        text = tr("Un lien a été détruit");
    else
        text = FormatText(tr("%d liens ont été détruit"), {QString::number(count)});
    m_prompts.tell(TPromptKind::Information, text);
    if (m_artists.HighlightMode == 1)
        setHighlightMode(1);
    else
        m_services.artistsChanged({});
}

void TArtistDatabase::deleteInvalidPictureLinks()
{
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Etes-vous certain de vouloir supprimer l'ensemble des liens invalides de la base ?"))
        != TPromptAnswer::Yes)
        return;
    const TLinkRepair repair(m_settings);
    int removed = 0;
    for (const auto &artist : m_artists) {
        // The walk runs backwards so that remove(i) skips no entry.
        for (int i = artist->Pictures.count() - 1; i >= 0; --i) {
            const QString &picture = artist->Pictures.at(i);
            // Empty entries are kept and not counted as invalid.
            if (!picture.isEmpty() && !repair.fileExists(picture)) {
                artist->Pictures.remove(i);
                ++removed;
            }
        }
    }
    reportDeleted(removed);
}

void TArtistDatabase::deleteAllPictureLinks()
{
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Etes-vous certain de vouloir supprimer l'ensemble des liens de la base ?"))
        != TPromptAnswer::Yes)
        return;
    int removed = 0;
    for (const auto &artist : m_artists) {
        // Every entry is counted, empty ones included.
        removed += artist->Pictures.count();
        artist->Pictures.clear();
    }
    reportDeleted(removed);
}

bool TArtistDatabase::movePictures(const QString &oldFolder, const QString &newFolder)
{
    const QString programFolder = m_settings.programFolder;
    const QString target = folderKey(newFolder, programFolder);
    // The same folder, case ignored, means there is nothing to move and no question to ask.
    if (folderKey(oldFolder, programFolder).compare(target, Qt::CaseInsensitive) == 0)
        return true;

    // An entry records the artist, the slot within its pictures and the resolved source path.
    struct TEntry
    {
        TArtist *artist;
        int index;
        QString file;
    };
    std::vector<TEntry> entries;
    for (const auto &artist : m_artists) {
        for (int i = 0; i < artist->Pictures.count(); ++i) {
            const QString file = folderKey(artist->Pictures.at(i), programFolder);
            const QFileInfo info(file);
            // Only existing files that are not already in the target folder are listed.
            if (info.exists() && !info.isDir() && info.absolutePath().compare(target, Qt::CaseInsensitive) != 0)
                entries.push_back({artist.get(), i, file});
        }
    }
    // With nothing to move the call returns true without asking.
    if (entries.empty())
        return true;

    const TPromptAnswer answer = m_prompts.ask(
        TPromptKind::Confirmation, TPromptButtons::YesNoCancel,
        FormatText(tr("Vous venez de modifier l'emplacement des images associées aux %s. Souhaitez vous déplacer "
                      "les %d images de la base courante vers le nouvel emplacement ?"),
                   {artistsWord(), QString::number(entries.size())}));
    // Cancel returns false so the options dialog stays open; No keeps the new folder and moves
    // nothing.
    if (answer == TPromptAnswer::Cancel)
        return false;
    if (answer != TPromptAnswer::Yes)
        return true;

    // A picture named by several artists moves once; the others follow it to its new place.
    QHash<QString, QString> moved;
    int count = 0;
    for (const TEntry &entry : entries) {
        if (const auto it = moved.constFind(entry.file); it != moved.cend()) {
            entry.artist->Pictures.put(entry.index, it.value());
            continue;
        }
        const QString name = QFileInfo(entry.file).fileName();
        // A failed rename is skipped without a message, and that link keeps its old value.
        if (!QFile::rename(entry.file, target + QLatin1Char('/') + name))
            continue;
        // The stored link uses newFolder as it was given, with a trailing separator, while the
        // move itself uses the cleaned target.
        const QString stored = TPaths::withTrailingSeparator(newFolder) + name;
        entry.artist->Pictures.put(entry.index, stored);
        moved.insert(entry.file, stored);
        ++count;
    }
    // The report appears only when at least one file moved.
    if (count > 0)
        m_prompts.tell(TPromptKind::Information,
                       FormatText(tr("Opération terminée. %d images ont été déplacées dans le nouvel emplacement (%s)"),
                                  {QString::number(count), newFolder}));
    m_services.artistsChanged({});
    return true;
}

void TArtistDatabase::setHighlightMode(int mode)
{
    // The movies are passed because mode 2 depends on them; the grid is then refilled.
    m_artists.setHighlightMode(mode, &m_movies);
    m_services.artistsChanged({});
}

TArtist *TArtistDatabase::findByDisplayName(const QString &name) const
{
    return m_artists.findByDisplayName(name);
}

int TArtistDatabase::countByRole(int code) const
{
    return m_artists.countByRole(code);
}

int TArtistDatabase::countWithoutMovie() const
{
    return m_artists.countWithoutMovie(m_movies);
}

// Nulls are dropped and first-occurrence order is kept: [a, null, b, a] gives [a, b].
QList<TArtist *> TArtistDatabase::unique(const QList<TArtist *> &selected) const
{
    QList<TArtist *> result;
    QSet<TArtist *> seen;
    for (TArtist *artist : selected) {
        if (artist && !seen.contains(artist)) {
            seen.insert(artist);
            result.append(artist);
        }
    }
    return result;
}
