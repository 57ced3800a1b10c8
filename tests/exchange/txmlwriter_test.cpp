#include "txmlwriter.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(xml.bytes(), declaration
                               + "<Root Version=\"1.0\">\r\n"
                                 "  <Empty/>\r\n"
                                 "  <Text>a &amp; b &lt;c&gt; \"d\" 'e' \xE9\x80</Text>\r\n"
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
    EXPECT_EQ(xml.bytes(), declaration + "<T>ab\tc\r\nd</T>");
}

} // namespace
