#pragma once
// A product found by the lookup service, read from one Item element of an answer: its codes, its
// title, its list price (and that price in the main currency), its package sizes (and those in the
// main units), its pictures, creators and reviews. Items are copied with Assign.
#include "tamazonenums.h"
#include "tamazonitemparts.h"

#include <QString>
#include <QStringList>

#include <vector>

class QXmlStreamReader;
class TAmazonWebService;

class TAmazonItem
{
public:
    // The service converts prices and sizes into its main currency and units; without one (nullptr)
    // they are kept as the answer gave them.
    explicit TAmazonItem(TAmazonWebService *service = nullptr);
    virtual ~TAmazonItem();
    TAmazonItem(const TAmazonItem &) = delete;
    TAmazonItem &operator=(const TAmazonItem &) = delete;

    // Copies every field of the other item this item has (a DVD copies its DVD fields only from a DVD).
    virtual void Assign(const TAmazonItem &other);
    // Reads the Item element the reader stands on (its start tag) up to its end tag, fields in
    // document order. Unknown elements are skipped; a reader error stops the reading and keeps what
    // was read.
    virtual void ReadFromXml(QXmlStreamReader &reader);
    // The fields as lines "Name : value", for the diagnostics and the command line.
    virtual QString ToText() const;

    // Removes the HTML of a review: document types, style and script blocks, tags (a line break tag
    // becomes CR LF) and a few character references; then trims.
    static QString cleanReview(const QString &content);

    TAmazonWebService *service() const { return m_service; }
    void setService(TAmazonWebService *service) { m_service = service; }

    QString asin;
    QString detailPageUrl;
    QString title;
    QString ean;
    QString binding;
    // As the answer gave it (amount in units of the currency) and converted to the main currency.
    TAmazonPrice listPrice;
    TAmazonPrice price;
    // As the answer gave them and converted to the main units.
    TAmazonPackage packageDimensions;
    TAmazonPackage mainDimensions;
    // The response group the item was asked with.
    TAmazonResponseGroup detailLevel = TAmazonResponseGroup::rgSmall;
    std::vector<TAmazonPicture> pictures;
    std::vector<TAmazonCreator> creators;
    std::vector<TAmazonReview> reviews;

    // The picture of that category; nullptr when there is none.
    const TAmazonPicture *picture(const QString &category) const;

protected:
    // The name of the identifier in ToText ("ASIN").
    virtual QString idLabel() const;
    // One child of ItemAttributes, the reader on its start tag; false when this class does not know
    // the element (the caller skips it). Subclasses read their own attributes and call this one.
    virtual bool readItemAttribute(QXmlStreamReader &reader);
    // Everything of the item read (pictures sorted out, prices and sizes converted).
    virtual void finishReading();

    TAmazonPicture &pictureOf(const QString &category);
    void readListPrice(QXmlStreamReader &reader);
    void readPackageDimensions(QXmlStreamReader &reader);

private:
    TAmazonWebService *m_service = nullptr;
};
