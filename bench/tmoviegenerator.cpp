/*
 * Makes fake but repeatable movie catalogues for the benchmarks. Every draw comes from the one
 * m_random seeded in the constructor, through between, from which chance, pick and the text
 * builders are made. movie() draws all fields of one movie in a fixed order, so adding or moving a
 * draw changes every movie after it for the same seed. fill appends movies, fillArtists derives
 * artists from them without drawing, and fillBorrowers and fillLoans keep drawing from the same
 * generator. writeFiles writes the movie file and, for a full catalogue, the loan, artist and
 * borrower files. It stops at the first failure and returns "file: error", or an empty string when
 * everything is written.
 */
#include "tmoviegenerator.h"

#include "tartistcollection.h"
#include "tartistfile.h"
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tdatabaseheader.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tmovie.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tpaths.h"
#include "ttexthelpers.h"

#include <QDate>
#include <QFileInfo>
#include <QSet>

namespace {

// Texts that the reader repairs as old OEM text must keep clear of the characters stored as the
// bytes 0x80 to 0x9A (typographic quotes, the euro sign, the ellipsis): they would not read back
// as written. "œ" is stored as 0x9C and is safe.
using Words = std::span<const QStringView>;

// firstNames and lastNames have 56 entries each, which limits fillBorrowers to 56 × 56 = 3136
// distinct name pairs.
constexpr QStringView firstNames[] = {
    u"Amélie",  u"Hélène",    u"Jérôme",     u"François",  u"Célestine", u"Noël",     u"Zoé",     u"Léa",
    u"Gaëlle",  u"Agnès",     u"Benoît",     u"Jérémie",   u"Mathéo",    u"Chloé",    u"Inès",    u"Raphaël",
    u"Cécile",  u"Clément",   u"Frédéric",   u"Stéphane",  u"Valérie",   u"Anaïs",    u"Joël",    u"Loïc",
    u"Maëlle",  u"Mélanie",   u"Régis",      u"Sébastien", u"Thérèse",   u"André",    u"René",    u"Pierre",
    u"Jean",    u"Marie",     u"Claire",     u"Louis",     u"Lucie",     u"Paul",     u"Camille", u"Julien",
    u"Margaux", u"Nicolas",   u"Juliette",   u"Antoine",   u"Élodie",    u"Émile",    u"Étienne", u"Océane",
    u"Gérard",  u"Françoise", u"Jacqueline", u"Honoré",    u"Aurélien",  u"Bérénice", u"Héloïse", u"Ophélie"};

constexpr QStringView lastNames[] = {
    u"Lefèvre",   u"Bérard",   u"Duchêne",    u"Mercier",  u"Garçon",      u"Lévêque",   u"Chevalier",
    u"Boucher",   u"Fontaine", u"Rivière",    u"Marchand", u"Dupré",       u"Giraud",    u"Bézier",
    u"Ménard",    u"Thibault", u"Rochefort",  u"Beaumont", u"Lacôte",      u"Delaunay",  u"Carrière",
    u"Moreau",    u"Sénéchal", u"Pelletier",  u"Gauthier", u"Brûlé",       u"Lemaître",  u"Faure",
    u"Fréchette", u"Vallée",   u"Bélanger",   u"Côté",     u"Perrault",    u"Deschênes", u"Ménétrier",
    u"Lachaîne",  u"Besançon", u"Desrosiers", u"Cloutier", u"Aubépine",    u"Hébert",    u"Lécuyer",
    u"Théron",    u"Prévost",  u"Daubigné",   u"Gagné",    u"Loiseau",     u"Bœuf",      u"Després",
    u"Mégret",    u"Rançon",   u"Tessière",   u"Verdière", u"de La Roché", u"Le Bihan",  u"Quéméner"};

constexpr QStringView nickNames[] = {u"Le Grand", u"Tatave", u"Bébert",  u"La Môme",     u"Fanfan",
                                     u"Titi",     u"Mémé",   u"Zézette", u"P'tit Louis", u"Le Baron"};

constexpr QStringView characterNames[] = {u"le commissaire", u"la serveuse",   u"le facteur",
                                          u"l'institutrice", u"le médecin",    u"la comtesse",
                                          u"le curé",        u"la boulangère", u"le marin",
                                          u"l'inspecteur",   u"la pianiste",   u"le garçon de café"};

// Nouns with their article, so that a title reads right.
constexpr QStringView nouns[] = {u"la fenêtre",     u"le château",
                                 u"l'été",          u"les enfants",
                                 u"la forêt",       u"le désert",
                                 u"la côte",        u"l'île",
                                 u"le garçon",      u"la fête",
                                 u"les rêves",      u"le piège",
                                 u"la mémoire",     u"le frère",
                                 u"la sœur",        u"le cœur",
                                 u"la rivière",     u"le secret",
                                 u"la traversée",   u"les amants",
                                 u"le bal",         u"la dernière séance",
                                 u"le voyageur",    u"l'hôtel",
                                 u"la chambre",     u"le témoin",
                                 u"les héritiers",  u"la clé",
                                 u"le mystère",     u"la vérité",
                                 u"le pêcheur",     u"l'étrangère",
                                 u"les hirondelles"};

constexpr QStringView complements[] = {u"de minuit",
                                       u"du désert",
                                       u"d'été",
                                       u"sans retour",
                                       u"à l'aube",
                                       u"en hiver",
                                       u"de Noël",
                                       u"des neiges",
                                       u"au bord de la mer",
                                       u"du bout du monde",
                                       u"à Marseille",
                                       u"sous la pluie",
                                       u"de l'Ouest",
                                       u"éternel",
                                       u"à Besançon",
                                       u"d'en face",
                                       u"de la dernière chance",
                                       u"des années folles",
                                       u"de Saint-Étienne",
                                       u"à la française",
                                       u"du pont",
                                       u"sous les étoiles",
                                       u"de l'écluse",
                                       u"près du lac",
                                       u"à Montréal",
                                       u"du Québec",
                                       u"à Genève"};

constexpr QStringView places[] = {u"Besançon",  u"Angoulême", u"Nîmes",      u"Orléans",  u"Sète",
                                  u"Compiègne", u"Gérardmer", u"Valparaíso", u"Montréal", u"Fécamp"};

constexpr QStringView englishWords[] = {u"Night",   u"River",   u"Secret", u"Stranger",
                                        u"Garden",  u"House",   u"Winter", u"Road",
                                        u"Silence", u"Harbour", u"Dream",  u"Last Dance"};

constexpr QStringView textWords[] = {
    u"un",        u"une",      u"le",         u"la",        u"les",         u"des",        u"dans",
    u"sur",       u"avec",     u"pour",       u"et",        u"mais",        u"où",         u"qui",
    u"jeune",     u"vieux",    u"héros",      u"héroïne",   u"enquête",     u"mystérieux", u"étrange",
    u"découvre",  u"révèle",   u"évasion",    u"épouse",    u"frère",       u"sœur",       u"château",
    u"forêt",     u"été",      u"hiver",      u"fête",      u"mémoire",     u"vérité",     u"rêve",
    u"rencontre", u"amitié",   u"trahison",   u"vengeance", u"famille",     u"village",    u"côte",
    u"océan",     u"île",      u"désert",     u"ville",     u"nuit",        u"matin",      u"soirée",
    u"lettre",    u"héritage", u"secret",     u"témoin",    u"crime",       u"policier",   u"détective",
    u"comédie",   u"drame",    u"âme",        u"cœur",      u"passion",     u"guerre",     u"paix",
    u"retrouve",  u"quitte",   u"traverse",   u"rejoint",   u"affronte",    u"échappe",    u"tombe",
    u"amoureux",  u"entraîné", u"prisonnier", u"célèbre",   u"génial",      u"méchant",    u"gâteau",
    u"bâtiment",  u"hôpital",  u"théâtre",    u"cinéma",    u"photographe", u"musicien",   u"élève",
    u"maître",    u"père",     u"mère",       u"enfant",    u"garçon",      u"fillette",   u"voisin",
    u"très",      u"déjà",     u"près",       u"après",     u"là-bas",      u"à",          u"ça",
    u"ému",       u"déçu",     u"bientôt",    u"naïf",      u"Noël",        u"Provence",   u"Bretagne"};

// The six rating words are drawn with equal weight, one per movie.
constexpr QStringView ratings[] = {u"Génial", u"Très bien", u"Bien", u"Moyen", u"Bof", u"Nul"};
constexpr QStringView categories[] = {
    u"Comédie",     u"Drame",        u"Policier", u"Science-fiction",    u"Thriller",
    u"Animation",   u"Documentaire", u"Western",  u"Comédie dramatique", u"Aventure",
    u"Fantastique", u"Horreur",      u"Guerre",   u"Comédie musicale"};
// Repeated entries weight the draw. DVD is 3 of the 8 entries, so about 3 movies in 8 get it; the
// same applies to "Couleur", "France" and region "2" in the lists below.
constexpr QStringView mediaTypes[] = {u"DVD",     u"DVD",        u"DVD", u"Blu-ray",
                                      u"Blu-ray", u"Blu-ray 4K", u"VHS", u"Fichier numérique"};
constexpr QStringView characteristics[] = {u"Couleur",       u"Couleur",           u"Couleur",
                                           u"Noir et blanc", u"Couleur, restauré", u"Version intégrale"};
constexpr QStringView nationalities[] = {u"France",   u"France",      u"France",    u"États-Unis",
                                         u"Italie",   u"Royaume-Uni", u"Allemagne", u"Espagne",
                                         u"Belgique", u"Canada",      u"Japon",     u"Suède"};
constexpr QStringView regionCodes[] = {u"2", u"2", u"2", u"0", u"1", u"B", u"A", u"2, 4"};
constexpr QStringView publishers[] = {u"Gaumont Vidéo", u"Éditions Cinéma", u"Les Films du Lézard",
                                      u"Arcadès",       u"Studio Hélios",   u"Diaphane",
                                      u"Pathé Vidéo",   u"Cinémathèque"};
constexpr QStringView locations[] = {u"Salon",     u"Bureau",  u"Étagère 1", u"Étagère 2",
                                     u"Étagère 3", u"Grenier", u"Chambre",   u"Meuble télé"};
// The first two roles are the actor roles. addCast draws crew roles from index 2 onward, from
// "Réalisateur" to "Monteur".
constexpr QStringView roles[] = {u"Acteur",
                                 u"Actrice",
                                 u"Réalisateur",
                                 u"Scénariste",
                                 u"Producteur",
                                 u"Compositeur",
                                 u"Directeur de la photographie",
                                 u"Monteur"};
// Français is at index 0 because addLanguages starts there for most movies and rotates from there.
constexpr QStringView languages[] = {u"Français", u"Anglais",  u"Allemand",
                                     u"Italien",  u"Espagnol", u"Japonais"};
constexpr QStringView formats[] = {
    u"Dolby Digital 5.1", u"DTS 5.1", u"Dolby Digital 2.0", u"Mono", u"Stéréo", u"DTS-HD Master Audio 7.1"};
// Index 0 and 1 (Français, Anglais) are the only choices for a movie's first subtitle; later
// subtitles come from index 2 to 5.
constexpr QStringView subtitles[] = {u"Français", u"Anglais",     u"Français pour sourds et malentendants",
                                     u"Allemand", u"Néerlandais", u"Espagnol"};
constexpr QStringView aspectRatios[] = {u"1.85:1", u"2.35:1", u"1.33:1", u"1.66:1", u"16/9", u"2.39:1"};
constexpr QStringView bonusItems[] = {u"Making of",
                                      u"Bande-annonce",
                                      u"Scènes coupées",
                                      u"Commentaire audio du réalisateur",
                                      u"Entretien avec l'équipe",
                                      u"Bêtisier",
                                      u"Galerie de photos",
                                      u"Filmographies",
                                      u"Court métrage inédit",
                                      u"Livret de 24 pages"};
constexpr QStringView commentLines[] = {u"Vu au cinéma à sa sortie.",
                                        u"Prêté à Hélène, rendu en bon état.",
                                        u"Boîtier légèrement fêlé.",
                                        u"Acheté d'occasion à la brocante de Fécamp.",
                                        u"À revoir en version originale.",
                                        u"Édition collector numérotée.",
                                        u"Le second disque est rayé, à remplacer.",
                                        u"Cadeau de Noël de François."};
constexpr QStringView keywords[] = {u"amitié",    u"été",       u"vengeance", u"enquête", u"mer",
                                    u"Noël",      u"évasion",   u"famille",   u"guerre",  u"comédie de mœurs",
                                    u"huis clos", u"road movie"};
constexpr QStringView dimensions[] = {u"19 x 13,5 cm", u"17 x 13,5 cm", u"18,5 x 10,5 cm",
                                      u"19 x 13,5 x 1,5 cm"};
constexpr QStringView weights[] = {u"120 g", u"95 g", u"180 g", u"250 g", u"310 g"};

// Upper-cases only the first character. For example, "l'été" becomes "L'été" and "la côte" becomes
// "La côte", and an empty view gives an empty string.
QString capitalized(QStringView text)
{
    QString result = text.toString();
    if (!result.isEmpty())
        result[0] = result.at(0).toUpper();
    return result;
}

} // namespace

