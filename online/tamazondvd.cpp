/*
 * Extends the generic item with a DVD's fields, read from the item's XML answer and written out as
 * labelled text. readItemAttribute claims the DVD elements and hands every other element to the
 * base class. Actors and directors go into the shared creators list, with directors kept ahead of
 * the others, and repeated languages are merged as they arrive. Assign copies these fields on top
 * of the base fields, and ToText appends them after the base text, skipping empty ones.
 */
#include "tamazondvd.h"

#include <QXmlStreamReader>

namespace {

const QString directorRole = QStringLiteral("Director");
const QString actorRole = QStringLiteral("Actor");

QString text(QXmlStreamReader &reader)
{
    // Reads the element's own text and leaves the reader on its end element, dropping any nested
    // elements.
    return reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

void line(QString &out, const char *name, const QString &value)
{
    // An empty value writes no line, so unset fields and empty lists add nothing to ToText. name
    // is read as UTF-8 because the labels hold accented letters.
    if (!value.isEmpty())
        out += QString::fromUtf8(name) + QLatin1String(" : ") + value + QLatin1Char('\n');
}

} // namespace

TAmazonDVD::TAmazonDVD(TAmazonWebService *service) : TAmazonItem(service) {}

QString TAmazonDVD::several()
{
    return QStringLiteral("Several");
}

void TAmazonDVD::Assign(const TAmazonItem &other)
{
    // The base part is always copied; the DVD fields are copied only when other is a DVD distinct
    // from this one.
    TAmazonItem::Assign(other);
    const auto *dvd = dynamic_cast<const TAmazonDVD *>(&other);
    if (!dvd || dvd == this)
        return;
    director = dvd->director;
    formats = dvd->formats;
    aspectRatio = dvd->aspectRatio;
    pictureFormat = dvd->pictureFormat;
    regionCode = dvd->regionCode;
    audienceRating = dvd->audienceRating;
    runningTime = dvd->runningTime;
    numberOfItems = dvd->numberOfItems;
    dvdLayers = dvd->dvdLayers;
    dvdSides = dvd->dvdSides;
    studio = dvd->studio;
    releaseYear = dvd->releaseYear;
    theatricalReleaseYear = dvd->theatricalReleaseYear;
    languages = dvd->languages;
    sourceName = dvd->sourceName;
    originalTitle = dvd->originalTitle;
    genres = dvd->genres;
    countries = dvd->countries;
    summary = dvd->summary;
    imdbId = dvd->imdbId;
    tmdbId = dvd->tmdbId;
}

QString TAmazonDVD::idLabel() const
{
    return sourceName.isEmpty() ? TAmazonItem::idLabel() : sourceName;
}

bool TAmazonDVD::readItemAttribute(QXmlStreamReader &reader)
{
    // Returns true when the element was consumed here; any other name goes to the base class,
    // whose result is passed on. Dates keep their first four characters, so "2004-05-12" becomes
    // "2004".
    const QStringView name = reader.name();
    if (name == QLatin1String("Actor"))
        addActor(text(reader));
    else if (name == QLatin1String("Director"))
        addDirector(text(reader));
    else if (name == QLatin1String("Format")) {
        const QString format = text(reader);
        if (!format.isEmpty())
            formats << format;
    } else if (name == QLatin1String("AspectRatio"))
        aspectRatio = text(reader);
    else if (name == QLatin1String("PictureFormat"))
        pictureFormat = text(reader);
    else if (name == QLatin1String("RegionCode"))
        regionCode = text(reader);
    else if (name == QLatin1String("AudienceRating"))
        audienceRating = text(reader);
    else if (name == QLatin1String("RunningTime")) {
        // The Units attribute is read before text() moves the reader past the start element:
        // <RunningTime Units="minutes">120</RunningTime> gives "120 minutes".
        const QString units = reader.attributes().value(QLatin1String("Units")).toString().trimmed();
        runningTime = text(reader);
        if (!units.isEmpty())
            runningTime += QLatin1Char(' ') + units;
    } else if (name == QLatin1String("NumberOfItems"))
        numberOfItems = text(reader);
    else if (name == QLatin1String("DVDLayers"))
        dvdLayers = text(reader);
    else if (name == QLatin1String("DVDSides"))
        dvdSides = text(reader);
    else if (name == QLatin1String("Studio"))
        studio = text(reader);
    else if (name == QLatin1String("ReleaseDate"))
        releaseYear = text(reader).left(4);
    else if (name == QLatin1String("TheatricalReleaseDate"))
        theatricalReleaseYear = text(reader).left(4);
    else if (name == QLatin1String("Languages"))
        readLanguages(reader);
    else
        return TAmazonItem::readItemAttribute(reader);
    return true;
}

void TAmazonDVD::addActor(const QString &name)
{
    if (name.isEmpty())
        return;
    // An actor already listed with the same name is not added again; new actors go to the end.
    for (const TAmazonCreator &creator : creators)
        if (creator.role == actorRole && creator.name == name)
            return;
    creators.push_back(TAmazonCreator{name, actorRole, QString()});
}

void TAmazonDVD::addDirector(const QString &name)
{
    if (name.isEmpty())
        return;
    // The first director fills director; each later call with a non-empty name sets it to
    // several()'s text.
    director = director.isEmpty() ? name : several();
    // Directors come first among the creators, in the order of the answer.
    auto place = creators.begin();
    for (auto it = creators.begin(); it != creators.end(); ++it) {
        if (it->role != directorRole)
            continue;
        if (it->name == name)
            return;
        // After the loop, place follows the last director: adding D2 to [D1, A1] gives [D1, D2,
        // A1]. A name already listed returns before the insert.
        place = it + 1;
    }
    creators.insert(place, TAmazonCreator{name, directorRole, QString()});
}

void TAmazonDVD::readLanguages(QXmlStreamReader &reader)
{
    // Loops over the children of Languages until its end element; children that are not Language
    // are skipped whole.
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Language")) {
            reader.skipCurrentElement();
            continue;
        }
        TAmazonLanguage language;
        // Reads one Language's fields, skipping unknown ones, and stops on its end element.
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("Name"))
                language.name = text(reader);
            else if (reader.name() == QLatin1String("Type"))
                language.type = text(reader);
            else if (reader.name() == QLatin1String("AudioFormat"))
                language.audioFormat = text(reader);
            else
                reader.skipCurrentElement();
        }
        // A language without a name is dropped.
        if (language.name.isEmpty())
            continue;
        // The answer repeats a language once per edition of it; a sound track and a subtitle of one
        // language stay two entries.
        auto same =
            std::find_if(languages.begin(), languages.end(), [&language](const TAmazonLanguage &known) {
                return known.name.compare(language.name, Qt::CaseInsensitive) == 0 &&
                       known.type.compare(language.type, Qt::CaseInsensitive) == 0;
            });
        // A repeated name and type keeps its first entry, and an empty audio format there is
        // filled from the later one: "English/Original" with no format, then with "Dolby", leaves
        // one entry with "Dolby".
        if (same == languages.end())
            languages.push_back(std::move(language));
        else if (same->audioFormat.isEmpty())
            same->audioFormat = language.audioFormat;
    }
}

