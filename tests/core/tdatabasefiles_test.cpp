// What the four database files have in common: a text ending in line breaks comes back as it was,
// a file written by the program rewrites to the same bytes, and a damaged count line says so.
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlinescrambler.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tscriptedprompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every text ends in, or is made of, CR LF breaks, including runs of blank lines: the endings a
// writer or reader could trim.
const QStringList texts = {QStringLiteral("un\r\n"), QStringLiteral("un\r\n\r\n"), QStringLiteral("\r\n"),
                           QStringLiteral("un\r\ndeux\r\n\r\n\r\ntrois")};

class DatabaseFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // programFolder ends in a slash. The movie picture folder points at the same temporary
        // folder and CheckExternalLinks is off, so reads depend only on files made here.
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.MoviePictureFolder = settings.programFolder;
        settings.CheckExternalLinks = false;
    }

    // One kind of file: `write` makes a file of one record holding the texts; `readAndWrite` reads
    // a file, writes it back over itself and gives the texts it read.
    struct Kind
    {
        const char *name;
        std::function<void(const QString &)> write;
        std::function<QStringList(const QString &)> readAndWrite;
    };

    // Writes a reference file, copies it, then reads and rewrites the copy twice. Both times the
    // texts must equal expected, and the first rewrite must reproduce the reference bytes exactly.
    // Working on a copy keeps the reference file intact for that byte comparison.
    void check(const Kind &kind)
    {
        SCOPED_TRACE(kind.name);
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString second = dir.filePath(QStringLiteral("second"));
        kind.write(first);
        // QFile::copy does not overwrite an existing file, so the copy left by the previous kind
        // or text is removed first.
        QFile::remove(second);
        QFile::copy(first, second);
        const QStringList back = kind.readAndWrite(second);
        EXPECT_EQ(back, expected);
        EXPECT_EQ(TFixtures::readBytes(second), TFixtures::readBytes(first)) << "rewriting changes no byte";
        EXPECT_EQ(kind.readAndWrite(second), expected) << "a second save loses nothing either";
    }

    QTemporaryDir dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    // Set by the test before each check and compared with what readAndWrite returns.
    QStringList expected;
};

TEST_F(DatabaseFilesTest, TextsEndingInLineBreaksComeBackAsTheyWere)
{
    settings.BackupDatabases = false;
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        // A movie carries the text in three fields (comments, summary and bonus), so three copies
        // are expected. Each of the other kinds has one comment field.
        expected = {text, text, text};
        check({"movies",
               [&](const QString &path) {
                   // own is declared before movies, so it is destroyed after the collection that
                   // points to it through Settings.
                   TConfiguration own = settings;
                   TMovieCollection movies;
                   movies.Settings = &own;
                   auto movie = std::make_unique<TMovie>(own);
                   movie->SetComments(text);
                   movie->SetSummary(text);
                   movie->SetBonus(text);
                   movies.add(std::move(movie));
                   TMovieFile(settings, prompts).write(movies, path, false, false);
               },
               [&](const QString &path) {
                   TConfiguration own = settings;
                   TMovieCollection movies;
                   movies.Settings = &own;
                   // The read must report Complete before the rewrite; otherwise the byte
                   // comparison would judge a partial database.
                   EXPECT_EQ(TMovieFile(settings, prompts).read(movies, path, {}).status,
                             TMovieFile::ReadStatus::Complete);
                   TMovieFile(settings, prompts).write(movies, path, false, false);
                   const TMovie &m = *movies.at(0);
                   return QStringList{m.Comments(), m.Summary(), m.Bonus()};
               }});
        // From here on, each record holds the text in one comment field.
        expected = {text};
        check({"artists",
               [&](const QString &path) {
                   TArtistCollection artists;
                   auto artist = std::make_unique<TArtist>(settings);
                   artist->SetLastName(QStringLiteral("Nom"));
                   artist->SetComments(text);
                   artists.add(std::move(artist));
                   TArtistFile(settings, prompts).write(artists, path, false);
               },
               [&](const QString &path) {
                   TArtistCollection artists;
                   EXPECT_EQ(TArtistFile(settings, prompts).read(artists, path).status,
                             TArtistFile::ReadStatus::Complete);
                   TArtistFile(settings, prompts).write(artists, path, false);
                   return QStringList{artists.at(0)->Comments()};
               }});
        check({"borrowers",
               [&](const QString &path) {
                   TBorrowerCollection borrowers;
                   auto borrower = std::make_unique<TBorrower>(settings);
                   borrower->SetLastName(QStringLiteral("Nom"));
                   borrower->SetComments(text);
                   borrowers.add(std::move(borrower));
                   TBorrowerFile(settings, prompts).write(borrowers, path);
               },
               [&](const QString &path) {
                   TBorrowerCollection borrowers;
                   EXPECT_EQ(TBorrowerFile(settings, prompts).read(borrowers, path, false).status,
                             TBorrowerFile::ReadStatus::Complete);
                   TBorrowerFile(settings, prompts).write(borrowers, path);
                   return QStringList{borrowers.at(0)->Comments()};
               }});
        check({"loans",
               [&](const QString &path) {
                   TLoanCollection loans;
                   auto loan = std::make_unique<TLoan>(settings);
                   loan->SetMovieTitle(QStringLiteral("Titre"));
                   loan->SetLoanDate(QStringLiteral("01/12/2026"));
                   loan->SetComments(text);
                   loans.add(std::move(loan));
                   TLoanFile(settings, prompts).write(loans, path);
               },
               [&](const QString &path) {
                   TLoanCollection loans;
                   EXPECT_EQ(TLoanFile(settings, prompts).read(loans, path).status, TLoanFile::ReadStatus::Complete);
                   TLoanFile(settings, prompts).write(loans, path);
                   return QStringList{loans.at(0)->Comments()};
               }});
    }
}

