/*
 * Runs the dump and rewrite commands on loan and borrower fixture files and checks the JSON lines
 * printed. Dump prints a header line with kind, version and count, then one line per record with
 * its cells, lists, style and, for loans only, an Id. A damaged or missing file must give a fixed
 * exit status, a fixed number of printed lines and exactly one error line. A rewrite must produce
 * a version 3 file whose records dump as before.
 */
#include "tclirun.h"
#include "tfixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LoansCli, DumpPrintsLoansWithTheirRemindersAndId)
{
    const CliRun run = runCli({QStringLiteral("dump"), TFixtures::path(QStringLiteral("loans-v3.pre"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 3);
    // The header is compared byte for byte, so its key order and spacing are part of what the dump
    // promises.
    EXPECT_EQ(run.lines.at(0),
              QByteArray("{\"kind\": \"loans\", \"version\": 3, \"count\": 2, \"header\": {}}"));
    const QJsonObject loan = json(run.lines.at(1));
    const QJsonArray cells = loan.value(QStringLiteral("cells")).toArray();
    // A loan line has eleven cells; cell 2 holds the borrower's name and cell 10 a date.
    ASSERT_EQ(cells.size(), 11);
    EXPECT_EQ(cells.at(2).toString(), QStringLiteral("Martin Léa"));
    EXPECT_EQ(cells.at(10).toString(), QStringLiteral("25/11/2026"));
    EXPECT_EQ(
        loan.value(QStringLiteral("lists")).toObject().value(QStringLiteral("Reminders")).toArray().size(),
        2);
    EXPECT_EQ(loan.value(QStringLiteral("UserStyle")).toObject().value(QStringLiteral("Color")).toInteger(),
              255);
    EXPECT_EQ(loan.value(QStringLiteral("Id")).toString(), QStringLiteral("38712.5123456789"));
    // The Id key is present but empty on this loan, whereas a borrower line has no Id key at all.
    EXPECT_TRUE(json(run.lines.at(2)).value(QStringLiteral("Id")).toString().isEmpty())
        << "no movie database stands behind the file";
    EXPECT_TRUE(run.errors.isEmpty());
}

TEST(LoansCli, DumpPrintsBorrowersAsAnOwnFile)
{
    const CliRun run = runCli({QStringLiteral("dump"), TFixtures::path(QStringLiteral("borrowers-v1.emp"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(run.lines.at(0),
              QByteArray("{\"kind\": \"borrowers\", \"version\": 1, \"count\": 2, \"header\": {}}"));
    const QJsonObject paul = json(run.lines.at(2));
    EXPECT_EQ(paul.value(QStringLiteral("cells")).toArray().size(), 10);
    EXPECT_EQ(paul.value(QStringLiteral("cells")).toArray().at(0).toString(), QStringLiteral("Dubois Paul"));
    EXPECT_EQ(paul.value(QStringLiteral("lists")).toObject(), QJsonObject());
    EXPECT_TRUE(
        paul.value(QStringLiteral("UserStyle")).toObject().value(QStringLiteral("FontBold")).toBool());
    EXPECT_FALSE(paul.contains(QStringLiteral("Id")));
}

TEST(LoansCli, DamagedFilesGiveTheirStatusAndMessage)
{
    const struct
    {
        const char *file;
        int status;
        int lines;
        const char *message;
    } cases[] = {
        {"absent.pre", 2, 0, "vidorama-cli: no such file: %1"},
        {"loans-bad-header.pre", 2, 0, "Le fichier %1 n'est pas un fichier de prêt valide."},
        {"loans-bad-marker.pre", 3, 2, "Le fichier %1 est corrompu (prêt no 1)."},
        {"absent.emp", 2, 0, "vidorama-cli: no such file: %1"},
        {"borrowers-shared-liravo-v3.emp", 2, 0, "Le fichier %1 n'est pas un fichier d'emprunteurs valide."},
        {"borrowers-bad-marker.emp", 3, 2, "Le fichier %1 est corrompu (emprunteur no 1)."},
    };
    // Each expected error is the case's message with the path in place of %1 plus one newline, so
    // stderr must hold that single line only; the corrupt-marker cases end with status 3 after
    // printing two lines.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = TFixtures::path(QString::fromLatin1(c.file));
        const CliRun run = runCli({QStringLiteral("dump"), path});
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_EQ(run.lines.size(), c.lines);
        EXPECT_EQ(run.errors, QString::fromUtf8(c.message).arg(path) + QLatin1Char('\n'));
    }
}

TEST(LoansCli, RewriteWritesVersion3WithTheSameRecords)
{
    QTemporaryDir dir;
    for (const char *name : {"loans-v2.pre", "borrowers-v1.emp"}) {
        SCOPED_TRACE(name);
        const QString source = TFixtures::path(QString::fromLatin1(name));
        // The output keeps the source's last suffix, "loans-v2.pre" giving "out.pre", so the dump
        // reads it as the same kind of file.
        const QString out =
            dir.filePath(QStringLiteral("out.") + QString::fromLatin1(name).section(u'.', -1));
        const CliRun rewrite = runCli({QStringLiteral("rewrite"), source, out});
        ASSERT_EQ(rewrite.exitCode, 0) << rewrite.errors.toStdString();
        const CliRun before = runCli({QStringLiteral("dump"), source});
        const CliRun after = runCli({QStringLiteral("dump"), out});
        ASSERT_EQ(after.lines.size(), 3);
        EXPECT_EQ(json(after.lines.at(0)).value(QStringLiteral("version")).toDouble(), 3);
        EXPECT_EQ(after.lines.mid(1), before.lines.mid(1));
    }
    // The target folder does not exist, so the write cannot happen and the command must end with
    // status 4.
    const CliRun failed = runCli({QStringLiteral("rewrite"), TFixtures::path(QStringLiteral("loans-v3.pre")),
                                  dir.filePath(QStringLiteral("absent/out.pre"))});
    EXPECT_EQ(failed.exitCode, 4);
}

} // namespace
