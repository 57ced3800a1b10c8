/*
 * Reads a product from one Item element of the lookup answer and writes it back out as text.
 * ReadFromXml walks the element's children in document order: it hands each ItemAttributes child
 * to the virtual readItemAttribute, so subclasses take their own fields first. It gathers pictures
 * by category through pictureOf, cleans review HTML with cleanReview, and ends with finishReading.
 * The list price and package sizes are kept as given and also converted, through the service when
 * there is one, into the main currency and units. ToText lists the non-empty fields one per line,
 * under the identifier label from the virtual idLabel.
 */
#include "tamazonitem.h"

#include "tamazondimensions.h"
#include "tamazonwebservice.h"

#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Category given to the SmallImage, MediumImage and LargeImage elements found directly under Item,
// outside any ImageSet; finishReading may drop that picture again.
const QString defaultCategory = QStringLiteral("default");

// Text of the current element with any child elements left out, then trimmed; afterwards the
// reader stands on the element's end tag, so attributes must be read before calling this.
QString text(QXmlStreamReader &reader)
{
    return reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

// The URL child of an image element, the reader on the image's start tag.
QString imageUrl(QXmlStreamReader &reader)
{
    // Empty when the image has no URL child; with several, the last one wins. Reading stops at the
    // image's end tag.
    QString url;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("URL"))
            url = text(reader);
        else
            reader.skipCurrentElement();
    }
    return url;
}

void setSize(TAmazonPicture &picture, QStringView size, const QString &url)
{
    // A size name other than the four listed leaves the picture unchanged.
    if (size == QLatin1String("SwatchImage"))
        picture.swatchUrl = url;
    else if (size == QLatin1String("SmallImage"))
        picture.smallUrl = url;
    else if (size == QLatin1String("MediumImage"))
        picture.mediumUrl = url;
    else if (size == QLatin1String("LargeImage"))
        picture.largeUrl = url;
}

// The four sizes an ImageSet may hold; any other child of a set is skipped.
bool isImageSize(QStringView name)
{
    return name == QLatin1String("SwatchImage") || name == QLatin1String("SmallImage") ||
           name == QLatin1String("MediumImage") || name == QLatin1String("LargeImage");
}

// An amount in hundredths ("1499") as units with the system's decimal separator ("14,99").
QString amountInUnits(const QString &hundredths)
{
    // Only a plain run of digits is converted; an empty text, a sign or a separator already
    // present returns the text unchanged.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!digits.match(hundredths).hasMatch())
        return hundredths;
    // Padding to three digits keeps at least one units digit: "5" becomes "005", giving "0" +
    // separator + "05"; "1499" stays as it is and gives "14" + separator + "99".
    const QString padded = hundredths.rightJustified(3, QLatin1Char('0'));
    return padded.left(padded.size() - 2) + QLocale::system().decimalPoint() + padded.right(2);
}

void line(QString &out, const char *name, const QString &value)
{
    // An empty value gives no line at all, so ToText lists only what was read.
    if (!value.isEmpty())
        out += QString::fromUtf8(name) + QLatin1String(" : ") + value + QLatin1Char('\n');
}

} // namespace

TAmazonItem::TAmazonItem(TAmazonWebService *service) : m_service(service) {}

TAmazonItem::~TAmazonItem() = default;

void TAmazonItem::Assign(const TAmazonItem &other)
{
    // Self-assignment returns early; the service pointer is not copied, so each item keeps
    // converting through its own service.
    if (&other == this)
        return;
    asin = other.asin;
    detailPageUrl = other.detailPageUrl;
    title = other.title;
    ean = other.ean;
    binding = other.binding;
    listPrice = other.listPrice;
    price = other.price;
    packageDimensions = other.packageDimensions;
    mainDimensions = other.mainDimensions;
    detailLevel = other.detailLevel;
    pictures = other.pictures;
    creators = other.creators;
    reviews = other.reviews;
}

const TAmazonPicture *TAmazonItem::picture(const QString &category) const
{
    // First picture with that category; pictureOf never adds a second one of the same category.
    for (const TAmazonPicture &picture : pictures)
        if (picture.category == category)
            return &picture;
    return nullptr;
}

TAmazonPicture &TAmazonItem::pictureOf(const QString &category)
{
    for (TAmazonPicture &picture : pictures)
        if (picture.category == category)
            return picture;
    // A category met for the first time gets an empty picture. The push may move the vector, so
    // the returned reference is good only until the next picture is added.
    pictures.push_back(TAmazonPicture{category, {}, {}, {}, {}});
    return pictures.back();
}

