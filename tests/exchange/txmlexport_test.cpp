/*
 * Tests for the XML export and the export profile. The exported helper renders one kind from a
 * TExportFixture into memory so tests can compare bytes. The XML tests pin the ISO-8859-1
 * declaration, CR LF line ends, escaping and label attributes. They then parse the output with
 * both QXmlStreamReader and TXmlReader to check that texts come back unchanged. The profile tests
 * pin the bytes TExportProfile::write produces, read them back, and check how read handles a
 * foreign root, a truncated document and an older version.
 */
#include "texportfixture.h"
#include "texportprofile.h"
#include "texportfields.h"
#include "txmlexport.h"
#include "txmlreader.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Writes the fixture's source for kind into a byte array. selection switches the source to the
// search result, and descriptions asks for a Description attribute on each element.
QByteArray exported(TExportFixture &f, TExchangeKind kind, bool descriptions, bool selection = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open before TXmlExport::write can write into bytes.
    buffer.open(QIODevice::WriteOnly);
    TExportSource source = f.source(kind);
    source.selection = selection;
    // This is EXPECT rather than ASSERT because googletest's fatal assertions only work in
    // functions returning void. A failed write still fails the test, and the bytes are returned as
    // they are.
    EXPECT_TRUE(TXmlExport::write(buffer, source, false, descriptions));
    return bytes;
}

TEST(XmlExportTest, BorrowerDocumentByteForByte)
{
    TExportFixture f;
    f.fillEveryKind();
    // Characters within the declared encoding are written as single bytes. The literal is split
    // after each \x escape because a following hex letter such as a would otherwise extend the
    // escape.
    EXPECT_EQ(exported(f, TExchangeKind::Borrowers, false),
              QByteArray("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n"
                         "<VidoRama Version=\"1.0\">\r\n"
                         "  <Borrower>\r\n"
                         "    <LastName>Martin</LastName>\r\n"
                         "    <FirstName>L\xE9" "a</FirstName>\r\n"
                         "    <Address>1 rue des Lilas</Address>\r\n"
                         "    <PostalCode>75001</PostalCode>\r\n"
                         "    <City>Paris</City>\r\n"
                         "    <Phone>01 02 03 04 05</Phone>\r\n"
                         "    <Email>lea@example.org</Email>\r\n"
                         "    <Code>B-7</Code>\r\n"
                         "    <Comments>Voisine</Comments>\r\n"
                         "  </Borrower>\r\n"
                         "</VidoRama>"));
}

TEST(XmlExportTest, MovieDocumentCarriesLabelsAlwaysAndDescriptionsWhenAsked)
{
    TExportFixture f;
    f.fillEveryKind({QStringLiteral("a.jpg")});
    const QByteArray plain = exported(f, TExchangeKind::Movies, false);
    // A full export names the database and its description on the root element, and each Movie
    // carries an Id attribute.
    EXPECT_TRUE(plain.contains("<VidoRama Version=\"1.0\" Name=\"Films\" Description=\"Ma collection\">\r\n"
                               "  <Movie Id=\"40001\">\r\n    <LastName>Scott</LastName>"));
    // &, < and > in text are written as entities.
    EXPECT_TRUE(plain.contains("    <Title>Alien &amp; co &lt;1&gt;</Title>\r\n"));
    EXPECT_TRUE(plain.contains("    <Publisher Description=\"\xC9" "diteur\">Fox</Publisher>\r\n"));
    // A currency symbol outside the encoding becomes a numeric character reference, while $ stays
    // literal.
    EXPECT_TRUE(plain.contains("    <Cost Currency=\"&#8364;\">15,90</Cost>\r\n    <Quote Currency=\"$\">20</Quote>\r\n"
                               "    <Reserved>true</Reserved>\r\n"));
    // Flags carry their label in Description even when descriptions are off, and their values are
    // written as true or false.
    EXPECT_TRUE(plain.contains("    <Flag1 Description=\"Vu\">true</Flag1>\r\n    <Flag2 Description=\"Pr\xEAt\xE9\">false</Flag2>"));
    // Multi-line texts keep their CR LF inside the element, and each picture gets its own nested
    // element.
    EXPECT_TRUE(plain.contains("    <Pictures>\r\n      <Picture>a.jpg</Picture>\r\n    </Pictures>\r\n"
                               "    <Comments>Premier visionnage\r\nen 1990</Comments>\r\n"));
    EXPECT_TRUE(plain.contains("      <Language Format=\"Dolby Digital 5.1\">Fran\xE7" "ais</Language>\r\n"
                               "      <Language>Anglais</Language>\r\n"));
    EXPECT_TRUE(plain.endsWith("    <Bonus>Making of\r\nBande-annonce</Bonus>\r\n  </Movie>\r\n</VidoRama>"));
    // Ordinary fields get no Description attribute unless descriptions are asked for.
    EXPECT_FALSE(plain.contains("Description=\"Titre\""));

    const QByteArray described = exported(f, TExchangeKind::Movies, true);
    // When asked for, Description is written before other attributes such as Currency or Format.
    EXPECT_TRUE(described.contains("    <Title Description=\"Titre\">Alien"));
    EXPECT_TRUE(described.contains("    <Cost Description=\"Prix\" Currency=\"&#8364;\">15,90</Cost>"));
    EXPECT_TRUE(described.contains("    <Pictures Description=\"Images\">\r\n      <Picture>a.jpg</Picture>"));
    EXPECT_TRUE(described.contains("      <ArtistLastName Description=\"Nom de l'artiste\">Weaver</ArtistLastName>"));
    EXPECT_TRUE(described.contains("      <Language Description=\"Langue\" Format=\"Dolby Digital 5.1\">"));

    // A selection export writes only Version on the root element.
    EXPECT_TRUE(exported(f, TExchangeKind::Movies, false, true).contains("<VidoRama Version=\"1.0\">\r\n  <Movie"))
        << "the search result's document names no database";
    EXPECT_TRUE(exported(f, TExchangeKind::Artists, false).contains("    <Category Description=\"Cat\xE9gorie\">Star</Category>"));
    EXPECT_TRUE(exported(f, TExchangeKind::Loans, false)
                    .contains("  <Loan Id=\"40001\">\r\n    <MovieDirector>R.</MovieDirector>"));
}