QString TAmazonDVD::ToText() const
{
    // The base text comes first, then one "label : value" line per non-empty field in this fixed
    // order.
    QString out = TAmazonItem::ToText();
    line(out, "Titre original", originalTitle);
    line(out, "Réalisateur", director);
    line(out, "Genre", genres.join(QLatin1String(", ")));
    line(out, "Nationalité", countries.join(QLatin1String(", ")));
    line(out, "Caractéristiques", formats.join(QLatin1String(", ")));
    line(out, "Rapport de forme", aspectRatio);
    line(out, "Format d'image", pictureFormat);
    line(out, "Région", regionCode);
    line(out, "Public", audienceRating);
    line(out, "Durée", runningTime);
    line(out, "Nombre de disques", numberOfItems);
    line(out, "Couches", dvdLayers);
    line(out, "Faces", dvdSides);
    line(out, "Studio", studio);
    line(out, "Année de parution", releaseYear);
    line(out, "Année de sortie", theatricalReleaseYear);
    for (const TAmazonLanguage &language : languages) {
        // Name "English" with type "Subtitled" and no format gives "English (Subtitled)".
        QString value = language.name;
        if (!language.type.isEmpty())
            value += QLatin1String(" (") + language.type + QLatin1Char(')');
        if (!language.audioFormat.isEmpty())
            value += QLatin1String(" ") + language.audioFormat;
        line(out, "Langue", value);
    }
    line(out, "Résumé", summary);
    line(out, "IMDb", imdbId);
    line(out, "TMDb", tmdbId);
    return out;
}
