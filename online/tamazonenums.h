#pragma once
// The choices of the product lookup: the site asked, the product family, the detail level of the
// answers, and the currency and units the prices and package sizes are converted into.

enum class TAmazonWebSite
{
    wsUS,
    wsUK,
    wsDE,
    wsJP,
    wsFR,
    wsCA,
    wsCN,
    wsES,
    wsIT
};
inline constexpr int TAmazonWebSiteCount = 9;

enum class TAmazonItemSearch
{
    isBooks,
    isMusic,
    isDVD
};

// The response group: how much the service tells of each product.
enum class TAmazonResponseGroup
{
    rgSmall,
    rgMedium,
    rgLarge
};

enum class TAmazonMainCurrency
{
    mcUSD,
    mcJPY,
    mcGBP,
    mcEUR,
    mcCND,
    mcFRF,
    mcCNY
};

enum class TAmazonLengthUnit
{
    mlInch,
    mlHundredthInch,
    mlCentimeter,
    mlMillimeter
};

enum class TAmazonWeightUnit
{
    mwPound,
    mwHundredthPound,
    mwKilogram,
    mwGram
};

// The kind of code a lookup gives.
enum class TAmazonIdType
{
    itASIN,
    itISBN,
    itSKU,
    itUPC,
    itEAN
};
