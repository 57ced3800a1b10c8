/*
 * Searches and replaces text in chosen fields of movies or artists, asking the user before each
 * change when the request says so. Two tables describe the replaceable fields, each row giving the
 * choice label, the wording used in the question, and either a column read through field/setField
 * or a pointer to a string-list member. Their row order is the order of the choice lists from
 * movieFields and artistFields, and the request's field index points into them. replaceInMovies
 * and replaceInArtists walk the records and hand each to replaceInRecord, which computes the new
 * value with replaced and asks through confirm; confirm records "All" and "Cancel" in m_all and
 * m_stopped, which each run resets first.
 */
#include "ttextreplacement.h"

#include "tartist.h"
#include "tformat.h"
#include "tmovie.h"
#include "tuserprompts.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace {

// Looks texts up under the same context as the QT_TRANSLATE_NOOP marks of the tables, so labels
// and wordings are translated when used.
QString tr(const char *text)
{
    return QCoreApplication::translate("TTextReplacement", text);
}

// cell is the column when list is null; rows with a list use cell -1 and process each entry of
// that list instead. forcedPartial makes the search match inside the value even when the request
// asks for whole values, as for comments, summaries, keywords, bonus, links and picture names.
template <typename Record, typename List> struct TReplaceField
{
    const char *choice;
    const char *wording;
    int cell;
    List Record::*list;
    bool forcedPartial;
};

using TMovieField = TReplaceField<TMovie, TMovieStringList>;
using TArtistField = TReplaceField<TArtist, TArtistStringList>;

// Row order is the order of the choice list and of TReplaceRequest::field, so inserting or moving
// a row changes which field an index selects.
const TMovieField movieFieldTable[] = {
    {QT_TRANSLATE_NOOP("TTextReplacement", "Nom du réalisateur"), QT_TRANSLATE_NOOP("TTextReplacement", "le nom du réalisateur"), MovieCol::LastName, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Prénom du réalisateur"), QT_TRANSLATE_NOOP("TTextReplacement", "le prénom du réalisateur"), MovieCol::FirstName, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Pseudo du réalisateur"), QT_TRANSLATE_NOOP("TTextReplacement", "le pseudo du réalisateur"), MovieCol::NickName, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Titre"), QT_TRANSLATE_NOOP("TTextReplacement", "le titre"), MovieCol::Title, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Titre original"), QT_TRANSLATE_NOOP("TTextReplacement", "le titre original"), MovieCol::OriginalTitle, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Genre"), QT_TRANSLATE_NOOP("TTextReplacement", "le genre"), MovieCol::Category, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Support"), QT_TRANSLATE_NOOP("TTextReplacement", "le support"), MovieCol::MediaType, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Caractéristiques"), QT_TRANSLATE_NOOP("TTextReplacement", "les caractéristiques"), MovieCol::Characteristics, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Nationalité"), QT_TRANSLATE_NOOP("TTextReplacement", "la nationalité"), MovieCol::Nationality, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Code"), QT_TRANSLATE_NOOP("TTextReplacement", "le code"), MovieCol::Code, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Numéro"), QT_TRANSLATE_NOOP("TTextReplacement", "le numéro"), MovieCol::Number, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Région"), QT_TRANSLATE_NOOP("TTextReplacement", "la zone"), MovieCol::RegionCode, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Année de sortie"), QT_TRANSLATE_NOOP("TTextReplacement", "l'année de sortie"), MovieCol::TheatricalYear, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Année de publication"), QT_TRANSLATE_NOOP("TTextReplacement", "l'année de publication"), MovieCol::PublishedYear, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Studio"), QT_TRANSLATE_NOOP("TTextReplacement", "le studio"), MovieCol::Publisher, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Localisation"), QT_TRANSLATE_NOOP("TTextReplacement", "la localisation"), MovieCol::Location, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Prix"), QT_TRANSLATE_NOOP("TTextReplacement", "le prix"), MovieCol::Cost, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Monnaie du prix"), QT_TRANSLATE_NOOP("TTextReplacement", "la monnaie du prix"), MovieCol::Currency, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Cote"), QT_TRANSLATE_NOOP("TTextReplacement", "la cote"), MovieCol::Quote, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Monnaie de la cote"), QT_TRANSLATE_NOOP("TTextReplacement", "la monnaie de la cote"), MovieCol::QuoteCurrency, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Images (nom du fichier)"), QT_TRANSLATE_NOOP("TTextReplacement", "une partie du nom du fichier image"), -1, &TMovie::Pictures, true},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Commentaire"), QT_TRANSLATE_NOOP("TTextReplacement", "une partie du commentaire"), MovieCol::Comments, nullptr, true},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Liens"), QT_TRANSLATE_NOOP("TTextReplacement", "une partie du lien"), -1, &TMovie::Links, true},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Dimensions"), QT_TRANSLATE_NOOP("TTextReplacement", "les dimensions"), MovieCol::Dimensions, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Poids"), QT_TRANSLATE_NOOP("TTextReplacement", "le poids"), MovieCol::Weight, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Nom de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le nom de l'artiste"), -1, &TMovie::ArtistLastNames, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Prénom de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le prénom de l'artiste"), -1, &TMovie::ArtistFirstNames, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Pseudo de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le pseudo de l'artiste"), -1, &TMovie::ArtistNickNames, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Rôle de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le rôle de l'artiste"), -1, &TMovie::ArtistRoles, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Personnage de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le personnage de l'artiste"), -1, &TMovie::ArtistCharacters, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Résumé"), QT_TRANSLATE_NOOP("TTextReplacement", "une partie du résumé"), MovieCol::Summary, nullptr, true},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Mots clés"), QT_TRANSLATE_NOOP("TTextReplacement", "les mots clés"), MovieCol::Keywords, nullptr, true},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Nombre de disques"), QT_TRANSLATE_NOOP("TTextReplacement", "le nombre de disques"), MovieCol::DiscNb, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Rapport de forme"), QT_TRANSLATE_NOOP("TTextReplacement", "le rapport de forme"), MovieCol::AspectRatio, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Langue"), QT_TRANSLATE_NOOP("TTextReplacement", "la langue"), -1, &TMovie::Languages, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Format de la langue"), QT_TRANSLATE_NOOP("TTextReplacement", "le format de la langue"), -1, &TMovie::Formats, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Sous-titre"), QT_TRANSLATE_NOOP("TTextReplacement", "le sous-titre"), -1, &TMovie::Subtitles, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Bonus"), QT_TRANSLATE_NOOP("TTextReplacement", "une partie du bonus"), MovieCol::Bonus, nullptr, true},
};


