/*
 * Drives TArtistDatabase through loading and saving, creating artists from movies, purging,
 * deleting, multi-artist editing, date checks and picture-link maintenance, then checks
 * TArtistMoviesCollection and TArtistNameCompletion on the same data. Each test builds its artists
 * and movies through the fixture helpers into collections that the database holds by reference. It
 * queues answers on the scripted prompts, which also record every text shown. The recording
 * services log each notification as a short string, so a test can compare both which notifications
 * were sent and their order. SetUp points every folder setting at a temporary directory and
 * installs a fixed clock; TearDown removes the global installs and fails the test if a queued
 * answer was never used.
 */
#include "tartistcollection.h"
#include "tartistdatabase.h"
#include "tartistmoviescollection.h"
#include "tartistnamecompletion.h"
#include "tbackupcopy.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tmoviecollection.h"
#include "tscriptedprompts.h"
#include "tuserfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records what the operations asked of the loans, the grids and the main window.
class TRecordingArtistServices : public TArtistServices
{
public:
    // The collection is held by reference so that each notification can report the collection's
    // state at the moment it is sent, not after the operation ends.
    explicit TRecordingArtistServices(const TArtistCollection &artists) : m_artists(artists) {}

    // The " (gone)" suffix appears only when the artist is no longer in the collection. Expected
    // logs without it therefore prove that references are cleared before the artist is removed.
    void clearArtistReferences(const TArtist &artist) override
    {
        // The reference goes while the artist is still in the database.
        calls.append(QStringLiteral("clear ") + artist.DisplayName()
                     + (m_artists.indexOf(&artist) >= 0 ? QString() : QStringLiteral(" (gone)")));
    }
    // Logs the collection size at call time. "clearAll 1" in the delete-all test shows the
    // references are cleared while the last artist still exists.
    void clearAllArtistReferences() override
    {
        calls.append(QStringLiteral("clearAll %1").arg(m_artists.count()));
    }
    void refreshArtistReferences() override { calls.append(QStringLiteral("refreshReferences")); }
    // Only the size of the selection is logged, so "changed 0" stands for a refill with nothing to
    // select.
    void artistsChanged(const QList<TArtist *> &select) override
    {
        calls.append(QStringLiteral("changed %1").arg(select.size()));
    }
    void artistAdded(TArtist &artist) override { calls.append(QStringLiteral("added ") + artist.DisplayName()); }
    void artistsRemoved() override { calls.append(QStringLiteral("removed")); }
    void moviesChanged() override { calls.append(QStringLiteral("movies")); }
    void showBadLinksChecked(bool on) override { calls.append(QStringLiteral("badLinks %1").arg(on)); }

    // The log in call order, compared whole with QStringList equality, so an extra or missing
    // notification fails the test.
    QStringList calls;

private:
    const TArtistCollection &m_artists;
};

// Gives a writability answer controlled by one public flag. Once installed through
// TUserFolders::install, it lets a test make saving refuse without changing file permissions.
class TFixedFolders : public TUserFolders
{
public:
    bool isWritable(const QString &) const override { return writable; }
    bool writable = true;
};

// Members are constructed in declaration order, which the last two depend on: services and
// database take references to the collections, settings and prompts declared above them.
class ArtistDatabaseTest : public testing::Test
{
protected:
    // The ASSERT stops the test before any path is built from an invalid temporary directory.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folders end with a separator; the repair test expects ArtistPictureFolder to keep
        // that form after a new folder is chosen.
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.FixedFolder = settings.programFolder;
        settings.ArtistPictureFolder = settings.programFolder;
        // Date checks and other clock-based behaviour read this fixed clock, so the future-date
        // cases in EditChecksRefuseBadDates do not depend on when the tests run.
        TClock::install(&clock);
    }
    void TearDown() override
    {
        // Both installs are process-wide. Resetting them keeps later tests from reaching this
        // fixture's clock or a folders object that was local to a test body and is already
        // destroyed.
        TClock::install(nullptr);
        TUserFolders::install(nullptr);
        // Every answer queued with expect must have been used, so a question the code under test
        // skipped is reported here.
        EXPECT_FALSE(prompts.answersLeft()) << "an expected question was not asked";
    }

    // The collection takes ownership; the returned pointer is what the collection hands back,
    // which tests use to compare identity and set fields afterwards.
    TArtist *addArtist(const QString &last, const QString &first = {}, const QString &nick = {})
    {
        auto artist = std::make_unique<TArtist>(settings);
        artist->SetLastName(last);
        artist->SetFirstName(first);
        artist->SetNickName(nick);
        return artists.add(std::move(artist));
    }
    // One artist row of a movie. Its five fields go into five parallel lists on TMovie, one item
    // per entry, so the lists stay the same length.
    struct Entry
    {
        QString last, first, nick, role, character;
    };
    // QStringList::value returns an empty string past the end, so a director list such as {"Demy"}
    // leaves the first name and nickname empty, and {} leaves all three empty.
    TMovie *addMovie(const QString &title, const QStringList &director, const QList<Entry> &entries = {})
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(title);
        movie->SetLastName(director.value(0));
        movie->SetFirstName(director.value(1));
        movie->SetNickName(director.value(2));
        for (const Entry &e : entries) {
            movie->ArtistLastNames.add(e.last);
            movie->ArtistFirstNames.add(e.first);
            movie->ArtistNickNames.add(e.nick);
            movie->ArtistRoles.add(e.role);
            movie->ArtistCharacters.add(e.character);
        }
        return movies.add(std::move(movie));
    }
    // Creates missing parent folders and writes the name as the content, so the file exists and is
    // not empty. The open result is not checked; the returned absolute path is what picture links
    // are set to.
    QString touch(const QString &name) const
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(name.toUtf8());
        return path;
    }
    // Display names in collection order. Comparing this list checks both which artists exist and
    // the order in which they were added.
    QStringList names() const
    {
        QStringList result;
        for (const auto &artist : artists)
            result.append(artist->DisplayName());
        return result;
    }

    QTemporaryDir dir;
    // A fixed time, so every clock read in a test returns the same value.
    TFixedClock clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
    TConfiguration settings;
    TScriptedPrompts prompts;
    TArtistCollection artists;
    TArtistMoviesCollection artistMovies;
    TMovieCollection movies;
    TRecordingArtistServices services{artists};
    // The object under test. It works on the fixture's collections in place, so tests inspect
    // artists, artistMovies and movies directly after each call.
    TArtistDatabase database{settings, prompts, artists, artistMovies, movies, services};
};

