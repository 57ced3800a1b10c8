/*
 * Keeps one artist as a row of ArtistCol::Count text cells, where every write goes through
 * setField so that field lengths are cut, role cells hold only "0" or "1" and the display name in
 * the Artist cell is composed again from the names. The role flags are reached either by cell or
 * by the role codes of the movie files, through roleCode and roleCell. For a joint edit, assign
 * copies a first artist into a working one and merge then folds each further artist in, putting
 * the mixed value or a mixed mark wherever they differ. The state colour and the age are derived
 * on demand from the pictures, the dates and the settings.
 */
#include "tartist.h"

#include "tconfiguration.h"
#include "tpaths.h"
#include "tstoredwords.h"
#include "ttexthelpers.h"

#include <QCoreApplication>

namespace {

// Looks the text up in the "TArtist" translation context, so the column titles and the hint follow
// the interface language.
QString tr(const char *text)
{
    return QCoreApplication::translate("TArtist", text);
}

// The five role cells in column order; the constructor and merge walk them.
constexpr int roleCells[] = {ArtistCol::Director, ArtistCol::Actor, ArtistCol::Screenwriter, ArtistCol::Composer,
                             ArtistCol::Producer};

// The role cells are contiguous in ArtistCol, Director to Producer, so one range test covers all
// five.
bool isRoleCell(int c)
{
    return c >= ArtistCol::Director && c <= ArtistCol::Producer;
}

// Cells that hold a single text of their own: those a joint edit turns into "..." when they differ.
bool isMergedTextCell(int c)
{
    // Picture and the role cells lie outside this range; merge handles them separately.
    return c >= ArtistCol::LastName && c <= ArtistCol::Comments;
}

// A date as the age sees it: day and month are 0 when unknown.
struct TPartialDate
{
    int day = 0;
    int month = 0;
    int year = 0;
};

// Tries a full date first; when parseDate gives none, or a date after today, the text is read as
// pieces split on '/', the last being the year. Read this way, "1955" gives year 1955 with month
// and day 0, and "7/62" gives 1962 with month 7. Text with no readable year gives nothing.
std::optional<TPartialDate> partialDate(const QString &text, const QDate &today)
{
    if (const std::optional<QDate> date = parseDate(text); date && *date <= today)
        return TPartialDate{date->day(), date->month(), date->year()};
    const QStringList pieces = text.split(QLatin1Char('/'));
    bool ok = false;
    TPartialDate result;
    result.year = pieces.constLast().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Two-digit years fall in the 1900s: 62 becomes 1962.
    if (result.year < 100)
        result.year += 1900;
    // The piece before the year is the month, kept only within 1 to 12; otherwise it stays 0
    // (unknown).
    if (pieces.size() >= 2) {
        const int month = pieces.at(pieces.size() - 2).toInt(&ok);
        if (ok && month >= 1 && month <= 12)
            result.month = month;
    }
    // Everything before the month, joined again, is the day; a non-number, 0 or a day over 31
    // leaves it unknown.
    if (pieces.size() >= 3) {
        const int day = pieces.mid(0, pieces.size() - 2).join(QLatin1Char('/')).toInt(&ok);
        if (ok && day >= 1 && day <= 31)
            result.day = day;
    }
    return result;
}

} // namespace

// Each role cell starts as "0", so a new artist plays no role and its flag cells sort as flags.
TArtist::TArtist(const TConfiguration &settings)
    : TGridRow(ArtistCol::Count),
      Pictures(this, ArtistCol::Picture),
      Links(this, ArtistCol::Link),
      m_settings(&settings)
{
    for (int c : roleCells)
        Cells[c] = QStringLiteral("0");
}

TColumnSpecs TArtist::columnSpecs(const TConfiguration &settings)
{
    TColumnSpecs specs = {
        {tr("Artiste"), SortText},
        {tr("Nom de l'artiste"), SortText},
        {tr("Prénom de l'artiste"), SortText},
        {tr("Pseudo de l'artiste"), SortText},
        {tr("Date de naissance"), SortDate},
        {tr("Lieu de naissance"), SortText},
        {tr("Date du décès"), SortDate},
        {tr("Lieu du décès"), SortText},
        {tr("Nationalité"), SortText},
        {settings.ArtistCustomField, SortText},
        {tr("Commentaire"), SortText},
        {tr("Image (nom fichier)"), SortText, true},
        // The role columns show check boxes; their "0"/"1" cells sort as flags.
        {tr("Réalisateur"), SortFlag},
        {tr("Acteur"), SortFlag},
        {tr("Scénariste"), SortFlag},
        {tr("Compositeur"), SortFlag},
        {tr("Producteur"), SortFlag},
        {tr("Liens"), SortText},
    };
    // Only the Artist column starts visible; every other column starts hidden.
    for (int c = 0; c < specs.size(); ++c)
        specs[c].visible = c == ArtistCol::Artist;
    return specs;
}

