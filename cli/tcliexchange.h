#pragma once
// vidorama-cli export and import: a database written as delimited text, an XML exchange document or
// an HTML page, and records read from such files into a database written in place.
#include <QStringList>

class TConfiguration;

namespace TCliExchange {
// export --format csv|xml|html [--profile P.EXC] [--template T.html] DB OUT
int exportDatabase(QStringList words, TConfiguration &settings);
// import [--profile P.IMC] DB IN
int importDatabase(QStringList words, TConfiguration &settings);
} // namespace TCliExchange
