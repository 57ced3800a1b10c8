/*
 * Tests the movie picture handling with Google Test: how picture file names are built from a
 * movie, how downloaded pictures move from a cache folder into the pictures folder, how that cache
 * is cleaned, and how picture links across a movie collection are repaired, deleted, moved and
 * converted. Each test runs inside its own temporary directory, with the cache home redirected
 * into it. Questions and folder choices come from scripted prompts that are queued before each
 * call. The helpers create files and add movies to the collection that the TMoviePictures object
 * works on.
 */
#include "tcatalogueservices.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tmoviecollection.h"
#include "tmoviepictures.h"
#include "tscriptedprompts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MoviePicturesTest : public testing::Test
{
protected:
    // The ASSERT aborts the test if the temporary directory could not be created. Every later path
    // depends on that directory.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The previous value is kept so that TearDown can restore the process environment for
        // later tests.
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        // Points the cache home at dir/cache, the same root the cached() helper writes under.
        qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
        settings.setUpProgram(dir.filePath(QStringLiteral("programme")));
        // The program folder and pictures folder are created here so that moves and copies have
        // existing target folders.
        QDir().mkpath(settings.programFolder);
        settings.MoviePictureFolder = dir.filePath(QStringLiteral("images"));
        QDir().mkpath(settings.MoviePictureFolder);
    }
    void TearDown() override
    {
        qputenv("XDG_CACHE_HOME", m_oldCache);
        // Every scripted answer must have been consumed. A leftover answer means a call asked
        // fewer questions than the test queued.
        EXPECT_FALSE(prompts.answersLeft());
    }

    // The collection takes the movie, and the pointer returned by add is handed back to the test.
    TMovie *addMovie(const QString &title, const QStringList &pictures = {})
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(title);
        movie->Pictures.assign(pictures);
        return movies.add(std::move(movie));
    }
    // Creates parent folders first, then writes the content ("image" by default). It returns the
    // absolute path inside the temporary directory.
    QString file(const QString &relative, const QByteArray &content = "image")
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        TFixtures::writeBytes(path, content);
        return path;
    }
    // Places a file in the VidoRamaCache folder under the redirected cache home.
    QString cached(const QString &name, const QByteArray &content) { return file(QStringLiteral("cache/VidoRamaCache/") + name, content); }

    // Members are constructed in declaration order, so pictures is built after the four members it
    // is initialised from.
    QTemporaryDir dir;
    QByteArray m_oldCache;
    TConfiguration settings;
    TMovieCollection movies;
    TScriptedPrompts prompts;
    TCatalogueServices services;
    TMoviePictures pictures{settings, prompts, movies, services};
};

TEST_F(MoviePicturesTest, PictureNamesAreBuiltFromTheMovie)
{
    TMovie movie(settings);
    movie.SetTitle(QStringLiteral("L'heure des brumes"));
    movie.SetLastName(QStringLiteral("Lestrade"));
    movie.SetFirstName(QStringLiteral("Jean-Marc"));
    // With both flags set, the name is last name, first name, '-', then the title with its
    // apostrophe and spaces dropped and each word capitalised.
    settings.IncludeAuthor = settings.DeleteSpaces = true;
    EXPECT_EQ(TMoviePictures::pictureName(movie, 0, settings), QStringLiteral("LestradeJean-Marc-LHeureDesBrumes"));
    // An index of 1 adds " #2", so the number shown is the index plus one.
    EXPECT_EQ(TMoviePictures::pictureName(movie, 1, settings), QStringLiteral("LestradeJean-Marc-LHeureDesBrumes #2"));
    settings.IncludeAuthor = settings.DeleteSpaces = false;
    // '?', '<', '>' and '*' are dropped, '"' becomes "'", and ':', '/', '\\' and '|' become '-'.
    // Accented letters and spaces stay.
    movie.SetTitle(QStringLiteral("Qui? <Où> \"là\": a/b\\c|d*"));
    EXPECT_EQ(TMoviePictures::pictureName(movie, 0, settings), QStringLiteral("Qui Où 'là'- a-b-c-d"));
}

TEST_F(MoviePicturesTest, DownloadedPicturesMoveIntoThePicturesFolder)
{
    const QString first = cached(QStringLiteral("a1.jpg"), "front");
    const QString second = cached(QStringLiteral("a2.jpg"), "back");
    const QString other = file(QStringLiteral("ailleurs/x.jpg"));
    // The picture outside the cache keeps its path. The cached pictures are renamed by their
    // position, so index 2 becomes "Titre #3".
    TMovie *movie = addMovie(QStringLiteral("Titre"), {first, other, second});
    pictures.storeDownloadedPictures(*movie, false);
    const QString folder = settings.MoviePictureFolder + QLatin1Char('/');
    EXPECT_EQ(movie->Pictures.items(),
              (QStringList{folder + QStringLiteral("Titre.jpg"), other, folder + QStringLiteral("Titre #3.jpg")}));
    EXPECT_EQ(TFixtures::readBytes(folder + QStringLiteral("Titre.jpg")), QByteArray("front"));
    // Passing false removes the cached originals after they are moved.
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
}

