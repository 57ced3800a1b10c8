/*
 * Tests for reading and writing borrower files against fixture files, plus field handling on a
 * single borrower. The program's own files are read in versions 1 and 3, and a sibling product's
 * shared file is taken only in version 3. Damaged or absent files map to a status and at most one
 * message. A write upgrades an own file to version 3 and gives back a shared file byte for byte.
 * Each test shares one temporary folder, one settings object, one set of scripted prompts and one
 * borrower collection. Every read goes through a fresh TBorrowerFile built over that settings
 * object and those prompts.
 */
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tscrambledlinereader.h"
#include "tscriptedprompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BorrowerFileTest : public testing::Test
{
protected:
    // The writing test stores its output files in this folder, so an invalid folder stops each
    // test here instead of failing later on a bad path.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Builds a TBorrowerFile over the fixture's settings and prompts and reads the named fixture
    // into the shared collection. The shared flag makes it read the file as a sibling's shared
    // file rather than as an own file.
    TBorrowerFile::ReadResult read(const QString &name, bool shared)
    {
        return TBorrowerFile(settings, prompts).read(borrowers, TFixtures::path(name), shared);
    }

    // Reads a written file back one decoded line at a time through the scrambled reader, so the
    // test can check the stored text without knowing how lines are scrambled on disk.
    static QStringList plainLines(const QString &path)
    {
        TScrambledLineReader reader;
        reader.open(path, nullptr);
        QStringList lines;
        while (!reader.atEnd())
            lines.append(reader.nextText());
        return lines;
    }

    QTemporaryDir dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    TBorrowerCollection borrowers;
};

TEST_F(BorrowerFileTest, OwnFilesOfVersion1And3)
{
    // Both versions must give the same borrowers. The only difference is the last cell, the code,
    // which a version 1 file does not store and so reads as an empty string.
    for (const char *file : {"borrowers-v1.emp", "borrowers-v3.emp"}) {
        SCOPED_TRACE(file);
        borrowers.clear();
        const TBorrowerFile::ReadResult result = read(QString::fromLatin1(file), false);
        ASSERT_EQ(result.status, TBorrowerFile::ReadStatus::Complete);
        const bool v3 = result.version == 3;
        ASSERT_EQ(borrowers.count(), 2);
        const TBorrower &lea = *borrowers.at(0);
        // The cells run in this order: display name, last name, first name, address, postcode,
        // city, phone, mail, comment and code. The two stored comment lines come back joined by
        // CRLF into one cell.
        EXPECT_EQ(
            lea.Cells,
            (QStringList{QStringLiteral("Martin Léa"), QStringLiteral("Martin"), QStringLiteral("Léa"),
                         QStringLiteral("3 rue des Lilas"), QStringLiteral("69003"), QStringLiteral("Lyon"),
                         QStringLiteral("04 78 00 00 00"), QStringLiteral("lea.martin@example.org"),
                         QStringLiteral("Voisine\r\nPréfère les DVD"),
                         v3 ? QStringLiteral("C-0042") : QString()}));
        // A borrower without a stored style gets the plain default, while the second borrower
        // keeps the exact style values held in the file.
        EXPECT_EQ(lea.UserStyle, TRowStyle::plainDefault());
        EXPECT_EQ(borrowers.at(1)->UserStyle, (TRowStyle{8421631, 16777215, 0, true, false, true}));
        // Only a shared read fills SharedHeader, so an own file leaves it empty.
        EXPECT_TRUE(borrowers.SharedHeader.isEmpty());
    }
    // A successful read shows no message, and its first progress caption is the one for opening
    // the borrower database.
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(prompts.progressCaptions.first(), QStringLiteral("Ouverture de la base des emprunteurs"));
}

// A sibling's header names its own product: only the version after " - Format de fichier " counts.
TEST_F(BorrowerFileTest, SharedFilesAreTakenOnlyInVersion3)
{
    const struct
    {
        const char *file;
        TBorrowerFile::ReadStatus status;
        double version;
    } cases[] = {
        {"borrowers-shared-liravo-v3.emp", TBorrowerFile::ReadStatus::Complete, 3},
        {"borrowers-v3.emp", TBorrowerFile::ReadStatus::Complete, 3},
        {"borrowers-shared-sonodis-v2.emp", TBorrowerFile::ReadStatus::TooOld, 2},
        {"borrowers-v1.emp", TBorrowerFile::ReadStatus::TooOld, 1},
        {"borrowers-bad-header.emp", TBorrowerFile::ReadStatus::TooOld, 0},
        {"borrowers-shared-liravo-v4.emp", TBorrowerFile::ReadStatus::TooNew, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        borrowers.clear();
        // A shared read can fill SharedHeader, so it is cleared as well, to keep one case's header
        // from leaking into the next.
        borrowers.SharedHeader.clear();
        const TBorrowerFile::ReadResult result = read(QString::fromLatin1(c.file), true);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.version, c.version);
        // Only a Complete read loads borrowers. A version refusal leaves the collection empty
        // rather than half filled.
        EXPECT_EQ(borrowers.isEmpty(), c.status != TBorrowerFile::ReadStatus::Complete);
    }
    EXPECT_TRUE(prompts.shown.empty()) << "the borrower database tells the version refusals";
    // sharedVersionOf takes the number after the format marker whatever follows it: "3.0 (2009)"
    // gives 3.
    EXPECT_EQ(TBorrowerFile::sharedVersionOf(QStringLiteral("SONO'DIS - Format de fichier 3.0 (2009)")), 3);
    // ownVersionOf gives 0 for a header that names a different product, even though the format
    // number itself is valid.
    EXPECT_EQ(TBorrowerFile::ownVersionOf(QStringLiteral("LIRA'VO - Format de fichier 3.0")), 0);
}

