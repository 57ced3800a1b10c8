/*
 * FormatText walks the format once, putting the values in order at each "%s" or "%d" and turning
 * "%%" into one "%"; DeleteQuestion builds the deletion question with it and appends the record
 * names.
 */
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
                // A place with no value left is dropped: "%s and %s" with only "a" gives "a and ".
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
        // A lone trailing "%" or one before another letter, as in "%x", is copied as it is.
        result += c;
    }
    return result;
}

QString DeleteQuestion(const QString &pluralWord, const QStringList &recordNames)
{
    const qsizetype count = recordNames.size();
    QString question =
        count != 1
            ? FormatText(QCoreApplication::translate("TDatabase", "Souhaitez-vous effacer les %d entrées de la base des %s ?"),
                         {QString::number(count), pluralWord})
            : FormatText(QCoreApplication::translate("TDatabase", "Souhaitez-vous effacer cette entrée de la base des %s ?"),
                         {pluralWord});
    // The user sees what goes: the first ten records by name, then how many more.
    const qsizetype named = 10;
    QStringList lines;
    for (qsizetype i = 0; i < count && i < named; ++i) {
        // Blank names are skipped yet use one of the ten places, so fewer than ten lines may show.
        if (const QString name = recordNames.at(i).trimmed(); !name.isEmpty())
            lines.append(name);
    }
    // With 13 records, ten are looked at and this line says 3 others.
    if (count > named)
        lines.append(QCoreApplication::translate("TDatabase", "... et %1 autres").arg(count - named));
    if (!lines.isEmpty())
        question += QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n"));
    return question;
}
