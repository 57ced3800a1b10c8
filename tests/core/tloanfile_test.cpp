/*
 * Tests how TLoanFile reads and writes loan files, using fixture files for each format version,
 * damaged files and odd field values, and checks that a written file reads back the same. Each
 * read adds to the fixture's one TLoanCollection. SetUp installs a fixed clock and TearDown
 * removes it. Scripted prompts record every message and progress caption instead of showing them.
 * A read returns a status and the file's version, and a write returns whether the file was written
 * plus an error text. TScrambledLineReader recovers the plain lines of a written file so tests can
 * check its exact layout.
 */
#include "tclock.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlinescrambler.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tscrambledlinereader.h"
#include "tscriptedprompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LoanFileTest : public testing::Test
{
protected:
    // Stops the test at once if the temporary folder could not be made, then installs the fixed
    // clock so that anything that depends on today gives the same result on every run.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TClock::install(&clock);
    }
    // Removes the fixed clock so that later tests in the same process do not inherit this
    // fixture's time.
    void TearDown() override { TClock::install(nullptr); }

    // Builds a new TLoanFile on each call over the shared settings and prompts, so every read adds
    // to the same loans collection and callers must clear it between cases.
    TLoanFile::ReadResult read(const QString &path) { return TLoanFile(settings, prompts).read(loans, path); }

    // The restored lines of a file.
    static QStringList plainLines(const QString &path)
    {
        // Reads until atEnd, turning each stored line back into plain text, so a test can compare
        // the exact lines a write produced.
        TScrambledLineReader reader;
        reader.open(path, nullptr);
        QStringList lines;
        while (!reader.atEnd())
            lines.append(reader.nextText());
        return lines;
    }

    QTemporaryDir dir;
    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 0))};
    TConfiguration settings;
    TScriptedPrompts prompts;
    TLoanCollection loans;
};

