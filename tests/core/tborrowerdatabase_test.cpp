/*
 * Tests TBorrowerDatabase, which loads the own or a shared borrower file, holds a lock file while
 * loaded, and guards every change. The fixture installs a fixed clock so lock days and returned
 * dates are stable, and it points the program and fixed folders at a temporary directory. It wires
 * the database to collections of borrowers, loans, a selection's loans and movies. TRecordingHooks
 * logs what the database asks of the window and decides the outcome of each edit dialog. Loans are
 * added before load so that loading ties them to borrowers by name. TearDown checks that every
 * scripted answer was used.
 */
#include "tbackupcopy.h"
#include "tborrowercollection.h"
#include "tborrowerdatabase.h"
#include "tborrowerfile.h"
#include "tborrowerloanscollection.h"
#include "tclock.h"
#include "tcomputername.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tloancollection.h"
#include "tloanhooks.h"
#include "tlockfile.h"
#include "tmoviecollection.h"
#include "tprogramfolder.h"
#include "tscriptedprompts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Records what the commands asked of the window, and plays the edit dialog.
class TRecordingHooks : public TLoanHooks
{
public:
    void borrowersRefilled(const QList<TBorrower *> &selection) override
    {
        calls.append(QStringLiteral("borrowersRefilled %1").arg(selection.size()));
    }
    void borrowerShown(TBorrower &borrower) override
    {
        calls.append(QStringLiteral("shown ") + borrower.DisplayName());
    }
    void loansRefilled(const QList<TLoan *> &) override { calls.append(QStringLiteral("loansRefilled")); }
    void movieChanged(TMovie &movie) override { calls.append(QStringLiteral("movie ") + movie.Title()); }
    // Every form offered is kept in forms, even when it is cancelled. With no edit function set,
    // the dialog is cancelled (false). Otherwise the function changes the form and the dialog is
    // confirmed (true).
    bool editBorrowers(TBorrowerForm &form) override
    {
        forms.append(form);
        if (!edit)
            return false;
        edit(form);
        return true;
    }

    QStringList calls;
    QList<TBorrowerForm> forms;
    std::function<void(TBorrowerForm &)> edit;
};

class BorrowerDatabaseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.FixedFolder = settings.programFolder;
        // TClock reads this fixed time until TearDown uninstalls it, so no later test sees it.
        TClock::install(&clock);
    }
    void TearDown() override
    {
        TClock::install(nullptr);
        // This fails when an answer queued with prompts.expect was never asked for.
        EXPECT_FALSE(prompts.answersLeft()) << "an expected question was not asked";
    }

    QString own() const { return dir.filePath(QStringLiteral("Vidorama.emp")); }
    // The target is removed first because QFile::copy does not replace an existing file. Owner
    // read and write are then set so the database can rewrite the copy.
    QString copyFixture(const QString &name, const QString &to)
    {
        const QString target = dir.filePath(to);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(TFixtures::path(name), target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    // The lock beside the file holds three CRLF lines: program path, computer name and day number.
    // TLockFile::read returns them as program, computer and day.
    void writeLock(const QString &file, const QString &program, const QString &computer, int day)
    {
        TFixtures::writeBytes(TLockFile::pathFor(file),
                              (program + QStringLiteral("\r\n") + computer + QStringLiteral("\r\n") +
                               QString::number(day) + QStringLiteral("\r\n"))
                                  .toUtf8());
    }
    // An empty returned date leaves the loan open. Name matching ties it to the borrower at load.
    TLoan *addLoan(const QString &last, const QString &first, const QString &due,
                   const QString &returned = QString())
    {
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetBorrowerLastName(last);
        loan->SetBorrowerFirstName(first);
        loan->SetLoanDate(QStringLiteral("01/12/2026"));
        loan->SetDueDate(due);
        loan->SetReturnedDate(returned);
        return loans.add(std::move(loan));
    }
    QStringList names() const
    {
        QStringList result;
        for (const auto &b : borrowers)
            result.append(b->DisplayName());
        return result;
    }

    static constexpr int today = 46368; // 12/12/2026
    QTemporaryDir dir;
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(18, 0))};
    TConfiguration settings;
    TScriptedPrompts prompts;
    TRecordingHooks hooks;
    TBorrowerCollection borrowers;
    TLoanCollection loans;
    TBorrowerLoansCollection borrowerLoans;
    TMovieCollection movies;
    // The database keeps references to the members declared above it, which are therefore built
    // before it.
    TBorrowerDatabase database{settings, prompts, borrowers, loans, borrowerLoans, movies, hooks};
};

