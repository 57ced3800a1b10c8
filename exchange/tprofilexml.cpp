/*
 * Small helpers shared by profile writing and reading: yes/no as "-1"/"0", lenient reading of
 * yes/no and of whole numbers, and elements whose blank text keeps its spaces.
 */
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

int numberOr(const QString &text, int fallback)
{
    bool ok = false;
    // The text is trimmed first, so " 12 " gives 12, while "12a" or an empty text gives the
    // fallback.
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

void spacedElement(TXmlWriter &xml, const char *name, const QString &text)
{
    xml.startElement(name);
    // Only empty or all-blank text is marked xml:space="preserve", which declares its whitespace
    // meaningful, for example a space used as separator.
    if (text.trimmed().isEmpty())
        xml.attribute("xml:space", QStringLiteral("preserve"));
    xml.text(text);
    xml.endElement();
}

} // namespace TProfileXml
