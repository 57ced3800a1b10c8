/*
 * Turns version texts into numbers that compare in order, and byte counts into sizes for display.
 * numericValue packs major, minor, letter and patch into fixed decimal places; major and minor
 * give the separate numbers stored for the product.
 */
#include "tproductversion.h"

#include <QLocale>

namespace TProductVersion {

namespace {

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // A negative number reads as no number, so a version such as "-1.2" gives 0.
    return ok && value >= 0 ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

qint64 numericValue(const QString &version)
{
    QString text = version;
    // A beta mark becomes a dot, so "3.1 Bêta 4" reads as "3.1.4": major 3, minor 1, patch 4,
    // value 3010004.
    text.replace(QStringLiteral(" Bêta "), QStringLiteral("."));
    const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
    if (firstDot < 0)
        return 0;
    const std::optional<qint64> major = wholeNumber(text.left(firstDot));
    QString rest = text.mid(firstDot + 1);
    qint64 patch = 0;
    const qsizetype secondDot = rest.indexOf(QLatin1Char('.'));
    if (secondDot >= 0) {
        // Only two characters after the second dot are read, so the patch stays below 100 and
        // never reaches the letter's place.
        const std::optional<qint64> value = wholeNumber(rest.mid(secondDot + 1, 2));
        if (!value)
            return 0;
        patch = *value;
        rest.truncate(secondDot);
    }
    if (!major || rest.isEmpty())
        return 0;
    qint64 letter = 0;
    if (!rest.back().isDigit()) {
        // Subtracting 96 turns "a" into 1 and "z" into 26; any other trailing character gives 0.
        // E.g. "2.3b" has letter 2 and value 2030200, below "2.10" at 2100000.
        letter = rest.back().toLower().unicode() - 96;
        rest.chop(1);
        if (letter < 1 || letter > 26)
            return 0;
    }
    const std::optional<qint64> minor = wholeNumber(rest);
    if (!minor || rest.trimmed().isEmpty())
        return 0;
    return *major * 1000000 + *minor * 10000 + letter * 100 + patch;
}

int major(const QString &version)
{
    const qsizetype dot = version.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : version.left(dot).trimmed().toInt();
}

int minor(const QString &version)
{
    const qsizetype dot = version.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    qsizetype end = dot + 1;
    while (end < version.size() && version[end].isDigit())
        ++end;
    // "2.3b" gives 3; "2." leaves an empty text, which gives 0.
    return version.mid(dot + 1, end - dot - 1).toInt();
}

QString sizeText(quint64 bytes)
{
    const QLocale locale;
    if (bytes == 0)
        return QStringLiteral("0");
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" o");
    if (bytes < 1024 * 1024)
        return locale.toString(double(bytes) / 1024, 'f', 1) + QStringLiteral(" Ko");
    if (bytes < 1024 * 1024 * 1024)
        return locale.toString(double(bytes) / 1048576, 'f', 1) + QStringLiteral(" Mo");
    return locale.toString(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral(" Go");
}

} // namespace TProductVersion
