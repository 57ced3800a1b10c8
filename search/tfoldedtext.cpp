#include "tfoldedtext.h"

#include "ttexthelpers.h"

QString filterForm(const QString &text)
{
    return FoldAccents(text.toLower());
}

QStringList filterWords(const QString &text)
{
    return SplitWords(filterForm(text), true);
}

bool wordsMatch(const QStringList &words, QStringView folded, bool all)
{
    for (const QString &word : words) {
        const bool found = folded.contains(word);
        if (found != all)
            return found;
    }
    return all;
}
