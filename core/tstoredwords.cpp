/*
 * Keeps the French rating and role words as UTF-8 source texts, builds each public list from them
 * once on first call, and looks up their translations under the "TStoredWords" context each time a
 * text is shown or read back. shown turns a stored word into the interface language, and stored
 * turns a user's text, French or translated, back into the French word, so the files keep one
 * spelling whatever the language.
 */
#include "tstoredwords.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or translate finds no entry and shows
// the French word.
const char *const context = "TStoredWords";

// The last entry is the undefined rating: ratings() leaves it out and undefinedRating() reads it
// by position, so it must stay last.
const char *const ratingWords[] = {QT_TRANSLATE_NOOP("TStoredWords", "Génial"),
                                   QT_TRANSLATE_NOOP("TStoredWords", "Très bien"),
                                   QT_TRANSLATE_NOOP("TStoredWords", "Bien"),
                                   QT_TRANSLATE_NOOP("TStoredWords", "Moyen"),
                                   QT_TRANSLATE_NOOP("TStoredWords", "Bof"),
                                   QT_TRANSLATE_NOOP("TStoredWords", "Nul"),
                                   QT_TRANSLATE_NOOP("TStoredWords", "Non défini")};
const char *const roleWords[] = {
    QT_TRANSLATE_NOOP("TStoredWords", "Acteur"),      QT_TRANSLATE_NOOP("TStoredWords", "Actrice"),
    QT_TRANSLATE_NOOP("TStoredWords", "Réalisateur"), QT_TRANSLATE_NOOP("TStoredWords", "Scénariste"),
    QT_TRANSLATE_NOOP("TStoredWords", "Compositeur"), QT_TRANSLATE_NOOP("TStoredWords", "Producteur")};

QStringList words(const char *const *first, const char *const *last)
{
    QStringList list;
    for (const char *const *word = first; word != last; ++word)
        list.append(QString::fromUtf8(*word));
    return list;
}

// Converts back to UTF-8 because the translation keys are the UTF-8 source texts of the tables.
QString translation(const QString &word)
{
    return QCoreApplication::translate(context, word.toUtf8().constData());
}

} // namespace

namespace TStoredWords {

const QStringList &ratings()
{
    static const QStringList list = words(std::begin(ratingWords), std::end(ratingWords) - 1);
    return list;
}

const QString &undefinedRating()
{
    static const QString word = QString::fromUtf8(ratingWords[std::size(ratingWords) - 1]);
    return word;
}

const QStringList &roles()
{
    static const QStringList list = words(std::begin(roleWords), std::end(roleWords));
    return list;
}

const QStringList &ratingsAndUndefined()
{
    static const QStringList list = words(std::begin(ratingWords), std::end(ratingWords));
    return list;
}

// The first word that matches, case ignored, decides; the text is not trimmed, so a word with a
// trailing space is shown as it is.
QString shown(const QString &stored, const QStringList &words)
{
    for (const QString &word : words) {
        if (stored.compare(word, Qt::CaseInsensitive) == 0)
            return translation(word);
    }
    return stored;
}

QString stored(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        if (text.compare(word, Qt::CaseInsensitive) == 0 || text.compare(translation(word), Qt::CaseInsensitive) == 0)
            return word;
    }
    return text;
}

} // namespace TStoredWords
