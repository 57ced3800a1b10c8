/*
 * Tests reading and writing the artists database through TArtistFile, checked against fixture
 * files and a temporary program folder. SetUp points the program folder and the artist picture
 * folder at a fresh temporary directory, so written files and picture checks stay inside it. Each
 * read goes through a new TArtistFile built on the shared settings and scripted prompts. The
 * prompts record every message, progress caption and button set, and play queued answers. Read
 * tests check the status, version and every field. Write tests compare the bytes with a reference
 * fixture or read the file back, and the last test checks picture link repair and its report.
 */
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlinescrambler.h"
#include "tscriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ArtistFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Both folders end with a slash and point at the temporary directory, which is removed
        // with the fixture.
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.ArtistPictureFolder = settings.programFolder;
    }

    // A new TArtistFile per call keeps each read's link counters separate. Tests that read several
    // times into the shared collection clear it first.
    TArtistFile::ReadResult read(const QString &path)
    {
        TArtistFile file(settings, prompts);
        return file.read(artists, path);
    }
    static QString fixture(const char *name) { return TFixtures::path(QString::fromLatin1(name)); }
    QString tempPath(const QString &name) const { return dir.filePath(name); }
    // touch makes an empty file, creating any missing parent folders first, so the picture checks
    // find it on disk.
    QString touch(const QString &name) const
    {
        const QString path = tempPath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The QFile temporary is opened and then closed at the end of the statement, which leaves
        // a zero-byte file.
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }

    // The restored lines of a written file.
    static QList<QByteArray> plainLines(const QString &path)
    {
        QList<QByteArray> lines;
        // Splitting on '\n' leaves an empty piece after the final newline, and the test drops it.
        // A scrambled record line is never empty, so every record survives. Each kept line loses
        // its last byte before UnscrambleLine restores its text.
        for (const QByteArray &line : TFixtures::readBytes(path).split('\n')) {
            if (!line.isEmpty())
                lines.append(UnscrambleLine(QByteArrayView(line).chopped(1)));
        }
        return lines;
    }

    QTemporaryDir dir;
    TConfiguration settings;
    TArtistCollection artists;
    TScriptedPrompts prompts;
};

TEST_F(ArtistFileTest, EveryVersionAboveZeroIsReadWithTheOneLayout)
{
    // Both fixtures hold the same two artists, so one set of expectations proves that every
    // version above zero shares one layout. Only the reported version differs.
    for (const auto &[file, version] : {std::pair{"artists-v1.rea", 1.0}, std::pair{"artists-v2_5.rea", 2.5}}) {
        SCOPED_TRACE(file);
        // Cleared so each fixture is judged on exactly two artists.
        artists.clear();
        const TArtistFile::ReadResult result = read(fixture(file));
        EXPECT_EQ(result.status, TArtistFile::ReadStatus::Complete);
        EXPECT_EQ(result.version, version);
        ASSERT_EQ(artists.count(), 2);

        const TArtist &k = *artists.at(0);
        EXPECT_EQ(k.DisplayName(), QStringLiteral("Kubrick Stanley"));
        EXPECT_EQ(k.BirthDate(), QStringLiteral("26/07/1928"));
        EXPECT_EQ(k.DeathPlace(), QStringLiteral("Harpenden"));
        EXPECT_EQ(k.Nationality(), QStringLiteral("Américaine"));
        EXPECT_EQ(k.Category(), QStringLiteral("Cinéaste"));
        EXPECT_EQ(k.Comments(), QStringLiteral("Perfectionniste\r\nPhotographe à ses débuts"));
        EXPECT_TRUE(k.Director());
        EXPECT_FALSE(k.Actor());
        EXPECT_TRUE(k.Screenwriter());
        EXPECT_FALSE(k.Composer());
        EXPECT_TRUE(k.Producer());
        EXPECT_EQ(k.Pictures.items(),
                  (QStringList{QStringLiteral("./Artiste/kubrick.jpg"), QStringLiteral("./Artiste/kubrick-2.jpg")}));
        // The Picture cell shows the first entry of the Pictures list.
        EXPECT_EQ(k.cell(ArtistCol::Picture), QStringLiteral("./Artiste/kubrick.jpg"));
        EXPECT_EQ(k.cell(ArtistCol::Link), QStringLiteral("http://www.example.org/kubrick"));
        EXPECT_EQ(k.UserStyle, TRowStyle::plainDefault());

        const TArtist &a = *artists.at(1);
        EXPECT_EQ(a.DisplayName(), QStringLiteral("Arletty"));
        // fullName(true) appends the real last and first names in parentheses after the display
        // name.
        EXPECT_EQ(a.fullName(true), QStringLiteral("Arletty (Bathiat Léonie)"));
        EXPECT_EQ(a.BirthDate(), QStringLiteral("1898")) << "a year alone is a date the artist keeps";
        EXPECT_EQ(a.Comments(), QString());
        EXPECT_TRUE(a.Actor());
        EXPECT_EQ(a.Pictures.items(), QStringList{QStringLiteral("./Artiste/arletty.jpg")}) << "empty lines dropped";
        EXPECT_EQ(a.Links.items(), QStringList{QStringLiteral("www.example.org/arletty")});
        // The six style fields come straight from the file. The comparison uses the same brace
        // form TRowStyle is built with.
        EXPECT_EQ(a.UserStyle, (TRowStyle{13434828, 16777215, 255, true, false, true}));
    }
    // The texts of any prompt shown are joined into the failure message, so an unexpected dialog
    // can be identified.
    EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(prompts.progressCaptions.value(0), QStringLiteral("Ouverture de la base des artistes"));
    // Zero means each progress display the reads opened was closed again.
    EXPECT_EQ(prompts.progressOpen, 0);
}

