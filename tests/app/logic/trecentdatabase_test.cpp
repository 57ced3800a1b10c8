/*
 * Tests how recent-database entries become display rows, how the stored list is padded, and when
 * the start-up launcher is wanted. An entry is either a path relative to the program folder,
 * written with a leading dot and backslashes, or an absolute path. The noDatabaseText placeholder
 * marks an empty slot. copyFixture puts a real database file with a fixed modification time in
 * place, so a row's caption, date and count can be checked against exact texts.
 */
#include "tconfiguration.h"
#include "tfixtures.h"
#include "trecentdatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Copies the shared fixture database to target, creating its parent folders first, then pins the
// file's modification time so dateText gives a known value; it returns target so callers can keep
// the path.
QString copyFixture(const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), target);
    QFile file(target);
    // The file is opened because QFileDevice::setFileTime only works on an open file.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5)), QFileDevice::FileModificationTime);
    return target;
}

} // namespace

TEST(RecentDatabaseTest, RowsShowExistingRelativeAndMissingEntriesAndSkipEmptyOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The program folder keeps its trailing separator, and the relative entry below is resolved
    // against it.
    const QString program = dir.filePath(QStringLiteral("prog")) + QLatin1Char('/');
    copyFixture(program + QStringLiteral("bases/Films.FIL"));
    const QString absolute = copyFixture(dir.filePath(QStringLiteral("autres/Ma.base.FIL")));
    const QString missing = dir.filePath(QStringLiteral("Perdu.FIL"));

    // Five entries give three rows: both placeholder slots are dropped, but the missing file still
    // gets a row, marked as not existing.
    const QList<TRecentDatabase> rows = TRecentDatabase::rows(
        {QStringLiteral(".\\bases\\Films.FIL"), TConfiguration::noDatabaseText(), absolute, missing,
         TConfiguration::noDatabaseText()},
        program);
    ASSERT_EQ(rows.size(), 3);

    const TRecentDatabase &relative = rows.at(0);
    EXPECT_EQ(relative.path, QStringLiteral(".\\bases\\Films.FIL"));
    EXPECT_EQ(relative.caption(), QStringLiteral("Films - Ma collection"));
    // A relative entry shows its resolved absolute folder, followed by a mark saying it was
    // reached relatively.
    EXPECT_EQ(relative.folder, dir.filePath(QStringLiteral("prog/bases")) + QStringLiteral(" (accès relatif)"));
    EXPECT_EQ(relative.dateText(), QStringLiteral("07/03/24 09:05"));
    // The fixture holds two movies; the caption's text after the dash comes from the file itself,
    // since the missing file below leaves it empty.
    EXPECT_EQ(relative.countText(), QStringLiteral("2 films"));
    EXPECT_TRUE(relative.exists);

    // Only the last extension goes; an absolute folder carries no mark.
    EXPECT_EQ(rows.at(1).caption(), QStringLiteral("Ma.base - Ma collection"));
    EXPECT_EQ(rows.at(1).folder, dir.filePath(QStringLiteral("autres")));

    // A missing file keeps its base name in the caption and its folder from the path, but its date
    // and count texts are empty.
    const TRecentDatabase &lost = rows.at(2);
    EXPECT_FALSE(lost.exists);
    EXPECT_EQ(lost.caption(), QStringLiteral("Perdu - "));
    EXPECT_EQ(lost.folder, dir.path());
    EXPECT_EQ(lost.dateText(), QString());
    EXPECT_EQ(lost.countText(), QString());
}

// storedList pads the given paths with the placeholder up to exactly five slots and keeps their
// order; an empty input gives five placeholders.
TEST(RecentDatabaseTest, StoredListKeepsTheOrderAndFillsUpToFive)
{
    const QString none = TConfiguration::noDatabaseText();
    EXPECT_EQ(TRecentDatabase::storedList({QStringLiteral("b.FIL"), QStringLiteral("a.FIL")}),
              QStringList({QStringLiteral("b.FIL"), QStringLiteral("a.FIL"), none, none, none}));
    EXPECT_EQ(TRecentDatabase::storedList({}), QStringList({none, none, none, none, none}));
}

TEST(RecentDatabaseTest, LauncherOnlyWithoutCommandLineDatabaseAndWithTwoEntries)
{
    const QString none = TConfiguration::noDatabaseText();
    struct Case
    {
        bool launcher;
        QString commandLine;
        QStringList recent;
        bool wanted;
    };
    // Each case changes one condition from the first: the launcher is wanted only when the setting
    // is on, no database came on the command line, and two real entries are stored, since one
    // alone is not enough.
    const QList<Case> cases = {
        {true, QString(), {QStringLiteral("a.FIL"), QStringLiteral("b.FIL"), none, none, none}, true},
        {true, QString(), {QStringLiteral("a.FIL"), none, none, none, none}, false},
        {true, QStringLiteral("c.FIL"), {QStringLiteral("a.FIL"), QStringLiteral("b.FIL"), none, none, none}, false},
        {false, QString(), {QStringLiteral("a.FIL"), QStringLiteral("b.FIL"), none, none, none}, false},
    };
    for (const Case &c : cases) {
        TConfiguration settings;
        settings.DatabaseLauncher = c.launcher;
        settings.RecentDatabases = c.recent;
        // The streamed values name the failing case in the test output.
        EXPECT_EQ(TRecentDatabase::launcherWanted(settings, c.commandLine), c.wanted)
            << c.launcher << " " << c.commandLine.toStdString() << " " << c.recent.join(QLatin1Char(',')).toStdString();
    }
}
