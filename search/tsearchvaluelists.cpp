/*
 * Collects, for each list-box criterion of the search dialog, the distinct values found across the
 * movies, artists, borrowers and loans, then turns each collection into a sorted list. Values
 * first go into one set per field, so a value met in many records appears once. A final pass sorts
 * each set with a case-insensitive collator. A field for which no record holds a non-blank value
 * gets no entry at all, so a caller reading it with value() gets an empty list.
 */
#include "tsearchvaluelists.h"

#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tloancollection.h"
#include "tmoviecollection.h"

#include <QCollator>
#include <QSet>

namespace TSearchValueLists {

QHash<SearchField::Id, QStringList> gather(const TMovieCollection &movies, const TArtistCollection &artists,
                                           const TLoanCollection &loans, const TBorrowerCollection &borrowers)
{
    using namespace SearchField;
    QHash<SearchField::Id, QSet<QString>> values;
    const auto add = [&values](SearchField::Id field, const QString &value) {
        // Blank or whitespace-only values are dropped, but a kept value is stored untrimmed, so "
        // Drame" and "Drame" stay two entries; the set also compares case-sensitively.
        if (!value.trimmed().isEmpty())
            values[field].insert(value);
    };
    const auto addAll = [&add](SearchField::Id field, const QStringList &entries) {
        for (const QString &entry : entries)
            add(field, entry);
    };
    for (const auto &m : movies) {
        add(Director, m->Director());
        add(Category, m->Category());
        add(MediaType, m->MediaType());
        add(Characteristics, m->Characteristics());
        add(Nationality, m->Nationality());
        add(Publisher, m->Publisher());
        add(Location, m->Location());
        add(Currency, m->Currency());
        add(QuoteCurrency, m->QuoteCurrency());
        add(AspectRatio, m->AspectRatio());
        for (int i = 0, n = TArtistCollection::entryCount(*m); i < n; ++i)
            add(Artist, TArtistCollection::entryName(*m, i));
        addAll(Character, m->ArtistCharacters.items());
        addAll(Language, m->Languages.items());
        addAll(Format, m->Formats.items());
        addAll(Subtitle, m->Subtitles.items());
    }
    for (const auto &artist : artists) {
        add(ArtistNationality, artist->Nationality());
        add(ArtistCategory, artist->Category());
    }
    for (const auto &borrower : borrowers) {
        add(FutureBorrower, borrower->DisplayName());
        add(BorrowerCity, borrower->City());
    }
    for (const auto &loan : loans)
        add(LoanBorrower, loan->BorrowerName());

    // Sorting ignores case, so "abc" comes before "Bcd"; the order follows the collator's default
    // locale.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QHash<SearchField::Id, QStringList> lists;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QStringList sorted(it.value().begin(), it.value().end());
        std::sort(sorted.begin(), sorted.end(), collator);
        lists.insert(it.key(), sorted);
    }
    return lists;
}

} // namespace TSearchValueLists