TEST_F(ArtistDatabaseTest, LoadAndSaveFollowTheArtistModeAndTheFolder)
{
    const QString file = settings.artistDatabase();
    // With no file present, load reports Missing and asks nothing.
    EXPECT_EQ(database.load(), TArtistFile::ReadStatus::Missing);
    EXPECT_TRUE(artists.isEmpty());
    EXPECT_TRUE(prompts.shown.empty());

    QFile::copy(TFixtures::path(QStringLiteral("artists-v1.rea")), file);
    // With ArtistMode off, load leaves the collection empty even though a readable file exists,
    // and save writes nothing.
    settings.ArtistMode = false;
    database.load();
    EXPECT_TRUE(artists.isEmpty());
    EXPECT_FALSE(database.save());

    settings.ArtistMode = true;
    // In artist mode the fixture file gives two artists in file order, and the last notification
    // is one refill with no selection.
    EXPECT_EQ(database.load(), TArtistFile::ReadStatus::Complete);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Kubrick Stanley"), QStringLiteral("Arletty")}));
    EXPECT_EQ(services.calls.last(), QStringLiteral("changed 0"));

    TFixedFolders folders;
    // With folders not writable, save returns false and the file stays byte-identical to the
    // fixture, though an artist was added in memory.
    folders.writable = false;
    TUserFolders::install(&folders);
    addArtist(QStringLiteral("Varda"));
    EXPECT_FALSE(database.save());
    EXPECT_EQ(TFixtures::readBytes(file), TFixtures::readBytes(TFixtures::path(QStringLiteral("artists-v1.rea"))));

    folders.writable = true;
    // With the default backup setting, a successful save keeps the file it replaced at
    // TBackupCopy::pathFor. The reread shows the two loaded artists plus Varda, three in all.
    ASSERT_TRUE(database.save());
    EXPECT_EQ(TFixtures::readBytes(TBackupCopy::pathFor(file)),
              TFixtures::readBytes(TFixtures::path(QStringLiteral("artists-v1.rea"))));
    TArtistCollection reread;
    TArtistFile(settings, prompts).read(reread, file);
    EXPECT_EQ(reread.count(), 3);

    // A failed write is reported.
    QFile::remove(file);
    // A directory with the database's own path makes opening the file for writing fail, so save
    // must report the error through a prompt of kind Error.
    QDir().mkpath(file);
    EXPECT_FALSE(database.save());
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().kind, TPromptKind::Error);
}

TEST_F(ArtistDatabaseTest, AFileNotReadWholeIsKept)
{
    // Backups are off here, yet the unread file still ends up at the backup path; that copy does
    // not depend on the backup setting.
    settings.BackupDatabases = false;
    const QString file = settings.artistDatabase();
    const QString backup = TBackupCopy::pathFor(file);
    const QByteArray unreadable = TFixtures::readBytes(TFixtures::path(QStringLiteral("artists-bad-header.rea")));
    TFixtures::writeBytes(file, unreadable);
    // Refused means the header was not accepted and no artist was loaded.
    EXPECT_EQ(database.load(), TArtistFile::ReadStatus::Refused);
    EXPECT_FALSE(database.save()) << "an empty database does not replace a file it could not read";
    EXPECT_EQ(TFixtures::readBytes(file), unreadable);

    // Once the collection holds an artist, save replaces the file and moves the unread bytes to
    // the backup path.
    addArtist(QStringLiteral("Varda"));
    ASSERT_TRUE(database.save());
    EXPECT_EQ(TFixtures::readBytes(backup), unreadable) << "the unread file survives as the backup copy";

    // A corrupt file gives the artists read before the bad record; the whole file is kept aside.
    QFile::remove(backup);
    // The backup is removed so the later comparison sees a copy made by this save. The collection
    // is emptied so the corrupt load starts from nothing.
    artists.clear();
    const QByteArray corrupt = TFixtures::readBytes(TFixtures::path(QStringLiteral("artists-short-count.rea")));
    TFixtures::writeBytes(file, corrupt);
    // Corrupt keeps the artists read before the bad record. Saving writes those two and moves the
    // whole corrupt file to the backup path.
    EXPECT_EQ(database.load(), TArtistFile::ReadStatus::Corrupt);
    ASSERT_TRUE(database.save());
    EXPECT_EQ(TFixtures::readBytes(backup), corrupt);
    TArtistCollection reread;
    TArtistFile(settings, prompts).read(reread, file);
    EXPECT_EQ(reread.count(), 2);
}

