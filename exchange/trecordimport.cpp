/*
 * Turns imported data into database records: rows already cut from a delimited or fixed-width text
 * file, one record per row with each cell placed by its wizard position, or the record elements of
 * an XML exchange document. XML import runs in two steps. readXml checks the whole document and
 * parks its records and labels in m_pending and m_pendingLabels, then commitXml appends them, so a
 * faulty document changes nothing. Movies and loans are finished by appendMovie and appendLoan
 * before their collection takes them, and every pointer a collection hands back is kept in
 * m_added. The taken movie identifiers and the name tables used to split cast names are built
 * lazily, once per import, from the collections as they are at first need.
 */
#include "trecordimport.h"

#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tloancollection.h"
#include "tmoviecollection.h"
#include "tmoviedatabase.h"
#include "tstoredwords.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"
#include "txmlreader.h"
#include "txmlschema.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <limits>

namespace {

// Translates in the TRecordImport context, so the titles and messages below share one translation
// context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TRecordImport", text);
}

// A row shorter than the field list reads as empty text in its missing cells, so short rows still
// import.
QString valueAt(const QStringList &row, int i)
{
    return i < row.size() ? row.at(i) : QString();
}

// The movie cell each wizard field sets, for the plain text fields; -1 elsewhere.
constexpr int movieTextCells[49] = {
    MovieCol::LastName, MovieCol::FirstName, MovieCol::NickName, MovieCol::Title, MovieCol::OriginalTitle,
    MovieCol::Rating, MovieCol::Category, MovieCol::MediaType, MovieCol::Characteristics, MovieCol::Nationality,
    MovieCol::Code, MovieCol::Number, MovieCol::Duration, MovieCol::RegionCode, MovieCol::TheatricalYear,
    MovieCol::PublishedYear, MovieCol::Publisher, MovieCol::Location, MovieCol::AcquisitionDate, MovieCol::Cost,
    MovieCol::Currency, MovieCol::Quote, MovieCol::QuoteCurrency, -1, -1, -1, -1, -1, MovieCol::Comments, -1,
    MovieCol::Dimensions, MovieCol::Weight, -1, -1, -1, -1, -1, MovieCol::Summary, MovieCol::Keywords,
    MovieCol::DiscNb, MovieCol::AspectRatio, -1, -1, -1, MovieCol::Bonus, -1, MovieCol::ReservationDate,
    MovieCol::ReservationLastName, MovieCol::ReservationFirstName,
};

// "true", "false" in any case, or a number (0 is false); nothing for any other text.
std::optional<bool> xmlBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok)
        return n != 0;
    return std::nullopt;
}

// Letters, digits, apostrophes and hyphens make the words of a name.
QStringList nameWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}'-]+"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

} // namespace

// The day count of the moment the import starts, handed with m_idStep to every fresh movie
// identifier this import makes.
TRecordImport::TRecordImport(const TImportTarget &target) : m_target(target)
{
    m_idMoment = TClock::toDayCount(TClock::current().now());
}

