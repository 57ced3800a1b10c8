/*
 * Runs the command-line tool's dump and rewrite commands and its --settings option on stored movie
 * files, and checks the JSON lines, exit codes and messages. dump prints one header line with
 * kind, version, count and header fields, then one JSON object per movie with its cells, lists,
 * styles and Id; errors and the reading report go to the error stream. The expected statuses are 2
 * for a file that cannot be read, 3 for a file damaged partway through, and 1 for a wrong call.
 */
#include "tclirun.h"
#include "tconfiguration.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tscriptedprompts.h"
#include "tfixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(VidoramaCli, DumpPrintsTheHeaderThenOneLinePerMovie)
{
    const CliRun run = runCli({QStringLiteral("dump"), TFixtures::path(QStringLiteral("movies-v2_5.fil"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Two movies give three lines: the header, then one line for each movie.
    ASSERT_EQ(run.lines.size(), 3);
    // The prefix also fixes the key order and shows the version printed as 2.5.
    EXPECT_TRUE(run.lines.at(0).startsWith("{\"kind\": \"movies\", \"version\": 2.5, \"count\": 2, \"header\": {"));
    const QJsonObject header = json(run.lines.at(0)).value(QStringLiteral("header")).toObject();
    EXPECT_EQ(header.value(QStringLiteral("FlagLabel2")).toString(), QStringLiteral("Prêté"));
    EXPECT_EQ(header.value(QStringLiteral("DefaultLocation")).toString(), QString());

    const QJsonObject movie = json(run.lines.at(1));
    const QJsonArray cells = movie.value(QStringLiteral("cells")).toArray();
    // Each movie has 54 cells, and cell 28 keeps its CRLF line break inside the JSON string.
    ASSERT_EQ(cells.size(), 54);
    EXPECT_EQ(cells.at(0).toString(), QStringLiteral("Kubrick Stanley"));
    EXPECT_EQ(cells.at(28).toString(), QStringLiteral("Premier visionnage\r\nen 1990"));
    const QJsonObject lists = movie.value(QStringLiteral("lists")).toObject();
    EXPECT_EQ(lists.keys().size(), 10);
    EXPECT_EQ(lists.value(QStringLiteral("ArtistRoles")).toArray().size(), 2);
    // The style colour is compared as a JSON integer, sign included.
    EXPECT_EQ(movie.value(QStringLiteral("UserStyle")).toObject().value(QStringLiteral("Color")).toInteger(),
              -16777211);
    // The Id keeps all its decimal digits as text.
    EXPECT_EQ(movie.value(QStringLiteral("Id")).toString(), QStringLiteral("38712.5123456789"));
    EXPECT_TRUE(run.errors.isEmpty());
}

TEST(VidoramaCli, DamagedFilesGiveTheirStatusAndMessage)
{
    // A missing file and a bad header stop with status 2 before any line is printed; a bad movie
    // marker gives status 3 with two lines already printed.
    const struct
    {
        const char *file;
        int status;
        int lines;
        const char *message;
    } cases[] = {
        {"absent.fil", 2, 0, "Le fichier %1 n'existe plus. Chargement impossible."},
        {"movies-bad-header.fil", 2, 0, "Le fichier %1 n'est pas un fichier de films valide."},
        {"movies-bad-marker.fil", 3, 2, "Le fichier %1 est corrompu (film no 1)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = TFixtures::path(QString::fromLatin1(c.file));
        const CliRun run = runCli({QStringLiteral("dump"), path});
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_EQ(run.lines.size(), c.lines);
        // %1 is replaced by the path; the error stream must hold exactly that one message and a
        // newline.
        EXPECT_EQ(run.errors, QString::fromUtf8(c.message).arg(path) + QLatin1Char('\n'));
    }
    // x.txt gives status 1, not the 2 of the missing absent.fil, and so does an unknown command.
    EXPECT_EQ(runCli({QStringLiteral("dump"), QStringLiteral("x.txt")}).exitCode, 1);
    EXPECT_EQ(runCli({QStringLiteral("bogus")}).exitCode, 1);
}

TEST(VidoramaCli, RewriteWritesTheCurrentVersionWithTheSameContent)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.FIL"));
    const QString source = TFixtures::path(QStringLiteral("movies-v4.fil"));
    // The source is dumped again below and compared with the dump of the rewritten file.
    const CliRun rewrite = runCli({QStringLiteral("rewrite"), source, out});
    ASSERT_EQ(rewrite.exitCode, 0) << rewrite.errors.toStdString();

    const CliRun before = runCli({QStringLiteral("dump"), source});
    const CliRun after = runCli({QStringLiteral("dump"), out});
    ASSERT_EQ(after.lines.size(), 3);
    // The rewritten file reads back as version 7, with the same header and the same movie lines as
    // the source.
    EXPECT_EQ(json(after.lines.at(0)).value(QStringLiteral("version")).toDouble(), 7);
    EXPECT_EQ(json(after.lines.at(0)).value(QStringLiteral("header")), json(before.lines.at(0)).value(QStringLiteral("header")));
    EXPECT_EQ(after.lines.mid(1), before.lines.mid(1));
}

TEST(VidoramaCli, SettingsFileIsReadForEveryCommand)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Vidorama.ini"));
    // The settings file uses CRLF line ends and keys in mixed case; the filled cell below shows
    // both settings were applied.
    TFixtures::writeBytes(ini, "[general]\r\nreplaceemptyfields=1\r\nReplacementString=(vide)\r\n");
    const CliRun run = runCli({QStringLiteral("--settings"), ini, QStringLiteral("dump"),
                               TFixtures::path(QStringLiteral("movies-v7.fil"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonArray cells = json(run.lines.at(2)).value(QStringLiteral("cells")).toArray();
    EXPECT_EQ(cells.at(5).toString(), QStringLiteral("(vide)")) << "the empty original title is filled";
    // Running the command must leave the settings file byte for byte as it was written.
    EXPECT_EQ(TFixtures::readBytes(ini), QByteArray("[general]\r\nreplaceemptyfields=1\r\nReplacementString=(vide)\r\n"));

    // A settings file that does not exist is a wrong call, and nothing is printed.
    const CliRun missing = runCli({QStringLiteral("--settings"), dir.filePath(QStringLiteral("absent.ini")),
                                   QStringLiteral("dump"), TFixtures::path(QStringLiteral("movies-v7.fil"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.lines.isEmpty());
}

TEST(VidoramaCli, DumpPrintsTheLinkReportOfTheReading)
{
    QTemporaryDir dir;
    TConfiguration settings;
    // programFolder ends with '/'. The movie's picture points to a file that is never created, so
    // reading the database reports one invalid picture link.
    settings.programFolder = dir.path() + QLatin1Char('/');
    TMovieCollection movies;
    movies.Settings = &settings;
    auto movie = std::make_unique<TMovie>(settings);
    movie->SetTitle(QStringLiteral("2001"));
    movie->Pictures.add(dir.filePath(QStringLiteral("absent.jpg")));
    movies.add(std::move(movie));
    const QString path = dir.filePath(QStringLiteral("Films.FIL"));
    TScriptedPrompts quiet;
    ASSERT_EQ(TMovieFile(settings, quiet).write(movies, path, false, false).status, TMovieFile::WriteStatus::Written);

    const CliRun run = runCli({QStringLiteral("dump"), path});
    // The link report goes to the error stream; the status stays 0 and the lines are the header
    // and the one movie.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.size(), 2);
    EXPECT_TRUE(run.errors.startsWith(QStringLiteral("Bilan concernant la base des films :\r\n - 1 liens invalides vers "
                                                     "des images ont été détectés")))
        << run.errors.toStdString();
}

} // namespace
