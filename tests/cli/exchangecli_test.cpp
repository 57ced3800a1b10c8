/*
 * Drives the tool's export and import commands as separate processes and checks their files, exit
 * statuses and French messages. Export writes delimited text shaped by an .EXC profile or by the
 * default fields, HTML pages filled from a template with their pictures copied beside them, and
 * XML. Import reads XML documents, or delimited text through an .IMC profile, into a new or an
 * existing database. Several tests chain the steps as export, then import, then dump, and compare
 * the dump lines to show that records survive the round trip.
 */
#include "tclirun.h"
#include "tcodec.h"
#include "texportprofile.h"
#include "timportprofile.h"
#include "tfixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Full path of the named test fixture.
QString fixture(const char *name)
{
    return TFixtures::path(QString::fromLatin1(name));
}

TEST(VidoramaCliExchange, ExportsDelimitedTextWithAProfileAndTheDefaultsWithout)
{
    QTemporaryDir dir;
    // The profile is built in memory and saved with TExportProfile::write, so the test needs no
    // stored profile file.
    TExportSettings settings;
    settings.separator = TExportSettings::Separator::Tab;
    settings.fields = {QStringLiteral("Titre"), QStringLiteral("Langue")};
    settings.multiValueSeparator = QStringLiteral("+");
    const QString profile = dir.filePath(QStringLiteral("titles.EXC"));
    TFixtures::writeBytes(profile, TExportProfile::write(settings));
    const QString out = dir.filePath(QStringLiteral("films.txt"));
    CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"),
                         QStringLiteral("--profile"), profile, fixture("movies-v7.fil"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = TCodec::decode(TFixtures::readBytes(out)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    // Fields are separated by tabs, with a trailing tab after the last field and CRLF line ends,
    // and the multi-valued language cell is joined by the profile's "+".
    EXPECT_EQ(lines.at(0), QStringLiteral("Titre\tLangue\t"));
    EXPECT_EQ(lines.at(1), QStringLiteral("2001 : l'odyssée de l'espace\tFrançais+Anglais\t"));

    // Without a profile, the format name is matched whatever its case, and the output starts with
    // the borrower field names joined by semicolons.
    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("CSV"), fixture("borrowers-v3.emp"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(TCodec::decode(TFixtures::readBytes(out))
                    .startsWith(QStringLiteral("Emprunteur;Nom de l'emprunteur;Prénom de l'emprunteur;Adresse;")))
        << "without a profile every field goes out";
}

TEST(VidoramaCliExchange, ExportsAnHtmlPageFromATemplate)
{
    QTemporaryDir dir;
    const QString templateFile = dir.filePath(QStringLiteral("t.html"));
    // The template carries a description placeholder, one field inside a record cell, and a record
    // count at the end.
    TFixtures::writeBytes(templateFile, "<h1>{DatabaseDescription}</h1>\n<tr>\n<td class=\"record\">{Titre}</td>\n</tr>\n"
                                        "<p>{DatabaseRecords}</p>\n");
    const QString out = dir.filePath(QStringLiteral("page.html"));
    CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("html"),
                         QStringLiteral("--template"), templateFile, fixture("loans-v3.pre"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString page = QString::fromUtf8(TFixtures::readBytes(out));
    // The page gets a UTF-8 meta line first and CRLF line ends, and the record cell gains nowrap
    // and bold markup around its content.
    EXPECT_TRUE(page.startsWith(QStringLiteral("  <meta charset=\"utf-8\">\r\n<h1>Base des prêts</h1>\r\n<tr>\r\n<td class=\"record\" nowrap><strong>")))
        << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral(" prêt(s)</p>\r\n")));

    // A template holding only the record cell must be refused with status 2 and must leave no
    // output file.
    TFixtures::writeBytes(templateFile, "<td class=\"record\">{Titre}</td>\n");
    QFile::remove(out);
    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("html"),
                  QStringLiteral("--template"), templateFile, fixture("loans-v3.pre"), out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Exportation impossible à cause du modèle HTML utilisé.")));
    EXPECT_FALSE(QFile::exists(out));
}

TEST(VidoramaCliExchange, AnHtmlPageCopiesEachPictureUnderANameOfItsOwnAndTellsTheOnesLeftOut)
{
    QTemporaryDir dir;
    // Two pictures share the name cover.png in different folders, and a text file sits among them,
    // so the export meets both a name clash and a file that is not an image.
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    const QString cover = dir.filePath(QStringLiteral("a/cover.png"));
    const QString namesake = dir.filePath(QStringLiteral("b/cover.png"));
    const QString notes = dir.filePath(QStringLiteral("b/notes.txt"));
    ASSERT_TRUE(QFile::copy(fixture("print-list-page1.png"), cover));
    ASSERT_TRUE(QFile::copy(fixture("print-sheet-page1.png"), namesake));
    TFixtures::writeBytes(notes, "pas une image");
    const QString xml = dir.filePath(QStringLiteral("films.xml"));
    TFixtures::writeBytes(xml, TCodec::encode(QStringLiteral(
                                   "<VidoRama><Movie Id=\"1\"><Title>Premier</Title><Pictures><Picture>%1</Picture>"
                                   "</Pictures></Movie><Movie Id=\"2\"><Title>Second</Title><Pictures><Picture>%2"
                                   "</Picture><Picture>%3</Picture></Pictures></Movie></VidoRama>")
                                                   .arg(cover, namesake, notes)));
    // The database does not exist yet, so import creates it from the XML.
    const QString db = dir.filePath(QStringLiteral("Films.FIL"));
    CliRun run = runCli({QStringLiteral("import"), db, xml});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const auto exportTo = [&db](const QString &page) {
        return runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("html"), db, page});
    };

    run = exportTo(dir.filePath(QStringLiteral("page.html")));
    // The picture that is not an image makes export end with 4. The page is still written, and the
    // file is named on standard error with native separators.
    EXPECT_EQ(run.exitCode, 4) << "a page without a picture it should show is no success";
    EXPECT_TRUE(run.errors.contains(QDir::toNativeSeparators(notes) + QStringLiteral(" : ce fichier n'est pas une image")))
        << run.errors.toStdString();
    const QByteArray page = TFixtures::readBytes(dir.filePath(QStringLiteral("page.html")));
    // Pictures go to a folder named after the page without its extension, and the second cover.png
    // becomes cover-2.png so both are kept.
    EXPECT_TRUE(page.contains("src=\"./page/cover.png\"") && page.contains("src=\"./page/cover-2.png\"")) << page.constData();
    EXPECT_EQ(TFixtures::readBytes(dir.filePath(QStringLiteral("page/cover.png"))), TFixtures::readBytes(cover));
    EXPECT_EQ(TFixtures::readBytes(dir.filePath(QStringLiteral("page/cover-2.png"))), TFixtures::readBytes(namesake))
        << "each movie shows its own cover";
    // Exactly two files end up in that folder, because notes.txt is not copied.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("page"))).entryList(QDir::Files).size(), 2) << "only pictures are copied";

    struct Case
    {
        const char *page;
        const char *reason;
    };
    // A plain file named pris blocks the picture folder for pris.html, and a page without an
    // extension has no folder name to derive. Both cases give status 4 and the reason, yet the
    // page itself is still written.
    TFixtures::writeBytes(dir.filePath(QStringLiteral("pris")), "un fichier");
    const Case cases[] = {
        {"sans-extension", "la page n'a pas d'extension"},
        {"pris.html", "un fichier porte déjà ce nom"},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.page));
        run = exportTo(path);
        EXPECT_EQ(run.exitCode, 4) << c.page;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.reason))) << c.page << ": " << run.errors.toStdString();
        EXPECT_TRUE(TFixtures::readBytes(path).contains("Premier")) << "the page itself is written: " << c.page;
    }
}