TEST_F(ArtistDatabaseTest, LoadOffersToHighlightTheBadPictureLinks)
{
    // The picture path points into the temporary folder, where no such file is created, so the
    // link is invalid when the file is loaded.
    auto artist = std::make_unique<TArtist>(settings);
    artist->SetLastName(QStringLiteral("Kubrick"));
    artist->Pictures.assign({dir.filePath(QStringLiteral("lost.jpg"))});
    TArtistCollection source;
    source.add(std::move(artist));
    TArtistFile(settings, prompts).write(source, settings.artistDatabase(), false);

    // The Yes answer to the load-time question switches the collection to highlight mode 1,
    // colours the artist with the bad link and notifies the window that bad links are shown.
    prompts.expect({TPromptAnswer::Yes});
    database.load();
    EXPECT_EQ(artists.HighlightMode, 1);
    EXPECT_EQ(artists.at(0)->StateStyle.Color, 13408767);
    EXPECT_TRUE(services.calls.contains(QStringLiteral("badLinks 1")));

    // Emptied so the second load starts as the first did; with NoWarning set, no second question
    // is asked and the count stays one.
    artists.clear();
    settings.NoWarning = true;
    database.load();
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(ArtistDatabaseTest, CreateFromMovieAddsOrCompletesArtists)
{
    // Director and actor creation are on while the composer and other-artist settings stay off, so
    // only entries matched by those two settings create artists.
    settings.AutomaticDirectorCreation = true;
    settings.AutomaticActorCreation = true;
    // Matching is case-insensitive: the entry "Sellers Peter" finds this artist, which keeps its
    // own spelling and gains the Producer role.
    TArtist *existing = addArtist(QStringLiteral("SELLERS"), QStringLiteral("peter"));
    // The entry with nickname Arletty finds this artist, whose last name is Arletty. The artist
    // then takes the entry's last and first names and keeps Arletty as nickname.
    TArtist *byDisplay = addArtist(QStringLiteral("Arletty"));
    // The entry whose last name alone is "La Moreau" finds this artist through its nickname and
    // adds the Screenwriter role without changing the names.
    TArtist *byNick = addArtist(QStringLiteral("Moreau"), QStringLiteral("Jeanne"), QStringLiteral("La Moreau"));
    const TMovie *movie = addMovie(
        QStringLiteral("Film"), {QStringLiteral("Kubrick"), QStringLiteral("Stanley")},
        {{QStringLiteral("Sellers"), QStringLiteral("Peter"), {}, QStringLiteral("Producteur"), {}},
         {QStringLiteral("Bathiat"), QStringLiteral("Léonie"), QStringLiteral("Arletty"), QStringLiteral("acteur"), {}},
         {QStringLiteral("La Moreau"), {}, {}, QStringLiteral("Scénariste"), {}},
         {QStringLiteral("Hayden"), QStringLiteral("Sterling"), {}, QStringLiteral("Acteur"), QStringLiteral("Ripper")},
         {QStringLiteral("Bacri"), QStringLiteral("Jean-Pierre"), {}, QStringLiteral("Compositeur"), {}},
         {QStringLiteral("Ardant"), QStringLiteral("Fanny"), {}, QStringLiteral("Actrice"), {}},
         {{}, {}, {}, QStringLiteral("Acteur"), {}}});
    // New artists are appended after the existing ones: the director first, then Hayden from the
    // actor entry. The composer and "Actrice" entries and the all-empty entry create nothing.
    database.createFromMovie(*movie);

    EXPECT_EQ(names(), (QStringList{QStringLiteral("SELLERS peter"), QStringLiteral("Arletty"),
                                    QStringLiteral("La Moreau"), QStringLiteral("Kubrick Stanley"),
                                    QStringLiteral("Hayden Sterling")}))
        << "no composer or other artist is created while their settings are off";
    EXPECT_TRUE(existing->Producer()) << "an existing artist gains its role whatever the settings say";
    EXPECT_EQ(byDisplay->LastName(), QStringLiteral("Bathiat")) << "an artist known by the nickname alone takes the names";
    EXPECT_EQ(byDisplay->NickName(), QStringLiteral("Arletty"));
    EXPECT_TRUE(byDisplay->Actor());
    EXPECT_TRUE(byNick->Screenwriter()) << "a last name alone finds the artist of that nickname";
    EXPECT_EQ(byNick->LastName(), QStringLiteral("Moreau"));
    EXPECT_TRUE(artists.at(3)->Director());
    EXPECT_TRUE(artists.at(4)->Actor());
    // The whole call ends with one refill and no selection.
    EXPECT_EQ(services.calls, QStringList{QStringLiteral("changed 0")});

    // "Actrice" is no role word: it creates an artist only with the other-artists setting, and
    // sets no flag.
    settings.AutomaticOtherCreation = true;
    // The second argument false leaves the refill to the caller, so the log keeps its single
    // entry.
    database.createFromMovie(*movie, false);
    TArtist *ardant = artists.findByDisplayName(QStringLiteral("ardant fanny"));
    ASSERT_NE(ardant, nullptr);
    // Role flags are read by column number; every column from Director to Producer must be off for
    // the artist created through the other-artists setting.
    for (int c = ArtistCol::Director; c <= ArtistCol::Producer; ++c)
        EXPECT_FALSE(ardant->roleFlag(c));
    EXPECT_EQ(services.calls.size(), 1) << "no refill when the caller refills";
}

TEST_F(ArtistDatabaseTest, CreateFromMovieRunsOnlyWhenAskedFor)
{
    // Each row sets the creation switches, builds a movie directed by Tati with an actor entry
    // Tati and a "Figurant" entry Dubois, and counts the artists created.
    const struct
    {
        const char *what;
        bool artistMode, director, actor, other, fill;
        int created;
    } cases[] = {
        {"artist database off", false, true, true, true, false, 0},
        {"other artists alone", true, false, false, true, false, 0},
        {"actors", true, false, true, false, false, 1},
        {"every role", true, true, true, true, false, 2},
        {"empty names filled with the replacement text", true, true, true, true, true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Artists are cleared per row, but settings carry over, so each row sets every switch it
        // relies on.
        artists.clear();
        settings.ArtistMode = c.artistMode;
        settings.AutomaticDirectorCreation = c.director;
        settings.AutomaticActorCreation = c.actor;
        settings.AutomaticOtherCreation = c.other;
        settings.ReplaceEmptyFields = c.fill;
        TMovieCollection one;
        auto movie = std::make_unique<TMovie>(settings);
        // In the fill row, empty fields hold the replacement string, as they would once
        // ReplaceEmptyFields had filled them. The director, made only of that text, counts as no
        // name, and the row still yields the two entry artists.
        const QString none = c.fill ? settings.ReplacementString : QString();
        movie->SetLastName(c.fill ? none : QStringLiteral("Tati"));
        movie->SetFirstName(none);
        movie->SetNickName(none);
        // Each pair is a last name and a role word; the first and nick fields of every entry are
        // the same empty or replacement value.
        for (const auto &[last, role] : {std::pair{"Tati", "Acteur"}, std::pair{"Dubois", "Figurant"}}) {
            movie->ArtistLastNames.add(QString::fromUtf8(last));
            movie->ArtistFirstNames.add(none);
            movie->ArtistNickNames.add(none);
            movie->ArtistRoles.add(QString::fromUtf8(role));
            movie->ArtistCharacters.add(QString());
        }
        database.createFromMovie(*movie);
        // On failure the created names are printed joined by '|'.
        EXPECT_EQ(artists.count(), c.created) << names().join(u'|').toStdString();
    }
}

TEST_F(ArtistDatabaseTest, FillFromMoviesNeedsTheDirectorSetting)
{
    addMovie(QStringLiteral("A"), {QStringLiteral("Tati"), QStringLiteral("Jacques")},
             {{QStringLiteral("Tati"), QStringLiteral("Jacques"), {}, QStringLiteral("Acteur"), QStringLiteral("Hulot")}});
    addMovie(QStringLiteral("B"), {QStringLiteral("Varda"), QStringLiteral("Agnès")});
    // Actor creation alone is not enough: fillFromMovies creates nothing until director creation
    // is on.
    settings.AutomaticActorCreation = true;
    database.fillFromMovies();
    EXPECT_TRUE(artists.isEmpty());

    settings.AutomaticDirectorCreation = true;
    database.fillFromMovies();
    // Tati, director of A and actor in it, becomes one artist with both roles. Varda, a director
    // with no entries, is second. The whole fill sends one refill notification.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Tati Jacques"), QStringLiteral("Varda Agnès")}));
    EXPECT_TRUE(artists.at(0)->Director());
    EXPECT_TRUE(artists.at(0)->Actor());
    EXPECT_EQ(services.calls, QStringList{QStringLiteral("changed 0")});
}

TEST_F(ArtistDatabaseTest, PurgeRemovesArtistsWithoutDataAndTheirReferences)
{
    // Purge treats a role flag or a link alone as no data, so Roles and Link are removed, while
    // comments, pictures, dates and places each keep an artist.
    addArtist(QStringLiteral("Roles"))->SetActor(true);
    addArtist(QStringLiteral("Comment"))->SetComments(QStringLiteral("x"));
    addArtist(QStringLiteral("Link"))->Links.add(QStringLiteral("http://x"));
    addArtist(QStringLiteral("Picture"))->Pictures.add(QStringLiteral("p.jpg"));
    addArtist(QStringLiteral("Date"))->SetDeathDate(QStringLiteral("2000"));
    addArtist(QStringLiteral("Place"))->SetBirthPlace(QStringLiteral("Lyon"));
    EXPECT_EQ(database.purge(), 2);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Comment"), QStringLiteral("Picture"), QStringLiteral("Date"),
                                    QStringLiteral("Place")}));
    // References are cleared in the reverse of insertion order, Link before Roles, each before any
    // removal, followed by one "removed" notification and no question.
    EXPECT_EQ(services.calls,
              (QStringList{QStringLiteral("clear Link"), QStringLiteral("clear Roles"), QStringLiteral("removed")}));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ArtistDatabaseTest, DeleteAsksThenClearsTheLoanReferencesFirst)
{
    TArtist *a = addArtist(QStringLiteral("Tati"));
    TArtist *b = addArtist(QStringLiteral("Varda"));
    addArtist(QStringLiteral("Demy"));

    // No to the first question leaves all three artists. Yes to the second deletes.
    prompts.expect({TPromptAnswer::No, TPromptAnswer::Yes});
    database.deleteArtists({b});
    EXPECT_EQ(artists.count(), 3);
    // The duplicate pointer is counted once, so the question names two entries and lists them in
    // the order given.
    database.deleteArtists({a, b, a});
    // The single and plural questions differ in wording, and both end with the names after two
    // CRLF pairs.
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("Souhaitez-vous effacer cette entrée de la base des artistes ?\r\n\r\nVarda"),
                           QStringLiteral("Souhaitez-vous effacer les 2 entrées de la base des artistes ?\r\n\r\nTati\r\nVarda")}));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Demy")});
    EXPECT_EQ(services.calls, (QStringList{QStringLiteral("clear Tati"), QStringLiteral("clear Varda"),
                                           QStringLiteral("removed")}));

    services.calls.clear();
    // Rebuilding the artist's movies from Lola makes artistMovies non-empty, so the later check
    // proves deleteAll empties it.
    addMovie(QStringLiteral("Lola"), {QStringLiteral("Demy")});
    artistMovies.rebuild({artists.at(0)}, movies);
    prompts.expect({TPromptAnswer::No, TPromptAnswer::Yes});
    // The first deleteAll is refused with No; the second is accepted and clears all references
    // once, before the collection is emptied.
    database.deleteAll();
    EXPECT_EQ(artists.count(), 1);
    database.deleteAll();
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("Tous les artistes seront irrémédiablement effacés. Voulez-vous continuer ?"));
    EXPECT_TRUE(artists.isEmpty());
    EXPECT_TRUE(artistMovies.isEmpty());
    EXPECT_EQ(services.calls,
              (QStringList{QStringLiteral("clearAll 1"), QStringLiteral("movies"), QStringLiteral("removed")}));
}

