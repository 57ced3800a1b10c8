/*
 * Runs the main window against a catalogue in a temporary program folder. It covers opening and
 * counting a database, locks, saving and the unsaved mark in the title, and the questions asked
 * before closing. It also covers dropped files, databases handed over by a second start, Ctrl keys
 * in the quick filter box, and the order records keep on disk. Message boxes are answered ahead of
 * time with answerNextBox, which also collects their texts. Hand-over tests run the second start
 * in a thread, while the main thread's event loop lets the window answer. A second fixture writes
 * its own four files, so saves and restarts can be compared with the order the records were
 * written in.
 */
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tprogramfoldertest.h"
#include "tkeywordsframe.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tquickfilterbar.h"
#include "tmovie.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "teditmovieform.h"
#include "tpictureframe.h"
#include "tscriptedprompts.h"
#include "tsingleinstance.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

using TModalDialogs::answerNextBox;

// Adds nothing to the program-folder fixture, whose dir, settings and database the tests use. It
// only gives these tests their own suite name.
class MainWindowTest : public TProgramFolderTest
{
};

TEST_F(MainWindowTest, OpensTheDatabaseOfTheCommandLineAndCountsIt)
{
    TMain window(settings);
    // The fixture's movie base opens as if it had been given on the command line.
    window.loadDatabases(database);
    EXPECT_EQ(window.databaseText(), QStringLiteral("Films"));
    // The fixture's movie base holds two movies.
    EXPECT_EQ(window.counterText(), QStringLiteral("2 films"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vido'Rama - ") + database);
    window.catalogue().grdMovies.SelectAll();
    window.refreshStatus();
    // The number in brackets is how many rows are selected.
    EXPECT_EQ(window.counterText(), QStringLiteral("2 films (2)"));
    window.setCurrentTab(TMainTab::Artists);
    // The artist tab counts its own records, and there are none here.
    EXPECT_EQ(window.counterText(), QStringLiteral("aucun artiste"));
    EXPECT_TRUE(window.action(QStringLiteral("actFileSave"))->isEnabled());
}

TEST_F(MainWindowTest, LocksDisableCommandsAndCtrlLettersAreConsumed)
{
    // Both the lock and the movie base's lock are on, so the movie commands are disabled.
    settings.LockActive = settings.LockMovieDatabase = true;
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    window.activateWindow();
    window.catalogue().grdMovies.SelectAll();
    window.refreshStatus();
    EXPECT_FALSE(window.action(QStringLiteral("actFileSave"))->isEnabled());
    EXPECT_FALSE(window.action(QStringLiteral("actMovieDelete"))->isEnabled());
    EXPECT_FALSE(window.action(QStringLiteral("actMovieAdd"))->isEnabled());
    EXPECT_FALSE(window.action(QStringLiteral("actMovieUpdate"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("actFileUnlockDatabases"))->isVisible());
    // Ctrl+E would delete the selected movies. Under the lock the key is consumed and nothing is
    // deleted.
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(window.catalogue().movies.count(), 2) << "Ctrl+E deletes nothing while movies are locked";

    settings.LockActive = false;
    // Clearing the flag is not enough on its own: the actions only change when the status is
    // refreshed.
    window.refreshStatus();
    EXPECT_TRUE(window.action(QStringLiteral("actMovieAdd"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("actMovieUpdate"))->isEnabled());
    QStringList texts;
    // The answer is set before the key, so the deletion question is answered as soon as it opens
    // and its text is recorded.
    answerNextBox(QStringLiteral("&Non"), &texts);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(texts.size(), 1);
    // The question counts the selected entries and then lists them after a blank line.
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Souhaitez-vous effacer les 2 entrées de la base des films ?\n\n")));
    for (const auto &movie : window.catalogue().movies)
        EXPECT_TRUE(texts.first().contains(movie->Title())) << "the question names the movies";
    EXPECT_EQ(window.catalogue().movies.count(), 2);
}

TEST_F(MainWindowTest, ClosingAModifiedUnnamedDatabaseCanBeCancelled)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // A new unnamed base with one added movie is modified and has no file to be saved to.
    window.catalogue().movieDatabase.newDatabase();
    auto movie = std::make_unique<TMovie>(settings);
    movie->SetTitle(QStringLiteral("Nouveau"));
    window.catalogue().movies.add(std::move(movie));
    QStringList texts;
    // Cancel makes close return false and leaves the window, the movie and the settings file
    // untouched.
    answerNextBox(QStringLiteral("Annuler"), &texts);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(texts, QStringList{QStringLiteral("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?")});
    EXPECT_EQ(window.catalogue().movies.count(), 1);
    EXPECT_FALSE(QFile::exists(settings.settingsFile)) << "nothing is written when the closing is cancelled";

    // No drops the new base, lets the window close and writes the settings file.
    answerNextBox(QStringLiteral("&Non"));
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(settings.settingsFile));
}

TEST_F(MainWindowTest, QuittingAfterASaveWritesNoFileAgain)
{
    // A loan file of an older version: the first save writes it anew, after its ".old" copy.
    const QString loans = dir.filePath(QStringLiteral("Films.PRE"));
    QFile::copy(TFixtures::path(QStringLiteral("loans-v2.pre")), loans);
    // The copied fixture is made writable, so the save can replace it whatever permissions the
    // copy kept.
    QFile::setPermissions(loans, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray beforeTheRun = TFixtures::readBytes(loans);
    // With backups on, the first save keeps the file as it was under ".old".
    settings.BackupDatabases = true;
    {
        TMain window(settings);
        window.loadDatabases(database);
        window.show();
        QAction *save = window.action(QStringLiteral("actFileSave"));
        // F2 is checked as the save key before the save is triggered through the action.
        ASSERT_EQ(save->shortcut(), QKeySequence(Qt::Key_F2));
        save->trigger();
        const QByteArray saved = TFixtures::readBytes(loans);
        // The older-format loan file is written anew, and its ".old" copy holds the bytes from
        // before the run.
        ASSERT_NE(saved, beforeTheRun);
        ASSERT_EQ(TFixtures::readBytes(loans + QStringLiteral(".old")), beforeTheRun);
        // Both movie files are read after the save, so the close can be compared against them.
        const QByteArray movies = TFixtures::readBytes(database);
        const QByteArray moviesOld = TFixtures::readBytes(database + QStringLiteral(".old"));

        // Closing after a save must write nothing: every file and every ".old" copy keeps its
        // bytes.
        EXPECT_TRUE(window.close());
        EXPECT_EQ(TFixtures::readBytes(loans), saved);
        EXPECT_EQ(TFixtures::readBytes(loans + QStringLiteral(".old")), beforeTheRun)
            << "the copy still holds the loans from before the run";
        EXPECT_EQ(TFixtures::readBytes(database), movies);
        EXPECT_EQ(TFixtures::readBytes(database + QStringLiteral(".old")), moviesOld);
    }
}

TEST_F(MainWindowTest, CtrlSSavesAndTheTitleShowsWhatIsNotSaved)
{
    settings.Reservation = true;
    settings.BorrowerMode = false;
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    window.activateWindow();
    EXPECT_FALSE(window.windowTitle().endsWith(QLatin1Char('*')));
    const QByteArray before = TFixtures::readBytes(database);
    TCatalogue &c = window.catalogue();
    c.grdMovies.ClearSelection();
    c.grdMovies.SetRowSelected(1, true);
    // Reserving the movie of row 1 for a borrower given by name changes the base without saving
    // it.
    c.reservations.reserveFor(c.selectedMovies(c.grdMovies), {QStringLiteral("Durand"), QStringLiteral("Marie"), {}});
    window.refreshStatus();
    EXPECT_TRUE(window.windowTitle().endsWith(QLatin1Char('*'))) << "a change not saved yet";

    // Ctrl+S is sent to the movie grid rather than to the window, and it still saves the base.
    QTest::keyClick(window.findChild<QWidget *>(QStringLiteral("grdMovies")), Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(TFixtures::readBytes(database), before) << "Ctrl+S saved the base";
    EXPECT_FALSE(window.windowTitle().endsWith(QLatin1Char('*')));
    // The hint names the saved file without its folder.
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("pnlHint"))->text(), QStringLiteral("Base enregistrée : Films.FIL"));
    EXPECT_TRUE(window.action(QStringLiteral("actFileOpen"))->shortcuts().contains(QKeySequence(QKeySequence::Open)));
    // F3 comes first among the shortcuts of Open, and the platform's standard Open key is kept as
    // well.
    EXPECT_EQ(window.action(QStringLiteral("actFileOpen"))->shortcuts().first(), QKeySequence(Qt::Key_F3));
}

TEST_F(MainWindowTest, DroppingOneDatabaseFileOpensIt)
{
    TMain window(settings);
    // An empty path starts with no base open.
    window.loadDatabases(QString());
    const auto drop = [&window](const QList<QUrl> &urls) { return window.dropFiles(urls); };
    const QString other = dir.filePath(QStringLiteral("notes.txt"));
    QFile::copy(database, other);
    // A file not named as a database is refused, even though it holds a copy of the database's
    // bytes.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(other)}));
    // Two files dropped together are refused, even when they are the same file twice.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(database), QUrl::fromLocalFile(database)}));
    EXPECT_EQ(window.catalogue().movies.count(), 0);
    // A single database file opens and becomes the movie base in the settings.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(database)}));
    EXPECT_EQ(window.catalogue().movies.count(), 2);
    EXPECT_EQ(settings.MovieDatabase, database);
}

} // namespace

namespace {

TEST_F(MainWindowTest, AMovieAddedInTheEditorIsSavedAndFoundAgainAfterARestart)
{
    // A plain coloured picture, written to the temporary folder as the new movie's cover.
    const QString cover = dir.filePath(QStringLiteral("cover.jpg"));
    QImage picture(120, 170, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(cover));
    // Screenshots go under the build directory, apart from the temporary folder, which
    // QTemporaryDir removes after the test.
    const QString screenshots = QStringLiteral(VR_BUILD_DIR "/screenshots");
    QDir().mkpath(screenshots);
    {
        TMain window(settings);
        window.loadDatabases(database);
        window.show();
        // Registered before actMovieAdd is triggered, because that action opens the editor
        // modally.
        TModalDialogs::whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ajout d'un nouveau film"));
            dialog.findChild<QLineEdit *>(QStringLiteral("zdsTitle"))->setText(QStringLiteral("Le Grand Départ"));
            EXPECT_TRUE(dialog.findChild<TPictureFrame *>(QStringLiteral("frmPicture"))->addPictureFile(cover));
            dialog.findChild<TKeywordsFrame *>(QStringLiteral("frmKeywords"))
                ->setText(QStringLiteral("voyage famille"));
            // The editor is saved as a picture before OK closes it.
            dialog.grab().save(screenshots + QStringLiteral("/movie-editor.png"));
            TModalDialogs::clickOk(dialog);
        });
        window.action(QStringLiteral("actMovieAdd"))->trigger();
        // The fixture's two movies plus the new one.
        EXPECT_EQ(window.catalogue().movies.count(), 3);
        const QList<TGridRow *> selected = window.catalogue().grdMovies.selectedRecords();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(static_cast<TMovie *>(selected.first())->Title(), QStringLiteral("Le Grand Départ"))
            << "the new movie is selected";
        window.action(QStringLiteral("actFileSave"))->trigger();
        // The catalogue is closed before a second window reads the same files.
        ASSERT_TRUE(window.closeCatalogue(false));
    }
    // A second window reads the saved base as a new start would.
    TMain again(settings);
    again.loadDatabases(database);
    const TMovie *found = nullptr;
    for (const auto &movie : again.catalogue().movies) {
        if (movie->Title() == QStringLiteral("Le Grand Départ"))
            found = movie.get();
    }
    ASSERT_NE(found, nullptr);
    // The cover path and the keywords survive the save and the second read.
    EXPECT_EQ(found->Pictures.items(), QStringList{cover});
    EXPECT_EQ(found->Keywords(), QStringLiteral("voyage famille"));
}

