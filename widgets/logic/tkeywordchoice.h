#pragma once
// The keyword chooser's rules: the list of every keyword of the movie database and the changes a
// ticked or unticked word makes to the keyword text.
#include <QString>
#include <QStringList>

namespace TKeywordChoice {
// The distinct trimmed words of all the texts split at spaces, sorted; of words differing only in
// case the first met is kept.
QStringList allKeywords(const QStringList &texts);
// The trimmed space-separated words of a keyword text.
QStringList wordsOf(const QString &text);
// Ticking a word appends a space and the word unless the text already contains it anywhere; the
// result is trimmed.
QString checked(const QString &text, const QString &word);
// Unticking a word removes every occurrence of it, also inside longer words, then every double
// space; the result is trimmed.
QString unchecked(const QString &text, const QString &word);
} // namespace TKeywordChoice