TEST_F(ArtistDatabaseTest, ModifyingSeveralArtistsKeepsWhatWasLeftMixed)
{
    // The three artists share the director flag and differ in birth place, the actor flag, bold
    // and pictures, so the merged view has both shared and mixed values.
    const QStringList places = {QStringLiteral("Lyon"), QStringLiteral("Nice"), QStringLiteral("Brest")};
    QList<TArtist *> selected;
    for (int i = 0; i < 3; ++i) {
        TArtist *artist = addArtist(QStringLiteral("Artiste %1").arg(i));
        artist->SetBirthPlace(places.at(i));
        artist->SetActor(i == 1);
        artist->SetDirector(true);
        artist->Pictures.assign({QStringLiteral("p%1.jpg").arg(i)});
        artist->UserStyle.FontBold = i == 2;
        selected.append(artist);
    }
    EXPECT_EQ(TArtistDatabase::editTitle(3), QStringLiteral("Modification des artistes"));
    EXPECT_EQ(TArtistDatabase::editTitle(1), QStringLiteral("Modification de l'artiste"));
    EXPECT_EQ(TArtistDatabase::addTitle(), QStringLiteral("Ajout d'un nouvel artiste"));

    // Text fields that differ show "...", including the last names "Artiste 0/1/2". A role gets a
    // mixed mark only when it differs, so Actor is marked and Director is not.
    std::unique_ptr<TArtist> working = database.mergedView(selected);
    EXPECT_EQ(working->BirthPlace(), QStringLiteral("..."));
    EXPECT_EQ(working->LastName(), QStringLiteral("..."));
    EXPECT_TRUE(working->MixedMarks.role(ArtistCol::Actor));
    EXPECT_FALSE(working->MixedMarks.role(ArtistCol::Director));

    // The colour button asks first while the styles differ; its style dialog then clears the mark.
    prompts.expect({TPromptAnswer::No});
    EXPECT_FALSE(database.confirmStyleChange(*working, 3));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("La modification des couleurs s'appliquera à l'ensemble des "
                                                     "artistes sélectionnés. Voulez-vous continuer ?"));

    settings.ReplaceEmptyFields = true;
    working->SetNationality(QStringLiteral("Française"));
    working->SetDirector(false);
    working->UserStyle.FontItalic = true;
    working->Pictures.assign({QStringLiteral("nouvelle.jpg")});
    // With the third argument true, the picture lists stay as they were, as the failure message on
    // pictures notes. Fields still "..." keep each artist's value, and a field left empty is
    // filled with the replacement text.
    database.modify(selected, *working, true, false);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TArtist &a = *selected.at(i);
        EXPECT_EQ(a.LastName(), QStringLiteral("Artiste %1").arg(i));
        EXPECT_EQ(a.BirthPlace(), places.at(i));
        EXPECT_EQ(a.Nationality(), QStringLiteral("Française"));
        EXPECT_EQ(a.DeathPlace(), QStringLiteral("--")) << "an empty box is filled";
        // Comments are left empty even with ReplaceEmptyFields on.
        EXPECT_EQ(a.Comments(), QString()) << "comments are taken as typed";
        EXPECT_FALSE(a.Director());
        EXPECT_EQ(a.Actor(), i == 1) << "a grey role box changes nothing";
        EXPECT_EQ(a.UserStyle.FontBold, i == 2) << "the style stays while it is mixed";
        EXPECT_EQ(a.Pictures.items(), QStringList{QStringLiteral("p%1.jpg").arg(i)}) << "the panel stayed mixed";
    }
    // One edit sends a refill selecting the three artists, a movie-side update, then a reference
    // refresh, in that order.
    EXPECT_EQ(services.calls, (QStringList{QStringLiteral("changed 3"), QStringLiteral("movies"),
                                           QStringLiteral("refreshReferences")}));

    // With the style mark cleared and the third argument false, the italic flag and the working
    // picture list are applied to the single artist.
    working->MixedMarks.Style = false;
    database.modify({selected.at(0)}, *working, false, false);
    EXPECT_TRUE(selected.at(0)->UserStyle.FontItalic);
    EXPECT_EQ(selected.at(0)->Pictures.items(), QStringList{QStringLiteral("nouvelle.jpg")});
}

