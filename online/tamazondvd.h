#pragma once
// A DVD product: the item with its director, formats, picture and disc details, studio, years and
// languages. The film sources fill the same record, with the film's own fields besides (original
// title, genres, countries, summary, its film codes); asin then holds the source's identifier.
#include "tamazonitem.h"

class TAmazonDVD : public TAmazonItem
{
public:
    explicit TAmazonDVD(TAmazonWebService *service = nullptr);

    void Assign(const TAmazonItem &other) override;
    QString ToText() const override;

    // The text a product naming more than one director gives as its director.
    static QString several();

    // The first director's name, or "Several" when the product names more than one.
    QString director;
    QStringList formats;
    QString aspectRatio;
    QString pictureFormat;
    QString regionCode;
    QString audienceRating;
    // The value, a blank and the unit ("120 minutes"); the value alone when the answer gave no unit.
    QString runningTime;
    // Number of discs.
    QString numberOfItems;
    QString dvdLayers;
    QString dvdSides;
    QString studio;
    // The first four characters of the dates: the years.
    QString releaseYear;
    QString theatricalReleaseYear;
    // One entry per language name and type.
    std::vector<TAmazonLanguage> languages;

    // The film source that gave the record ("Wikidata", "TMDb"); empty for the product service.
    QString sourceName;
    QString originalTitle;
    // In the catalogue's words: genres as categories, countries as nationalities ("États-Unis").
    QStringList genres;
    QStringList countries;
    QString summary;
    QString imdbId;
    QString tmdbId;

protected:
    QString idLabel() const override;
    bool readItemAttribute(QXmlStreamReader &reader) override;

private:
    void addDirector(const QString &name);
    void addActor(const QString &name);
    void readLanguages(QXmlStreamReader &reader);
};