// Titles are in wizard order, which the row readers below rely on by position. For movies there
// are 23 text fields, then the four indicators at 23 to 26, then 22 more, so the cast starts at
// cell 32 and Reserved sits at cell 45.
QStringList TRecordImport::titles(TExchangeKind kind, const TConfiguration &settings)
{
    switch (kind) {
    case TExchangeKind::Movies: {
        QStringList t = {tr("Nom du réalisateur"), tr("Prénom du réalisateur"), tr("Pseudo du réalisateur"),
                         tr("Titre"), tr("Titre original"), tr("Note"), tr("Genre"), tr("Support"),
                         tr("Caractéristiques"), tr("Nationalité"), tr("Code"), tr("Numéro"), tr("Durée"),
                         tr("Région"), tr("Année de sortie"), tr("Année de publication"),
                         settings.Header.PublisherLabel, tr("Localisation"), tr("Date d'achat"), tr("Prix"),
                         tr("Monnaie du prix"), tr("Cote"), tr("Monnaie de la cote")};
        for (int i = 0; i < 4; ++i) {
            const QString &label = settings.Header.FlagLabel[size_t(i)];
            // An indicator with a label in the settings gets it appended: with label "Vu" on the
            // second one, the title becomes "Indicateur no 2 (Vu)".
            QString title = tr("Indicateur no %1").arg(i + 1);
            if (!label.isEmpty())
                title += QStringLiteral(" (") + label + QLatin1Char(')');
            t.append(title);
        }
        t << tr("Image (nom fichier)") << tr("Commentaire") << tr("Liens") << tr("Dimensions") << tr("Poids")
          << tr("Nom de l'artiste") << tr("Prénom de l'artiste") << tr("Pseudo de l'artiste") << tr("Rôle de l'artiste")
          << tr("Personnage de l'artiste") << tr("Résumé") << tr("Mots clés") << tr("Nombre de disques")
          << tr("Rapport de forme") << tr("Langue") << tr("Format de la piste") << tr("Sous-titre") << tr("Bonus")
          << tr("Réservé") << tr("Date de réservation") << tr("Nom du futur emprunteur")
          << tr("Prénom du futur emprunteur");
        return t;
    }
    // Seventeen titles, matching artistFromRow: ten text cells, pictures at 10, five role flags at
    // 11 to 15 and links at 16.
    case TExchangeKind::Artists:
        return {tr("Nom de l'artiste"), tr("Prénom de l'artiste"), tr("Pseudo de l'artiste"), tr("Date de naissance"),
                tr("Lieu de naissance"), tr("Date du décès"), tr("Lieu du décès"), tr("Nationalité"),
                settings.ArtistCustomField, tr("Commentaire"), tr("Image (nom fichier)"), tr("Réalisateur"),
                tr("Acteur"), tr("Scénariste"), tr("Compositeur"), tr("Producteur"), tr("Liens")};
    case TExchangeKind::Borrowers:
        return {tr("Nom de l'emprunteur"), tr("Prénom de l'emprunteur"), tr("Adresse"), tr("Code postal"),
                tr("Ville"), tr("Téléphone"), tr("Email"), tr("Code"), tr("Commentaire")};
    // Ten titles, matching loanFromRow: nine text cells and the reminder dates at 9.
    case TExchangeKind::Loans:
        return {tr("Réalisateur"), tr("Titre"), tr("Nom de l'emprunteur"), tr("Prénom de l'emprunteur"),
                tr("Code de l'emprunteur"), tr("Date de prêt"), tr("Date due"), tr("Date de retour"),
                tr("Commentaire"), tr("Dates de relance")};
    }
    // Reached only for a kind value outside the four enumerators.
    return {};
}

bool TRecordImport::yesNoText(const QString &value)
{
    return ParseBoolText(value);
}

void TRecordImport::takenMovieIds()
{
    // Built once per import, on first need, so the set reflects the movie collection at that
    // moment; for XML that is commit time, not read time.
    if (m_movieIdsTaken)
        return;
    m_movieIdsTaken = true;
    m_movieIds.reserve(m_target.movies->count());
    for (const auto &movie : *m_target.movies)
        m_movieIds.insert(movie->Id);
}

QString TRecordImport::freshMovieId()
{
    // takenMovieIds fills the set first, so uniqueId sees every identifier of the collection,
    // along with the import's moment and step counter.
    takenMovieIds();
    return TMovieDatabase::uniqueId(m_movieIds, m_idMoment, m_idStep);
}

void TRecordImport::appendMovie(std::unique_ptr<TMovie> movie)
{
    // A freshly read movie is finished before the collection takes it: its acquisition date is
    // normalised, its reservation is checked against today, and its state style is computed under
    // the collection's check mode.
    movie->normalizeAcquisitionDate();
    movie->expireReservation(TClock::current().today());
    movie->computeStateStyle(m_target.movies->CheckMode);
    movie->Grid = m_target.grid;
    // The collection takes ownership; the pointer it hands back is what added() reports.
    m_added.append(m_target.movies->add(std::move(movie)));
}

void TRecordImport::appendLoan(std::unique_ptr<TLoan> loan, bool lookUpMovie)
{
    // Each of the three dates that is neither a date nor mixed text is replaced by what FillEmpty
    // gives for empty text under the settings.
    for (const int c : {LoanCol::LoanDate, LoanCol::DueDate, LoanCol::ReturnedDate}) {
        if (!IsDateOrMixed(loan->cell(c), false))
            loan->setField(c, FillEmpty(QString(), *m_target.settings));
    }
    // A loan without a movie title is dropped here: the unique_ptr frees it and nothing is added.
    if (loan->MovieTitle().isEmpty())
        return;
    // The movie is looked up by director and title only when asked and when a movie collection is
    // given; a loan with no match stays untied.
    if (lookUpMovie && m_target.movies) {
        if (TMovie *movie = m_target.movies->findByDirectorAndTitle(loan->MovieDirector(), loan->MovieTitle()))
            loan->tieTo(movie);
    }
    loan->Grid = m_target.grid;
    m_added.append(m_target.loans->add(std::move(loan)));
}