// The seed fixes the whole sequence of draws, and so everything made through this generator.
TMovieGenerator::TMovieGenerator(std::uint32_t seed) : m_random(seed) {}

// Returns a value from low to high inclusive by scaling a 32-bit draw: span values are spread over
// 2^32 and the top bits are kept. For example, between(0, 9) with a draw of 2^31 gives (2^31 × 10)
// >> 32 = 5. This relies on each draw fitting in 32 bits.
int TMovieGenerator::between(int low, int high)
{
    const auto span = std::uint64_t(high - low + 1);
    return low + int((std::uint64_t(m_random()) * span) >> 32);
}

// True for percent values out of 100. chance(0) is never true and chance(100) is always true,
// because the draw runs from 0 to 99.
bool TMovieGenerator::chance(int percent)
{
    return between(0, 99) < percent;
}

// One uniform draw over the list's indices. Every list in this file is non-empty.
QString TMovieGenerator::pick(Words words)
{
    return words[size_t(between(0, int(words.size()) - 1))].toString();
}

// The index is appended to a fixed digit prefix in decimal, so distinct indices give distinct ids.
// Picture paths, document links and loan ids are built from it.
QString TMovieGenerator::idOf(int index)
{
    return QStringLiteral("46368673495370") + QString::number(index);
}