TEST_F(ArtistFileTest, ABadFileStopsTheReadingWithItsMessage)
{
    const struct
    {
        const char *file;
        TArtistFile::ReadStatus status;
        int loaded;
        const char *message; // %1: the path
    } cases[] = {
        {"artists-v0.rea", TArtistFile::ReadStatus::Refused, 0, "Le fichier %1 n'est pas un fichier d'artistes valide."},
        {"artists-bad-header.rea", TArtistFile::ReadStatus::Refused, 0,
         "Le fichier %1 n'est pas un fichier d'artistes valide."},
        {"artists-short-count.rea", TArtistFile::ReadStatus::Corrupt, 2, "Le fichier %1 est corrompu (artiste no 2)."},
        {"artists-bad-marker.rea", TArtistFile::ReadStatus::Corrupt, 0, "Le fichier %1 est corrompu (artiste no 0)."},
        {"artists-truncated.rea", TArtistFile::ReadStatus::Corrupt, 1, "Le fichier %1 est corrompu (artiste no 1)."},
        // The count is not cut to 16 bits: the reader looks for the artist after the first one.
        {"artists-big-count.rea", TArtistFile::ReadStatus::Corrupt, 1, "Le fichier %1 est corrompu (artiste no 1)."},
        {"artists-empty.rea", TArtistFile::ReadStatus::Complete, 0, nullptr},
        {"absent.rea", TArtistFile::ReadStatus::Missing, 0, nullptr},
    };
    // The collection and the prompt log are reset per case so counts and messages belong to that
    // fixture alone.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        artists.clear();
        prompts.shown.clear();
        const QString path = fixture(c.file);
        EXPECT_EQ(read(path).status, c.status);
        // loaded counts the artists kept before the reading stopped. In every corrupt case the
        // message quotes that same count, for example 2 for the short count.
        EXPECT_EQ(artists.count(), c.loaded);
        // Refused and Corrupt reads show exactly one error naming the path. An empty file
        // (Complete) and an absent file (Missing) show nothing.
        if (c.message) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
            EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8(c.message).arg(path));
        } else {
            EXPECT_TRUE(prompts.shown.empty());
        }
    }
}