std::optional<TRecordImport::Names> TRecordImport::knownName(const QString &piece)
{
    // Both name tables are built once, on the first piece looked up, from the artists and movies
    // as they are then.
    if (!m_namesBuilt) {
        m_namesBuilt = true;
        // Each person is entered under "first last" in lower case, and also under the nickname
        // when there is one; first name "Anna" with last name "Martin" gives the key "anna
        // martin".
        const auto enter = [](QHash<QString, Names> &names, const QString &last, const QString &first,
                              const QString &nick) {
            const Names n{last, first, nick};
            names.insert((first + QLatin1Char(' ') + last).toLower(), n);
            if (!nick.isEmpty())
                names.insert(nick.toLower(), n);
        };
        if (m_target.artists) {
            // The first artist of a name wins, as a search from the top would find it.
            for (auto it = m_target.artists->end(); it != m_target.artists->begin();) {
                --it;
                enter(m_artistNames, (*it)->LastName(), (*it)->FirstName(), (*it)->NickName());
            }
        }
        if (m_target.movies) {
            // Directors are walked from the end too: the earlier movies are inserted last and
            // overwrite later ones under the same key, so the top one wins.
            for (auto it = m_target.movies->end(); it != m_target.movies->begin();) {
                --it;
                enter(m_directorNames, (*it)->LastName(), (*it)->FirstName(), (*it)->NickName());
            }
        }
    }
    // Lookups ignore case, like the keys. An artist match is preferred over a director match.
    const QString key = piece.toLower();
    if (const auto it = m_artistNames.constFind(key); it != m_artistNames.constEnd())
        return *it;
    if (const auto it = m_directorNames.constFind(key); it != m_directorNames.constEnd())
        return *it;
    return std::nullopt;
}

void TRecordImport::appendCast(TMovie &movie, const QStringList &values, const QString &separator)
{
    // The five values are, in order, last names, first names, nicknames, roles and characters;
    // values must hold at least five entries.
    std::array<QStringList, 5> lists;
    bool parallel = false;
    bool empty = true;
    for (size_t i = 0; i < lists.size(); ++i) {
        lists[i] = TTextImport::cutList(values.at(qsizetype(i)), separator);
        // The cells are parallel when any cell other than the last names holds more than one
        // entry.
        parallel = parallel || (i > 0 && lists[i].size() > 1);
        empty = empty && lists[i].isEmpty();
    }
    // Five empty cells are no cast at all.
    if (empty)
        return;
    const QStringList &lastNames = lists[0];
    if (parallel) {
        // The five cast lists written side by side (as the delimited export writes them): artist
        // i is made of entry i of each, empty entries keeping their places.
        qsizetype count = 0;
        // The longest list sets the artist count, and shorter lists give empty entries through
        // valueAt. Last names "A;B;C" with roles "Actor;Director" give three artists, the third
        // with an empty role.
        for (const QStringList &list : lists)
            count = std::max(count, list.size());
        TBoundStringList *targets[] = {&movie.ArtistLastNames, &movie.ArtistFirstNames, &movie.ArtistNickNames,
                                       &movie.ArtistRoles, &movie.ArtistCharacters};
        for (qsizetype n = 0; n < count; ++n) {
            for (size_t i = 0; i < lists.size(); ++i)
                targets[i]->add(valueAt(lists[i], int(n)));
        }
        return;
    }
    const QString &last = values.at(0);
    QString role = values.at(3);
    QString character = values.at(4);
    // The role is stored as the files hold it, whatever the language of the interface.
    if (role.isEmpty())
        role = TStoredWords::roles().first();
    // With one entry or none in the last-name cell, one artist is made from the five cells as
    // given, the last name uncut. With an empty last name but another cell filled, an artist is
    // still added.
    if (lastNames.size() <= 1) {
        movie.ArtistLastNames.add(last);
        movie.ArtistFirstNames.add(values.at(1));
        movie.ArtistNickNames.add(values.at(2));
        movie.ArtistRoles.add(role);
        movie.ArtistCharacters.add(character);
        return;
    }
    // Several names in the last-name cell alone: each is an actor, named after a known artist or
    // director, else cut into first and last name.
    role = TStoredWords::roles().first();
    character.clear();
    for (const QString &piece : lastNames) {
        // Empty entries, as from a doubled separator, add no artist here, unlike in the parallel
        // case.
        if (piece.isEmpty())
            continue;
        Names names{piece, {}, {}};
        // A piece matching a known artist or director takes all three of that person's names.
        if (const std::optional<Names> known = knownName(piece)) {
            names = *known;
        } else if (const QStringList words = nameWords(piece); words.size() == 2) {
            names.last = m_target.settings->LastNameFirst ? words.at(0) : words.at(1);
            names.first = m_target.settings->LastNameFirst ? words.at(1) : words.at(0);
        }
        movie.ArtistLastNames.add(names.last);
        movie.ArtistFirstNames.add(names.first);
        movie.ArtistNickNames.add(names.nick);
        movie.ArtistRoles.add(role);
        movie.ArtistCharacters.add(character);
    }
}

