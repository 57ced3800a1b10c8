#pragma once
// The picture files of the movies: storing the covers the web lookup downloaded into the
// pictures folder under names built from the movie, the picture-check view, and the commands
// that repair, delete, move and convert picture links.
#include "tlinkrepair.h"

#include <QString>

class TCatalogueServices;
class TConfiguration;
class TMovie;
class TMovieCollection;
class TUserPrompts;

class TMoviePictures
{
public:
    struct Counters
    {
        int converted = 0;
        int failed = 0;
        int alreadyRight = 0;
    };

    TMoviePictures(TConfiguration &settings, TUserPrompts &prompts, TMovieCollection &movies,
                   TCatalogueServices &services);

    // Where a picture goes when it is put at the wanted path: that path when it is free; the file
    // found there when it is the picture itself or holds the same bytes; otherwise the wanted path
    // with " #2", " #3"... before its extension, never a different picture of the same name.
    struct Place
    {
        enum class Kind { Free, SameFile, SameContent };
        QString path;
        Kind kind = Kind::Free;
    };
    static Place placeFor(const QString &picture, const QString &wanted);

    // The file name (without folder and extension) of the movie's i-th downloaded picture.
    static QString pictureName(const TMovie &movie, int index, const TConfiguration &settings);
    // Moves (or copies, keeping the source) each cached picture of the movie into the pictures
    // folder; an identical picture already there is reused.
    void storeDownloadedPictures(TMovie &movie, bool keepSource);
    // Deletes the downloaded pictures left in the cache folder, then the folder itself unless it
    // is the program folder.
    static void cleanCacheFolder(const QString &cacheFolder, const QString &programFolder);

    // The picture-check view on or off: every movie's state style is computed again.
    void showInvalidLinks(bool on);
    void repairInvalidLinks();
    // Repairs the movie pictures against the given folder; returns the counters for the report.
    TLinkCounters repairAgainst(const QString &folder, int &alreadyValid);
    // The report of a repair: fixed, not fixed and already valid counts.
    void reportRepair(const TLinkCounters &counters, int alreadyValid);
    void deleteInvalidLinks();
    void deleteAllLinks();
    // False when the user cancels (the options dialog then stays open).
    bool movePictures(const QString &oldFolder, const QString &newFolder, bool perDatabase);
    // Rewrites every picture path as relative (LinksStorage 1) or absolute (0).
    Counters convertLinkStorage(int linksStorage);
    // One stored picture path in the form of that storage, counted; unchanged when it cannot be.
    static QString convertLink(const QString &picture, int linksStorage, const QString &programFolder,
                               Counters &counters);

private:
    void afterBulkChange();

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TMovieCollection &m_movies;
    TCatalogueServices &m_services;
};
