#pragma once
// The elements of a record in the XML exchange document, in their order: which field each holds
// and which description text it carries. The document's writer and its reader share this table.
#include "texchangekind.h"

#include <vector>

class TBoundStringList;
class TConfiguration;
class TGridRow;

struct TXmlFieldSpec
{
    enum class Type {
        Text,
        MultiLine, // characters below a blank are left out, CR and LF aside
        Lines,     // written as it is; read back with CR LF line breaks, as MultiLine
        YesNo,     // "true" or "false"
        Money,     // the amount, with its currency in the attribute "Currency"
        List,      // one child element per entry
        Languages, // one "Language" per language, the audio format in the attribute "Format"
    };
    // A label of the database that the element always carries as its description.
    enum class Label { None, Publisher, Flag1, Flag2, Flag3, Flag4, ArtistCustomField };

    const char *element;
    Type type;
    int cell = 0;
    // Money: the currency's cell.
    int currencyCell = 0;
    // The description written with "Description des tags"; on each child for a list with a child
    // description, else on the element.
    const char *description = nullptr;
    const char *child = nullptr;
    const char *childDescription = nullptr;
    TBoundStringList &(*list)(TGridRow &) = nullptr;
    Label label = Label::None;
};

namespace TXmlSchema {
const std::vector<TXmlFieldSpec> &fields(TExchangeKind kind);
// The label a field carries; the reader sets it back from the description.
QString label(TXmlFieldSpec::Label label, const TConfiguration &settings);
void setLabel(TXmlFieldSpec::Label label, TConfiguration &settings, const QString &text);
// The translated description text.
QString description(const char *text);
} // namespace TXmlSchema
