/*
 * Exercises TMovieFile reading and writing of movie database files from disk fixtures and
 * temporary files, reporting through scripted prompts. The tests cover every file version,
 * byte-for-byte rewrites, refused and damaged files, default values, merging, overwrite
 * confirmation, backup copies, writes that fail part-way and unchanged files that are not
 * rewritten. They also cover line breaks and typographic signs, header round trips, main-database
 * hooks, repair of picture and link paths, the missing picture folder question, amount separators
 * and two-thread reading of large files. In the fixture the reader works with `settings`, while
 * the read movies land in `movies`, whose Settings point at `fileSettings`, so the file's header
 * is checked there.
 */
#include "tbackupcopy.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlinescrambler.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tscriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDateTime>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class MovieFileTest : public testing::Test
{
protected:
    // Both configurations use the temporary folder, with a trailing slash, as program folder.
    // Pictures default to that folder, which is where relative picture paths are resolved.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.MoviePictureFolder = settings.programFolder;
        fileSettings.programFolder = settings.programFolder;
        // A non-main read stores the file's header in the collection's configuration, so
        // `fileSettings.Header` is what the tests inspect.
        movies.Settings = &fileSettings;
    }

    // Builds a new reader for each call with default options and the fixture's prompts. Shown
    // prompts therefore accumulate across calls until a test clears them.
    TMovieFile::ReadResult readSecond(const QString &path)
    {
        TMovieFile file(settings, prompts);
        return file.read(movies, path, {});
    }

    QString tempPath(const QString &name) const { return dir.filePath(name); }

    // The restored lines of a written file.
    static QList<QByteArray> plainLines(const QString &path)
    {
        // Splits at '\n' and skips the empty piece after the final line break. It then removes
        // each line's last byte (the '\r' of its CRLF ending) before unscrambling.
        QList<QByteArray> lines;
        for (const QByteArray &line : TFixtures::readBytes(path).split('\n')) {
            if (!line.isEmpty())
                lines.append(UnscrambleLine(QByteArrayView(line).chopped(1)));
        }
        return lines;
    }

    // Removed with its contents when the test ends, so every written file is temporary.
    QTemporaryDir dir;
    TConfiguration settings;
    TConfiguration fileSettings;
    TMovieCollection movies;
    TScriptedPrompts prompts;
};