TEST_F(BorrowerDatabaseTest, ASharedFileOfAnotherVersionGivesWayToTheOwnFile)
{
    const QString ancient = QStringLiteral(
        "Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un autre "
        "logiciel de la trilogie (%1) mais elle est trop ancienne pour être utilisée.\r\nCette option a "
        "donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable cet autre logiciel.");
    const QString recent = QStringLiteral(
        "Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un autre "
        "logiciel de la trilogie (%1) mais elle est trop récente pour être utilisée.\r\nCette option a "
        "donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable Vido'Rama.");
    const struct
    {
        const char *fixture;
        const QString &message;
    } cases[] = {{"borrowers-shared-sonodis-v2.emp", ancient}, {"borrowers-shared-liravo-v4.emp", recent}};
    // The own file exists, so a refused shared file still leaves borrowers to load.
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        prompts.shown.clear();
        const QString shared = copyFixture(QString::fromLatin1(c.fixture), QStringLiteral("Autre.EMP"));
        settings.SharedDatabase = shared;
        // With a shared file of an unusable version, load shows one error and clears the setting.
        // It then loads and locks the own file instead.
        database.load();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
        EXPECT_EQ(prompts.shown[0].text, c.message.arg(shared));
        EXPECT_TRUE(settings.SharedDatabase.isEmpty());
        EXPECT_EQ(names(), (QStringList{QStringLiteral("Martin Léa"), QStringLiteral("Dubois Paul")}));
        EXPECT_TRUE(QFile::exists(TLockFile::pathFor(own()))) << "the own file is the one locked";
        EXPECT_FALSE(QFile::exists(TLockFile::pathFor(shared)));
        // Saving releases the own lock, so the next case starts without a lock file.
        ASSERT_TRUE(database.save());
    }

    // A shared file of a supported version loads silently and takes the lock in place of the own
    // file.
    const QString sibling =
        copyFixture(QStringLiteral("borrowers-shared-liravo-v3.emp"), QStringLiteral("LiraVo.EMP"));
    settings.SharedDatabase = sibling;
    prompts.shown.clear();
    database.load();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(names(), QStringList{QStringLiteral("Dubois Paul")});
    // The shared file's header line is kept in SharedHeader.
    EXPECT_EQ(borrowers.SharedHeader, QStringLiteral("LIRA'VO - Format de fichier 3.0"));
    EXPECT_TRUE(QFile::exists(TLockFile::pathFor(sibling)));
    // programName turns the shared file's path into the name used in messages.
    EXPECT_EQ(TBorrowerDatabase::programName(sibling), QStringLiteral("Lira'Vo"));
}