TEST_F(BorrowerFileTest, DamagedOwnFiles)
{
    const struct
    {
        const char *file;
        TBorrowerFile::ReadStatus status;
        int loaded;
        const char *message;
    } cases[] = {
        {"borrowers-bad-header.emp", TBorrowerFile::ReadStatus::Refused, 0,
         "Le fichier %1 n'est pas un fichier d'emprunteurs valide."},
        {"borrowers-shared-liravo-v3.emp", TBorrowerFile::ReadStatus::Refused, 0,
         "Le fichier %1 n'est pas un fichier d'emprunteurs valide."},
        {"borrowers-bad-marker.emp", TBorrowerFile::ReadStatus::Corrupt, 1,
         "Le fichier %1 est corrompu (emprunteur no 1)."},
        {"absent.emp", TBorrowerFile::ReadStatus::Missing, 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        borrowers.clear();
        // The prompt record is cleared per case so that the size check counts only the message of
        // this file.
        prompts.shown.clear();
        const TBorrowerFile::ReadResult result = read(QString::fromLatin1(c.file), false);
        EXPECT_EQ(result.status, c.status);
        // A Corrupt read can still leave borrowers in the collection (one for the bad-marker
        // fixture), so a status other than Complete does not mean an empty collection.
        EXPECT_EQ(borrowers.count(), c.loaded);
        // The message replaces %1 with the full path of the file. An absent file is reported only
        // through its status and shows no message.
        if (c.message) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].text,
                      QString::fromUtf8(c.message).arg(TFixtures::path(QString::fromLatin1(c.file))));
        } else {
            EXPECT_TRUE(prompts.shown.empty());
        }
    }
}

TEST_F(BorrowerFileTest, WritingKeepsTheSharedHeaderAndUpgradesTheOwnFile)
{
    // A version 1 file holds no codes, so setting one here checks that the write stores the code
    // line that only version 3 has.
    ASSERT_EQ(read(QStringLiteral("borrowers-v1.emp"), false).status, TBorrowerFile::ReadStatus::Complete);
    borrowers.at(1)->SetCode(QStringLiteral("B-7"));
    const QString own = dir.filePath(QStringLiteral("Vidorama.emp"));
    ASSERT_TRUE(TBorrowerFile(settings, prompts).write(borrowers, own).written);
    const QStringList lines = plainLines(own);
    // The header names version 3 even though the data came from a version 1 file, so every write
    // upgrades an own file.
    EXPECT_EQ(lines.value(0), QStringLiteral("VIDO'RAMA - Format de fichier 3.0"));
    // Marker and last name, six text lines, the code line, two comment lines, six style lines.
    EXPECT_EQ(lines.mid(2, 12),
              (QStringList{QStringLiteral("èMartin"), QStringLiteral("Léa"),
                           QStringLiteral("3 rue des Lilas"), QStringLiteral("69003"), QStringLiteral("Lyon"),
                           QStringLiteral("04 78 00 00 00"), QStringLiteral("lea.martin@example.org"),
                           QString(), QStringLiteral("2"), QStringLiteral("Voisine"),
                           QStringLiteral("Préfère les DVD"), QStringLiteral("-16777211")}));
    // Reading the written file back as version 3 and finding the code on the second borrower shows
    // that each borrower got its own code line.
    TBorrowerCollection again;
    ASSERT_EQ(TBorrowerFile(settings, prompts).read(again, own, false).version, 3);
    EXPECT_EQ(again.at(1)->Code(), QStringLiteral("B-7"));

    // A shared fixture read with the shared flag keeps its SharedHeader, and writing the
    // collection out must reproduce the file exactly, header included.
    TBorrowerCollection shared;
    ASSERT_EQ(TBorrowerFile(settings, prompts)
                  .read(shared, TFixtures::path(QStringLiteral("borrowers-shared-liravo-v3.emp")), true)
                  .status,
              TBorrowerFile::ReadStatus::Complete);
    const QString sharedOut = dir.filePath(QStringLiteral("LiraVo.emp"));
    ASSERT_TRUE(TBorrowerFile(settings, prompts).write(shared, sharedOut).written);
    EXPECT_EQ(TFixtures::readBytes(sharedOut),
              TFixtures::readBytes(TFixtures::path(QStringLiteral("borrowers-shared-liravo-v3.emp"))))
        << "a sibling's file comes back byte for byte";
}

TEST(Borrower, FieldsAreCutAndMergedForAJointEdit)
{
    TConfiguration settings;
    TBorrower a(settings);
    a.SetLastName(QStringLiteral("Martin"));
    a.SetFirstName(QStringLiteral("Léa"));
    // The phone is cut to 20 characters when set: a 30-character value comes back with size 20.
    a.SetPhone(QString(30, u'0'));
    a.SetCity(QStringLiteral("Lyon"));
    // The display name puts the last name first, then a space, then the first name.
    EXPECT_EQ(a.DisplayName(), QStringLiteral("Martin Léa"));
    EXPECT_EQ(a.Phone().size(), 20);

    TBorrower b(settings);
    // assign makes b an exact copy of a, so after it b differs from a only in the first name and
    // the italic style.
    b.assign(a);
    b.SetFirstName(QStringLiteral("Paul"));
    b.UserStyle.FontItalic = true;
    TBorrower working(settings);
    working.assign(a);
    // merge keeps each field on which both borrowers agree and puts "..." where they differ. A
    // style difference sets MixedStyle instead of picking one style.
    working.merge(b);
    EXPECT_EQ(working.LastName(), QStringLiteral("Martin"));
    EXPECT_EQ(working.FirstName(), QStringLiteral("..."));
    EXPECT_EQ(working.City(), QStringLiteral("Lyon"));
    EXPECT_TRUE(working.MixedStyle);
}

} // namespace
