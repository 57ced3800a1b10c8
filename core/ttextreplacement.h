#pragma once
// "Remplacer du texte": replaces a text in chosen fields of the movies or of the artists, list
// fields entry by entry, whole values or every occurrence inside them, with or without case,
// after a question for each match until the user answers All (or Cancel, which stops).
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TArtist;
class TMovie;
class TUserPrompts;

struct TReplaceRequest
{
    enum class Target
    {
        Movies,
        Artists
    };
    QString search;
    QString replacement;
    Target target = Target::Movies;
    // An entry of movieFields() or artistFields(); the last entry ("Tous") takes every field.
    int field = 0;
    bool confirm = true;
    bool partial = false;
    bool ignoreCase = false;
};

class TTextReplacement
{
public:
    explicit TTextReplacement(TUserPrompts &prompts) : m_prompts(prompts) {}

    // The choices of the dialog's field lists, "Tous" last.
    static QStringList movieFields();
    static QStringList artistFields();

    // Replaces in the records in order, advancing the progress; returns how many values were
    // replaced. A Cancel answer stops at once: the values already replaced keep their results.
    int replaceInMovies(const QList<TMovie *> &movies, const TReplaceRequest &request);
    int replaceInArtists(const QList<TArtist *> &artists, const TReplaceRequest &request);

    // The value after the replacement, or nothing when it does not match.
    static std::optional<QString> replaced(const QString &value, const QString &search, const QString &replacement,
                                           bool partial, bool ignoreCase);
    // "Nombre d'occurrences remplacées : %d".
    static QString reportText(int count);

private:
    enum class Answer
    {
        Replace,
        Keep,
        Stop
    };
    Answer confirm(const QString &wording, const QString &owner, bool movie);

    TUserPrompts &m_prompts;
    bool m_all = false;
    bool m_stopped = false;
};
