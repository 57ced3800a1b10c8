// The windowless backups: `vidorama-cli backup` and the program's "/backup:" mode, each run as a
// real process whose settings file lives in a per-user folder of the test.
#include "tcodec.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exit code and both output streams of one finished process, the streams decoded as UTF-8.
struct ProcessRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

class BackupCommandTest : public testing::Test
{
protected:
    // Each test gets a fresh temporary folder holding two database files and one text file that a
    // backup must leave out. It also gets a settings file under config/Vidorama that names that
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        databases = dir.filePath(QStringLiteral("Films/"));
        QDir().mkpath(databases);
        write(databases + QStringLiteral("Films.FIL"), "movies");
        write(databases + QStringLiteral("Films.PRE"), "loans");
        write(databases + QStringLiteral("readme.txt"), "not a database");
        QDir().mkpath(dir.filePath(QStringLiteral("config/Vidorama")));
        // The settings text is encoded with TCodec before it is written. Both MovieDatabase and
        // FixedFolder point at the databases folder, whose path ends in a slash.
        write(dir.filePath(QStringLiteral("config/Vidorama/Vidorama.ini")),
              TCodec::encode(QStringLiteral("[INTERNAL]\r\nMovieDatabase=%1Films.FIL\r\n[LINKS]\r\nFixedFolder=%1\r\n")
                                 .arg(databases)));
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Starts the program with the user's environment, but points the XDG config and data folders
    // into the temporary folder. The process then reads the test's settings and trashes into
    // share/Trash there, and the offscreen platform lets the windowed program start without a
    // display.
    ProcessRun run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("share")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // True when a Vidorama.ini sits beside the executable; the tests then skip rather than run
    // against the wrong settings.
    bool programFolderHasSettings(const QString &program) const
    {
        return QFile::exists(QFileInfo(program).absolutePath() + QStringLiteral("/Vidorama.ini"));
    }

    QTemporaryDir dir;
    QString databases;
    // Paths to the built tool and program, fixed at compile time through VR_CLI_PATH and
    // VR_BUILD_DIR.
    const QString cli = QStringLiteral(VR_CLI_PATH);
    const QString app = QStringLiteral(VR_BUILD_DIR "/app/vidorama");
};

TEST_F(BackupCommandTest, CliCopiesTheDatabasesIntoANewFolderAndRefusesAFullOne)
{
    if (programFolderHasSettings(cli))
        GTEST_SKIP() << "a settings file beside the tool takes precedence over the test's";
    const QString target = dir.filePath(QStringLiteral("backup/today"));
    const ProcessRun done = run(cli, {QStringLiteral("backup"), target});
    EXPECT_EQ(done.exitCode, 0) << qPrintable(done.errors);
    // Only Films.FIL and Films.PRE are copied, so the count is 2 and readme.txt stays behind,
    // while an @Backup.txt file is added to the target.
    EXPECT_EQ(done.output, QStringLiteral("2 database files copied\n"));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Films.FIL")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Films.PRE")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/readme.txt")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/@Backup.txt")));

    // A second backup into the now filled folder is refused with status 2, and the files already
    // there are left in place.
    const ProcessRun refused = run(cli, {QStringLiteral("backup"), target, QStringLiteral("--config")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("not empty")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Films.FIL"))) << "nothing is deleted";
}

TEST_F(BackupCommandTest, ProgramBackupModeRunsWithoutWindowAndReportsByExitCode)
{
    if (programFolderHasSettings(app))
        GTEST_SKIP() << "a settings file beside the program takes precedence over the test's";
    // A folder with contents is emptied first (to the trash), then filled.
    const QString target = dir.filePath(QStringLiteral("backup"));
    QDir().mkpath(target);
    write(target + QStringLiteral("/old.txt"), "old");
    // With /config, the settings file Vidorama.ini is expected among the copied files.
    const ProcessRun done = run(app, {QStringLiteral("/backup:") + target, QStringLiteral("/config")});
    EXPECT_EQ(done.exitCode, 0) << qPrintable(done.errors);
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Films.FIL")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Vidorama.ini")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/old.txt")));
    // The old file reaches the trash below share/Trash/files under the XDG data folder that run
    // sets.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("share/Trash/files/backup/old.txt")))) << "kept in the trash";

    // A plain file where the folder should be cannot become the folder.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    write(plain, "x");
    // A backup to a path that is a plain file ends with exit status 1 and a ForceDirectories error
    // on standard error.
    const ProcessRun failed = run(app, {QStringLiteral("/backup:") + plain});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.errors.contains(QStringLiteral("ForceDirectories error")));
}

} // namespace