TEST_F(ArtistDatabaseTest, RenamingIsCarriedIntoTheMoviesArtistEntries)
{
    TArtist *artist = addArtist(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    TArtist *other = addArtist(QStringLiteral("Dupont"), QStringLiteral("Paul"));
    // The movie has three entries: an unrelated one, a case-different spelling of Jean Dupont, and
    // Paul Dupont, who shares only the last name.
    TMovie *movie = addMovie(QStringLiteral("Film"), {QStringLiteral("Dupont"), QStringLiteral("Jean")},
                             {{QStringLiteral("Martin"), QStringLiteral("Léa"), {}, QStringLiteral("Acteur"), {}},
                              {QStringLiteral("DUPONT"), QStringLiteral("jean"), {}, QStringLiteral("Acteur"), {}},
                              {QStringLiteral("Dupont"), QStringLiteral("Paul"), {}, QStringLiteral("Acteur"), {}}});

    std::unique_ptr<TArtist> working = database.mergedView({artist});
    working->SetLastName(QStringLiteral("Durand"));
    // The rename reaches only the entry matching both names, ignoring case. That entry also takes
    // the artist's spelling of the first name, "Jean" for "jean". The director fields are left
    // alone.
    database.modify({artist}, *working, false, false);
    EXPECT_EQ(movie->ArtistLastNames.items(),
              (QStringList{QStringLiteral("Martin"), QStringLiteral("Durand"), QStringLiteral("Dupont")}));
    EXPECT_EQ(movie->ArtistFirstNames.items(),
              (QStringList{QStringLiteral("Léa"), QStringLiteral("Jean"), QStringLiteral("Paul")}));
    EXPECT_EQ(movie->LastName(), QStringLiteral("Dupont")) << "director fields stay";
    // Carrying a rename into movie entries marks the database as modified.
    EXPECT_TRUE(settings.databaseModified);

    // Several artists renamed at once: a name left mixed is not carried.
    working = database.mergedView({artist, other});
    EXPECT_EQ(working->FirstName(), QStringLiteral("..."));
    working->SetLastName(QStringLiteral("Dubois"));
    database.modify({artist, other}, *working, false, false);
    EXPECT_EQ(artist->DisplayName(), QStringLiteral("Dubois Jean"));
    EXPECT_EQ(other->DisplayName(), QStringLiteral("Dubois Paul"));
    EXPECT_EQ(movie->ArtistLastNames.items(),
              (QStringList{QStringLiteral("Martin"), QStringLiteral("Dubois"), QStringLiteral("Dubois")}));
    EXPECT_EQ(movie->ArtistFirstNames.items(),
              (QStringList{QStringLiteral("Léa"), QStringLiteral("Jean"), QStringLiteral("Paul")}));
}

TEST_F(ArtistDatabaseTest, AddTakesTheDialogValues)
{
    // The added artist is coloured because highlight mode 2 marks artists that no movie names, as
    // the statistics test also shows.
    settings.ReplaceEmptyFields = true;
    artists.HighlightMode = 2;
    TArtist edited(settings);
    edited.SetLastName(QStringLiteral("Tati"));
    edited.SetActor(true);
    edited.UserStyle.FontBold = true;
    edited.Links.assign({QStringLiteral("http://tati")});
    // add copies the dialog's names, roles, style and links into a new artist. The empty first
    // name becomes the replacement text, while comments stay empty.
    TArtist *added = database.add(edited);
    EXPECT_EQ(added->FirstName(), QStringLiteral("--"));
    EXPECT_EQ(added->Comments(), QString());
    EXPECT_TRUE(added->Actor());
    EXPECT_TRUE(added->UserStyle.FontBold);
    EXPECT_EQ(added->Links.items(), QStringList{QStringLiteral("http://tati")});
    EXPECT_EQ(added->StateStyle.Color, 10932991) << "no movie names it";
    // Adding sends exactly one notification, naming the new artist.
    EXPECT_EQ(services.calls, QStringList{QStringLiteral("added Tati")});
}

TEST_F(ArtistDatabaseTest, EditChecksRefuseBadDates)
{
    // Accepted forms are a full day/month/year date, a year alone, an empty field, the replacement
    // text and the mixed marker. Each rejected row shows exactly one message.
    const struct
    {
        const char *birth, *death;
        const char *message; // nullptr: accepted
    } cases[] = {
        {"12/05/1950", "01/05/2000", nullptr},
        {"1950", "", nullptr},
        {"", "--", nullptr},
        {"...", "...", nullptr},
        {"vers 1950", "", "Le format de la date de naissance est incorrect (vers 1950)."},
        {"1950", "31/02/2000", "La format de la date du décès est incorrect (31/02/2000)."},
        {"12/05/1950", "11/05/1950", "La date du décès est antérieure à celle de naissance."},
        {"16/06/2024", "", "La date de naissance est dans le futur."},
        {"15/06/2024", "16/06/2024", "La date du décès est dans le futur."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.birth);
        // The recorded prompts are cleared per row, so each row's text list holds only its own
        // message.
        prompts.shown.clear();
        TArtist edited(settings);
        edited.SetBirthDate(QString::fromUtf8(c.birth));
        edited.SetDeathDate(QString::fromUtf8(c.death));
        // checkEdit returns true exactly when no message is shown.
        EXPECT_EQ(database.checkEdit(edited), c.message == nullptr);
        EXPECT_EQ(prompts.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    }
}

TEST_F(ArtistDatabaseTest, RepairPictureLinksLooksInTheChosenFolder)
{
    const QString found = touch(QStringLiteral("Images/a.jpg"));
    const QString present = touch(QStringLiteral("b.jpg"));
    TArtist *artist = addArtist(QStringLiteral("Tati"));
    // Three links: one whose file exists only under Images, one already present, and one found
    // nowhere.
    artist->Pictures.assign({QStringLiteral("/ailleurs/a.jpg"), present, QStringLiteral("/ailleurs/c.jpg")});

    // The first repair is cancelled at the folder question. The second answers No, and the folder
    // picker returns nothing, so no link changes.
    prompts.expect({TPromptAnswer::Cancel, TPromptAnswer::No, TPromptAnswer::No});
    database.repairPictureLinks();
    prompts.expectFolder(std::nullopt);
    database.repairPictureLinks();
    EXPECT_EQ(artist->Pictures.at(0), QStringLiteral("/ailleurs/a.jpg"));

    // The third repair answers No and picks Images, which becomes the picture folder with a
    // trailing separator. Links are rebuilt by file name in that folder.
    prompts.expectFolder(dir.filePath(QStringLiteral("Images")));
    database.repairPictureLinks();
    EXPECT_EQ(settings.ArtistPictureFolder, dir.filePath(QStringLiteral("Images/")));
    EXPECT_EQ(artist->Pictures.items(), (QStringList{found, present, QStringLiteral("/ailleurs/c.jpg")}));
    // The report counts one link converted, one that could not be, and one already correct,
    // matching the three links above.
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Nombre de liens correctement convertis = 1\r\n"
                                                     "Nombre de liens ne pouvant être convertis = 1\r\n"
                                                     "Nombre de liens déjà conforme = 1"));
    // The first question quotes the current picture folder, which SetUp set to the program folder.
    EXPECT_TRUE(prompts.texts().first().startsWith(
        QStringLiteral("Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement "
                       "configuré (%1) ?\r\n")
            .arg(settings.programFolder)));
}

