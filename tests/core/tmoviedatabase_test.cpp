/*
 * Tests TMovieDatabase, the commands that create, open, merge, save, close, delete, duplicate and
 * transfer movie databases. It works on the fixture's settings, movie collection and scripted
 * prompts. It reaches loans, artists and borrowers only through TCatalogueServices, which here is
 * a recorder, so tests can check which of those calls were made and in what order. Real files are
 * written with TMovieFile into a temporary folder that also serves as the program and picture
 * folder, and TearDown fails any test that leaves a scripted answer unused.
 */
#include "tbackupcopy.h"
#include "tcatalogueservices.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlinescrambler.h"
#include "tloan.h"
#include "tmoviecollection.h"
#include "tmoviedatabase.h"
#include "tscriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records what the commands asked of the rest of the catalogue.
class TRecordingServices : public TCatalogueServices
{
public:
    void clearLoans() override { calls.append(QStringLiteral("clearLoans")); }
    void readLoans(const QString &path, bool add) override
    {
        // Only the file name and the add flag, as 0 or 1, are recorded, so expectations do not
        // depend on where the temporary folder is.
        calls.append(QStringLiteral("readLoans %1 %2").arg(QFileInfo(path).fileName()).arg(add));
    }
    // Returns true every time, so a save never stops because of loans.
    bool writeLoans(const QString &path) override
    {
        calls.append(QStringLiteral("writeLoans ") + QFileInfo(path).fileName());
        return true;
    }
    void deleteLoansOf(TMovie &movie) override { calls.append(QStringLiteral("deleteLoansOf ") + movie.Title()); }
    bool transferLoans(const QList<TMovie *> &movies, const QString &file, bool move) override
    {
        calls.append(QStringLiteral("transferLoans %1 %2 %3").arg(movies.size()).arg(QFileInfo(file).fileName()).arg(move));
        return true;
    }
    void writeArtists() override { calls.append(QStringLiteral("writeArtists")); }
    void writeBorrowers() override { calls.append(QStringLiteral("writeBorrowers")); }
    void linkArtists(TMovie &movie) override { calls.append(QStringLiteral("linkArtists ") + movie.Title()); }
    void movieRemoved(TMovie &movie) override { calls.append(QStringLiteral("removed ") + movie.Title()); }
    // While duplicateEdited is false it returns nullptr and no movie is added. Otherwise it copies
    // the source and adds " (copie)" to the title so the test can tell the edited copy apart.
    std::unique_ptr<TMovie> editDuplicate(const TMovie &source, TGrid *) override
    {
        if (!duplicateEdited)
            return nullptr;
        auto movie = std::make_unique<TMovie>(source.settings());
        movie->assign(source);
        movie->SetTitle(source.Title() + QStringLiteral(" (copie)"));
        return movie;
    }

    QStringList calls;
    bool duplicateEdited = true;
};

class MovieDatabaseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The program and picture folders point into the temporary folder, so relative names and
        // moved pictures stay inside it.
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.MoviePictureFolder = settings.programFolder;
        TClock::install(&clock);
    }
    void TearDown() override
    {
        TClock::install(nullptr);
        // Every answer queued with expect must be used by the end of the test.
        EXPECT_FALSE(prompts.answersLeft()) << "an expected question was not asked";
    }

    // The title is also used as the Id, so Ids are distinct whenever titles are.
    TMovie *addMovie(const QString &title, TMovieCollection &to)
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(title);
        movie->Id = title;
        return to.add(std::move(movie));
    }
    TMovie *addMovie(const QString &title) { return addMovie(title, movies); }

    // Writes a database of the given titles to a file of the temporary folder.
    QString writeDatabase(const QString &name, const QStringList &titles)
    {
        // The written collection carries its own settings, and quiet prompts keep the write's
        // messages out of the fixture's prompt record.
        TConfiguration own;
        own.programFolder = settings.programFolder;
        TMovieCollection other;
        other.Settings = &own;
        for (const QString &title : titles) {
            auto movie = std::make_unique<TMovie>(own);
            movie->SetTitle(title);
            movie->Id = title;
            other.add(std::move(movie));
        }
        const QString path = dir.filePath(name);
        TScriptedPrompts quiet;
        TMovieFile(settings, quiet).write(other, path, false, false);
        return path;
    }

    QStringList titles() const
    {
        QStringList result;
        for (const auto &movie : movies)
            result.append(movie->Title());
        return result;
    }

    QTemporaryDir dir;
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 30))};
    TConfiguration settings;
    TMovieCollection movies;
    TScriptedPrompts prompts;
    TRecordingServices services;
    // Declared last because members are built in declaration order, so settings, prompts, movies
    // and services exist before their references are taken here.
    TMovieDatabase database{settings, prompts, movies, services};
};

