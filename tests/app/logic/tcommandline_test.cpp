/*
 * Tests TCommandLine::parse, which turns the program arguments into switches, a backup folder, a
 * screenshots folder and a database path. Cases build argument lists and check each parsed field.
 */
#include "tcommandline.h"
#include "tfixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Switches accept either "/" or "--" and any case; a backup folder follows ":" or "=", and
// "/config" and "/pictures" count only together with a backup switch, as the third case shows.
TEST(CommandLine, SwitchesAndModes)
{
    const struct
    {
        QStringList arguments;
        bool upgrade, backup, config, pictures, xml;
        const char *folder;
    } cases[] = {
        {{QStringLiteral("/UPGRADE")}, true, false, false, false, false, ""},
        {{QStringLiteral("/Backup:/srv/Sauvegarde A"), QStringLiteral("/config"), QStringLiteral("/Pictures")},
         false, true, true, true, false, "/srv/Sauvegarde A"},
        {{QStringLiteral("/pictures"), QStringLiteral("/config")}, false, false, false, false, false, ""},
        {{QStringLiteral("--backup=/tmp/b"), QStringLiteral("--config"), QStringLiteral("/XML")}, false, true, true,
         false, true, "/tmp/b"},
        {{QStringLiteral("/xml")}, false, false, false, false, true, ""},
    };
    for (const auto &c : cases) {
        const TCommandLine line = TCommandLine::parse(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(line.upgrade, c.upgrade);
        EXPECT_EQ(line.backup, c.backup);
        EXPECT_EQ(line.backupConfig, c.config);
        EXPECT_EQ(line.backupPictures, c.pictures);
        EXPECT_EQ(line.xml, c.xml);
        EXPECT_EQ(line.backupFolder, QString::fromUtf8(c.folder));
    }
}

// An unquoted path with spaces arrives split into several arguments; the parser joins the pieces
// back with spaces and skips any switch found between them.
TEST(CommandLine, ADatabasePathWithSpacesQuotedOrNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mes films.FIL"));
    TFixtures::writeBytes(path, "x");
    const QStringList split = path.split(u' ');
    EXPECT_EQ(TCommandLine::parse({path}).database, path);
    EXPECT_EQ(TCommandLine::parse({split.at(0), QStringLiteral("/xml"), split.at(1)}).database, path)
        << "a switch is never part of the path";
    // A path that does not exist, or an existing file with another extension, leaves the database
    // empty.
    EXPECT_TRUE(TCommandLine::parse({dir.filePath(QStringLiteral("absent.FIL"))}).database.isEmpty());
    TFixtures::writeBytes(dir.filePath(QStringLiteral("notes.txt")), "x");
    EXPECT_TRUE(TCommandLine::parse({dir.filePath(QStringLiteral("notes.txt"))}).database.isEmpty());

    // A switch value inside one argument keeps its spaces, and the database path after it is still
    // found.
    const TCommandLine shots = TCommandLine::parse({QStringLiteral("--screenshots=/tmp/Mes images"), path});
    EXPECT_EQ(shots.screenshots, QStringLiteral("/tmp/Mes images"));
    EXPECT_EQ(shots.database, path);
}
