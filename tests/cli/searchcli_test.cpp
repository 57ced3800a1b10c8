/*
 * Runs the command-line search and export commands on a small movie database built in a temporary
 * folder, and checks what they print, write and return. The fixture constructor writes four movies
 * and a loan file beside them. search() writes a JSON array of criteria to a file and passes its
 * path with --criteria, and titles() takes the title cell from each printed JSON line. The tests
 * expect status 0 on success and 1 for a wrong call, and the export test expects 2 when no movie
 * matches.
 */
#include "tclirun.h"
#include "tcodec.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tscriptedprompts.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small catalogue in a temporary folder: four movies and the loan of one of them beside.
class SearchCliTest : public testing::Test
{
protected:
    SearchCliTest()
    {
        TConfiguration settings;
        TScriptedPrompts quiet;
        TMovieCollection movies;
        // Each movie's Id is count()+1 taken before the add, so the four movies get ids "1" to "4"
        // in this order.
        const auto add = [&](const char *title, const char *duration) {
            auto movie = std::make_unique<TMovie>(settings);
            movie->SetTitle(QString::fromUtf8(title));
            movie->SetDuration(QString::fromLatin1(duration));
            movie->Id = QString::number(movies.count() + 1);
            movies.add(std::move(movie));
        };
        add("Court", "80");
        add("Sans durée", "");
        add("Long", "120");
        add("Prêté", "95");
        // EXPECT rather than ASSERT because gtest's fatal assertions cannot stop a constructor; a
        // failed write still shows as a test failure.
        EXPECT_EQ(TMovieFile(settings, quiet).write(movies, database, false, false).status,
                  TMovieFile::WriteStatus::Written);
        TLoanCollection loans;
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetBorrowerLastName(QStringLiteral("Martin"));
        loan->SetLoanDate(QStringLiteral("01/03/2026"));
        // Id "4" is the id of the fourth movie, the one the loan search is expected to find.
        loan->Id = QStringLiteral("4");
        loans.add(std::move(loan));
        // The loan file sits in the same folder as the database, with the same base name and the
        // .PRE extension; the loan test shows that loan criteria read this file.
        EXPECT_TRUE(TLoanFile(settings, quiet).write(loans, dir.filePath(QStringLiteral("Films.PRE"))).written);
    }

    CliRun search(const QByteArray &criteria)
    {
        TFixtures::writeBytes(criteriaFile, criteria);
        // The database path comes before --criteria, and the criteria file is rewritten on each
        // call, so tests in this fixture never see another test's criteria.
        return runCli({QStringLiteral("search"), database, QStringLiteral("--criteria"), criteriaFile});
    }
    // Each printed line is one JSON object per movie, so the list keeps the order of the output.
    // MovieCol::Title picks the title from the object's cells array.
    static QStringList titles(const CliRun &run)
    {
        QStringList found;
        for (const QByteArray &line : run.lines)
            found.append(json(line).value(QStringLiteral("cells")).toArray().at(MovieCol::Title).toString());
        return found;
    }

    // dir must stay declared before database and criteriaFile, because their initialisers call
    // dir.filePath() and members are initialised in declaration order.
    QTemporaryDir dir;
    QString database = dir.filePath(QStringLiteral("Films.FIL"));
    QString criteriaFile = dir.filePath(QStringLiteral("criteres.json"));
};