TEST(XmlExportTest, AStandardReaderAndOursReadTheTextsAsTheyWere)
{
    TExportFixture f;
    // The title mixes characters inside and outside ISO-8859-1, so both single-byte and
    // character-reference output are exercised.
    const QString title = QStringLiteral("Trois sœurs – « Œuvre » à 5 €");
    const QString comments = QStringLiteral("Vu en 1990 ™\r\nŸ \U0001F3AC");
    f.addMovie(title).SetComments(comments);
    const QByteArray bytes = exported(f, TExchangeKind::Movies, false);
    EXPECT_TRUE(bytes.startsWith("<?xml version='1.0' encoding='ISO-8859-1' ?>"));
    // Characters outside the encoding become character references, while those inside it stay
    // single bytes.
    EXPECT_TRUE(bytes.contains("<Title>Trois s&#339;urs &#8211; \xAB &#338;uvre \xBB \xE0 5 &#8364;</Title>"));

    QXmlStreamReader standard(bytes);
    QStringList texts;
    // Descends through VidoRama and Movie by not skipping them. It collects the texts of Title and
    // Comments and skips every other element whole.
    while (standard.readNextStartElement()) {
        if (standard.name() == QLatin1String("Title") || standard.name() == QLatin1String("Comments"))
            texts << standard.readElementText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        else if (standard.name() != QLatin1String("VidoRama") && standard.name() != QLatin1String("Movie"))
            standard.skipCurrentElement();
    }
    EXPECT_FALSE(standard.hasError()) << standard.errorString().toStdString();
    // Readers differ on the CR LF inside a text (XML asks for a line feed alone).
    EXPECT_EQ(texts, QStringList({title, QString(comments).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))}));

    // Our own reader must return the same texts from the same bytes.
    TXmlReader ours(bytes);
    ASSERT_TRUE(ours.readDocument()) << ours.error().toStdString();
    const TXmlNode &movie = ours.root().children.at(0);
    // When the element is absent, a marker text is returned, so the comparison fails rather than
    // matching an empty text.
    const auto child = [&movie](const char *name) {
        for (const TXmlNode &node : movie.children) {
            if (node.name == QLatin1String(name))
                return node.text;
        }
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(child("Title"), title);
    // Line ends are normalised on both sides, as for the standard reader.
    EXPECT_EQ(QString(child("Comments")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              QString(comments).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST(ExportProfileTest, WritesEveryElementAndReadsItBack)
{
    TExportSettings s;
    s.type = TExportType::Html;
    s.separator = TExportSettings::Separator::Other;
    s.otherSeparator = QStringLiteral("|");
    s.lineBreakReplacement = QStringLiteral(" ");
    s.presentation = TExportSettings::Presentation::Rows;
    s.pictureSize = 120;
    s.pictureLimit = 3;
    // A custom separator entry is written as its text within quotes, as the expected Field shows.
    s.fields = {QStringLiteral("Titre"), TExportFields::makeCustomSeparator(QStringLiteral(" - ")),
                QStringLiteral("Note")};
    s.htmlTemplate = {QStringLiteral("<html>"), QStringLiteral("</html>")};
    // The folder passed here is written as the DefaultFolder attribute and returned by read as
    // defaultFolder.
    const QByteArray bytes = TExportProfile::write(s, QStringLiteral("/home/u/Exports"));
    // Booleans are written as -1 or 0, Rows presentation as 1, and the template lines are escaped
    // and joined with CR LF.
    EXPECT_EQ(bytes, QByteArray("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n"
                                "<ExportProfile Version=\"2.1\" DefaultFolder=\"/home/u/Exports\">\r\n"
                                "  <Separator>|</Separator>\r\n"
                                "  <MultipleSeparator>,</MultipleSeparator>\r\n"
                                "  <CarriageReturnSeparator xml:space=\"preserve\"> </CarriageReturnSeparator>\r\n"
                                "  <Header>-1</Header>\r\n"
                                "  <ExportClipboard>0</ExportClipboard>\r\n"
                                "  <XmlTagsDescription>0</XmlTagsDescription>\r\n"
                                "  <HtmlPresentation>1</HtmlPresentation>\r\n"
                                "  <HtmlFieldName>-1</HtmlFieldName>\r\n"
                                "  <HtmlCopyPictures>-1</HtmlCopyPictures>\r\n"
                                "  <HtmlPictureHeight>120</HtmlPictureHeight>\r\n"
                                "  <HtmlPicturesLimit>3</HtmlPicturesLimit>\r\n"
                                "  <HtmlPicturesHyperlink>0</HtmlPicturesHyperlink>\r\n"
                                "  <HtmlTemplate>&lt;html&gt;\r\n&lt;/html&gt;</HtmlTemplate>\r\n"
                                "  <ExportType>HTML</ExportType>\r\n"
                                "  <FilteredItems>0</FilteredItems>\r\n"
                                "  <Fields>\r\n"
                                "    <Field>Titre</Field>\r\n"
                                "    <Field>\" - \"</Field>\r\n"
                                "    <Field>Note</Field>\r\n"
                                "  </Fields>\r\n"
                                "</ExportProfile>"));

    TExportSettings read;
    // Only Titre is offered, so Note is dropped, while the separator entry names no title and is
    // kept.
    const TExportProfile::Loaded loaded = TExportProfile::read(bytes, {QStringLiteral("Titre")}, read);
    ASSERT_EQ(loaded.status, TExportProfile::Loaded::Status::Loaded);
    EXPECT_EQ(loaded.defaultFolder, QStringLiteral("/home/u/Exports"));
    EXPECT_EQ(read.type, TExportType::Html);
    EXPECT_EQ(read.separator, TExportSettings::Separator::Other);
    EXPECT_EQ(read.otherSeparator, QStringLiteral("|"));
    EXPECT_EQ(read.lineBreakReplacement, QStringLiteral(" ")) << "kept by xml:space";
    EXPECT_EQ(read.presentation, TExportSettings::Presentation::Rows);
    EXPECT_EQ(read.pictureSize, 120);
    EXPECT_EQ(read.pictureLimit, 3);
    EXPECT_EQ(read.htmlTemplate, s.htmlTemplate);
    EXPECT_EQ(read.fields, QStringList({QStringLiteral("Titre"), s.fields.at(1)})) << "a title not offered is left out";
}

TEST(ExportProfileTest, RefusesAnotherRootAndOldVersionsSelectDelimitedText)
{
    TExportSettings s;
    s.type = TExportType::Xml;
    // A foreign root leaves the settings untouched, so type stays Xml.
    EXPECT_EQ(TExportProfile::read("<?xml version='1.0'?><ImportProfile Version=\"1.0\"/>", {}, s).status,
              TExportProfile::Loaded::Status::WrongRoot);
    EXPECT_EQ(s.type, TExportType::Xml);
    // An unclosed start tag gives Unreadable.
    EXPECT_EQ(TExportProfile::read("<ExportProfile", {}, s).status, TExportProfile::Loaded::Status::Unreadable);
    // An older version still loads with malformed values. The type becomes delimited text, the
    // unparsable height leaves a size of 50, and "false" turns the header off.
    EXPECT_EQ(TExportProfile::read("<ExportProfile Version=\"1.0\"><HtmlPictureHeight>x</HtmlPictureHeight>"
                                   "<Header>false</Header></ExportProfile>",
                                   {}, s)
                  .status,
              TExportProfile::Loaded::Status::Loaded);
    EXPECT_EQ(s.type, TExportType::Delimited);
    EXPECT_EQ(s.pictureSize, 50);
    EXPECT_FALSE(s.header);
}

} // namespace
