/*
 * Tests of the delimited text export. Each test fills a small in-memory database with
 * TExportFixture, sets TExportSettings, writes through TDelimitedExport::write into a memory
 * buffer and compares the decoded text. The expected strings show the format. A header line of
 * field titles appears when header is set. Each value is followed by the separator (';' by
 * default, a tab when chosen), and lines end with CRLF. Other tests check how lists and line
 * breaks are joined, how hidden records are filtered and which field lists each kind offers.
 */
#include "tcodec.h"
#include "tdelimitedexport.h"
#include "texportfields.h"
#include "texportfixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Writes into a QBuffer over a local QByteArray and turns the bytes back into a QString with
// TCodec::decode. EXPECT rather than ASSERT lets the helper still return the text when write
// reports failure, so both the false result and the output appear in the log.
QString exported(TExportFixture &f, const TExportSettings &s, TExchangeKind kind = TExchangeKind::Movies)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(TDelimitedExport::write(buffer, f.source(kind), s));
    return TCodec::decode(bytes);
}

TEST(DelimitedExportTest, WritesEachFieldFollowedByTheSeparatorAndCustomEntriesRaw)
{
    struct Case
    {
        const char *name;
        QStringList fields;
        bool header;
        QString expected;
    };
    // A custom entry has no title in the header line and stands in for the separator after the
    // value before it: Titre, custom, Note gives "Alien - 4;" where the defaults give "Alien;4;".
    const QString custom = TExportFields::makeCustomSeparator(QStringLiteral(" - "));
    // Placed last, the custom entry ends the line with " - " and no ';'. An unknown title such as
    // "Inconnu" writes neither a value nor a separator.
    const Case cases[] = {
        {"defaults", {QStringLiteral("Titre"), QStringLiteral("Note")}, true,
         QStringLiteral("Titre;Note;\r\nAlien;4;\r\n")},
        {"custom separator entry", {QStringLiteral("Titre"), custom, QStringLiteral("Note")}, true,
         QStringLiteral("Titre;Note;\r\nAlien - 4;\r\n")},
        {"custom entry last, no header", {QStringLiteral("Titre"), custom}, false, QStringLiteral("Alien - \r\n")},
        {"unknown title writes nothing", {QStringLiteral("Titre"), QStringLiteral("Inconnu")}, false,
         QStringLiteral("Alien;\r\n")},
    };
    for (const Case &c : cases) {
        // A fresh fixture for each case keeps the movies from piling up, so each expectation has
        // exactly one "Alien" line.
        TExportFixture f;
        f.addMovie(QStringLiteral("Alien"), QStringLiteral("4"));
        TExportSettings s;
        s.fields = c.fields;
        s.header = c.header;
        EXPECT_EQ(exported(f, s), c.expected) << c.name;
    }
}

