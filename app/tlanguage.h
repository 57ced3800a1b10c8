#pragma once
// The language of the interface: the translation "vidorama_<language>.qm" beside the program (with
// Qt's own texts for that language), installed in place of the built-in French, and the first-start
// choice among the translations found.
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class TConfiguration;

namespace TLanguage {

// Installs the translation of that language (empty: the built-in French); false when its file
// could not be read, the interface then stays in French.
bool install(const QString &programFolder, const QString &language);
// The language in use (empty for French).
QString current();
// The name a user reads in the list of languages ("English"); French for the empty name.
QString displayName(const QString &language);
// The dialog "Langue" of the first start: the translations with French, the given one selected.
std::optional<QString> choose(const QStringList &languages, const QString &selected, QWidget *parent = nullptr);
// The language of the settings installed; the per-database and reminder texts that still hold the
// defaults of the former language take those of the new one.
void apply(TConfiguration &settings);

} // namespace TLanguage
