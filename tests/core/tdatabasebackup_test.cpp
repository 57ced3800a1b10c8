/*
 * Drives TDatabaseBackup end to end inside a temporary folder tree. Each test lays out a program
 * folder, a Vidorama.ini settings file and database files, runs RunBackup into a target folder,
 * and then checks the copied files, the @Backup.txt note and the prompts shown. SetUp installs a
 * fake user-settings folder and a fixed clock, and TearDown removes both, so the note's date is
 * fixed and no real user folder is touched. Prompts are scripted, and TearDown also checks that no
 * scripted answer was left unused.
 */
#include "tclock.h"
#include "tcodec.h"
#include "tdatabasebackup.h"
#include "tscriptedprompts.h"
#include "tuserfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The per-user settings folder inside the test's folder.
class TTempUserFolders : public TUserFolders
{
public:
    QString settingsFolder() const override { return folder; }
    QString folder;
};

// Creates any missing parent folders first, so callers can write a deep path such as Film/a.jpg in
// one call. A failed open records a failure and returns from this helper only, because ASSERT in a
// void function just returns.
void writeFile(const QString &path, const QByteArray &bytes = "data")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file reads as an empty array, so a missing copy shows up as a mismatch
// against the expected bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DatabaseBackupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The program folder keeps its trailing slash because paths are built by plain
        // concatenation, as in program + "Vidorama.ini". The target has no slash and is joined
        // with "/@Backup.txt".
        program = dir.path() + QStringLiteral("/program/");
        target = dir.path() + QStringLiteral("/backup");
        QDir().mkpath(program);
        QDir().mkpath(target);
        folders.folder = dir.path() + QStringLiteral("/user");
        // Both installs are global, so TearDown must install nullptr again; otherwise later tests
        // would keep pointers to this fixture's members.
        TUserFolders::install(&folders);
        TClock::install(&clock);
    }
    void TearDown() override
    {
        TUserFolders::install(nullptr);
        TClock::install(nullptr);
        // A leftover answer means the backup asked fewer questions than the test scripted.
        EXPECT_FALSE(prompts.answersLeft());
    }
    // The settings file beside the program, Windows-1252 with CR LF as the program writes it.
    void writeSettings(const QString &text) { writeFile(program + QStringLiteral("Vidorama.ini"), TCodec::encode(text)); }
    // The backup is bound to the program folder and the scripted prompts, with entryPause zeroed
    // so the test does not wait on it.
    TDatabaseBackup backup()
    {
        TDatabaseBackup b(program, prompts);
        b.entryPause = std::chrono::milliseconds(0);
        return b;
    }
    // Decodes with TCodec, the same codec writeSettings encodes with. The result is empty when no
    // note was written.
    QString note() const { return TCodec::decode(readFile(target + QStringLiteral("/@Backup.txt"))); }

    QTemporaryDir dir;
    QString program;
    QString target;
    TTempUserFolders folders;
    // This fixed time is what the note's creation line reports; the first test checks its day.
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    TScriptedPrompts prompts;
};

TEST_F(DatabaseBackupTest, CopiesTheDatabasesOfEveryKnownFolderOnceAndWritesTheNote)
{
    const QString films = dir.path() + QStringLiteral("/Films/");
    const QString other = dir.path() + QStringLiteral("/Autres/");
    writeFile(films + QStringLiteral("Films.FIL"), "films");
    writeFile(films + QStringLiteral("Films.PRE"));
    writeFile(films + QStringLiteral("notes.doc"));
    writeFile(other + QStringLiteral("Films.FIL"), "autres");
    writeFile(program + QStringLiteral("Vidorama.rea"));
    // Database2 names the same Films.FIL in lower case and must not be copied twice. Database3 to
    // Database5 are a placeholder, an empty entry and a file that does not exist, and none of them
    // adds to the count.
    writeSettings(QStringLiteral("[INTERNAL]\r\nMovieDatabase=%1Films.FIL\r\n[LINKS]\r\nFixedFolder=%2\r\n"
                                 "[RECENT]\r\nDatabase1=%3Films.FIL\r\nDatabase2=%4films.fil\r\n"
                                 "Database3=<Aucune>\r\nDatabase4=\r\nDatabase5=%5gone/x.fil\r\n")
                      .arg(films, program, other, films, dir.path() + QLatin1Char('/')));
    TDatabaseBackup b = backup();
    // With all three options off, the closing message is shown and the note has no picture
    // paragraph, as the checks below expect.
    b.RunBackup({target, false, false, false});

    // Folders sorted without regard to case: .../Autres, .../Films, .../program; the second
    // Films.FIL replaces the first and both are listed.
    EXPECT_EQ(b.copiedCount(), 4);
    // Films sorts after Autres, so its Films.FIL is copied last and its bytes, "films", are what
    // remain.
    EXPECT_EQ(readFile(target + QStringLiteral("/Films.FIL")), "films");
    // Files beside a database that are not database companions, such as notes.doc, are left out.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/notes.doc")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Vidorama.rea")));
    const QString text = note();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ce répertoire contient une sauvegarde des base de données utilisées "
                                               "par Vido'Rama\r\nIl a été créé le 12/12/2026 après")));
    // The expected list is built with restoreLine itself in the sorted folder order, so these
    // checks hold whatever padding restoreLine applies.
    const QString list = TDatabaseBackup::restoreLine(QStringLiteral("Films.FIL"), other) +
                         TDatabaseBackup::restoreLine(QStringLiteral("Films.FIL"), films) +
                         TDatabaseBackup::restoreLine(QStringLiteral("Films.PRE"), films) +
                         TDatabaseBackup::restoreLine(QStringLiteral("Vidorama.rea"), program);
    // The note must end with exactly this list followed by one more CR LF. The full text is
    // printed on failure.
    EXPECT_TRUE(text.endsWith(QStringLiteral("cette liste :\r\n") + list + QStringLiteral("\r\n"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("De plus, seules les images")));
    // Exactly one prompt, the closing message, carrying the count 4 and the target path.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("L'opération de sauvegarde est terminée. Elle a permis de copier "
                                                      "4 bases de données dans le répertoire suivant : \r\n") +
                                           target);
}

