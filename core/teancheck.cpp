/*
 * Checks product codes as EANs by cleaning and padding the text, then comparing its last digit
 * with the weighted sum of the others.
 */
#include "teancheck.h"

namespace {

int digitValue(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

// The last character is the check digit of the others: weights 3 and 1 alternate from the
// rightmost data digit.
bool checkDigitMatches(const QString &code)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = code.size() - 2; i >= 0; --i) {
        sum += digitValue(code.at(i)) * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // For 96385074, the data digits weighted 3, 1, 3, ... from the right sum to 86, so the check
    // is (10 − 6) % 10 = 4; the outer % 10 makes a sum ending in 0 give 0, not 10.
    const int check = (10 - sum % 10) % 10;
    const QChar last = code.back();
    return last >= u'0' && last <= u'9' && digitValue(last) == check;
}

} // namespace

bool PassesEanCheck(QString &code)
{
    QString cleaned;
    cleaned.reserve(code.size());
    for (const QChar c : code) {
        if (c != u'-' && !c.isSpace())
            cleaned += c;
    }
    if (cleaned.size() == 11 || cleaned.size() == 12)
        cleaned = cleaned.rightJustified(13, u'0');
    if ((cleaned.size() != 8 && cleaned.size() != 13) || !checkDigitMatches(cleaned))
        return false;
    code = cleaned;
    return true;
}
