#include "tlookupcli.h"

#include "tamazonwebservice.h"
#include "tclicommands.h"
#include "tclikind.h"
#include "tconfiguration.h"
#include "teancheck.h"

#include <optional>

namespace {

const char usageText[] =
    "usage: vidorama-cli lookup [--site US|UK|DE|JP|FR|CA|CN|ES|IT] [--currency EUR|USD|...] "
    "[--page N] [--xml FOLDER] [--timeout SECONDS] (--code EAN|ASIN | --search TEXT [--title TEXT])";

int usage()
{
    TCliOutput::printError(QString::fromLatin1(usageText));
    return TCliCommands::Usage;
}

std::optional<TAmazonWebSite> siteOf(const QString &key)
{
    for (int site = 0; site < TAmazonWebSiteCount; ++site)
        if (TLookupConfiguration::siteKey(TAmazonWebSite(site)).compare(key, Qt::CaseInsensitive) == 0)
            return TAmazonWebSite(site);
    return std::nullopt;
}

} // namespace

namespace TLookupCli {

int run(const QStringList &words, const TConfiguration &settings)
{
    // Options come in pairs after "lookup".
    if (words.size() % 2 != 1)
        return usage();
    QString code, search, title, xmlFolder;
    TAmazonWebSite site = TAmazonWebSite::wsFR;
    TAmazonMainCurrency currency = TAmazonMainCurrency::mcEUR;
    int page = 1;
    int timeoutSeconds = TAmazonWebService::AnswerTimeoutSeconds;
    for (qsizetype i = 1; i + 1 < words.size(); i += 2) {
        const QString &option = words.at(i);
        const QString &value = words.at(i + 1);
        if (option == QLatin1String("--code"))
            code = value.trimmed();
        else if (option == QLatin1String("--search"))
            search = value;
        else if (option == QLatin1String("--title"))
            title = value;
        else if (option == QLatin1String("--xml"))
            xmlFolder = value;
        else if (option == QLatin1String("--site")) {
            const std::optional<TAmazonWebSite> chosen = siteOf(value);
            if (!chosen)
                return usage();
            site = *chosen;
        } else if (option == QLatin1String("--currency")) {
            const std::optional<TAmazonMainCurrency> chosen = TAmazonCurrency::fromCode(value);
            if (!chosen)
                return usage();
            currency = *chosen;
        } else if (option == QLatin1String("--page")) {
            bool ok = false;
            page = value.toInt(&ok);
            if (!ok || page < 1 || page > 10)
                return usage();
        } else if (option == QLatin1String("--timeout")) {
            bool ok = false;
            timeoutSeconds = value.toInt(&ok);
            if (!ok || timeoutSeconds < 1)
                return usage();
        } else {
            return usage();
        }
    }
    if (code.isEmpty() == (search.isEmpty() && title.isEmpty()))
        return usage();

    // The command line never asks a question, so the desktop keyring (which may ask to be
    // unlocked) is left alone: the file and the environment give the secret key.
    TAmazonWebService service(TLookupConfiguration::load());
    service.WebSite = site;
    service.MainCurrency = currency;
    service.LastRates = settings.LastRates;
    service.Http->setProxy(TProxySettings::fromConfiguration(settings));
    service.Http->setTimeoutSeconds(timeoutSeconds);
    service.IeHttp->setTimeoutSeconds(timeoutSeconds);
    if (!xmlFolder.isEmpty()) {
        service.SaveXml = true;
        service.SaveXmlFolder = xmlFolder;
    }
    const QString problem = service.ConfigurationProblem();
    if (!problem.isEmpty()) {
        TCliOutput::printError(problem);
        return TCliCommands::Refused;
    }

    bool found = false;
    if (!search.isEmpty() || !title.isEmpty()) {
        found = service.SearchItems(search, title, page);
    } else {
        // As in the lookup window: a code that passes the EAN check is sent cleaned as an EAN, any
        // other as a product number, as typed.
        service.IdType = PassesEanCheck(code) ? TAmazonIdType::itEAN : TAmazonIdType::itASIN;
        found = service.LookupItem(code, page);
    }
    if (!found) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: ") + service.LastError());
        return TCliCommands::Refused;
    }
    for (const std::unique_ptr<TAmazonDVD> &item : service.Items())
        TCliOutput::printLine(item->ToText().toUtf8());
    TCliOutput::printLine(QByteArray::number(qulonglong(service.Items().size())) + " items found");
    return TCliCommands::Done;
}

} // namespace TLookupCli
