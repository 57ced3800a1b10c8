/*
 * Runs the command-line tool as a separate process through runCli and checks how it handles artist
 * files. The dump command prints a JSON header line, then one JSON line per artist. An absent or
 * damaged file gives an exit status and a French message on the error stream. The rewrite command
 * writes the file anew and keeps a copy of any file it replaces. The last test builds its own file
 * through TArtistFile, so that its dump can show the link report from reading it.
 */
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tbackupcopy.h"
#include "tclirun.h"
#include "tconfiguration.h"
#include "tscriptedprompts.h"
#include "tfixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(VidoramaCliArtists, DumpPrintsTheHeaderThenOneLinePerArtist)
{
    const CliRun run = runCli({QStringLiteral("dump"), TFixtures::path(QStringLiteral("artists-v2_5.rea"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Three lines: the header, then one per artist, matching the count of 2 that the header
    // announces.
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(run.lines.at(0), QByteArray("{\"kind\": \"artists\", \"version\": 2.5, \"count\": 2, \"header\": {}}"));

    const QJsonObject artist = json(run.lines.at(2));
    EXPECT_EQ(artist.keys(), (QStringList{QStringLiteral("UserStyle"), QStringLiteral("cells"), QStringLiteral("lists")}));
    const QJsonArray cells = artist.value(QStringLiteral("cells")).toArray();
    // Each artist carries 18 cells, and cells 13 and 14 come out as the strings "1" and "0", not
    // as JSON numbers or booleans.
    ASSERT_EQ(cells.size(), 18);
    EXPECT_EQ(cells.at(0).toString(), QStringLiteral("Arletty"));
    EXPECT_EQ(cells.at(2).toString(), QStringLiteral("Léonie"));
    EXPECT_EQ(cells.at(11).toString(), QStringLiteral("./Artiste/arletty.jpg"));
    EXPECT_EQ(cells.at(13).toString(), QStringLiteral("1"));
    EXPECT_EQ(cells.at(14).toString(), QStringLiteral("0"));
    const QJsonObject lists = artist.value(QStringLiteral("lists")).toObject();
    EXPECT_EQ(lists.keys(), (QStringList{QStringLiteral("Links"), QStringLiteral("Pictures")}));
    EXPECT_EQ(lists.value(QStringLiteral("Links")).toArray(), QJsonArray{QStringLiteral("www.example.org/arletty")});
    const QJsonObject style = artist.value(QStringLiteral("UserStyle")).toObject();
    EXPECT_EQ(style.value(QStringLiteral("Color")).toInteger(), 13434828);
    EXPECT_EQ(style.value(QStringLiteral("ApplyOnLinks")).toBool(), true);
    // Cell 10 of the first artist keeps its CRLF line break and its accented text unchanged
    // through the JSON.
    EXPECT_EQ(json(run.lines.at(1)).value(QStringLiteral("cells")).toArray().at(10).toString(),
              QStringLiteral("Perfectionniste\r\nPhotographe à ses débuts"));
    EXPECT_TRUE(run.errors.isEmpty());
}

TEST(VidoramaCliArtists, DamagedFilesGiveTheirStatusAndMessage)
{
    // Each case gives the fixture, the expected exit code, the count of stdout lines printed
    // before the failure, and the error text with %1 standing for the full path.
    const struct
    {
        const char *file;
        int status;
        int lines;
        const char *message;
    } cases[] = {
        {"absent.rea", 2, 0, "vidorama-cli: no such file: %1"},
        {"artists-v0.rea", 2, 0, "Le fichier %1 n'est pas un fichier d'artistes valide."},
        {"artists-short-count.rea", 3, 3, "Le fichier %1 est corrompu (artiste no 2)."},
        {"artists-bad-marker.rea", 3, 1, "Le fichier %1 est corrompu (artiste no 0)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = TFixtures::path(QString::fromLatin1(c.file));
        const CliRun run = runCli({QStringLiteral("dump"), path});
        EXPECT_EQ(run.exitCode, c.status);
        // Lines printed before a bad record remain: artists-short-count.rea gives its header and
        // two artists, then fails at artist 2, while artists-bad-marker.rea fails at artist 0
        // after the header alone.
        EXPECT_EQ(run.lines.size(), c.lines);
        // The error stream must hold exactly the one message and a newline.
        EXPECT_EQ(run.errors, QString::fromUtf8(c.message).arg(path) + QLatin1Char('\n'));
    }
}

TEST(VidoramaCliArtists, RewriteWritesTheCurrentVersionWithTheSameContent)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("Vidorama.rea"));
    const QString source = TFixtures::path(QStringLiteral("artists-v2_5.rea"));
    const CliRun rewrite = runCli({QStringLiteral("rewrite"), source, out});
    ASSERT_EQ(rewrite.exitCode, 0) << rewrite.errors.toStdString();
    // Rewriting the version 2.5 file must give bytes identical to a stored version 1 fixture.
    EXPECT_EQ(TFixtures::readBytes(out), TFixtures::readBytes(TFixtures::path(QStringLiteral("artists-v1-rewritten.rea"))));

    const CliRun before = runCli({QStringLiteral("dump"), source});
    const CliRun after = runCli({QStringLiteral("dump"), out});
    ASSERT_EQ(after.lines.size(), 3);
    EXPECT_EQ(json(after.lines.at(0)).value(QStringLiteral("version")).toDouble(), 1);
    // Only the header line may differ: every artist line of the two dumps must match.
    EXPECT_EQ(after.lines.mid(1), before.lines.mid(1));

    // A target inside a folder that does not exist makes the write fail with status 4 and a
    // message.
    const CliRun failed = runCli({QStringLiteral("rewrite"), source, dir.filePath(QStringLiteral("no/such/folder.rea"))});
    EXPECT_EQ(failed.exitCode, 4);
    EXPECT_FALSE(failed.errors.isEmpty());
}

TEST(VidoramaCliArtists, RewriteKeepsTheOldCopyLikeTheOtherKinds)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("Vidorama.rea"));
    // The existing target, holding "before", must end up unchanged at the path that
    // TBackupCopy::pathFor gives.
    TFixtures::writeBytes(out, "before");
    const CliRun rewrite = runCli({QStringLiteral("rewrite"), TFixtures::path(QStringLiteral("artists-v2_5.rea")), out});
    ASSERT_EQ(rewrite.exitCode, 0) << rewrite.errors.toStdString();
    EXPECT_EQ(TFixtures::readBytes(TBackupCopy::pathFor(out)), QByteArray("before"));
}

TEST(VidoramaCliArtists, DumpPrintsTheLinkReportOfTheReading)
{
    QTemporaryDir dir;
    TConfiguration settings;
    settings.programFolder = dir.path() + QLatin1Char('/');
    TArtistCollection artists;
    auto artist = std::make_unique<TArtist>(settings);
    artist->SetLastName(QStringLiteral("Kubrick"));
    // The picture points at a file that is never created, so reading the artist back counts one
    // invalid picture link.
    artist->Pictures.add(dir.filePath(QStringLiteral("absent.jpg")));
    artists.add(std::move(artist));
    const QString path = dir.filePath(QStringLiteral("Vidorama.rea"));
    TScriptedPrompts quiet;
    ASSERT_EQ(TArtistFile(settings, quiet).write(artists, path, false).status, TArtistFile::WriteStatus::Written);

    const CliRun run = runCli({QStringLiteral("dump"), path});
    EXPECT_EQ(run.exitCode, 0);
    // The output is one header line plus the single artist, while the link report goes to the
    // error stream and still leaves exit code 0.
    EXPECT_EQ(run.lines.size(), 2);
    EXPECT_TRUE(run.errors.startsWith(QStringLiteral("Bilan concernant la base des artistes :\r\n - 1 liens invalides vers "
                                                     "des images ont été détectés")))
        << run.errors.toStdString();
}

} // namespace