// The four flag captions name flags 1 to 4, which movie() sets with different odds.
void TMovieGenerator::fillHeader(TDatabaseHeader &header)
{
    header.DatabaseDescription = QStringLiteral("Ma collection de films, à la maison et au chalet");
    header.FlagLabel = {QStringLiteral("Vu"), QStringLiteral("Prêté"), QStringLiteral("Haute définition"),
                        QStringLiteral("Coffret")};
    header.PublisherLabel = QStringLiteral("Éditeur");
    header.DefaultLocation = QStringLiteral("Salon");
}

// A draw of 0 or 1 picks a short form; for 0 the two first names can be the same. A draw of 2
// gives a sequel such as "Le château 3". The other seven draws give a noun with a complement, and
// one time in ten a second noun after " : ", as in "La forêt de minuit : Le secret".
QString TMovieGenerator::title()
{
    // One draw per statement: the order in which operands are evaluated is not fixed by the language.
    switch (between(0, 9)) {
    case 0: {
        const QString first = pick(firstNames);
        return first + QStringLiteral(" et ") + pick(firstNames);
    }
    case 1:
        return QStringLiteral("Retour à ") + pick(places);
    case 2: {
        const QString noun = capitalized(pick(nouns));
        return noun + QLatin1Char(' ') + QString::number(between(2, 4));
    }
    default: {
        QString text = capitalized(pick(nouns));
        text += QLatin1Char(' ') + pick(complements);
        if (chance(10))
            text += QStringLiteral(" : ") + capitalized(pick(nouns));
        return text;
    }
    }
}