TEST(VidoramaCliExchange, WrongCallsAndProfilesOfAnotherKind)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.xml"));
    // Export without --format, or with an unknown format such as pdf, is a usage error with status
    // 1.
    EXPECT_EQ(runCli({QStringLiteral("export"), fixture("movies-v7.fil"), out}).exitCode, 1);
    EXPECT_EQ(runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("pdf"), fixture("movies-v7.fil"), out})
                  .exitCode,
              1);
    const QString profile = dir.filePath(QStringLiteral("other.EXC"));
    // An import profile given as an export profile is rejected with status 2 before any output
    // file is created.
    TFixtures::writeBytes(profile, "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<ImportProfile Version=\"1.0\"/>");
    const CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("xml"),
                               QStringLiteral("--profile"), profile, fixture("movies-v7.fil"), out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Le fichier XML semble invalide. Opération annulée.")));
    EXPECT_FALSE(QFile::exists(out));
}

TEST(VidoramaCliExchange, ImportsAnExportedDocumentIntoANewDatabaseAndAddsToAnExistingOne)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("films.xml"));
    // The XML exported from the fixture seeds a new database, whose dump must match the original's
    // record lines and its description.
    ASSERT_EQ(runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("xml"), fixture("movies-v7.fil"), xml})
                  .exitCode,
              0);
    const QString db = dir.filePath(QStringLiteral("Copie.FIL"));
    CliRun run = runCli({QStringLiteral("import"), db, xml});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, QList<QByteArray>({"2 records imported"}));
    const CliRun original = runCli({QStringLiteral("dump"), fixture("movies-v7.fil")});
    const CliRun copy = runCli({QStringLiteral("dump"), db});
    ASSERT_EQ(copy.lines.size(), original.lines.size());
    // The loop starts at 1, so the header line is compared only on its DatabaseDescription entry.
    for (int i = 1; i < copy.lines.size(); ++i)
        EXPECT_EQ(copy.lines.at(i), original.lines.at(i)) << "every cell, list, style and identifier";
    EXPECT_EQ(json(copy.lines.at(0)).value(QStringLiteral("header")).toObject().value(QStringLiteral("DatabaseDescription")),
              json(original.lines.at(0)).value(QStringLiteral("header")).toObject().value(QStringLiteral("DatabaseDescription")));

    // Importing the same document again adds nothing, because records whose identifiers already
    // exist are skipped.
    run = runCli({QStringLiteral("import"), db, xml});
    EXPECT_EQ(run.lines, QList<QByteArray>({"0 records imported"})) << "the same identifiers are not added twice";
    const QString more = dir.filePath(QStringLiteral("more.XML"));
    TFixtures::writeBytes(more, "<VidoRama><Movie Id=\"77\"><Title>Nouveau</Title></Movie></VidoRama>");
    run = runCli({QStringLiteral("import"), db, more});
    EXPECT_EQ(run.lines, QList<QByteArray>({"1 records imported"}));
    // Adding to an existing database leaves a .old copy beside it, and the dump then holds the
    // header, the two original records and the new one.
    EXPECT_TRUE(QFile::exists(db + QStringLiteral(".old"))) << "the database is saved after its .old copy";
    EXPECT_EQ(runCli({QStringLiteral("dump"), db}).lines.size(), 4);

    const QString other = dir.filePath(QStringLiteral("other.xml"));
    // A well-formed document with a different root element is refused with status 2, and the
    // database bytes stay untouched.
    TFixtures::writeBytes(other, "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<Films><Movie Id=\"9\"/></Films>");
    const QByteArray before = TFixtures::readBytes(db);
    run = runCli({QStringLiteral("import"), db, other});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Le fichier XML semble invalide. Opération annulée.")));
    EXPECT_EQ(TFixtures::readBytes(db), before);
}

