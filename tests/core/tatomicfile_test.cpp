// Files written on a disk that fills up: the save fails with the system's reason and the previous
// file and its ".old" copy stay byte for byte, or everything is written whole. The disk is the
// writer's test limit of free space, so these runs need no special rights.
#include "tatomicfile.h"
#include "tbackupcopy.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tinifile.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tscriptedprompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The system's text for a full disk, in the local encoding, which every failed save here must
// report as its error.
const QString noSpace()
{
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}

// Lifts the limit whatever the test's outcome.
struct FreeSpace
{
    explicit FreeSpace(qint64 bytes) { TAtomicFile::limitFreeSpace(bytes); }
    ~FreeSpace() { TAtomicFile::limitFreeSpace(-1); }
};

// Hidden files are listed too, sorted by name, so a leftover temporary file of either kind breaks
// the comparison.
QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(AtomicFileTest, ADatabaseSaveOnAFullDiskKeepsTheFileAndItsCopyOrWritesBothWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TConfiguration settings;
    settings.programFolder = dir.path() + QLatin1Char('/');
    settings.MoviePictureFolder = settings.programFolder;
    // Backups are on, so every save also refreshes the ".old" copy beside the database.
    settings.CheckExternalLinks = false;
    settings.BackupDatabases = true;
    TScriptedPrompts prompts;
    TConfiguration fileSettings = settings;
    TMovieCollection movies;
    movies.Settings = &fileSettings;
    TMovieFile(settings, prompts).read(movies, TFixtures::path(QStringLiteral("movies-v7.fil")), {});
    ASSERT_EQ(movies.count(), 2);
    // 200 copies alternating the two read movies make the file large enough for the room limits
    // below to cut it at many points.
    for (int i = 0; i < 200; ++i) {
        auto movie = std::make_unique<TMovie>(fileSettings);
        movie->assign(*movies.at(i % 2));
        movie->SetTitle(QStringLiteral("Copie %1").arg(i));
        movies.add(std::move(movie));
    }
    const QString target = dir.filePath(QStringLiteral("Films.FIL"));
    const QString old = TBackupCopy::pathFor(target);
    // A first unlimited save gives the full bytes a whole save must produce.
    ASSERT_EQ(TMovieFile(settings, prompts).write(movies, target, false, false).status, TMovieFile::WriteStatus::Written);
    const QByteArray whole = TFixtures::readBytes(target);
    // The file on disk holds fewer movies than the base and its ".old" copy is older and smaller:
    // a whole save replaces both.
    const QByteArray previous = whole.left(whole.size() / 2);
    const QByteArray stale("an older and smaller copy");
    const qint64 size = whole.size();
    // A whole save needs room for the new file plus the ".old" copy of the previous one. With a
    // 10000-byte file, half of it on disk, both is 15000, and 14999 bytes of room still fail.
    const qint64 both = size + previous.size();
    // The limits cover zero, one byte, a page, half the file, one byte short, exactly the file
    // alone, one byte short of both, and both.
    for (const qint64 room : {qint64(0), qint64(1), qint64(4096), size / 2, size - 1, size, both - 1, both}) {
        SCOPED_TRACE(room);
        // Both files are restored each pass because a successful write replaces them.
        TFixtures::writeBytes(target, previous);
        TFixtures::writeBytes(old, stale);
        TMovieFile::WriteResult result;
        {
            FreeSpace disk(room);
            result = TMovieFile(settings, prompts).write(movies, target, false, false);
        }
        if (room < both) {
            EXPECT_EQ(result.status, TMovieFile::WriteStatus::Failed);
            EXPECT_EQ(result.error, noSpace());
            EXPECT_TRUE(TFixtures::readBytes(target) == previous) << "the previous file stays";
            EXPECT_EQ(TFixtures::readBytes(old), stale) << "the previous copy stays";
        } else {
            EXPECT_EQ(result.status, TMovieFile::WriteStatus::Written) << result.error.toStdString();
            EXPECT_TRUE(TFixtures::readBytes(target) == whole);
            EXPECT_TRUE(TFixtures::readBytes(old) == previous) << "the stale copy is refreshed";
        }
        // After success or failure, only the database and its copy remain in the folder.
        EXPECT_EQ(filesIn(dir), (QStringList{QStringLiteral("Films.FIL"), QStringLiteral("Films.FIL.old")}))
            << "no temporary file is left";
    }
}

// The settings file and a copied picture are written whole or not at all, the same way.
TEST(AtomicFileTest, SettingsAndCopiesKeepThePreviousFileOnAFullDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Vidorama.ini"));
    const QString picture = dir.filePath(QStringLiteral("affiche.jpg"));
    const QString copy = dir.filePath(QStringLiteral("copie.jpg"));
    TIniFile settings;
    // 400 keys make the settings file large enough for the half and one-short limits to fall
    // inside it.
    for (int i = 0; i < 400; ++i)
        settings.writeString(QStringLiteral("S"), QStringLiteral("K%1").arg(i), QStringLiteral("valeur %1").arg(i));
    const QByteArray picturesBytes(20000, 'j');
    // toBytes gives the exact size a save writes. The save is expected to succeed once the room
    // reaches that size, with no copy to keep.
    const qint64 iniSize = settings.toBytes().size();
    // Every room is below the 20000-byte picture, so each copy must fail while the settings save
    // depends on the room.
    for (const qint64 room : {qint64(0), qint64(100), iniSize / 2, iniSize - 1, qint64(19999)}) {
        SCOPED_TRACE(room);
        // The three files are restored each pass so every pass starts from the same previous
        // contents.
        TFixtures::writeBytes(ini, "[S]\r\nK=v\r\n");
        TFixtures::writeBytes(picture, picturesBytes);
        TFixtures::writeBytes(copy, "previous picture");
        QString iniError, copyError;
        bool iniSaved = false, copied = false;
        {
            FreeSpace disk(room);
            iniSaved = settings.save(ini, &iniError);
        }
        {
            FreeSpace disk(room);
            copied = TAtomicFile::copy(picture, copy, &copyError);
        }
        EXPECT_EQ(iniSaved, room >= iniSize);
        if (!iniSaved) {
            EXPECT_EQ(iniError, noSpace());
            EXPECT_EQ(TFixtures::readBytes(ini), QByteArray("[S]\r\nK=v\r\n"));
        }
        EXPECT_FALSE(copied);
        EXPECT_EQ(copyError, noSpace());
        EXPECT_EQ(TFixtures::readBytes(copy), QByteArray("previous picture"));
        EXPECT_EQ(filesIn(dir), (QStringList{QStringLiteral("Vidorama.ini"), QStringLiteral("affiche.jpg"),
                                             QStringLiteral("copie.jpg")}));
    }
}

} // namespace