TEST(DelimitedExportTest, JoinsLinesAndListsAndSpellsFlags)
{
    TExportFixture f;
    f.fillEveryKind({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    TExportSettings s;
    s.header = false;
    s.separator = TExportSettings::Separator::Tab;
    s.multiValueSeparator = QStringLiteral(" | ");
    s.fields = {QStringLiteral("Commentaire"), QStringLiteral("Image (nom fichier)"), QStringLiteral("Image"),
                QStringLiteral("Vu"),          QStringLiteral("Prêté"),               QStringLiteral("Langue"),
                QStringLiteral("Prix + Monnaie"), QStringLiteral("Sous-titre")};
    // Lists are joined with " | ", the "Image" field writes nothing between its two tabs, flags
    // are spelled Oui or Non, and the comment's CRLF comes out as a space.
    EXPECT_EQ(exported(f, s), QStringLiteral("Premier visionnage en 1990\ta.jpg | b.jpg\t\tOui\tNon\t"
                                             "Français | Anglais\t15,90 €\tFrançais\t\r\n"));
    // With an empty list separator only the first item is kept ("Français"), as JoiningRules
    // shows. The "<>" replacement takes the place of the comment's CRLF.
    s.multiValueSeparator.clear();
    s.lineBreakReplacement = QStringLiteral("<>");
    s.fields = {QStringLiteral("Commentaire"), QStringLiteral("Langue")};
    EXPECT_EQ(exported(f, s), QStringLiteral("Premier visionnage<>en 1990\tFrançais\t\r\n"));

    s.fields = {QStringLiteral("Dates de relance"), QStringLiteral("Titre")};
    s.multiValueSeparator = QStringLiteral(",");
    // The loan title keeps '&', '<' and '>' as they are, since this format does no escaping.
    EXPECT_EQ(exported(f, s, TExchangeKind::Loans), QStringLiteral("16/01/2030,23/01/2030\tAlien & co <1>\t\r\n"));
}

// Traced cases: an empty list gives an empty string, and an empty separator keeps only "a".
// joinLines treats CRLF and LF alike and drops the final break, so "a\r\nb\nc\r\n" becomes "a b
// c".
TEST(DelimitedExportTest, JoiningRules)
{
    EXPECT_EQ(TExportFields::joinList({}, QStringLiteral(",")), QString());
    EXPECT_EQ(TExportFields::joinList({QStringLiteral("a"), QStringLiteral("b")}, QString()), QStringLiteral("a"));
    EXPECT_EQ(TExportFields::joinList({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral(", ")),
              QStringLiteral("a, b"));
    EXPECT_EQ(TExportFields::joinLines(QStringLiteral("a\r\nb\nc\r\n"), QStringLiteral(" ")), QStringLiteral("a b c"));
}

TEST(DelimitedExportTest, FilteredExportKeepsOnlyTheShownRecords)
{
    TExportFixture f;
    f.addMovie(QStringLiteral("Alien"));
    // Brazil is hidden through Visible, so only the filteredOnly export leaves out its line.
    f.addMovie(QStringLiteral("Brazil")).Visible = false;
    f.addMovie(QStringLiteral("Cube"));
    TExportSettings s;
    s.header = false;
    s.fields = {QStringLiteral("Titre")};
    s.filteredOnly = true;
    EXPECT_EQ(exported(f, s), QStringLiteral("Alien;\r\nCube;\r\n"));
    s.filteredOnly = false;
    EXPECT_EQ(exported(f, s), QStringLiteral("Alien;\r\nBrazil;\r\nCube;\r\n"));
}

TEST(DelimitedExportTest, FieldListsOfTheKinds)
{
    TExportFixture f;
    QStringList movieTitles = TExportFields::titles(TExportFields::fields(TExchangeKind::Movies, f.settings));
    // With the fixture's default header, 51 movie titles are offered.
    EXPECT_EQ(movieTitles.size(), 51) << "flags labelled \"à compléter\" are not offered";
    EXPECT_TRUE(movieTitles.contains(QStringLiteral("Studio")));
    // Naming the third flag makes "HD" appear in the list, directly after "Cote + Monnaie".
    f.settings.Header.FlagLabel[2] = QStringLiteral("HD");
    movieTitles = TExportFields::titles(TExportFields::fields(TExchangeKind::Movies, f.settings));
    EXPECT_EQ(movieTitles.indexOf(QStringLiteral("HD")), movieTitles.indexOf(QStringLiteral("Cote + Monnaie")) + 1);
    // Artist title 9 is the name given in settings.ArtistCustomField by the fixture constructor.
    EXPECT_EQ(TExportFields::titles(TExportFields::fields(TExchangeKind::Artists, f.settings)).at(9),
              QStringLiteral("Catégorie"));
    EXPECT_EQ(TExportFields::fields(TExchangeKind::Borrowers, f.settings).size(), 10);
    EXPECT_EQ(TExportFields::fields(TExchangeKind::Loans, f.settings).size(), 12);
}

} // namespace
