/*
 * Builds the list of exportable fields for each database kind and turns a row's value into text
 * for the delimited and HTML writers. Each field has a title, a rule telling how to read it and a
 * column; list fields also have an accessor for the row's string list. Fields chosen in the export
 * settings are found by title, not by position. Helpers handle custom separator entries, kept as
 * quoted text among the field titles, and the joining of lists and multi-line cells.
 */
#include "texportfields.h"

#include "tartist.h"
#include "tborrower.h"
#include "tconfiguration.h"
#include "thtmlexport.h"
#include "tloan.h"
#include "tmovie.h"
#include "ttexthelpers.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the translation context that the translation tool gives them.
struct TExportFieldsTexts
{
    // Provides a tr in the TExportFields context for the field titles below.
    Q_DECLARE_TR_FUNCTIONS(TExportFields)
};

using Rule = TExportField::Rule;

// Each accessor casts the row to the record type of its list, so it may only be given rows of that
// kind: movie lists for movie rows, artist lists for artist rows, reminders for loan rows.
const TBoundStringList &moviePictures(const TGridRow &r) { return static_cast<const TMovie &>(r).Pictures; }
const TBoundStringList &movieLinks(const TGridRow &r) { return static_cast<const TMovie &>(r).Links; }
const TBoundStringList &movieLanguages(const TGridRow &r) { return static_cast<const TMovie &>(r).Languages; }
const TBoundStringList &movieFormats(const TGridRow &r) { return static_cast<const TMovie &>(r).Formats; }
const TBoundStringList &movieSubtitles(const TGridRow &r) { return static_cast<const TMovie &>(r).Subtitles; }
const TBoundStringList &castLastNames(const TGridRow &r) { return static_cast<const TMovie &>(r).ArtistLastNames; }
const TBoundStringList &castFirstNames(const TGridRow &r) { return static_cast<const TMovie &>(r).ArtistFirstNames; }
const TBoundStringList &castNickNames(const TGridRow &r) { return static_cast<const TMovie &>(r).ArtistNickNames; }
const TBoundStringList &castRoles(const TGridRow &r) { return static_cast<const TMovie &>(r).ArtistRoles; }
const TBoundStringList &castCharacters(const TGridRow &r) { return static_cast<const TMovie &>(r).ArtistCharacters; }
const TBoundStringList &artistPictures(const TGridRow &r) { return static_cast<const TArtist &>(r).Pictures; }
const TBoundStringList &artistLinks(const TGridRow &r) { return static_cast<const TArtist &>(r).Links; }
const TBoundStringList &loanReminders(const TGridRow &r) { return static_cast<const TLoan &>(r).Reminders; }

TExportField make(const QString &title, Rule rule, int cell, bool strong,
                  const TBoundStringList &(*list)(const TGridRow &))
{
    TExportField field;
    field.title = title;
    field.rule = rule;
    field.cell = cell;
    field.strong = strong;
    field.list = list;
    return field;
}

// The title is translated here, and TDelimitedExport finds fields by comparing these translated
// titles.
TExportField cellField(const char *title, int cell, bool strong = false)
{
    return make(TExportFieldsTexts::tr(title), Rule::Cell, cell, strong, nullptr);
}