// The fixture with its line `at` (0-based) replaced by `plain`, scrambled.
QByteArray withLine(const QString &fixture, int at, const QByteArray &plain)
{
    // Splits on LF only, so every line keeps its trailing CR. The replacement is scrambled and
    // given its CR back, which keeps the file in CR LF. at must lie inside the fixture, or
    // lines[at] is out of range.
    QList<QByteArray> lines = TFixtures::readBytes(TFixtures::path(fixture)).split('\n');
    lines[at] = ScrambleLine(plain) + '\r';
    return lines.join('\n');
}

TEST_F(DatabaseFilesTest, ACountLineThatHoldsNoNumberIsADamagedFile)
{
    // Each entry gives a fixture of one kind, the 0-based line holding its record count, the error
    // message expected when that count is damaged, and a reader.
    const struct
    {
        const char *fixture;
        int countLine;
        const char *message;
        std::function<int(const QString &, bool &)> read; // records read; `complete` when whole
    } kinds[] = {
        {"movies-v7.fil", 13, "Le fichier %1 est corrompu (film no 0).",
         [&](const QString &path, bool &complete) {
             TConfiguration own = settings;
             TMovieCollection movies;
             movies.Settings = &own;
             // A fresh settings copy per read, declared before the collection so it outlives it.
             complete = TMovieFile(settings, prompts).read(movies, path, {}).status == TMovieFile::ReadStatus::Complete;
             return movies.count();
         }},
        {"artists-v1.rea", 1, "Le fichier %1 est corrompu (artiste no 0).",
         [&](const QString &path, bool &complete) {
             TArtistCollection artists;
             complete = TArtistFile(settings, prompts).read(artists, path).status == TArtistFile::ReadStatus::Complete;
             return artists.count();
         }},
        {"borrowers-v3.emp", 1, "Le fichier %1 est corrompu (emprunteur no 0).",
         [&](const QString &path, bool &complete) {
             TBorrowerCollection borrowers;
             // Borrower and loan reads are judged by whole() instead of comparing the status with
             // Complete.
             complete = TBorrowerFile(settings, prompts).read(borrowers, path, false).whole();
             return borrowers.count();
         }},
        {"loans-v3.pre", 1, "Le fichier %1 est corrompu (prêt no 0).",
         [&](const QString &path, bool &complete) {
             TLoanCollection loans;
             complete = TLoanFile(settings, prompts).read(loans, path).whole();
             return loans.count();
         }},
    };
    // One path is rewritten for every kind and count, so each case starts from the fixture rather
    // than from the previous damage.
    const QString path = dir.filePath(QStringLiteral("damaged"));
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.fixture);
        const QString fixture = QString::fromLatin1(kind.fixture);
        // Negative counts of the three other files are 16-bit numbers that wrapped.
        QList<QByteArray> counts = {"", "abc", " ", "1x"};
        // The .fil suffix picks out the movie fixture among the four, the only one that also gets
        // the -2 case.
        if (fixture.endsWith(QLatin1String(".fil")))
            counts.append("-2");
        for (const QByteArray &count : std::as_const(counts)) {
            SCOPED_TRACE(count.toStdString());
            TFixtures::writeBytes(path, withLine(fixture, kind.countLine, count));
            // Cleared so that the single-prompt check below counts only this read's message.
            prompts.shown.clear();
            // Starts true, so the check below proves that the reader set it to false.
            bool complete = true;
            // A damaged count yields no records at all, one error prompt, and the kind's message
            // holding the file path and record number 0.
            EXPECT_EQ(kind.read(path, complete), 0);
            EXPECT_FALSE(complete);
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
            EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8(kind.message).arg(path));
        }
        // A file that ends at its count line is an empty database, damaged or not.
        QList<QByteArray> lines = withLine(fixture, kind.countLine, "").split('\n');
        TFixtures::writeBytes(path, lines.mid(0, kind.countLine + 1).join('\n') + '\n');
        prompts.shown.clear();
        // Starts false, the opposite of what is expected, so the reader must set it.
        bool complete = false;
        EXPECT_EQ(kind.read(path, complete), 0);
        EXPECT_TRUE(complete);
        // The same empty count that is damage when records follow is read here as an empty, whole
        // database with no prompt.
        EXPECT_TRUE(prompts.shown.empty());
    }
}

} // namespace
