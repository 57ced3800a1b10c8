#pragma once
// A product of the web lookup as the user sees and corrects it: the DVD item with the director's
// names, the cast, the audio tracks, the subtitles and the pictures downloaded into the cache
// folder. The lookup window keeps one per product code within a search, so that going back to a
// product shows the user's corrections; the products chosen become movies.
#include "tamazondvd.h"
#include "tlookupcompletion.h"
#include "tmovieartistentry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TConfiguration;
class TMovie;

class TCacheMovie : public TAmazonDVD
{
public:
    explicit TCacheMovie(TAmazonWebService *service = nullptr);

    void Assign(const TAmazonItem &other) override;

    // The names of the artist database's artist of that display name; nothing when there is none.
    using ArtistFinder = std::function<std::optional<TMovieArtistEntry>(const QString &displayName)>;
    // Downloads an address into a file created anew; false (and no file) on failure.
    using Download = std::function<bool(const QString &url, const QString &targetFile, QString *error)>;

    // The director's names, the cast, the audio tracks and the subtitles worked out from the item,
    // as the window first shows a product it has not shown before.
    void workOut(const ArtistFinder &findArtist);
    // The package length "x" width in the main unit; empty unless both are known.
    QString packageDimensions() const;
    // The review shown in the comment box; nullptr when the product has none.
    const TAmazonReview *currentReview() const;
    bool hasPictureSets() const;
    // Each picture set, from the last to the first, in its largest size into the cache folder under
    // the last part of its address; a file already there is not downloaded again and a failed
    // download is skipped. The local paths replace the picture list.
    void downloadPictures(const QString &cacheFolder, const Download &download);

    // The fields the product gives a movie under the settings' switches, single-line texts on one
    // line; the price in the currency of that sign (also the quote's currency when asked).
    TLookupCompletion completion(const TConfiguration &settings, const QString &currencySign,
                                 bool withQuoteCurrency) const;
    // A new movie's fields: the completion with the quote's currency, at the database's default
    // location.
    void writeTo(TMovie &movie, const TConfiguration &settings, const QString &currencySign) const;

    QString directorLastName;
    QString directorFirstName;
    QString directorNickName;
    QString dimensionsText;
    QStringList castLastNames;
    QStringList castFirstNames;
    QStringList castNickNames;
    QStringList castRoles;
    QStringList castCharacters;
    QStringList audioLanguages;
    QStringList audioFormats;
    QStringList subtitles;
    QStringList localPictures;
    // The director text of the product when it was split into two names; empty otherwise.
    QString fullDirectorName;
    int reviewIndex = 0;
    // Among the user's choices (add mode).
    bool selected = false;
    // The window showed the product and saved its fields back at least once.
    bool visited = false;

private:
    void addCreator(const TAmazonCreator &creator, const ArtistFinder &findArtist);
};