TEST_F(ArtistFileTest, OddValuesTakeTheirDefaults)
{
    // The same fixture is read with ReplaceEmptyFields off and on. Only the empty fields change,
    // comments excepted.
    for (const bool fill : {false, true}) {
        SCOPED_TRACE(fill);
        settings.ReplaceEmptyFields = fill;
        artists.clear();
        ASSERT_EQ(read(fixture("artists-odd-values.rea")).status, TArtistFile::ReadStatus::Complete);
        ASSERT_EQ(artists.count(), 2);
        // With filling on, fields left empty read as "--".
        const QString empty = fill ? QStringLiteral("--") : QString();
        const TArtist &a = *artists.at(0);
        EXPECT_EQ(a.LastName(), QStringLiteral("Clément")) << "0x82 is an OEM e acute";
        EXPECT_EQ(a.FirstName(), QStringLiteral("René"));
        EXPECT_EQ(a.NickName(), empty);
        EXPECT_EQ(a.DisplayName(), QStringLiteral("Clément René"));
        EXPECT_EQ(a.Comments(), QStringLiteral("Né à Bordeaux\r\n\r\nfin")) << "comments are never filled";
        EXPECT_EQ(a.BirthDate(), empty) << "not a date";
        EXPECT_EQ(a.DeathDate(), empty) << "letters in a date";
        EXPECT_EQ(a.Category(), empty);
        // Only a line holding exactly "O" sets a role.
        EXPECT_FALSE(a.Director());
        EXPECT_FALSE(a.Actor());
        EXPECT_FALSE(a.Screenwriter());
        EXPECT_FALSE(a.Composer());
        EXPECT_FALSE(a.Producer());
        // The style mixes a value read from the file with the TColors window defaults for the
        // parts that were not taken from it.
        EXPECT_EQ(a.UserStyle, (TRowStyle{255, TColors::clWindow, TColors::clWindowText, true, true, false}));

        const TArtist &b = *artists.at(1);
        // A 50-character last name is kept whole. With no other name set, it alone is the display
        // name.
        EXPECT_EQ(b.LastName(), QString(50, u'L'));
        EXPECT_EQ(b.DisplayName(), QString(50, u'L'));
    }
}

TEST_F(ArtistFileTest, WritingGivesTheFormatItself)
{
    // Whichever version was read, writing produces the same bytes as the one rewritten fixture.
    for (const char *source : {"artists-v1.rea", "artists-v2_5.rea"}) {
        SCOPED_TRACE(source);
        artists.clear();
        read(fixture(source));
        // The same output path is reused, so the second write replaces the first file.
        const QString out = tempPath(QStringLiteral("Vidorama.rea"));
        TArtistFile file(settings, prompts);
        ASSERT_EQ(file.write(artists, out, false).status, TArtistFile::WriteStatus::Written);
        EXPECT_EQ(TFixtures::readBytes(out), TFixtures::readBytes(fixture("artists-v1-rewritten.rea")));
    }
    // Writing opens its own progress display after the reads, so its caption is the last recorded.
    EXPECT_EQ(prompts.progressCaptions.last(), QStringLiteral("Sauvegarde de la base des artistes"));

    artists.clear();
    TArtistFile file(settings, prompts);
    // An empty collection writes the same bytes as the empty fixture, which the read test accepts
    // as Complete with no artist.
    file.write(artists, tempPath(QStringLiteral("empty.rea")), false);
    EXPECT_EQ(TFixtures::readBytes(tempPath(QStringLiteral("empty.rea"))),
              TFixtures::readBytes(fixture("artists-empty.rea")));
}

TEST_F(ArtistFileTest, LineBreaksNeverShiftTheRecordLines)
{
    auto artist = std::make_unique<TArtist>(settings);
    artist->SetLastName(QStringLiteral("Dupont\r\nJean"));
    artist->SetBirthPlace(QStringLiteral("Lyon\n"));
    artist->SetComments(QStringLiteral("un\r\ndeux\r\n"));
    artist->Links.assign({QStringLiteral("http://a\r\nb")});
    artist->SetComposer(true);
    // A second artist follows so that any shift in the first record's lines would show in its
    // name.
    artists.add(std::move(artist));
    auto second = std::make_unique<TArtist>(settings);
    second->SetLastName(QStringLiteral("Martin"));
    artists.add(std::move(second));

    const QString out = tempPath(QStringLiteral("breaks.rea"));
    TArtistFile(settings, prompts).write(artists, out, false);
    const QList<QByteArray> lines = plainLines(out);
    // In the written line, the CRLF inside the last name became a single space, keeping the name
    // on one record line.
    EXPECT_EQ(lines.at(2), QByteArray("\xe8" "Dupont Jean"));
    // The comments "un", "deux" and an empty third line make three lines, and this line holds that
    // count.
    EXPECT_EQ(lines.at(16), QByteArray("3")) << "a final line break gives an empty last comment line";
    EXPECT_EQ(lines.at(19), QByteArray());

    TArtistCollection reread;
    ASSERT_EQ(TArtistFile(settings, prompts).read(reread, out).status, TArtistFile::ReadStatus::Complete);
    ASSERT_EQ(reread.count(), 2);
    // A bare line feed in a one-line field reads back as a space.
    EXPECT_EQ(reread.at(0)->BirthPlace(), QStringLiteral("Lyon "));
    // Comments keep their line breaks because their lines are counted in the record.
    EXPECT_EQ(reread.at(0)->Comments(), QStringLiteral("un\r\ndeux\r\n"));
    EXPECT_TRUE(reread.at(0)->Composer());
    // The second record's name reads correctly, so no earlier line was split or merged.
    EXPECT_EQ(reread.at(1)->LastName(), QStringLiteral("Martin"));
}