TEST(VidoramaCliExchange, ImportsDelimitedTextThroughAProfile)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("emprunteurs.txt"));
    // UTF-8 with its byte-order mark, a header line, quoted values holding the separator.
    TFixtures::writeBytes(text, "\xEF\xBB\xBFNom;Ville\r\n\"Dupont; fils\";S\xC3\xA8te\r\nMartin;\"Lyon\"\r\n");
    TImportSettings settings;
    settings.semicolon = true;
    settings.indicator = TImportSettings::Indicator::Quote;
    // With firstLine 2 the header row is not imported, so the dump holds the header and two
    // records. The mapping puts column 1 into the first listed field and column 2 into the fifth,
    // which show up as cells 1 and 5 of the dump.
    settings.firstLine = 2;
    settings.mapping = {1, 0, 0, 0, 2, 0, 0, 0, 0};
    const QString profile = dir.filePath(QStringLiteral("emprunteurs.IMC"));
    TFixtures::writeBytes(profile, TImportProfile::write(settings, {QStringLiteral("Nom de l'emprunteur"), QString(), QString(),
                                                                  QString(), QStringLiteral("Ville")}));
    const QString db = dir.filePath(QStringLiteral("Vidorama.emp"));
    EXPECT_EQ(runCli({QStringLiteral("import"), db, text}).exitCode, 1) << "a text file needs a profile";
    const CliRun run = runCli({QStringLiteral("import"), QStringLiteral("--profile"), profile, db, text});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const CliRun dump = runCli({QStringLiteral("dump"), db});
    ASSERT_EQ(dump.lines.size(), 3);
    const QJsonArray first = json(dump.lines.at(1)).value(QStringLiteral("cells")).toArray();
    EXPECT_EQ(first.at(1).toString(), QStringLiteral("Dupont; fils"));
    EXPECT_EQ(first.at(5).toString(), QStringLiteral("Sète"));
    EXPECT_EQ(json(dump.lines.at(2)).value(QStringLiteral("cells")).toArray().at(5).toString(), QStringLiteral("Lyon"))
        << "a quoted cell takes its separator with it: the columns stay in place";
}

} // namespace