void TRecordImport::movieFromRow(const QStringList &row, const QString &separator)
{
    auto movie = std::make_unique<TMovie>(*m_target.settings);
    TMovie &m = *movie;
    m.Id = freshMovieId();
    // Every text field is copied from the cell at its wizard position; positions mapped to -1 are
    // filled by the specific steps below.
    for (int i = 0; i < 49; ++i) {
        if (movieTextCells[i] >= 0)
            m.setField(movieTextCells[i], valueAt(row, i));
    }
    // Indicators 1 to 4 sit at cells 23 to 26.
    for (int n = 1; n <= 4; ++n)
        m.SetFlag(n, yesNoText(valueAt(row, 22 + n)));
    m.SetReserved(yesNoText(valueAt(row, 45)));
    // Splits one cell with the multi-value separator and appends each entry, empty ones included,
    // to the target list.
    const auto list = [&](TBoundStringList &target, int i) {
        for (const QString &entry : TTextImport::cutList(valueAt(row, i), separator))
            target.add(entry);
    };
    list(m.Pictures, 27);
    list(m.Links, 29);
    list(m.Languages, 41);
    list(m.Formats, 42);
    // The n-th format belongs to the n-th language: the shorter list is completed with empty
    // entries (a list of one empty entry is written as an empty cell).
    while (m.Formats.count() < m.Languages.count())
        m.Formats.add(QString());
    // With languages "fr;en" and formats "5.1", the formats become "5.1" and an empty entry,
    // keeping two pairs.
    while (m.Languages.count() < m.Formats.count())
        m.Languages.add(QString());
    list(m.Subtitles, 43);
    // Cells 32 to 36 hold the cast's last names, first names, nicknames, roles and characters, the
    // five values appendCast expects.
    appendCast(m, {valueAt(row, 32), valueAt(row, 33), valueAt(row, 34), valueAt(row, 35), valueAt(row, 36)},
               separator);
    appendMovie(std::move(movie));
}

void TRecordImport::artistFromRow(const QStringList &row, const QString &separator)
{
    auto artist = std::make_unique<TArtist>(*m_target.settings);
    TArtist &a = *artist;
    using namespace ArtistCol;
    // Cells 0 to 9 map in order to these ten fields; index 8 is the custom field whose title comes
    // from the settings.
    const int cells[] = {LastName, FirstName, NickName, BirthDate, BirthPlace, DeathDate, DeathPlace, Nationality,
                         Category, Comments};
    for (int i = 0; i < 10; ++i)
        a.setField(cells[i], valueAt(row, i));
    for (const QString &entry : TTextImport::cutList(valueAt(row, 10), separator))
        a.Pictures.add(entry);
    // Cells 11 to 15 are the five role flags, in this order.
    const int roles[] = {Director, Actor, Screenwriter, Composer, Producer};
    for (int i = 0; i < 5; ++i)
        a.setRoleFlag(roles[i], yesNoText(valueAt(row, 11 + i)));
    for (const QString &entry : TTextImport::cutList(valueAt(row, 16), separator))
        a.Links.add(entry);
    // Dates are normalised only after every cell is set, before the collection takes the artist.
    a.normalizeDates();
    a.Grid = m_target.grid;
    m_added.append(m_target.artists->add(std::move(artist)));
}