void TAmazonItem::ReadFromXml(QXmlStreamReader &reader)
{
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == QLatin1String("ASIN")) {
            asin = text(reader);
        } else if (name == QLatin1String("DetailPageURL")) {
            detailPageUrl = text(reader);
        } else if (name == QLatin1String("ItemAttributes")) {
            // Each attribute goes through the virtual readItemAttribute, so a subclass sees its
            // own elements first; anything no level knows is skipped whole.
            while (reader.readNextStartElement())
                if (!readItemAttribute(reader))
                    reader.skipCurrentElement();
        } else if (name == QLatin1String("SmallImage") || name == QLatin1String("MediumImage") ||
                   name == QLatin1String("LargeImage")) {
            // Copied into a QString before imageUrl reads on past this token. Only these three
            // sizes are taken outside an ImageSet; a SwatchImage there falls to the skip at the
            // end.
            const QString size = name.toString();
            const QString url = imageUrl(reader);
            setSize(pictureOf(defaultCategory), size, url);
        } else if (name == QLatin1String("ImageSets")) {
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("ImageSet")) {
                    reader.skipCurrentElement();
                    continue;
                }
                // An ImageSet without a Category attribute is skipped. Sets of the same category
                // merge into one picture, and a later URL for a size replaces an earlier one.
                const QString category = reader.attributes().value(QLatin1String("Category")).toString();
                if (category.isEmpty()) {
                    reader.skipCurrentElement();
                    continue;
                }
                while (reader.readNextStartElement()) {
                    if (!isImageSize(reader.name())) {
                        reader.skipCurrentElement();
                        continue;
                    }
                    const QString size = reader.name().toString();
                    const QString url = imageUrl(reader);
                    setSize(pictureOf(category), size, url);
                }
            }
        } else if (name == QLatin1String("EditorialReviews")) {
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("EditorialReview")) {
                    reader.skipCurrentElement();
                    continue;
                }
                // A review is kept even with no Source or Content child; its content is cleaned
                // only once the whole EditorialReview has been read.
                TAmazonReview review;
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String("Source"))
                        review.source = text(reader);
                    else if (reader.name() == QLatin1String("Content"))
                        review.content = text(reader);
                    else
                        reader.skipCurrentElement();
                }
                review.content = cleanReview(review.content);
                reviews.push_back(std::move(review));
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    // Runs once the Item's end tag, or a reader error, ends the loop.
    finishReading();
}

bool TAmazonItem::readItemAttribute(QXmlStreamReader &reader)
{
    const QStringView name = reader.name();
    if (name == QLatin1String("Creator")) {
        // The Role attribute is taken before text() moves the reader to the end tag. A Creator
        // with empty text is dropped; one without a role is kept with an empty role.
        const QString role = reader.attributes().value(QLatin1String("Role")).toString();
        const QString creator = text(reader);
        if (!creator.isEmpty())
            creators.push_back(TAmazonCreator{creator, role, QString()});
    } else if (name == QLatin1String("Title")) {
        title = text(reader);
    } else if (name == QLatin1String("EAN")) {
        ean = text(reader);
    } else if (name == QLatin1String("Binding")) {
        binding = text(reader);
    } else if (name == QLatin1String("ListPrice")) {
        readListPrice(reader);
    } else if (name == QLatin1String("PackageDimensions")) {
        readPackageDimensions(reader);
    } else {
        // Not known at this level: the caller skips the element.
        return false;
    }
    return true;
}

void TAmazonItem::readListPrice(QXmlStreamReader &reader)
{
    // When the service's LastRates is set, the service refreshes its rates before the price below
    // is converted.
    if (m_service && m_service->LastRates)
        m_service->RefreshRates();
    // Reset, so that a missing CurrencyCode or Amount child stays empty instead of keeping an
    // earlier price.
    listPrice = {};
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("CurrencyCode"))
            listPrice.currency = text(reader);
        else if (reader.name() == QLatin1String("Amount"))
            listPrice.amount = amountInUnits(text(reader));
        else
            reader.skipCurrentElement();
    }
    // Without a service the converted price is simply the price as given.
    price = m_service ? m_service->currency().convert(listPrice, m_service->MainCurrency) : listPrice;
}

void TAmazonItem::readPackageDimensions(QXmlStreamReader &reader)
{
    // Reset, so a dimension or unit absent from this element is empty rather than left over from
    // an earlier read.
    packageDimensions = {};
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        // Read on the start tag, before text() leaves it.
        const QString units = reader.attributes().value(QLatin1String("Units")).toString();
        QString *value = nullptr;
        if (name == QLatin1String("Height"))
            value = &packageDimensions.height;
        else if (name == QLatin1String("Length"))
            value = &packageDimensions.length;
        else if (name == QLatin1String("Width"))
            value = &packageDimensions.width;
        else if (name == QLatin1String("Weight"))
            value = &packageDimensions.weight;
        if (!value) {
            reader.skipCurrentElement();
            continue;
        }
        // Height, length and width share one unit, and the last non-empty Units among them wins;
        // an element without Units keeps the unit already set.
        QString &unit =
            name == QLatin1String("Weight") ? packageDimensions.weightUnit : packageDimensions.lengthUnit;
        if (!units.isEmpty())
            unit = units;
        *value = text(reader);
    }
    // Converted into the service's main length and weight units; without a service the sizes are
    // kept as given.
    mainDimensions = m_service ? TAmazonDimensions::convert(packageDimensions, m_service->MainLength,
                                                            m_service->MainWeight)
                               : packageDimensions;
}