TEST_F(MainWindowTest, ScreenshotsOfEveryTab)
{
    // The sample catalogue written at build time, opened as a new user sees it.
    const QString sample = QStringLiteral(VR_BUILD_DIR "/app/Exemple/Exemple.FIL");
    // The sample exists only once the program itself has been built, so otherwise the test is
    // skipped.
    if (!QFile::exists(sample))
        GTEST_SKIP() << "the sample catalogue is built with the program";
    // The program folder is that of the built program, but the settings are written to the
    // temporary folder.
    settings.setUpProgram(QStringLiteral(VR_BUILD_DIR "/app"));
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    TMain window(settings);
    window.resize(1200, 800);
    window.loadDatabases(sample);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.counterText(), QStringLiteral("36 films"));
    // The pictures the screenshot mode of the program takes, one per tab.
    const QString folder = QStringLiteral(VR_BUILD_DIR "/screenshots");
    // One picture is taken per tab and view, plus one of the movie editor; the nine files are
    // checked below.
    EXPECT_TRUE(window.saveTabScreenshots(folder));
    for (const char *name : {"main-films", "main-artistes", "main-prets", "main-emprunteurs", "main-recherche",
                             "main-films-images", "main-artistes-images", "main-recherche-images", "editeur-film"})
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)))) << name;
    // Taking the picture views must leave the movie list in its previous mode.
    EXPECT_FALSE(window.findChild<QToolButton *>(QStringLiteral("btnMoviesSwitch"))->isChecked())
        << "the lists are left in the mode they had";
    window.setCurrentTab(TMainTab::Artists);
    EXPECT_EQ(window.counterText(), QStringLiteral("%1 artistes").arg(window.catalogue().artists.count()));
    // The sample is expected to hold more than fifty artists.
    EXPECT_GT(window.catalogue().artists.count(), 50);
    // Selecting a borrower with loans fills the borrower's loans (and must not select itself again
    // without end).
    // (Rows of equal sort keys follow the records' addresses, so the borrower with loans is looked
    // for rather than taken at a fixed row.)
    window.setCurrentTab(TMainTab::Borrowers);
    TGrid &borrowers = window.catalogue().grdBorrowers;
    bool shownLoans = false;
    // The loop starts at row 1 and stops at the first borrower whose selection fills the
    // borrower's loans.
    for (int row = 1; row < borrowers.rowCount() && !shownLoans; ++row) {
        borrowers.ClearSelection();
        borrowers.SetRowSelected(row, true);
        shownLoans = window.catalogue().borrowerLoans.count() > 0;
    }
    EXPECT_TRUE(shownLoans) << "a borrower of the sample has loans";
    // Returned loans stay hidden until "Prêts rendus" is pressed: one of the four is.
    window.setCurrentTab(TMainTab::Loans);
    // Three of the four loans are shown, because the returned one is hidden.
    EXPECT_EQ(window.counterText(), QStringLiteral("3/4 prêts"));
}

} // namespace

