/*
 * Implements export and the option parser that export and import share. exportDatabase takes its
 * options out of the words, loads the database through the kind its extension names, and can
 * narrow the records to those a criteria file selects. It then sets the fields and options from an
 * optional export profile and HTML template and hands the records to TDataExport. A problem with
 * an input file returns Refused before anything is written; a failed write returns WriteFailed.
 */
#include "tcliexchange.h"

#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tclikind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tdataexport.h"
#include "ttexthelpers.h"
#include "texportfields.h"
#include "texportprofile.h"
#include "tloancollection.h"
#include "tmoviecollection.h"
#include "ttextfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

// Only the first occurrence is taken, and it is removed with its value so the positional words can
// be counted. missingValue is only ever set to true, so several calls can share one flag:
// ["export", "--format"] gives at 1, and 1 + 1 >= 2 sets it.
std::optional<QString> TCliExchange::takeOption(QStringList &words, const QString &name, bool *missingValue)
{
    const qsizetype at = words.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= words.size()) {
        *missingValue = true;
        return std::nullopt;
    }
    const QString value = words.at(at + 1);
    words.remove(at, 2);
    return value;
}

namespace {

int usage()
{
    TCliOutput::printError(QStringLiteral(
        "usage: vidorama-cli export --format csv|xml|html [--profile P.EXC] [--template T.html] "
        "[--criteria FILE.json] DB OUT\n"
        "       vidorama-cli import [--profile P.IMC] DB IN"));
    return TCliCommands::Usage;
}

// Null collection pointers are skipped, so only the kinds the database holds contribute rows, in
// the order movies, artists, borrowers, loans.
QList<const TGridRow *> recordsOf(const TCliDatabase &db)
{
    QList<const TGridRow *> rows;
    const auto take = [&rows](const auto *collection) {
        if (!collection)
            return;
        rows.reserve(collection->count());
        for (const auto &record : *collection)
            rows.append(record.get());
    };
    take(db.movies);
    take(db.artists);
    take(db.borrowers);
    take(db.loans);
    return rows;
}

// Only a file the picture reader recognises goes into a page.
std::optional<QSize> readPicture(const QString &path)
{
    // QImageReader reads the format and size from the header without decoding the whole picture.
    QImageReader reader(path);
    return reader.canRead() ? std::optional<QSize>(reader.size()) : std::nullopt;
}

} // namespace

namespace TCliExchange {

int exportDatabase(QStringList words, TConfiguration &settings)
{
    bool missingValue = false;
    const std::optional<QString> format = takeOption(words, QStringLiteral("--format"), &missingValue);
    const std::optional<QString> profile = takeOption(words, QStringLiteral("--profile"), &missingValue);
    const std::optional<QString> templateFile = takeOption(words, QStringLiteral("--template"), &missingValue);
    const std::optional<QString> criteria = takeOption(words, QStringLiteral("--criteria"), &missingValue);
    // All options are taken out before this check, so any missing value or extra word gives usage;
    // three words must remain: "export DB OUT".
    if (missingValue || !format || words.size() != 3)
        return usage();
    TExportSettings options;
    const QString type = format->toLower();
    if (type == QLatin1String("csv"))
        options.type = TExportType::Delimited;
    else if (type == QLatin1String("xml"))
        options.type = TExportType::Xml;
    else if (type == QLatin1String("html"))
        options.type = TExportType::Html;
    else
        return usage();

    const QString dbPath = words.at(1);
    std::unique_ptr<TCliKind> kind = cliKindFor(dbPath);
    if (!kind) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: unknown kind of database file: ") + dbPath);
        return TCliCommands::Usage;
    }
    // Only Refused stops here; a Corrupt read goes on and exports the records read before the
    // damage.
    const int status = kind->load(dbPath, settings, false);
    if (status == TCliCommands::Refused)
        return status;
    const TCliDatabase db = kind->database();
    // With criteria, the search result is exported, as "Sélection des films..." does.
    QList<const TGridRow *> selection;
    if (criteria) {
        // For kinds without their own select this returns Usage through the base search.
        const int selected = kind->select(dbPath, *criteria, settings, selection);
        if (selected != TCliCommands::Done)
            return selected;
        if (selection.isEmpty()) {
            TCliOutput::printError(QStringLiteral("vidorama-cli: the criteria select no movie; nothing is written"));
            return TCliCommands::Refused;
        }
    }
    const QList<TExportField> fields = TExportFields::fields(db.kind, *db.settings);
    const QStringList titles = TExportFields::titles(fields);

    if (profile) {
        const QString path = TCliOutput::commandLinePath(*profile);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            TCliOutput::printError(QStringLiteral("vidorama-cli: cannot read the profile %1: %2")
                                       .arg(path, file.errorString()));
            return TCliCommands::Refused;
        }
        // The profile may set its own type; the --format type is saved and put back after the
        // profile is read, so the command line wins.
        const TExportType chosen = options.type;
        const TExportProfile::Loaded loaded = TExportProfile::read(file.readAll(), titles, options);
        if (loaded.status != TExportProfile::Loaded::Status::Loaded) {
            TCliOutput::printError(loaded.status == TExportProfile::Loaded::Status::WrongRoot
                                       ? TExchangeTexts::invalidXmlFile()
                                       : loaded.error);
            return TCliCommands::Refused;
        }
        options.type = chosen;
    }
    // A profile without a field list, or no profile at all, exports every field.
    if (options.fields.isEmpty())
        options.fields = titles;
    if (templateFile) {
        const TTextFile::Read read = TTextFile::readLines(TCliOutput::commandLinePath(*templateFile));
        if (!read.error.isEmpty()) {
            TCliOutput::printError(read.error);
            return TCliCommands::Refused;
        }
        options.htmlTemplate = read.lines;
    } else if (!profile || options.htmlTemplate.join(QString()).trimmed().isEmpty()) {
        options.htmlTemplate =
            THtmlExport::BuildDefaultTemplate(options.fields, options.htmlFieldNames, options.presentation);
    }

    TConsolePrompts prompts;
    TExportSource source;
    source.kind = db.kind;
    // With criteria, only the selection is written, and databaseCount is then the size of the
    // selection.
    source.records = criteria ? selection : recordsOf(db);
    source.selection = bool(criteria);
    source.settings = db.settings;
    source.databaseFile = TCliOutput::commandLinePath(dbPath);
    source.databaseCount = int(source.records.size());
    const TDataExport::Result result =
        TDataExport::writeFile(TCliOutput::commandLinePath(words.at(2)), source, options, readPicture);
    if (!result.written) {
        TCliOutput::printError(result.error);
        // A failed HTML page whose template has no record block counts as a refused input; any
        // other failure is WriteFailed.
        return options.type == TExportType::Html && !THtmlExport::FindRecordBlock(options.htmlTemplate)
                   ? int(TCliCommands::Refused)
                   : int(TCliCommands::WriteFailed);
    }
    // The page is written, but without pictures the user asked for.
    if (!result.pictureProblems.isEmpty()) {
        TCliOutput::printError(result.pictureProblems);
        return TCliCommands::WriteFailed;
    }
    // Returns the load status, so a database read up to a damaged record still exits with 3 after
    // a good export.
    return status;
}

} // namespace TCliExchange
