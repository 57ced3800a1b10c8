/*
 * Builds the table of advanced search fields once and answers questions about it: the page and
 * caption each field shows, how it is entered, which operators it offers, how its values compare
 * and which group gates it. Texts are stored untranslated and translated on each call, so lookups
 * by name follow the translation in force. TSearchCriteria relies on find, operators,
 * defaultOperator and schemeOf to read and check JSON criteria, and the evaluator relies on spec
 * to pick each criterion's comparison and group.
 */
#include "tsearchfields.h"

#include <QCoreApplication>

namespace {

// Page names are only marked for extraction; translated() turns them into the shown text at run
// time under the same context.
const char *const general1 = QT_TRANSLATE_NOOP("TSearchMovieForm", "Général (1/2)");
const char *const general2 = QT_TRANSLATE_NOOP("TSearchMovieForm", "Général (2/2)");
const char *const details = QT_TRANSLATE_NOOP("TSearchMovieForm", "Détails");
const char *const features = QT_TRANSLATE_NOOP("TSearchMovieForm", "Caractéristiques");
const char *const reservation = QT_TRANSLATE_NOOP("TSearchMovieForm", "Réservation");
const char *const artistTab = QT_TRANSLATE_NOOP("TSearchMovieForm", "Artiste");
const char *const loanTab = QT_TRANSLATE_NOOP("TSearchMovieForm", "Prêt");
const char *const borrowerTab = QT_TRANSLATE_NOOP("TSearchMovieForm", "Emprunteur");

// spec() indexes this list by id, so each entry must sit at the position equal to its id, whatever
// page it shows on. Each entry gives the id, page, caption, input control, operator scheme,
// comparison kind and group, in that order.
QList<TSearchFieldSpec> makeFields()
{
    using namespace SearchField;
    using C = TSearchControl;
    using S = TSearchScheme;
    using K = TSearchComparison;
    using G = TSearchGroup;
    // Several captions repeat across pages (Emprunteur, Commentaire, Code, Image, Genre,
    // Nationalité), so a field is named by its page and caption together. The rating's Custom
    // scheme is replaced by schemeOf according to the rating type. The flag captions are not
    // marked for translation and show as written unless a translation supplies them.
    return {
        {Director, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Réalisateur"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {Title, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Titre"), C::Text, S::Alpha, K::Text, G::Movie},
        {OriginalTitle, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Titre original"), C::Text, S::Alpha, K::Text, G::Movie},
        {Rating, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Note"), C::Rating, S::Custom, K::Rating, G::Movie},
        {Category, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Genre"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {MediaType, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Support"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {Characteristics, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Caractéristiques"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {Nationality, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Nationalité"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {Code, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Code"), C::Text, S::AlphaNumeric, K::Integer, G::Movie},
        {Number, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Numéro"), C::Text, S::AlphaNumeric, K::Integer, G::Movie},
        {Duration, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Durée"), C::Text, S::Numeric, K::Integer, G::Movie},
        {RegionCode, general1, QT_TRANSLATE_NOOP("TSearchMovieForm", "Région"), C::Text, S::Numeric, K::Integer, G::Movie},
        {TheatricalYear, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Année de sortie"), C::Masked, S::Numeric, K::Integer, G::Movie},
        {PublishedYear, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Année de publication"), C::Masked, S::Numeric, K::Integer, G::Movie},
        {Publisher, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Studio"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {Location, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Localisation"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {AcquisitionDate, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Date d'achat"), C::Date, S::Numeric, K::Date, G::Movie},
        {Cost, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Prix"), C::Text, S::Numeric, K::Decimal, G::Movie},
        {Currency, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Monnaie du prix"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {Quote, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Cote"), C::Text, S::Numeric, K::Decimal, G::Movie},
        {QuoteCurrency, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Monnaie de la cote"), C::ListBox, S::Alpha, K::Text, G::Movie},
        {Flag1, general2, "Flag1", C::CheckBox, S::None, K::Presence, G::Movie},
        {Flag2, general2, "Flag2", C::CheckBox, S::None, K::Presence, G::Movie},
        {Flag3, general2, "Flag3", C::CheckBox, S::None, K::Presence, G::Movie},
        {Flag4, general2, "Flag4", C::CheckBox, S::None, K::Presence, G::Movie},
        {Comments, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Commentaire"), C::Text, S::AlphaMemo, K::Text, G::Movie},
        {Links, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Liens"), C::Text, S::Alpha, K::Text, G::Movie},
        {Dimensions, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Dimensions"), C::Text, S::AlphaNumeric, K::Text, G::Movie},
        {Weight, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Poids"), C::Text, S::Numeric, K::Integer, G::Movie},
        {Summary, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Résumé"), C::Text, S::AlphaMemo, K::Text, G::Movie},
        {Keywords, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Mots clés"), C::Text, S::AlphaMemo, K::Text, G::Movie},
        {DiscNb, features, QT_TRANSLATE_NOOP("TSearchMovieForm", "Nombre de disques"), C::Masked, S::Numeric, K::Integer, G::Movie},
        {AspectRatio, features, QT_TRANSLATE_NOOP("TSearchMovieForm", "Rapport de forme"), C::ListBox, S::AlphaNumeric, K::Text, G::Movie},
        {Bonus, features, QT_TRANSLATE_NOOP("TSearchMovieForm", "Bonus"), C::Text, S::AlphaMemo, K::Text, G::Movie},
        {Reserved, reservation, QT_TRANSLATE_NOOP("TSearchMovieForm", "Réservation du film en cours"), C::CheckBox, S::None, K::Presence, G::Reservation},
        {FutureBorrower, reservation, QT_TRANSLATE_NOOP("TSearchMovieForm", "Emprunteur"), C::ListBox, S::Alpha, K::Text, G::Reservation},
        {ReservationDate, reservation, QT_TRANSLATE_NOOP("TSearchMovieForm", "Date de réservation"), C::Date, S::Numeric, K::Date, G::Reservation},
        {Picture, general2, QT_TRANSLATE_NOOP("TSearchMovieForm", "Image"), C::CheckBox, S::None, K::Presence, G::Movie},
        {Artist, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Artiste"), C::ListBox, S::Alpha, K::List, G::Movie},
        {Character, details, QT_TRANSLATE_NOOP("TSearchMovieForm", "Personnage"), C::ListBox, S::Alpha, K::List, G::Movie},
        {Language, features, QT_TRANSLATE_NOOP("TSearchMovieForm", "Langue"), C::ListBox, S::Alpha, K::List, G::Movie},
        {Format, features, QT_TRANSLATE_NOOP("TSearchMovieForm", "Format"), C::ListBox, S::Alpha, K::List, G::Movie},
        {Subtitle, features, QT_TRANSLATE_NOOP("TSearchMovieForm", "Sous-titre"), C::ListBox, S::Alpha, K::List, G::Movie},
        {ArtistPresent, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Artiste présent dans la base"), C::CheckBox, S::None, K::Presence, G::Artist},
        {ArtistBirthPlace, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Lieu de naissance"), C::Text, S::Alpha, K::Text, G::Artist},
        {ArtistBirthDate, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Date de naissance"), C::Date, S::Numeric, K::Date, G::Artist},
        {ArtistDeathPlace, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Lieu de décès"), C::Text, S::Alpha, K::Text, G::Artist},
        {ArtistDeathDate, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Date de décès"), C::Date, S::Numeric, K::Date, G::Artist},
        {ArtistNationality, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Nationalité"), C::ListBox, S::Alpha, K::Text, G::Artist},
        {ArtistCategory, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Genre"), C::ListBox, S::Alpha, K::Text, G::Artist},
        {ArtistComments, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Commentaire"), C::Text, S::AlphaMemo, K::Text, G::Artist},
        {ArtistPicture, artistTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Image"), C::CheckBox, S::None, K::Presence, G::Artist},
        {LoanPresent, loanTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Prêt du film en cours"), C::CheckBox, S::None, K::Presence, G::Loan},
        {LoanBorrower, loanTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Emprunteur"), C::ListBox, S::Alpha, K::Text, G::Loan},
        {LoanDate, loanTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Date du prêt"), C::Date, S::Numeric, K::Date, G::Loan},
        {LoanDueDate, loanTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Date due"), C::Date, S::Numeric, K::Date, G::Loan},
        {LoanReturnedDate, loanTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Date de retour"), C::Date, S::Numeric, K::Date, G::Loan},
        {LoanOverdue, loanTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Hors délai"), C::CheckBox, S::None, K::Presence, G::Loan},
        {LoanComments, loanTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Commentaire"), C::Text, S::AlphaMemo, K::Text, G::Loan},
        {BorrowerPresent, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Emprunteur présent dans la base"), C::CheckBox, S::None, K::Presence, G::Borrower},
        {BorrowerAddress, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Adresse"), C::Text, S::Alpha, K::Text, G::Borrower},
        {BorrowerPostalCode, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Code postal"), C::Text, S::AlphaNumeric, K::Text, G::Borrower},
        {BorrowerCity, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Ville"), C::ListBox, S::Alpha, K::Text, G::Borrower},
        {BorrowerPhone, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Téléphone"), C::Text, S::Alpha, K::Text, G::Borrower},
        {BorrowerEmail, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Email"), C::Text, S::Alpha, K::Text, G::Borrower},
        {BorrowerCode, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Code"), C::Text, S::Alpha, K::Text, G::Borrower},
        {BorrowerComments, borrowerTab, QT_TRANSLATE_NOOP("TSearchMovieForm", "Commentaire"), C::Text, S::AlphaMemo, K::Text, G::Borrower},
    };
}

// The same context as the marks above; with no translation loaded, the text as written comes back
// unchanged.
QString translated(const char *text)
{
    return QCoreApplication::translate("TSearchMovieForm", text);
}

} // namespace

namespace TSearchFields {

const QList<TSearchFieldSpec> &all()
{
    // Built on first use; a function-local static is initialized once even when threads race, and
    // it is only read afterwards.
    static const QList<TSearchFieldSpec> fields = makeFields();
    return fields;
}

const TSearchFieldSpec &spec(SearchField::Id id)
{
    // The id must index an entry of the table.
    return all().at(int(id));
}

QString pageName(const TSearchFieldSpec &spec)
{
    return translated(spec.page);
}

QString caption(const TSearchFieldSpec &spec)
{
    return translated(spec.caption);
}

std::optional<SearchField::Id> find(const QString &page, const QString &caption)
{
    // Linear over the table, translating both names of each entry and comparing them case aside;
    // the first entry whose page and caption both match wins, so "détails" and "résumé" find
    // Summary.
    for (const TSearchFieldSpec &spec : all()) {
        if (pageName(spec).compare(page, Qt::CaseInsensitive) == 0
            && TSearchFields::caption(spec).compare(caption, Qt::CaseInsensitive) == 0)
            return spec.id;
    }
    return std::nullopt;
}

std::optional<SearchField::Id> presenceOf(TSearchGroup group)
{
    // Answers the check box that gates each group other than Movie; the evaluator tests the same
    // four boxes directly.
    switch (group) {
    case TSearchGroup::Reservation: return SearchField::Reserved;
    case TSearchGroup::Artist: return SearchField::ArtistPresent;
    case TSearchGroup::Loan: return SearchField::LoanPresent;
    case TSearchGroup::Borrower: return SearchField::BorrowerPresent;
    case TSearchGroup::Movie: break;
    }
    return std::nullopt;
}

QList<TOperator> operators(TSearchScheme scheme)
{
    // The symbols are the ones TSearchCompare tests and JSON criteria carry; the labels are marked
    // under the TComboCol context, not the form's.
    const TOperator less{"<", QT_TRANSLATE_NOOP("TComboCol", "est inférieur à")};
    const TOperator lessOrEqual{"<=", QT_TRANSLATE_NOOP("TComboCol", "est inférieur ou égal à")};
    const TOperator equal{"=", QT_TRANSLATE_NOOP("TComboCol", "est égal à")};
    const TOperator different{"<>", QT_TRANSLATE_NOOP("TComboCol", "est différent de")};
    const TOperator contains{"==", QT_TRANSLATE_NOOP("TComboCol", "contient")};
    const TOperator lacks{"!=", QT_TRANSLATE_NOOP("TComboCol", "ne contient pas")};
    const TOperator startsWith{"=[", QT_TRANSLATE_NOOP("TComboCol", "commence par")};
    const TOperator endsWith{"=]", QT_TRANSLATE_NOOP("TComboCol", "fini par")};
    const TOperator greaterOrEqual{">=", QT_TRANSLATE_NOOP("TComboCol", "est supérieur ou égal à")};
    const TOperator greater{">", QT_TRANSLATE_NOOP("TComboCol", "est supérieur à")};
    // Each list keeps the same relative order, from less than to greater than. Custom and None
    // offer nothing: None belongs to check boxes, which take no operator, and Custom only to the
    // rating, which schemeOf resolves first.
    switch (scheme) {
    case TSearchScheme::Alpha: return {equal, different, contains, lacks, startsWith, endsWith};
    case TSearchScheme::Numeric: return {less, lessOrEqual, equal, different, greaterOrEqual, greater};
    case TSearchScheme::AlphaNumeric:
        return {less, lessOrEqual, equal, different, contains, lacks, startsWith, endsWith, greaterOrEqual, greater};
    case TSearchScheme::AlphaMemo: return {contains, lacks, startsWith, endsWith};
    case TSearchScheme::Custom:
    case TSearchScheme::None: break;
    }
    return {};
}

QString defaultOperator(TSearchScheme scheme)
{
    // The default must be one the scheme offers: AlphaMemo has no "=", so it defaults to "==".
    switch (scheme) {
    case TSearchScheme::Alpha:
    case TSearchScheme::Numeric:
    case TSearchScheme::AlphaNumeric: return QStringLiteral("=");
    case TSearchScheme::AlphaMemo: return QStringLiteral("==");
    case TSearchScheme::Custom:
    case TSearchScheme::None: break;
    }
    return {};
}

TSearchScheme ratingScheme(int ratingType)
{
    // Rating type 0 compares rating words by score, so only orderings are offered; other types
    // also get the substring tests, since TSearchCompare::rating compares them as text.
    return ratingType == 0 ? TSearchScheme::Numeric : TSearchScheme::AlphaNumeric;
}

TSearchScheme schemeOf(const TSearchFieldSpec &spec, int ratingType)
{
    // Only the rating field's scheme depends on the settings; every other field keeps the scheme
    // of its table entry.
    return spec.id == SearchField::Rating ? ratingScheme(ratingType) : spec.scheme;
}

} // namespace TSearchFields