TEST_F(LoanFileTest, EveryVersionIsRead)
{
    // Each row names a fixture, the version the reader must report, and whether that version
    // stores the borrower code and the reminders; when a version lacks them, they read back empty.
    const struct
    {
        const char *file;
        double version;
        bool code;
        bool reminders;
    } cases[] = {
        {"loans-v1.pre", 1, false, false},
        {"loans-v2.pre", 2, true, false},
        {"loans-v2_5.pre", 2.5, true, true},
        {"loans-v3.pre", 3, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // The collection is shared across iterations, so it is cleared to keep the count at two
        // for each file.
        loans.clear();
        const TLoanFile::ReadResult result = read(TFixtures::path(QString::fromLatin1(c.file)));
        ASSERT_EQ(result.status, TLoanFile::ReadStatus::Complete);
        EXPECT_EQ(result.version, c.version);
        ASSERT_EQ(loans.count(), 2);
        const TLoan &first = *loans.at(0);
        EXPECT_EQ(first.MovieDirector(), QStringLiteral("Kubrick Stanley"));
        EXPECT_EQ(first.MovieTitle(), QStringLiteral("2001 : l'odyssée de l'espace"));
        EXPECT_EQ(first.BorrowerName(), QStringLiteral("Martin Léa"));
        // Version 1 files have no borrower code, so the code reads back as an empty string.
        EXPECT_EQ(first.BorrowerCode(), c.code ? QStringLiteral("C-0042") : QString());
        EXPECT_EQ(first.LoanDate(), QStringLiteral("02/11/2026"));
        EXPECT_EQ(first.DueDate(), QStringLiteral("16/11/2026"));
        EXPECT_TRUE(first.isOpen());
        EXPECT_EQ(first.Id, QStringLiteral("38712.5123456789"));
        EXPECT_EQ(first.Comments(), QStringLiteral("Boîtier abîmé\r\nà vérifier"));
        // Files from version 2.5 on carry two reminders, and LastReminder shows the later one;
        // older files give no reminders and an empty last reminder.
        EXPECT_EQ(first.Reminders.count(), c.reminders ? 2 : 0);
        EXPECT_EQ(first.LastReminder(), c.reminders ? QStringLiteral("25/11/2026") : QString());
        EXPECT_EQ(first.UserStyle, (TRowStyle{255, 65280, TColors::clWindowText, true, false, false}));
        // StateStyle is worked out after reading. The first loan is still open and its due date
        // falls before the fixed clock's day, so it gets the overdue style, while the returned
        // second loan gets the old-loan style.
        EXPECT_EQ(first.StateStyle, settings.LoanOverdue);
        const TLoan &second = *loans.at(1);
        EXPECT_EQ(second.ReturnedDate(), QStringLiteral("05/12/2026"));
        EXPECT_TRUE(second.Id.isEmpty());
        EXPECT_EQ(second.StateStyle, settings.OldLoan);
        EXPECT_TRUE(prompts.shown.empty());
    }
    // The first progress caption shown belongs to opening the loan base.
    EXPECT_EQ(prompts.progressCaptions.first(), QStringLiteral("Ouverture de la base des prêts"));
}

TEST_F(LoanFileTest, DamagedFilesKeepWhatWasRead)
{
    // Each damaged fixture has the status it must give, the number of loans kept in the
    // collection, and the error text with %1 for the path; a null message means no prompt at all.
    const struct
    {
        const char *file;
        TLoanFile::ReadStatus status;
        int loaded;
        const char *message;
    } cases[] = {
        {"loans-bad-header.pre", TLoanFile::ReadStatus::Refused, 0,
         "Le fichier %1 n'est pas un fichier de prêt valide."},
        {"loans-bad-marker.pre", TLoanFile::ReadStatus::Corrupt, 1,
         "Le fichier %1 est corrompu (prêt no 1)."},
        {"loans-truncated.pre", TLoanFile::ReadStatus::Corrupt, 1, "Le fichier %1 est corrompu (prêt no 1)."},
        // The count is not cut to 16 bits: the reader looks for the loan after the first one.
        {"loans-big-count.pre", TLoanFile::ReadStatus::Corrupt, 1, "Le fichier %1 est corrompu (prêt no 1)."},
        {"absent.pre", TLoanFile::ReadStatus::Missing, 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        loans.clear();
        // Prompts are cleared for each case so the single-message check sees only that case's
        // message.
        prompts.shown.clear();
        const QString path = TFixtures::path(QString::fromLatin1(c.file));
        const TLoanFile::ReadResult result = read(path);
        EXPECT_EQ(result.status, c.status);
        // whole() must be true exactly when no message is expected, which here is only the missing
        // file.
        EXPECT_EQ(result.whole(), c.message == nullptr);
        EXPECT_EQ(loans.count(), c.loaded);
        if (c.message) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
            // The expected text has the full path filled in, as it would be shown.
            EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8(c.message).arg(path));
        } else {
            EXPECT_TRUE(prompts.shown.empty()) << "a missing loan file says nothing";
        }
    }
}

TEST_F(LoanFileTest, OddValuesTakeTheirDefaults)
{
    // With ReplaceEmptyFields on, unusable values become ReplacementString, so a defaulted field
    // is easy to tell apart from one that was read.
    settings.ReplaceEmptyFields = true;
    settings.ReplacementString = QStringLiteral("(vide)");
    ASSERT_EQ(read(TFixtures::path(QStringLiteral("loans-odd-values.pre"))).status,
              TLoanFile::ReadStatus::Complete);
    const TLoan &l = *loans.at(0);
    EXPECT_EQ(l.MovieTitle(), QStringLiteral("Le boucher de la république"));
    // The fixture's empty Id is filled with the replacement text.
    EXPECT_EQ(l.Id, QStringLiteral("(vide)"));
    // A ten-character text that is no date, and a text with letters, become the filled empty text;
    // a partial date passes the lenient test.
    EXPECT_EQ(l.LoanDate(), QStringLiteral("(vide)"));
    EXPECT_EQ(l.DueDate(), QStringLiteral("(vide)"));
    EXPECT_EQ(l.ReturnedDate(), QStringLiteral("12/2026"));
    // The row style read from the odd fixture must equal exactly this set of colours and font
    // flags.
    EXPECT_EQ(l.UserStyle, (TRowStyle{TColors::clWindow, TColors::clWindow, 12, true, false, true}));
}

