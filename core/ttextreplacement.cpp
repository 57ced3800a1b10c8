#include "ttextreplacement.h"

#include "tartist.h"
#include "tformat.h"
#include "tmovie.h"
#include "tuserprompts.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TTextReplacement", text);
}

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

#define VR_CELL(choice, wording, cell) {QT_TRANSLATE_NOOP("TTextReplacement", choice), QT_TRANSLATE_NOOP("TTextReplacement", wording), MovieCol::cell, nullptr, false}
#define VR_TEXT(choice, wording, cell) {QT_TRANSLATE_NOOP("TTextReplacement", choice), QT_TRANSLATE_NOOP("TTextReplacement", wording), MovieCol::cell, nullptr, true}
#define VR_LIST(choice, wording, list, forced) {QT_TRANSLATE_NOOP("TTextReplacement", choice), QT_TRANSLATE_NOOP("TTextReplacement", wording), -1, &TMovie::list, forced}

const TMovieField movieFieldTable[] = {
    VR_CELL("Nom du réalisateur", "le nom du réalisateur", LastName),
    VR_CELL("Prénom du réalisateur", "le prénom du réalisateur", FirstName),
    VR_CELL("Pseudo du réalisateur", "le pseudo du réalisateur", NickName),
    VR_CELL("Titre", "le titre", Title),
    VR_CELL("Titre original", "le titre original", OriginalTitle),
    VR_CELL("Genre", "le genre", Category),
    VR_CELL("Support", "le support", MediaType),
    VR_CELL("Caractéristiques", "les caractéristiques", Characteristics),
    VR_CELL("Nationalité", "la nationalité", Nationality),
    VR_CELL("Code", "le code", Code),
    VR_CELL("Numéro", "le numéro", Number),
    VR_CELL("Région", "la zone", RegionCode),
    VR_CELL("Année de sortie", "l'année de sortie", TheatricalYear),
    VR_CELL("Année de publication", "l'année de publication", PublishedYear),
    VR_CELL("Studio", "le studio", Publisher),
    VR_CELL("Localisation", "la localisation", Location),
    VR_CELL("Prix", "le prix", Cost),
    VR_CELL("Monnaie du prix", "la monnaie du prix", Currency),
    VR_CELL("Cote", "la cote", Quote),
    VR_CELL("Monnaie de la cote", "la monnaie de la cote", QuoteCurrency),
    VR_LIST("Images (nom du fichier)", "une partie du nom du fichier image", Pictures, true),
    VR_TEXT("Commentaire", "une partie du commentaire", Comments),
    VR_LIST("Liens", "une partie du lien", Links, true),
    VR_CELL("Dimensions", "les dimensions", Dimensions),
    VR_CELL("Poids", "le poids", Weight),
    VR_LIST("Nom de l'artiste", "le nom de l'artiste", ArtistLastNames, false),
    VR_LIST("Prénom de l'artiste", "le prénom de l'artiste", ArtistFirstNames, false),
    VR_LIST("Pseudo de l'artiste", "le pseudo de l'artiste", ArtistNickNames, false),
    VR_LIST("Rôle de l'artiste", "le rôle de l'artiste", ArtistRoles, false),
    VR_LIST("Personnage de l'artiste", "le personnage de l'artiste", ArtistCharacters, false),
    VR_TEXT("Résumé", "une partie du résumé", Summary),
    VR_TEXT("Mots clés", "les mots clés", Keywords),
    VR_CELL("Nombre de disques", "le nombre de disques", DiscNb),
    VR_CELL("Rapport de forme", "le rapport de forme", AspectRatio),
    VR_LIST("Langue", "la langue", Languages, false),
    VR_LIST("Format de la langue", "le format de la langue", Formats, false),
    VR_LIST("Sous-titre", "le sous-titre", Subtitles, false),
    VR_TEXT("Bonus", "une partie du bonus", Bonus),
};

#undef VR_CELL
#undef VR_TEXT
#undef VR_LIST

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

template <typename Table> QStringList choices(const Table &table)
{
    QStringList names;
    for (const auto &field : table)
        names.append(tr(field.choice));
    names.append(tr("Tous"));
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
    const bool all = request.field < 0 || request.field >= fieldCount;
    for (int f = all ? 0 : request.field; f < (all ? fieldCount : request.field + 1); ++f) {
        const Field &field = fields[f];
        const bool partial = field.forcedPartial || request.partial;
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
    m_all = m_stopped = false;
    int count = 0;
    m_prompts.progressStart(tr("Remplacement"), 1, int(movies.size()));
    int position = 0;
    for (TMovie *movie : movies) {
        m_prompts.progressStep(++position);
        const auto ask = [&](const QString &wording) {
            if (!request.confirm || m_all)
                return 0;
            return int(confirm(wording, movie->Title(), true));
        };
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
