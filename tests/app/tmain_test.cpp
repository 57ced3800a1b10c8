#include "tconfiguration.h"
#include "tfixtures.h"
#include "tkeywordsframe.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tmovie.h"
#include "teditmovieform.h"
#include "tpictureframe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Answers the next message box with the button of that caption, recording its text. It waits for
// the box to open: other events may run before the question is asked.
void answerNextBox(const QString &caption, QStringList *texts = nullptr)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, caption, texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (++*tries > 500) {
                ADD_FAILURE() << "no message box opened";
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (texts)
            texts->append(box->text());
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        box->reject();
    });
    timer->start(10);
}

class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        database = dir.filePath(QStringLiteral("Films.FIL"));
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database);
    }

    QTemporaryDir dir;
    TConfiguration settings;
    QString database;
};

TEST_F(MainWindowTest, OpensTheDatabaseOfTheCommandLineAndCountsIt)
{
    TMain window(settings);
    window.loadDatabases(database);
    EXPECT_EQ(window.databaseText(), QStringLiteral("Films"));
    EXPECT_EQ(window.counterText(), QStringLiteral("2 films"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vido'Rama - ") + database);
    window.catalogue().grdMovies.SelectAll();
    window.refreshStatus();
    EXPECT_EQ(window.counterText(), QStringLiteral("2 films (2)"));
    window.setCurrentTab(TMainTab::Artists);
    EXPECT_EQ(window.counterText(), QStringLiteral("aucun artiste"));
    EXPECT_TRUE(window.action(QStringLiteral("actFileSave"))->isEnabled());
}

TEST_F(MainWindowTest, LocksDisableCommandsAndCtrlLettersAreConsumed)
{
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
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(window.catalogue().movies.count(), 2) << "Ctrl+E deletes nothing while movies are locked";

    settings.LockActive = false;
    window.refreshStatus();
    EXPECT_TRUE(window.action(QStringLiteral("actMovieAdd"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("actMovieUpdate"))->isEnabled());
    // Commands of features still to come do nothing yet: they are not offered.
    for (const char *name : {"actFilePrintDatabase", "actMiscellaneousOptions", "actFileExportMovieDatabase"})
        EXPECT_FALSE(window.action(QString::fromLatin1(name))->isEnabled()) << name;
    QStringList texts;
    answerNextBox(QStringLiteral("&Non"), &texts);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Souhaitez-vous effacer les 2 entrées de la base des films ?")});
    EXPECT_EQ(window.catalogue().movies.count(), 2);
}

TEST_F(MainWindowTest, ClosingAModifiedUnnamedDatabaseCanBeCancelled)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    window.catalogue().movieDatabase.newDatabase();
    auto movie = std::make_unique<TMovie>(settings);
    movie->SetTitle(QStringLiteral("Nouveau"));
    window.catalogue().movies.add(std::move(movie));
    QStringList texts;
    answerNextBox(QStringLiteral("Annuler"), &texts);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(texts, QStringList{QStringLiteral("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?")});
    EXPECT_EQ(window.catalogue().movies.count(), 1);
    EXPECT_FALSE(QFile::exists(settings.settingsFile)) << "nothing is written when the closing is cancelled";

    answerNextBox(QStringLiteral("&Non"));
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(settings.settingsFile));
}

TEST_F(MainWindowTest, QuittingAfterASaveWritesNoFileAgain)
{
    // A loan file of an older version: the first save writes it anew, after its ".old" copy.
    const QString loans = dir.filePath(QStringLiteral("Films.PRE"));
    QFile::copy(TFixtures::path(QStringLiteral("loans-v2.pre")), loans);
    QFile::setPermissions(loans, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray beforeTheRun = TFixtures::readBytes(loans);
    settings.BackupDatabases = true;
    {
        TMain window(settings);
        window.loadDatabases(database);
        window.show();
        QAction *save = window.action(QStringLiteral("actFileSave"));
        ASSERT_EQ(save->shortcut(), QKeySequence(Qt::Key_F2));
        save->trigger();
        const QByteArray saved = TFixtures::readBytes(loans);
        ASSERT_NE(saved, beforeTheRun);
        ASSERT_EQ(TFixtures::readBytes(loans + QStringLiteral(".old")), beforeTheRun);
        const QByteArray movies = TFixtures::readBytes(database);
        const QByteArray moviesOld = TFixtures::readBytes(database + QStringLiteral(".old"));

        EXPECT_TRUE(window.close());
        EXPECT_EQ(TFixtures::readBytes(loans), saved);
        EXPECT_EQ(TFixtures::readBytes(loans + QStringLiteral(".old")), beforeTheRun)
            << "the copy still holds the loans from before the run";
        EXPECT_EQ(TFixtures::readBytes(database), movies);
        EXPECT_EQ(TFixtures::readBytes(database + QStringLiteral(".old")), moviesOld);
    }
}

TEST_F(MainWindowTest, DroppingOneDatabaseFileOpensIt)
{
    TMain window(settings);
    window.loadDatabases(QString());
    const auto drop = [&window](const QList<QUrl> &urls) { return window.dropFiles(urls); };
    const QString other = dir.filePath(QStringLiteral("notes.txt"));
    QFile::copy(database, other);
    EXPECT_FALSE(drop({QUrl::fromLocalFile(other)}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(database), QUrl::fromLocalFile(database)}));
    EXPECT_EQ(window.catalogue().movies.count(), 0);
    EXPECT_TRUE(drop({QUrl::fromLocalFile(database)}));
    EXPECT_EQ(window.catalogue().movies.count(), 2);
    EXPECT_EQ(settings.MovieDatabase, database);
}

} // namespace

