#pragma once
// The artist, language and subtitle groups of the movie editor: its working copies of a movie's
// eight lists (the five artist lists and the two language lists kept parallel), the box lines
// that show them, and the marks of the groups that differ among movies edited together and have
// not been touched.
#include "tmovieartistentry.h"

#include <QList>
#include <QString>
#include <QStringList>

class TConfiguration;
class TMovie;

struct TMovieLanguageEntry
{
    QString language, format;
    bool operator==(const TMovieLanguageEntry &) const = default;
};

class TMovieEditLists
{
public:
    enum class Group { Artists, Languages, Subtitles };

    // Takes the movie's lists. A group whose only entry holds "..." stands for lists that differ:
    // it is marked and left empty.
    void load(const TMovie &movie);
    // No entries and no marks (a new movie).
    void clear();

    int count(Group group) const;
    bool isMixed(Group group) const;
    // The lines of a group's box, one per entry.
    QStringList lines(Group group, const TConfiguration &settings) const;

    // Adding clears the group's mark, and appends the entry when it has a name (a language, a
    // subtitle) and its line is not in the box yet; true when it was appended.
    bool addArtist(const TMovieArtistEntry &entry, const TConfiguration &settings);
    bool addLanguage(const TMovieLanguageEntry &entry, const TConfiguration &settings);
    bool addSubtitle(const QString &subtitle, const TConfiguration &settings);
    // Replacing an entry under the same conditions; the mark stays.
    bool replaceArtist(int i, const TMovieArtistEntry &entry, const TConfiguration &settings);
    bool replaceLanguage(int i, const TMovieLanguageEntry &entry, const TConfiguration &settings);
    bool replaceSubtitle(int i, const QString &subtitle, const TConfiguration &settings);

    void remove(Group group, int i);
    // Moves entry i one place; false when it cannot move that way.
    bool moveUp(Group group, int i);
    bool moveDown(Group group, int i);
    // "Effacer tout": the group empty and no longer marked, so that it is written to every movie.
    void deleteAll(Group group);

    // Writes the groups into the movie; a marked group is left as the movie has it.
    void writeTo(TMovie &movie) const;

    QList<TMovieArtistEntry> artists;
    QList<TMovieLanguageEntry> languages;
    QStringList subtitles;
    bool artistsMixed = false;
    bool languagesMixed = false;
    bool subtitlesMixed = false;

private:
    bool &mixedMark(Group group);
    template <typename T>
    static bool move(QList<T> &list, int from, int to);
};
