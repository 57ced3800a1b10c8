/*
 * Tests the XML reader on documents it must refuse and on documents it must read. Each refusal
 * case goes through a helper that returns the reader's error text. That text must hold a fragment
 * naming the fault and the word for line. The reading tests cover entity and character references,
 * line-end and attribute normalisation, CDATA, and skipped comments and processing instructions.
 * They also cover ISO-8859-1 decoding with its extra signs, and reading a document child by child
 * into one reused node.
 */
#include "txmlreader.h"

#include <gtest/gtest.h>

namespace {

// Reads the whole document; the fault's text when it is refused.
std::optional<QString> refusal(const QByteArray &document)
{
    // readDocument returns false on any refusal and error() then holds the message; a successful
    // read yields nullopt, so callers tell the two apart with has_value.
    TXmlReader reader(document);
    if (reader.readDocument())
        return std::nullopt;
    return reader.error();
}

} // namespace

TEST(XmlReaderTest, RefusesWhatIsNotWellFormedOrNotAllowed)
{
    struct Case
    {
        const char *name;
        QByteArray document;
        const char *message; // part of the error
    };
    // Forty nested elements, deeper than the reader allows, as the nesting case below expects.
    const QByteArray deep = QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40);
    // Forty attributes, a0 to a39, with a trailing blank, so a case can append a repeat of a7 and
    // check that a duplicate is still caught, and named, in a long list.
    QByteArray manyAttributes = "<r";
    for (int i = 0; i < 40; ++i)
        manyAttributes += " a" + QByteArray::number(i) + "='" + QByteArray::number(i) + "'";
    manyAttributes += ' ';
    const Case cases[] = {
        {"empty", "", "aucun élément"},
        {"text only", "hello", "précède"},
        {"document type", "<!DOCTYPE r><r/>", "type de document"},
        {"document type inside", "<r><!DOCTYPE r></r>", "type de document"},
        {"undeclared entity", "<r><a>&lol;</a></r>", "entités"},
        {"bad character reference", "<r><a>&#1;</a></r>", "caractère"},
        {"entity without end", "<r><a>&amp</a></r>", "entité"},
        {"mismatched end tag", "<r><a>x</b></r>", "ne ferme pas"},
        {"unclosed root", "<r><a>x</a>", "se termine"},
        {"unclosed element", "<r><a>x", "se termine"},
        {"unquoted attribute", "<r a=1/>", "guillemets"},
        {"repeated attribute", "<r a='1' a='2'/>", "répété"},
        {"repeated among many attributes", manyAttributes + "a7='x'/>", "l'attribut a7 est répété"},
        {"text after the root", "<r/> x", "du texte suit"},
        {"a second root", "<r></r><!-- -->\r\n<r/>", "second élément"},
        {"attributes without blank", "<r a='1'b='2'/>", "blanc"},
        {"< in an attribute", "<r a='<'/>", "<"},
        {"control character", "<r><a>x\x01y</a></r>", "interdit"},
        {"]]> in text", "<r><a>x]]>y</a></r>", "]]>"},
        {"comment with --", "<r><!-- a -- b --></r>", "--"},
        {"unclosed comment", "<r><!-- a", "commentaire"},
        {"declaration not first", "<r><?xml version='1.0'?></r>", "déclaration"},
        {"unknown encoding", "<?xml version='1.0' encoding='EBCDIC'?><r/>", "encodage"},
        {"utf-16", QByteArray("\xFF\xFE<\0r\0/\0>\0", 10), "UTF-8"},
        {"invalid utf-8", "<?xml version='1.0' encoding='UTF-8'?><r><a>\xC3(</a></r>", "UTF-8"},
        {"nesting too deep", deep, "profondément"},
        {"name expected", "<r><1a/></r>", "nom"},
    };
    // ASSERT stops at the first case with no error, since the checks below dereference it.
    for (const Case &c : cases) {
        const std::optional<QString> error = refusal(c.document);
        ASSERT_TRUE(error.has_value()) << c.name;
        // The fragments are UTF-8 literals with accented letters, so they are decoded before
        // searching.
        EXPECT_TRUE(error->contains(QString::fromUtf8(c.message))) << c.name << ": " << error->toStdString();
        // Every refusal must also say where it happened.
        EXPECT_TRUE(error->contains(QStringLiteral("ligne"))) << c.name;
    }
}

