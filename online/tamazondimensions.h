#pragma once
// The unit converter of the lookup: package lengths and weights from the units the service writes
// (in English, Italian or Spanish) into the main units.
#include "tamazonenums.h"
#include "tamazonitemparts.h"

#include <QString>

#include <optional>

namespace TAmazonDimensions {

// The name the converter writes for a unit: "inches", "hundredths-inches", "centimeters",
// "millimeters"; "pounds", "hundredths-pounds", "kilograms", "grams".
QString name(TAmazonLengthUnit unit);
QString name(TAmazonWeightUnit unit);
// The short forms: "in", "in/100", "cm", "mm"; "lb", "lb/100", "kg", "g".
QString shortName(TAmazonLengthUnit unit);
QString shortName(TAmazonWeightUnit unit);
// A unit name of an answer, case ignored; nullopt for one the converter does not know.
std::optional<TAmazonLengthUnit> lengthUnit(const QString &name);
std::optional<TAmazonWeightUnit> weightUnit(const QString &name);

// The package in the main units. A group (lengths, weight) whose unit is unknown keeps its values
// and unit; a converted value above 9 is rounded to a whole number, a smaller one written with two
// decimals (the system's decimal separator); an empty value stays empty.
TAmazonPackage convert(const TAmazonPackage &package, TAmazonLengthUnit mainLength,
                       TAmazonWeightUnit mainWeight);

} // namespace TAmazonDimensions