namespace {

// Runs the event loop until the condition holds or about five seconds have passed.
bool waitFor(const std::function<bool()> &condition)
{
    for (int i = 0; i < 500 && !condition(); ++i)
        QTest::qWait(10);
    // The condition is tested once more, so a change during the last wait still counts.
    return condition();
}

TEST_F(MainWindowTest, ADatabaseHandedOverByASecondStartGoesThroughTheSaveQuestion)
{
    const QString other = dir.filePath(QStringLiteral("Autres.FIL"));
    ASSERT_TRUE(QFile::copy(database, other));
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // The process id in the name keeps this test's instance channel apart from other test
    // processes.
    const QString name = QStringLiteral("VidoramaTest-%1").arg(QApplication::applicationPid());
    TSingleInstance running(name);
    // This window becomes the running instance that a second start hands its database to.
    ASSERT_TRUE(running.acquire());
    window.listenForHandOvers(running);

    // A change not saved yet, as the movie editor makes it.
    window.catalogue().movies.at(0)->SetTitle(QStringLiteral("Titre changé"));
    // The changed title together with the modified flag stands for an unsaved edit.
    settings.databaseModified = true;
    // Reads the movie titles from the file on disk into fresh collections, leaving the window's
    // catalogue alone.
    const auto titlesOnDisk = [&] {
        TScriptedPrompts prompts;
        TConfiguration fileSettings;
        TMovieCollection movies;
        movies.Settings = &fileSettings;
        TMovieFile(settings, prompts).read(movies, database, {});
        QStringList titles;
        for (const auto &movie : movies)
            titles.append(movie->Title());
        return titles;
    };
    const QStringList before = titlesOnDisk();
    ASSERT_EQ(before.size(), 2);

    // A second start hands its database over from its own process (here a thread: the running
    // program answers from its event loop).
    const auto handOver = [&](const QString &answer, QStringList &texts) {
        // The second start runs in a thread because sendToRunning waits for the running program,
        // which answers only from this thread's event loop.
        std::atomic<bool> handed = false;
        answerNextBox(answer, &texts);
        std::thread second([&] { handed = TSingleInstance(name).sendToRunning(other); });
        // The appearance of the box text shows the window got the file and asked its question.
        // Waiting also keeps the event loop turning meanwhile.
        waitFor([&] { return !texts.isEmpty(); });
        second.join();
        // A short wait lets the window finish whatever follows the answer.
        QTest::qWait(50);
        return bool(handed);
    };
    const QString question = QStringLiteral("Voulez vous sauvegarder la base actuelle (%1) ?").arg(database);
    QStringList texts;
    // Cancel still counts as a delivered hand-over, but it keeps the open base and its change.
    ASSERT_TRUE(handOver(QStringLiteral("Annuler"), texts));
    EXPECT_EQ(texts, QStringList{question});
    EXPECT_EQ(settings.MovieDatabase, database) << "Cancel keeps the database open";
    EXPECT_EQ(window.catalogue().movies.at(0)->Title(), QStringLiteral("Titre changé")) << "and the change";
    EXPECT_EQ(titlesOnDisk(), before);

    texts.clear();
    // Yes saves the change to the current base before the other base opens.
    ASSERT_TRUE(handOver(QStringLiteral("&Oui"), texts));
    EXPECT_EQ(texts, QStringList{question});
    // The other base opens after the answer, so the test waits for it.
    EXPECT_TRUE(waitFor([&] { return settings.MovieDatabase == other; }));
    EXPECT_EQ(window.catalogue().movies.count(), 2);
    EXPECT_TRUE(titlesOnDisk().contains(QStringLiteral("Titre changé")))
        << "Yes saved the change before the other database opened";
}

TEST_F(MainWindowTest, AFileThatIsNoDatabaseChangesNeitherTheRecentDatabasesNorTheLastOne)
{
    {
        TMain window(settings);
        window.loadDatabases(database);
    }
    ASSERT_EQ(settings.MovieDatabase, database);
    const QStringList recent = settings.RecentDatabases;
    const QString notes = dir.filePath(QStringLiteral("Notes.FIL"));
    // A file named like a movie base but holding plain text.
    TFixtures::writeBytes(notes, "Liste des courses\r\n");
    const QString refusal = QStringLiteral("Le fichier %1 n'est pas un fichier de films valide.").arg(notes);

    // Given on the command line: refused, and the start goes on as a plain start.
    TMain window(settings);
    QStringList texts;
    // The OK answer is queued for the refusal box before the load starts.
    answerNextBox(QStringLiteral("OK"), &texts);
    // Refused on the command line, the start goes on with the last base recorded in the settings.
    window.loadDatabases(notes);
    EXPECT_EQ(texts, QStringList{refusal});
    EXPECT_EQ(settings.RecentDatabases, recent);
    EXPECT_EQ(settings.MovieDatabase, database);
    EXPECT_EQ(window.catalogue().movies.count(), 2) << "the last database opens";

    // Dropped on the window (or handed over) while a database is open: that one stays.
    texts.clear();
    answerNextBox(QStringLiteral("OK"), &texts);
    window.dropFiles({QUrl::fromLocalFile(notes)});
    // The drop gives the same refusal, and the count shows the open base was not replaced.
    EXPECT_EQ(texts, QStringList{refusal});
    EXPECT_EQ(settings.RecentDatabases, recent);
    EXPECT_EQ(settings.MovieDatabase, database);
    EXPECT_EQ(window.catalogue().movies.count(), 2);
}

// Rejects every modal dialog that opens while it lives, recording its title: a key that should
// only edit a text must open nothing.
class DialogsRefused
{
public:
    // The timer polls every 10 ms for an application-modal widget. It records the widget's title
    // and, for a message box, its text, then rejects a dialog or closes any other widget, so a
    // stray dialog cannot block the test.
    DialogsRefused()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened.append(modal->windowTitle() + QStringLiteral(": ") +
                              (qobject_cast<QMessageBox *>(modal) ? TModalDialogs::boxText(*qobject_cast<QMessageBox *>(modal))
                                                                  : QString()));
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        m_timer.start(10);
    }
    // One "title: text" entry per modal widget caught. The text part is empty for a widget that is
    // not a message box.
    QStringList opened;

private:
    // Owned by the object, so the polling stops when the watcher goes out of scope.
    QTimer m_timer;
};

