#pragma once
// The catalogue's nationality words for countries named by their ISO 3166-1 code: the French name
// of the country ("US" is "États-Unis").
#include <QString>

namespace TCountryNames {

// The French name of the country of that code (any case); the fallback when the code is unknown.
QString frenchName(const QString &isoCode, const QString &fallback = QString());

} // namespace TCountryNames
