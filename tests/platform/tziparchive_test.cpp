/*
 * Checks archive reading against archives that TZipWriter builds in a temporary folder. It covers
 * the entry listing and extraction of files and folders with their content and Unix modes. It also
 * covers refusal of entries that would land outside the target folder, cancellation through the
 * progress callback, and open failures on cut, foreign or missing files. extractAll calls the
 * callback with each entry index in order, and extraction stops when the callback returns false.
 * Unsafe entries are rejected before the output folder is created.
 */
#include "tziparchive.h"

#include "tfixtures.h"
#include "tzipwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ZipArchiveTest, ExtractsFilesAndFoldersWithTheirContentAndModes)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("a.zip"));
    const QByteArray big(300000, 'v');
    ASSERT_TRUE(TZipWriter::write(archive, {{QStringLiteral("vidorama"), big, 0755},
                                            {QStringLiteral("docs/"), {}, 0755},
                                            {QStringLiteral("docs/lisez-moi.txt"), "bonjour", 0644}}));
    TZipArchive zip;
    ASSERT_TRUE(zip.open(archive));
    ASSERT_EQ(zip.entries().size(), 3);
    EXPECT_EQ(zip.entries()[0].size, big.size());
    EXPECT_TRUE(zip.entries()[1].isFolder);

    QList<int> steps;
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(zip.extractAll(out, [&steps](int index) {
        steps.append(index);
        return true;
    }));
    EXPECT_EQ(steps, QList<int>({0, 1, 2}));
    EXPECT_EQ(TFixtures::readBytes(out + QStringLiteral("/vidorama")), big);
    // The 0755 mode given to the writer must survive extraction as an executable file.
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/vidorama")).isExecutable());
    EXPECT_EQ(TFixtures::readBytes(out + QStringLiteral("/docs/lisez-moi.txt")), QByteArray("bonjour"));
}

TEST(ZipArchiveTest, AnEntryThatWouldLeaveTheFolderStopsTheExtractionBeforeAnythingIsWritten)
{
    const struct
    {
        const char *name;
        bool isLink;
    } refused[] = {{"../evil", false}, {"sous/../../evil", false}, {"/tmp/evil", false},
                   {"C:/evil", false}, {"..\\evil", false},        {"lien", true}};
    for (const auto &bad : refused) {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("a.zip"));
        ASSERT_TRUE(TZipWriter::write(archive, {{QStringLiteral("ok.txt"), "ok"},
                                                {QString::fromLatin1(bad.name), "/etc/passwd", 0644, bad.isLink}}));
        TZipArchive zip;
        ASSERT_TRUE(zip.open(archive)) << bad.name;
        EXPECT_EQ(zip.firstUnsafeEntry(), QString::fromLatin1(bad.name));
        QString error;
        // The output folder is two levels down and not yet created, so its absence afterwards
        // shows nothing was written. deep/evil is where '../evil' would have gone.
        const QString out = dir.filePath(QStringLiteral("deep/out"));
        EXPECT_FALSE(zip.extractAll(out, {}, &error)) << bad.name;
        EXPECT_TRUE(error.contains(QString::fromLatin1(bad.name))) << qPrintable(error);
        EXPECT_FALSE(QFileInfo::exists(out)) << bad.name;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("deep/evil"))));
    }
}

TEST(ZipArchiveTest, DamagedArchivesAndACancelledExtractionFail)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("a.zip"));
    ASSERT_TRUE(TZipWriter::write(archive, {{QStringLiteral("un"), QByteArray(5000, '1')},
                                            {QStringLiteral("deux"), QByteArray(5000, '2')}}));
    TZipArchive zip;
    ASSERT_TRUE(zip.open(archive));
    bool cancelled = false;
    const QString out = dir.filePath(QStringLiteral("out"));
    // The callback returns true for index 0 and false for index 1, so "un" is written, extraction
    // stops before "deux", and cancelled is set.
    EXPECT_FALSE(zip.extractAll(out, [](int index) { return index < 1; }, nullptr, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/un")));
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/deux")));
    zip.close();

    // Cut in half, or not a ZIP archive at all.
    const QByteArray bytes = TFixtures::readBytes(archive);
    // Keeping only the first half of the bytes cuts off the central directory that ZIP keeps at
    // the end, so open must fail and give an error text.
    TFixtures::writeBytes(archive, bytes.left(bytes.size() / 2));
    QString error;
    EXPECT_FALSE(zip.open(archive, &error));
    EXPECT_FALSE(error.isEmpty());
    TFixtures::writeBytes(archive, "<html>404</html>");
    EXPECT_FALSE(zip.open(archive));
    EXPECT_FALSE(zip.open(dir.filePath(QStringLiteral("missing.zip"))));
}

} // namespace