// While the quick filter box has the focus, Ctrl with a letter edits its text: it runs none of the
// tab's commands (Ctrl+A would add a movie, Ctrl+E delete the current one).
TEST_F(MainWindowTest, CtrlKeysInTheFilterBoxEditItsText)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    window.activateWindow();
    // Key events reach the focused box only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit *box = window.quickFilterBar().filterBox();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    {
    // Watches only the key presses inside this block.
    const DialogsRefused dialogs;
    QTest::keyClicks(box, QStringLiteral("drame"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("drame")) << "Ctrl+A selects the text";
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString()) << "Ctrl+X cuts it";
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("dramedrame")) << "Ctrl+V pastes it";
    // Undo removes only the second paste, leaving one copy of the text.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("drame")) << "Ctrl+Z undoes the last paste";
    QTest::keyClick(box, Qt::Key_Home);
    // After Home, Ctrl+E, Ctrl+M and Ctrl+D would run tab commands if the box let them through.
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
    // Gives any command started by a key the chance to run before the list is checked.
    QApplication::processEvents();
    EXPECT_EQ(dialogs.opened, QStringList()) << "no command ran";
    EXPECT_EQ(window.catalogue().movies.count(), 2);
    }
    // The filter text is emptied after the watcher has gone.
    box->clear();
}

