/*
 * Keeps a rate table in units per euro. The constructor fills it from the built-in rates, and
 * readRates or setRate later replace some of those rates. The static helpers map between the enum,
 * its code and its sign through one constant table. convert chains them: it finds the price's
 * currency by its code, reads the amount with the system locale, converts through euros and writes
 * the result back in that locale. readRates walks the document as a stream and changes the table
 * only after the whole document passes its checks.
 */
#include "tamazoncurrency.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>

namespace {

struct TCurrencyInfo
{
    TAmazonMainCurrency currency;
    const char *code;
    const char16_t *sign;
    // Units of the currency for one euro, until the day's rates are read.
    double builtInRate;
};

// The French franc is fixed: 1 euro = 6.55957 francs, the inverse of 0.1524490172374104.
const TCurrencyInfo currencies[] = {
    {TAmazonMainCurrency::mcEUR, "EUR", u"€", 1.0},
    {TAmazonMainCurrency::mcUSD, "USD", u"$", 1.3325},
    {TAmazonMainCurrency::mcJPY, "JPY", u"¥", 155.62},
    {TAmazonMainCurrency::mcGBP, "GBP", u"£", 0.6842},
    {TAmazonMainCurrency::mcCND, "CND", u"$CA", 1.5637},
    {TAmazonMainCurrency::mcFRF, "FRF", u"F", 1.0 / 0.1524490172374104},
    {TAmazonMainCurrency::mcCNY, "CNY", u"Ұ", 8.7698},
};

// Linear search of the table; a currency absent from it falls back to the first entry, EUR.
const TCurrencyInfo &infoOf(TAmazonMainCurrency currency)
{
    for (const TCurrencyInfo &info : currencies)
        if (info.currency == currency)
            return info;
    return currencies[0];
}

// The currencies whose rate the reference-rate document gives, by their code in it.
const std::pair<const char *, TAmazonMainCurrency> refreshed[] = {
    {"USD", TAmazonMainCurrency::mcUSD}, {"JPY", TAmazonMainCurrency::mcJPY},
    {"GBP", TAmazonMainCurrency::mcGBP}, {"CAD", TAmazonMainCurrency::mcCND},
    {"CNY", TAmazonMainCurrency::mcCNY},
};

} // namespace

TAmazonCurrency::TAmazonCurrency()
{
    // Every table currency gets a rate here, so rate()'s at() finds it; EUR stays 1.0 because
    // readRates never lists it.
    for (const TCurrencyInfo &info : currencies)
        m_rates[info.currency] = info.builtInRate;
}

QString TAmazonCurrency::code(TAmazonMainCurrency currency)
{
    return QString::fromLatin1(infoOf(currency).code);
}

QString TAmazonCurrency::sign(TAmazonMainCurrency currency)
{
    return QString::fromUtf16(infoOf(currency).sign);
}

std::optional<TAmazonMainCurrency> TAmazonCurrency::fromCode(const QString &code)
{
    const QString upper = code.trimmed().toUpper();
    // The document's "CAD" maps to the enum whose own code is "CND"; "CND" itself is matched by
    // the loop.
    if (upper == QLatin1String("CAD"))
        return TAmazonMainCurrency::mcCND;
    for (const TCurrencyInfo &info : currencies)
        if (upper == QLatin1String(info.code))
            return info.currency;
    return std::nullopt;
}

std::optional<TAmazonMainCurrency> TAmazonCurrency::fromSign(const QString &sign)
{
    const QString text = sign.trimmed();
    // Both aliases are checked before the table, which lists "$" for USD and "$CA" for the
    // Canadian dollar.
    if (text == QLatin1String("$US"))
        return TAmazonMainCurrency::mcUSD;
    if (text == QLatin1String("C$"))
        return TAmazonMainCurrency::mcCND;
    for (const TCurrencyInfo &info : currencies)
        if (text == QString::fromUtf16(info.sign))
            return info.currency;
    return std::nullopt;
}

