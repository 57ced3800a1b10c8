/*
 * Tests the version arithmetic and the size texts, then the product archive. The archive is found
 * beside the installer, opened to read the product's identity and licence, and refused when it
 * holds no product; the language files beside the installer are listed too. The archives come from
 * the fixture's writeArchive, which packs a stub executable with the given version block together
 * with a fixed licence file.
 */
#include "tinstallfixture.h"
#include "tlanguagefiles.h"
#include "tproductarchive.h"
#include "tproductversion.h"

#include <gtest/gtest.h>

TEST(ProductVersionTest, ComparesVersionsAsNumbers)
{
    const struct
    {
        const char *text;
        qint64 value;
    } cases[] = {{"2.3b", 2030200}, {"2.3a", 2030100}, {"2.3", 2030000}, {"2.10", 2100000}, {"2.9", 2090000},
                 {"2.3.04", 2030004}, {"2 Bêta 3", 2030000}, {"7", 0}, {"", 0}, {"x.y", 0}, {"2.", 0}};
    // The value is major×1000000 + minor×10000 + letter×100 + third number: "2.3b" gives 2000000 +
    // 30000 + 200 = 2030200, and "2.3.04" gives 2030004. Text without a usable minor number ("7",
    // "", "x.y", "2.") gives 0, so 2.10 sorts above 2.9.
    for (const auto &c : cases)
        EXPECT_EQ(TProductVersion::numericValue(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(TProductVersion::major(QStringLiteral("2.3b")), 2);
    EXPECT_EQ(TProductVersion::minor(QStringLiteral("2.3b")), 3);
    EXPECT_EQ(TProductVersion::minor(QStringLiteral("2.10")), 10);
    EXPECT_EQ(TProductVersion::major(QStringLiteral("7")), 0);
}

TEST(ProductVersionTest, WritesSizesWithTheirUnit)
{
    const struct
    {
        quint64 bytes;
        const char *text;
    } cases[] = {{0, "0"}, {1023, "1023 o"}, {1536, "1,5 Ko"}, {5 * 1048576ull, "5,0 Mo"}, {3ull << 30, "3,00 Go"}};
    // Units step by 1024 and gain one decimal per step: 1536 bytes is 1536/1024 = 1,5 Ko and
    // 3·2^30 is 3,00 Go, while zero has no unit.
    for (const auto &c : cases)
        EXPECT_EQ(TProductVersion::sizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

using ProductArchiveTest = TInstallFixture;

TEST_F(ProductArchiveTest, FindsTheOneArchiveBesideTheInstaller)
{
    QString message;
    // With no zip in the folder, find returns an empty path; its messages separate their sentences
    // with \r.
    EXPECT_TRUE(TProductArchive::find(path("source"), &message).isEmpty());
    EXPECT_EQ(message, QStringLiteral("No compressed file found on current directory.\rInstallation cancelled."));
    const QString archive = writeArchive(QStringLiteral("2.3b"));
    QFile::copy(archive, path("source") + QStringLiteral("/Other_Setup.zip"));
    // A zip named Other_Setup.zip beside the archive does not count against it.
    EXPECT_EQ(TProductArchive::find(path("source"), &message), archive);
    QFile::copy(archive, path("source") + QStringLiteral("/second.zip"));
    // A second.zip does count, and two candidates make find give up.
    EXPECT_TRUE(TProductArchive::find(path("source"), &message).isEmpty());
    EXPECT_EQ(message, QStringLiteral("Too many compressed files found on current directory.\rInstallation cancelled."));
}

TEST_F(ProductArchiveTest, RecognisesTheProductAndReadsTheLicence)
{
    TProductArchive archive;
    QString message;
    // open unpacks the executables into the temporary folder to read their version blocks.
    ASSERT_TRUE(archive.open(writeArchive(QStringLiteral("2.4a")), path("tmp"), &message)) << message.toStdString();
    EXPECT_EQ(archive.identity().productName, QStringLiteral("Vido'Rama"));
    EXPECT_EQ(archive.identity().productVersion, QStringLiteral("2.4a"));
    EXPECT_EQ(archive.identity().executableName, QStringLiteral("vidorama"));
    EXPECT_EQ(archive.identity().kind, 2);
    EXPECT_EQ(archive.uninstallerName(), QStringLiteral("vidorama-uninst"));
    // The total covers every entry, so it exceeds the stub executable alone.
    EXPECT_GT(archive.identity().totalSize, QFileInfo(QStringLiteral(VR_PRODUCT_STUB_PATH)).size());
    // The heading lines before the dashed rule are dropped, the lines of a paragraph join with a
    // space, and the paragraphs stay apart by a blank line.
    EXPECT_EQ(archive.licenceText(), QStringLiteral("The first paragraph holds two lines.\n\nThe second one."));
    // The unpacked copies of the executables are gone.
    EXPECT_EQ(QDir(path("tmp")).entryList(QDir::Files), QStringList());
}

TEST_F(ProductArchiveTest, RefusesAnArchiveWithoutAProduct)
{
    TProductArchive archive;
    QString message;
    // An empty version gives an executable whose block names no version, so no product is
    // recognised.
    const QString noVersion = writeArchive(QString());
    EXPECT_FALSE(archive.open(noVersion, path("tmp"), &message));
    EXPECT_EQ(message, QStringLiteral("No software detected on current compressed file.\rInstallation cancelled."));
    const QString noProgram = path("source/empty.zip");
    ASSERT_TRUE(TZipWriter::write(noProgram, {{QStringLiteral("license.txt"), "x", 0644, false}}));
    // An archive holding only the licence is refused as well.
    EXPECT_FALSE(archive.open(noProgram, path("tmp"), &message));
}

TEST_F(ProductArchiveTest, OffersTheLanguagesWhoseFilesLieBesideTheProgram)
{
    const QString program = path("source/vidorama-install");
    EXPECT_EQ(TLanguageFiles::languages(program), QStringList());
    // Only files named after the installer plus a suffix count; the .zip and .backup suffixes and
    // the uninstaller's file are ignored, and the result is sorted.
    for (const char *name : {"vidorama-install", "vidorama-install.fr", "vidorama-install.de", "vidorama-install.zip",
                             "vidorama-install.backup", "vidorama-uninst.it"})
        put(path("source/") + QLatin1String(name), "x");
    EXPECT_EQ(TLanguageFiles::languages(program), (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
    EXPECT_EQ(TLanguageFiles::fileOf(program, QStringLiteral("fr")), path("source/vidorama-install.fr"));
}