TEST_F(BorrowerDatabaseTest, SwitchingToASharedFileSavesTheOldOneFirst)
{
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    const QString sibling =
        copyFixture(QStringLiteral("borrowers-shared-liravo-v3.emp"), QStringLiteral("LiraVo.EMP"));
    TLoan *loan = addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QString());
    database.load();
    hooks.edit = [](TBorrowerForm &form) { form.lastName = QStringLiteral("Nouveau"); };
    // The added borrower leaves the own file with a change still to save.
    ASSERT_TRUE(database.add());

    // Switching first saves the own file with its new borrower and gives up its lock. It then
    // loads and locks the shared file.
    database.changeSharedDatabase(sibling);
    EXPECT_EQ(settings.SharedDatabase, sibling);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Dubois Paul")});
    EXPECT_EQ(loan->borrower(), nullptr) << "the loan lets go of a borrower that left";
    EXPECT_FALSE(QFile::exists(TLockFile::pathFor(own())));
    EXPECT_TRUE(QFile::exists(TLockFile::pathFor(sibling)));
    TBorrowerCollection saved;
    TScriptedPrompts quiet;
    // A separate quiet prompt log keeps this check read from touching the one under test.
    TBorrowerFile(settings, quiet).read(saved, own(), false);
    EXPECT_EQ(saved.count(), 3) << "the own file received the new borrower before the switch";
}

TEST_F(BorrowerDatabaseTest, TheLockIsTakenAtLoadAndGivenUpAtSave)
{
    copyFixture(QStringLiteral("borrowers-v1.emp"), QStringLiteral("Vidorama.emp"));
    database.load();
    // NotHeld is false when this program holds the lock.
    EXPECT_FALSE(borrowers.NotHeld);
    const auto lock = TLockFile::read(own());
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->program, TProgramFolder::programPath());
    EXPECT_EQ(lock->day, today);

    ASSERT_TRUE(database.save());
    EXPECT_FALSE(QFile::exists(TLockFile::pathFor(own())));
    TBorrowerCollection again;
    TScriptedPrompts quiet;
    // A version 1 file comes back as version 3 after one save.
    EXPECT_EQ(TBorrowerFile(settings, quiet).read(again, own(), false).version, 3)
        << "saved back as version 3.0";
    EXPECT_EQ(again.count(), 2);

    // Leaving without saving gives the lock up too, and leaves the file as it was.
    const QByteArray saved = TFixtures::readBytes(own());
    database.load();
    ASSERT_TRUE(QFile::exists(TLockFile::pathFor(own())));
    // releaseLock removes the lock without writing, so the file bytes stay as loaded.
    database.releaseLock();
    EXPECT_FALSE(QFile::exists(TLockFile::pathFor(own())));
    EXPECT_EQ(TFixtures::readBytes(own()), saved);
}

// A sibling program that runs on this computer holds the file: nothing may change it, and the
// copy read before it changed the file is not written over it.
TEST_F(BorrowerDatabaseTest, ARunningSiblingProgramBlocksEveryChange)
{
    const QString holder = dir.filePath(QStringLiteral("LiraVo.exe"));
    // A copy of the system sleep program, running under the sibling's executable name, keeps a
    // process with that name alive on this computer for 30 seconds.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), holder));
    QFile::setPermissions(holder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    QProcess sibling;
    sibling.start(holder, {QStringLiteral("30")});
    ASSERT_TRUE(sibling.waitForStarted());

    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    const QString siblingPath = QStringLiteral("C:\\Program Files\\LiraVo\\LiraVo.exe");
    // The lock names this computer and a day five days back. Its age does not free it while its
    // program runs.
    writeLock(own(), siblingPath, TComputerName::name(), today - 5);
    database.load();
    EXPECT_TRUE(borrowers.NotHeld);

    hooks.edit = [](TBorrowerForm &form) { form.lastName = QStringLiteral("Nouveau"); };
    // The guard refuses before any dialog opens, with one warning naming the holder.
    EXPECT_FALSE(database.add());
    EXPECT_TRUE(hooks.forms.isEmpty()) << "the dialog does not open";
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Warning);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("La base des emprunteur est actuellement utilisée par Lira'Vo. Si "
                             "vous souhaitez la modifier, fermez tout d'abord ce logiciel."));
    // Removing all is refused the same way, with no answer scripted.
    EXPECT_FALSE(database.removeAll());

    // Meanwhile the sibling rewrites the file; closing without a change keeps its work and its lock.
    const QByteArray siblingWork = TFixtures::readBytes(TFixtures::path(QStringLiteral("borrowers-v1.emp")));
    TFixtures::writeBytes(own(), siblingWork);
    // Nothing changed, so the save writes nothing, and the sibling's file and lock stay as they
    // are.
    ASSERT_TRUE(database.save());
    EXPECT_EQ(TFixtures::readBytes(own()), siblingWork);
    EXPECT_EQ(TLockFile::read(own())->program, siblingPath);

    sibling.kill();
    sibling.waitForFinished();
    prompts.shown.clear();
    // Once the process is gone, the next change takes over the lock silently and records this
    // program.
    EXPECT_TRUE(database.add()) << "the lock of a program that stopped is taken over";
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(TLockFile::read(own())->program, TProgramFolder::programPath());
    ASSERT_TRUE(database.save());
    EXPECT_FALSE(QFile::exists(TLockFile::pathFor(own())));
}

