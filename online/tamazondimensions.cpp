/*
 * Converts package dimensions between units through two constant tables. These give each unit's
 * name, its short name and its size in millimeters or grams. A unit text from an answer is matched
 * against the English names first, then the Italian and Spanish ones. convert derives one ratio
 * per group from the two sizes, rewrites every value of the group with converted, then writes the
 * main unit's name. That name reads back as the main unit, so converting an already converted
 * package changes nothing.
 */
#include "tamazondimensions.h"

#include <QLocale>

#include <cmath>

namespace TAmazonDimensions {

namespace {

struct TLengthInfo
{
    TAmazonLengthUnit unit;
    const char *name;
    const char *shortName;
    double millimeters;
};

struct TWeightInfo
{
    TAmazonWeightUnit unit;
    const char *name;
    const char *shortName;
    double grams;
};

const TLengthInfo lengths[] = {
    {TAmazonLengthUnit::mlInch, "inches", "in", 25.4},
    {TAmazonLengthUnit::mlHundredthInch, "hundredths-inches", "in/100", 0.254},
    {TAmazonLengthUnit::mlCentimeter, "centimeters", "cm", 10.0},
    {TAmazonLengthUnit::mlMillimeter, "millimeters", "mm", 1.0},
};

const TWeightInfo weights[] = {
    {TAmazonWeightUnit::mwPound, "pounds", "lb", 453.59237},
    {TAmazonWeightUnit::mwHundredthPound, "hundredths-pounds", "lb/100", 4.5359237},
    {TAmazonWeightUnit::mwKilogram, "kilograms", "kg", 1000.0},
    {TAmazonWeightUnit::mwGram, "grams", "g", 1.0},
};

// The Italian and Spanish names the service writes too.
const std::pair<const char16_t *, TAmazonLengthUnit> otherLengthNames[] = {
    {u"pollici", TAmazonLengthUnit::mlInch},
    {u"pulgada", TAmazonLengthUnit::mlInch},
    {u"centesimi pollici", TAmazonLengthUnit::mlHundredthInch},
    {u"centésimas de pulgada", TAmazonLengthUnit::mlHundredthInch},
};
const std::pair<const char16_t *, TAmazonWeightUnit> otherWeightNames[] = {
    {u"libbre", TAmazonWeightUnit::mwPound},
    {u"libra", TAmazonWeightUnit::mwPound},
    {u"centesimi libbre", TAmazonWeightUnit::mwHundredthPound},
    {u"centésimas de libra", TAmazonWeightUnit::mwHundredthPound},
};

// An unlisted unit falls back to the first entry: inches here, pounds in the weight version.
const TLengthInfo &infoOf(TAmazonLengthUnit unit)
{
    for (const TLengthInfo &info : lengths)
        if (info.unit == unit)
            return info;
    return lengths[0];
}

const TWeightInfo &infoOf(TAmazonWeightUnit unit)
{
    for (const TWeightInfo &info : weights)
        if (info.unit == unit)
            return info;
    return weights[0];
}

// The value times the ratio: above 9 a whole number, else two decimals; a value that is no number
// stays as it is.
QString converted(const QString &value, double ratio)
{
    // Blank or whitespace-only values come back exactly as given.
    if (value.trimmed().isEmpty())
        return value;
    const QLocale locale = QLocale::system();
    bool ok = false;
    // When the system locale cannot read the text, the C-style reading with "." is tried.
    double number = locale.toDouble(value.trimmed(), &ok);
    if (!ok)
        number = value.trimmed().toDouble(&ok);
    if (!ok)
        return value;
    const double result = number * ratio;
    // 12 inches to centimeters is 12 × 2.54 = 30.48, above 9, so "30"; 3 inches gives 7.62, kept
    // as "7.62". Only the two-decimal form holds a "." for the replace below.
    QString text = result > 9 ? QString::number(std::llround(result)) : QString::number(result, 'f', 2);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

} // namespace

QString name(TAmazonLengthUnit unit)
{
    return QString::fromLatin1(infoOf(unit).name);
}

QString name(TAmazonWeightUnit unit)
{
    return QString::fromLatin1(infoOf(unit).name);
}

QString shortName(TAmazonLengthUnit unit)
{
    return QString::fromLatin1(infoOf(unit).shortName);
}

QString shortName(TAmazonWeightUnit unit)
{
    return QString::fromLatin1(infoOf(unit).shortName);
}

std::optional<TAmazonLengthUnit> lengthUnit(const QString &text)
{
    // Trimmed and lowercased, so "Inches " matches; all stored names are lowercase.
    const QString lower = text.trimmed().toLower();
    for (const TLengthInfo &info : lengths)
        if (lower == QLatin1String(info.name))
            return info.unit;
    for (const auto &[other, unit] : otherLengthNames)
        if (lower == QString::fromUtf16(other))
            return unit;
    return std::nullopt;
}

std::optional<TAmazonWeightUnit> weightUnit(const QString &text)
{
    const QString lower = text.trimmed().toLower();
    for (const TWeightInfo &info : weights)
        if (lower == QLatin1String(info.name))
            return info.unit;
    for (const auto &[other, unit] : otherWeightNames)
        if (lower == QString::fromUtf16(other))
            return unit;
    return std::nullopt;
}

TAmazonPackage convert(const TAmazonPackage &package, TAmazonLengthUnit mainLength,
                       TAmazonWeightUnit mainWeight)
{
    TAmazonPackage result = package;
    if (const std::optional<TAmazonLengthUnit> from = lengthUnit(package.lengthUnit);
        from && *from != mainLength) {
        // The ratio of the unit sizes: inches to centimeters is 25.4 / 10 = 2.54.
        const double ratio = infoOf(*from).millimeters / infoOf(mainLength).millimeters;
        result.height = converted(package.height, ratio);
        result.length = converted(package.length, ratio);
        result.width = converted(package.width, ratio);
        // The unit text changes only when the group was converted; an unknown unit, or one already
        // equal to the main unit, keeps the original text.
        result.lengthUnit = name(mainLength);
    }
    if (const std::optional<TAmazonWeightUnit> from = weightUnit(package.weightUnit);
        from && *from != mainWeight) {
        // 250 hundredths of a pound to kilograms is 250 × 4.5359237 / 1000 = 1.134, written
        // "1.13".
        result.weight = converted(package.weight, infoOf(*from).grams / infoOf(mainWeight).grams);
        result.weightUnit = name(mainWeight);
    }
    return result;
}

} // namespace TAmazonDimensions