// Ctrl+W is the desktop's usual "close": with changes not saved, "Quitter sans sauver" asks first.
TEST_F(MainWindowTest, QuittingWithoutSavingAsksWhileChangesAreNotSaved)
{
    const QByteArray before = TFixtures::readBytes(database);
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The changed title together with the modified flag stands for an unsaved edit.
    window.catalogue().movies.at(0)->SetTitle(QStringLiteral("Titre changé"));
    settings.databaseModified = true;
    // (The box shows the program's line breaks as plain line feeds.)
    const QString question = QStringLiteral("Les modifications de la base de films n'ont pas été sauvegardées.\n"
                                            "Voulez-vous vraiment quitter sans sauver ?");
    QStringList texts;
    answerNextBox(QStringLiteral("&Non"), &texts);
    // Sent to the filter box, Ctrl+W still reaches the quit command, unlike the editing letters.
    QTest::keyClick(window.quickFilterBar().filterBox(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(texts, QStringList{question});
    EXPECT_TRUE(window.isVisible()) << "No keeps the window and the change";
    EXPECT_EQ(window.catalogue().movies.at(0)->Title(), QStringLiteral("Titre changé"));

    texts.clear();
    answerNextBox(QStringLiteral("&Oui"), &texts);
    // The second time, quitting is started through the action itself.
    window.action(QStringLiteral("actFileQuitWithoutSaving"))->trigger();
    EXPECT_EQ(texts, QStringList{question});
    EXPECT_FALSE(window.isVisible());
    // The base file keeps its bytes from before the run.
    EXPECT_EQ(TFixtures::readBytes(database), before) << "Yes quits without saving";
}

TEST_F(MainWindowTest, QuittingWithoutSavingAsksNothingWhenAllIsSaved)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // Any dialog that did open would be recorded and rejected.
    const DialogsRefused dialogs;
    window.action(QStringLiteral("actFileQuitWithoutSaving"))->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.opened, QStringList());
}