TEST_F(BorrowerDatabaseTest, AnotherComputersLockAsksOrRefuses)
{
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    const QString program = QStringLiteral("C:\\Sono'Dis\\SonoDis.exe");
    // A lock from another computer asks for confirmation when it is at least a day old, and
    // refuses outright when taken today. The day count appears in the question.
    const struct
    {
        int day;
        std::optional<TPromptAnswer> answer;
        bool allowed;
        const char *message;
    } cases[] = {
        {today - 2, TPromptAnswer::No, false,
         "La base des emprunteur est actuellement utilisée par Sono'Dis sur l'ordinateur POSTE-2 depuis 2 "
         "jour(s). "
         "Souhaitez-vous tout de même modifier cette base (avec le risque de perte de données que cela "
         "suppose) ?"},
        {today, std::nullopt, false,
         "La base des emprunteur est actuellement utilisée par Sono'Dis sur l'ordinateur POSTE-2. Opération "
         "impossible."},
        {today - 2, TPromptAnswer::Yes, true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        // The foreign lock is rewritten each pass because an accepted pass replaced it with this
        // computer's.
        writeLock(own(), program, QStringLiteral("POSTE-2"), c.day);
        database.load();
        ASSERT_TRUE(borrowers.NotHeld);
        prompts.shown.clear();
        if (c.answer)
            prompts.expect({*c.answer});
        // guard returns whether a change may proceed. On Yes it takes the lock for this computer.
        EXPECT_EQ(database.guard(), c.allowed);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Warning);
        if (c.message) {
            EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8(c.message));
        }
        EXPECT_EQ(TLockFile::read(own())->computer,
                  c.allowed ? TComputerName::name() : QStringLiteral("POSTE-2"));
        EXPECT_EQ(borrowers.NotHeld, !c.allowed);
    }
    // The final save gives up the lock taken in the accepted case.
    ASSERT_TRUE(database.save());
    EXPECT_FALSE(QFile::exists(TLockFile::pathFor(own())));
}

// Under the user lock of the borrower database the file lock is neither taken nor given up: a
// lock file of another program stays in place.
TEST_F(BorrowerDatabaseTest, TheUserLockLeavesOtherProgramsLocksAlone)
{
    settings.LockBorrowerDatabase = true;
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    writeLock(own(), QStringLiteral("C:\\LiraVo\\LiraVo.exe"), QStringLiteral("POSTE-2"), today);
    database.load();
    // Under the user lock the foreign lock file does not block the load.
    EXPECT_FALSE(borrowers.NotHeld);
    ASSERT_TRUE(database.save());
    // Saving leaves the other computer's lock file untouched.
    EXPECT_EQ(TLockFile::read(own())->computer, QStringLiteral("POSTE-2"));

    hooks.edit = [](TBorrowerForm &form) { form.lastName = QStringLiteral("Nouveau"); };
    EXPECT_TRUE(database.add());
    EXPECT_TRUE(borrowers.NotHeld);
    ASSERT_TRUE(database.save());
    // Even after a change, the save writes the file but does not touch the foreign lock.
    EXPECT_EQ(TLockFile::read(own())->computer, QStringLiteral("POSTE-2"));
    TBorrowerCollection again;
    TScriptedPrompts quiet;
    TBorrowerFile(settings, quiet).read(again, own(), false);
    EXPECT_EQ(again.count(), 3) << "the change is written";
}

