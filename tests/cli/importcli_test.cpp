/*
 * Runs whole command-line imports and checks what they leave behind. Each test builds its input
 * files in a temporary folder and calls runCli. It then checks the exit code, the error text and
 * the files on disk, often by running the dump command and reading its JSON lines. Movie documents
 * come from exporting a fixture database, so an import reads back what the tool itself writes. The
 * tests cover XML that must fail without touching the database, a settings file that makes imports
 * also fill the artist and borrower files, and a semicolon-delimited round trip that must keep
 * empty list entries in place.
 */
#include "tclirun.h"
#include "tcodec.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "timportprofile.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "trecordimport.h"
#include "tscriptedprompts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Resolves a fixture name, given as a Latin-1 C string, to its path through TFixtures.
QString fixture(const char *name)
{
    return TFixtures::path(QString::fromLatin1(name));
}

// Exports database to xml as XML and returns the xml path so the call can feed another command
// directly; a non-zero exit only records a test failure, so the caller still gets the path.
QString exportXml(const QString &database, const QString &xml)
{
    const CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("xml"), database, xml});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return xml;
}

// Takes the object under "lists" of one dump line, where a record's list fields sit by name; a
// line without that key yields an empty object.
QJsonObject listsOf(const QByteArray &dumpLine)
{
    return json(dumpLine).value(QStringLiteral("lists")).toObject();
}

// A settings file naming the folder of the artist and borrower files, with the automatic creations on.
QString settingsFile(const QTemporaryDir &dir)
{
    // The file is named Vidorama.ini and lies in the temporary folder; its text uses CRLF line
    // endings and goes through TCodec::encode before writing, and FixedFolder gets a slash after
    // the folder path.
    const QString ini = dir.filePath(QStringLiteral("Vidorama.ini"));
    TFixtures::writeBytes(ini, TCodec::encode(QStringLiteral("[LINKS]\r\nFixedFolder=%1/\r\n[ARTIST]\r\n"
                                                             "AutomaticDirectorCreation=1\r\n[BORROWER]\r\n"
                                                             "AutomaticBorrowerCreation=1\r\n")
                                                  .arg(dir.path())));
    return ini;
}

TEST(VidoramaCliImport, ADocumentWithAFaultAnywhereLeavesTheDatabaseAsItWas)
{
    QTemporaryDir dir;
    // The well-formed document is this fixture's own XML export, and the import target is a
    // separate copy of the same fixture, so every case starts from a valid pair.
    const QByteArray whole = TFixtures::readBytes(exportXml(fixture("movies-v7.fil"), dir.filePath(QStringLiteral("f.xml"))));
    const QString db = dir.filePath(QStringLiteral("Base.FIL"));
    ASSERT_TRUE(QFile::copy(fixture("movies-v7.fil"), db));
    QByteArray badFlag = whole;
    // The Flag1 element goes right after the closing '>' of the last movie's start tag, so it
    // becomes that movie's first child and all earlier movies parse; the failure there must still
    // leave the whole database untouched.
    const qsizetype lastMovie = badFlag.lastIndexOf("<Movie ");
    badFlag.insert(badFlag.indexOf('>', lastMovie) + 1, "<Flag1>peut-être</Flag1>");
    struct Case
    {
        const char *name;
        QByteArray document;
        const char *message;
    };
    const Case cases[] = {
        {"cut short at 60 %", whole.left(whole.size() * 6 / 10), "ligne"},
        {"text after the root", whole + "\r\nplus", "du texte suit l'élément racine"},
        {"a second root", whole + "<VidoRama/>", "un second élément suit l'élément racine"},
        {"a yes/no that is neither in the last movie", badFlag, "n'est ni vrai ni faux"},
        {"an artists document", "<VidoRama>\r\n  <Artist><LastName>Gabin</LastName></Artist>\r\n</VidoRama>",
         "(ligne 2, colonne 3)"},
    };
    const QByteArray before = TFixtures::readBytes(db);
    for (const Case &c : cases) {
        // Each case overwrites the same bad.xml, so only the current document is on disk during
        // its run.
        const QString xml = dir.filePath(QStringLiteral("bad.xml"));
        TFixtures::writeBytes(xml, c.document);
        const CliRun run = runCli({QStringLiteral("import"), db, xml});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << c.name << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.lines.isEmpty()) << c.name;
        EXPECT_EQ(TFixtures::readBytes(db), before) << c.name;
        // A missing ".old" copy shows the import stopped before any save began, which the
        // unchanged bytes alone could not tell from saving identical content.
        EXPECT_FALSE(QFile::exists(db + QStringLiteral(".old"))) << c.name << ": nothing was written";
    }
}

