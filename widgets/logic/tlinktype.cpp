#include "tlinktype.h"

#include "tpaths.h"

TLinkType LinkType(const QString &text, const QString &programFolder)
{
    const QString link = text.trimmed();
    const QString lower = link.toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))
        || lower.startsWith(QLatin1String("www.")))
        return ltURL;
    // The folder is looked for under the name as typed: file names differ by case on this system.
    if (TPaths::folderExists(link, programFolder))
        return ltFolder;
    return ltFile;
}
