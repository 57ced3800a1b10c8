#pragma once
// A temporary system for the installer's tests: its folders (temporary, programs, menu, desktop,
// per-user settings), its registry store, and product archives built from the small executable
// that carries a version block.
#include "tfixtures.h"
#include "tinstallfolders.h"
#include "tinstalllog.h"
#include "tprocesslist.h"
#include "tsetup.h"
#include "tregistrystore.h"
#include "tversionblock.h"
#include "tzipwriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TInstallFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char *folder : {"tmp", "opt", "applications", "menus", "desktop-directories", "Desktop", "config", "source", "registry", "proc"})
            QDir(m_root.path()).mkpath(QLatin1String(folder));
        m_folders.temporary = path("tmp");
        m_folders.programs = path("opt");
        m_folders.menu = path("applications");
        m_folders.menuMerges = path("menus");
        m_folders.menuDirectories = path("desktop-directories");
        m_folders.desktop = path("Desktop");
        m_folders.userSettings = path("config");
        m_folders.administrator = true;
        TRegistryStore::setRoot(path("registry"));
        // The product runs only where a test says so, whatever programs run on the machine.
        TProcessList::setProcessFolder(path("proc"));
    }
    void TearDown() override
    {
        TRegistryStore::setRoot(QString());
        TProcessList::setProcessFolder(QString());
    }

    QString path(const char *relative) const { return m_root.filePath(QLatin1String(relative)); }
    QString mainFolder() const { return path("opt/Vido'Rama"); }

    // A copy of the small product executable carrying that version.
    QString productCopy(const QString &version)
    {
        const QString copy = m_root.filePath(QStringLiteral("product-") + version);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(QStringLiteral(VR_PRODUCT_STUB_PATH), copy));
        EXPECT_TRUE(TVersionBlock::write(copy, version));
        return copy;
    }
    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The archive of a product version in the source folder, beside where the installer lies.
    QString writeArchive(const QString &version, QList<TZipWriter::Entry> extra = {})
    {
        const QString program = productCopy(version);
        QList<TZipWriter::Entry> entries = {
            {QStringLiteral("vidorama"), bytesOf(program), 0755, false},
            {QStringLiteral("vidorama-uninst"), bytesOf(QStringLiteral(VR_PRODUCT_STUB_PATH)), 0755, false},
            {QStringLiteral("vidorama-cli"), "#!/bin/sh\n", 0755, false},
            {QStringLiteral("license.txt"), "Vido'Rama\nLicence\n\n-----\n\nThe first paragraph\nholds two lines.\n\nThe second one.\n", 0644, false},
            {QStringLiteral("Exemple/"), {}, 0755, false},
            {QStringLiteral("Exemple/Exemple.FIL"), "movies of " + version.toUtf8(), 0644, false},
            {QStringLiteral("vidorama-install"), "the installer is not unpacked", 0755, false},
            {QStringLiteral("vidorama-install.fr"), "nor its language files", 0644, false},
        };
        entries.append(extra);
        const QString archive = path("source") + QStringLiteral("/Vidorama-") + version + QStringLiteral(".zip");
        for (const QString &old : QDir(path("source")).entryList({QStringLiteral("*.zip")}))
            QFile::remove(path("source") + QLatin1Char('/') + old);
        EXPECT_TRUE(TZipWriter::write(archive, entries, false));
        return archive;
    }

    // Writes a file, making its folder.
    static void put(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file).path());
        TFixtures::writeBytes(file, bytes);
    }

    // Installs the archive as the wizard does with its default choices, after checking what the
    // previous installation is to it; false with the engine's messages in `errors`.
    bool installArchive(const QString &archivePath, TSetup::Previous expected, QStringList *errors = nullptr)
    {
        QString message;
        TProductArchive archive;
        EXPECT_TRUE(archive.open(archivePath, m_folders.temporary, &message)) << message.toStdString();
        TSetup setup(archive, m_folders, path("source/vidorama-install"));
        const TSetup::Previous previous = setup.readPreviousInstallation();
        EXPECT_EQ(previous, expected);
        TSetupChoices choices;
        choices.mainFolder = previous == TSetup::Previous::None ? setup.defaultMainFolder() : setup.previousMainFolder();
        choices.menuFolder = QStringLiteral("Vido'Rama");
        setup.setMode(previous == TSetup::Previous::Older  ? TSetup::Mode::Upgrade
                      : previous == TSetup::Previous::Same ? TSetup::Mode::Repair
                                                           : TSetup::Mode::First);
        choices.backupDatabases = setup.offersBackup();
        const bool ok = setup.install(choices);
        if (errors)
            *errors = setup.errors();
        EXPECT_EQ(ok, setup.errors().isEmpty());
        return ok;
    }

    static QList<TInstallLog::Entry> logOf(const QString &file)
    {
        QList<TInstallLog::Entry> entries;
        EXPECT_EQ(TInstallLog::read(file, &entries), TInstallLog::ReadResult::Read);
        return entries;
    }
    // The files and folders under a folder, relative, sorted, one a line.
    static std::string treeOf(const QString &folder)
    {
        QStringList items;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            items.append(QDir(folder).relativeFilePath(it.next()));
        items.sort();
        return items.join(QLatin1Char('\n')).toStdString();
    }

    QTemporaryDir m_root;
    TInstallFolders m_folders;
};