TEST_F(MovieDatabaseTest, SavePromptProtectsTheDatabase)
{
    const QString named = writeDatabase(QStringLiteral("named.FIL"), {QStringLiteral("A")});
    // Each case gives whether the database has a name and is modified, the answers to the save
    // question, the file picked in the save dialog if any, the expected result, and the question
    // text.
    const struct
    {
        bool hasName, modified;
        std::initializer_list<TPromptAnswer> answers;
        std::optional<QString> saveAs;
        bool result;
        const char *question;
    } cases[] = {
        {true, false, {}, {}, true, nullptr},
        {true, true, {TPromptAnswer::No}, {}, true, "Voulez vous sauvegarder la base actuelle (%1) ?"},
        {true, true, {TPromptAnswer::Cancel}, {}, false, "Voulez vous sauvegarder la base actuelle (%1) ?"},
        {true, true, {TPromptAnswer::Yes}, {}, true, "Voulez vous sauvegarder la base actuelle (%1) ?"},
        {false, false, {TPromptAnswer::Yes}, std::nullopt, false,
         "Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"},
        {false, false, {TPromptAnswer::Yes}, dir.filePath(QStringLiteral("new.FIL")), true,
         "Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"},
    };
    // One movie is in memory for every case; the unnamed cases ask to save even though the
    // database is not marked modified.
    addMovie(QStringLiteral("B"));
    for (const auto &c : cases) {
        prompts.shown.clear();
        settings.setMovieDatabase(c.hasName ? named : QString());
        settings.databaseModified = c.modified;
        prompts.expect(c.answers);
        // A dialog answer is queued only when an unnamed database is answered. nullopt cancels the
        // dialog, so savePrompt returns false even after Yes.
        if (c.answers.size() && !c.hasName)
            prompts.expectFile(c.saveAs);
        EXPECT_EQ(database.savePrompt(), c.result);
        if (c.question) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            const QString question = QString::fromUtf8(c.question);
            EXPECT_EQ(prompts.shown[0].text, c.hasName ? question.arg(named) : question);
        } else {
            EXPECT_TRUE(prompts.shown.empty());
        }
    }
    // The last case saved the one movie in memory to new.FIL.
    EXPECT_EQ(TMovieFile::readSummary(dir.filePath(QStringLiteral("new.FIL"))).count, 1);
}

TEST_F(MovieDatabaseTest, NewEmptiesTheDatabaseAndResetsItsHeader)
{
    // The database is named after an empty file and has a customised header, so the test can see
    // both being reset.
    settings.setMovieDatabase(writeDatabase(QStringLiteral("old.FIL"), {}));
    settings.Header.PublisherLabel = QStringLiteral("Éditeur");
    settings.Header.FlagLabel[0] = QStringLiteral("Vu");
    database.newDatabase();
    EXPECT_TRUE(settings.MovieDatabase.isEmpty());
    EXPECT_TRUE(settings.loanDatabase.isEmpty());
    EXPECT_EQ(settings.Header, TDatabaseHeader::newDatabase());
    // A new header gives the first flag a placeholder label.
    EXPECT_EQ(settings.Header.FlagLabel[0], QStringLiteral("à compléter"));
    EXPECT_TRUE(settings.databaseModified);
    EXPECT_TRUE(services.calls.contains(QStringLiteral("clearLoans")));
}

