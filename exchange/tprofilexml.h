#pragma once
// The pieces the import and export profiles (".IMC", ".EXC") write and read alike: yes/no values
// as "-1"/"0", and texts that may be blank kept through "xml:space".
#include <QString>

class TXmlWriter;

namespace TProfileXml {
QString boolText(bool value);
// "-1", "1" and "true" (any case, blanks around) are yes; anything else is no.
bool readBool(const QString &text);
// The whole number of a text (blanks around allowed), or the fallback.
int numberOr(const QString &text, int fallback);
// An element whose empty or blank text keeps its blanks.
void spacedElement(TXmlWriter &xml, const char *name, const QString &text);
} // namespace TProfileXml
