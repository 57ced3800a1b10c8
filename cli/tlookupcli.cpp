/*
 * Runs the "lookup" command. It reads option pairs into Options, then sets up a TAmazonWebService
 * from the lookup configuration, the proxy and the last rates. It then picks a lookup source,
 * switching to the service source when a code is asked of a source that cannot look up codes. Next
 * it runs either a text search or a code lookup and prints each item found as text, followed by a
 * count line. A bad command line prints the usage text and returns Usage; a configuration problem
 * or an empty result prints a message and returns Refused.
 */
#include "tlookupcli.h"

#include "tamazonwebservice.h"
#include "tclicommands.h"
#include "tclikind.h"
#include "tconfiguration.h"
#include "tlookupsources.h"

#include <optional>

namespace {

const char usageText[] =
    "usage: vidorama-cli lookup [--source wikidata|tmdb|service] [--site US|UK|DE|JP|FR|CA|CN|ES|IT] "
    "[--currency EUR|USD|...] [--page N] [--xml FOLDER] [--timeout SECONDS] (--code EAN|ASIN | --search TEXT "
    "[--title TEXT])";

int usage()
{
    TCliOutput::printError(QString::fromLatin1(usageText));
    return TCliCommands::Usage;
}

// Compares the given key, ignoring case, with each site's key in enum order from 0 to
// TAmazonWebSiteCount - 1. Gives nullopt when no site matches.
std::optional<TAmazonWebSite> siteOf(const QString &key)
{
    for (int site = 0; site < TAmazonWebSiteCount; ++site)
        if (TLookupConfiguration::siteKey(TAmazonWebSite(site)).compare(key, Qt::CaseInsensitive) == 0)
            return TAmazonWebSite(site);
    return std::nullopt;
}

struct Options
{
    QString code, search, title, xmlFolder;
    TLookupSourceKind source = TLookupSourceKind::Wikidata;
    TAmazonWebSite site = TAmazonWebSite::wsFR;
    TAmazonMainCurrency currency = TAmazonMainCurrency::mcEUR;
    int page = 1;
    int timeoutSeconds = TAmazonWebService::AnswerTimeoutSeconds;
};

// False on a wrong command line. Options come in pairs after "lookup".
bool readOptions(const QStringList &words, Options *options)
{
    // words[0] is "lookup" and each option brings exactly one value, so a valid count is odd. For
    // example, "lookup --code X" is three words, while an option left without its value makes the
    // count even.
    if (words.size() % 2 != 1)
        return false;
    // A repeated option keeps its last value.
    for (qsizetype i = 1; i + 1 < words.size(); i += 2) {
        const QString &option = words.at(i);
        const QString &value = words.at(i + 1);
        if (option == QLatin1String("--code")) {
            options->code = value.trimmed();
        } else if (option == QLatin1String("--search")) {
            options->search = value;
        } else if (option == QLatin1String("--title")) {
            options->title = value;
        } else if (option == QLatin1String("--xml")) {
            options->xmlFolder = value;
        } else if (option == QLatin1String("--source")) {
            const std::optional<TLookupSourceKind> chosen = TLookupSources::fromName(value);
            if (!chosen)
                return false;
            options->source = *chosen;
        } else if (option == QLatin1String("--site")) {
            const std::optional<TAmazonWebSite> chosen = siteOf(value);
            if (!chosen)
                return false;
            options->site = *chosen;
        } else if (option == QLatin1String("--currency")) {
            const std::optional<TAmazonMainCurrency> chosen = TAmazonCurrency::fromCode(value);
            if (!chosen)
                return false;
            options->currency = *chosen;
        } else if (option == QLatin1String("--page")) {
            bool ok = false;
            options->page = value.toInt(&ok);
            // The page must be a whole number from 1 to 10 inclusive.
            if (!ok || options->page < 1 || options->page > 10)
                return false;
        } else if (option == QLatin1String("--timeout")) {
            bool ok = false;
            options->timeoutSeconds = value.toInt(&ok);
            if (!ok || options->timeoutSeconds < 1)
                return false;
        } else {
            return false;
        }
    }
    // Exactly one of the two modes must be asked for: a code, or a search and/or a title. A code
    // together with a search, or neither of them, is a usage error. --title alone is accepted,
    // with an empty search text.
    return options->code.isEmpty() != (options->search.isEmpty() && options->title.isEmpty());
}

int refuse(const QString &reason)
{
    TCliOutput::printError(QStringLiteral("vidorama-cli: ") + reason);
    return TCliCommands::Refused;
}

} // namespace

namespace TLookupCli {

int run(const QStringList &words, const TConfiguration &settings)
{
    Options options;
    if (!readOptions(words, &options))
        return usage();

    // The command line never asks a question, so the desktop keyring (which may ask to be
    // unlocked) is left alone: the file and the environment give the secret key and the token.
    const TLookupConfiguration configuration = TLookupConfiguration::load();
    TAmazonWebService service(configuration);
    service.WebSite = options.site;
    service.MainCurrency = options.currency;
    service.LastRates = settings.LastRates;
    service.Http->setProxy(TProxySettings::fromConfiguration(settings));
    service.Http->setTimeoutSeconds(options.timeoutSeconds);
    // Both HTTP clients of the service get the same timeout, so no request can outlast the one
    // given.
    service.IeHttp->setTimeoutSeconds(options.timeoutSeconds);
    if (!options.xmlFolder.isEmpty()) {
        service.SaveXml = true;
        service.SaveXmlFolder = options.xmlFolder;
    }
    std::unique_ptr<TLookupSource> source = TLookupSources::make(options.source, configuration, service);
    // The source is given the service's HTTP client, so the proxy and timeout set above apply to
    // it too.
    source->setHttp(service.Http);
    if (!options.code.isEmpty() && !source->answersCodes()) {
        // As in the lookup window: a code goes to the source that answers codes.
        std::unique_ptr<TLookupSource> codes = TLookupSources::make(TLookupSourceKind::Service, configuration, service);
        // The refusal names the source that was asked for, then adds the service source's own
        // configuration problem.
        if (const QString problem = codes->configurationProblem(); !problem.isEmpty())
            return refuse(QStringLiteral("%1 ne recherche pas par code ; seule la source service le fait (--source "
                                         "service), et elle n'est pas configurée.\n")
                              .arg(source->name()) +
                          problem);
        source = std::move(codes);
    }
    // This check runs after any switch, so it is the source actually used that must be configured.
    if (const QString problem = source->configurationProblem(); !problem.isEmpty())
        return refuse(problem);

    // Without a code the search text and title are used; with a code, the title and search are
    // ignored. The page number goes to both.
    const bool found = options.code.isEmpty() ? source->search(options.search, options.title, options.page)
                                              : source->lookupCode(options.code, options.page);
    if (!found)
        return refuse(source->lastError().isEmpty() ? QStringLiteral("Aucun film n'a été trouvé") : source->lastError());
    TLookupSource::Items items;
    source->copyResults(items);
    for (const std::unique_ptr<TAmazonDVD> &item : items) {
        // Each film in detail, as the window shows it once chosen; a failed detail keeps the candidate.
        if (source->kind() != TLookupSourceKind::Service)
            source->details(*item);
        TCliOutput::printLine(item->ToText().toUtf8());
    }
    // This line is printed even when the source reported success with no items, giving "0 films
    // trouvés".
    TCliOutput::printLine(QByteArray::number(qulonglong(items.size())) + " films trouvés");
    return TCliCommands::Done;
}

} // namespace TLookupCli