TEST_F(ArtistDatabaseTest, DeletingPictureLinksReportsTheCount)
{
    const QString present = touch(QStringLiteral("a.jpg"));
    TArtist *a = addArtist(QStringLiteral("A"));
    TArtist *b = addArtist(QStringLiteral("B"));
    a->Pictures.assign({present, QStringLiteral("/x/1.jpg"), QString()});
    b->Pictures.assign({QStringLiteral("/x/2.jpg")});
    // Mode 1 colours artists with invalid picture links, so b, whose only link is missing, is
    // coloured at once.
    database.setHighlightMode(1);
    EXPECT_EQ(b->StateStyle.Color, 13408767);

    // Answers in order: refuse the first invalid-link deletion, accept the second and third, then
    // accept deleting all links.
    prompts.expect({TPromptAnswer::No, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes});
    database.deleteInvalidPictureLinks();
    EXPECT_EQ(a->Pictures.count(), 3);
    database.deleteInvalidPictureLinks();
    // The two missing files are removed, one from each artist. The existing file and the empty
    // entry are kept, and b's colour returns to the window colour.
    EXPECT_EQ(a->Pictures.items(), (QStringList{present, QString()})) << "empty entries stay";
    EXPECT_TRUE(b->Pictures.isEmpty());
    EXPECT_EQ(b->StateStyle.Color, TColors::clWindow) << "colours follow in highlight mode 1";
    // A third run finds nothing invalid and reports that no link was destroyed. Deleting all links
    // then removes a's two remaining entries, the empty one included.
    database.deleteInvalidPictureLinks();
    database.deleteAllPictureLinks();
    EXPECT_TRUE(a->Pictures.isEmpty());
    // mid(1) skips the first question, answered No, which showed no report.
    EXPECT_EQ(prompts.texts().mid(1),
              (QStringList{
                  QStringLiteral("Etes-vous certain de vouloir supprimer l'ensemble des liens invalides de la base ?"),
                  QStringLiteral("2 liens ont été détruit"),
                  QStringLiteral("Etes-vous certain de vouloir supprimer l'ensemble des liens invalides de la base ?"),
                  QStringLiteral("Aucun lien n'a été détruit"),
                  QStringLiteral("Etes-vous certain de vouloir supprimer l'ensemble des liens de la base ?"),
                  QStringLiteral("2 liens ont été détruit")}));
    // With one link left, the report uses the singular wording.
    a->Pictures.add(QStringLiteral("/x/3.jpg"));
    prompts.expect({TPromptAnswer::Yes});
    database.deleteAllPictureLinks();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Un lien a été détruit"));
}