void TAmazonItem::finishReading()
{
    // The default picture is dropped when a primary picture exists whose large URL is non-empty
    // and equal to the default one's, so the same image is not listed twice. Nothing reads
    // defaultPicture after the erase, which removes it from the vector.
    const TAmazonPicture *defaultPicture = picture(defaultCategory);
    const TAmazonPicture *primary = picture(QStringLiteral("primary"));
    if (defaultPicture && primary && !primary->largeUrl.isEmpty() &&
        defaultPicture->largeUrl == primary->largeUrl)
        std::erase_if(pictures,
                      [](const TAmazonPicture &picture) { return picture.category == defaultCategory; });
}

QString TAmazonItem::cleanReview(const QString &content)
{
    // Blocks and attribute values end at their first closing mark, so that text between two tags
    // is kept; line breaks inside a tag are allowed.
    static const QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression docType(QStringLiteral("<!DOCTYPE .*?>"), options);
    static const QRegularExpression style(QStringLiteral("<style \\S+>.+?</style>"), options);
    static const QRegularExpression script(
        QStringLiteral("<script(\\s+[^\\s=>]*=\\s*\"[^\"]*\")*>.+?</script>"), options);
    // Matches only the exact lowercase "<br>".
    static const QRegularExpression lineBreak(QStringLiteral("<br>"));
    static const QRegularExpression tag(QStringLiteral("</?\\w+(\\s+[^\\s=>]*=\\s*\"[^\"]*\")*>"), options);
    // Order matters. Whole style and script blocks go before the generic tag pattern, which would
    // otherwise strip only their tags and leave their contents. "<br>" becomes CR LF before the
    // tag pattern could delete it.
    const std::pair<const QRegularExpression *, QString> steps[] = {
        {&docType, QString()}, {&style, QString()},
        {&script, QString()},  {&lineBreak, QStringLiteral("\r\n")},
        {&tag, QString()},
    };

    // A pattern that fails on a hostile text (too much backtracking) matches nothing there.
    QString result = content;
    for (const auto &[pattern, replacement] : steps)
        result.replace(*pattern, replacement);
    // Only these references, still present after the tags are gone, become plain letters or
    // punctuation; any other reference stays as written.
    result.replace(QLatin1String("&#156;"), QLatin1String("oe"));
    result.replace(QLatin1String("&#339;"), QLatin1String("oe"));
    result.replace(QLatin1String("&#230;"), QLatin1String("ae"));
    result.replace(QLatin1String("&#133;"), QLatin1String("..."));
    result.replace(QLatin1String("&#8211;"), QLatin1String("-"));
    return result.trimmed();
}

QString TAmazonItem::idLabel() const
{
    return QStringLiteral("ASIN");
}

QString TAmazonItem::ToText() const
{
    QString out;
    // idLabel is virtual, so a subclass can print its identifier under its own name.
    line(out, idLabel().toUtf8().constData(), asin);
    line(out, "Titre", title);
    line(out, "EAN", ean);
    line(out, "Support", binding);
    line(out, "Lien", detailPageUrl);
    // The line is printed when the list price had an amount, but it shows the converted price and
    // its currency.
    if (!listPrice.amount.isEmpty())
        line(out, "Prix", price.amount + QLatin1Char(' ') + price.currency);
    const TAmazonPackage &size = mainDimensions;
    // Printed as height x length x width in the main length unit, for example "190 x 135 x 15
    // millimeters"; a missing value leaves a gap between the separators.
    if (!size.height.isEmpty() || !size.length.isEmpty() || !size.width.isEmpty())
        line(out, "Dimensions",
             size.height + QLatin1String(" x ") + size.length + QLatin1String(" x ") + size.width +
                 QLatin1Char(' ') + size.lengthUnit);
    if (!size.weight.isEmpty())
        line(out, "Poids", size.weight + QLatin1Char(' ') + size.weightUnit);
    for (const TAmazonCreator &creator : creators)
        line(out, "Artiste",
             (creator.role.isEmpty() ? creator.name
                                     : creator.name + QLatin1String(" (") + creator.role + QLatin1Char(')')) +
                 (creator.character.isEmpty() ? QString() : QLatin1String(" - ") + creator.character));
    for (const TAmazonPicture &picture : pictures) {
        // The largest size given is printed; a picture with no URL at all still prints its
        // category.
        const QString &url = !picture.largeUrl.isEmpty()    ? picture.largeUrl
                             : !picture.mediumUrl.isEmpty() ? picture.mediumUrl
                             : !picture.smallUrl.isEmpty()  ? picture.smallUrl
                                                            : picture.swatchUrl;
        line(out, "Image", picture.category + QLatin1String(" : ") + url);
    }
    for (const TAmazonReview &review : reviews)
        line(out, "Commentaire", review.source + QLatin1String(" : ") + review.content);
    return out;
}
