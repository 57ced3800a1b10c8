#include "tprofilexml.h"

#include "txmlwriter.h"

namespace TProfileXml {

QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool readBool(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("-1") || t == QLatin1String("1") || t == QLatin1String("true");
}

void spacedElement(TXmlWriter &xml, const char *name, const QString &text)
{
    xml.startElement(name);
    if (text.trimmed().isEmpty())
        xml.attribute("xml:space", QStringLiteral("preserve"));
    xml.text(text);
    xml.endElement();
}

} // namespace TProfileXml