TEST_F(ArtistDatabaseTest, MovingPicturesAsksAndFollowsSharedFiles)
{
    const QString oldFolder = dir.filePath(QStringLiteral("old"));
    const QString newFolder = dir.filePath(QStringLiteral("new"));
    QDir().mkpath(newFolder);
    const QString shared = touch(QStringLiteral("old/shared.jpg"));
    const QString own = touch(QStringLiteral("old/own.jpg"));
    const QString already = touch(QStringLiteral("new/there.jpg"));
    TArtist *a = addArtist(QStringLiteral("A"));
    TArtist *b = addArtist(QStringLiteral("B"));
    a->Pictures.assign({shared, own, QStringLiteral("/x/lost.jpg")});
    b->Pictures.assign({already, shared});

    // These two folder strings differ only by a trailing separator and letter case. The call
    // returns true before any answer is queued.
    EXPECT_TRUE(database.movePictures(newFolder + QLatin1Char('/'), newFolder.toUpper()));
    // Cancel makes the move return false. No returns true but moves nothing, so a's first link
    // still points into the old folder. Yes performs the move.
    prompts.expect({TPromptAnswer::Cancel, TPromptAnswer::No, TPromptAnswer::Yes});
    EXPECT_FALSE(database.movePictures(oldFolder, newFolder));
    EXPECT_TRUE(database.movePictures(oldFolder, newFolder));
    EXPECT_EQ(a->Pictures.at(0), shared);
    EXPECT_TRUE(database.movePictures(oldFolder, newFolder));
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Vous venez de modifier l'emplacement des images associées aux "
                                                      "artistes. Souhaitez vous déplacer les 3 images de la base "
                                                      "courante vers le nouvel emplacement ?"));
    // Both artists' links to the shared file follow it to the new folder. The link to a missing
    // file is left as it was, and the report counts two moved images.
    const QString movedShared = newFolder + QStringLiteral("/shared.jpg");
    EXPECT_EQ(a->Pictures.items(),
              (QStringList{movedShared, newFolder + QStringLiteral("/own.jpg"), QStringLiteral("/x/lost.jpg")}));
    EXPECT_EQ(b->Pictures.items(), (QStringList{already, movedShared})) << "a shared picture is followed";
    EXPECT_TRUE(QFile::exists(movedShared));
    EXPECT_FALSE(QFile::exists(shared));
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("Opération terminée. 2 images ont été déplacées dans le nouvel emplacement (%1)")
                  .arg(newFolder));

    // Nothing left outside the new folder: nothing is asked.
    EXPECT_TRUE(database.movePictures(oldFolder, newFolder));
}

TEST_F(ArtistDatabaseTest, StatisticsAndTheArtistsWithoutMovie)
{
    // Two directors, one actor and no composer. Varda directs nothing in the movie list, so she is
    // the one artist without a movie.
    addArtist(QStringLiteral("Tati"), QStringLiteral("Jacques"))->SetDirector(true);
    addArtist(QStringLiteral("Bathiat"), QStringLiteral("Léonie"), QStringLiteral("Arletty"))->SetActor(true);
    TArtist *alone = addArtist(QStringLiteral("Varda"), QStringLiteral("Agnès"));
    alone->SetDirector(true);
    // The director "TATI jacques" matches Tati case-insensitively, and an entry with only the
    // nickname "arletty" matches Bathiat.
    addMovie(QStringLiteral("Playtime"), {QStringLiteral("TATI"), QStringLiteral("jacques")},
             {{QString(), QString(), QStringLiteral("arletty"), QStringLiteral("Actrice"), QString()}});

    EXPECT_EQ(database.countByRole(ArtistRole::Director), 2);
    EXPECT_EQ(database.countByRole(ArtistRole::Actor), 1);
    EXPECT_EQ(database.countByRole(ArtistRole::Composer), 0);
    EXPECT_EQ(database.countWithoutMovie(), 1);
    // The display-name lookup ignores case, accented letters included, and needs the whole name:
    // "Varda" alone finds nothing.
    EXPECT_EQ(database.findByDisplayName(QStringLiteral("VARDA AGNÈS")), alone);
    EXPECT_EQ(database.findByDisplayName(QStringLiteral("Varda")), nullptr);

    // Mode 2 colours only the artist without a movie. Mode 0 resets colours to clNone.
    database.setHighlightMode(2);
    EXPECT_EQ(artists.at(0)->StateStyle.Color, TColors::clWindow);
    EXPECT_EQ(artists.at(1)->StateStyle.Color, TColors::clWindow);
    EXPECT_EQ(alone->StateStyle.Color, 10932991);
    database.setHighlightMode(0);
    EXPECT_EQ(alone->StateStyle.Color, TColors::clNone);
}

