/*
 * Maps the separator kind to the text written after each field; Other returns its stored text
 * unchanged, even when empty.
 */
#include "texportsettings.h"

QString TExportSettings::fieldSeparator() const
{
    switch (separator) {
    case Separator::None: return {};
    case Separator::Tab: return QStringLiteral("\t");
    case Separator::Semicolon: return QStringLiteral(";");
    case Separator::CrLf: return QStringLiteral("\r\n");
    case Separator::Other: return otherSeparator;
    }
    return {};
}
