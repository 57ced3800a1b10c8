#pragma once
// vidorama-cli export and import: a database written as delimited text, an XML exchange document or
// an HTML page, and records read from such files into a database written in place.
#include <QStringList>

#include <optional>

class TConfiguration;

namespace TCliExchange {
// export --format csv|xml|html [--profile P.EXC] [--template T.html] DB OUT
int exportDatabase(QStringList words, TConfiguration &settings);
// import [--profile P.IMC] DB IN; without a settings file (settingsRead false) the artist and
// borrower files are those beside DB.
int importDatabase(QStringList words, TConfiguration &settings, bool settingsRead);
// Takes "--name VALUE" out of the words; nothing when absent (missingValue set when the value is).
std::optional<QString> takeOption(QStringList &words, const QString &name, bool *missingValue);
} // namespace TCliExchange