TEST(XmlReaderTest, ReadsTextsAttributesAndEncodingsAsXmlMeansThem)
{
    // A byte order mark, a declaration, a comment and CRLF line ends come before the root;
    // attribute k mixes CRLF, a tab and references, and q holds a double quote inside single
    // quotes.
    TXmlReader reader("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- head -->\r\n"
                      "<r k=\"a\r\nb\tc &amp; &#233;\" q='\"'>\r\n"
                      "  <t>x &lt;y&gt; &apos;&quot; &#x20AC;\r\nz\rw</t>\r\n"
                      "  <?pi data?><c><![CDATA[<&>]]></c><e/><b>  </b>\r\n"
                      "  <u>S\xC3\xA8te</u>\r\n</r>");
    ASSERT_TRUE(reader.readDocument()) << reader.error().toStdString();
    const TXmlNode &root = reader.root();
    EXPECT_EQ(root.name, QStringLiteral("r"));
    // Attribute values are normalised: CRLF first becomes one line end, then it and the tab each
    // become a single space, giving "a b c & é".
    EXPECT_EQ(root.attribute(u"k"), QStringLiteral("a b c & é"));
    EXPECT_EQ(root.attribute(u"q"), QStringLiteral("\""));
    // Only elements become children (t, c, e, b and u); the comment and the processing instruction
    // make no nodes.
    ASSERT_EQ(root.children.size(), 5u);
    // In text, CRLF and a lone CR both become \n, and named, decimal and hexadecimal references
    // are decoded.
    EXPECT_EQ(root.children[0].text, QStringLiteral("x <y> '\" €\nz\nw"));
    EXPECT_EQ(root.children[1].text, QStringLiteral("<&>"));
    // An empty element has empty text, while whitespace-only text in b is kept as is.
    EXPECT_EQ(root.children[2].text, QString());
    EXPECT_EQ(root.children[3].text, QStringLiteral("  "));
    EXPECT_EQ(root.children[4].text, QStringLiteral("Sète"));

    // ISO-8859-1 as the catalogue writes it: bytes 0x80 to 0x9F are its Windows signs.
    TXmlReader latin("<?xml version='1.0' encoding='ISO-8859-1' ?><r><t>\x80 \x85 \xE9</t></r>");
    ASSERT_TRUE(latin.readDocument()) << latin.error().toStdString();
    // The bytes 0x80 and 0x85 decode to € and …, not to control characters.
    EXPECT_EQ(latin.root().children.at(0).text, QStringLiteral("€ … é"));
}

TEST(XmlReaderTest, OneNodeReadsEveryChildInTurn)
{
    // The node passed again keeps nothing of the child before.
    TXmlReader reader("<r><m id='1'><a>x</a><l><i>1</i><i>2</i></l></m><m><l/></m><n>t</n></r>");
    // readRoot enters the root; each readChild then fills the same node with the next child of the
    // root.
    ASSERT_TRUE(reader.readRoot());
    TXmlNode node;
    ASSERT_TRUE(reader.readChild(node));
    // The first m has two children, a and l, and l itself has two i children.
    EXPECT_EQ(node.children.size(), 2u);
    EXPECT_EQ(node.children[1].children.size(), 2u);
    ASSERT_TRUE(reader.readChild(node));
    EXPECT_EQ(node.name, QStringLiteral("m"));
    // The previous child's attribute id is gone, so the node is cleared before it is filled again.
    EXPECT_TRUE(node.attributes.empty());
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0].name, QStringLiteral("l"));
    EXPECT_TRUE(node.children[0].children.empty());
    ASSERT_TRUE(reader.readChild(node));
    EXPECT_EQ(node.name, QStringLiteral("n"));
    EXPECT_EQ(node.text, QStringLiteral("t"));
    EXPECT_TRUE(node.children.empty());
    // After the last child readChild returns false, and failed() staying false tells this normal
    // end from an error.
    EXPECT_FALSE(reader.readChild(node));
    EXPECT_FALSE(reader.failed());
}