TEST_F(BorrowerDatabaseTest, AFileReadInPartIsNotWrittenOverUnchanged)
{
    // Backups are off, so any ".old" copy found later comes from the partial-file rule alone.
    settings.BackupDatabases = false;
    const QByteArray original = TFixtures::readBytes(
        copyFixture(QStringLiteral("borrowers-bad-marker.emp"), QStringLiteral("Vidorama.emp")));
    database.load();
    ASSERT_EQ(borrowers.count(), 1);
    // One borrower was read before the bad marker, and the unchanged save leaves every byte in
    // place while still removing the lock.
    ASSERT_TRUE(database.save());
    EXPECT_EQ(TFixtures::readBytes(own()), original);
    EXPECT_FALSE(QFile::exists(TLockFile::pathFor(own())));

    copyFixture(QStringLiteral("borrowers-bad-header.emp"), QStringLiteral("Vidorama.emp"));
    database.load();
    ASSERT_TRUE(borrowers.isEmpty());
    // A file whose header is refused loads nothing, and saving does not replace it with an empty
    // file.
    ASSERT_TRUE(database.save());
    EXPECT_EQ(TFixtures::readBytes(own()),
              TFixtures::readBytes(TFixtures::path(QStringLiteral("borrowers-bad-header.emp"))));

    // Changed, the file read in part is written, and the borrowers that were not read survive
    // in the ".old" copy even without the backup setting.
    copyFixture(QStringLiteral("borrowers-bad-marker.emp"), QStringLiteral("Vidorama.emp"));
    // The old copy is removed so the check below sees only a copy this save made.
    QFile::remove(TBackupCopy::pathFor(own()));
    database.load();
    ASSERT_EQ(borrowers.count(), 1);
    TBorrowerForm form;
    form.lastName = QStringLiteral("Martin");
    // This add overload takes a filled form directly, with no dialog.
    database.add(form);
    ASSERT_TRUE(database.save());
    EXPECT_NE(TFixtures::readBytes(own()), original);
    EXPECT_EQ(TFixtures::readBytes(TBackupCopy::pathFor(own())), original);
}