// A second start hands over a file that is gone: the message says so and the open catalogue,
// with its changes, stays.
TEST_F(MainWindowTest, AHandedOverFileThatCannotBeOpenedLeavesTheCatalogue)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // A name of its own, so this channel cannot meet the other hand-over test's channel.
    const QString name = QStringLiteral("VidoramaTest-missing-%1").arg(QApplication::applicationPid());
    TSingleInstance running(name);
    ASSERT_TRUE(running.acquire());
    window.listenForHandOvers(running);
    window.catalogue().movies.at(0)->SetTitle(QStringLiteral("Titre changé"));
    settings.databaseModified = true;

    // A path in the temporary folder where no file exists.
    const QString missing = dir.filePath(QStringLiteral("Absent.FIL"));
    QStringList texts;
    answerNextBox(QStringLiteral("OK"), &texts);
    std::atomic<bool> handed = false;
    std::thread second([&] { handed = TSingleInstance(name).sendToRunning(missing); });
    waitFor([&] { return !texts.isEmpty(); });
    second.join();
    // The hand-over is delivered even though the file cannot be opened.
    EXPECT_TRUE(handed);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Le fichier %1 n'existe plus. Chargement impossible.").arg(missing)});
    EXPECT_EQ(settings.MovieDatabase, database);
    EXPECT_EQ(window.catalogue().movies.count(), 2);
    EXPECT_EQ(window.catalogue().movies.at(0)->Title(), QStringLiteral("Titre changé"));
    // The modified flag stays set, so the change is still offered for saving.
    EXPECT_TRUE(settings.databaseModified);
}