TEST_F(MoviePicturesTest, ATakenNameGetsANumberAndAnIdenticalPictureIsReused)
{
    const QString folder = settings.MoviePictureFolder + QLatin1Char('/');
    // Titre.jpg and Titre #2.jpg already exist with different content, so the new picture gets #3.
    file(QStringLiteral("images/Titre.jpg"), "autre");
    file(QStringLiteral("images/Titre #2.jpg"), "encore une autre");
    const QString fresh = cached(QStringLiteral("n.jpg"), "nouvelle");
    TMovie *movie = addMovie(QStringLiteral("Titre"), {fresh});
    pictures.storeDownloadedPictures(*movie, false);
    EXPECT_EQ(movie->Pictures.at(0), folder + QStringLiteral("Titre #3.jpg"));
    EXPECT_EQ(TFixtures::readBytes(folder + QStringLiteral("Titre #3.jpg")), QByteArray("nouvelle"));

    // Its content matches the existing Titre.jpg, so that file is reused instead of a new numbered
    // copy.
    const QString same = cached(QStringLiteral("s.jpg"), "autre");
    TMovie *again = addMovie(QStringLiteral("Titre"), {same});
    pictures.storeDownloadedPictures(*again, false);
    EXPECT_EQ(again->Pictures.at(0), folder + QStringLiteral("Titre.jpg"));
    EXPECT_TRUE(QFileInfo::exists(same)) << "the cached copy stays until the cache is cleaned";

    // With ReplaceExistingFiles set, Titre.jpg is overwritten. Passing true keeps the cached
    // source file.
    settings.ReplaceExistingFiles = true;
    const QString replacing = cached(QStringLiteral("r.jpg"), "remplaçante");
    TMovie *replaced = addMovie(QStringLiteral("Titre"), {replacing});
    pictures.storeDownloadedPictures(*replaced, true);
    EXPECT_EQ(TFixtures::readBytes(folder + QStringLiteral("Titre.jpg")), QByteArray("remplaçante"));
    EXPECT_TRUE(QFileInfo::exists(replacing)) << "kept when asked";
}

TEST_F(MoviePicturesTest, CleaningTheCacheRemovesOnlyPictures)
{
    const QString cache = dir.filePath(QStringLiteral("cache/VidoRamaCache"));
    // Upper-case extensions and Thumbs.db are removed as well, while notes.txt survives.
    cached(QStringLiteral("a.JPG"), "x");
    cached(QStringLiteral("b.gif"), "x");
    cached(QStringLiteral("Thumbs.db"), "x");
    cached(QStringLiteral("notes.txt"), "x");
    TMoviePictures::cleanCacheFolder(cache, settings.programFolder);
    EXPECT_EQ(QDir(cache).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
    QFile::remove(cache + QStringLiteral("/notes.txt"));
    // Once nothing is left in the cache folder, the folder itself is deleted.
    TMoviePictures::cleanCacheFolder(cache, settings.programFolder);
    EXPECT_FALSE(QFileInfo::exists(cache));
}

TEST_F(MoviePicturesTest, RepairFindsMissingPicturesInTheChosenFolder)
{
    const QString found = file(QStringLiteral("nouveau/couverture.jpg"));
    const QString valid = file(QStringLiteral("images/ok.jpg"));
    // The first link is missing, but a file with its name exists in the chosen folder. The second
    // link is valid and counts as already conforming.
    addMovie(QStringLiteral("A"), {QStringLiteral("/ancien/disque/couverture.jpg"), valid});
    // No file named perdue.jpg exists in the chosen folder, so this link is counted as not
    // convertible.
    addMovie(QStringLiteral("B"), {QStringLiteral("/ancien/disque/perdue.jpg")});
    prompts.expect({TPromptAnswer::No});
    prompts.expectFolder(dir.filePath(QStringLiteral("nouveau")));
    pictures.repairInvalidLinks();
    // Choosing the folder also makes it the new pictures folder.
    EXPECT_EQ(settings.MoviePictureFolder, dir.filePath(QStringLiteral("nouveau")));
    EXPECT_EQ(movies.at(0)->Pictures.at(0), found);
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Nombre de liens correctement convertis = 1\r\nNombre de liens ne "
                                                        "pouvant être convertis = 1\r\nNombre de liens déjà conforme = 1"));
    // The Cancel answer is queued only to be consumed, which TearDown then checks.
    prompts.expect({TPromptAnswer::Cancel});
    pictures.repairInvalidLinks();
}