int TArtist::maxLength(int cell)
{
    // Names, places, nationality and the custom field keep 50 characters and dates 10; every other
    // cell is unlimited.
    switch (cell) {
    case ArtistCol::LastName: case ArtistCol::FirstName: case ArtistCol::NickName: case ArtistCol::BirthPlace:
    case ArtistCol::DeathPlace: case ArtistCol::Nationality: case ArtistCol::Category:
        return 50;
    case ArtistCol::BirthDate: case ArtistCol::DeathDate:
        return 10;
    default:
        return 0;
    }
}

void TArtist::setField(int i, const QString &text)
{
    // The display name is never set from outside: rebuildDisplayName composes it from the names.
    if (i == ArtistCol::Artist)
        return;
    if (isRoleCell(i)) {
        // Any text whose trimmed number is not zero stores "1": " 2 " gives "1", while "oui" or ""
        // give "0".
        setRoleFlag(i, text.trimmed().toInt() != 0);
        return;
    }
    const int limit = maxLength(i);
    // A 60-character last name keeps its first 50 characters; a limit of 0 keeps the text whole.
    setCell(i, limit > 0 && text.size() > limit ? text.left(limit) : text);
    // Only the three name cells feed the display name, so only they rebuild it.
    if (i == ArtistCol::LastName || i == ArtistCol::FirstName || i == ArtistCol::NickName)
        rebuildDisplayName();
}

int TArtist::roleCode(const QString &roleText)
{
    const struct
    {
        const char *word;
        int code;
    } words[] = {{"Réalisateur", ArtistRole::Director}, {"Acteur", ArtistRole::Actor},
                 {"Scénariste", ArtistRole::Screenwriter}, {"Producteur", ArtistRole::Producer},
                 {"Compositeur", ArtistRole::Composer}};
    // The files hold the French words; a role typed in the language of the interface counts too.
    const QString role = TStoredWords::stored(roleText, TStoredWords::roles());
    // The first word equal to the stored role, case ignored, gives the code; an unknown or empty
    // role gives Other.
    for (const auto &w : words) {
        if (role.compare(QString::fromUtf8(w.word), Qt::CaseInsensitive) == 0)
            return w.code;
    }
    return ArtistRole::Other;
}

int TArtist::roleCell(int code)
{
    // Other, code 2 and any other number give -1; hasRole and setRole test for it before touching
    // a cell.
    switch (code) {
    case ArtistRole::Director: return ArtistCol::Director;
    case ArtistRole::Actor: return ArtistCol::Actor;
    case ArtistRole::Screenwriter: return ArtistCol::Screenwriter;
    case ArtistRole::Producer: return ArtistCol::Producer;
    case ArtistRole::Composer: return ArtistCol::Composer;
    default: return -1;
    }
}

bool TArtist::roleFlag(int cell) const
{
    // A role cell that does not read as a number counts as off.
    return this->cell(cell).trimmed().toInt() != 0;
}

