#pragma once
// The request addresses of the lookup service: the parameters of a search or a lookup, their
// encoding, the time stamp, and the signature (HMAC-SHA256 of the canonical request, in Base64).
#include "tamazonenums.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace TAmazonRequest {

enum class Operation
{
    ItemSearch,
    ItemLookup
};

struct Parameters
{
    Operation operation = Operation::ItemSearch;
    // "http://host/onca/xml" (or https).
    QString endpoint;
    QString accessKey;
    QString associateTag;
    // "Keywords" for a search, "ItemId" for a lookup, and its value as the user typed it.
    QString name;
    QString value;
    TAmazonResponseGroup group = TAmazonResponseGroup::rgSmall;
    int page = 1;
    TAmazonIdType idType = TAmazonIdType::itASIN;
    TAmazonItemSearch searchIndex = TAmazonItemSearch::isDVD;
};

// A parameter value as sent: blanks and apostrophes become "%20", accented Latin letters lose their
// accents, and every other character but letters, digits and "-_.~" is percent-encoded (UTF-8), so
// that nothing typed can add a parameter to the request.
QString encodeValue(const QString &value);
// "yyyy-mm-ddThh%3Ann%3AssZ" of the moment in UTC.
QString timestamp(const QDateTime &moment);
// The unsigned address, the time stamp of the moment appended.
QString url(const Parameters &parameters, const QDateTime &moment);
// The address with its parameters sorted and the signature appended; the address unchanged when it
// is not of the service's form.
QString sign(const QString &url, const QByteArray &secretKey);
// Base64 of HMAC-SHA256 of the text with the key, not yet encoded for the address.
QByteArray hmacSha256Base64(const QByteArray &key, const QByteArray &text);

} // namespace TAmazonRequest