// Half the titles stay as "The Night"; the other half become "The Night of River"-like pairs, with
// both words possibly the same.
QString TMovieGenerator::englishTitle()
{
    QString text = QStringLiteral("The ") + pick(englishWords);
    if (chance(50))
        text += QStringLiteral(" of ") + pick(englishWords);
    return text;
}

// Draws a target length from minLength to maxLength - 1 and adds words until the text reaches it.
// Any overshoot is cut to maxLength - 1, which can cut a word, and the period brings the total to
// at most maxLength characters. For example, with 60 and 120, a 125-character text is cut to 119
// and ends as 120.
QString TMovieGenerator::sentence(int minLength, int maxLength)
{
    const int target = between(minLength, maxLength - 1);
    QString text = capitalized(pick(textWords));
    while (text.size() < target)
        text += QLatin1Char(' ') + pick(textWords);
    if (text.size() > maxLength - 1) {
        text.truncate(maxLength - 1);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
    }
    text += QLatin1Char('.');
    return text;
}

// Sentences are joined by CR LF with no break after the last one, so three sentences give exactly
// two breaks.
QString TMovieGenerator::paragraph(int minLines, int maxLines, int minLength, int maxLength)
{
    const int n = between(minLines, maxLines);
    QString text;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += sentence(minLength, maxLength);
    }
    return text;
}