void TArtist::setRoleFlag(int cell, bool on)
{
    // A cell index outside the five role cells writes nothing.
    if (isRoleCell(cell))
        setCell(cell, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TArtist::hasRole(int code) const
{
    const int c = roleCell(code);
    return c >= 0 && roleFlag(c);
}

void TArtist::setRole(int code, bool on)
{
    const int c = roleCell(code);
    if (c >= 0)
        setRoleFlag(c, on);
}

QString TArtist::fullName(bool withNickName) const
{
    return BuildFullName(LastName(), FirstName(), NickName(), withNickName, *m_settings);
}

void TArtist::rebuildDisplayName()
{
    // Written straight into Cells, since setField refuses the Artist cell.
    Cells[ArtistCol::Artist] = fullName(false);
}

void TArtist::assign(const TArtist &other)
{
    // Assigning an artist to itself changes nothing.
    if (&other == this)
        return;
    // Every cell after the display name goes through setField, so the copy is cut to the field
    // lengths, its role cells are normalized and its display name is rebuilt from the copied names
    // with this artist's settings. Picture and Link are skipped; they come from the lists assigned
    // below.
    for (int c = ArtistCol::LastName; c < ArtistCol::Count; ++c) {
        if (c != ArtistCol::Picture && c != ArtistCol::Link)
            setField(c, other.cell(c));
    }
    Pictures.assign(other.Pictures.items());
    Links.assign(other.Links.items());
    UserStyle = other.UserStyle;
    StateStyle = other.StateStyle;
    MixedMarks = Mixed();
}

void TArtist::merge(const TArtist &other)
{
    // Each differing text cell, picture list or link list takes the mixed value; roles and style
    // keep this artist's values and only get a mixed mark, since a role cell given the mixed text
    // would store "0". Merging a director into an actor marks both the Director and the Actor
    // roles. The state style is not compared.
    const QString mixed = MixedValue();
    for (int c = 0; c < ArtistCol::Count; ++c) {
        // A differing name also recomposes the display name from the mixed value.
        if (isMergedTextCell(c) && cell(c) != other.cell(c))
            setField(c, mixed);
    }
    if (Pictures.items() != other.Pictures.items())
        Pictures.assign({mixed});
    if (Links.items() != other.Links.items())
        Links.assign({mixed});
    for (int c : roleCells) {
        if (roleFlag(c) != other.roleFlag(c))
            MixedMarks.role(c) = true;
    }
    if (UserStyle != other.UserStyle)
        MixedMarks.Style = true;
}

QString TArtist::HintText() const
{
    return tr("Artiste") + QStringLiteral(" : ") + DisplayName();
}

bool TArtist::isEmptyRecord() const
{
    for (int c : {ArtistCol::BirthDate, ArtistCol::BirthPlace, ArtistCol::DeathDate, ArtistCol::DeathPlace,
                  ArtistCol::Nationality, ArtistCol::Category, ArtistCol::Comments}) {
        if (!cell(c).isEmpty())
            return false;
    }
    return Pictures.isEmpty();
}

void TArtist::normalizeDates()
{
    // A date that IsDateOrMixed rejects is replaced by what FillEmpty makes of an empty text under
    // the settings.
    if (!IsDateOrMixed(BirthDate(), false))
        SetBirthDate(FillEmpty(QString(), *m_settings));
    if (!IsDateOrMixed(DeathDate(), false))
        SetDeathDate(FillEmpty(QString(), *m_settings));
}

void TArtist::computeStateStyle(int highlightMode, bool namedByAMovie)
{
    // Any mode other than 1 or 2 clears the state style.
    if (highlightMode != 1 && highlightMode != 2) {
        StateStyle = TRowStyle::noState();
        return;
    }
    TColor color = TColors::clWindow;
    // Mode 1: no pictures keep the window colour; the first non-empty picture missing under the
    // program folder gives the missing-file colour and ends the scan; otherwise the found colour.
    // An empty picture name counts as found.
    if (highlightMode == 1) {
        for (const QString &picture : Pictures.items()) {
            if (!picture.isEmpty() && !TPaths::fileExists(picture, m_settings->programFolder)) {
                color = TColors::fromRgb(0xFF, 0x99, 0xCC);
                break;
            }
            color = TColors::fromRgb(0xCC, 0xFF, 0xCC);
        }
    } else if (!namedByAMovie) {
        color = TColors::fromRgb(0xFF, 0xD2, 0xA6);
    }
    StateStyle = TRowStyle::plainDefault();
    StateStyle.Color = StateStyle.ColorTo = color;
}

std::optional<int> TArtist::age(const QDate &today) const
{
    return ageOf(BirthDate(), DeathDate(), *m_settings, today);
}

std::optional<int> TArtist::ageOf(const QString &birthDate, const QString &deathDate, const TConfiguration &settings,
                                  const QDate &today, bool checkFormat)
{
    const QString mixed = MixedValue();
    // An empty birth date, or the mixed value on either side, gives no age.
    if (birthDate.isEmpty() || birthDate == mixed || deathDate == mixed)
        return std::nullopt;
    if (checkFormat && (!IsDateOrMixed(birthDate, false) || !IsDateOrMixed(deathDate, false)))
        return std::nullopt;
    const std::optional<TPartialDate> birth = partialDate(birthDate, today);
    // An empty death date, or the settings' ReplacementString, measures the age up to today.
    const bool untilToday = deathDate.isEmpty() || deathDate == settings.ReplacementString;
    const std::optional<TPartialDate> end =
        untilToday ? TPartialDate{today.day(), today.month(), today.year()} : partialDate(deathDate, today);
    // The end year must be later than the birth year: a death year before the birth year, or a
    // birth in the current year, gives no age.
    if (!birth || !end || end->year <= birth->year)
        return std::nullopt;
    // The year difference drops by one when the birthday has not come yet, judged on months when
    // both are known, then on days when the months match and both days are known. Born
    // "15/06/1950", on 10 June 2020: 70 years, same month, day 10 before 15, so 69. Born "1950",
    // died "12/03/1999": the birth month is unknown, so 49.
    int years = end->year - birth->year;
    const bool monthsKnown = birth->month > 0 && end->month > 0;
    if (monthsKnown && end->month < birth->month)
        --years;
    else if (monthsKnown && end->month == birth->month && birth->day > 0 && end->day > 0 && end->day < birth->day)
        --years;
    return years;
}