TEST_F(LoanFileTest, AnOldFileIsSavedBackAsVersion3)
{
    // The file is a version 2 file, which has codes but no reminders, so the save must add the
    // version 3 parts itself.
    ASSERT_EQ(read(TFixtures::path(QStringLiteral("loans-v2.pre"))).status, TLoanFile::ReadStatus::Complete);
    // A reminder and a two-line comment are added so the written file has to store a reminder
    // count and a comment split over lines.
    loans.at(0)->Reminders.add(QStringLiteral("20/11/2026"));
    loans.at(1)->SetComments(QStringLiteral("une\r\ndeux"));
    const QString out = dir.filePath(QStringLiteral("Films.PRE"));
    ASSERT_TRUE(TLoanFile(settings, prompts).write(loans, out).written);

    // The lines are read back unscrambled. The borrower name, held as one text in memory, is
    // written as two lines, and a loan's first line puts a marker character before the director.
    const QStringList lines = plainLines(out);
    // The header names format 3.0 whatever version was read, and the second line is the number of
    // loans.
    EXPECT_EQ(lines.value(0), QStringLiteral("VIDO'RAMA - Format de fichier 3.0"));
    EXPECT_EQ(lines.value(1), QStringLiteral("2"));
    // Marker and director, title, names, code, three dates, Id, two comment lines, one reminder.
    EXPECT_EQ(lines.mid(2, 15),
              (QStringList{QStringLiteral("èKubrick Stanley"), QStringLiteral("2001 : l'odyssée de l'espace"),
                           QStringLiteral("Martin"), QStringLiteral("Léa"), QStringLiteral("C-0042"),
                           QStringLiteral("02/11/2026"), QStringLiteral("16/11/2026"), QString(),
                           QStringLiteral("38712.5123456789"), QStringLiteral("2"),
                           QStringLiteral("Boîtier abîmé"), QStringLiteral("à vérifier"), QStringLiteral("1"),
                           QStringLiteral("20/11/2026"), QStringLiteral("255")}));
    // The first loan takes 20 lines: 14 up to and including its one reminder, then six for its row
    // style. The second loan has no reminder line, so it takes 19. Two header lines come before
    // both.
    EXPECT_EQ(lines.size(), 2 + 20 + 19) << "the second loan has two comment lines and no reminder";

    // Reading the written file into a new collection must report version 3 and give back the same
    // cells, reminders and row style for both loans.
    TLoanCollection again;
    const TLoanFile::ReadResult reread = TLoanFile(settings, prompts).read(again, out);
    ASSERT_EQ(reread.version, 3);
    ASSERT_EQ(again.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(again.at(i)->Cells, loans.at(i)->Cells);
        EXPECT_EQ(again.at(i)->Reminders.items(), loans.at(i)->Reminders.items());
        EXPECT_EQ(again.at(i)->UserStyle, loans.at(i)->UserStyle);
    }
    // Writing shows its own progress caption, separate from the one used for reading.
    EXPECT_TRUE(prompts.progressCaptions.contains(QStringLiteral("Sauvegarde de la base des prêts")));
}

TEST_F(LoanFileTest, AFailedWriteKeepsTheFileAndItsBackup)
{
    // The old content is known in advance so the backup can be compared byte for byte.
    const QString out = dir.filePath(QStringLiteral("Films.PRE"));
    TFixtures::writeBytes(out, "ancien");
    TLoanCollection empty;
    // Writing even an empty collection over an existing file succeeds and leaves the previous
    // bytes in a copy named with .old added.
    ASSERT_TRUE(TLoanFile(settings, prompts).write(empty, out).written);
    EXPECT_EQ(TFixtures::readBytes(out + QStringLiteral(".old")), QByteArray("ancien"));

    // The parent folder does not exist, so the file cannot be created; the write must report
    // failure with a non-empty error text.
    const QString blocked = dir.filePath(QStringLiteral("absent/Films.PRE"));
    const TLoanFile::WriteResult failed = TLoanFile(settings, prompts).write(empty, blocked);
    EXPECT_FALSE(failed.written);
    EXPECT_FALSE(failed.error.isEmpty());
}

} // namespace