QList<TExportField> movieFields(const TConfiguration &settings)
{
    using namespace MovieCol;
    const TDatabaseHeader &h = settings.Header;
    // The publisher's title is taken from the database header as it is, without tr.
    QList<TExportField> f = {
        cellField("Réalisateur", Director),
        cellField("Nom du réalisateur", LastName),
        cellField("Prénom du réalisateur", FirstName),
        cellField("Pseudo du réalisateur", NickName),
        cellField("Titre", Title, true),
        cellField("Titre original", OriginalTitle),
        cellField("Note", Rating),
        cellField("Genre", Category),
        cellField("Support", MediaType),
        cellField("Caractéristiques", Characteristics),
        cellField("Nationalité", Nationality),
        cellField("Code", Code),
        cellField("Numéro", Number),
        cellField("Durée", Duration),
        cellField("Région", RegionCode),
        cellField("Année de sortie", TheatricalYear),
        cellField("Année de publication", PublishedYear),
        make(h.PublisherLabel, Rule::Cell, Publisher, false, nullptr),
        cellField("Localisation", Location),
        cellField("Date d'achat", AcquisitionDate),
        cellField("Prix", Cost),
        cellField("Monnaie du prix", Currency),
        cellField("Prix + Monnaie", CostDisplay),
        cellField("Cote", Quote),
        cellField("Monnaie de la cote", QuoteCurrency),
        cellField("Cote + Monnaie", QuoteDisplay),
    };
    // The placeholder label of an unset flag, translated in the TConfiguration context.
    const QString toComplete = QCoreApplication::translate("TConfiguration", "à compléter");
    // There are four flag columns from Flag1 on. A flag is offered only when its label is set and
    // is not the placeholder, so labels "Vu", "", "à compléter", "Prêté" give the fields for Flag1
    // and Flag1+3.
    for (int i = 0; i < 4; ++i) {
        const QString &label = h.FlagLabel[size_t(i)];
        if (!label.isEmpty() && label != toComplete)
            f.append(make(label, Rule::YesNo, Flag1 + i, false, nullptr));
    }
    // Two fields share the Picture column. "Image" has the Picture rule and gives no delimited
    // text, while "Image (nom fichier)" lists the file names.
    const QList<TExportField> rest = {
        make(TExportFieldsTexts::tr("Image"), Rule::Picture, Picture, false, moviePictures),
        make(TExportFieldsTexts::tr("Image (nom fichier)"), Rule::List, Picture, false, moviePictures),
        make(TExportFieldsTexts::tr("Commentaire"), Rule::Lines, Comments, false, nullptr),
        make(TExportFieldsTexts::tr("Liens"), Rule::List, Link, false, movieLinks),
        cellField("Dimensions", Dimensions),
        cellField("Poids", Weight),
        cellField("Artiste", Artist),
        // The cast's five lists go whole, side by side: an import puts each artist together again.
        make(TExportFieldsTexts::tr("Nom de l'artiste"), Rule::List, ArtistLastName, false, castLastNames),
        make(TExportFieldsTexts::tr("Prénom de l'artiste"), Rule::List, ArtistFirstName, false, castFirstNames),
        make(TExportFieldsTexts::tr("Pseudo de l'artiste"), Rule::List, ArtistNickName, false, castNickNames),
        make(TExportFieldsTexts::tr("Rôle de l'artiste"), Rule::List, MovieCol::ArtistRole, false, castRoles),
        make(TExportFieldsTexts::tr("Personnage de l'artiste"), Rule::List, ArtistCharacter, false, castCharacters),
        make(TExportFieldsTexts::tr("Résumé"), Rule::Lines, Summary, false, nullptr),
        cellField("Mots clés", Keywords),
        cellField("Nombre de disques", DiscNb),
        cellField("Rapport de forme", AspectRatio),
        make(TExportFieldsTexts::tr("Langue"), Rule::List, Language, false, movieLanguages),
        make(TExportFieldsTexts::tr("Format de la piste"), Rule::List, Format, false, movieFormats),
        make(TExportFieldsTexts::tr("Sous-titre"), Rule::List, Subtitle, false, movieSubtitles),
        make(TExportFieldsTexts::tr("Bonus"), Rule::Lines, Bonus, false, nullptr),
        make(TExportFieldsTexts::tr("Réservé"), Rule::YesNo, Reserved, false, nullptr),
        cellField("Date de réservation", ReservationDate),
        cellField("Futur emprunteur", FutureBorrower),
        cellField("Nom du futur emprunteur", ReservationLastName),
        cellField("Prénom du futur emprunteur", ReservationFirstName),
    };
    f += rest;
    return f;
}

QList<TExportField> artistFields(const TConfiguration &settings)
{
    using namespace ArtistCol;
    // The category column takes its title from the configured custom field name.
    return {
        cellField("Artiste", Artist, true),
        cellField("Nom de l'artiste", LastName, true),
        cellField("Prénom de l'artiste", FirstName, true),
        cellField("Pseudo de l'artiste", NickName),
        cellField("Date de naissance", BirthDate),
        cellField("Lieu de naissance", BirthPlace),
        cellField("Date du décès", DeathDate),
        cellField("Lieu du décès", DeathPlace),
        cellField("Nationalité", Nationality),
        make(settings.ArtistCustomField, Rule::Cell, Category, false, nullptr),
        make(TExportFieldsTexts::tr("Commentaire"), Rule::Lines, Comments, false, nullptr),
        make(TExportFieldsTexts::tr("Image"), Rule::Picture, Picture, false, artistPictures),
        make(TExportFieldsTexts::tr("Image (nom fichier)"), Rule::List, Picture, false, artistPictures),
        make(TExportFieldsTexts::tr("Réalisateur"), Rule::YesNo, Director, false, nullptr),
        make(TExportFieldsTexts::tr("Acteur"), Rule::YesNo, Actor, false, nullptr),
        make(TExportFieldsTexts::tr("Scénariste"), Rule::YesNo, Screenwriter, false, nullptr),
        make(TExportFieldsTexts::tr("Compositeur"), Rule::YesNo, Composer, false, nullptr),
        make(TExportFieldsTexts::tr("Producteur"), Rule::YesNo, Producer, false, nullptr),
        make(TExportFieldsTexts::tr("Liens"), Rule::List, Link, false, artistLinks),
    };
}

QList<TExportField> borrowerFields()
{
    using namespace BorrowerCol;
    return {
        cellField("Emprunteur", Borrower, true),
        cellField("Nom de l'emprunteur", LastName, true),
        cellField("Prénom de l'emprunteur", FirstName, true),
        cellField("Adresse", Address),
        cellField("Code postal", PostalCode),
        cellField("Ville", City),
        cellField("Téléphone", Phone),
        cellField("Email", Email),
        cellField("Code", Code),
        // A comment may hold several lines: joined like the other multi-line fields, so that a
        // record stays on one line of the file.
        make(TExportFieldsTexts::tr("Commentaire"), Rule::Lines, Comments, false, nullptr),
    };
}