const TArtistField artistFieldTable[] = {
    {QT_TRANSLATE_NOOP("TTextReplacement", "Nom de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le nom de l'artiste"), ArtistCol::LastName, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Prénom de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le prénom de l'artiste"), ArtistCol::FirstName, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Pseudo de l'artiste"), QT_TRANSLATE_NOOP("TTextReplacement", "le pseudo de l'artiste"), ArtistCol::NickName, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Lieu de naissance"), QT_TRANSLATE_NOOP("TTextReplacement", "le lieu de naissance"), ArtistCol::BirthPlace, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Lieu de décès"), QT_TRANSLATE_NOOP("TTextReplacement", "le lieu de décès"), ArtistCol::DeathPlace, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Nationalité"), QT_TRANSLATE_NOOP("TTextReplacement", "la nationalité"), ArtistCol::Nationality, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Genre"), QT_TRANSLATE_NOOP("TTextReplacement", "le genre"), ArtistCol::Category, nullptr, false},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Commentaire"), QT_TRANSLATE_NOOP("TTextReplacement", "une partie du commentaire"), ArtistCol::Comments, nullptr, true},
    {QT_TRANSLATE_NOOP("TTextReplacement", "Image (nom du fichier)"), QT_TRANSLATE_NOOP("TTextReplacement", "une partie du nom du fichier image"), -1, &TArtist::Pictures, true},
};

// "Tous" is appended after the rows, so its index equals the row count, which replaceInRecord
// reads as every field.
template <typename Table> QStringList choices(const Table &table)
{
    QStringList names;
    for (const auto &field : table)
        names.append(tr(field.choice));
    names.append(QCoreApplication::translate("TTextReplacement", "Tous"));
    return names;
}

} // namespace

QStringList TTextReplacement::movieFields()
{
    return choices(movieFieldTable);
}

QStringList TTextReplacement::artistFields()
{
    return choices(artistFieldTable);
}

std::optional<QString> TTextReplacement::replaced(const QString &value, const QString &search,
                                                  const QString &replacement, bool partial, bool ignoreCase)
{
    // Whole mode returns the replacement when the entire value equals search, so there an empty
    // search matches only an empty value; partial mode replaces every occurrence. nullopt means no
    // match, so the caller neither asks nor counts. Example: value "Le Parrain", search "parrain",
    // replacement "X", partial with ignoreCase gives "Le X"; whole mode gives nullopt.
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (!partial)
        return value.compare(search, cs) == 0 ? std::optional<QString>(replacement) : std::nullopt;
    // An empty search text would put the replacement between every two characters.
    if (search.isEmpty() || !value.contains(search, cs))
        return std::nullopt;
    QString result = value;
    result.replace(search, replacement, cs);
    return result;
}