// Items are drawn independently, so the same item can appear on two lines. Lines are joined by CR
// LF like paragraph.
QString TMovieGenerator::lines(Words items, int minLines, int maxLines)
{
    const int n = between(minLines, maxLines);
    QString text;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += pick(items);
    }
    return text;
}

// Covers every day from January 1 of the first year to December 31 of the last. For 1995 to 2024
// the offset runs from 0 to 10957 days, because those 30 years include 8 leap years.
QString TMovieGenerator::dateBetween(int firstYear, int lastYear)
{
    const QDate first(firstYear, 1, 1);
    const int days = int(first.daysTo(QDate(lastYear, 12, 31)));
    return formatDate(first.addDays(between(0, days)));
}

// The euros come from an inclusive range and the cents from seven fixed values, always written as
// two digits after a comma. For example, 12 and 5 cents would not occur, but 12 and 95 gives
// "12,95" and 7 and 0 gives "7,00".
QString TMovieGenerator::amount(int lowEuros, int highEuros)
{
    static constexpr int cents[] = {0, 50, 90, 95, 99, 49, 25};
    const int c = cents[between(0, int(std::size(cents)) - 1)];
    return QString::number(between(lowEuros, highEuros)) + QLatin1Char(',') +
           QLatin1Char(char('0' + c / 10)) + QLatin1Char(char('0' + c % 10));
}

// The first digit is 3, 4 or 5. Digits at even positions count once and those at odd positions
// three times. The check digit is (10 - sum % 10) % 10, so a sum of 87 gives 3 and a sum of 90
// gives 0.
QString TMovieGenerator::barcode()
{
    // An EAN-13 with its check digit, as printed on the box.
    QString code(13, Qt::Uninitialized);
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const int digit = i == 0 ? between(3, 5) : between(0, 9);
        sum += digit * (i % 2 ? 3 : 1);
        code[i] = QLatin1Char(char('0' + digit));
    }
    code[12] = QLatin1Char(char('0' + (10 - sum % 10) % 10));
    return code;
}

// Makes 2 to 12 cast entries. All but the last two are actors, and each of the last two is an
// actor with 30% odds; otherwise it gets a crew role. Each of the five parallel lists gets one
// entry per artist, with empty nicknames and characters included, so fillArtists can read them by
// the same index. Crew entries keep an empty character.
void TMovieGenerator::addCast(TMovie &m)
{
    const int n = between(2, 12);
    for (int i = 0; i < n; ++i) {
        // Actors first, then the crew, as a user types them from the back of the box.
        const bool actor = i < n - 2 || chance(30);
        const QString role = actor ? (chance(50) ? QStringLiteral("Acteur") : QStringLiteral("Actrice"))
                                   : pick(Words(roles).subspan(2));
        m.ArtistLastNames.add(pick(lastNames));
        m.ArtistFirstNames.add(pick(firstNames));
        m.ArtistNickNames.add(chance(5) ? pick(nickNames) : QString());
        m.ArtistRoles.add(role);
        QString character;
        if (actor && chance(50)) {
            character = pick(firstNames);
            character += QLatin1Char(' ') + pick(lastNames);
        } else if (actor) {
            character = capitalized(pick(characterNames));
        }
        m.ArtistCharacters.add(character);
    }
}

// Takes 1 to 3 consecutive languages from the start index, wrapping round the six. For example,
// start 5 with 3 languages gives Japonais, Français, Anglais. Each language gets its own drawn
// audio format, and formats can repeat. Up to three subtitles follow; apart from the first one,
// they can repeat.
void TMovieGenerator::addLanguages(TMovie &m)
{
    const int n = between(1, 3);
    // French first, then others without repeating one.
    int start = chance(85) ? 0 : between(1, int(std::size(languages)) - 1);
    for (int i = 0; i < n; ++i) {
        m.Languages.add(languages[size_t((start + i) % int(std::size(languages)))].toString());
        m.Formats.add(pick(formats));
    }
    const int subtitleCount = between(0, 3);
    for (int i = 0; i < subtitleCount; ++i)
        m.Subtitles.add(
            subtitles[size_t(i == 0 ? between(0, 1) : between(2, int(std::size(subtitles)) - 1))].toString());
}

