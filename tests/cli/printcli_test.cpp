// vidorama-cli print: the lists and sheets of a database printed to PDF, read back with poppler.
#include "tclirun.h"
#include "tfixtures.h"
#include "tpdfpages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Resolves a fixture name to its path through TFixtures.
QString fixture(const char *name)
{
    return TFixtures::path(QString::fromLatin1(name));
}

} // namespace

// Each case prints one list kind of its fixture to a PDF and must yield a single page, reported as
// "1 pages" on stdout. Poppler's text of that page must hold the case's title, summary line and
// record text, plus the "Page 1/1" footer.
TEST(PrintCli, EachListPrintsItsTitleRowsAndSummary)
{
    struct Case
    {
        const char *kind;
        const char *database;
        QStringList extra;
        QStringList texts;
    };
    // The search case picks one of the fixture's two movies by --id, so its summary reads 1/2.
    const Case cases[] = {
        {"movies", "movies-v7.fil", {},
         {QStringLiteral("Ma collection - Liste des films"), QStringLiteral("Nombre de films = 2"),
          QStringLiteral("Cléo de 5 à 7"), QStringLiteral("Kubrick Stanley")}},
        {"search", "movies-v7.fil", {QStringLiteral("--id"), QStringLiteral("40000.25")},
         {QStringLiteral("Ma collection - Sélection des films"), QStringLiteral("Nombre de films sélectionnés = 1/2"),
          QStringLiteral("Cléo de 5 à 7")}},
        {"artists", "artists-v1.rea", {}, {QStringLiteral("Liste des artistes"), QStringLiteral("Nombre d'artistes = 2"), QStringLiteral("Arletty")}},
        {"loans", "loans-v3.pre", {}, {QStringLiteral("Liste des prêts"), QStringLiteral("Dubois Paul")}},
        {"borrowers", "borrowers-v3.emp", {}, {QStringLiteral("Liste des emprunteurs"), QStringLiteral("3 rue des Lilas")}},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString pdf = dir.filePath(QString::fromLatin1(c.kind) + QStringLiteral(".pdf"));
        // Arguments run print --list with the kind, then the case's extra options, --pdf with the
        // output file, and the database last.
        const CliRun run = runCli(QStringList{QStringLiteral("print"), QStringLiteral("--list"), QString::fromLatin1(c.kind)}
                                  + c.extra + QStringList{QStringLiteral("--pdf"), pdf, fixture(c.database)});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), 1);
        EXPECT_EQ(run.lines.at(0), QByteArray("1 pages"));
        EXPECT_EQ(TPdfPages::pageCount(pdf), 1);
        const QString text = TPdfPages::text(pdf, 1);
        for (const QString &expected : c.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Page 1/1")));
    }
}

// The settings file's PRINTING and GRIDS sections decide the columns, the footer and multi-page
// printing of the movie list.
TEST(PrintCli, TheSettingsFileGivesThePrintColumnsAndOptions)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Vidorama.ini"));
    // Custom print of the movie grid: the original title only (cell 6); no footer.
    TFixtures::writeBytes(ini, "[PRINTING]\r\nPrintFooter=0\r\nPrintMultiPage=1\r\n"
                               "[GRIDS]\r\nMoviesCustomPrint=1\r\nMovies6Printable=1\r\n");
    const QString pdf = dir.filePath(QStringLiteral("custom.pdf"));
    const CliRun run = runCli({QStringLiteral("--settings"), ini, QStringLiteral("print"), QStringLiteral("--list"),
                               QStringLiteral("movies"), QStringLiteral("--pdf"), pdf, fixture("movies-v7.fil")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString text = TPdfPages::text(pdf, 1);
    // With only column 6 printable, the page shows the "Titre original" heading and no director,
    // and with the footer off it has no "Page 1/1".
    EXPECT_TRUE(text.contains(QStringLiteral("Titre original"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kubrick")));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1/1")));

    // Custom print without any printable column: the list prints, with the warning.
    TFixtures::writeBytes(ini, "[GRIDS]\r\nMoviesCustomPrint=1\r\n");
    const CliRun empty = runCli({QStringLiteral("--settings"), ini, QStringLiteral("print"), QStringLiteral("--list"),
                                 QStringLiteral("movies"), QStringLiteral("--pdf"), pdf, fixture("movies-v7.fil")});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.errors.contains(QStringLiteral("Une impression personnalisée a été choisie mais aucune colonne "
                                                      "n'a été sélectionnée.")));
}

