#pragma once
// The number of a version text, by which versions are compared: "." becomes the decimal separator
// of the user's locale and every letter "a" to "z" its two-digit place in the alphabet ("01" to
// "26"), then the text is read as a decimal number: "2.3b" gives 2.302, "2.3" 2.3 and "2.10" 2.1.
// A text that cannot be read gives Unknown.
#include <QString>

namespace TVersionNumber {
constexpr double Unknown = -1;
double of(const QString &versionText);
} // namespace TVersionNumber
