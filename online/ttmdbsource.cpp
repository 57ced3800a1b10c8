/*
 * Looks up films in TMDb on top of TJsonLookupSource. search builds a /3/search/movie request from
 * the title, an optional trailing year and the page, and turns each result with a positive id into
 * a TAmazonDVD candidate. details fetches /3/movie with credits and release dates appended and
 * fills in the remaining fields. readCandidate serves both, so details rewrites what search set.
 * getJson, encoded, clearResults and the result fields come from the base class; headers supplies
 * the bearer token, and errorOf takes the failure message from an answer.
 */
#include "ttmdbsource.h"

#include "tcountrynames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Translates in the "TTmdbSource" context, so these texts share it with the class.
QString tr(const char *text)
{
    return QCoreApplication::translate("TTmdbSource", text);
}

QString trimmedAddress(QString address)
{
    address = address.trimmed();
    // Every trailing slash goes, so an address ending in "//" loses both and paths can be appended
    // with their own leading slash.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// The earliest release date of every country (dates "1979-05-25T00:00:00.000Z"), else the film's
// own release date; the year of it.
QString earliestYear(const QJsonObject &movie)
{
    // These ISO dates compare as text in time order, year first and then month and day, so keeping
    // the smallest string finds the earliest.
    QString earliest;
    const QJsonArray countries =
        movie.value(QLatin1String("release_dates")).toObject().value(QLatin1String("results")).toArray();
    for (const QJsonValue &country : countries) {
        for (const QJsonValue &release : country.toObject().value(QLatin1String("release_dates")).toArray()) {
            const QString date = release.toObject().value(QLatin1String("release_date")).toString();
            // Dates whose first four characters are not a positive number are skipped rather than
            // taken as earliest.
            if (date.size() >= 4 && date.left(4).toInt() > 0 && (earliest.isEmpty() || date < earliest))
                earliest = date;
        }
    }
    if (earliest.isEmpty())
        earliest = movie.value(QLatin1String("release_date")).toString();
    // When neither the release list nor the film's own date gives a year, the year is empty.
    return earliest.left(4).toInt() > 0 ? earliest.left(4) : QString();
}

} // namespace

TTmdbSource::TTmdbSource(const TLookupConfiguration &configuration)
    : TJsonLookupSource(configuration.contact), m_address(trimmedAddress(configuration.tmdbAddress)),
      m_imageAddress(trimmedAddress(configuration.tmdbImageAddress)), m_token(configuration.tmdbToken.trimmed())
{
}

QString TTmdbSource::name() const
{
    return QStringLiteral("TMDb");
}

QString TTmdbSource::configurationProblem() const
{
    // Any non-empty token counts as configured; its value is first tested by the server.
    if (!m_token.isEmpty())
        return {};
    return tr("La source TMDb demande votre propre jeton d'accès, gratuit : créez un compte sur "
              "https://www.themoviedb.org, demandez une clé d'API dans les paramètres du compte (rubrique "
              "« API »), puis copiez le « jeton d'accès en lecture à l'API » (API Read Access Token). Le "
              "programme le garde dans le trousseau de clés du bureau (entrée %1) ; vidorama-cli le lit dans "
              "VIDORAMA_LOOKUP_TMDB_TOKEN. En attendant, choisissez une autre source, Wikidata par exemple.")
        .arg(TLookupConfiguration::tmdbTokenName());
}

QList<QByteArray> TTmdbSource::headers() const
{
    QString token = m_token;
    // Carriage returns and line feeds are removed, so a pasted token with a line break still
    // yields one header line.
    token.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return {"Authorization: Bearer " + token.toUtf8(), "Accept: application/json"};
}

QString TTmdbSource::errorOf(const QJsonObject &answer) const
{
    // toBool(true) treats an answer without "success" as good; only an explicit false yields the
    // status message.
    if (answer.value(QLatin1String("success")).toBool(true))
        return {};
    return answer.value(QLatin1String("status_message")).toString();
}

bool TTmdbSource::search(const QString &artist, const QString &title, int page)
{
    clearResults();
    // The token is checked before any request; the explanation goes to m_lastError.
    if (const QString problem = configurationProblem(); !problem.isEmpty()) {
        m_lastError = problem;
        return false;
    }
    // The title is preferred; the artist is used only when the title is blank.
    QString text = title.trimmed().isEmpty() ? artist.trimmed() : title.trimmed();
    // The lazy text, whitespace, an optional parenthesis and a year from 1800 to 2099 must all be
    // present. "Alien (1979)" gives the text "Alien" and the year 1979, but "1979" alone does not
    // match and is searched as text.
    static const QRegularExpression yearAtEnd(QStringLiteral("^(.+?)\\s+\\(?((?:18|19|20)\\d\\d)\\)?$"));
    QString year;
    if (const QRegularExpressionMatch match = yearAtEnd.match(text); match.hasMatch()) {
        text = match.captured(1);
        year = match.captured(2);
    }
    // An empty query returns false without a request.
    if (text.isEmpty())
        return false;
    // Pages below 1 are asked for as page 1.
    QString url = m_address + QStringLiteral("/3/search/movie?query=") + encoded(text) +
                  QStringLiteral("&language=fr-FR&page=%1").arg(std::max(page, 1));
    if (!year.isEmpty())
        url += QStringLiteral("&year=") + year;
    QJsonObject answer;
    if (!getJson(url, &answer))
        return false;
    for (const QJsonValue &result : answer.value(QLatin1String("results")).toArray()) {
        auto film = std::make_unique<TAmazonDVD>();
        readCandidate(*film, result.toObject());
        // readCandidate leaves asin empty for a missing or non-positive id, and such results are
        // dropped.
        if (!film->asin.isEmpty())
            m_items.push_back(std::move(film));
    }
    // The totals are never below what was kept: an answer without total_results but with 3 kept
    // items gives 3, and a missing total_pages gives 1 whenever there are items.
    m_totalResults = std::max(answer.value(QLatin1String("total_results")).toInt(), int(m_items.size()));
    m_totalPages = std::max(answer.value(QLatin1String("total_pages")).toInt(), m_items.empty() ? 0 : 1);
    return !m_items.empty();
}