TEST_F(ArtistFileTest, PictureLinksAreRepairedAndReported)
{
    // A picture path under the former folder whose file now exists under the new folder is the one
    // that can be repaired.
    settings.formerArtistPictureFolder = tempPath(QStringLiteral("old/"));
    settings.ArtistPictureFolder = tempPath(QStringLiteral("new/"));
    const QString moved = touch(QStringLiteral("new/a.jpg"));
    const QString present = touch(QStringLiteral("c.jpg"));
    auto artist = std::make_unique<TArtist>(settings);
    // The three pictures are repairable (old/a.jpg, whose file sits under new/), lost (lost/b.jpg)
    // and present (c.jpg).
    artist->Pictures.assign({tempPath(QStringLiteral("old/a.jpg")), tempPath(QStringLiteral("lost/b.jpg")), present});
    // The missing local file counts as one invalid link. The web address adds nothing to that
    // count here.
    artist->Links.assign({tempPath(QStringLiteral("lost/notes.txt")), QStringLiteral("https://example.org")});
    artists.add(std::move(artist));
    const QString path = tempPath(QStringLiteral("links.rea"));
    // The file keeps the written paths, and repair happens at each read, so every loop pass
    // repairs again.
    TArtistFile(settings, prompts).write(artists, path, false);

    for (const TPromptAnswer answer : {TPromptAnswer::Yes, TPromptAnswer::No}) {
        TArtistCollection reread;
        TArtistFile file(settings, prompts);
        file.read(reread, path);
        EXPECT_EQ(reread.at(0)->Pictures.items(),
                  (QStringList{moved, tempPath(QStringLiteral("lost/b.jpg")), present}));
        EXPECT_EQ(file.counters().pictures.fixed, 1);
        EXPECT_EQ(file.counters().pictures.invalid, 1);
        EXPECT_EQ(file.counters().links.invalid, 1);
        prompts.shown.clear();
        prompts.expect({answer});
        // reportLinks returns true only when the user answers Yes to viewing the invalid links.
        EXPECT_EQ(file.reportLinks(), answer == TPromptAnswer::Yes);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNo);
        EXPECT_EQ(prompts.shown[0].text,
                  QStringLiteral("Bilan concernant la base des artistes :\r\n"
                                 " - 1 liens invalides vers des images ont été détectés\r\n"
                                 " - 1 liens invalides vers des images ont été corrigés\r\n"
                                 " - 1 liens externes invalides ont été détectés\r\n\r\n"
                                 "Souhaitez-vous visualiser dès à présent les liens invalides en question dans la "
                                 "base ?"));
    }

    // With every picture found, the report is a plain message.
    touch(QStringLiteral("lost/b.jpg"));
    TArtistCollection reread;
    TArtistFile file(settings, prompts);
    file.read(reread, path);
    prompts.shown.clear();
    // Once no picture link is invalid, the fixed picture and the bad external link are still
    // listed. No question is asked, and the result is false.
    EXPECT_FALSE(file.reportLinks());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::Ok);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Bilan concernant la base des artistes :\r\n"
                                                    " - 1 liens invalides vers des images ont été corrigés\r\n"
                                                    " - 1 liens externes invalides ont été détectés"));
}

} // namespace