TEST_F(MovieDatabaseTest, OpenReadsTheMoviesAndTheirLoans)
{
    const QString path = writeDatabase(QStringLiteral("Films.FIL"), {QStringLiteral("A"), QStringLiteral("B")});
    // A movie already in memory must be replaced by the opened file, not kept.
    addMovie(QStringLiteral("vieux"));
    prompts.expectFile(path);
    // No answers the question about saving the unnamed database in memory, so the open goes ahead
    // without saving it.
    prompts.expect({TPromptAnswer::No});
    ASSERT_TRUE(database.openChosen());
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(settings.MovieDatabase, path);
    EXPECT_EQ(settings.RecentDatabases.first(), path);
    // Loans are read from the file with the same base name and the .PRE extension, with add 0
    // because the open replaces what was loaded.
    EXPECT_TRUE(services.calls.contains(QStringLiteral("readLoans Films.PRE 0")));
    EXPECT_FALSE(settings.databaseModified);
}

// A file handed over or chosen from the recent list that is gone is reported; the open database,
// its name and its changes stay.
TEST_F(MovieDatabaseTest, OpeningAMissingFileKeepsTheOpenDatabase)
{
    const QString path = writeDatabase(QStringLiteral("Films.FIL"), {QStringLiteral("A")});
    // The file is opened first so that there is a named database with a change to protect.
    ASSERT_TRUE(database.open(path));
    movies.at(0)->SetTitle(QStringLiteral("changé"));
    settings.databaseModified = true;
    const QString missing = QFileInfo(path).absolutePath() + QStringLiteral("/Absent.FIL");
    EXPECT_FALSE(database.openWithSavePrompt(missing));
    ASSERT_EQ(prompts.shown.size(), 1u) << "no save question for a file that cannot be opened";
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Le fichier %1 n'existe plus. Chargement impossible.").arg(missing));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("changé")});
    EXPECT_EQ(settings.MovieDatabase, path);
    EXPECT_TRUE(settings.databaseModified);
}

TEST_F(MovieDatabaseTest, MergeLeavesAnUnnamedModifiedDatabase)
{
    // Autre holds A and C and the open Mien holds A and B; merging adds only C, so the A read from
    // the other file is not added twice.
    const QString path = writeDatabase(QStringLiteral("Autre.FIL"), {QStringLiteral("A"), QStringLiteral("C")});
    settings.setMovieDatabase(writeDatabase(QStringLiteral("Mien.FIL"), {QStringLiteral("A"), QStringLiteral("B")}));
    addMovie(QStringLiteral("A"));
    addMovie(QStringLiteral("B"));
    prompts.expectFile(path);
    ASSERT_TRUE(database.merge());
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // After a merge the contents match no file, so the name is cleared and the database is marked
    // modified. The other file's loans are read with add 1 to join those already loaded.
    EXPECT_TRUE(settings.MovieDatabase.isEmpty());
    EXPECT_TRUE(settings.databaseModified);
    EXPECT_TRUE(services.calls.contains(QStringLiteral("readLoans Autre.PRE 1")));

    // Closing now asks the unnamed-database question, and Cancel stops the close.
    prompts.expect({TPromptAnswer::Cancel});
    EXPECT_FALSE(database.closeDatabases());
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"));
}

TEST_F(MovieDatabaseTest, SaveStopsWhenTheCountComparisonIsCancelled)
{
    // The file on disk holds two movies but memory holds one, so the save asks before shrinking
    // the file; Cancel stops it before any loan file is written.
    const QString path = writeDatabase(QStringLiteral("Films.FIL"), {QStringLiteral("A"), QStringLiteral("B")});
    settings.setMovieDatabase(path);
    addMovie(QStringLiteral("A"));
    prompts.expect({TPromptAnswer::Cancel});
    EXPECT_EQ(database.save(), TMovieDatabase::SaveResult::Cancelled);
    EXPECT_FALSE(services.calls.contains(QStringLiteral("writeLoans Films.PRE")));
    // No goes past the count question without writing the movies: loans are still written, the
    // result is NotSaved, and the file keeps its two movies.
    prompts.expect({TPromptAnswer::No});
    EXPECT_EQ(database.save(), TMovieDatabase::SaveResult::NotSaved);
    EXPECT_TRUE(services.calls.contains(QStringLiteral("writeLoans Films.PRE")));
    EXPECT_EQ(TMovieFile::readSummary(path).count, 2);
}

