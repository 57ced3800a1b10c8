/*
 * Tests the exact bytes the XML writer produces: an ISO-8859-1 declaration with CRLF, two-space
 * indentation per level, escaping in text and attributes, and numeric references for characters
 * that ISO-8859-1 does not hold.
 */
#include "txmlwriter.h"

#include <gtest/gtest.h>

namespace {

// Every document begins with this declaration, even one with a single element.
const QByteArray declaration = "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n";

TEST(XmlWriterTest, WritesTheByteFormOfTheExchangeDocuments)
{
    TXmlWriter xml;
    xml.startElement("Root");
    xml.attribute("Version", QStringLiteral("1.0"));
    xml.textElement("Empty", QString());
    xml.textElement("Text", QStringLiteral("a & b <c> \"d\" 'e' é€"));
    xml.startElement("List");
    xml.attribute("Note", QStringLiteral("say \"hi\" it's"));
    xml.text(QStringLiteral("lead"));
    xml.textElement("Item", QStringLiteral("1"));
    xml.endElement();
    xml.startElement("Bare");
    xml.attribute("Name", QStringLiteral("x"));
    xml.endElement();
    xml.endElement();
    // An element with no content closes itself and é is the single byte 0xE9, while € becomes
    // &#8364;. An attribute value holding a double quote goes between single quotes, with its
    // apostrophe written as &apos;. Text written before a child stays on the start tag's line, and
    // no line end follows the root's end tag.
    EXPECT_EQ(xml.bytes(), declaration
                               + "<Root Version=\"1.0\">\r\n"
                                 "  <Empty/>\r\n"
                                 "  <Text>a &amp; b &lt;c&gt; \"d\" 'e' \xE9&#8364;</Text>\r\n"
                                 "  <List Note='say \"hi\" it&apos;s'>lead\r\n"
                                 "    <Item>1</Item>\r\n"
                                 "  </List>\r\n"
                                 "  <Bare Name=\"x\"/>\r\n"
                                 "</Root>");
}

TEST(XmlWriterTest, LeavesOutControlCharactersThatNoReaderAccepts)
{
    TXmlWriter xml;
    xml.textElement("T", QStringLiteral("a\x01" "b\tc\r\nd"));
    // The \x01 control character is dropped, while the tab and the CRLF pass through unchanged.
    EXPECT_EQ(xml.bytes(), declaration + "<T>ab\tc\r\nd</T>");
}

TEST(XmlWriterTest, CharactersWithoutAnIso88591ByteAreWrittenByTheirNumber)
{
    struct Case
    {
        QString text;
        QByteArray written;
    };
    // œ (339) and € have no ISO-8859-1 byte; «, é, à, » and ÿ are single bytes. A character above
    // U+FFFF, held as two surrogates, becomes one reference, &#127916;, and a lone surrogate
    // becomes '?'.
    const Case cases[] = {
        {QStringLiteral("Trois sœurs, 5 €"), "Trois s&#339;urs, 5 &#8364;"},
        {QStringLiteral("« déjà » ÿ"), "\xAB d\xE9j\xE0 \xBB \xFF"},
        // The unassigned bytes of the catalogue files travel as the C1 characters.
        {QString(QChar(0x81)) + QChar(0x9D), "&#129;&#157;"},
        {QString::fromUcs4(U"\U0001F3AC clap"), "&#127916; clap"},
        {QString(QChar(0xD800)) + u'x', "?x"},
    };
    for (const Case &c : cases) {
        TXmlWriter xml;
        xml.startElement("T");
        xml.attribute("A", c.text);
        xml.text(c.text);
        xml.endElement();
        // The attribute and the text must come out with the same encoding.
        EXPECT_EQ(xml.bytes(), declaration + "<T A=\"" + c.written + "\">" + c.written + "</T>") << c.written.constData();
    }
}

} // namespace