// The four files written in an order that no grid shows them in: names and dates descending, a
// loan grid without a sort of its own.
class MainWindowFileOrderTest : public MainWindowTest
{
protected:
    // Builds five records of each kind and writes them with the program's own file writers before
    // any window opens. The movie file replaces the fixture's database, and the other three files
    // are written beside it.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        TScriptedPrompts prompts;
        // The names are in no alphabetical order. The titles count down, so record 0 is "Film 5"
        // and record 4 is "Film 1".
        const QStringList names = {QStringLiteral("Zola"), QStringLiteral("Bazin"), QStringLiteral("Mauriac"),
                                   QStringLiteral("Arnaud"), QStringLiteral("Rohmer")};
        TConfiguration fileSettings;
        TMovieCollection movies;
        movies.Settings = &fileSettings;
        TArtistCollection artists;
        TBorrowerCollection borrowers;
        TLoanCollection loans;
        for (int i = 0; i < names.size(); ++i) {
            auto movie = std::make_unique<TMovie>(fileSettings);
            movie->SetLastName(names.at(i));
            movie->SetTitle(QStringLiteral("Film %1").arg(names.size() - i));
            // The index is appended to the same digits, so each movie and its loan share an Id
            // that differs from every other pair's.
            movie->Id = QStringLiteral("4636867349537%1").arg(i);
            auto artist = std::make_unique<TArtist>(settings);
            artist->SetLastName(names.at(i));
            artist->SetDirector(true);
            auto borrower = std::make_unique<TBorrower>(settings);
            // Each borrower takes the name two places further on, wrapping round: record 3 gets
            // the first name of the list and record 4 the second.
            borrower->SetLastName(names.at((i + 2) % names.size()));
            borrower->SetFirstName(QStringLiteral("Lou"));
            auto loan = std::make_unique<TLoan>(settings);
            loan->SetMovieDirector(movie->Director());
            loan->SetMovieTitle(movie->Title());
            loan->SetBorrowerLastName(borrower->LastName());
            loan->SetBorrowerFirstName(borrower->FirstName());
            // Loan dates fall from day 20 to day 16 of the month, so the loan file is in
            // descending date order.
            loan->SetLoanDate(QStringLiteral("%1/03/2024").arg(20 - i));
            // Records 0, 2 and 4 are returned; 1 and 3 are still out.
            if (i % 2 == 0)
                loan->SetReturnedDate(QStringLiteral("25/03/2024"));
            loan->Id = movie->Id;
            movies.add(std::move(movie));
            artists.add(std::move(artist));
            borrowers.add(std::move(borrower));
            loans.add(std::move(loan));
        }
        // Each write is asserted, so a failed write stops the test before any window reads the
        // files.
        ASSERT_EQ(TMovieFile(settings, prompts).write(movies, database, false, false).status,
                  TMovieFile::WriteStatus::Written);
        ASSERT_TRUE(
            TLoanFile(settings, prompts).write(loans, dir.filePath(QStringLiteral("Films.PRE"))).written);
        ASSERT_EQ(TArtistFile(settings, prompts).write(artists, settings.artistDatabase(), false).status,
                  TArtistFile::WriteStatus::Written);
        ASSERT_TRUE(TBorrowerFile(settings, prompts).write(borrowers, settings.borrowerDatabase()).written);
    }

    // The records of each file, in file order: movie titles, artists, borrowers, loans.
    QList<QStringList> recordsOnDisk()
    {
        TScriptedPrompts prompts;
        // Reading uses fresh program settings in the same folder, so the window's settings take no
        // part in it.
        TConfiguration program;
        program.setUpProgram(dir.path());
        TConfiguration fileSettings;
        TMovieCollection movies;
        movies.Settings = &fileSettings;
        TMovieFile(program, prompts).read(movies, database, {});
        TArtistCollection artists;
        TArtistFile(program, prompts).read(artists, settings.artistDatabase());
        TBorrowerCollection borrowers;
        TBorrowerFile(program, prompts).read(borrowers, settings.borrowerDatabase(), false);
        TLoanCollection loans;
        TLoanFile(program, prompts).read(loans, dir.filePath(QStringLiteral("Films.PRE")));
        // One list per file, in the order the comment above gives.
        QList<QStringList> records(4);
        for (const auto &movie : movies)
            records[0].append(movie->Title());
        for (const auto &artist : artists)
            records[1].append(artist->DisplayName());
        for (const auto &borrower : borrowers)
            records[2].append(borrower->LastName());
        for (const auto &loan : loans)
            records[3].append(loan->MovieTitle() + QLatin1Char(' ') + loan->LoanDate());
        return records;
    }
};

TEST_F(MainWindowFileOrderTest, RecordsKeepTheOrderOfTheirFilesThroughSavesAndNewStarts)
{
    const QList<QStringList> written = recordsOnDisk();
    ASSERT_EQ(written.at(0).size(), 5);
    // Two starts in turn. Each one loads, saves all four files and closes, and both times the
    // order on disk must match the first write.
    for (int start = 1; start <= 2; ++start) {
        TMain window(settings);
        window.loadDatabases(database);
        window.show();
        QApplication::processEvents();
        TCatalogue &catalogue = window.catalogue();
        ASSERT_EQ(catalogue.movies.count(), 5);
        ASSERT_EQ(catalogue.loans.count(), 5);
        window.action(QStringLiteral("actFileSave"))->trigger();
        // Artists and borrowers are written by their own calls next to the Save action, so all
        // four files are rewritten before the check.
        catalogue.writeArtists();
        catalogue.writeBorrowers();
        // The files are read back only after the catalogue has closed.
        ASSERT_TRUE(window.closeCatalogue(true));
        EXPECT_EQ(recordsOnDisk(), written) << "after start " << start;
    }
}

} // namespace
