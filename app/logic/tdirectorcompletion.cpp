/*
 * Finds director names for the movie editor's three name boxes. lookUp takes the first artist
 * flagged as a director whose typed part equals the text, case ignored. If that artist lacks the
 * other main name part, it searches each movie's own director fields and then its cast entries
 * with the director role, and falls back to the artist when no movie matches. complete decides
 * whether a lookup is wanted, runs it on the box being typed and builds the three texts to show.
 */
#include "tdirectorcompletion.h"

#include "tartist.h"
#include "tartistcollection.h"
#include "tmoviecollection.h"
#include "ttexthelpers.h"

namespace {

using Field = TDirectorCompletion::Field;

bool blankOrMixed(const QString &text)
{
    return text.isEmpty() || text == MixedValue();
}

const QString &part(const TArtistNames &names, Field field)
{
    switch (field) {
    case Field::LastName: return names.lastName;
    case Field::FirstName: return names.firstName;
    // The nickname case breaks to the return after the switch, so every value of Field gets a
    // reference.
    case Field::NickName: break;
    }
    return names.nickName;
}

bool matches(const TArtistNames &names, Field field, const QString &text)
{
    return part(names, field).compare(text, Qt::CaseInsensitive) == 0;
}

} // namespace

TDirectorCompletion::TDirectorCompletion(const TArtistCollection &artists, const TMovieCollection &movies)
    : m_artists(artists), m_movies(movies)
{
}

std::optional<TArtistNames> TDirectorCompletion::lookUp(Field typed, const QString &text) const
{
    std::optional<TArtistNames> found;
    if (text.isEmpty())
        return found;
    for (const auto &artist : m_artists) {
        const TArtistNames names{artist->LastName(), artist->FirstName(), artist->NickName()};
        if (artist->Director() && matches(names, typed, text)) {
            found = names;
            break;
        }
    }
    // An artist that gives no first name (no last name, when a first name or a nickname was
    // typed) lets the movies have their say.
    const Field wanted = typed == Field::LastName ? Field::FirstName : Field::LastName;
    // Typing a last name wants a first name, and typing a first name or a nickname wants a last
    // name. For example, "Lang" typed as a last name and found with first name "Fritz" returns at
    // once; with no first name, the movies are searched first.
    if (found && !part(*found, wanted).isEmpty())
        return found;
    for (const auto &movie : m_movies) {
        const TMovie &m = *movie;
        const TArtistNames director{m.LastName(), m.FirstName(), m.NickName()};
        if (matches(director, typed, text))
            return director;
        for (int i = 0, n = m.ArtistRoles.count(); i < n; ++i) {
            if (TArtist::roleCode(m.ArtistRoles.at(i)) != ArtistRole::Director)
                continue;
            // The three name lists are read at the index of the role, and value(i) gives an empty
            // text when a list is shorter than the roles.
            const TArtistNames entry{m.ArtistLastNames.items().value(i), m.ArtistFirstNames.items().value(i),
                                     m.ArtistNickNames.items().value(i)};
            if (matches(entry, typed, text))
                return entry;
        }
    }
    return found;
}

std::optional<TArtistNames> TDirectorCompletion::complete(Field typed, const TArtistNames &boxes, bool multiEdit) const
{
    // A first name is not completed while the last-name box holds a real name: boxes {"Lang", "",
    // ""} with the first name typed return nothing.
    if (typed == Field::FirstName && !blankOrMixed(boxes.lastName))
        return std::nullopt;
    if (typed == Field::NickName && !blankOrMixed(boxes.lastName) && !blankOrMixed(boxes.firstName))
        return std::nullopt;
    const std::optional<TArtistNames> found = lookUp(typed, part(boxes, typed));
    // When nothing matches, a last or first name typed in a single movie still returns a result
    // with the two other boxes empty.
    if (!found && (multiEdit || typed == Field::NickName))
        return std::nullopt;
    TArtistNames result = found.value_or(TArtistNames());
    // The box being typed in keeps its text as typed.
    switch (typed) {
    case Field::LastName: result.lastName = boxes.lastName; break;
    case Field::FirstName: result.firstName = boxes.firstName; break;
    case Field::NickName: result.nickName = boxes.nickName; break;
    }
    return result;
}