void TRecordImport::borrowerFromRow(const QStringList &row)
{
    auto borrower = std::make_unique<TBorrower>(*m_target.settings);
    using namespace BorrowerCol;
    // The nine cells map in order to these fields, the same order as the borrower titles.
    const int cells[] = {LastName, FirstName, Address, PostalCode, City, Phone, Email, Code, Comments};
    for (int i = 0; i < 9; ++i)
        borrower->setField(cells[i], valueAt(row, i));
    borrower->Grid = m_target.grid;
    m_added.append(m_target.borrowers->add(std::move(borrower)));
}

void TRecordImport::loanFromRow(const QStringList &row, const QString &separator)
{
    auto loan = std::make_unique<TLoan>(*m_target.settings);
    using namespace LoanCol;
    const int cells[] = {MovieDirector, MovieTitle, BorrowerLastName, BorrowerFirstName, BorrowerCode,
                         LoanDate, DueDate, ReturnedDate, Comments};
    for (int i = 0; i < 9; ++i)
        loan->setField(cells[i], valueAt(row, i));
    for (const QString &entry : TTextImport::cutList(valueAt(row, 9), separator))
        loan->Reminders.add(entry);
    // Rows always ask for the movie look-up by director and title.
    appendLoan(std::move(loan), true);
}

void TRecordImport::fromRows(const QList<QStringList> &rows, const QString &multiValueSeparator)
{
    // No progress is shown for an empty list; otherwise the range runs from 0 to the last row
    // index.
    TUserPrompts *prompts = rows.isEmpty() ? nullptr : m_target.prompts;
    if (prompts)
        prompts->progressStart(TExchangeTexts::importCaption(m_target.kind), 0, int(rows.size()) - 1);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        switch (m_target.kind) {
        case TExchangeKind::Movies: movieFromRow(row, multiValueSeparator); break;
        case TExchangeKind::Artists: artistFromRow(row, multiValueSeparator); break;
        case TExchangeKind::Borrowers: borrowerFromRow(row); break;
        case TExchangeKind::Loans: loanFromRow(row, multiValueSeparator); break;
        }
        // Progress moves every 128 rows and on the last one: with 300 rows, at 0, 128, 256 and
        // 299.
        if (prompts && (i % 128 == 0 || i == rows.size() - 1))
            prompts->progressStep(i);
    }
    if (prompts)
        prompts->progressEnd();
}

