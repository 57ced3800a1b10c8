#pragma once
// Product versions as the installers compare them ("2.3b" < "2.10"), the numbers of the registry
// values, and the sizes shown to the user.
#include <QString>

namespace TProductVersion {
// major × 1 000 000 + minor × 10 000 + letter × 100 + patch ("2.3b" → 2030200); 0 when the text
// has no "." or does not read as a version.
qint64 numericValue(const QString &version);
// The number before the first "." (0 without "."), and the digits right after it.
int major(const QString &version);
int minor(const QString &version);
// "0", "512 o", "1,5 Ko", "12,0 Mo", "1,25 Go" (one or two decimals, the system's separator).
QString sizeText(quint64 bytes);
} // namespace TProductVersion