// Sheets print one movie per page: two movies give two pages and "2 pages" on stdout, and --id
// narrows that to one.
TEST(PrintCli, SheetsOfTheChosenMoviesEachFromANewPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    const CliRun all = runCli({QStringLiteral("print"), QStringLiteral("--sheets"), QStringLiteral("--pdf"), pdf,
                               fixture("movies-v7.fil")});
    ASSERT_EQ(all.exitCode, 0) << all.errors.toStdString();
    // value(0) yields an empty QByteArray when nothing was printed, so a silent run fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(all.lines.value(0), QByteArray("2 pages"));
    ASSERT_EQ(TPdfPages::pageCount(pdf), 2);
    const QString first = TPdfPages::text(pdf, 1);
    // The movie list's order (director, then title); the cast and languages as the program
    // writes them; the database's publisher label.
    EXPECT_TRUE(first.contains(QStringLiteral("2001 : l'odyssée de l'espace")));
    EXPECT_TRUE(first.contains(QStringLiteral("Dullea Keir (Acteur) - Dave Bowman")));
    EXPECT_TRUE(first.contains(QStringLiteral("Français (Dolby Digital 5.1)")));
    EXPECT_TRUE(first.contains(QStringLiteral("Éditeur :")));
    EXPECT_TRUE(first.contains(QStringLiteral("page 1")));
    EXPECT_TRUE(TPdfPages::text(pdf, 2).contains(QStringLiteral("Cléo de 5 à 7")));

    // The same PDF path is written again, and the page count below shows the one-page result took
    // the place of the two-page file.
    const CliRun one = runCli({QStringLiteral("print"), QStringLiteral("--sheets"), QStringLiteral("--id"), QStringLiteral("40000.25"),
                               QStringLiteral("--pdf"), pdf, fixture("movies-v7.fil")});
    ASSERT_EQ(one.exitCode, 0) << one.errors.toStdString();
    ASSERT_EQ(TPdfPages::pageCount(pdf), 1);
    EXPECT_TRUE(TPdfPages::text(pdf, 1).contains(QStringLiteral("Cléo de 5 à 7")));
}

// Status 1 answers calls the command refuses: an unknown list kind, no --pdf, a list kind that
// does not fit the file, --list with --sheets, and sheets of an artist file. Status 2 comes with a
// missing database or a selection of no movie, by --id 0 or by a search with no id.
TEST(PrintCli, WrongCallsAndNothingToPrint)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QString movies = fixture("movies-v7.fil");
    struct Case
    {
        QStringList arguments;
        int status;
    };
    const Case cases[] = {
        {{QStringLiteral("print"), QStringLiteral("--list"), QStringLiteral("films"), QStringLiteral("--pdf"), pdf, movies}, 1},
        {{QStringLiteral("print"), QStringLiteral("--list"), QStringLiteral("movies"), movies}, 1},
        {{QStringLiteral("print"), QStringLiteral("--list"), QStringLiteral("artists"), QStringLiteral("--pdf"), pdf, movies}, 1},
        {{QStringLiteral("print"), QStringLiteral("--list"), QStringLiteral("movies"), QStringLiteral("--sheets"),
          QStringLiteral("--pdf"), pdf, movies}, 1},
        {{QStringLiteral("print"), QStringLiteral("--list"), QStringLiteral("movies"), QStringLiteral("--pdf"), pdf,
          dir.filePath(QStringLiteral("missing.fil"))}, 2},
        {{QStringLiteral("print"), QStringLiteral("--sheets"), QStringLiteral("--pdf"), pdf, fixture("artists-v1.rea")}, 1},
        {{QStringLiteral("print"), QStringLiteral("--sheets"), QStringLiteral("--id"), QStringLiteral("0"), QStringLiteral("--pdf"),
          pdf, movies}, 2},
        // A search result of no movie: nothing to print, and no file.
        {{QStringLiteral("print"), QStringLiteral("--list"), QStringLiteral("search"), QStringLiteral("--pdf"), pdf, movies}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << run.errors.toStdString();
        // No case may leave a PDF behind; since none creates one, the check stays meaningful
        // across iterations sharing the path.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