TEST(VidoramaCliImport, RunsTheWindowsFollowUpWithTheFilesTheSettingsName)
{
    QTemporaryDir dir;
    const QString ini = settingsFile(dir);
    const QString db = dir.filePath(QStringLiteral("Films.FIL"));
    // Films.FIL does not exist yet, so this import creates the movie database from the exported
    // XML; with automatic director creation on, it must also write the artist file.
    CliRun run = runCli({QStringLiteral("--settings"), ini, QStringLiteral("import"), db,
                         exportXml(fixture("movies-v7.fil"), dir.filePath(QStringLiteral("films.xml")))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const CliRun artists = runCli({QStringLiteral("dump"), dir.filePath(QStringLiteral("Vidorama.rea"))});
    ASSERT_EQ(artists.exitCode, 0) << "the movies' directors are created in the artist file: "
                                   << artists.errors.toStdString();
    // A dump starts with a header line, so two lines or more means at least one artist was
    // created.
    EXPECT_GE(artists.lines.size(), 2);

    const CliRun movies = runCli({QStringLiteral("dump"), db});
    ASSERT_GE(movies.lines.size(), 2);
    const QJsonArray cells = json(movies.lines.at(1)).value(QStringLiteral("cells")).toArray();
    const QString id = json(movies.lines.at(1)).value(QStringLiteral("Id")).toString();
    // Loans as text: director, title, borrower, loan date; no reminder dates.
    const QString text = dir.filePath(QStringLiteral("prets.txt"));
    // The first row names that movie; the second has no director and a title no movie carries, so
    // its loan must stay without a movie Id. Each row splits into ten fields.
    TFixtures::writeBytes(text, TCodec::encode(QStringLiteral("%1;%2;Dupont;Jeanne;;01/03/2026;;;;\r\n;Inconnu;Martin;Paul;;01/03/2026;;;;\r\n")
                                                   .arg(cells.at(0).toString(), cells.at(4).toString())));
    TConfiguration settings;
    TImportSettings options;
    options.semicolon = true;
    // Import field i reads column i of the text, columns counted from 1, for the ten fields of a
    // loan line.
    options.mapping = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const QString profile = dir.filePath(QStringLiteral("prets.IMC"));
    // The profile holds the loan import's field titles from a default configuration, and the
    // import below reads it through --profile.
    TFixtures::writeBytes(profile, TImportProfile::write(options, TRecordImport::titles(TExchangeKind::Loans, settings)));
    const QString loans = dir.filePath(QStringLiteral("Films.PRE"));
    // Films.PRE is new; passing the same settings again lets the import create the two borrowers
    // in the folder those settings name.
    run = runCli({QStringLiteral("--settings"), ini, QStringLiteral("import"), QStringLiteral("--profile"), profile, loans, text});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const CliRun dump = runCli({QStringLiteral("dump"), loans});
    // Header plus one line per imported loan, so the unmatched row was kept as well as the matched
    // one.
    ASSERT_EQ(dump.lines.size(), 3);
    EXPECT_EQ(json(dump.lines.at(1)).value(QStringLiteral("Id")).toString(), id) << "the loan found its movie";
    EXPECT_EQ(json(dump.lines.at(2)).value(QStringLiteral("Id")).toString(), QString()) << "no movie of that title";
    EXPECT_EQ(listsOf(dump.lines.at(1)).value(QStringLiteral("Reminders")).toArray(), QJsonArray())
        << "an empty cell is no reminder date";
    const CliRun borrowers = runCli({QStringLiteral("dump"), dir.filePath(QStringLiteral("Vidorama.emp"))});
    ASSERT_EQ(borrowers.exitCode, 0) << "the borrowers are created: " << borrowers.errors.toStdString();
    // Header plus the two borrowers the text names.
    EXPECT_EQ(borrowers.lines.size(), 3);
}

// Movies whose paired lists (languages and formats, the cast's five lists) and other lists hold
// empty entries at the start, in the middle and at the end.
void writeMoviesWithEmptyEntries(const QString &path)
{
    TConfiguration settings;
    settings.Header = TDatabaseHeader::newDatabase();
    TScriptedPrompts quiet;
    TMovieCollection movies;
    // Builds three entries from word and empties the one at form % 3: form 4 gives word1, an empty
    // entry, word3; form 0 empties the first.
    const auto shape = [](int form, const QString &word) {
        QStringList entries = {word + QStringLiteral("1"), word + QStringLiteral("2"), word + QStringLiteral("3")};
        entries[form % 3].clear();
        return entries;
    };
    const auto fill = [](TBoundStringList &list, const QStringList &entries) {
        for (const QString &entry : entries)
            list.add(entry);
    };
    // For movies 0 to 8 the empty language index m % 3 and empty format index (m / 3) % 3 run
    // through all nine combinations; m = 5 pairs an empty third language with an empty second
    // format. The cast lists use forms m, m + 1, m + 2, m / 3 and m / 3 + 1, so their holes differ
    // too. Movie 9 holds lists of empties only, movie 10 single entries with an empty format and
    // nickname, and movie 11 no list entries at all.
    for (int m = 0; m < 12; ++m) {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(QStringLiteral("Film %1").arg(m));
        // Ids run from "1" to "12", one per movie.
        movie->Id = QString::number(m + 1);
        if (m < 9) {
            fill(movie->Languages, shape(m, QStringLiteral("langue")));
            fill(movie->Formats, shape(m / 3, QStringLiteral("DTS")));
            fill(movie->Subtitles, shape(m + 1, QStringLiteral("st")));
            fill(movie->ArtistLastNames, shape(m, QStringLiteral("Nom")));
            fill(movie->ArtistFirstNames, shape(m + 1, QStringLiteral("Prénom")));
            fill(movie->ArtistNickNames, shape(m + 2, QStringLiteral("Pseudo")));
            fill(movie->ArtistRoles, shape(m / 3, QStringLiteral("Rôle")));
            fill(movie->ArtistCharacters, shape(m / 3 + 1, QStringLiteral("Personnage")));
            fill(movie->Pictures, shape(m + 2, QStringLiteral("image.jpg")));
            fill(movie->Links, shape(m, QStringLiteral("http://lien")));
        } else if (m == 9) {
            fill(movie->Languages, {QString(), QString()});
            fill(movie->Formats, {QStringLiteral("AC3"), QString()});
            for (TBoundStringList *list : {&movie->ArtistLastNames, &movie->ArtistFirstNames, &movie->ArtistNickNames,
                                           &movie->ArtistRoles, &movie->ArtistCharacters})
                fill(*list, {QString(), QString()});
        } else if (m == 10) {
            fill(movie->Languages, {QStringLiteral("fr")});
            fill(movie->Formats, {QString()});
            fill(movie->ArtistLastNames, {QStringLiteral("Gabin")});
            fill(movie->ArtistFirstNames, {QStringLiteral("Jean")});
            fill(movie->ArtistNickNames, {QString()});
            fill(movie->ArtistRoles, {QStringLiteral("Acteur")});
            fill(movie->ArtistCharacters, {QStringLiteral("Maréchal")});
        }
        movies.add(std::move(movie));
    }
    // The write must report Written, so the test goes on to read a complete movie file.
    ASSERT_EQ(TMovieFile(settings, quiet).write(movies, path, false, false).status, TMovieFile::WriteStatus::Written);
}

// Exports the database to CSV, imports it into a new database through a profile that maps each
// field to the export column of the same title, and requires the same lists for every movie in
// both dumps.
TEST(VidoramaCliImport, PairedListsKeepTheirPlacesThroughADelimitedRoundTrip)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("Listes.FIL"));
    writeMoviesWithEmptyEntries(original);
    const QString csv = dir.filePath(QStringLiteral("listes.csv"));
    CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"), original, csv});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    // Every import field fed by the export column of the same title.
    const QStringList exported = TCodec::decode(TFixtures::readBytes(csv)).split(QStringLiteral("\r\n")).first().split(u';');
    TConfiguration settings;
    settings.Header = TDatabaseHeader::newDatabase();
    const QStringList titles = TRecordImport::titles(TExchangeKind::Movies, settings);
    TImportSettings options;
    options.semicolon = true;
    options.firstLine = 2;
    for (const QString &title : titles)
        options.mapping.append(int(exported.indexOf(title)) + 1);
    // Requires the format list to be fed, so the paired-list comparison below has something to
    // check.
    ASSERT_GT(options.mapping.at(titles.indexOf(QStringLiteral("Format de la piste"))), 0);
    const QString profile = dir.filePath(QStringLiteral("tout.IMC"));
    TFixtures::writeBytes(profile, TImportProfile::write(options, titles));

    const QString copy = dir.filePath(QStringLiteral("Copie.FIL"));
    // Copie.FIL does not exist before this import, so all its movies come from the CSV.
    run = runCli({QStringLiteral("import"), QStringLiteral("--profile"), profile, copy, csv});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const CliRun before = runCli({QStringLiteral("dump"), original});
    const CliRun after = runCli({QStringLiteral("dump"), copy});
    ASSERT_EQ(after.lines.size(), before.lines.size());
    // Movie 0 got shape(0 / 3) for its formats, an empty first entry, and the original dump must
    // show that entry before the copy is compared with it.
    ASSERT_EQ(listsOf(before.lines.at(1)).value(QStringLiteral("Formats")).toArray(),
              QJsonArray({QString(), QStringLiteral("DTS2"), QStringLiteral("DTS3")}))
        << "the movie file keeps the empty entries the round trip is about";
    for (int i = 1; i < before.lines.size(); ++i) {
        const QJsonObject was = listsOf(before.lines.at(i));
        const QJsonObject is = listsOf(after.lines.at(i));
        // Each list of the original is compared by name with the same list of the copy, movie by
        // movie in dump order.
        for (const QString &list : was.keys())
            EXPECT_EQ(is.value(list), was.value(list)) << "movie " << i << ", " << list.toStdString();
    }
}

} // namespace
