/*
 * Turns a version text into a number that orders versions: dots become the locale's decimal point,
 * letters their two-digit alphabet place, and the result is parsed with that same locale.
 */
#include "tversionnumber.h"

#include <QLocale>

namespace TVersionNumber {

double of(const QString &versionText)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    QString digits;
    for (const QChar c : versionText.toLower()) {
        if (c == QLatin1Char('.'))
            digits += locale.decimalPoint();
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            digits += QStringLiteral("%1").arg(c.unicode() - 'a' + 1, 2, 10, QLatin1Char('0'));
        else
            digits += c;
    }
    bool ok = false;
    const double number = locale.toDouble(digits, &ok);
    return ok ? number : Unknown;
}

} // namespace TVersionNumber