// Every field is drawn in this fixed order, including the draws of fields that end up unset. The
// original title is the title for a quarter of the movies, an English title for another quarter,
// and left unset for the rest. Number is index + 1, so the first movie is "1".
std::unique_ptr<TMovie> TMovieGenerator::movie(const TConfiguration &settings, int index)
{
    auto movie = std::make_unique<TMovie>(settings);
    TMovie &m = *movie;
    m.Id = idOf(index);

    m.SetLastName(pick(lastNames));
    m.SetFirstName(pick(firstNames));
    m.SetNickName(chance(5) ? pick(nickNames) : QString());
    const QString name = title();
    m.SetTitle(name);
    switch (between(0, 3)) {
    case 0:
        m.SetOriginalTitle(name);
        break;
    case 1:
        m.SetOriginalTitle(englishTitle());
        break;
    default:
        break;
    }
    m.SetRating(pick(ratings));
    m.SetCategory(pick(categories));
    m.SetMediaType(pick(mediaTypes));
    m.SetCharacteristics(pick(characteristics));
    m.SetNationality(pick(nationalities));
    m.SetCode(barcode());
    m.SetNumber(QString::number(index + 1));
    m.SetDuration(QString::number(between(75, 200)));
    m.SetRegionCode(pick(regionCodes));
    const int theatrical = between(1930, 2023);
    m.SetTheatricalYear(QString::number(theatrical));
    // The publication year is never before the release year. For example, a release in 2010 and a
    // drawn 1998 give 2010.
    m.SetPublishedYear(QString::number(std::max(theatrical, between(1985, 2024))));
    m.SetPublisher(pick(publishers));
    m.SetLocation(pick(locations));
    m.SetAcquisitionDate(dateBetween(1995, 2024));
    m.SetCost(amount(3, 59));
    m.SetCurrency(QStringLiteral("€"));
    m.SetFlag(1, chance(60));
    m.SetFlag(2, chance(15));
    m.SetFlag(3, chance(30));
    m.SetFlag(4, chance(10));

    // One to three picture paths are made, all under "./Film/" and named after the movie's id and
    // a number from 1.
    const int pictures = between(1, 3);
    for (int n = 1; n <= pictures; ++n)
        m.Pictures.add(QStringLiteral("./Film/") + m.Id + QLatin1Char('-') + QString::number(n) +
                       QStringLiteral(".jpg"));
    const int links = between(0, 2);
    // For each link there is an 85% chance of a web address and otherwise a relative path to a
    // document named after the id.
    for (int n = 1; n <= links; ++n) {
        if (chance(85))
            m.Links.add(QStringLiteral("https://www.example.fr/films/") + QString::number(index + 1) +
                        QStringLiteral("-") + QString::number(n));
        else
            m.Links.add(QStringLiteral("./Documents/") + m.Id + QStringLiteral(".pdf"));
    }
    if (chance(40))
        m.SetComments(lines(commentLines, 1, 3));
    if (chance(50)) {
        m.SetDimensions(pick(dimensions));
        m.SetWeight(pick(weights));
    }
    addCast(m);
    m.SetSummary(paragraph(3, 8, 60, 120));
    if (chance(60)) {
        QString words = pick(keywords);
        const int n = between(1, 3);
        for (int i = 0; i < n; ++i)
            words += QStringLiteral(", ") + pick(keywords);
        m.SetKeywords(words);
    }
    if (chance(30)) {
        m.SetQuote(amount(2, 40));
        m.SetQuoteCurrency(QStringLiteral("€"));
    }
    // Four movies in a hundred get a reservation with its own date and name.
    if (chance(4)) {
        m.SetReserved(true);
        m.SetReservationDate(dateBetween(2023, 2024));
        m.SetReservationLastName(pick(lastNames));
        m.SetReservationFirstName(pick(firstNames));
    }
    m.SetDiscNb(QString::number(chance(80) ? 1 : between(2, 4)));
    m.SetAspectRatio(pick(aspectRatios));
    addLanguages(m);
    if (chance(50))
        m.SetBonus(lines(bonusItems, 1, 4));
    // Three movies in a hundred get a user colour, with blue always 255 and red and green from 180
    // to 255. Color and ColorTo get the same value.
    if (chance(3)) {
        const int red = between(180, 255);
        const int green = between(180, 255);
        m.UserStyle.Color = m.UserStyle.ColorTo = TColors::fromRgb(red, green, 255);
        m.UserStyle.FontBold = chance(50);
    }
    return movie;
}