QString TTextReplacement::reportText(int count)
{
    return FormatText(tr("Nombre d'occurrences remplacées : %d"), {QString::number(count)});
}

TTextReplacement::Answer TTextReplacement::confirm(const QString &wording, const QString &owner, bool movie)
{
    const QString question =
        movie ? tr("La chaîne de caractère recherchée a été trouvée dans %s du film '%s'. Voulez-vous effectuer le "
                   "remplacement ?")
              : tr("La chaîne de caractère recherchée a été trouvée dans %s de l'artiste '%s'. Voulez-vous effectuer "
                   "le remplacement ?");
    // Yes replaces this value; All also sets m_all so the callers' ask lambdas skip later
    // questions; Cancel sets m_stopped and returns Stop; any other answer keeps the value and goes
    // on.
    switch (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNoCancelAll,
                          FormatText(question, {wording, owner}))) {
    case TPromptAnswer::Yes:
        return Answer::Replace;
    case TPromptAnswer::All:
        m_all = true;
        return Answer::Replace;
    case TPromptAnswer::Cancel:
        m_stopped = true;
        return Answer::Stop;
    default:
        return Answer::Keep;
    }
}

namespace {

// Processes the chosen fields of one record; false when the user cancelled.
template <typename Record, typename Field, typename Confirm>
bool replaceInRecord(Record &record, const Field *fields, int fieldCount, const TReplaceRequest &request,
                     int &count, Confirm &&confirm)
{
    // A field index below 0, or at or past the row count as the "Tous" choice gives, selects every
    // row.
    const bool all = request.field < 0 || request.field >= fieldCount;
    for (int f = all ? 0 : request.field; f < (all ? fieldCount : request.field + 1); ++f) {
        const Field &field = fields[f];
        const bool partial = field.forcedPartial || request.partial;
        // Returns false only when the answer asks to stop; a value with no match is never asked
        // about. The answer is read as an int: 0 writes the new value and counts one, 1 keeps the
        // value, anything else stops the whole run.
        const auto process = [&](const QString &value, const std::function<void(const QString &)> &write) {
            const std::optional<QString> result =
                TTextReplacement::replaced(value, request.search, request.replacement, partial, request.ignoreCase);
            if (!result)
                return true;
            switch (confirm(tr(field.wording))) {
            case 0:
                write(*result);
                ++count;
                return true;
            case 1:
                return true;
            default:
                return false;
            }
        };
        // Each entry of a list field is processed and asked about on its own and written back with
        // put at its index; the list keeps its length, so i stays valid.
        if (field.list) {
            auto &list = record.*field.list;
            for (int i = 0; i < list.count(); ++i) {
                if (!process(list.at(i), [&](const QString &v) { list.put(i, v); }))
                    return false;
            }
        } else if (!process(record.field(field.cell), [&](const QString &v) { record.setField(field.cell, v); })) {
            return false;
        }
    }
    return true;
}

} // namespace

int TTextReplacement::replaceInMovies(const QList<TMovie *> &movies, const TReplaceRequest &request)
{
    // Resetting m_all and m_stopped keeps an "All" answer from an earlier run from skipping
    // questions in this one.
    m_all = m_stopped = false;
    int count = 0;
    m_prompts.progressStart(tr("Remplacement"), 1, int(movies.size()));
    int position = 0;
    for (TMovie *movie : movies) {
        m_prompts.progressStep(++position);
        // Without confirmation, or after "All", returns 0, which replaceInRecord takes as replace;
        // otherwise the question names the movie by its title.
        const auto ask = [&](const QString &wording) {
            if (!request.confirm || m_all)
                return 0;
            return int(confirm(wording, movie->Title(), true));
        };
        // A stop leaves the loop, but progressEnd still runs. count grows by one per value
        // written, even when a value held several matches.
        if (!replaceInRecord(*movie, movieFieldTable, int(std::size(movieFieldTable)), request, count, ask))
            break;
    }
    m_prompts.progressEnd();
    return count;
}

int TTextReplacement::replaceInArtists(const QList<TArtist *> &artists, const TReplaceRequest &request)
{
    m_all = m_stopped = false;
    int count = 0;
    m_prompts.progressStart(tr("Remplacement"), 1, int(artists.size()));
    int position = 0;
    for (TArtist *artist : artists) {
        m_prompts.progressStep(++position);
        // Works as in replaceInMovies, with each artist named in the question by DisplayName.
        const auto ask = [&](const QString &wording) {
            if (!request.confirm || m_all)
                return 0;
            return int(confirm(wording, artist->DisplayName(), false));
        };
        if (!replaceInRecord(*artist, artistFieldTable, int(std::size(artistFieldTable)), request, count, ask))
            break;
    }
    m_prompts.progressEnd();
    return count;
}
