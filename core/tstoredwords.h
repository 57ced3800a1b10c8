#pragma once
// Words the program writes in its files in French whatever the language of the interface (the
// rating scale, the artists' roles), and the text a user reads for each: a list offers the
// translations, and what it hands back for storing is the French word.
#include <QString>
#include <QStringList>

namespace TStoredWords {

// "Génial" down to "Nul".
const QStringList &ratings();
// "Non défini", the last item of the rating lists.
const QString &undefinedRating();
// The words and "Non défini".
const QStringList &ratingsAndUndefined();
// The roles a movie's artist entry offers ("Acteur", "Actrice", "Réalisateur"...).
const QStringList &roles();

// The text shown for a stored word of the list: its translation; any other text as it is.
QString shown(const QString &stored, const QStringList &words);
// The word of the list that a text stands for, when it is that word or its translation (case
// ignored); any other text as it is.
QString stored(const QString &text, const QStringList &words);

} // namespace TStoredWords
