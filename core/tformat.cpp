#include "tformat.h"

QString FormatText(const QString &format, const QStringList &values)
{
    QString result;
    result.reserve(format.size() + 64);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar kind = format.at(i + 1);
            if (kind == QLatin1Char('s') || kind == QLatin1Char('d')) {
                if (next < values.size())
                    result += values.at(next);
                ++next;
                ++i;
                continue;
            }
            if (kind == QLatin1Char('%')) {
                result += c;
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}