// Fields a version does not store must read as empty. The description appears from version 2,
// keywords from 3, the default location from 4 and the quote from 5, while the movie Id is read in
// every version.
TEST_F(MovieFileTest, ReadsEveryVersionWithTheLinesItHas)
{
    const struct
    {
        const char *file;
        double version;
    } cases[] = {{"movies-v1.fil", 1}, {"movies-v2.fil", 2}, {"movies-v2_5.fil", 2.5},
                 {"movies-v3.fil", 3}, {"movies-v4.fil", 4}, {"movies-v5.fil", 5},
                 {"movies-v6.fil", 6}, {"movies-v7.fil", 7}, {"movies-v8.fil", 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        movies.clear();
        // Reset on every pass because a read replaces the header. Files before version 5 have no
        // quote currency, and the expectations show that the configured currency "FF" is used in
        // its place.
        fileSettings.Currency = QStringLiteral("FF");
        const auto result = readSecond(TFixtures::path(QString::fromLatin1(c.file)));
        ASSERT_EQ(result.status, TMovieFile::ReadStatus::Complete);
        EXPECT_EQ(result.version, c.version);
        ASSERT_EQ(movies.count(), 2);
        const TDatabaseHeader &h = fileSettings.Header;
        const double v = c.version;
        EXPECT_EQ(h.DatabaseDescription, v > 1 ? QStringLiteral("Ma collection") : QString());
        EXPECT_EQ(h.FlagLabel[1], QStringLiteral("Prêté"));
        EXPECT_EQ(h.PublisherLabel, QStringLiteral("Éditeur"));
        EXPECT_EQ(h.DefaultLocation, v > 3 ? QStringLiteral("Salon") : QString());
        const TMovie &m = *movies.at(0);
        EXPECT_EQ(m.Title(), QStringLiteral("2001 : l'odyssée de l'espace"));
        EXPECT_EQ(m.Keywords(), v > 2 ? QStringLiteral("espace, IA") : QString());
        EXPECT_EQ(m.Quote(), v > 4 ? QStringLiteral("20,00") : QString());
        EXPECT_EQ(m.QuoteCurrency(), v > 4 ? QStringLiteral("€") : QStringLiteral("FF"));
        EXPECT_EQ(m.Id, QStringLiteral("38712.5123456789"));
        EXPECT_EQ(movies.at(1)->Title(), QStringLiteral("Cléo de 5 à 7"));
        EXPECT_EQ(movies.at(1)->Id, QStringLiteral("40000.25"));
    }
}

// Multi-line fields keep their "\r\n". The third flag's raw cell is "1", a file without a grid
// gives no Grid pointer, and a clean read shows no prompt.
TEST_F(MovieFileTest, ReadsEveryFieldOfACurrentFile)
{
    ASSERT_EQ(readSecond(TFixtures::path(QStringLiteral("movies-v7.fil"))).status,
              TMovieFile::ReadStatus::Complete);
    const TMovie &m = *movies.at(0);
    EXPECT_EQ(m.Director(), QStringLiteral("Kubrick Stanley"));
    EXPECT_EQ(m.Comments(), QStringLiteral("Premier visionnage\r\nen 1990"));
    EXPECT_EQ(m.CostDisplay(), QStringLiteral("15,90 €"));
    EXPECT_EQ(m.QuoteDisplay(), QStringLiteral("20,00 €"));
    EXPECT_TRUE(m.Flag(1));
    EXPECT_FALSE(m.Flag(2));
    EXPECT_EQ(m.cell(MovieCol::Flag3), QStringLiteral("1"));
    EXPECT_EQ(m.Links.items(), QStringList{QStringLiteral("http://www.example.org/2001")});
    EXPECT_EQ(m.ArtistCharacters.items(),
              (QStringList{QStringLiteral("Dave Bowman"), QStringLiteral("Frank Poole")}));
    EXPECT_EQ(m.cell(MovieCol::ArtistLastName), QStringLiteral("Dullea"));
    EXPECT_EQ(m.Formats.items(), (QStringList{QStringLiteral("Dolby Digital 5.1"), QStringLiteral("DTS")}));
    EXPECT_EQ(m.Bonus(), QStringLiteral("Making of\r\nBande-annonce"));
    EXPECT_EQ(m.UserStyle, TRowStyle::plainDefault());
    EXPECT_EQ(m.Grid, nullptr);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join(u'|').toStdString();
}

// A version 7 file read and written back unchanged must give identical bytes, which pins down
// every line's encoding and order.
TEST_F(MovieFileTest, RewritingACurrentFileGivesTheSameBytes)
{
    const QString source = TFixtures::path(QStringLiteral("movies-v7.fil"));
    readSecond(source);
    const QString out = tempPath(QStringLiteral("copy.fil"));
    TMovieFile file(settings, prompts);
    ASSERT_EQ(file.write(movies, out, false, false).status, TMovieFile::WriteStatus::Written);
    EXPECT_EQ(TFixtures::readBytes(out), TFixtures::readBytes(source));
}

// A version 3 file is saved with the current header line. Reading it back must give the same cells
// and header, including the "FF" that the old file lacked.
TEST_F(MovieFileTest, AnOldVersionIsWrittenAsTheCurrentOne)
{
    fileSettings.Currency = QStringLiteral("FF");
    readSecond(TFixtures::path(QStringLiteral("movies-v3.fil")));
    const QString out = tempPath(QStringLiteral("v3.fil"));
    TMovieFile file(settings, prompts);
    ASSERT_EQ(file.write(movies, out, false, false).status, TMovieFile::WriteStatus::Written);
    const auto lines = plainLines(out);
    EXPECT_EQ(lines.at(0), QByteArray("VIDO'RAMA - Format de fichier 7.0"));

    TConfiguration again;
    TMovieCollection reread;
    reread.Settings = &again;
    TMovieFile(settings, prompts).read(reread, out, {});
    ASSERT_EQ(reread.count(), 2);
    EXPECT_EQ(reread.at(0)->Keywords(), QStringLiteral("espace, IA"));
    EXPECT_EQ(reread.at(0)->QuoteCurrency(), QStringLiteral("FF"));
    EXPECT_EQ(reread.at(0)->Cells, movies.at(0)->Cells);
    EXPECT_EQ(again.Header, fileSettings.Header);
}

// With no movies the file holds only the header lines and a count line of "0", 14 lines in all,
// ending with CRLF. It reads back complete and without prompts.
TEST_F(MovieFileTest, AnEmptyDatabaseIsFourteenLines)
{
    fileSettings.Header.DatabaseDescription = QStringLiteral("Vide");
    const QString out = tempPath(QStringLiteral("empty.fil"));
    TMovieFile file(settings, prompts);
    ASSERT_EQ(file.write(movies, out, false, false).status, TMovieFile::WriteStatus::Written);
    const auto lines = plainLines(out);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines.at(13), QByteArray("0"));
    EXPECT_TRUE(TFixtures::readBytes(out).endsWith("\r\n"));

    TConfiguration again;
    TMovieCollection reread;
    reread.Settings = &again;
    EXPECT_EQ(TMovieFile(settings, prompts).read(reread, out, {}).status, TMovieFile::ReadStatus::Complete);
    EXPECT_EQ(reread.count(), 0);
    EXPECT_EQ(again.Header, fileSettings.Header);
    EXPECT_TRUE(prompts.shown.empty());
}