namespace {

TEST_F(MainWindowTest, AMovieAddedInTheEditorIsSavedAndFoundAgainAfterARestart)
{
    const QString cover = dir.filePath(QStringLiteral("cover.jpg"));
    QImage picture(120, 170, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(cover));
    const QString screenshots = QStringLiteral(VR_BUILD_DIR "/screenshots");
    QDir().mkpath(screenshots);
    {
        TMain window(settings);
        window.loadDatabases(database);
        window.show();
        TModalDialogs::whenOpen<TEditMovieForm>([&](TEditMovieForm &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ajout d'un nouveau film"));
            dialog.findChild<QLineEdit *>(QStringLiteral("zdsTitle"))->setText(QStringLiteral("Le Grand Départ"));
            EXPECT_TRUE(dialog.findChild<TPictureFrame *>(QStringLiteral("frmPicture"))->addPictureFile(cover));
            dialog.findChild<TKeywordsFrame *>(QStringLiteral("frmKeywords"))
                ->setText(QStringLiteral("voyage famille"));
            dialog.grab().save(screenshots + QStringLiteral("/movie-editor.png"));
            TModalDialogs::clickOk(dialog);
        });
        window.action(QStringLiteral("actMovieAdd"))->trigger();
        EXPECT_EQ(window.catalogue().movies.count(), 3);
        const QList<TGridRow *> selected = window.catalogue().grdMovies.selectedRecords();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(static_cast<TMovie *>(selected.first())->Title(), QStringLiteral("Le Grand Départ"))
            << "the new movie is selected";
        window.action(QStringLiteral("actFileSave"))->trigger();
        ASSERT_TRUE(window.closeCatalogue(false));
    }
    TMain again(settings);
    again.loadDatabases(database);
    const TMovie *found = nullptr;
    for (const auto &movie : again.catalogue().movies) {
        if (movie->Title() == QStringLiteral("Le Grand Départ"))
            found = movie.get();
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Pictures.items(), QStringList{cover});
    EXPECT_EQ(found->Keywords(), QStringLiteral("voyage famille"));
}

TEST_F(MainWindowTest, ScreenshotsOfEveryTab)
{
    // The sample catalogue written at build time, opened as a new user sees it.
    const QString sample = QStringLiteral(VR_BUILD_DIR "/app/Exemple/Exemple.FIL");
    if (!QFile::exists(sample))
        GTEST_SKIP() << "the sample catalogue is built with the program";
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
    EXPECT_TRUE(window.saveTabScreenshots(folder));
    for (const char *name : {"films", "artistes", "prets", "emprunteurs", "recherche"})
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/main-%1.png").arg(QString::fromLatin1(name)))) << name;
    window.setCurrentTab(TMainTab::Artists);
    EXPECT_EQ(window.counterText(), QStringLiteral("%1 artistes").arg(window.catalogue().artists.count()));
    EXPECT_GT(window.catalogue().artists.count(), 50);
    // Selecting a borrower with loans fills the borrower's loans (and must not select itself again
    // without end).
    // (Rows of equal sort keys follow the records' addresses, so the borrower with loans is looked
    // for rather than taken at a fixed row.)
    window.setCurrentTab(TMainTab::Borrowers);
    TGrid &borrowers = window.catalogue().grdBorrowers;
    bool shownLoans = false;
    for (int row = 1; row < borrowers.rowCount() && !shownLoans; ++row) {
        borrowers.ClearSelection();
        borrowers.SetRowSelected(row, true);
        shownLoans = window.catalogue().borrowerLoans.count() > 0;
    }
    EXPECT_TRUE(shownLoans) << "a borrower of the sample has loans";
    window.setCurrentTab(TMainTab::Loans);
    EXPECT_EQ(window.counterText(), QStringLiteral("4 prêts"));
}

} // namespace
