#pragma once
// The operations of the artist database: load and save, add, modify (with the merged view of the
// selection and the renaming carried into the movies), delete, delete all, purge, automatic
// creation from movies, the picture-link commands, the highlight modes and the statistics.
// Every question goes through the prompts; the loans and the grids are reached through the
// services.
#include "tartistfile.h"
#include "tartistservices.h"
#include "tlinkrepair.h"

#include <QList>
#include <memory>

class TArtist;
class TArtistCollection;
class TArtistMoviesCollection;
class TConfiguration;
class TMovie;
class TMovieCollection;
class TUserPrompts;

class TArtistDatabase
{
public:
    TArtistDatabase(TConfiguration &settings, TUserPrompts &prompts, TArtistCollection &artists,
                    TArtistMoviesCollection &artistMovies, TMovieCollection &movies, TArtistServices &services);

    // Reads the artist file into the empty collection when the artist database is on; a missing
    // file leaves it empty without a word. Reports the link repairs, then refills the grid.
    TArtistFile::ReadStatus load();
    // Writes the artist file when the artist database is on and its folder is writable; false
    // when nothing was written (a failed write is reported).
    bool save();
    // Composes every display name again (the name settings changed).
    void recomputeDisplayNames();

    // The edit dialog's titles.
    static QString addTitle();
    static QString editTitle(int artistCount);
    // The working artist of the edit dialog for the selection: the first artist, with every value
    // that differs among the selected ones mixed.
    std::unique_ptr<TArtist> mergedView(const QList<TArtist *> &selected) const;
    // Asked before the colour button changes the style of several artists whose styles differ;
    // false when the user declined.
    bool confirmStyleChange(const TArtist &working, int artistCount);
    // The checks of the edit dialog on OK: false after an error box, and the dialog stays open.
    bool checkEdit(const TArtist &edited);

    // A new artist from the edit dialog's values.
    TArtist *add(const TArtist &edited);
    // The selected artists take the edited values, except those left mixed: a "..." text, a grey
    // role, a style still mixed, a picture or link panel still in its mixed state.
    void modify(const QList<TArtist *> &selected, const TArtist &edited, bool picturesMixed, bool linksMixed);
    void deleteArtists(const QList<TArtist *> &selected);
    void deleteAll();
    // Deletes every artist without a question (an import that starts by emptying the database).
    void clearAll();
    // Removes the artists without dates, places, nationality, custom field, comments or picture;
    // returns how many went.
    int purge();

    // The movie's director and artists added to the database or completed; the grid is refilled
    // when asked (a caller that runs it for many movies refills once at the end).
    void createFromMovie(const TMovie &movie, bool refill = true);
    // Every movie of the open database through createFromMovie.
    void fillFromMovies();

    void repairPictureLinks();
    // Repairs the artist pictures against the folder; counts what was already valid.
    TLinkCounters repairPicturesAgainst(const QString &folder, int &alreadyValid);
    void deleteInvalidPictureLinks();
    void deleteAllPictureLinks();
    // Moves the pictures to the artist pictures folder chosen in the options; false when the
    // user cancelled (the options dialog then stays open).
    bool movePictures(const QString &oldFolder, const QString &newFolder);

    // 0 none, 1 bad picture links, 2 artists without movie; the state styles follow.
    void setHighlightMode(int mode);

    TArtist *findByDisplayName(const QString &name) const;
    int countByRole(int code) const;
    int countWithoutMovie() const;

private:
    void addOrComplete(const QString &lastName, const QString &firstName, const QString &nickName, int roleCode);
    bool creationOn(int roleCode) const;
    bool given(const QString &name) const;
    void carryRename(const QString &oldLast, const QString &oldFirst, const QString &oldNick,
                     const TArtist &artist);
    void reportDeleted(int count);
    QList<TArtist *> unique(const QList<TArtist *> &selected) const;

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TArtistCollection &m_artists;
    TArtistMoviesCollection &m_artistMovies;
    TMovieCollection &m_movies;
    TArtistServices &m_services;
    // The last load did not read the whole file: the next save keeps a copy of it first, and
    // an unreadable file is not replaced by an empty database.
    TArtistFile::ReadStatus m_loadStatus = TArtistFile::ReadStatus::Complete;
};
