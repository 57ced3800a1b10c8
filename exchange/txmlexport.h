#pragma once
// The XML exchange document: the root "VidoRama", then one element per record in database order
// holding every field, written by TXmlWriter.
#include "texportsource.h"

class QIODevice;

class TXmlExport
{
public:
    // False when the device refused the bytes.
    static bool write(QIODevice &out, const TExportSource &source, bool filteredOnly, bool descriptions);
};
