/*
 * Builds and signs the request addresses of the lookup service. url assembles the query of a
 * search or a lookup from Parameters, passes each user value through encodeValue and ends with the
 * time stamp. sign then works on the address url returned: it splits the query into parameters and
 * sorts them by byte order. It signs the GET line, the host, the path and the sorted query with
 * HMAC-SHA256 and appends the percent-encoded signature.
 */
#include "tamazonrequest.h"

#include <QStringList>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>

namespace TAmazonRequest {

namespace {

const QString path = QStringLiteral("/onca/xml");

// The plain letter of an accented Latin-1 letter; the character itself otherwise.
QChar plainLetter(QChar c)
{
    // Code points in the gaps between these ranges come back unchanged and are then
    // percent-encoded by encodeValue.
    const char16_t u = c.unicode();
    if (u >= 0xC0 && u <= 0xC5)
        return u'A';
    if (u == 0xC7)
        return u'C';
    if (u >= 0xC8 && u <= 0xCB)
        return u'E';
    if (u == 0xCC || u == 0xCE || u == 0xCF || u == 0xCD)
        return u'I';
    if (u == 0xD1)
        return u'N';
    if (u >= 0xD2 && u <= 0xD6)
        return u'O';
    if (u >= 0xD9 && u <= 0xDC)
        return u'U';
    if (u == 0xDD)
        return u'Y';
    if (u >= 0xE0 && u <= 0xE5)
        return u'a';
    if (u == 0xE7)
        return u'c';
    if (u >= 0xE8 && u <= 0xEB)
        return u'e';
    if (u >= 0xEC && u <= 0xEF)
        return u'i';
    if (u == 0xF1)
        return u'n';
    if (u >= 0xF2 && u <= 0xF6)
        return u'o';
    if (u >= 0xF9 && u <= 0xFC)
        return u'u';
    if (u == 0xFD || u == 0xFF)
        return u'y';
    return c;
}

QString groupName(TAmazonResponseGroup group)
{
    switch (group) {
    case TAmazonResponseGroup::rgSmall:
        return QStringLiteral("Small");
    case TAmazonResponseGroup::rgMedium:
        return QStringLiteral("Medium");
    case TAmazonResponseGroup::rgLarge:
        return QStringLiteral("Large");
    }
    // Reached only for a value outside the enum; the two switches below fall back the same way.
    return QStringLiteral("Small");
}

QString idTypeName(TAmazonIdType type)
{
    switch (type) {
    case TAmazonIdType::itASIN:
        return QStringLiteral("ASIN");
    case TAmazonIdType::itISBN:
        return QStringLiteral("ISBN");
    case TAmazonIdType::itSKU:
        return QStringLiteral("SKU");
    case TAmazonIdType::itUPC:
        return QStringLiteral("UPC");
    case TAmazonIdType::itEAN:
        return QStringLiteral("EAN");
    }
    return QStringLiteral("ASIN");
}

QString searchIndexName(TAmazonItemSearch index)
{
    switch (index) {
    case TAmazonItemSearch::isBooks:
        return QStringLiteral("Books");
    case TAmazonItemSearch::isMusic:
        return QStringLiteral("Music");
    case TAmazonItemSearch::isDVD:
        return QStringLiteral("DVD");
    }
    return QStringLiteral("DVD");
}

} // namespace

QString encodeValue(const QString &value)
{
    QString encoded;
    encoded.reserve(value.size() * 3);
    for (QChar c : value) {
        // Accents are removed first, so "Café's" goes out as "Cafe%20s": the letter becomes plain
        // and the apostrophe becomes a blank.
        c = plainLetter(c);
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\'') {
            encoded += QLatin1String("%20");
        } else if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
                   u == u'-' || u == u'_' || u == u'.' || u == u'~') {
            encoded += c;
        } else {
            // A lone surrogate half becomes "?" in UTF-8: no malformed bytes reach the service.
            const QByteArray bytes = QString(c).toUtf8();
            // Each UTF-8 byte becomes "%XX" in upper-case hex; "&" gives "%26", so a typed value
            // cannot start a parameter of its own.
            for (const char byte : bytes)
                encoded += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return encoded;
}

QString timestamp(const QDateTime &moment)
{
    // The colons are written already encoded, so 12:05:09 goes out as 12%3A05%3A09; sign encodes
    // any other colon in the query the same way.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddThh'%3A'mm'%3A'ss'Z'"));
}

QString url(const Parameters &parameters, const QDateTime &moment)
{
    const bool search = parameters.operation == Operation::ItemSearch;
    // A lookup by ASIN sends neither SearchIndex nor IdType; any other lookup names its id type
    // and the merchant.
    const bool byAsin = !search && parameters.idType == TAmazonIdType::itASIN;
    QString url = parameters.endpoint + QLatin1String("?Service=AWSECommerceService&Operation=") +
                  (search ? QLatin1String("ItemSearch") : QLatin1String("ItemLookup"));
    url += QLatin1String("&AWSAccessKeyId=") + encodeValue(parameters.accessKey);
    url += QLatin1String("&AssociateTag=") + encodeValue(parameters.associateTag);
    if (!byAsin)
        url += QLatin1String("&SearchIndex=") + searchIndexName(parameters.searchIndex);
    // The parameter name goes in as given; only its value is encoded.
    url += QLatin1Char('&') + parameters.name + QLatin1Char('=') + encodeValue(parameters.value);
    url += QLatin1String("&ResponseGroup=") + groupName(parameters.group);
    // Page 1 sends no page parameter; other pages go as ItemPage for a search and as OfferPage for
    // a lookup.
    if (parameters.page != 1)
        url += (search ? QLatin1String("&ItemPage=") : QLatin1String("&OfferPage=")) +
               QString::number(parameters.page);
    if (!byAsin && !search)
        url +=
            QLatin1String("&IdType=") + idTypeName(parameters.idType) + QLatin1String("&MerchantId=Amazon");
    url += QLatin1String("&Version=2011-08-01");
    // The order of parameters here does not matter for the signature, because sign sorts them.
    url += QLatin1String("&Timestamp=") + timestamp(moment);
    return url;
}

QByteArray hmacSha256Base64(const QByteArray &key, const QByteArray &text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An HMAC failure yields an empty array, which sign then appends as an empty signature.
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
              reinterpret_cast<const unsigned char *>(text.constData()), size_t(text.size()), digest,
              &length))
        return {};
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toBase64();
}