TEST_F(MovieDatabaseTest, SaveAsStoresARelativeNameWhenAsked)
{
    // LinksStorage 1 stores names relative to the program folder, written with a leading ./.
    settings.LinksStorage = 1;
    QDir(dir.path()).mkdir(QStringLiteral("Bases"));
    addMovie(QStringLiteral("A"));
    prompts.expectFile(dir.filePath(QStringLiteral("Bases/Films.FIL")));
    EXPECT_EQ(database.saveAs(), TMovieDatabase::SaveResult::Saved);
    EXPECT_EQ(settings.MovieDatabase, QStringLiteral("./Bases/Films.FIL"));
    // The loan database name follows the movie file, with the .PRE extension.
    EXPECT_EQ(settings.loanDatabase, QStringLiteral("./Bases/Films.PRE"));
    EXPECT_EQ(TMovieFile::readSummary(dir.filePath(QStringLiteral("Bases/Films.FIL"))).count, 1);
    EXPECT_FALSE(settings.databaseModified);
}

TEST_F(MovieDatabaseTest, ClosingSavesANamedDatabaseAndTheOtherFiles)
{
    // The database is named but never written, so closing saves it without asking, then writes
    // artists, loans and borrowers in that order.
    settings.setMovieDatabase(dir.filePath(QStringLiteral("Films.FIL")));
    addMovie(QStringLiteral("A"));
    settings.databaseModified = true;
    EXPECT_TRUE(database.closeDatabases());
    EXPECT_EQ(services.calls, (QStringList{QStringLiteral("writeArtists"), QStringLiteral("writeLoans Films.PRE"),
                                           QStringLiteral("writeBorrowers")}));
    EXPECT_EQ(TMovieFile::readSummary(settings.MovieDatabase).count, 1);
}

