/*
 * Looks films up in a Wikidata-style API and turns each item found into a TAmazonDVD. search works
 * in three steps: a text search for item ids, wbgetentities batches for those items' labels,
 * descriptions, claims and sitelinks, then, once non-films are dropped, batches for the labels of
 * every director, actor, character, genre and country they name. filmOf builds each film from its
 * entity and that label table, and the anonymous helpers read claims while skipping deprecated and
 * valueless statements.
 */
#include "twikidatasource.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TWikidataSource", text);
}

// Film (Q11424) and its common subclasses: feature, short, animated, television, documentary,
// silent, 3D, and anthology films.
const QSet<QString> &filmClasses()
{
    static const QSet<QString> classes{
        QStringLiteral("Q11424"), QStringLiteral("Q24869"),  QStringLiteral("Q24862"),
        QStringLiteral("Q202866"), QStringLiteral("Q506240"), QStringLiteral("Q93204"),
        QStringLiteral("Q226730"), QStringLiteral("Q229390"), QStringLiteral("Q336144"),
    };
    return classes;
}

const char *const PropDirector = "P57";
const char *const PropCast = "P161";
const char *const PropGenre = "P136";
const char *const PropCountry = "P495";
const char *const PropCharacter = "P453";

// The statements of a property, without the deprecated ones and those without a value.
QList<QJsonObject> statements(const QJsonObject &entity, const char *property)
{
    QList<QJsonObject> found;
    for (const QJsonValue &claim : entity.value(QLatin1String("claims")).toObject().value(QLatin1String(property)).toArray()) {
        const QJsonObject statement = claim.toObject();
        const QJsonObject snak = statement.value(QLatin1String("mainsnak")).toObject();
        // Deprecated statements are skipped, and so are snaks whose snaktype is not "value"
        // (unknown or no value), since they carry no datavalue.
        if (statement.value(QLatin1String("rank")).toString() == QLatin1String("deprecated") ||
            snak.value(QLatin1String("snaktype")).toString() != QLatin1String("value"))
            continue;
        found.append(statement);
    }
    return found;
}

QJsonValue valueOf(const QJsonObject &snakOrStatement)
{
    // A statement keeps its value under mainsnak, while a qualifier is a bare snak, so both shapes
    // are accepted.
    const QJsonObject snak = snakOrStatement.contains(QLatin1String("mainsnak"))
                                 ? snakOrStatement.value(QLatin1String("mainsnak")).toObject()
                                 : snakOrStatement;
    return snak.value(QLatin1String("datavalue")).toObject().value(QLatin1String("value"));
}

