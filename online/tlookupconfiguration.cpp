/*
 * Builds the lookup configuration in layers over built-in defaults. The layers are the INI file
 * beside the program, the one in the user's settings folder, the keyring's two secrets, then
 * VIDORAMA_LOOKUP_ environment variables. Each value goes through take, so an empty or blank value
 * never erases an earlier one. The per-site arrays are indexed by the site enum's integer value,
 * and siteKey gives the same key for the file sections and the variable names. The getters then
 * derive a site's tag, its endpoint and the user-facing list of what is still missing.
 */
#include "tlookupconfiguration.h"

#include "tinifile.h"
#include "tprogramfolder.h"
#include "tsecretstore.h"
#include "tuserfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TLookupConfiguration", text);
}

const QString serviceSection = QStringLiteral("Service");
const QString hostsSection = QStringLiteral("Hosts");
const QString tagsSection = QStringLiteral("AssociateTags");
const QString accessKeyName = QStringLiteral("AccessKey");
const QString secretKeyEntry = QStringLiteral("SecretKey");
const QString ratesUrlName = QStringLiteral("RatesUrl");
const QString wikidataSection = QStringLiteral("Wikidata");
const QString tmdbSection = QStringLiteral("TMDb");
const QString addressName = QStringLiteral("Address");
const QString imageAddressName = QStringLiteral("ImageAddress");
const QString environmentPrefix = QStringLiteral("VIDORAMA_LOOKUP_");

// The sites whose host and tag are read; the loops in readFile and readEnvironment cover exactly
// these nine.
constexpr TAmazonWebSite allSites[] = {
    TAmazonWebSite::wsUS, TAmazonWebSite::wsUK, TAmazonWebSite::wsDE,
    TAmazonWebSite::wsJP, TAmazonWebSite::wsFR, TAmazonWebSite::wsCA,
    TAmazonWebSite::wsCN, TAmazonWebSite::wsES, TAmazonWebSite::wsIT,
};

// Stores the value trimmed, and only when something remains: "  x " becomes "x", while blank text
// leaves target unchanged. This lets later layers override without clearing.
void take(QString &target, const QString &value)
{
    if (!value.trimmed().isEmpty())
        target = value.trimmed();
}

// For example, "TMDB_TOKEN" reads VIDORAMA_LOOKUP_TMDB_TOKEN. An unset variable gives an empty
// string, which take ignores.
QString environment(const QString &name)
{
    return qEnvironmentVariable(qPrintable(environmentPrefix + name));
}

} // namespace

QString TLookupConfiguration::fileName()
{
    return QStringLiteral("lookup.conf");
}

QString TLookupConfiguration::secretKeyName()
{
    return QStringLiteral("LookupSecretKey");
}

QString TLookupConfiguration::tmdbTokenName()
{
    return QStringLiteral("LookupTmdbToken");
}

QString TLookupConfiguration::siteKey(TAmazonWebSite site)
{
    static const char *const keys[] = {"US", "UK", "DE", "JP", "FR", "CA", "CN", "ES", "IT"};
    // The index is the enum's integer value itself, so this table's order has to follow the enum's
    // order.
    return QString::fromLatin1(keys[int(site)]);
}

TLookupConfiguration TLookupConfiguration::load(TSecretStore *keyring)
{
    TLookupConfiguration configuration;
    // Order matters: each later read overrides the earlier one, so the settings folder's file wins
    // over the program folder's file.
    configuration.readFile(TProgramFolder::path() + fileName());
    configuration.readFile(QDir(TUserFolders::current().settingsFolder()).filePath(fileName()));
    if (keyring) {
        std::optional<QString> secret;
        QString error;
        // A failed read or an absent entry leaves the value from the files; the error text is not
        // used.
        if (keyring->read(secretKeyName(), &secret, &error) && secret)
            take(configuration.secretKey, *secret);
        // Reset so that the token check only sees what the second read puts there.
        secret.reset();
        if (keyring->read(tmdbTokenName(), &secret, &error) && secret)
            take(configuration.tmdbToken, *secret);
    }
    // Read last, so the environment overrides both files and the keyring.
    configuration.readEnvironment();
    return configuration;
}