TEST_F(BorrowerDatabaseTest, AddModifyAndDeleteCarryTheirLoansAlong)
{
    // ReplaceEmptyFields fills the empty boxes of a new borrower with "--".
    settings.ReplaceEmptyFields = true;
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    TLoan *first = addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("20/12/2026"));
    TLoan *second = addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("20/12/2026"));
    TLoan *other = addLoan(QStringLiteral("Dubois"), QStringLiteral("Paul"), QStringLiteral("20/12/2026"));
    database.load();
    TBorrower *lea = borrowers.at(0);
    ASSERT_EQ(first->borrower(), lea);

    hooks.edit = [](TBorrowerForm &form) {
        form.lastName = QStringLiteral("Bernard");
        form.code = QStringLiteral("Z-1");
    };
    // A single modify opens the form with the borrower's current values. Its open loans take the
    // new name and code, while the other borrower's loan keeps its own.
    ASSERT_TRUE(database.modify({lea}));
    EXPECT_EQ(hooks.forms.last().title, QStringLiteral("Modification de l'emprunteur"));
    EXPECT_EQ(hooks.forms.last().lastName, QStringLiteral("Martin"));
    for (const TLoan *loan : {first, second}) {
        EXPECT_EQ(loan->BorrowerName(), QStringLiteral("Bernard Léa"));
        EXPECT_EQ(loan->BorrowerCode(), QStringLiteral("Z-1"));
    }
    EXPECT_EQ(other->BorrowerName(), QStringLiteral("Dubois Paul"));

    // A joint edit keeps every box that still shows "...".
    hooks.edit = [](TBorrowerForm &form) { form.city = QStringLiteral("Paris"); };
    // In a joint edit, fields that differ show "..." and are left alone unless typed over. A mixed
    // style is likewise kept per borrower.
    ASSERT_TRUE(database.modify({borrowers.at(0), borrowers.at(1)}));
    const TBorrowerForm &joint = hooks.forms.last();
    EXPECT_EQ(joint.title, QStringLiteral("Modification des emprunteurs"));
    EXPECT_EQ(joint.firstName, QStringLiteral("..."));
    EXPECT_TRUE(joint.styleMixed);
    EXPECT_EQ(borrowers.at(0)->FirstName(), QStringLiteral("Léa"));
    EXPECT_EQ(borrowers.at(1)->City(), QStringLiteral("Paris"));
    EXPECT_EQ(borrowers.at(1)->UserStyle.FontBold, true) << "a mixed style stays each borrower's own";

    hooks.calls.clear();
    hooks.edit = [](TBorrowerForm &form) { form.lastName = QStringLiteral("Petit"); };
    // A new borrower is shown in the window after the add, through borrowerShown.
    ASSERT_TRUE(database.add());
    EXPECT_EQ(hooks.forms.last().title, QStringLiteral("Ajout d'un nouvel emprunteur"));
    EXPECT_EQ(borrowers.at(2)->FirstName(), QStringLiteral("--")) << "empty boxes are filled";
    EXPECT_TRUE(hooks.calls.contains(QStringLiteral("shown Petit")));

    prompts.expect({TPromptAnswer::Yes});
    const QString named = borrowers.at(0)->DisplayName() + QStringLiteral("\r\n") + borrowers.at(2)->DisplayName();
    // The question states the number of entries and lists their names, one per CRLF line.
    ASSERT_TRUE(database.remove({borrowers.at(0), borrowers.at(2)}));
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("Souhaitez-vous effacer les 2 entrées de la base des emprunteurs ?\r\n\r\n") + named);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Dubois Paul")});
    // Removed borrowers let go of their loans, which keep the names they had.
    EXPECT_EQ(first->borrower(), nullptr);
    EXPECT_EQ(first->BorrowerName(), QStringLiteral("Bernard Léa")) << "the loans keep their names";

    prompts.expect({TPromptAnswer::No});
    // Answering No removes nothing and returns false. A single entry gets the singular question.
    EXPECT_FALSE(database.remove({borrowers.at(0)}));
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("Souhaitez-vous effacer cette entrée de la base des emprunteurs ?\r\n\r\n")
                  + borrowers.at(0)->DisplayName());
    prompts.expect({TPromptAnswer::Yes});
    ASSERT_TRUE(database.removeAll());
    EXPECT_EQ(
        prompts.shown.back().text,
        QStringLiteral("Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?"));
    EXPECT_TRUE(borrowers.isEmpty());
    EXPECT_EQ(other->borrower(), nullptr);
}