QList<TExportField> loanFields()
{
    using namespace LoanCol;
    // Two fields read LastReminder: one as a cell, the other as the whole list of reminder dates.
    return {
        cellField("Réalisateur", MovieDirector),
        cellField("Titre", MovieTitle, true),
        cellField("Emprunteur", Borrower),
        cellField("Nom de l'emprunteur", BorrowerLastName),
        cellField("Prénom de l'emprunteur", BorrowerFirstName),
        cellField("Code de l'emprunteur", BorrowerCode),
        cellField("Date de prêt", LoanDate),
        cellField("Date due", DueDate),
        cellField("Date de retour", ReturnedDate),
        make(TExportFieldsTexts::tr("Commentaire"), Rule::Lines, Comments, false, nullptr),
        cellField("Dernière relance", LastReminder),
        make(TExportFieldsTexts::tr("Dates de relance"), Rule::List, LastReminder, false, loanReminders),
    };
}

} // namespace

namespace TExportFields {

// Borrowers and loans have fixed lists; movies and artists also read labels from the
// configuration.
QList<TExportField> fields(TExchangeKind kind, const TConfiguration &settings)
{
    switch (kind) {
    case TExchangeKind::Movies: return movieFields(settings);
    case TExchangeKind::Artists: return artistFields(settings);
    case TExchangeKind::Borrowers: return borrowerFields();
    case TExchangeKind::Loans: return loanFields();
    }
    return {};
}

QStringList titles(const QList<TExportField> &fields)
{
    QStringList result;
    result.reserve(fields.size());
    for (const TExportField &field : fields)
        result.append(field.title);
    return result;
}

bool isCustomSeparator(const QString &entry)
{
    // An entry that starts with a double quote is custom text, never a field title.
    return entry.startsWith(u'"');
}

QString customSeparatorText(const QString &entry)
{
    // Drops the opening quote and a closing one if present: "\" - \"" gives " - " and "\"x" gives
    // "x".
    QString text = entry.mid(1);
    if (text.endsWith(u'"'))
        text.chop(1);
    return text;
}

QString makeCustomSeparator(const QString &text)
{
    // The inverse of customSeparatorText: " - " becomes "\" - \"".
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool isMultiLineTitle(const QString &title)
{
    // Compares against the translated titles, matching the way the field lists are built.
    return title == TExportFieldsTexts::tr("Commentaire") || title == TExportFieldsTexts::tr("Résumé") || title == TExportFieldsTexts::tr("Bonus");
}

QString pictureTitle()
{
    return TExportFieldsTexts::tr("Image");
}

QString joinList(const QStringList &entries, const QString &separator)
{
    if (entries.isEmpty())
        return {};
    // With no separator only the first entry is kept. ["fr", "en"] gives "fr", and with ", " it
    // gives "fr, en".
    if (separator.isEmpty() || entries.size() == 1)
        return entries.first();
    return entries.join(separator);
}

QString joinLines(const QString &text, const QString &replacement)
{
    QString result;
    bool first = true;
    // Puts the replacement between the lines that forEachLine yields, never before the first or
    // after the last.
    forEachLine(text, [&](QStringView line) {
        if (!first)
            result += replacement;
        result += line;
        first = false;
    });
    return result;
}

QString delimitedValue(const TExportField &field, const TGridRow &row, const QString &lineBreak,
                       const QString &multiValue)
{
    switch (field.rule) {
    case Rule::Cell: return row.displayText(field.cell);
    // Only the cell text "1" counts as yes; empty text or any other value gives the no text.
    case Rule::YesNo: return YesNoText(row.cell(field.cell) == QLatin1String("1"));
    case Rule::Lines: return joinLines(row.cell(field.cell), lineBreak);
    // Every List field in the lists above has an accessor, so field.list is set here.
    case Rule::List: return joinList(field.list(row).items(), multiValue);
    // Pictures give no text in delimited output.
    case Rule::Picture: return {};
    }
    return {};
}

QString htmlValue(const TExportField &field, const TGridRow &row)
{
    switch (field.rule) {
    case Rule::Cell: {
        const QString value = THtmlExport::escaped(row.displayText(field.cell));
        // Fields marked strong, such as titles and names, are wrapped in <strong>.
        return field.strong ? QStringLiteral("<strong>") + value + QStringLiteral("</strong>") : value;
    }
    case Rule::YesNo: return YesNoText(row.cell(field.cell) == QLatin1String("1"));
    // Escaped before joining, so the inserted <br> stays markup.
    case Rule::Lines: return joinLines(THtmlExport::escaped(row.cell(field.cell)), QStringLiteral("<br>"));
    case Rule::List: {
        const QStringList &entries = field.list(row).items();
        // The reminder dates of a loan: all of them, one a line.
        if (field.list == loanReminders)
            return THtmlExport::escaped(entries.join(QStringLiteral("\n"))).replace(u'\n', QStringLiteral("<br>"));
        // Other lists show only their first entry, escaped; an empty list gives an empty string.
        return entries.isEmpty() ? QString() : THtmlExport::escaped(entries.first());
    }
    case Rule::Picture: return {};
    }
    return {};
}

} // namespace TExportFields