TEST_F(DatabaseBackupTest, RestoreLinesCutOrFillTheNameTo35Characters)
{
    // A 40-character name is cut to 35 and the folder's trailing slash is dropped. A 5-character
    // name gets 30 spaces to reach 35, and a folder given without a slash is kept as it is.
    EXPECT_EQ(TDatabaseBackup::restoreLine(QString(40, u'a'), QStringLiteral("/data/films/")),
              QString(35, u'a') + QStringLiteral("/data/films\r\n"));
    EXPECT_EQ(TDatabaseBackup::restoreLine(QStringLiteral("a.fil"), QStringLiteral("/data")),
              QStringLiteral("a.fil") + QString(30, u' ') + QStringLiteral("/data\r\n"));
}

TEST_F(DatabaseBackupTest, WithoutSettingsFileOnlyTheNoteIsWrittenAndCompanionsStillCopied)
{
    writeFile(program + QStringLiteral("Vidorama.xml"));
    TDatabaseBackup b = backup();
    b.RunBackup({target, true, true, true});
    // Without Vidorama.ini nothing names a database, so the count is 0. Yet Vidorama.xml beside
    // the program is still copied and listed in the note.
    EXPECT_EQ(b.copiedCount(), 0);
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Vidorama.xml")));
    EXPECT_TRUE(note().contains(TDatabaseBackup::restoreLine(QStringLiteral("Vidorama.xml"), program)));
    EXPECT_TRUE(note().contains(QStringLiteral("De plus, seules les images")));
    EXPECT_TRUE(prompts.texts().isEmpty()) << "a silent backup shows no closing message";
}

TEST_F(DatabaseBackupTest, SettingsAndDefaultPicturesWhenAsked)
{
    writeFile(program + QStringLiteral("Film/a.jpg"));
    writeFile(program + QStringLiteral("Film/b.JPEG"));
    writeFile(program + QStringLiteral("Film/c.txt"));
    writeFile(program + QStringLiteral("Artiste/d.gif"));
    // Picture folders are given relative to the program folder, in the ./Film/ form.
    writeSettings(QStringLiteral("[GRAPHICS]\r\nMoviePictureFolder=./Film/\r\nArtistPictureFolder=./Artiste/\r\n"));
    TDatabaseBackup b = backup();
    b.RunBackup({target, true, true, true});
    // Only picture files are copied: .jpg and upper-case .JPEG are taken, .txt is not. Each
    // picture folder lands in the target as MainPictures or ArtistPictures, and both names appear
    // in the note.
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Vidorama.ini")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/MainPictures/a.jpg")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/MainPictures/b.JPEG")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/MainPictures/c.txt")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/ArtistPictures/d.gif")));
    const QString text = note();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nMainPictures")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nArtistPictures")));
}

TEST_F(DatabaseBackupTest, AFailedCopyStopsTheBackupWithItsMessage)
{
    writeFile(program + QStringLiteral("Films.FIL"));
    writeSettings(QStringLiteral("[INTERNAL]\r\nMovieDatabase=./Films.FIL\r\n"));
    TDatabaseBackup b = backup();
    // The target folder does not exist, so the first copy fails. The backup stops with one error
    // prompt and writes no note.
    b.RunBackup({dir.path() + QStringLiteral("/missing"), false, false, false});
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().kind, TPromptKind::Error);
    EXPECT_TRUE(prompts.shown.front().text.startsWith(
        QStringLiteral("La sauvegarde des bases de données a été interrompue suite à l'erreur suivante :\r\n"
                       "CopyFile error (")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/missing/@Backup.txt")));
}

TEST_F(DatabaseBackupTest, PreparingTheFolder)
{
    const QString fresh = dir.path() + QStringLiteral("/new/deeper");
    // prepareFolder creates every missing level. A path that is an existing plain file, or an
    // empty path, cannot become a folder and is reported as CreateFailed.
    EXPECT_EQ(TDatabaseBackup::prepareFolder(fresh), TBackupFolderResult::Ready);
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    const QString plainFile = dir.path() + QStringLiteral("/plain");
    writeFile(plainFile);
    EXPECT_EQ(TDatabaseBackup::prepareFolder(plainFile), TBackupFolderResult::CreateFailed);
    EXPECT_TRUE(QFile::exists(plainFile)) << "a file of that name is left alone";
    EXPECT_EQ(TDatabaseBackup::prepareFolder(QString()), TBackupFolderResult::CreateFailed);
}

} // namespace
