/*
 * Splits keyword texts at spaces, gathers the distinct keywords while ignoring case, and adds or
 * removes one word in a keyword text.
 */
#include "tkeywordchoice.h"

#include <QSet>

#include <algorithm>

namespace TKeywordChoice {

QStringList wordsOf(const QString &text)
{
    QStringList words;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString trimmed = word.trimmed();
        // Trimming strips other whitespace, such as tabs, around a piece; a piece made only of
        // such whitespace is skipped.
        if (!trimmed.isEmpty())
            words.append(trimmed);
    }
    return words;
}

QStringList allKeywords(const QStringList &texts)
{
    QStringList keywords;
    QSet<QString> seen;
    for (const QString &text : texts) {
        for (const QString &word : wordsOf(text)) {
            // Case is ignored only for the duplicate test: "Drama" followed by "drama" keeps
            // "Drama".
            const QString key = word.toLower();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            keywords.append(word);
        }
    }
    std::sort(keywords.begin(), keywords.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    return keywords;
}

QString checked(const QString &text, const QString &word)
{
    // This is a substring test, so adding "war" to "star wars" leaves the text as it is, only
    // trimmed.
    if (word.isEmpty() || text.contains(word))
        return text.trimmed();
    return QString(text + QLatin1Char(' ') + word).trimmed();
}

QString unchecked(const QString &text, const QString &word)
{
    QString result = text;
    if (!word.isEmpty())
        result.remove(word);
    // One pass is not enough: three spaces become two after the first pass and one after the
    // second.
    while (result.contains(QLatin1String("  ")))
        result.replace(QLatin1String("  "), QLatin1String(" "));
    return result.trimmed();
}

} // namespace TKeywordChoice
