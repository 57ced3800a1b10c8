#include "tformat.h"

#include <QCoreApplication>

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

QString DeleteQuestion(qsizetype count, const QString &pluralWord, const QString &recordName)
{
    if (count != 1)
        return FormatText(QCoreApplication::translate("TDatabase", "Souhaitez-vous effacer les %d entrées de la base des %s ?"),
                          {QString::number(count), pluralWord});
    QString question =
        FormatText(QCoreApplication::translate("TDatabase", "Souhaitez-vous effacer cette entrée de la base des %s ?"),
                   {pluralWord});
    if (!recordName.trimmed().isEmpty())
        question += QStringLiteral("\r\n\r\n") + recordName.trimmed();
    return question;
}
