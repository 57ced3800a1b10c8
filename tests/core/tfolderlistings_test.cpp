/*
 * Checks TFolderListings, which answers whether a path is a file or a folder, against QFileInfo on
 * the same paths. It also checks when it stops checking paths one by one and reads a whole
 * folder's listing. With 10 given to the constructor, ten lookups list no folder, and the
 * following lookups in that folder list it once. A listing is not refreshed afterwards.
 */
#include "tfixtures.h"
#include "tfolderlistings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every answer from the listings must be the answer a direct check of the file system gives.
TEST(FolderListingsTest, AnswersAsADirectCheckForEveryKindOfEntry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    // Joins a name to the root with one slash. The empty name gives the root with a trailing
    // slash, and "Images//a.jpg" keeps its double slash, so the listings must accept such paths as
    // a direct check does.
    const auto at = [&root](const char *name) -> QString { return root + QLatin1Char('/') + QLatin1String(name); };
    QDir().mkpath(at("Images/Sous"));
    TFixtures::writeBytes(at("Images/a.jpg"), "a");
    TFixtures::writeBytes(at("Images/.cache"), "c");
    TFixtures::writeBytes(at("Images/Majuscule.JPG"), "m");
    // Links to a file, to a folder, to a missing target, and to the whole Images folder. QFileInfo
    // follows links, so a broken link does not exist and a link to a folder is a folder.
    QFile::link(at("Images/a.jpg"), at("Images/lien.jpg"));
    QFile::link(at("Images/Sous"), at("Images/lien-dossier"));
    QFile::link(at("Images/parti.jpg"), at("Images/lien-casse.jpg"));
    QFile::link(at("Images"), at("Raccourci"));

    // Covers names differing only in case, hidden files, . and .. parts, a path through a file, a
    // missing folder and the empty name. The expected answers come from QFileInfo, so case
    // sensitivity follows the file system.
    const char *paths[] = {
        "Images/a.jpg",       "Images/b.jpg",           "Images/Sous",          "Images/.cache",
        "Images/A.JPG",       "Images/majuscule.jpg",   "Images/Majuscule.JPG", "Images/lien.jpg",
        "Images/lien-dossier", "Images/lien-casse.jpg", "Images/a.jpg/x",       "Images/Sous/..",
        "Images/Sous/../a.jpg", "Images/.",             "Images/",              "Absent/a.jpg",
        "Raccourci/a.jpg",    "Raccourci/Sous",         "Images//a.jpg",        "",
    };
    TFolderListings listings(0);
    for (const char *name : paths) {
        const QString path = at(name);
        const QFileInfo info(path);
        EXPECT_EQ(listings.fileExists(path), info.exists() && !info.isDir()) << name;
        EXPECT_EQ(listings.folderExists(path), info.isDir()) << name;
    }
    // Relative paths are not answered from a listing.
    EXPECT_FALSE(listings.fileExists(QStringLiteral("Images/a.jpg")));
    // The root is a folder, so it is no file.
    EXPECT_FALSE(listings.fileExists(QStringLiteral("/")));
    EXPECT_TRUE(listings.folderExists(QStringLiteral("/tmp")));
}

TEST(FolderListingsTest, AFolderIsListedOnceAfterAFewDirectChecks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Film"));
    QDir().mkpath(folder);
    for (int i = 0; i < 50; ++i)
        TFixtures::writeBytes(folder + QStringLiteral("/%1.jpg").arg(i), "x");

    TFolderListings listings(10);
    int found = 0;
    for (int i = 0; i < 10; ++i)
        found += listings.fileExists(folder + QStringLiteral("/%1.jpg").arg(i)) ? 1 : 0;
    EXPECT_EQ(listings.listedFolders(), 0);
    // Names 50 to 99 do not exist, so found counts exactly the 50 files written.
    for (int i = 10; i < 100; ++i)
        found += listings.fileExists(folder + QStringLiteral("/%1.jpg").arg(i)) ? 1 : 0;
    EXPECT_EQ(found, 50);
    EXPECT_EQ(listings.listedFolders(), 1);

    // One reading's listing: a file created afterwards is seen by a new reading only.
    TFixtures::writeBytes(folder + QStringLiteral("/nouveau.jpg"), "x");
    // The listing was read before nouveau.jpg existed, so this object still says no. A new
    // TFolderListings built with the default argument checks again and finds it.
    EXPECT_FALSE(listings.fileExists(folder + QStringLiteral("/nouveau.jpg")));
    EXPECT_TRUE(TFolderListings().fileExists(folder + QStringLiteral("/nouveau.jpg")));
}

} // namespace
