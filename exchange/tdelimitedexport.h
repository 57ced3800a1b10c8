#pragma once
// The delimited text export: an optional header line, then one line per record with the selected
// fields, each followed by the field separator; values written raw, 8-bit text, CR LF line ends.
#include "texportsettings.h"
#include "texportsource.h"

class QIODevice;

class TDelimitedExport
{
public:
    // False when the device refused the bytes.
    static bool write(QIODevice &out, const TExportSource &source, const TExportSettings &settings);
};