TEST_F(MoviePicturesTest, DeletingLinksReportsTheCount)
{
    const QString valid = file(QStringLiteral("images/ok.jpg"));
    addMovie(QStringLiteral("A"), {QStringLiteral("/manque/1.jpg"), valid, QStringLiteral("/manque/2.jpg")});
    // An empty entry is neither deleted nor counted as an invalid link.
    addMovie(QStringLiteral("B"), {QString()});
    prompts.expect({TPromptAnswer::Yes});
    pictures.deleteInvalidLinks();
    EXPECT_EQ(movies.at(0)->Pictures.items(), QStringList{valid});
    EXPECT_EQ(movies.at(1)->Pictures.count(), 1) << "empty entries stay";
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("2 liens ont été détruit"));
    prompts.expect({TPromptAnswer::Yes});
    pictures.deleteInvalidLinks();
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Aucun lien n'a été détruit"));
    prompts.expect({TPromptAnswer::Yes});
    pictures.deleteAllLinks();
    // The count of 2 is A's valid link plus B's empty entry.
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("2 liens ont été détruit"));
    EXPECT_TRUE(movies.at(0)->Pictures.isEmpty());
}

TEST_F(MoviePicturesTest, MovingPicturesAsksOnlyWhenSomethingMoves)
{
    const QString newFolder = dir.filePath(QStringLiteral("deplace"));
    QDir().mkpath(newFolder);
    const QString a = file(QStringLiteral("images/a.jpg"));
    const QString already = file(QStringLiteral("deplace/b.jpg"));
    // Only a.jpg needs moving. b.jpg is already in the new folder and the missing file is skipped,
    // so the question mentions 1 image.
    addMovie(QStringLiteral("A"), {a, already, QStringLiteral("/manque.jpg")});

    prompts.expect({TPromptAnswer::Cancel});
    // Cancelling returns false and leaves the links unchanged.
    EXPECT_FALSE(pictures.movePictures(settings.MoviePictureFolder, newFolder, false));
    EXPECT_TRUE(prompts.shown.back().text.startsWith(
        QStringLiteral("Vous venez de modifier l'emplacement des images associées aux films. Souhaitez vous déplacer "
                       "les 1 images de la base courante vers le nouvel emplacement ?\r\nSi vous utilisez")));
    prompts.expect({TPromptAnswer::Yes});
    EXPECT_TRUE(pictures.movePictures(settings.MoviePictureFolder, newFolder, true));
    EXPECT_EQ(movies.at(0)->Pictures.at(0), newFolder + QStringLiteral("/a.jpg"));
    EXPECT_TRUE(QFileInfo::exists(newFolder + QStringLiteral("/a.jpg")));
    EXPECT_EQ(prompts.shown.back().text,
              QStringLiteral("Opération terminée. 1 images ont été déplacées dans le nouvel emplacement (%1)").arg(newFolder));
    const size_t shown = prompts.shown.size();
    // Nothing is left to move, so the call returns true without asking anything.
    EXPECT_TRUE(pictures.movePictures(settings.MoviePictureFolder, newFolder, true));
    EXPECT_EQ(prompts.shown.size(), shown) << "everything is already there: no question";
}

TEST_F(MoviePicturesTest, LinkStorageConvertsBothWays)
{
    const QString inside = file(QStringLiteral("programme/Film/a.jpg"));
    addMovie(QStringLiteral("A"), {inside, QStringLiteral("./Film/absent.jpg"), QStringLiteral("./deja.jpg")});
    // Mode 1 rewrites absolute paths inside the program folder as "./" relative paths. The two
    // links that are already relative count as already right.
    auto counters = pictures.convertLinkStorage(1);
    EXPECT_EQ(movies.at(0)->Pictures.at(0), QStringLiteral("./Film/a.jpg"));
    EXPECT_EQ(counters.converted, 1);
    EXPECT_EQ(counters.alreadyRight, 2);
    // Mode 0 turns all three relative links into absolute paths, including the absent file, so
    // none of them fail.
    counters = pictures.convertLinkStorage(0);
    EXPECT_EQ(movies.at(0)->Pictures.at(0), inside);
    EXPECT_EQ(counters.converted, 3);
    EXPECT_EQ(counters.failed, 0);
}

} // namespace