// Refused files keep nothing. Corrupt files keep the movies read before the damage. In every case
// exactly one error prompt names the path, and no progress display stays open.
TEST_F(MovieFileTest, RefusedAndDamagedFilesSayWhy)
{
    const struct
    {
        const char *file;
        TMovieFile::ReadStatus status;
        int kept;
        const char *message;
    } cases[] = {
        {"absent.fil", TMovieFile::ReadStatus::Refused, 0,
         "Le fichier %1 n'existe plus. Chargement impossible."},
        {"movies-bad-header.fil", TMovieFile::ReadStatus::Refused, 0,
         "Le fichier %1 n'est pas un fichier de films valide."},
        {"movies-bad-marker.fil", TMovieFile::ReadStatus::Corrupt, 1,
         "Le fichier %1 est corrompu (film no 1)."},
        {"movies-truncated.fil", TMovieFile::ReadStatus::Corrupt, 1,
         "Le fichier %1 est corrompu (film no 1)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        movies.clear();
        prompts.shown.clear();
        const QString path = TFixtures::path(QString::fromLatin1(c.file));
        EXPECT_EQ(readSecond(path).status, c.status);
        EXPECT_EQ(movies.count(), c.kept);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
        EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8(c.message).arg(path));
        EXPECT_EQ(prompts.progressOpen, 0);
    }
}

// The read runs under a fixed clock so anything derived from the current time does not depend on
// when the test runs.
TEST_F(MovieFileTest, OddValuesReadWithTheirDefaults)
{
    TFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    TClock::install(&clock);
    ASSERT_EQ(readSecond(TFixtures::path(QStringLiteral("movies-odd-values.fil"))).status,
              TMovieFile::ReadStatus::Complete);
    TClock::install(nullptr);
    ASSERT_EQ(movies.count(), 1);
    const TMovie &m = *movies.at(0);
    EXPECT_EQ(m.Title(), QStringLiteral("Le boucher de la république"));
    EXPECT_EQ(m.OriginalTitle(), QStringLiteral("The ôButcherö"));
    EXPECT_EQ(m.Characteristics(), QStringLiteral("Noir et blanc"));
    // The expected values show how the reader deals with each odd value. A dropped line after the
    // characteristics, reserved read as "1", an empty acquisition date, a style made of the listed
    // values and an empty Id.
    EXPECT_EQ(m.Nationality(), QStringLiteral("USA")) << "the line after the characteristics is dropped";
    EXPECT_FALSE(m.Flag(1));
    EXPECT_FALSE(m.Flag(2));
    EXPECT_FALSE(m.Flag(3));
    EXPECT_TRUE(m.Flag(4));
    EXPECT_EQ(m.Cost(), QStringLiteral("12,50"));
    EXPECT_EQ(m.Currency(), QStringLiteral("FF"));
    EXPECT_TRUE(m.Reserved());
    EXPECT_EQ(m.cell(MovieCol::Reserved), QStringLiteral("1"));
    EXPECT_EQ(m.FutureBorrower(), QStringLiteral("Martin Léa"));
    EXPECT_EQ(m.AcquisitionDate(), QString());
    const TRowStyle expected{255, TColors::clWindow, TColors::clWindowText, true, true, false};
    EXPECT_EQ(m.UserStyle, expected);
    EXPECT_EQ(m.Id, QString());
}

// Replacement text fills the empty one-line fields of the second movie. Free-text fields such as
// keywords, comments and summary, and all lists, stay empty.
TEST_F(MovieFileTest, EmptyFieldsAreFilledButNotListsOrTexts)
{
    fileSettings.ReplaceEmptyFields = true;
    fileSettings.ReplacementString = QStringLiteral("--");
    readSecond(TFixtures::path(QStringLiteral("movies-v7.fil")));
    const TMovie &m = *movies.at(1);
    EXPECT_EQ(m.OriginalTitle(), QStringLiteral("--"));
    EXPECT_EQ(m.NickName(), QStringLiteral("--"));
    EXPECT_EQ(m.Keywords(), QString());
    EXPECT_EQ(m.Comments(), QString());
    EXPECT_EQ(m.Summary(), QString());
    EXPECT_TRUE(m.Pictures.isEmpty());
    EXPECT_TRUE(m.ArtistLastNames.isEmpty());
    EXPECT_TRUE(m.Subtitles.isEmpty());
}

// After dropping the second movie, a merge read with skipExisting adds only that movie. The count
// of 2 shows the first was not added twice.
TEST_F(MovieFileTest, MergingSkipsMoviesAlreadyPresent)
{
    const QString path = TFixtures::path(QStringLiteral("movies-v7.fil"));
    readSecond(path);
    movies.removeAt(1);
    TMovieFile file(settings, prompts);
    TMovieFile::ReadOptions merge;
    merge.skipExisting = true;
    file.read(movies, path, merge);
    ASSERT_EQ(movies.count(), 2);
    EXPECT_EQ(movies.at(1)->Id, QStringLiteral("40000.25"));
}