// The movies are appended after those already in the collection, and their indices continue from
// the current count, so ids and numbers do not repeat across calls. Each movie is built with the
// collection's settings, which must be set.
void TMovieGenerator::fill(TMovieCollection &movies, int n)
{
    Q_ASSERT(movies.Settings);
    const int first = movies.count();
    movies.reserve(first + n);
    for (int i = 0; i < n; ++i)
        movies.add(movie(*movies.Settings, first + i));
}

// Draws nothing. Each movie's director is added as a director, and then its cast is added as
// actors. Duplicates are found by the name key of last name, first name and nickname, and only the
// first occurrence is kept, so a person first met as a director is never marked as an actor.
// value(i) gives an empty string where one of the lists is shorter than the entry count.
void TMovieGenerator::fillArtists(TArtistCollection &artists, const TMovieCollection &movies,
                                  const TConfiguration &settings)
{
    QSet<QString> known;
    const auto addArtist = [&](const QString &lastName, const QString &firstName, const QString &nickName,
                               bool director) {
        const QString key = TArtistCollection::nameKey(lastName + QLatin1Char('\n') + firstName + QLatin1Char('\n') +
                                                       nickName);
        if (known.contains(key))
            return;
        known.insert(key);
        auto artist = std::make_unique<TArtist>(settings);
        artist->SetLastName(lastName);
        artist->SetFirstName(firstName);
        artist->SetNickName(nickName);
        artist->SetDirector(director);
        artist->SetActor(!director);
        artists.add(std::move(artist));
    };
    for (const auto &movie : movies) {
        addArtist(movie->LastName(), movie->FirstName(), movie->NickName(), true);
        for (int i = 0, n = TArtistCollection::entryCount(*movie); i < n; ++i)
            addArtist(movie->ArtistLastNames.items().value(i), movie->ArtistFirstNames.items().value(i),
                      movie->ArtistNickNames.items().value(i), false);
    }
}

void TMovieGenerator::fillBorrowers(TBorrowerCollection &borrowers, const TConfiguration &settings, int n)
{
    QSet<QString> known;
    for (int made = 0; made < n && known.size() < int(std::size(firstNames) * std::size(lastNames));) {
        const QString lastName = pick(lastNames);
        const QString firstName = pick(firstNames);
        if (known.contains(lastName + QLatin1Char('\n') + firstName))
            continue;
        known.insert(lastName + QLatin1Char('\n') + firstName);
        auto borrower = std::make_unique<TBorrower>(settings);
        borrower->SetLastName(lastName);
        borrower->SetFirstName(firstName);
        borrower->SetAddress(QString::number(between(1, 120)) + QStringLiteral(" rue ") + pick(lastNames));
        borrower->SetPostalCode(QString::number(between(10, 95) * 1000 + between(0, 9) * 10));
        borrower->SetCity(pick(places));
        borrower->SetPhone(QStringLiteral("06 %1 %2 %3 %4")
                               .arg(between(10, 99))
                               .arg(between(10, 99))
                               .arg(between(10, 99))
                               .arg(between(10, 99)));
        borrower->SetEmail(QStringLiteral("emprunteur%1@example.fr").arg(made + 1));
        borrower->SetCode(QStringLiteral("E%1").arg(made + 1, 4, 10, QLatin1Char('0')));
        borrowers.add(std::move(borrower));
        ++made;
    }
}