TEST_F(MovieDatabaseTest, AFileReadInPartKeepsItsOldCopyAtTheNextSave)
{
    // The count line of the movies holds no number: nothing is read, and the first save of the
    // emptied database keeps the whole file in the ".old" copy, even without the backup setting.
    settings.BackupDatabases = false;
    const QString path = writeDatabase(QStringLiteral("Films.FIL"), {QStringLiteral("A"), QStringLiteral("B")});
    // Splitting on LF leaves each line's CR in place, so the replacement line adds its CR back to
    // keep the file's line endings.
    QList<QByteArray> lines = TFixtures::readBytes(path).split('\n');
    lines[13] = ScrambleLine("deux") + '\r';
    const QByteArray damaged = lines.join('\n');
    TFixtures::writeBytes(path, damaged);
    // The open fails and reports film no 0, meaning no movie was read before the damage.
    EXPECT_FALSE(database.open(path));
    EXPECT_TRUE(movies.isEmpty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Le fichier %1 est corrompu (film no 0).").arg(path));
    addMovie(QStringLiteral("C"));
    settings.databaseModified = true;
    EXPECT_EQ(database.save(), TMovieDatabase::SaveResult::Saved);
    EXPECT_EQ(TMovieFile::readSummary(path).count, 1);
    EXPECT_EQ(TFixtures::readBytes(TBackupCopy::pathFor(path)), damaged);
}

TEST_F(MovieDatabaseTest, DeleteStopsAtALentMovieWhenTheAnswerIsNo)
{
    TLoan loan;
    loan.setCell(LoanCol::Borrower, QStringLiteral("Martin Léa"));
    loan.setCell(LoanCol::LoanDate, QStringLiteral("01/12/2026"));
    TMovie *first = addMovie(QStringLiteral("Un"));
    TMovie *second = addMovie(QStringLiteral("Deux"));
    TMovie *third = addMovie(QStringLiteral("Trois"));
    // Both lent movies share one loan, so a loan question would show the same borrower and date
    // for either.
    second->Loaned = third->Loaned = true;
    second->CurrentLoan = third->CurrentLoan = &loan;

    // Yes to deleting all three removes the first, which is not lent. The second's loan question
    // gets No, which stops the deletion and leaves the last two movies.
    prompts.expect({TPromptAnswer::Yes, TPromptAnswer::No});
    database.deleteMovies({first, second, third});
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Deux"), QStringLiteral("Trois")}));
    EXPECT_TRUE(settings.databaseModified);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Souhaitez-vous effacer les 3 entrées de la base des films ?\r\n\r\nUn\r\nDeux\r\nTrois"));
    EXPECT_EQ(prompts.shown[1].text, QStringLiteral("Ce film a été emprunté par Martin Léa le 01/12/2026. Voulez vous "
                                                    "continuer en effaçant également ce prêt ?"));

    prompts.shown.clear();
    // All answers the first loan question for every remaining lent movie, so both loans go through
    // deleteLoansOf with only two prompts shown.
    prompts.expect({TPromptAnswer::Yes, TPromptAnswer::All});
    database.deleteMovies({movies.at(0), movies.at(1)});
    EXPECT_TRUE(movies.isEmpty());
    EXPECT_EQ(prompts.shown.size(), 2u) << "All stops the loan questions";
    EXPECT_EQ(services.calls.filter(QStringLiteral("deleteLoansOf")).size(), 2);

    // The flag is reset so the next case can show that a refused deletion leaves it unchanged.
    settings.databaseModified = false;
    addMovie(QStringLiteral("Seul"));
    prompts.expect({TPromptAnswer::No});
    database.deleteMovies({movies.at(0)});
    // A single movie gets the singular wording followed by its title.
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Souhaitez-vous effacer cette entrée de la base des films ?\r\n\r\nSeul"));
    EXPECT_EQ(movies.count(), 1);
    EXPECT_FALSE(settings.databaseModified);

    // Beyond ten, the question names the first ten and counts the others.
    for (int i = 2; i <= 12; ++i)
        addMovie(QStringLiteral("Film %1").arg(i));
    QList<TMovie *> all;
    for (const auto &movie : movies)
        all.append(movie.get());
    prompts.expect({TPromptAnswer::No});
    database.deleteMovies(all);
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("Souhaitez-vous effacer les 12 entrées de la base des films ?\r\n\r\nSeul\r\nFilm 2\r\n"
                             "Film 3\r\nFilm 4\r\nFilm 5\r\nFilm 6\r\nFilm 7\r\nFilm 8\r\nFilm 9\r\nFilm 10\r\n"
                             "... et 2 autres"));
    // The No answer deletes nothing, so all twelve movies remain.
    EXPECT_EQ(movies.count(), 12);
}

TEST_F(MovieDatabaseTest, DeleteAllAsksAccordingToTheLoanMode)
{
    // LoanMode picks the warning, which also mentions the loans when loans are on.
    for (const bool loans : {true, false}) {
        settings.LoanMode = loans;
        addMovie(QStringLiteral("A"));
        prompts.expect({TPromptAnswer::Yes});
        database.deleteAll();
        EXPECT_TRUE(movies.isEmpty());
        EXPECT_EQ(prompts.shown.back().text,
                  loans ? QStringLiteral("Tous les films (ainsi que les prêts qui leurs sont associés) seront "
                                         "irrémédiablement effacés. Voulez-vous continuer ?")
                        : QStringLiteral("Tous les films seront irrémédiablement effacés. Voulez-vous continuer ?"));
    }
}