void TTmdbSource::readCandidate(TAmazonDVD &film, const QJsonObject &movie) const
{
    const int id = movie.value(QLatin1String("id")).toInt();
    // For an id of 0 or less the film is left untouched; in details the candidate then keeps the
    // fields it had from the search.
    if (id <= 0)
        return;
    film.sourceName = name();
    film.asin = QString::number(id);
    film.tmdbId = film.asin;
    film.detailPageUrl = QStringLiteral("https://www.themoviedb.org/movie/") + film.asin;
    film.title = movie.value(QLatin1String("title")).toString();
    film.originalTitle = movie.value(QLatin1String("original_title")).toString();
    film.summary = movie.value(QLatin1String("overview")).toString();
    film.theatricalReleaseYear = earliestYear(movie);
    // The pictures are replaced by at most one poster, joined to the image address with exactly
    // one slash.
    film.pictures.clear();
    const QString poster = movie.value(QLatin1String("poster_path")).toString();
    if (!poster.isEmpty())
        film.pictures.push_back({QStringLiteral("primary"), QString(), QString(), QString(),
                                 m_imageAddress + (poster.startsWith(QLatin1Char('/')) ? poster : u'/' + poster)});
}

bool TTmdbSource::details(TAmazonDVD &candidate)
{
    m_lastError.clear();
    QJsonObject movie;
    // asin holds the TMDb id that readCandidate stored during the search.
    const QString url = m_address + QStringLiteral("/3/movie/") + encoded(candidate.asin) +
                        QStringLiteral("?append_to_response=credits,release_dates&language=fr-FR");
    if (!getJson(url, &movie))
        return false;
    readCandidate(candidate, movie);
    // A missing or zero runtime leaves runningTime as it was; otherwise, for example, 117 becomes
    // "117 minutes".
    if (const int runtime = movie.value(QLatin1String("runtime")).toInt(); runtime > 0)
        candidate.runningTime = QString::number(runtime) + QStringLiteral(" minutes");
    // Overwritten every time, so a film without an IMDb code ends with an empty one.
    candidate.imdbId = movie.value(QLatin1String("imdb_id")).toString();
    candidate.genres.clear();
    for (const QJsonValue &genre : movie.value(QLatin1String("genres")).toArray())
        if (const QString word = genre.toObject().value(QLatin1String("name")).toString(); !word.isEmpty())
            candidate.genres.append(word);
    candidate.countries.clear();
    for (const QJsonValue &country : movie.value(QLatin1String("production_countries")).toArray()) {
        const QJsonObject named = country.toObject();
        // The country code and the answer's own name both go to TCountryNames::frenchName.
        candidate.countries.append(TCountryNames::frenchName(named.value(QLatin1String("iso_3166_1")).toString(),
                                                             named.value(QLatin1String("name")).toString()));
    }
    candidate.creators.clear();
    candidate.director.clear();
    const QJsonObject credits = movie.value(QLatin1String("credits")).toObject();
    for (const QJsonValue &member : credits.value(QLatin1String("crew")).toArray()) {
        const QJsonObject person = member.toObject();
        const QString name = person.value(QLatin1String("name")).toString();
        // Only crew members whose job is "Director" and who have a name count: the first becomes
        // the director, and all of them are listed as creators.
        if (person.value(QLatin1String("job")).toString() != QLatin1String("Director") || name.isEmpty())
            continue;
        if (candidate.director.isEmpty())
            candidate.director = name;
        candidate.creators.push_back({name, QStringLiteral("Director"), QString()});
    }
    QList<QJsonObject> cast;
    for (const QJsonValue &member : credits.value(QLatin1String("cast")).toArray())
        cast.append(member.toObject());
    // The stable sort puts billing order first and keeps the answer's order for equal values; a
    // missing "order" reads as 0 and comes first.
    std::stable_sort(cast.begin(), cast.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QLatin1String("order")).toInt() < b.value(QLatin1String("order")).toInt();
    });
    // The cut to MaxCast happens before nameless entries are skipped, so fewer than 20 actors can
    // result.
    for (const QJsonObject &person : cast.mid(0, MaxCast)) {
        const QString name = person.value(QLatin1String("name")).toString();
        if (!name.isEmpty())
            candidate.creators.push_back({name, QStringLiteral("Actor"), person.value(QLatin1String("character")).toString()});
    }
    return true;
}
