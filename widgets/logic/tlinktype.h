#pragma once
// The kind of a link of a movie: a web address, a folder or a file.
#include <QString>

enum TLinkType
{
    ltURL,
    ltFile,
    ltFolder
};

// ltURL when the trimmed text begins, case ignored, with "http://", "https://" or "www."; else
// ltFolder when a folder of that name exists (a relative one taken against the program folder);
// else ltFile.
TLinkType LinkType(const QString &text, const QString &programFolder = QString());