bool TRecordImport::recordFromXml(const TXmlNode &element, const TXmlReader &reader, QString &error)
{
    using Type = TXmlFieldSpec::Type;
    // A record of the import's kind; the switch covers all four kinds.
    std::unique_ptr<TGridRow> record;
    TConfiguration &settings = *m_target.settings;
    switch (m_target.kind) {
    case TExchangeKind::Movies: record = std::make_unique<TMovie>(settings); break;
    case TExchangeKind::Artists: record = std::make_unique<TArtist>(settings); break;
    case TExchangeKind::Borrowers: record = std::make_unique<TBorrower>(settings); break;
    case TExchangeKind::Loans: record = std::make_unique<TLoan>(settings); break;
    }
    // Fields are set through the kind's own class, so the base pointer is cast back to it.
    const auto setField = [&](int cell, const QString &text) {
        switch (m_target.kind) {
        case TExchangeKind::Movies: static_cast<TMovie &>(*record).setField(cell, text); break;
        case TExchangeKind::Artists: static_cast<TArtist &>(*record).setField(cell, text); break;
        case TExchangeKind::Borrowers: static_cast<TBorrower &>(*record).setField(cell, text); break;
        case TExchangeKind::Loans: static_cast<TLoan &>(*record).setField(cell, text); break;
        }
    };

    // Built once for the program: one name-to-spec hash per kind, indexed by the kind's value,
    // holding the addresses of the specs TXmlSchema::fields returns.
    static const auto specsByName = [] {
        std::array<QHash<QString, const TXmlFieldSpec *>, 4> byName;
        for (const TExchangeKind kind :
             {TExchangeKind::Movies, TExchangeKind::Artists, TExchangeKind::Borrowers, TExchangeKind::Loans}) {
            for (const TXmlFieldSpec &spec : TXmlSchema::fields(kind))
                byName[size_t(kind)].insert(QString::fromLatin1(spec.element), &spec);
        }
        return byName;
    }();
    const QHash<QString, const TXmlFieldSpec *> &specs = specsByName[size_t(m_target.kind)];
    const std::vector<TXmlFieldSpec> &fields = TXmlSchema::fields(m_target.kind);

    // The elements mostly come in the order of the table: the next one is tried before the hash.
    size_t expected = 0;
    for (const TXmlNode &child : element.children) {
        const TXmlFieldSpec *spec = nullptr;
        if (expected < fields.size() && child.name == QLatin1StringView(fields[expected].element))
            spec = &fields[expected];
        else
            spec = specs.value(child.name);
        // Elements the schema does not know are skipped.
        if (!spec)
            continue;
        // The next expected element follows the one just matched, even when that one was found
        // through the hash: after a jump to the tenth spec, the eleventh is tried first.
        expected = size_t(spec - fields.data()) + 1;
        // A Description attribute on a labelled field is queued; the settings change only at
        // commit.
        if (spec->label != TXmlFieldSpec::Label::None) {
            if (std::optional<QString> label = child.attribute(u"Description"))
                m_pendingLabels.push_back({spec->label, std::move(*label)});
        }
        switch (spec->type) {
        case Type::Text:
            setField(spec->cell, child.text);
            break;
        case Type::MultiLine:
        case Type::Lines:
            setField(spec->cell, NormalizeLineBreaks(child.text));
            break;
        case Type::YesNo: {
            const std::optional<bool> value = xmlBool(child.text);
            // A yes/no value that is neither true, false nor a number fails the whole document
            // with the element's position, and this record is freed on return.
            if (!value) {
                error = reader.faultAt(child.offset, FormatText(tr("La valeur \"%s\" de l'élément %s n'est ni vrai ni faux."),
                                                                {child.text, child.name}));
                return false;
            }
            // The value is stored as "1" or "0": "TRUE" or "2" gives "1", and "0.0" gives "0".
            setField(spec->cell, *value ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        }
        case Type::Money:
            setField(spec->cell, child.text);
            // A missing Currency attribute clears the currency cell.
            setField(spec->currencyCell, child.attribute(u"Currency").value_or(QString()));
            break;
        case Type::List: {
            TBoundStringList &list = spec->list(*record);
            const QLatin1StringView childName(spec->child);
            // Only children named as the spec's entry element are added; others are ignored.
            for (const TXmlNode &entry : child.children) {
                if (entry.name == childName)
                    list.add(entry.text);
            }
            break;
        }
        case Type::Languages: {
            TMovie &movie = static_cast<TMovie &>(*record);
            // Each Language entry adds a language and its Format attribute together, empty when
            // absent, so the two lists stay paired.
            for (const TXmlNode &entry : child.children) {
                if (entry.name != QLatin1String("Language"))
                    continue;
                movie.Languages.add(entry.text);
                movie.Formats.add(entry.attribute(u"Format").value_or(QString()));
            }
            break;
        }
        }
    }

    // The record waits until the whole document has been read without a fault.
    switch (m_target.kind) {
    case TExchangeKind::Movies:
        // Only movies and loans carry an identifier, cut to 50 characters. An absent one leaves it
        // empty, to be settled at commit.
        static_cast<TMovie &>(*record).Id = element.attribute(u"Id").value_or(QString()).left(50);
        break;
    case TExchangeKind::Loans:
        static_cast<TLoan &>(*record).Id = element.attribute(u"Id").value_or(QString()).left(50);
        break;
    case TExchangeKind::Artists:
    case TExchangeKind::Borrowers:
        break;
    }
    m_pending.push_back(std::move(record));
    return true;
}

void TRecordImport::commitXml()
{
    // Labels go into the settings first, in document order.
    TConfiguration &settings = *m_target.settings;
    for (const auto &[label, text] : m_pendingLabels)
        TXmlSchema::setLabel(label, settings, text);
    m_pendingLabels.clear();
    for (std::unique_ptr<TGridRow> &record : m_pending) {
        switch (m_target.kind) {
        case TExchangeKind::Movies: {
            std::unique_ptr<TMovie> movie(static_cast<TMovie *>(record.release()));
            // A movie without an identifier gets a fresh one.
            if (movie->Id.isEmpty()) {
                movie->Id = freshMovieId();
            } else {
                // A document imported twice adds its movies once.
                takenMovieIds();
                // An identifier already taken, by the collection or by a movie committed earlier
                // in this import, drops the movie.
                if (m_movieIds.contains(movie->Id))
                    continue;
                m_movieIds.insert(movie->Id);
            }
            appendMovie(std::move(movie));
            break;
        }
        case TExchangeKind::Artists: {
            std::unique_ptr<TArtist> artist(static_cast<TArtist *>(record.release()));
            artist->normalizeDates();
            artist->Grid = m_target.grid;
            m_added.append(m_target.artists->add(std::move(artist)));
            break;
        }
        case TExchangeKind::Borrowers:
            record->Grid = m_target.grid;
            // The grid is set through the base record before ownership moves to the borrower
            // collection.
            m_added.append(m_target.borrowers->add(std::unique_ptr<TBorrower>(static_cast<TBorrower *>(record.release()))));
            break;
        case TExchangeKind::Loans: {
            std::unique_ptr<TLoan> loan(static_cast<TLoan *>(record.release()));
            // Only a loan without an identifier is tied to a movie by director and title; a loan
            // carrying one is added as read.
            const bool lookUp = loan->Id.isEmpty();
            appendLoan(std::move(loan), lookUp);
            break;
        }
        }
    }
    // The moved-from pointers are now empty, and clearing them leaves nothing pending for a second
    // commit.
    m_pending.clear();
}

TRecordImport::XmlResult TRecordImport::fromXml(const QByteArray &bytes)
{
    // Commits only a document read in full without fault; a wrong root or a failure leaves
    // databases and settings untouched.
    XmlResult result = readXml(bytes);
    if (result.status == XmlResult::Status::Imported)
        commitXml();
    return result;
}

TRecordImport::XmlResult TRecordImport::readXml(const QByteArray &bytes)
{
    // Anything left from an earlier read that was not committed is discarded.
    m_pending.clear();
    m_pendingLabels.clear();
    XmlResult result;
    TXmlReader reader(bytes);
    if (!reader.readRoot()) {
        // The status stays Failed, its default.
        result.error = reader.error();
        return result;
    }
    const TXmlNode &root = reader.root();
    // A readable XML document with another root element is reported apart, with no error text.
    if (root.name != QLatin1String("VidoRama")) {
        result.status = XmlResult::Status::WrongRoot;
        return result;
    }
    if (m_target.kind == TExchangeKind::Movies) {
        result.name = root.attribute(u"Name");
        result.description = root.attribute(u"Description");
    }
    const QString recordName = QString::fromLatin1(TExchangeTexts::recordElement(m_target.kind));
    TUserPrompts *prompts = m_target.prompts;
    // The progress follows the reading through the document.
    const int total = int(std::min<qsizetype>(bytes.size(), std::numeric_limits<int>::max()));
    if (prompts)
        prompts->progressStart(TExchangeTexts::importCaption(m_target.kind), 0, total);
    TXmlNode element;
    int count = 0;
    // The status is Imported unless a fault below changes it, so a document without records
    // imports nothing and still succeeds.
    result.status = XmlResult::Status::Imported;
    while (reader.readChild(element)) {
        // Only records of the imported kind are read. Elements that are not records of any kind
        // are ignored.
        if (element.name == recordName) {
            if (!recordFromXml(element, reader, result.error)) {
                result.status = XmlResult::Status::Failed;
                break;
            }
        } else if (const std::optional<TExchangeKind> other = TExchangeTexts::recordKind(element.name)) {
            // Records of another database (an artist document imported as movies) are a
            // mistaken file, not elements to skip.
            result.error = reader.faultAt(
                element.offset, FormatText(tr("l'élément %s est un enregistrement d'une autre base que celle importée"),
                                           {element.name}));
            result.status = XmlResult::Status::Failed;
            break;
        }
        // On every 128th element, the reader's position, clamped to the range, moves the progress.
        if (prompts && ++count % 128 == 0)
            prompts->progressStep(int(std::min<qint64>(reader.position(), total)));
    }
    // A fault of the reader itself overrides the status and message set above.
    if (reader.failed()) {
        result.status = XmlResult::Status::Failed;
        result.error = reader.error();
    }
    // On any failure, no record or label read so far is kept, so a later commitXml adds nothing.
    if (result.status == XmlResult::Status::Failed) {
        m_pending.clear();
        m_pendingLabels.clear();
    }
    if (prompts)
        prompts->progressEnd();
    return result;
}
