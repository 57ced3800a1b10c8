/*
 * Searches the artist database, then the artist entries of every movie, for a case-insensitive
 * match of the box being typed in; the first match fills the two other boxes with its names.
 */
#include "tartistnamecompletion.h"

#include "tartistcollection.h"
#include "tmoviecollection.h"
#include "ttexthelpers.h"

namespace {

bool blankOrMixed(const QString &text)
{
    // MixedValue() marks differing values in a multi-record edit, so it counts as blank here.
    return text.isEmpty() || text == MixedValue();
}

const QString &part(const TArtistNames &names, TArtistNameCompletion::Field field)
{
    switch (field) {
    case TArtistNameCompletion::Field::LastName: return names.lastName;
    case TArtistNameCompletion::Field::FirstName: return names.firstName;
    // NickName leaves the switch for the return below, which also keeps every path returning a
    // value.
    case TArtistNameCompletion::Field::NickName: break;
    }
    return names.nickName;
}

} // namespace

TArtistNameCompletion::TArtistNameCompletion(const TArtistCollection &artists, const TMovieCollection &movies)
    : m_artists(artists), m_movies(movies)
{
}

std::optional<TArtistNames> TArtistNameCompletion::complete(Field typed, const TArtistNames &boxes, bool multiRecord,
                                                            int roleCode) const
{
    if (typed == Field::FirstName && !blankOrMixed(boxes.lastName))
        return std::nullopt;
    if (typed == Field::NickName && !blankOrMixed(boxes.lastName) && !blankOrMixed(boxes.firstName))
        return std::nullopt;
    const QString &text = part(boxes, typed);

    std::optional<TArtistNames> found;
    for (const auto &artist : m_artists) {
        // A code of 0 or -1 accepts any role; a positive code keeps only artists with that role.
        if (roleCode > 0 && !artist->hasRole(roleCode))
            continue;
        const TArtistNames names{artist->LastName(), artist->FirstName(), artist->NickName()};
        if (part(names, typed).compare(text, Qt::CaseInsensitive) == 0) {
            found = names;
            break;
        }
    }
    // The movies are searched only while no artist matched; the loop condition stops at the first
    // match.
    for (auto movie = m_movies.begin(); !found && movie != m_movies.end(); ++movie) {
        const TMovie &m = **movie;
        for (int i = 0, n = TArtistCollection::entryCount(m); i < n; ++i) {
            // A movie entry's role is turned into a code from its role text and must equal the
            // given code exactly.
            if (roleCode > 0 && TArtist::roleCode(m.ArtistRoles.items().value(i)) != roleCode)
                continue;
            const TArtistNames names{m.ArtistLastNames.items().value(i), m.ArtistFirstNames.items().value(i),
                                     m.ArtistNickNames.items().value(i)};
            if (part(names, typed).compare(text, Qt::CaseInsensitive) == 0) {
                found = names;
                break;
            }
        }
    }
    // Without a match the multi-record form leaves the boxes; the single-record form gets empty
    // names, so typing "Smith" gives last name "Smith" with empty first name and nickname.
    if (!found && multiRecord)
        return std::nullopt;
    TArtistNames result = found.value_or(TArtistNames());
    // The box being typed in keeps the text as typed.
    switch (typed) {
    case Field::LastName: result.lastName = boxes.lastName; break;
    case Field::FirstName: result.firstName = boxes.firstName; break;
    case Field::NickName: result.nickName = boxes.nickName; break;
    }
    return result;
}
