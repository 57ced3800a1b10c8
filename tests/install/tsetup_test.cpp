/*
 * Tests the installer engine through the fixture's installArchive. It covers a first installation
 * with exactly what it logs and registers, the help entry for an archive's manual, and upgrades
 * and repairs with their database backups. It also covers archives whose entries lead outside the
 * main folder, and the checks of the system folders and the destination. Each install writes a
 * fresh archive into the source folder. The log at main/install.dat, read back through
 * TInstallLog, is what the later runs compare against.
 */
#include "tinstallfixture.h"
#include "tsetup.h"
#include "tuninstall.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using Kind = TInstallLog::Kind;

class SetupTest : public TInstallFixture
{
protected:
    // Writes an archive of that version plus any extra entries, then installs it, checking which
    // previous installation it finds.
    bool install(const QString &version, TSetup::Previous expected, QStringList *errors = nullptr,
                 QList<TZipWriter::Entry> extra = {})
    {
        return installArchive(writeArchive(version, extra), expected, errors);
    }
    QString value(const QString &key, const char *name) const
    {
        // An absent value reads as an empty string, so comparisons never dereference an empty
        // optional.
        return TRegistryStore::value(key, QLatin1String(name)).value_or(QVariant()).toString();
    }
    QString logFile() const { return mainFolder() + QStringLiteral("/install.dat"); }
};

TEST_F(SetupTest, FirstInstallationUnpacksLogsAndRegisters)
{
    ASSERT_TRUE(install(QStringLiteral("2.3b"), TSetup::Previous::None));
    const QString main = mainFolder();
    // The installer and its language file in the archive are not unpacked, and the folder entry
    // appears before its file because the list is sorted.
    EXPECT_EQ(treeOf(main), QStringList({QStringLiteral("Exemple"), QStringLiteral("Exemple/Exemple.FIL"),
                                         QStringLiteral("install.dat"), QStringLiteral("license.txt"),
                                         QStringLiteral("vidorama"), QStringLiteral("vidorama-cli"),
                                         QStringLiteral("vidorama-uninst")}).join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(QFileInfo(main + QStringLiteral("/vidorama")).isExecutable());

    const QString menu = path("applications/Vido'Rama");
    const QString own = QStringLiteral("SOFTWARE\\Vido'Rama");
    const QString uninstall = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vido'Rama");
    // The date entry's text changes on each run, so the expected log copies it and only its kind
    // is checked afterwards.
    QList<TInstallLog::Entry> expected = {{Kind::Issue, QStringLiteral("2.3b")}, {Kind::Type, QStringLiteral("First")}};
    const QList<TInstallLog::Entry> log = logOf(logFile());
    ASSERT_GE(log.size(), 3);
    expected.append(log[2]); // the date
    // The order is exact: the main folder's contents before the folder, the menu folder after its
    // files, each registry value before its key, and the log file itself last.
    expected += {{Kind::DirectoryContents, main}, {Kind::Directory, main},
                 {Kind::File, menu + QStringLiteral("/Vido'Rama.desktop")},
                 {Kind::File, path("Desktop/Vido'Rama.desktop")},
                 {Kind::File, menu + QStringLiteral("/Uninstall.desktop")},
                 {Kind::File, path("menus/vidorama-Vido'Rama.menu")},
                 {Kind::File, path("desktop-directories/vidorama-Vido'Rama.directory")},
                 {Kind::Directory, menu},
                 {Kind::RegistryValue, own + QStringLiteral("\\Main folder")},
                 {Kind::RegistryKey, own}};
    for (const char *name : {"DisplayName", "DisplayVersion", "DisplayIcon", "InstallLocation", "Publisher", "UninstallString",
                             "VersionMajor", "VersionMinor", "EstimatedSize", "NoModify", "NoRepair"})
        expected.append({Kind::RegistryValue, uninstall + QLatin1Char('\\') + QLatin1String(name)});
    expected += {{Kind::RegistryKey, uninstall}, {Kind::File, logFile()}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(log[2].kind, Kind::Date);

    EXPECT_EQ(value(own, "Main folder"), main);
    EXPECT_EQ(value(uninstall, "DisplayVersion"), QStringLiteral("2.3b"));
    EXPECT_EQ(value(uninstall, "UninstallString"), main + QStringLiteral("/vidorama-uninst"));
    EXPECT_EQ(value(uninstall, "Publisher"), QStringLiteral("Taburnix"));
    EXPECT_EQ(value(uninstall, "VersionMinor"), QStringLiteral("3"));

    const QString entry = QString::fromUtf8(bytesOf(menu + QStringLiteral("/Vido'Rama.desktop")));
    // The launcher quotes the program path and starts in the main folder.
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"") + main + QStringLiteral("/vidorama\"\n"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("Path=") + main + QLatin1Char('\n')));
    // The menu shows the folder with the program and the uninstaller in it.
    const QString menuFile = QString::fromUtf8(bytesOf(path("menus/vidorama-Vido'Rama.menu")));
    // In the menu file the apostrophe is escaped as &apos;, and the uninstaller's entry comes
    // before the program's.
    EXPECT_TRUE(menuFile.contains(QStringLiteral("<Name>Vido&apos;Rama</Name>\n    <Directory>vidorama-Vido&apos;Rama.directory</Directory>\n"
                                                 "    <Include>\n      <Filename>Vido&apos;Rama-Uninstall.desktop</Filename>\n"
                                                 "      <Filename>Vido&apos;Rama-Vido&apos;Rama.desktop</Filename>\n")))
        << menuFile.toStdString();
    // The directory file keeps the plain apostrophe, since it is not XML.
    EXPECT_TRUE(bytesOf(path("desktop-directories/vidorama-Vido'Rama.directory")).contains("Type=Directory\nName=Vido'Rama\n"));
    // The log was written in the temporary folder and moved.
    EXPECT_FALSE(QFile::exists(path("tmp/install.dat")));
}