double TAmazonCurrency::rate(TAmazonMainCurrency currency) const
{
    return m_rates.at(currency);
}

void TAmazonCurrency::setRate(TAmazonMainCurrency currency, double unitsPerEuro)
{
    // Zero, negative, NaN and infinite rates are ignored and the previous rate stays, since
    // convertAmount divides by it.
    if (unitsPerEuro > 0 && std::isfinite(unitsPerEuro))
        m_rates[currency] = unitsPerEuro;
}

bool TAmazonCurrency::readRates(const QByteArray &document)
{
    // The document: a root holding a Cube that holds one Cube (the day's), whose Cube children carry
    // "currency" and "rate" attributes. Rates are written with "." whatever the locale.
    QXmlStreamReader reader(document);
    std::map<TAmazonMainCurrency, double> found;
    // depth counts open elements: 1 is the root, 2 the outer Cube, 3 a day Cube, 4 a rate Cube.
    int depth = 0;
    bool inOuterCube = false; // root > Cube
    bool inDayCube = false;   // root > Cube > Cube
    int outerCubeChildren = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The document has no reason to declare anything; entities are never expanded.
        if (token == QXmlStreamReader::DTD)
            return false;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const bool cube = reader.name() == QLatin1String("Cube");
            if (depth == 2 && cube)
                inOuterCube = true;
            else if (depth == 3 && inOuterCube)
                inDayCube = cube && ++outerCubeChildren == 1;
            else if (depth == 4 && inDayCube) {
                const QXmlStreamAttributes attributes = reader.attributes();
                const QString currency = attributes.value(QLatin1String("currency")).toString();
                bool ok = false;
                // A missing or unreadable rate leaves ok false and the entry is skipped; a
                // currency absent from refreshed is ignored.
                const double value = attributes.value(QLatin1String("rate")).toDouble(&ok);
                for (const auto &[name, which] : refreshed)
                    if (ok && value > 0 && std::isfinite(value) && currency == QLatin1String(name))
                        found[which] = value;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Closing the outer Cube (depth 2) or a day Cube (depth 3) clears its flag before
            // depth drops.
            if (depth == 2)
                inOuterCube = false;
            if (depth == 3)
                inDayCube = false;
            --depth;
        }
    }
    // Only the document of one day: a history of several days would give old rates.
    if (reader.hasError() || outerCubeChildren != 1)
        return false;
    // found is applied only here, so a rejected document leaves m_rates untouched.
    if (found.empty())
        return false;
    for (const auto &[which, value] : found)
        m_rates[which] = value;
    m_ratesLoaded = true;
    return true;
}

std::optional<TAmazonMainCurrency> TAmazonCurrency::fromCodeOrSign(const QString &text)
{
    const std::optional<TAmazonMainCurrency> byCode = fromCode(text);
    // A matching code wins over a matching sign.
    return byCode ? byCode : fromSign(text);
}

double TAmazonCurrency::convertAmount(double amount, TAmazonMainCurrency from, TAmazonMainCurrency to) const
{
    // Converts through euros: with the built-in rates, 1.3325 USD is 1 euro, which is 155.62 JPY.
    return amount / rate(from) * rate(to);
}

TAmazonPrice TAmazonCurrency::convert(const TAmazonPrice &price, TAmazonMainCurrency main) const
{
    // Only codes are recognised here, not signs.
    const std::optional<TAmazonMainCurrency> from = fromCode(price.currency);
    if (!from || *from == main)
        return price;
    const QLocale locale = QLocale::system();
    bool ok = false;
    const double amount = locale.toDouble(price.amount, &ok);
    if (!ok)
        return price;
    TAmazonPrice converted;
    converted.currency = code(main);
    // With the built-in rates, "10" USD to EUR gives 10 / 1.3325 = 7.5047, written "7.50", then
    // "7,50" under a locale whose decimal point is a comma.
    converted.amount = QString::number(convertAmount(amount, *from, main), 'f', 2);
    converted.amount.replace(QLatin1Char('.'), locale.decimalPoint());
    return converted;
}