// The file on disk holds two movies and memory holds one. With the third argument true, each write
// asks first and maps No to Declined, Cancel to Cancelled and Yes to Written. The file stays
// untouched unless the answer is Yes, after which the summary counts one movie.
TEST_F(MovieFileTest, ALargerFileOnDiskIsOverwrittenOnlyOnYes)
{
    readSecond(TFixtures::path(QStringLiteral("movies-v7.fil")));
    const QString target = tempPath(QStringLiteral("target.fil"));
    TMovieFile file(settings, prompts);
    file.write(movies, target, false, false);
    const QByteArray before = TFixtures::readBytes(target);
    movies.removeAt(1);

    const struct
    {
        TPromptAnswer answer;
        TMovieFile::WriteStatus status;
    } cases[] = {{TPromptAnswer::No, TMovieFile::WriteStatus::Declined},
                 {TPromptAnswer::Cancel, TMovieFile::WriteStatus::Cancelled},
                 {TPromptAnswer::Yes, TMovieFile::WriteStatus::Written}};
    for (const auto &c : cases) {
        prompts.shown.clear();
        prompts.expect({c.answer});
        EXPECT_EQ(file.write(movies, target, true, false).status, c.status);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text,
                  QStringLiteral(
                      "La base des films que vous vous apprêtez à mettre à jour contient plus d'entrées (2) "
                      "que la base courante en mémoire (1).\r\nVoulez-vous vraiment continuer ?"));
        if (c.status != TMovieFile::WriteStatus::Written) {
            EXPECT_EQ(TFixtures::readBytes(target), before);
        }
    }
    EXPECT_EQ(TMovieFile::readSummary(target).count, 1);
}

// readSummary reports the description and movie count, gives a count of -1 for a missing file, and
// gives no description for a version 1 file.
TEST_F(MovieFileTest, SummaryGivesDescriptionAndCount)
{
    const auto summary = TMovieFile::readSummary(TFixtures::path(QStringLiteral("movies-v7.fil")));
    EXPECT_EQ(summary.description, QStringLiteral("Ma collection"));
    EXPECT_EQ(summary.count, 2);
    EXPECT_EQ(TMovieFile::readSummary(tempPath(QStringLiteral("none.fil"))).count, -1);
    EXPECT_EQ(TMovieFile::readSummary(TFixtures::path(QStringLiteral("movies-v1.fil"))).description,
              QString());
}

// The first copy keeps the 1200-byte ".old" because the 900-byte file is smaller. The 1300-byte
// file then replaces it, and once the copy is deleted a new one is made.
TEST_F(MovieFileTest, BackupKeepsTheLargerCopy)
{
    const QString file = tempPath(QStringLiteral("Films.FIL"));
    const QString old = file + QStringLiteral(".old");
    TFixtures::writeBytes(file, QByteArray(900, 'a'));
    TFixtures::writeBytes(old, QByteArray(1200, 'b'));
    TBackupCopy::make(file);
    EXPECT_EQ(QFileInfo(old).size(), 1200);
    TFixtures::writeBytes(file, QByteArray(1300, 'c'));
    TBackupCopy::make(file);
    EXPECT_EQ(TFixtures::readBytes(old), QByteArray(1300, 'c'));
    QFile::remove(old);
    TBackupCopy::make(file);
    EXPECT_TRUE(QFileInfo::exists(old));
}