TEST_F(BorrowerDatabaseTest, CloseLoansReturnsTheOpenOnesToday)
{
    auto movie = std::make_unique<TMovie>(settings);
    movie->SetTitle(QStringLiteral("Cléo de 5 à 7"));
    TMovie *cleo = movies.add(std::move(movie));
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    TLoan *open = addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("10/12/2026"));
    open->tieTo(cleo);
    TLoan *returned = addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("05/12/2026"),
                              QStringLiteral("04/12/2026"));
    database.load();
    ASSERT_TRUE(cleo->Loaned);

    // Open loans of the selected borrowers get the clock's day as their returned date. Loans
    // already returned keep their date.
    database.closeLoans({borrowers.at(0), borrowers.at(1)});
    EXPECT_EQ(open->ReturnedDate(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(returned->ReturnedDate(), QStringLiteral("04/12/2026"));
    // Closing frees the movie, marks the database modified and tells the window about the movie.
    // It asks no question.
    EXPECT_FALSE(cleo->Loaned);
    EXPECT_TRUE(settings.databaseModified);
    EXPECT_TRUE(hooks.calls.contains(QStringLiteral("movie Cléo de 5 à 7")));
    EXPECT_EQ(prompts.progressCaptions.last(), QStringLiteral("Clôture des prêts en cours"));
    EXPECT_TRUE(prompts.shown.empty()) << "no confirmation";
}

TEST_F(BorrowerDatabaseTest, FindOrCreateForALoan)
{
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    database.load();
    const TBorrowerName lea{QStringLiteral("Martin"), QStringLiteral("Léa"), QString()};
    const TBorrowerName zoe{QStringLiteral("Roux"), QStringLiteral("Zoé"), QStringLiteral("R-9")};
    EXPECT_EQ(database.findOrCreateForLoan(lea, true), borrowers.at(0));
    // Names are compared with case, so a lower-case last name finds nobody.
    EXPECT_EQ(database.findOrCreateForLoan({QStringLiteral("martin"), QStringLiteral("Léa"), {}}, true),
              nullptr)
        << "case counts";
    EXPECT_EQ(database.findOrCreateForLoan(zoe, true), nullptr) << "no automatic creation";

    settings.AutomaticBorrowerCreation = true;
    // An empty name creates nobody, even with automatic creation on.
    EXPECT_EQ(database.findOrCreateForLoan({}, true), nullptr);
    hooks.calls.clear();
    // With the quiet flag, the created borrower takes the name's code, leaves other fields empty
    // and makes no window call.
    TBorrower *created = database.findOrCreateForLoan(zoe, true);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Code(), QStringLiteral("R-9"));
    EXPECT_EQ(created->Address(), QString());
    EXPECT_TRUE(hooks.calls.isEmpty()) << "quiet";
    // Without the quiet flag, the window is refilled with the new borrower selected. That brings
    // the count to the two loaded plus the two created.
    database.findOrCreateForLoan({QStringLiteral("Blanc"), QString(), {}}, false);
    EXPECT_EQ(hooks.calls, QStringList{QStringLiteral("borrowersRefilled 1")});
    EXPECT_EQ(borrowers.count(), 4);

    settings.BorrowerMode = false;
    // With borrower mode off, nothing is found, not even an existing borrower.
    EXPECT_EQ(database.findOrCreateForLoan(lea, true), nullptr);
}

TEST_F(BorrowerDatabaseTest, NameCompletionFromBorrowersThenLoans)
{
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    database.load();
    // Zoé exists only as a loan, so completing her comes from the loans after the borrowers have
    // no match.
    addLoan(QStringLiteral("Roux"), QStringLiteral("Zoé"), QString())->SetBorrowerCode(QStringLiteral("R-9"));
    const TBorrowerName lea{QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("C-0042")};
    const TBorrowerName zoe{QStringLiteral("Roux"), QStringLiteral("Zoé"), QStringLiteral("R-9")};
    // Completion ignores case and returns the whole name with its code.
    EXPECT_EQ(database.completeLastName(QStringLiteral("MARTIN")), lea);
    EXPECT_EQ(database.completeLastName(QStringLiteral("roux")), zoe);
    EXPECT_EQ(database.completeLastName(QStringLiteral("Inconnu")), std::nullopt);
    EXPECT_EQ(database.completeFirstName(QStringLiteral("léa"), QString()), lea);
    // A first name completes only when the last name box is empty or shows "...".
    EXPECT_EQ(database.completeFirstName(QStringLiteral("Zoé"), QStringLiteral("...")), zoe);
    EXPECT_EQ(database.completeFirstName(QStringLiteral("Léa"), QStringLiteral("Martin")), std::nullopt)
        << "a typed last name wins";
    // Codes complete without regard to case as well.
    EXPECT_EQ(database.completeCode(QStringLiteral("c-0042")), lea);
    EXPECT_EQ(database.completeCode(QStringLiteral("R-9")), zoe);
}

