/*
 * Holds the element tables of the four exchange kinds, each built on its first call and then
 * returned by reference for the rest of the run. Rows are written out in full or built through
 * text() and list(), which set the members those rows do not use to zero. A list row carries an
 * accessor that casts the grid row to the record type of its table and returns one of its string
 * lists. fields() picks a table by kind. label() and setLabel() read and write the same settings
 * slots, so a description written from a label can be stored back into the settings.
 */
#include "txmlschema.h"

#include "tartist.h"
#include "tborrower.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tmovie.h"

#include <QCoreApplication>

namespace {

using Type = TXmlFieldSpec::Type;
using Label = TXmlFieldSpec::Label;

// Each accessor uses an unchecked static_cast, so it must only be given a row of its own table's
// record type: a TMovie for the movie accessors, a TArtist for the artist ones, a TLoan for
// loanReminders.
TBoundStringList &moviePictures(TGridRow &r) { return static_cast<TMovie &>(r).Pictures; }
TBoundStringList &movieLinks(TGridRow &r) { return static_cast<TMovie &>(r).Links; }
TBoundStringList &movieLastNames(TGridRow &r) { return static_cast<TMovie &>(r).ArtistLastNames; }
TBoundStringList &movieFirstNames(TGridRow &r) { return static_cast<TMovie &>(r).ArtistFirstNames; }
TBoundStringList &movieNickNames(TGridRow &r) { return static_cast<TMovie &>(r).ArtistNickNames; }
TBoundStringList &movieRoles(TGridRow &r) { return static_cast<TMovie &>(r).ArtistRoles; }
TBoundStringList &movieCharacters(TGridRow &r) { return static_cast<TMovie &>(r).ArtistCharacters; }
TBoundStringList &movieLanguages(TGridRow &r) { return static_cast<TMovie &>(r).Languages; }
TBoundStringList &movieSubtitles(TGridRow &r) { return static_cast<TMovie &>(r).Subtitles; }
TBoundStringList &artistPictures(TGridRow &r) { return static_cast<TArtist &>(r).Pictures; }
TBoundStringList &artistLinks(TGridRow &r) { return static_cast<TArtist &>(r).Links; }
TBoundStringList &loanReminders(TGridRow &r) { return static_cast<TLoan &>(r).Reminders; }

// A plain text row: no currency cell, no child, no accessor, and Label::None, so the description
// is always the fixed text given here.
TXmlFieldSpec text(const char *element, int cell, const char *description)
{
    return {element, Type::Text, cell, 0, description};
}

// A list row has cell 0 because its values come through get rather than a grid cell; the
// description goes on the element and childDescription on each child, and either may be nullptr
// (the picture and link lists use only the first, the artist lists only the second).
TXmlFieldSpec list(const char *element, TBoundStringList &(*get)(TGridRow &), const char *child,
                   const char *description, const char *childDescription)
{
    return {element, Type::List, 0, 0, description, child, childDescription, get};
}

const std::vector<TXmlFieldSpec> &movieFields()
{
    using namespace MovieCol;
    // Rows with a Label pass nullptr as description: their text comes from label() and the
    // settings, so a renamed publisher or flag shows under its current name. Money rows name a
    // second cell for the currency. Languages is a type of its own: cell 0, child "Language",
    // values reached through movieLanguages.
    static const std::vector<TXmlFieldSpec> fields = {
        text("LastName", LastName, "Nom du réalisateur"),
        text("FirstName", FirstName, "Prénom du réalisateur"),
        text("NickName", NickName, "Pseudo du réalisateur"),
        text("Title", Title, "Titre"),
        text("OriginalTitle", OriginalTitle, "Titre original"),
        text("Rating", Rating, "Note"),
        text("Category", Category, "Genre"),
        text("MediaType", MediaType, "Support"),
        text("Characteristics", Characteristics, "Caractéristiques"),
        text("Nationality", Nationality, "Nationalité"),
        text("Code", Code, "Code"),
        text("Number", Number, "Numéro"),
        text("Duration", Duration, "Durée"),
        text("RegionCode", RegionCode, "Région"),
        text("TheatricalYear", TheatricalYear, "Année de sortie"),
        text("PublishedYear", PublishedYear, "Année de publication"),
        {"Publisher", Type::Text, Publisher, 0, nullptr, nullptr, nullptr, nullptr, Label::Publisher},
        text("Location", Location, "Localisation"),
        text("AcquisitionDate", AcquisitionDate, "Date d'achat"),
        {"Cost", Type::Money, Cost, Currency, "Prix"},
        {"Quote", Type::Money, Quote, QuoteCurrency, "Cote"},
        {"Reserved", Type::YesNo, Reserved, 0, "Réservé"},
        text("ReservationDate", ReservationDate, "Date de réservation"),
        text("ReservationLastName", ReservationLastName, "Nom du futur emprunteur"),
        text("ReservationFirstName", ReservationFirstName, "Prénom du futur emprunteur"),
        {"Flag1", Type::YesNo, Flag1, 0, nullptr, nullptr, nullptr, nullptr, Label::Flag1},
        {"Flag2", Type::YesNo, Flag2, 0, nullptr, nullptr, nullptr, nullptr, Label::Flag2},
        {"Flag3", Type::YesNo, Flag3, 0, nullptr, nullptr, nullptr, nullptr, Label::Flag3},
        {"Flag4", Type::YesNo, Flag4, 0, nullptr, nullptr, nullptr, nullptr, Label::Flag4},
        list("Pictures", moviePictures, "Picture", "Images", nullptr),
        {"Comments", Type::MultiLine, Comments, 0, "Commentaire"},
        list("Links", movieLinks, "Link", "Liens", nullptr),
        text("Dimensions", Dimensions, "Dimensions"),
        text("Weight", Weight, "Poids"),
        list("ArtistLastNames", movieLastNames, "ArtistLastName", nullptr, "Nom de l'artiste"),
        list("ArtistFirstNames", movieFirstNames, "ArtistFirstName", nullptr, "Prénom de l'artiste"),
        list("ArtistNickNames", movieNickNames, "ArtistNickName", nullptr, "Pseudo de l'artiste"),
        list("ArtistRoles", movieRoles, "ArtistRole", nullptr, "Rôle de l'artiste"),
        list("ArtistCharacters", movieCharacters, "ArtistCharacter", nullptr, "Personnage de l'artiste"),
        {"Summary", Type::MultiLine, Summary, 0, "Résumé"},
        text("Keywords", Keywords, "Mots clés"),
        text("DiscNb", DiscNb, "Nombre de disques"),
        text("AspectRatio", AspectRatio, "Rapport de forme"),
        {"Languages", Type::Languages, 0, 0, nullptr, "Language", "Langue", movieLanguages},
        list("Subtitles", movieSubtitles, "Subtitle", nullptr, "Sous-titre"),
        {"Bonus", Type::MultiLine, Bonus, 0, "Bonus"},
    };
    // The same vector is returned on every call; C++ initialises the function-local static once,
    // even when several threads make the first call.
    return fields;
}

const std::vector<TXmlFieldSpec> &artistFields()
{
    using namespace ArtistCol;
    // Comments here are Lines, not MultiLine as for movies, so they are written as they are;
    // Category is the artist custom field, and its description comes from the configured label.
    static const std::vector<TXmlFieldSpec> fields = {
        text("LastName", LastName, "Nom de l'artiste"),
        text("FirstName", FirstName, "Prénom de l'artiste"),
        text("NickName", NickName, "Pseudo de l'artiste"),
        text("BirthDate", BirthDate, "Date de naissance"),
        text("BirthPlace", BirthPlace, "Lieu de naissance"),
        text("DeathDate", DeathDate, "Date du décès"),
        text("DeathPlace", DeathPlace, "Lieu du décès"),
        text("Nationality", Nationality, "Nationalité"),
        {"Category", Type::Text, Category, 0, nullptr, nullptr, nullptr, nullptr, Label::ArtistCustomField},
        {"Comments", Type::Lines, Comments, 0, "Commentaire"},
        {"Director", Type::YesNo, Director, 0, "Réalisateur"},
        {"Actor", Type::YesNo, Actor, 0, "Acteur"},
        {"Screenwriter", Type::YesNo, Screenwriter, 0, "Scénariste"},
        {"Composer", Type::YesNo, Composer, 0, "Compositeur"},
        {"Producer", Type::YesNo, Producer, 0, "Producteur"},
        list("Pictures", artistPictures, "Picture", "Images", nullptr),
        list("Links", artistLinks, "Link", "Liens", nullptr),
    };
    return fields;
}

const std::vector<TXmlFieldSpec> &borrowerFields()
{
    using namespace BorrowerCol;
    // Borrowers have only text fields and one Lines comment, with no list and no label.
    static const std::vector<TXmlFieldSpec> fields = {
        text("LastName", LastName, "Nom de l'emprunteur"),
        text("FirstName", FirstName, "Prénom de l'emprunteur"),
        text("Address", Address, "Adresse"),
        text("PostalCode", PostalCode, "Code postal"),
        text("City", City, "Ville"),
        text("Phone", Phone, "Téléphone"),
        text("Email", Email, "Email"),
        text("Code", Code, "Code"),
        {"Comments", Type::Lines, Comments, 0, "Commentaire"},
    };
    return fields;
}

const std::vector<TXmlFieldSpec> &loanFields()
{
    using namespace LoanCol;
    // Reminders is a list with only a child description, which is repeated on each Reminder
    // element.
    static const std::vector<TXmlFieldSpec> fields = {
        text("MovieDirector", MovieDirector, "Réalisateur"),
        text("MovieTitle", MovieTitle, "Titre"),
        text("BorrowerLastName", BorrowerLastName, "Nom de l'emprunteur"),
        text("BorrowerFirstName", BorrowerFirstName, "Prénom de l'emprunteur"),
        text("BorrowerCode", BorrowerCode, "Code de l'emprunteur"),
        text("LoanDate", LoanDate, "Date de prêt"),
        text("DueDate", DueDate, "Date due"),
        text("ReturnedDate", ReturnedDate, "Date de retour"),
        {"Comments", Type::Lines, Comments, 0, "Commentaire"},
        list("Reminders", loanReminders, "Reminder", nullptr, "Dernière relance"),
    };
    return fields;
}

} // namespace