QStringList itemIds(const QJsonObject &entity, const char *property)
{
    QStringList ids;
    for (const QJsonObject &statement : statements(entity, property)) {
        const QString id = valueOf(statement).toObject().value(QLatin1String("id")).toString();
        // Each id is kept once, in first-seen order; values without an id are ignored.
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

QString firstString(const QJsonObject &entity, const char *property)
{
    for (const QJsonObject &statement : statements(entity, property)) {
        const QJsonValue value = valueOf(statement);
        if (value.isString() && !value.toString().isEmpty())
            return value.toString();
    }
    return {};
}

// The character an actor's statement names (its "character role" qualifier), by item id.
QString characterId(const QJsonObject &statement)
{
    const QJsonArray qualifiers = statement.value(QLatin1String("qualifiers")).toObject().value(QLatin1String(PropCharacter)).toArray();
    // Only the first qualifier with an item id counts, so an actor who plays several characters
    // gets the first one.
    for (const QJsonValue &qualifier : qualifiers) {
        const QString id = valueOf(qualifier.toObject()).toObject().value(QLatin1String("id")).toString();
        if (!id.isEmpty())
            return id;
    }
    return {};
}

// The year of the earliest publication date precise to the year at least ("+1979-05-25T00:00:00Z").
QString earliestYear(const QJsonObject &entity)
{
    QString earliest;
    for (const QJsonObject &statement : statements(entity, "P577")) {
        const QJsonObject value = valueOf(statement).toObject();
        QString time = value.value(QLatin1String("time")).toString();
        // Dates less precise than a year, and times not starting with "+" (years before the common
        // era), are skipped.
        if (value.value(QLatin1String("precision")).toInt() < 9 || !time.startsWith(QLatin1Char('+')))
            continue;
        time.remove(0, 1);
        if (time.size() < 4 || !time.left(4).toInt())
            continue;
        // Text comparison orders four-digit-year times by date: "1979-05-25…" is below
        // "1980-01-01…", so "1979" is returned.
        if (earliest.isEmpty() || time < earliest)
            earliest = time;
    }
    return earliest.left(4);
}

// The duration in minutes; the unit may also be hours or seconds.
QString durationMinutes(const QJsonObject &entity)
{
    for (const QJsonObject &statement : statements(entity, "P2047")) {
        const QJsonObject value = valueOf(statement).toObject();
        bool ok = false;
        double amount = value.value(QLatin1String("amount")).toString().toDouble(&ok);
        if (!ok || amount <= 0)
            continue;
        // The unit is an entity address; only its last path segment, the item id, is compared.
        const QString unit = value.value(QLatin1String("unit")).toString().section(QLatin1Char('/'), -1);
        // The amount is scaled to minutes by the unit: times 60 for Q25235, divided by 60 for
        // Q11574, unchanged for Q7727, and any other unit skips the statement; 1.5 with Q25235
        // gives "90 minutes", and the first usable statement decides.
        if (unit == QLatin1String("Q25235"))
            amount *= 60;
        else if (unit == QLatin1String("Q11574"))
            amount /= 60;
        else if (unit != QLatin1String("Q7727"))
            continue;
        return QString::number(qRound(amount)) + QStringLiteral(" minutes");
    }
    return {};
}

QString textIn(const QJsonObject &values, const QString &language)
{
    return values.value(language).toObject().value(QLatin1String("value")).toString();
}

// The French value, else the English one.
QString frenchOrEnglish(const QJsonObject &entity, const char *part)
{
    const QJsonObject values = entity.value(QLatin1String(part)).toObject();
    const QString french = textIn(values, QStringLiteral("fr"));
    // A missing or blank French text falls back to English; when both are missing the result is
    // empty.
    return french.isEmpty() ? textIn(values, QStringLiteral("en")) : french;
}

// A genre's label as the catalogue names categories: "film de science-fiction" is "Science-fiction".
QString genreWord(QString label)
{
    // Longer prefixes are tried first, so "film de guerre" loses "film de " and becomes "Guerre",
    // not "De guerre"; matching ignores case, and a prefix is removed only when text follows it.
    for (const QLatin1String prefix : {QLatin1String("film de "), QLatin1String("film d'"), QLatin1String("film d’"),
                                       QLatin1String("film ")}) {
        if (label.startsWith(prefix, Qt::CaseInsensitive) && label.size() > prefix.size()) {
            label.remove(0, prefix.size());
            break;
        }
    }
    if (!label.isEmpty())
        label[0] = label.at(0).toUpper();
    return label;
}

} // namespace

TWikidataSource::TWikidataSource(const TLookupConfiguration &configuration)
    : TJsonLookupSource(configuration.contact), m_address(configuration.wikidataAddress.trimmed()),
      m_imageAddress(configuration.wikidataImageAddress.trimmed())
{
    // Trailing slashes are chopped so that the API and page paths join without a doubled "/".
    while (m_address.endsWith(QLatin1Char('/')))
        m_address.chop(1);
}

QString TWikidataSource::name() const
{
    return QStringLiteral("Wikidata");
}

QString TWikidataSource::configurationProblem() const
{
    // Only the scheme is checked: any http or https address passes, and anything else, empty
    // included, gets the translated message.
    if (m_address.startsWith(QLatin1String("https://")) || m_address.startsWith(QLatin1String("http://")))
        return {};
    return tr("L'adresse de Wikidata n'est pas valable : renseignez Address dans la section [Wikidata] du "
              "fichier lookup.conf, ou VIDORAMA_LOOKUP_WIKIDATA (par défaut https://www.wikidata.org).");
}

QString TWikidataSource::apiUrl(const QString &query) const
{
    // Every call appends the JSON format and the maxlag limit after the caller's query, whose
    // values the callers pass through encoded.
    return m_address + QStringLiteral("/w/api.php?") + query + QStringLiteral("&format=json&maxlag=%1").arg(MaxLagSeconds);
}

QString TWikidataSource::errorOf(const QJsonObject &answer) const
{
    const QJsonObject error = answer.value(QLatin1String("error")).toObject();
    if (error.isEmpty())
        return {};
    const QString info = error.value(QLatin1String("info")).toString();
    // The readable info is preferred and the bare code is the fallback; an answer without an error
    // object gives an empty text.
    return info.isEmpty() ? error.value(QLatin1String("code")).toString() : info;
}

int TWikidataSource::busyWaitOf(const QJsonObject &answer) const
{
    const QJsonObject error = answer.value(QLatin1String("error")).toObject();
    // Only a maxlag error asks for a wait, and that wait is never shorter than DefaultWaitSeconds,
    // even when the reported lag is smaller or absent; -1 means no wait.
    if (error.value(QLatin1String("code")).toString() != QLatin1String("maxlag"))
        return -1;
    return std::max(DefaultWaitSeconds, error.value(QLatin1String("lag")).toInt());
}

bool TWikidataSource::fetchEntities(const QStringList &ids, const QString &props, QJsonObject *entities)
{
    // Ids go in slices of at most MaxIdsPerCall joined by "|", with labels asked for in French and
    // English ("%7C" is an encoded "|"); any ids beyond one slice take further requests.
    for (qsizetype start = 0; start < ids.size(); start += MaxIdsPerCall) {
        QJsonObject answer;
        const QString query = QStringLiteral("action=wbgetentities&ids=") +
                              encoded(ids.mid(start, MaxIdsPerCall).join(QLatin1Char('|'))) +
                              QStringLiteral("&props=") + encoded(props) + QStringLiteral("&languages=fr%7Cen");
        // One failed slice fails the whole call, though entities keeps whatever earlier slices
        // added.
        if (!getJson(apiUrl(query), &answer))
            return false;
        const QJsonObject found = answer.value(QLatin1String("entities")).toObject();
        for (auto it = found.begin(); it != found.end(); ++it)
            entities->insert(it.key(), it.value());
    }
    return true;
}

bool TWikidataSource::search(const QString &artist, const QString &title, int page)
{
    // The results are cleared first, so every false return leaves the list empty.
    clearResults();
    // The title is searched when it is given, otherwise the artist; when both are blank, false is
    // returned without a request.
    const QString text = title.trimmed().isEmpty() ? artist.trimmed() : title.trimmed();
    if (text.isEmpty())
        return false;
    QJsonObject answer;
    // Pages count from 1, and a lower page is treated as 1 for the offset: page 3 asks for hits
    // from offset 2 × PageSize.
    const QString query = QStringLiteral("action=wbsearchentities&search=") + encoded(text) +
                          QStringLiteral("&language=fr&uselang=fr&type=item&limit=%1&continue=%2")
                              .arg(PageSize)
                              .arg((std::max(page, 1) - 1) * PageSize);
    if (!getJson(apiUrl(query), &answer))
        return false;
    QStringList ids;
    for (const QJsonValue &hit : answer.value(QLatin1String("search")).toArray()) {
        const QString id = hit.toObject().value(QLatin1String("id")).toString();
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    // A search-continue key means more hits exist, which later adds one page to the total.
    const bool more = answer.contains(QLatin1String("search-continue"));
    QJsonObject entities;
    if (ids.isEmpty() || !fetchEntities(ids, QStringLiteral("labels|descriptions|claims|sitelinks"), &entities))
        return false;

    QStringList films, named;
    for (const QString &id : ids) {
        const QJsonObject entity = entities.value(id).toObject();
        // Only items whose P31 values include one of the film classes are kept, and only their
        // names are looked up.
        if (!std::any_of(filmClasses().cbegin(), filmClasses().cend(),
                         [&entity](const QString &film) { return itemIds(entity, "P31").contains(film); }))
            continue;
        films.append(id);
        for (const char *property : {PropDirector, PropCast, PropGenre, PropCountry})
            named += itemIds(entity, property);
        // Characters come from the cast statements' qualifiers, so their labels join the same
        // single label lookup.
        for (const QJsonObject &statement : statements(entity, PropCast))
            if (const QString character = characterId(statement); !character.isEmpty())
                named.append(character);
    }
    // Duplicates across films are removed so each name is fetched once; when the films name
    // nobody, the request is skipped.
    named.removeDuplicates();
    QJsonObject namedEntities;
    if (!named.isEmpty() && !fetchEntities(named, QStringLiteral("labels"), &namedEntities))
        return false;
    // The table maps each named id to its French label, else its English one, else an empty text.
    QHash<QString, QString> labels;
    for (auto it = namedEntities.begin(); it != namedEntities.end(); ++it)
        labels.insert(it.key(), frenchOrEnglish(it.value().toObject(), "labels"));

    for (const QString &id : films)
        m_items.push_back(filmOf(id, entities.value(id).toObject(), labels));
    // The artist filter applies only when both title and artist are given and matches a
    // case-insensitive substring of any creator's name; if no film matches, every film is kept.
    if (!artist.trimmed().isEmpty() && !title.trimmed().isEmpty()) {
        // Both given: the artist's films, when there are any among those found.
        const auto ofArtist = [&artist](const std::unique_ptr<TAmazonDVD> &film) {
            return std::any_of(film->creators.cbegin(), film->creators.cend(), [&artist](const TAmazonCreator &creator) {
                return creator.name.contains(artist.trimmed(), Qt::CaseInsensitive);
            });
        };
        if (std::any_of(m_items.cbegin(), m_items.cend(), ofArtist))
            std::erase_if(m_items, [&ofArtist](const std::unique_ptr<TAmazonDVD> &film) { return !ofArtist(film); });
    }
    // The totals count the films left after filtering; the page count is one more than the
    // requested page only while the search reports more hits.
    m_totalResults = int(m_items.size());
    m_totalPages = more ? page + 1 : page;
    return !m_items.empty();
}

std::unique_ptr<TAmazonDVD> TWikidataSource::filmOf(const QString &id, const QJsonObject &entity,
                                                   const QHash<QString, QString> &labels) const
{
    auto film = std::make_unique<TAmazonDVD>();
    film->sourceName = name();
    // The item id stands in the asin field and also builds the page address.
    film->asin = id;
    film->detailPageUrl = m_address + QStringLiteral("/wiki/") + id;
    for (const QJsonObject &statement : statements(entity, "P1476")) {
        film->originalTitle = valueOf(statement).toObject().value(QLatin1String("text")).toString();
        if (!film->originalTitle.isEmpty())
            break;
    }
    // The title is the French label, else the original title (the first non-empty P1476 text),
    // else the English label, since French is empty by then.
    film->title = textIn(entity.value(QLatin1String("labels")).toObject(), QStringLiteral("fr"));
    if (film->title.isEmpty())
        film->title = film->originalTitle.isEmpty() ? frenchOrEnglish(entity, "labels") : film->originalTitle;
    film->summary = frenchOrEnglish(entity, "descriptions");
    // A person, genre or country without a label in either language is left out.
    for (const QString &director : itemIds(entity, PropDirector)) {
        if (const QString label = labels.value(director); !label.isEmpty()) {
            // The first labelled director becomes the film's director; every labelled one is also
            // a creator with role "Director", which normalizedRole turns into "Réalisateur".
            if (film->director.isEmpty())
                film->director = label;
            film->creators.push_back({label, QStringLiteral("Director"), QString()});
        }
    }
    for (const QJsonObject &statement : statements(entity, PropCast)) {
        const QString label = labels.value(valueOf(statement).toObject().value(QLatin1String("id")).toString());
        // The character label is empty when the statement has no character qualifier or that
        // character has no label.
        if (!label.isEmpty())
            film->creators.push_back({label, QStringLiteral("Actor"), labels.value(characterId(statement))});
    }
    // Genres are reduced to the catalogue's word before the duplicate check, because "film de
    // guerre" and "guerre" both give "Guerre".
    for (const QString &genre : itemIds(entity, PropGenre))
        if (const QString label = genreWord(labels.value(genre)); !label.isEmpty() && !film->genres.contains(label))
            film->genres.append(label);
    for (const QString &country : itemIds(entity, PropCountry))
        if (const QString label = labels.value(country); !label.isEmpty())
            film->countries.append(label);
    film->theatricalReleaseYear = earliestYear(entity);
    film->runningTime = durationMinutes(entity);
    film->imdbId = firstString(entity, "P345");
    film->tmdbId = firstString(entity, "P4947");
    // P3383 is preferred to P18 for the single primary picture; when neither has a string, the
    // film gets no picture.
    QString picture = firstString(entity, "P3383");
    if (picture.isEmpty())
        picture = firstString(entity, "P18");
    if (!picture.isEmpty())
        film->pictures.push_back({QStringLiteral("primary"), QString(), QString(), QString(), pictureUrl(picture)});
    return film;
}

QString TWikidataSource::pictureUrl(const QString &fileName) const
{
    QString name = fileName;
    // Spaces become underscores before encoding, and m_imageAddress is used as given, with no
    // separator added before the name.
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    // The file path address sends a picture reduced to a width a window shows.
    return m_imageAddress + encoded(name) + QStringLiteral("?width=600");
}
