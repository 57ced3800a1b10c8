// Saving the movie base from the main window: on a full disk, after a change of the options that
// the base's file keeps, and under a new name.
#include "tatomicfile.h"
#include "tbackupcopy.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tprogramfoldertest.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tmoviecollection.h"
#include "toptionsform.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

class MainSaveTest : public TProgramFolderTest
{
protected:
    void TearDown() override { TAtomicFile::limitFreeSpace(-1); }

    static bool modifiedMark(const TMain &window) { return window.windowTitle().endsWith(QLatin1Char('*')); }
};

// A save that does not fit says the system's reason, keeps the base and its copy as they were and
// the base marked unsaved; once there is room, the same command saves it whole.
TEST_F(MainSaveTest, ASaveOnAFullDiskSaysWhyAndKeepsTheFileAndItsCopy)
{
    settings.BackupDatabases = true;
    const QByteArray before = TFixtures::readBytes(database);
    const QString old = TBackupCopy::pathFor(database);
    TFixtures::writeBytes(old, "an older copy");
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    window.catalogue().movies.at(0)->SetTitle(QStringLiteral("Un titre changé"));
    settings.databaseModified = true;
    window.refreshStatus();
    const qint64 size = before.size();
    // Room for nothing, for part of the file, and for the file but not its ".old" copy.
    for (const qint64 room : {qint64(0), size / 2, size + size / 2}) {
        SCOPED_TRACE(room);
        QStringList texts;
        TModalDialogs::answerMessageBoxes({QStringLiteral("OK")}, &texts);
        TAtomicFile::limitFreeSpace(room);
        window.action(QStringLiteral("actFileSave"))->trigger();
        TAtomicFile::limitFreeSpace(-1);
        EXPECT_EQ(texts, QStringList{QString::fromLocal8Bit(std::strerror(ENOSPC))});
        EXPECT_TRUE(modifiedMark(window));
        EXPECT_TRUE(TFixtures::readBytes(database) == before);
        EXPECT_EQ(TFixtures::readBytes(old), QByteArray("an older copy"));
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("Films.*")}, QDir::Files),
                  (QStringList{QStringLiteral("Films.FIL"), QStringLiteral("Films.FIL.old")}));
    }
    window.action(QStringLiteral("actFileSave"))->trigger();
    EXPECT_FALSE(modifiedMark(window));
    EXPECT_TRUE(TFixtures::readBytes(old) == before);
    EXPECT_NE(TFixtures::readBytes(database), before);
}

// The description, a flag label, the custom field, the default location and the pictures folder
// of the base are kept in its file: changed in "Options", they mark the base modified and come
// back at the next start.
TEST_F(MainSaveTest, OptionsKeptInTheBasesFileMarkItModifiedAndAreSavedAtExit)
{
    QDir(dir.path()).mkpath(QStringLiteral("Affiches"));
    const QString pictures = dir.filePath(QStringLiteral("Affiches"));
    struct Case
    {
        const char *box;
        QString typed;
        std::function<QString(const TDatabaseHeader &)> stored;
    };
    const QList<Case> cases = {
        {"zdsDescription", QStringLiteral("Ma vidéothèque"), [](const TDatabaseHeader &h) { return h.DatabaseDescription; }},
        {"zdsFlag2", QStringLiteral("Vu au cinéma"), [](const TDatabaseHeader &h) { return h.FlagLabel[1]; }},
        {"zdsMovieCustomField", QStringLiteral("Label"), [](const TDatabaseHeader &h) { return h.PublisherLabel; }},
        {"zdsDefaultLocation", QStringLiteral("Bureau du fond"), [](const TDatabaseHeader &h) { return h.DefaultLocation; }},
        {"zdsMovieDatabaseFolder", pictures, [](const TDatabaseHeader &h) { return h.DatabasePictureFolder; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        {
            TMain window(settings);
            window.loadDatabases(database);
            window.show();
            ASSERT_FALSE(modifiedMark(window));
            TModalDialogs::whenOpen<TOptionsForm>([&c](TOptionsForm &form) {
                if (QLatin1String(c.box) == QLatin1String("zdsMovieDatabaseFolder"))
                    form.findChild<QCheckBox *>(QStringLiteral("zdsCustomMovieDatabaseFolder"))->setChecked(true);
                auto *box = form.findChild<QLineEdit *>(QLatin1String(c.box));
                ASSERT_NE(box, nullptr);
                box->setText(c.typed);
                TModalDialogs::clickOk(form);
            });
            window.action(QStringLiteral("actMiscellaneousOptions"))->trigger();
            EXPECT_TRUE(modifiedMark(window)) << "the change is a change of the base";
            ASSERT_TRUE(window.close());
        }
        TMain again(settings);
        again.loadDatabases(database);
        EXPECT_EQ(QDir::cleanPath(c.stored(settings.Header)), QDir::cleanPath(c.typed)) << "kept at the next start";
        EXPECT_FALSE(modifiedMark(again));
        ASSERT_TRUE(again.close());
    }
}

// A base saved under a new name ("Enregistrer sous") is the first of the recent databases.
TEST_F(MainSaveTest, ABaseSavedUnderANewNameJoinsTheRecentDatabases)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString other = dir.filePath(QStringLiteral("Import.FIL"));
    TModalDialogs::whenOpen<QFileDialog>([&other](QFileDialog &dialog) {
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(other);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    window.action(QStringLiteral("actFileSaveAs"))->trigger();
    ASSERT_TRUE(QFile::exists(other));
    EXPECT_EQ(QDir::cleanPath(settings.RecentDatabases.value(0)), QDir::cleanPath(other));
    EXPECT_EQ(QDir::cleanPath(settings.RecentDatabases.value(1)), QDir::cleanPath(database));
    QAction *first = window.action(QStringLiteral("actFileRecentBase1"));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text().remove(QLatin1Char('&')), QStringLiteral("Import.FIL"));
}

} // namespace