namespace TXmlSchema {

// A switch with no default, so adding a kind to TExchangeKind without a case here shows as a
// compiler warning.
const std::vector<TXmlFieldSpec> &fields(TExchangeKind kind)
{
    switch (kind) {
    case TExchangeKind::Movies: return movieFields();
    case TExchangeKind::Artists: return artistFields();
    case TExchangeKind::Borrowers: return borrowerFields();
    case TExchangeKind::Loans: return loanFields();
    }
    // Reached only for a value outside the named kinds, such as a cast integer; it falls back to
    // the movie table so the function still returns a reference.
    return movieFields();
}

// The four flags are consecutive in the enum, so subtracting Flag1 gives the array index. For
// example, Flag3 (value 4) minus Flag1 (value 2) gives FlagLabel[2].
QString label(Label label, const TConfiguration &settings)
{
    switch (label) {
    case Label::None: return {};
    case Label::Publisher: return settings.Header.PublisherLabel;
    case Label::Flag1: case Label::Flag2: case Label::Flag3: case Label::Flag4:
        return settings.Header.FlagLabel[size_t(int(label) - int(Label::Flag1))];
    case Label::ArtistCustomField: return settings.ArtistCustomField;
    }
    // Reached only for a value outside the enum, and gives an empty text, as None does.
    return {};
}

// Writes the same slots label() reads, so label() followed by setLabel() with its result leaves
// the settings unchanged; None and values outside the enum change nothing.
void setLabel(Label label, TConfiguration &settings, const QString &text)
{
    switch (label) {
    case Label::None: return;
    case Label::Publisher: settings.Header.PublisherLabel = text; return;
    case Label::Flag1: case Label::Flag2: case Label::Flag3: case Label::Flag4:
        settings.Header.FlagLabel[size_t(int(label) - int(Label::Flag1))] = text;
        return;
    case Label::ArtistCustomField: settings.ArtistCustomField = text; return;
    }
}

// The table keeps the French source texts, and each is translated only when used, under the
// context "TXmlSchema"; if no translation is installed, Qt returns the source text itself.
QString description(const char *text)
{
    return QCoreApplication::translate("TXmlSchema", text);
}

} // namespace TXmlSchema