TEST_F(MovieDatabaseTest, DuplicatesDifferOnlyByIdLoansAndState)
{
    TLoan loan;
    TMovie *a = addMovie(QStringLiteral("A"));
    TMovie *b = addMovie(QStringLiteral("B"));
    // The lent movie must not pass its loan to its copy.
    a->Loaned = true;
    a->CurrentLoan = &loan;
    a->Pictures.add(QStringLiteral("a.jpg"));
    // With several movies, one confirmation is asked and the copies are appended after the
    // originals in order. A single movie goes through editDuplicate instead, and a copy is added
    // only when that returns one.
    prompts.expect({TPromptAnswer::Yes});
    database.duplicate({a, b});
    ASSERT_EQ(movies.count(), 4);
    const TMovie *copyA = movies.at(2);
    EXPECT_EQ(copyA->Cells, a->Cells);
    EXPECT_FALSE(copyA->Loaned);
    EXPECT_EQ(copyA->CurrentLoan, nullptr);
    EXPECT_NE(copyA->Id, a->Id);
    EXPECT_NE(copyA->Id, movies.at(3)->Id) << "two movies made in the same instant still get their own Id";
    EXPECT_TRUE(settings.databaseModified);
    // Each copy has its artists linked; the entry for B shows that the second copy was linked.
    EXPECT_TRUE(services.calls.contains(QStringLiteral("linkArtists B")));

    database.duplicate({b});
    EXPECT_EQ(movies.at(4)->Title(), QStringLiteral("B (copie)"));
    services.duplicateEdited = false;
    database.duplicate({b});
    EXPECT_EQ(movies.count(), 5);
}

TEST_F(MovieDatabaseTest, TransferMovesMoviesAndPicturesToAnotherDatabase)
{
    const QString target = writeDatabase(QStringLiteral("Cible.FIL"), {QStringLiteral("T")});
    settings.setMovieDatabase(dir.filePath(QStringLiteral("Source.FIL")));
    // The target will keep its pictures in images while the source uses the program folder, so the
    // transfer has to move the file.
    QDir(dir.path()).mkdir(QStringLiteral("images"));
    const QString picture = dir.filePath(QStringLiteral("cover.jpg"));
    TFixtures::writeBytes(picture, "jpeg");
    settings.MoviePictureFolder = settings.programFolder;
    TMovie *a = addMovie(QStringLiteral("A"));
    addMovie(QStringLiteral("B"));
    a->Pictures.add(picture);

    // The target keeps its pictures in its own folder.
    {
        TConfiguration own;
        TMovieCollection other;
        other.Settings = &own;
        TScriptedPrompts quiet;
        TMovieFile(settings, quiet).read(other, target, {});
        // The target's own header is given the images folder and written back, so the target's
        // picture folder differs from the source's.
        own.Header.DatabasePictureFolder = dir.filePath(QStringLiteral("images"));
        TMovieFile(settings, quiet).write(other, target, false, false);
    }

    TTransferChoice choice;
    choice.target = target;
    choice.openTarget = false;
    // With openTarget false the source stays open, loses A, and is saved with one movie; the loans
    // are transferred with move 1.
    ASSERT_TRUE(database.transfer({a}, choice));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("B")});
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("images/cover.jpg"))));
    EXPECT_TRUE(services.calls.contains(QStringLiteral("transferLoans 1 Cible.PRE 1")));
    EXPECT_EQ(TMovieFile::readSummary(settings.MovieDatabase).count, 1);

    TConfiguration own;
    TMovieCollection other;
    other.Settings = &own;
    TMovieFile(settings, prompts).read(other, target, {});
    ASSERT_EQ(other.count(), 2);
    // The moved movie keeps its Id, and its picture path now points into the target's folder.
    EXPECT_EQ(other.at(1)->Id, QStringLiteral("A"));
    EXPECT_EQ(other.at(1)->Pictures.at(0), dir.filePath(QStringLiteral("images/cover.jpg")));
}