TEST_F(SearchCliTest, PrintsTheMatchingMoviesInTheDumpFormat)
{
    // "Durée < 90" keeps 80 and the empty duration, and leaves out 120 and 95.
    const CliRun run = search(R"json([{"page": "Général (1/2)", "field": "Durée", "operator": "<", "value": "90"}])json");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(titles(run), (QStringList{QStringLiteral("Court"), QStringLiteral("Sans durée")}));
    // The first result is Id "1", so matches come out in database order.
    EXPECT_EQ(json(run.lines.at(0)).value(QStringLiteral("Id")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
}

TEST_F(SearchCliTest, LoanCriteriaReadTheLoanFileAndABadDateIsLeftOut)
{
    // Both criteria must hold. "mart" matches the borrower name stored with a capital letter, so
    // the borrower match does not depend on case and accepts part of the name. 31/02/2020 is not a
    // real date, so that criterion is dropped with a message on the error stream, and the call
    // still succeeds.
    const CliRun run = search(R"json([{"page": "Prêt", "field": "Emprunteur", "operator": "==", "value": "mart"},
        {"page": "Général (2/2)", "field": "Date d'achat", "operator": "<", "value": "31/02/2020"}])json");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(titles(run), QStringList{QStringLiteral("Prêté")});
    EXPECT_EQ(run.errors.trimmed(),
              QStringLiteral("La date d'achat ayant un format incorrect (31/02/2020), elle a été ignorée."));
}

TEST_F(SearchCliTest, BadCriteriaAreAWrongCall)
{
    // The duration field does not accept "==", so the whole criteria list is refused before
    // anything is printed: status 1 and an error naming the field and the operator.
    const CliRun run = search(R"json([{"page": "Général (1/2)", "field": "Durée", "operator": "==", "value": "9"}])json");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_TRUE(run.errors.contains(QStringLiteral("\"Durée\" has no operator \"==\""))) << run.errors.toStdString();
    // A criteria file that does not exist is also a wrong call.
    const CliRun missing = runCli({QStringLiteral("search"), database, QStringLiteral("--criteria"),
                                   dir.filePath(QStringLiteral("absent.json"))});
    EXPECT_EQ(missing.exitCode, 1);
}

} // namespace

namespace {

// export with --criteria writes only the movies that match. The same criteria file is used for
// csv, xml and html, so each output must hold the same two movies.
TEST_F(SearchCliTest, ExportsTheSearchResultAsTheSelectionCommandDoes)
{
    TFixtures::writeBytes(criteriaFile,
                          R"json([{"page": "Général (1/2)", "field": "Durée", "operator": "<", "value": "90"}])json");
    const QString csv = dir.filePath(QStringLiteral("courts.csv"));
    CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"),
                         QStringLiteral("--criteria"), criteriaFile, database, csv});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Lines end with CRLF, so splitting leaves an empty last piece after the final line break.
    const QStringList lines = TCodec::decode(TFixtures::readBytes(csv)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << "header, two movies, and the end of the last line";
    // Fields are separated by ';', so each title appears between two separators.
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral(";Court;")));
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral(";Sans durée;")));

    // The document of a selection has a root without the database's name and description.
    const QString xml = dir.filePath(QStringLiteral("courts.xml"));
    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("xml"),
                  QStringLiteral("--criteria"), criteriaFile, database, xml});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray document = TFixtures::readBytes(xml);
    EXPECT_TRUE(document.contains("<VidoRama Version=\"1.0\">\r\n")) << document.left(200).toStdString();
    // One Movie element for each selected movie.
    EXPECT_EQ(document.count("<Movie Id="), 2);

    const QString html = dir.filePath(QStringLiteral("courts.html"));
    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("html"),
                  QStringLiteral("--criteria"), criteriaFile, database, html});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The page is written in UTF-8, which it declares.
    EXPECT_TRUE(QString::fromUtf8(TFixtures::readBytes(html)).contains(QStringLiteral("2 film(s) sélectionné(s)")));

    // No movie selected: nothing written; criteria on another kind of file: refused.
    TFixtures::writeBytes(criteriaFile,
                          R"json([{"page": "Général (1/2)", "field": "Durée", "operator": ">", "value": "500"}])json");
    // No duration is above 500, so nothing is selected: status 2, and the output file is never
    // created.
    const QString none = dir.filePath(QStringLiteral("aucun.csv"));
    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"),
                  QStringLiteral("--criteria"), criteriaFile, database, none});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(none));
    // The same movie criteria applied to a borrower file are refused as a wrong call with status
    // 1, and again no file is created.
    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"),
                  QStringLiteral("--criteria"), criteriaFile, TFixtures::path(QStringLiteral("borrowers-v3.emp")), none});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(none));
}

} // namespace