TEST_F(SetupTest, TheManualOfTheArchiveGetsAHelpEntryInTheMenuFolder)
{
    // Without a manual (the first test), no help entry; with one, its contents page opens in the browser.
    ASSERT_TRUE(installArchive(writeArchive(QStringLiteral("2.3b"),
                                            {{QStringLiteral("manual/"), {}, 0755, false},
                                             {QStringLiteral("manual/index.html"), "<html></html>", 0644, false},
                                             {QStringLiteral("manual/fr/index.html"), "<html></html>", 0644, false}}),
                               TSetup::Previous::None));
    const QString entryFile = path("applications/Vido'Rama/Vido'Rama help.desktop");
    const QString entry = QString::fromUtf8(bytesOf(entryFile));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=xdg-open \"") + mainFolder() + QStringLiteral("/manual/index.html\"\n")))
        << entry.toStdString();
    // The help entry opens the top manual page with xdg-open and is logged like every other file
    // the run makes.
    EXPECT_TRUE(logOf(logFile()).contains(TInstallLog::Entry{Kind::File, entryFile}));
}

TEST_F(SetupTest, UpgradeAppendsARunAndBacksTheDatabasesUp)
{
    ASSERT_TRUE(install(QStringLiteral("2.3a"), TSetup::Previous::None));
    const QString main = mainFolder();
    // The settings file points at Bases\Films.FIL with a backslash; notes.doc is there to show
    // that a file that is not a database is not backed up.
    put(main + QStringLiteral("/Vidorama.ini"), "[INTERNAL]\r\nMovieDatabase=Bases\\Films.FIL\r\n");
    put(main + QStringLiteral("/Bases/Films.FIL"), "my movies");
    put(main + QStringLiteral("/Bases/Films.PRE"), "my loans");
    put(main + QStringLiteral("/Bases/notes.doc"), "not a database");
    const QList<TInstallLog::Entry> before = logOf(logFile());

    ASSERT_TRUE(install(QStringLiteral("2.3b"), TSetup::Previous::Older));
    const QList<TInstallLog::Entry> after = logOf(logFile());
    // An upgrade keeps the whole earlier log and appends three entries, starting with the new
    // issue and the Upgrade type.
    ASSERT_EQ(after.size(), before.size() + 3);
    EXPECT_EQ(after.mid(0, before.size()), before);
    EXPECT_EQ(after[before.size()], (TInstallLog::Entry{Kind::Issue, QStringLiteral("2.3b")}));
    EXPECT_EQ(after[before.size() + 1], (TInstallLog::Entry{Kind::Type, QStringLiteral("Upgrade")}));
    // The program is replaced; the sample database, which the user may have filled, is kept.
    EXPECT_EQ(bytesOf(main + QStringLiteral("/Exemple/Exemple.FIL")), QByteArray("movies of 2.3a"));
    // The store keeps the first installation's values; the program's version block is the new one.
    EXPECT_EQ(TVersionBlock::read(main + QStringLiteral("/vidorama")), QStringLiteral("2.3b"));

    const QString backup = main + QStringLiteral("/BackupUpgrade");
    // The backup holds the database files found, the settings file and the old log.
    EXPECT_EQ(bytesOf(backup + QStringLiteral("/Films.FIL")), QByteArray("my movies"));
    EXPECT_TRUE(QFile::exists(backup + QStringLiteral("/Films.PRE")));
    EXPECT_TRUE(QFile::exists(backup + QStringLiteral("/Vidorama.ini")));
    EXPECT_TRUE(QFile::exists(backup + QStringLiteral("/install.dat")));
    EXPECT_FALSE(QFile::exists(backup + QStringLiteral("/notes.doc")));
    const QString note = QString::fromUtf8(bytesOf(backup + QStringLiteral("/@Upgrade.txt")));
    EXPECT_TRUE(note.startsWith(QStringLiteral("This folder contains a copy of Vido'Rama version 2.3a\r\n"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("while upgrading the software in version 2.3b")));
    EXPECT_TRUE(note.contains(QStringLiteral("It also contains a copy of the databases that have been located.")));
    // The note names both versions and lists each database with the folder it was found in.
    EXPECT_TRUE(note.contains(QStringLiteral("Films.FIL                          ") + main + QStringLiteral("/Bases\r\n")));

    // The same version again repairs: a fresh log of one run, the backup made again.
    ASSERT_TRUE(install(QStringLiteral("2.3b"), TSetup::Previous::Same));
    // A repair leaves a log holding a single run.
    EXPECT_EQ(TInstallLog::issueCount(logOf(logFile())), 1);
    EXPECT_TRUE(QString::fromUtf8(bytesOf(backup + QStringLiteral("/@Upgrade.txt"))).contains(QStringLiteral("while repairing this version")));
    // The user's database stays where it was and is left unchanged.
    EXPECT_EQ(bytesOf(main + QStringLiteral("/Bases/Films.FIL")), QByteArray("my movies"));

    // An older archive is refused before anything happens.
    TProductArchive older;
    QString message;
    ASSERT_TRUE(older.open(writeArchive(QStringLiteral("2.2")), m_folders.temporary, &message));
    TSetup setup(older, m_folders, QString());
    // 2.2 compared with the installed 2.3b gives Newer, and previousVersion names the installed
    // version.
    EXPECT_EQ(setup.readPreviousInstallation(), TSetup::Previous::Newer);
    EXPECT_EQ(setup.previousVersion(), QStringLiteral("2.3b"));
}

TEST_F(SetupTest, AMaliciousArchiveWritesNothingOutsideTheMainFolder)
{
    // Each list adds one entry to an otherwise normal archive: a name that climbs out with .., a
    // link entry (last field true) whose content is the temporary folder's path, and an absolute
    // name.
    const QList<TZipWriter::Entry> harmful[] = {
        {{QStringLiteral("../../outside.txt"), "x", 0644, false}},
        {{QStringLiteral("Exemple/link"), path("tmp").toUtf8(), 0777, true}},
        {{QStringLiteral("/tmp/absolute.txt"), "x", 0644, false}},
    };
    for (const QList<TZipWriter::Entry> &extra : harmful) {
        QStringList errors;
        EXPECT_FALSE(install(QStringLiteral("2.3b"), TSetup::Previous::None, &errors, extra)) << extra[0].name.toStdString();
        ASSERT_FALSE(errors.isEmpty());
        // Every case fails with the unpack messages first and last.
        EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Fatal error during unpack files : "))) << errors.first().toStdString();
        EXPECT_EQ(errors.last(), QStringLiteral("Unpack compressed file error. Setup not complete."));
        EXPECT_FALSE(QFile::exists(path("outside.txt")));
        // Nothing is unpacked at all, not even the ordinary entries; the empty text also holds
        // when the folder was never made.
        EXPECT_EQ(treeOf(mainFolder()), "") << "nothing is unpacked";
        // What the failed run made is in its log, for the uninstaller.
        EXPECT_EQ(logOf(path("tmp/install.dat")).last(), (TInstallLog::Entry{Kind::Directory, mainFolder()}));
    }
}

TEST_F(SetupTest, ChecksTheSystemAndTheDestination)
{
    EXPECT_EQ(TSetup::activationProblem(m_folders, QStringLiteral("installation")), QString());
    TInstallFolders broken = m_folders;
    broken.menu = path("missing");
    // The menu folder must exist, and its absence gives the full message with \r before the last
    // sentence.
    EXPECT_EQ(TSetup::activationProblem(broken, QStringLiteral("installation")),
              QStringLiteral("A problem has occurred during the \"Start menu\" directory access test. There is no valid \"Start menu\" directory defined in this computer.\rOperation cancelled"));
    broken = m_folders;
    broken.desktop = path("missing");
    EXPECT_EQ(TSetup::activationProblem(broken, QStringLiteral("installation")), QString()) << "a desktop folder is not needed";

    TProductArchive archive;
    QString message;
    ASSERT_TRUE(archive.open(writeArchive(QStringLiteral("2.3b")), m_folders.temporary, &message));
    TSetup setup(archive, m_folders, QString());
    // A folder that does not exist yet is accepted however deep, while a relative path and a path
    // under a file are refused.
    EXPECT_EQ(setup.destinationProblem(path("opt/new/deeper")), QString());
    EXPECT_EQ(setup.destinationProblem(QStringLiteral("relative/folder")), QStringLiteral("relative/folder is not a valid drive."));
    put(path("file"), "x");
    EXPECT_TRUE(setup.destinationProblem(path("file/sub")).endsWith(QStringLiteral("is not a valid drive."))) << "a file is no folder";
    // Free space is measured even for a folder that has not been made yet.
    EXPECT_GT(setup.freeSpace(path("opt/new")), 0);
}

} // namespace