TEST_F(MovieFileTest, AWriteThatFailsPartWayLeavesThePreviousFile)
{
    readSecond(TFixtures::path(QStringLiteral("movies-v7.fil")));
    // 3001 movies make the output larger than the child process may write, so the write fails
    // part-way.
    for (int i = 0; i < 3000; ++i) {
        auto movie = std::make_unique<TMovie>(fileSettings);
        movie->assign(*movies.at(0));
        movies.add(std::move(movie));
    }
    const QString target = tempPath(QStringLiteral("big.fil"));
    const QByteArray before("previous content\r\n");
    TFixtures::writeBytes(target, before);
    settings.BackupDatabases = false;

    // The database does not fit: the failure is reported with the system's reason.
    EXPECT_TRUE(TFixtures::inChildWithSmallFiles([&] {
        TScriptedPrompts quiet;
        const auto result = TMovieFile(settings, quiet).write(movies, target, false, false);
        return result.status == TMovieFile::WriteStatus::Failed
               && result.error == QString::fromLocal8Bit(std::strerror(EFBIG));
    })) << "the failed write must be reported with the system's message";
    // The previous content is intact, and the folder holds no temporary file and no backup, since
    // backups are off.
    EXPECT_EQ(TFixtures::readBytes(target), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.fil")});
}

// With backups on, the 100 KiB target cannot be copied under the child's limit. The save must fail
// with EFBIG before the target is replaced, leaving the old copy, the target and the file list as
// they were.
TEST_F(MovieFileTest, ABackupCopyThatFailsStopsTheSaveAndKeepsThePreviousCopy)
{
    readSecond(TFixtures::path(QStringLiteral("movies-v7.fil")));
    const QString target = tempPath(QStringLiteral("Films.FIL"));
    const QString old = TBackupCopy::pathFor(target);
    // The file to be copied is larger than the child may write: its copy fails part-way.
    const QByteArray previous(100 * 1024, 'p');
    TFixtures::writeBytes(target, previous);
    TFixtures::writeBytes(old, "older");
    settings.BackupDatabases = true;
    EXPECT_TRUE(TFixtures::inChildWithSmallFiles([&] {
        TScriptedPrompts quiet;
        const auto result = TMovieFile(settings, quiet).write(movies, target, false, false);
        return result.status == TMovieFile::WriteStatus::Failed
               && result.error == QString::fromLocal8Bit(std::strerror(EFBIG));
    })) << "a copy that could not be made is said, and the file is not replaced without it";
    EXPECT_EQ(TFixtures::readBytes(old), QByteArray("older")) << "the previous copy stays whole";
    EXPECT_EQ(TFixtures::readBytes(target), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Films.FIL"), QStringLiteral("Films.FIL.old")}));
}

// The first save copies "before the run" into ".old" and writes the database. An identical second
// save touches neither file, as the unchanged bytes and modification time show. A real change
// first copies the saved version into ".old".
TEST_F(MovieFileTest, AFileThatWouldNotChangeIsNotWrittenAgain)
{
    readSecond(TFixtures::path(QStringLiteral("movies-v7.fil")));
    const QString target = tempPath(QStringLiteral("Films.FIL"));
    const QString old = TBackupCopy::pathFor(target);
    TFixtures::writeBytes(target, "before the run");
    settings.BackupDatabases = true;
    ASSERT_EQ(TMovieFile(settings, prompts).write(movies, target, false, false).status,
              TMovieFile::WriteStatus::Written);
    const QByteArray saved = TFixtures::readBytes(target);
    const QDateTime modified = QFileInfo(target).lastModified();
    ASSERT_EQ(TMovieFile(settings, prompts).write(movies, target, false, false).status,
              TMovieFile::WriteStatus::Written);
    EXPECT_EQ(TFixtures::readBytes(old), QByteArray("before the run"))
        << "the copy still holds the version from before the first save";
    EXPECT_EQ(TFixtures::readBytes(target), saved);
    EXPECT_EQ(QFileInfo(target).lastModified(), modified);

    movies.at(0)->SetTitle(QStringLiteral("Changé"));
    ASSERT_EQ(TMovieFile(settings, prompts).write(movies, target, false, false).status,
              TMovieFile::WriteStatus::Written);
    EXPECT_EQ(TFixtures::readBytes(old), saved) << "a real change is written after its copy";
}

// Line breaks in the title become single spaces, so "Deux\r\nlignes\nici" reads as "Deux lignes
// ici", while the multi-line comments keep theirs.
TEST_F(MovieFileTest, LineBreaksInOneLineFieldsCannotSplitARecord)
{
    auto movie = std::make_unique<TMovie>(fileSettings);
    movie->SetTitle(QStringLiteral("Deux\r\nlignes\nici"));
    movie->Pictures.add(QStringLiteral("a\rb"));
    movie->SetComments(QStringLiteral("un\r\ndeux"));
    movies.add(std::move(movie));
    const QString out = tempPath(QStringLiteral("breaks.fil"));
    TMovieFile(settings, prompts).write(movies, out, false, false);
    TConfiguration again;
    TMovieCollection reread;
    reread.Settings = &again;
    // Link checking is turned off on both configurations before the read, so the odd picture path
    // "a\rb" triggers no check.
    settings.CheckExternalLinks = false;
    again.CheckExternalLinks = false;
    ASSERT_EQ(TMovieFile(settings, prompts).read(reread, out, {}).status, TMovieFile::ReadStatus::Complete);
    EXPECT_EQ(reread.at(0)->Title(), QStringLiteral("Deux lignes ici"));
    EXPECT_EQ(reread.at(0)->Comments(), QStringLiteral("un\r\ndeux"));
}

TEST_F(MovieFileTest, TypographicSignsComeBackAsTheirLookAlikesNotAsOtherLetters)
{
    // Read back as they are, "’", "Œ", "—" and "€" would become "'", "î", "ù" and "C": the fields
    // the reading repairs are written with plain look-alikes; the others keep every sign.
    auto movie = std::make_unique<TMovie>(fileSettings);
    movie->SetTitle(QString::fromUtf8("L’Œuvre — 5 €"));
    movie->SetCurrency(QString::fromUtf8("€"));
    movie->SetComments(QString::fromUtf8("“Culte”\r\n…"));
    movie->ArtistLastNames.add(QString::fromUtf8("Zoë – €"));
    movies.add(std::move(movie));
    const QString out = tempPath(QStringLiteral("signs.fil"));
    TMovieFile(settings, prompts).write(movies, out, false, false);
    TConfiguration again;
    TMovieCollection reread;
    reread.Settings = &again;
    ASSERT_EQ(TMovieFile(settings, prompts).read(reread, out, {}).status, TMovieFile::ReadStatus::Complete);
    const TMovie &back = *reread.at(0);
    // Title and comments come back with ASCII look-alikes: "’" as "'", "Œ" as "OE", "—" as "-",
    // "€" as "EUR", curly quotes as '"' and "…" as "...". The currency and the artist list keep
    // every sign.
    EXPECT_EQ(back.Title(), QStringLiteral("L'OEuvre - 5 EUR"));
    EXPECT_EQ(back.Comments(), QStringLiteral("\"Culte\"\r\n..."));
    EXPECT_EQ(back.Currency(), QString::fromUtf8("€"));
    EXPECT_EQ(back.ArtistLastNames.items(), QStringList{QString::fromUtf8("Zoë – €")});
}

TEST_F(MovieFileTest, TheHeaderKeepsEverySignThroughSaves)
{
    // The header lines are written as they are: read with the repair of old OEM text, the dash
    // and the euro sign would come back as other letters at every save.
    fileSettings.Header.DatabaseDescription = QString::fromUtf8("Films — 5 € “classiques”");
    fileSettings.Header.FlagLabel = {QString::fromUtf8("Vu’"), QString::fromUtf8("Œuvre"),
                                     QString::fromUtf8("™"), QString::fromUtf8("é…")};
    fileSettings.Header.PublisherLabel = QString::fromUtf8("Éditeur — €");
    fileSettings.Header.DefaultLocation = QString::fromUtf8("Étagère ‘B’");
    // A copy taken before any save, compared with the header read back from the first file.
    const TDatabaseHeader header = fileSettings.Header;
    const QString first = tempPath(QStringLiteral("first.fil"));
    const QString second = tempPath(QStringLiteral("second.fil"));
    TMovieFile(settings, prompts).write(movies, first, false, false);
    TConfiguration again;
    TMovieCollection reread;
    reread.Settings = &again;
    ASSERT_EQ(TMovieFile(settings, prompts).read(reread, first, {}).status, TMovieFile::ReadStatus::Complete);
    EXPECT_EQ(again.Header, header);
    TMovieFile(settings, prompts).write(reread, second, false, false);
    // Saving the reread collection must reproduce the first file exactly, so no sign drifts from
    // one save to the next.
    EXPECT_EQ(TFixtures::readBytes(second), TFixtures::readBytes(first));
}

// Counts each callback the reader makes during a main-database read.
class MainReadHooks : public TMovieDatabaseHooks
{
public:
    void movieAdded(TMovie &) override { ++added; }
    void mainDatabaseRead(TMovieCollection &) override { ++refreshed; }
    void showInvalidPictureLinks() override { ++pictureChecks; }
    int added = 0, refreshed = 0, pictureChecks = 0;
};

TEST_F(MovieFileTest, AMainReadingBecomesTheOpenDatabaseAndReportsItsLinks)
{
    // A movie with one missing picture, one missing file link and one web link.
    const QString target = tempPath(QStringLiteral("links.fil"));
    {
        auto movie = std::make_unique<TMovie>(fileSettings);
        movie->SetTitle(QStringLiteral("Liens"));
        movie->Pictures.add(QStringLiteral("/nulle/part/image.jpg"));
        movie->Links.add(QStringLiteral("/nulle/part/fiche.txt"));
        movie->Links.add(QStringLiteral("www.example.org"));
        movies.add(std::move(movie));
        fileSettings.Header.DatabaseDescription = QStringLiteral("Liens");
        TMovieFile(settings, prompts).write(movies, target, false, false);
    }
    TMovieCollection open;
    MainReadHooks hooks;
    prompts.expect({TPromptAnswer::Yes});
    TMovieFile file(settings, prompts, &hooks);
    TMovieFile::ReadOptions main;
    main.main = true;
    main.checkRelative = true;
    // The main read makes the file the open database. The loan database is derived with the same
    // base name and the ".PRE" extension, the path goes first in the recent list, and the header
    // lands in the reader's own settings.
    ASSERT_EQ(file.read(open, target, main).status, TMovieFile::ReadStatus::Complete);
    EXPECT_EQ(settings.MovieDatabase, target);
    EXPECT_EQ(settings.loanDatabase, tempPath(QStringLiteral("links.PRE")));
    EXPECT_EQ(settings.RecentDatabases.first(), target);
    EXPECT_EQ(settings.Header.DatabaseDescription, QStringLiteral("Liens"));
    EXPECT_EQ(hooks.added, 1);
    EXPECT_EQ(hooks.refreshed, 1);
    EXPECT_EQ(hooks.pictureChecks, 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral(
                  "Bilan concernant la base des films :\r\n"
                  " - 1 liens invalides vers des images ont été détectés\r\n"
                  " - 1 liens externes invalides ont été détectés\r\n\r\n"
                  "Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?"));
    EXPECT_EQ(open.at(0)->Links.count(), 2);
}

TEST_F(MovieFileTest, PicturesAndLinksAreCheckedOnTheDiskAndMovedFoldersRepaired)
{
    // Pictures in the program's folder, one gone, one whose folder was renamed since; links to a
    // file, a folder, a missing file and a web page.
    QDir().mkpath(tempPath(QStringLiteral("Images/Fiches")));
    QDir().mkpath(tempPath(QStringLiteral("Nouveau")));
    for (const char *name : {"Images/a.jpg", "Nouveau/c.jpg", "Images/notes.txt"})
        TFixtures::writeBytes(tempPath(QLatin1String(name)), "x");
    const QString old = tempPath(QStringLiteral("Ancien/c.jpg"));
    const QString target = tempPath(QStringLiteral("disque.fil"));
    {
        auto movie = std::make_unique<TMovie>(fileSettings);
        movie->SetTitle(QStringLiteral("Disque"));
        // "./Images/a.jpg" is relative to the program folder and exists. "b.jpg" is missing.
        // "Ancien/c.jpg" lies in the former picture folder, while the file itself is in "Nouveau".
        movie->Pictures.assign({QStringLiteral("./Images/a.jpg"), tempPath(QStringLiteral("Images/b.jpg")), old});
        movie->Links.assign({tempPath(QStringLiteral("Images/notes.txt")), tempPath(QStringLiteral("Images/Fiches")),
                             tempPath(QStringLiteral("Images/perdu.txt")), QStringLiteral("https://example.org")});
        movies.add(std::move(movie));
        TMovieFile(settings, prompts).write(movies, target, false, false);
    }
    // A picture under the former folder is looked for under the new one. Here "Ancien/c.jpg"
    // becomes "Nouveau/c.jpg" and counts as one fix, and the missing "b.jpg" stays listed and
    // counts as one invalid picture.
    fileSettings.formerMoviePictureFolder = tempPath(QStringLiteral("Ancien"));
    fileSettings.MoviePictureFolder = tempPath(QStringLiteral("Nouveau"));
    TMovieCollection reread;
    reread.Settings = &fileSettings;
    TMovieFile file(settings, prompts);
    ASSERT_EQ(file.read(reread, target, {}).status, TMovieFile::ReadStatus::Complete);
    EXPECT_EQ(reread.at(0)->Pictures.items(), (QStringList{QStringLiteral("./Images/a.jpg"),
                                                           tempPath(QStringLiteral("Images/b.jpg")),
                                                           tempPath(QStringLiteral("Nouveau/c.jpg"))}));
    EXPECT_EQ(file.counters().pictures.fixed, 1);
    EXPECT_EQ(file.counters().pictures.invalid, 1);
    // The file and folder links exist, the web link is not counted, and only "perdu.txt" is
    // invalid. The repaired picture marks the database as modified.
    EXPECT_EQ(reread.at(0)->Links.count(), 4);
    EXPECT_EQ(file.counters().links.fixed, 0);
    EXPECT_EQ(file.counters().links.invalid, 1);
    EXPECT_TRUE(fileSettings.databaseModified);
}

TEST_F(MovieFileTest, AMissingPictureFolderIsAskedFor)
{
    const QString target = tempPath(QStringLiteral("folder.fil"));
    fileSettings.Header.DatabasePictureFolder = tempPath(QStringLiteral("Disparu"));
    TMovieFile(settings, prompts).write(movies, target, false, false);
    const QString replacement = tempPath(QStringLiteral("Images"));
    QDir().mkpath(replacement);

    const struct
    {
        std::initializer_list<TPromptAnswer> answers;
        std::vector<std::optional<QString>> folders;
        QString folder;
        size_t questions;
    } cases[] = {
        {{TPromptAnswer::Cancel}, {}, tempPath(QStringLiteral("Disparu")), 1},
        {{TPromptAnswer::No}, {}, QString(), 1},
        {{TPromptAnswer::Yes, TPromptAnswer::Yes}, {std::nullopt, replacement}, replacement, 2},
    };
    // Cancel keeps the missing folder. No clears it. Yes opens a folder choice, whose cancellation
    // leads to the question again, and the second Yes picks the replacement, so two questions are
    // shown. Every scripted answer must be used up.
    for (const auto &c : cases) {
        prompts.shown.clear();
        prompts.expect(c.answers);
        for (const auto &folder : c.folders)
            prompts.expectFolder(folder);
        // A new configuration per case, so each case starts from the folder stored in the file.
        TConfiguration own;
        TMovieCollection second;
        second.Settings = &own;
        TMovieFile(settings, prompts).read(second, target, {});
        EXPECT_EQ(own.Header.DatabasePictureFolder, c.folder);
        EXPECT_EQ(prompts.shown.size(), c.questions);
        EXPECT_TRUE(prompts.shown[0].text.startsWith(
            QStringLiteral("Le répertoire de recherche des images (%1) associé")
                .arg(tempPath(QStringLiteral("Disparu")))));
        EXPECT_FALSE(prompts.answersLeft());
    }
}

} // namespace

namespace {

TEST_F(MovieFileTest, AmountsKeepTheirSeparatorWhateverTheLocale)
{
    // Files move between machines whose decimal separator differs: an amount is never multiplied.
    for (const char *amount : {"29,90", "29.90", "7"}) {
        movies.clear();
        auto movie = std::make_unique<TMovie>(fileSettings);
        movie->SetCost(QString::fromLatin1(amount));
        movie->SetQuote(QString::fromLatin1(amount));
        movies.add(std::move(movie));
        const QString out = tempPath(QStringLiteral("amounts.fil"));
        TMovieFile(settings, prompts).write(movies, out, false, false);
        TConfiguration again;
        TMovieCollection reread;
        reread.Settings = &again;
        TMovieFile(settings, prompts).read(reread, out, {});
        ASSERT_EQ(reread.count(), 1);
        EXPECT_EQ(reread.at(0)->Cost(), QString::fromLatin1(amount));
        EXPECT_EQ(reread.at(0)->Quote(), QString::fromLatin1(amount));
    }
}

} // namespace

namespace {

// Large files are read on two threads; these cases check that they read exactly as one would.
class LargeMovieFileTest : public MovieFileTest
{
protected:
    // With `accented`, many lines begin with "è", the byte that also marks a record's first line,
    // so the second thread's starting line is most likely no record's first line; without, it is.
    void makeMovies(int count, bool accented = true)
    {
        // Each movie gets a title and summary starting with the chosen letter, plus 0 to 4 artists
        // from i % 5, so records vary in length. A distinct Id per movie keeps them apart.
        const QString e = accented ? QStringLiteral("è") : QStringLiteral("e");
        for (int i = 0; i < count; ++i) {
            auto movie = std::make_unique<TMovie>(fileSettings);
            movie->SetLastName(QStringLiteral("Nom %1").arg(i));
            movie->SetNickName(e + QStringLiteral("va"));
            movie->SetTitle(e + QStringLiteral("re numéro %1").arg(i));
            movie->SetSummary(e + QStringLiteral(" première ligne\r\n") + e +
                              QStringLiteral("t une autre %1").arg(i));
            for (int a = 0; a < i % 5; ++a) {
                movie->ArtistLastNames.add(e + QStringLiteral("lie %1").arg(a));
                movie->ArtistFirstNames.add(QString());
                movie->ArtistNickNames.add(QString());
                movie->ArtistRoles.add(QStringLiteral("Acteur"));
                movie->ArtistCharacters.add(QString());
            }
            movie->Id = QString::number(i);
            movies.add(std::move(movie));
        }
    }
    // Copies the first `count` movies into a separate collection, so files of different sizes
    // share their leading records.
    QString write(int count, const QString &name)
    {
        TMovieCollection part;
        part.Settings = &fileSettings;
        for (int i = 0; i < count; ++i) {
            auto copy = std::make_unique<TMovie>(fileSettings);
            copy->assign(*movies.at(i));
            part.add(std::move(copy));
        }
        const QString path = tempPath(name);
        TMovieFile(settings, prompts).write(part, path, false, false);
        return path;
    }
};

TEST_F(LargeMovieFileTest, ReadsWhatWasWritten)
{
    // Runs both with and without the accented first letter, so the second thread starts both on a
    // line that looks like a record's start and on one that does not.
    for (const bool accented : {true, false}) {
        SCOPED_TRACE(accented);
        movies.clear();
        makeMovies(1500, accented);
        const QString path = write(1500, QStringLiteral("large.fil"));
        TConfiguration again;
        TMovieCollection reread;
        reread.Settings = &again;
        ASSERT_EQ(TMovieFile(settings, prompts).read(reread, path, {}).status,
                  TMovieFile::ReadStatus::Complete);
        // Every one of the 1500 movies must match its source in cells and artist names, in order.
        ASSERT_EQ(reread.count(), 1500);
        for (int i = 0; i < 1500; ++i) {
            ASSERT_EQ(reread.at(i)->Cells, movies.at(i)->Cells) << i;
            ASSERT_EQ(reread.at(i)->ArtistLastNames.items(), movies.at(i)->ArtistLastNames.items()) << i;
        }
        EXPECT_TRUE(prompts.shown.empty());
    }
}

TEST_F(LargeMovieFileTest, ACutInEitherHalfIsReportedWhereItIs)
{
    makeMovies(1500, false);
    const QByteArray whole = TFixtures::readBytes(write(1500, QStringLiteral("whole.fil")));
    // 300 and 1200 are meant to put the cut in the first and the second half of the file.
    for (const int kept : {300, 1200}) {
        SCOPED_TRACE(kept);
        // The file of the first movies has the same bytes up to its end (the count line has the
        // same length): cutting the whole file just after it leaves a part of the next record.
        const qsizetype prefix = TFixtures::readBytes(write(kept, QStringLiteral("prefix.fil"))).size();
        const QString cut = tempPath(QStringLiteral("cut.fil"));
        // Cutting 40 bytes past the prefix leaves only the start of the next record. The read must
        // be Corrupt, keep exactly `kept` movies with the last one intact, and show one message
        // naming `kept`.
        TFixtures::writeBytes(cut, whole.left(prefix + 40));
        TConfiguration again;
        TMovieCollection reread;
        reread.Settings = &again;
        prompts.shown.clear();
        EXPECT_EQ(TMovieFile(settings, prompts).read(reread, cut, {}).status,
                  TMovieFile::ReadStatus::Corrupt);
        EXPECT_EQ(reread.count(), kept);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text,
                  QStringLiteral("Le fichier %1 est corrompu (film no %2).").arg(cut).arg(kept));
        EXPECT_EQ(reread.at(kept - 1)->Cells, movies.at(kept - 1)->Cells);
    }
}

} // namespace