// Nothing is made without movies or borrowers, and n is capped at the movie count. With 1000
// movies and 40 loans the stride is 25 and the start is 0 to 24, so the last index is at most 24 +
// 975 = 999. Each loan takes its Id from its movie, and a borrower can get several loans.
void TMovieGenerator::fillLoans(TLoanCollection &loans, const TMovieCollection &movies,
                                const TBorrowerCollection &borrowers, const TConfiguration &settings, int n)
{
    if (movies.isEmpty() || borrowers.isEmpty())
        return;
    n = std::min(n, movies.count());
    // Distinct movies spread over the whole catalogue: a stride through it from a drawn start.
    const int stride = movies.count() / n;
    const int start = between(0, stride - 1);
    const QDate first(2023, 1, 1);
    for (int i = 0; i < n; ++i) {
        const TMovie &movie = *movies.at(start + i * stride);
        const TBorrower &borrower = *borrowers.at(between(0, borrowers.count() - 1));
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetMovieDirector(movie.Director());
        loan->SetMovieTitle(movie.Title());
        loan->SetBorrowerLastName(borrower.LastName());
        loan->SetBorrowerFirstName(borrower.FirstName());
        loan->SetBorrowerCode(borrower.Code());
        // Loan dates fall within 601 days of January 1, 2023, and are due 21 days later. 60% of
        // loans are returned 3 to 60 days after the loan. Of the rest, 30% get a reminder at 30
        // days, and half of those get a second one at 45 days.
        const QDate lent = first.addDays(between(0, 600));
        loan->SetLoanDate(lent.toString(QStringLiteral("dd/MM/yyyy")));
        loan->SetDueDate(lent.addDays(21).toString(QStringLiteral("dd/MM/yyyy")));
        if (chance(60)) {
            loan->SetReturnedDate(lent.addDays(between(3, 60)).toString(QStringLiteral("dd/MM/yyyy")));
        } else if (chance(30)) {
            loan->Reminders.add(lent.addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
            if (chance(50))
                loan->Reminders.add(lent.addDays(45).toString(QStringLiteral("dd/MM/yyyy")));
        }
        if (chance(10))
            loan->SetComments(pick(commentLines));
        loan->Id = movie.Id;
        loans.add(std::move(loan));
    }
}

// The program folder and the picture folder are set to the folder of the target path. The movies
// carry the generated header through fileSettings, while the writers use the program settings. A
// negative loanCount means one loan per 25 movies, so 1000 movies give 40 loans. The files are
// written in a fixed order: movies, loans next to the movie file with ".PRE", then artists and 200
// borrowers in the program folder. A failure skips every later file.
QString TMovieGenerator::writeFiles(const QString &path, int n, std::uint32_t seed, bool catalogue, int loanCount)
{
    TConfiguration program;
    program.programFolder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    program.MoviePictureFolder = program.programFolder;
    // A generated file replaces the previous one; a ".old" copy of it would only take room.
    program.BackupDatabases = false;
    TConfiguration fileSettings;
    fillHeader(fileSettings.Header);
    TMovieCollection movies;
    movies.Settings = &fileSettings;
    TMovieGenerator generator(seed);
    generator.fill(movies, n);
    TConsolePrompts prompts;
    const auto failed = [](const QString &file, const QString &error) {
        return file + QStringLiteral(": ") + error;
    };
    if (const auto written = TMovieFile(program, prompts).write(movies, path, false, false);
        written.status != TMovieFile::WriteStatus::Written)
        return failed(path, written.error);
    if (!catalogue)
        return {};

    TArtistCollection artists;
    fillArtists(artists, movies, program);
    TBorrowerCollection borrowers;
    generator.fillBorrowers(borrowers, program, 200);
    TLoanCollection loans;
    generator.fillLoans(loans, movies, borrowers, program, loanCount < 0 ? n / 25 : loanCount);
    const QString loanPath = TPaths::changeExtension(path, QStringLiteral(".PRE"));
    if (const auto written = TLoanFile(program, prompts).write(loans, loanPath); !written.written)
        return failed(loanPath, written.error);
    const QString artistPath = program.programFolder + QStringLiteral("Vidorama.rea");
    if (const auto written = TArtistFile(program, prompts).write(artists, artistPath, false);
        written.status != TArtistFile::WriteStatus::Written)
        return failed(artistPath, written.error);
    const QString borrowerPath = program.programFolder + QStringLiteral("Vidorama.emp");
    if (const auto written = TBorrowerFile(program, prompts).write(borrowers, borrowerPath); !written.written)
        return failed(borrowerPath, written.error);
    return {};
}