void TLookupConfiguration::readFile(const QString &path)
{
    TIniFile file;
    // A file that cannot be loaded is skipped, leaving every value as it was.
    if (!file.load(path))
        return;
    take(accessKey, file.readString(serviceSection, accessKeyName, {}));
    take(secretKey, file.readString(serviceSection, secretKeyEntry, {}));
    take(ratesUrl, file.readString(serviceSection, ratesUrlName, {}));
    take(wikidataAddress, file.readString(wikidataSection, addressName, {}));
    take(wikidataImageAddress, file.readString(wikidataSection, imageAddressName, {}));
    take(contact, file.readString(wikidataSection, QStringLiteral("Contact"), {}));
    take(tmdbAddress, file.readString(tmdbSection, addressName, {}));
    take(tmdbImageAddress, file.readString(tmdbSection, imageAddressName, {}));
    take(tmdbToken, file.readString(tmdbSection, QStringLiteral("Token"), {}));
    for (const TAmazonWebSite site : allSites) {
        take(hosts[int(site)], file.readString(hostsSection, siteKey(site), {}));
        take(associateTags[int(site)], file.readString(tagsSection, siteKey(site), {}));
    }
}

void TLookupConfiguration::readEnvironment()
{
    take(accessKey, environment(QStringLiteral("ACCESS_KEY")));
    take(secretKey, environment(QStringLiteral("SECRET_KEY")));
    take(ratesUrl, environment(QStringLiteral("RATES_URL")));
    take(wikidataAddress, environment(QStringLiteral("WIKIDATA")));
    take(wikidataImageAddress, environment(QStringLiteral("WIKIDATA_IMAGES")));
    take(contact, environment(QStringLiteral("CONTACT")));
    take(tmdbAddress, environment(QStringLiteral("TMDB")));
    take(tmdbImageAddress, environment(QStringLiteral("TMDB_IMAGES")));
    take(tmdbToken, environment(QStringLiteral("TMDB_TOKEN")));
    for (const TAmazonWebSite site : allSites) {
        take(hosts[int(site)], environment(QStringLiteral("HOST_") + siteKey(site)));
        take(associateTags[int(site)], environment(QStringLiteral("TAG_") + siteKey(site)));
    }
}

QString TLookupConfiguration::associateTag(TAmazonWebSite site) const
{
    const QString &tag = associateTags[int(site)];
    // Only Japan and China borrow the United States tag; other sites without one stay empty, which
    // missingText then reports.
    if (tag.isEmpty() && (site == TAmazonWebSite::wsJP || site == TAmazonWebSite::wsCN))
        return associateTags[int(TAmazonWebSite::wsUS)];
    return tag;
}

QString TLookupConfiguration::endpoint(TAmazonWebSite site) const
{
    QString host = hosts[int(site)];
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (host.isEmpty())
        return {};
    if (!host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        host.prepend(QLatin1String("http://"));
    return host + QLatin1String("/onca/xml");
}

QString TLookupConfiguration::missingText(TAmazonWebSite site) const
{
    const QString key = siteKey(site);
    QStringList missing;
    // Each missing piece adds a line saying where it can be set. The tag check goes through
    // associateTag, so Japan and China count as complete when the United States tag is set.
    if (accessKey.isEmpty())
        missing << tr("la clé d'accès (AccessKey de la section [Service], ou VIDORAMA_LOOKUP_ACCESS_KEY)");
    if (secretKey.isEmpty())
        missing
            << tr("la clé secrète (SecretKey de la section [Service], l'entrée %1 du trousseau de clés, ou "
                  "VIDORAMA_LOOKUP_SECRET_KEY)")
                   .arg(secretKeyName());
    if (hosts[int(site)].isEmpty())
        missing
            << tr("l'adresse du site %1 (clé %1 de la section [Hosts], ou VIDORAMA_LOOKUP_HOST_%1)").arg(key);
    if (associateTag(site).isEmpty())
        missing << tr("l'identifiant de partenaire du site %1 (clé %1 de la section [AssociateTags], ou "
                      "VIDORAMA_LOOKUP_TAG_%1)")
                       .arg(key);
    if (missing.isEmpty())
        return {};
    // The pieces are joined as CRLF-led bullets; the remaining placeholders name the file and both
    // folders it is looked for in.
    return tr("La recherche sur Internet n'est pas configurée. Il manque :\r\n- %1\r\n\r\nRenseignez-les "
              "dans le "
              "fichier %2 placé à côté du programme (%3) ou dans le dossier de configuration (%4).")
        .arg(missing.join(QLatin1String("\r\n- ")), fileName(),
             QDir::toNativeSeparators(TProgramFolder::path()),
             QDir::toNativeSeparators(TUserFolders::current().settingsFolder()));
}