TEST_F(ArtistDatabaseTest, TheArtistsMoviesShowTheirRoleAndCharacter)
{
    TArtist *tati = addArtist(QStringLiteral("Tati"), QStringLiteral("Jacques"));
    TArtist *arletty = addArtist(QStringLiteral("Bathiat"), QStringLiteral("Léonie"), QStringLiteral("Arletty"));
    addArtist(QStringLiteral("Autre"));
    TMovie *playtime = addMovie(QStringLiteral("Playtime"), {QStringLiteral("Tati"), QStringLiteral("Jacques")},
                                {{QStringLiteral("Dubois"), QString(), QString(), QStringLiteral("Acteur"),
                                  QStringLiteral("Giffard")}});
    addMovie(QStringLiteral("Hulot"), {QStringLiteral("Autre")},
             {{QStringLiteral("Bathiat"), QStringLiteral("Léonie"), QStringLiteral("Arletty"),
               QStringLiteral("Actrice"), QStringLiteral("Garance")},
              {QStringLiteral("TATI"), QStringLiteral("JACQUES"), QString(), QStringLiteral("Acteur"),
               QStringLiteral("M. Hulot")}});
    addMovie(QStringLiteral("Sans"), {QStringLiteral("Autre")});

    // update returns true when it rebuilds. There is one row per appearance of a selected artist:
    // Tati as Playtime's director, then Tati and Arletty as entries of Hulot. "Sans" names none of
    // them.
    EXPECT_TRUE(artistMovies.update({tati, arletty}, movies, artists.count()));
    ASSERT_EQ(artistMovies.count(), 3);
    const struct
    {
        const char *title, *role, *character;
    } expected[] = {{"Playtime", "", ""}, {"Hulot", "Acteur", "M. Hulot"}, {"Hulot", "Actrice", "Garance"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TMovie &copy = *artistMovies.at(i);
        EXPECT_EQ(copy.Title(), QString::fromUtf8(expected[i].title));
        EXPECT_EQ(copy.displayText(MovieCol::ArtistRole), QString::fromUtf8(expected[i].role));
        EXPECT_EQ(copy.displayText(MovieCol::ArtistCharacter), QString::fromUtf8(expected[i].character));
        EXPECT_NE(copy.SourceMovie, nullptr);
    }
    EXPECT_EQ(artistMovies.at(0)->SourceMovie, playtime);

    // The same selection gives false and keeps the rows. refreshFromSources copies the new title
    // from the source movie, while each row keeps its own role and character.
    EXPECT_FALSE(artistMovies.update({tati, arletty}, movies, artists.count())) << "same names: nothing rebuilt";
    playtime->SetTitle(QStringLiteral("Play Time"));
    artistMovies.refreshFromSources();
    EXPECT_EQ(artistMovies.at(0)->Title(), QStringLiteral("Play Time"));
    EXPECT_EQ(artistMovies.at(0)->displayText(MovieCol::ArtistRole), QString());
    EXPECT_EQ(artistMovies.at(1)->displayText(MovieCol::ArtistCharacter), QStringLiteral("M. Hulot"));

    // A different selection rebuilds the rows. After reset, even the same selection rebuilds
    // again.
    EXPECT_TRUE(artistMovies.update({arletty}, movies, artists.count()));
    EXPECT_EQ(artistMovies.count(), 1);
    artistMovies.reset();
    EXPECT_TRUE(artistMovies.update({arletty}, movies, artists.count()));
}

TEST_F(ArtistDatabaseTest, NameCompletionFillsTheOtherBoxes)
{
    addArtist(QStringLiteral("Tati"), QStringLiteral("Jacques"))->SetDirector(true);
    addArtist(QStringLiteral("Bathiat"), QStringLiteral("Léonie"), QStringLiteral("Arletty"))->SetActor(true);
    // The movie has no director and two entries. The Tati Sophie entry, a producer, differs in
    // first name from the Tati Jacques artist, so the role picker has two Tati candidates.
    addMovie(QStringLiteral("Film"), {},
             {{QStringLiteral("Dubois"), QStringLiteral("Georges"), QStringLiteral("Jojo"), QStringLiteral("Acteur"), {}},
              {QStringLiteral("Tati"), QStringLiteral("Sophie"), {}, QStringLiteral("Producteur"), {}}});
    const TArtistNameCompletion completion(artists, movies);
    using Field = TArtistNameCompletion::Field;
    const auto names = [](const char *last, const char *first, const char *nick) {
        return TArtistNames{QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(nick)};
    };
    const struct
    {
        const char *what;
        Field typed;
        TArtistNames boxes;
        bool multi;
        int role;
        std::optional<TArtistNames> result;
    } cases[] = {
        {"last name of an artist", Field::LastName, names("TATI", "x", "y"), false, -1, names("TATI", "Jacques", "")},
        {"last name of a movie entry", Field::LastName, names("dubois", "", ""), false, -1,
         names("dubois", "Georges", "Jojo")},
        {"unknown, single form", Field::LastName, names("Inconnu", "x", "y"), false, -1, names("Inconnu", "", "")},
        {"unknown, several artists", Field::LastName, names("Inconnu", "x", "y"), true, -1, std::nullopt},
        {"first name while the last name is empty", Field::FirstName, names("", "léonie", ""), false, -1,
         names("Bathiat", "léonie", "Arletty")},
        {"first name while the last name is mixed", Field::FirstName, names("...", "Jacques", ""), true, -1,
         names("Tati", "Jacques", "")},
        {"first name after a last name", Field::FirstName, names("Tati", "Léonie", ""), false, -1, std::nullopt},
        {"nickname after a last name only", Field::NickName, names("Tati", "", "jojo"), false, -1,
         names("Dubois", "Georges", "jojo")},
        {"nickname after both names", Field::NickName, names("Tati", "Jacques", "Arletty"), false, -1, std::nullopt},
        {"picker: artists of the role", Field::LastName, names("Tati", "", ""), false, ArtistRole::Producer,
         names("Tati", "Sophie", "")},
        {"picker: any role", Field::LastName, names("Tati", "", ""), false, ArtistRole::Other,
         names("Tati", "Jacques", "")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(completion.complete(c.typed, c.boxes, c.multi, c.role), c.result);
    }
}

} // namespace
