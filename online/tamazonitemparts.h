#pragma once
// The small value records a looked-up product is made of: its pictures, creators, reviews,
// languages, prices and package dimensions.
#include <QString>

// One picture set of a product: the category ("default", "primary", "variant"...) and the address
// of each size; a size the answer did not give is empty.
struct TAmazonPicture
{
    QString category;
    QString swatchUrl;
    QString smallUrl;
    QString mediumUrl;
    QString largeUrl;

    bool operator==(const TAmazonPicture &) const = default;
};

// A person of the product and what he did ("Actor", "Director", "Producer"...); the film sources
// also give the character an actor plays.
struct TAmazonCreator
{
    QString name;
    QString role;
    QString character;

    bool operator==(const TAmazonCreator &) const = default;
};

// An editorial review; the content is cleaned of its HTML when read.
struct TAmazonReview
{
    QString source;
    QString content;

    bool operator==(const TAmazonReview &) const = default;
};

// A language of the product: its name, its type ("Original", "Sous-titres", "Subtitled"...) and the
// audio format of a sound track ("Dolby Digital 5.1", "Unknown"...).
struct TAmazonLanguage
{
    QString name;
    QString type;
    QString audioFormat;

    bool operator==(const TAmazonLanguage &) const = default;
};

// A price: the amount written with the decimal separator of the system and the currency code
// ("EUR", "USD"...). Both are empty when the answer gave no price.
struct TAmazonPrice
{
    QString amount;
    QString currency;

    bool operator==(const TAmazonPrice &) const = default;
};

// The package: three lengths in one unit and a weight in another, each value as a text (empty
// when the answer did not give it); unit names as the service writes them ("inches", "pounds") or
// as the converter writes the main units ("millimeters", "grams").
struct TAmazonPackage
{
    QString height;
    QString length;
    QString width;
    QString lengthUnit;
    QString weight;
    QString weightUnit;

    bool operator==(const TAmazonPackage &) const = default;
};