QString sign(const QString &url, const QByteArray &secretKey)
{
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    const qsizetype serviceStart = url.indexOf(path + QLatin1String("?Service="));
    // Without "://", or without "/onca/xml?Service=" after it, the address is returned unsigned.
    if (schemeEnd < 0 || serviceStart < schemeEnd)
        return url;
    const QString host = url.mid(schemeEnd + 3, serviceStart - schemeEnd - 3);
    const QString base = url.left(serviceStart + path.size());
    // The query starts after the "?". Commas, semicolons and colons are encoded so that the signed
    // text and the sent address use the same form.
    QString query = url.mid(serviceStart + path.size() + 1);
    query.replace(QLatin1Char(','), QLatin1String("%2C"));
    query.replace(QLatin1Char(';'), QLatin1String("%3B"));
    query.replace(QLatin1Char(':'), QLatin1String("%3A"));

    // A parameter starts after an "&" followed by a letter; any other "&" belongs to a value.
    QStringList parameters;
    qsizetype start = 0;
    for (qsizetype i = 0; i < query.size(); ++i) {
        // Example: "Keywords=R&2&ResponseGroup=Small" splits into "Keywords=R&2" and
        // "ResponseGroup=Small", since a digit follows the first "&".
        if (query.at(i) == QLatin1Char('&') && i + 1 < query.size() && query.at(i + 1).isLetter()) {
            parameters << query.mid(start, i - start);
            start = i + 1;
        }
    }
    parameters << query.mid(start);
    // Sorting compares UTF-8 bytes, so upper case comes before lower case: "AWSAccessKeyId" sorts
    // before "AssociateTag" because W precedes s.
    std::sort(parameters.begin(), parameters.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    const QString canonical = parameters.join(QLatin1Char('&'));

    const QString toSign =
        QLatin1String("GET\n") + host + QLatin1Char('\n') + path + QLatin1Char('\n') + canonical;
    // The Base64 characters +, = and / are percent-encoded so the signature stays one query value;
    // it goes last, after the sorted parameters.
    QString signature = QString::fromLatin1(hmacSha256Base64(secretKey, toSign.toUtf8()));
    signature.replace(QLatin1Char('+'), QLatin1String("%2B"));
    signature.replace(QLatin1Char('='), QLatin1String("%3D"));
    signature.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return base + QLatin1Char('?') + canonical + QLatin1String("&Signature=") + signature;
}

} // namespace TAmazonRequest