TEST_F(BorrowerDatabaseTest, BorrowersWithOpenLoansAreHighlighted)
{
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("20/12/2026"));
    addLoan(QStringLiteral("Dubois"), QStringLiteral("Paul"), QStringLiteral("12/12/2026"));
    addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("01/12/2026"),
            QStringLiteral("02/12/2026"));
    database.load();
    // Loading leaves no state style while BorrowerLoanColor is off.
    EXPECT_EQ(borrowers.at(0)->StateStyle, TRowStyle::noState()) << "BorrowerLoanColor is off";

    settings.BorrowerLoanColor = true;
    database.computeStateStyles();
    // An open loan not yet due gives the loaned style. An open loan due today already counts as
    // overdue.
    EXPECT_EQ(borrowers.at(0)->StateStyle, settings.MovieLoaned);
    EXPECT_EQ(borrowers.at(1)->StateStyle, settings.MovieOverdue) << "due today is overdue";
    loans.at(0)->SetReturnedDate(QStringLiteral("11/12/2026"));
    // After its loan is returned, recomputing clears the borrower's style.
    database.computeStateStyles();
    EXPECT_EQ(borrowers.at(0)->StateStyle, TRowStyle::noState());
}

TEST_F(BorrowerDatabaseTest, TheSelectedBorrowersLoansAndReminders)
{
    settings.ReminderEmails = true;
    copyFixture(QStringLiteral("borrowers-v3.emp"), QStringLiteral("Vidorama.emp"));
    TLoan *late = addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("01/12/2026"));
    late->Reminders.assign({QStringLiteral("03/12/2026")});
    TLoan *old = addLoan(QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("01/11/2026"),
                         QStringLiteral("20/11/2026"));
    old->Reminders.assign({QStringLiteral("03/11/2026"), QStringLiteral("03/12/2026")});
    addLoan(QStringLiteral("Dubois"), QStringLiteral("Paul"), QStringLiteral("05/12/2026"));
    database.load();
    TBorrower *lea = borrowers.at(0), *paul = borrowers.at(1);

    // selectionChanged rebuilds the list and returns true when the selected names differ from the
    // last build.
    ASSERT_TRUE(borrowerLoans.selectionChanged({lea}, loans));
    EXPECT_EQ(borrowerLoans.count(), 2);
    EXPECT_EQ(borrowerLoans.at(1)->SourceLoan, old);
    // The list keeps both loans, returned or not: one is open, and both have reminders.
    EXPECT_EQ(borrowerLoans.OpenCount, 1);
    EXPECT_EQ(borrowerLoans.RemindedCount, 2);
    EXPECT_EQ(borrowerLoans.DueCount, 0) << "reminded once, no further reminder";
    EXPECT_EQ(borrowerLoans.ReminderSummary, QStringLiteral("Relance #2 = 03/12/2026"));
    // Only the open loan lands in the borrower's OpenLoans.
    EXPECT_EQ(lea->OpenLoans, QList<TLoan *>{late});

    ASSERT_TRUE(borrowerLoans.selectionChanged({lea, paul}, loans));
    EXPECT_EQ(borrowerLoans.count(), 3);
    // Adding Paul brings his overdue, never-reminded loan, which is due for a reminder.
    EXPECT_EQ(borrowerLoans.DueCount, 1);
    EXPECT_EQ(paul->ReminderLoans.size(), 1);
    // With several borrowers selected, the summary is prefixed by the borrower's name.
    EXPECT_EQ(borrowerLoans.ReminderSummary, QStringLiteral("Martin Léa : Relance #2 = 03/12/2026"));
    EXPECT_FALSE(borrowerLoans.selectionChanged({lea, paul}, loans)) << "the same names: no rebuild";
    EXPECT_TRUE(borrowerLoans.selectionChanged({lea}, loans));
}

} // namespace