TEST_F(MovieDatabaseTest, TransferWithTheSamePictureFolderLeavesPicturesAlone)
{
    // The target shares the source's picture folder here, so the picture file is neither moved nor
    // renamed.
    const QString target = writeDatabase(QStringLiteral("Cible.FIL"), {});
    settings.setMovieDatabase(dir.filePath(QStringLiteral("Source.FIL")));
    const QString picture = dir.filePath(QStringLiteral("cover.jpg"));
    TFixtures::writeBytes(picture, "jpeg");
    TMovie *a = addMovie(QStringLiteral("A"));
    a->Pictures.add(picture);
    TTransferChoice choice;
    choice.target = target;
    // With openTarget true the target becomes the open database, so the collection shows the
    // target's contents: the one movie transferred.
    choice.openTarget = true;
    ASSERT_TRUE(database.transfer({a}, choice));
    EXPECT_TRUE(QFileInfo::exists(picture));
    EXPECT_EQ(settings.MovieDatabase, target) << "the target is now the open database";
    EXPECT_EQ(titles(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(movies.at(0)->Pictures.at(0), picture);
}

TEST_F(MovieDatabaseTest, TransferTargetsAreChecked)
{
    settings.setMovieDatabase(writeDatabase(QStringLiteral("Courante.FIL"), {}));
    // An empty name and a file that does not exist get the same request to choose a target.
    EXPECT_EQ(database.checkTransferTarget(QString()),
              QStringLiteral("Merci de sélectionner la base de destination avant de continuer"));
    EXPECT_EQ(database.checkTransferTarget(dir.filePath(QStringLiteral("absente.FIL"))),
              QStringLiteral("Merci de sélectionner la base de destination avant de continuer"));
    // The expression gives the open file's path with an extra /./ component, and it still counts
    // as the open database.
    EXPECT_EQ(database.checkTransferTarget(dir.path() + QStringLiteral("/./COURANTE.fil").toLower().replace(
                                                                 QStringLiteral("courante.fil"), QStringLiteral("Courante.FIL"))),
              QStringLiteral("Vous ne pouvez effectuer un transfert vers la base courante"));
    // A link to the open file is the open file: moving into it would write the source over itself.
    const QString link = dir.filePath(QStringLiteral("Lien.FIL"));
    ASSERT_TRUE(QFile::link(settings.MovieDatabase, link));
    EXPECT_EQ(database.checkTransferTarget(link), QStringLiteral("Vous ne pouvez effectuer un transfert vers la base courante"));
    const QString other = writeDatabase(QStringLiteral("Autre.FIL"), {});
    EXPECT_EQ(database.checkTransferTarget(other), QString());
    // transferTargets offers the recent databases except the open one.
    settings.addRecentDatabase(other);
    settings.addRecentDatabase(settings.MovieDatabase);
    EXPECT_EQ(database.transferTargets(), QStringList{other});
}

TEST_F(MovieDatabaseTest, CancelReservationsClearsOnlyReservedMovies)
{
    TMovie *a = addMovie(QStringLiteral("A"));
    TMovie *b = addMovie(QStringLiteral("B"));
    a->SetReserved(true);
    a->SetReservationLastName(QStringLiteral("Martin"));
    a->SetReservationDate(QStringLiteral("01/12/2026"));
    TMovieSearchCollection view;
    // The reserved movie is passed as a search-view copy, and the cancellation still reaches the
    // source a; b is not reserved and is left alone.
    database.cancelReservations({view.addCopyOf(a), b});
    EXPECT_FALSE(a->Reserved());
    EXPECT_TRUE(a->FutureBorrower().isEmpty());
    EXPECT_TRUE(a->ReservationDate().isEmpty());
    EXPECT_TRUE(settings.databaseModified);
}

TEST(NextFreeNumber, FillsTheFirstGap)
{
    // Each case lists the movies' Number texts and the value nextFreeNumber must return; the cases
    // include gaps, a full run, unreadable texts, duplicates and a zero.
    const struct
    {
        std::vector<const char *> numbers;
        int expected;
    } cases[] = {{{"1", "2", "5"}, 3}, {{"1", "2", "3"}, 4}, {{"7"}, 1},       {{"1"}, 2},
                 {{"abc", ""}, 1},     {{"5", "3", "3"}, 4}, {{"0", "4"}, 5}, {{"2", "x", "4"}, 3}};
    TConfiguration settings;
    for (const auto &c : cases) {
        // Each case gets its own collection, so numbers from earlier cases do not count.
        TMovieCollection movies;
        for (const char *number : c.numbers) {
            auto movie = std::make_unique<TMovie>(settings);
            movie->SetNumber(QString::fromLatin1(number));
            movies.add(std::move(movie));
        }
        // The number of movies in the case is printed on failure to help tell the cases apart.
        EXPECT_EQ(TMovieDatabase::nextFreeNumber(movies), c.expected) << c.numbers.size();
    }
}

} // namespace
