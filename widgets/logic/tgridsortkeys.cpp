/*
 * Builds and compares the sort keys of one grid column, one entry per record. refresh first
 * realigns the entries with the current record list, moving each record's old entry to wherever
 * the record now is. It then remakes a key only where the cell text changed; makeKey fills just
 * the field that the column's kind compares. For a text column, makeRanks has to run after refresh
 * and before compare, because compare reads only the ranks and makeKey clears ranksValid whenever
 * it makes a key.
 */
#include "tgridsortkeys.h"

#include "tgridrow.h"
#include "ttexthelpers.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

// Lower case by the locale's rules, as the case-insensitive cell comparison does it.
QString foldCase(const QString &text)
{
    // The language is read once, on the first call, and kept. Only these languages go through the
    // locale's own case mapping; all others use QString's locale-independent lowering.
    static const bool special = [] {
        const QLocale::Language language = QLocale::system().language();
        return language == QLocale::Turkish || language == QLocale::Azerbaijani ||
               language == QLocale::Lithuanian;
    }();
    return special ? QLocale::system().toLower(text) : text.toLower();
}

int sign(qint64 value)
{
    // Works on the 64-bit difference without narrowing it to int: 5 gives 1 - 0 = 1, and -3 gives
    // 0 - 1 = -1.
    return (value > 0) - (value < 0);
}

} // namespace

QCollator &TGridSortKeys::collator()
{
    // Each thread gets its own collator, made on that thread's first call from the system locale.
    thread_local QCollator instance{QLocale::system()};
    return instance;
}

int TGridSortKeys::ordinal(QStringView a, QStringView b)
{
    return sign(a.compare(b));
}

int TGridSortKeys::compare(const Entry &a, const Entry &b) const
{
    int result;
    switch (kind) {
    case SortText:
        // Text columns return the rank order straight away. makeRanks already broke
        // case-insensitive ties ordinally, so the tie-break below is never reached for them.
        return (a.rank > b.rank) - (a.rank < b.rank);
    case SortDate:
        // When either date failed to parse, the two folded texts are compared ordinally instead of
        // by day number.
        result = a.readable && b.readable ? sign(a.number - b.number) : ordinal(a.folded, b.folded);
        break;
    case SortRating:
        result = ordinal(a.ordinalKey, b.ordinalKey);
        break;
    default:
        result = CompareCells(kind, a.folded, b.folded, false, ratingType);
        break;
    }
    // Texts that compare equal but differ (a group column) stay apart, so that each group's
    // records stand together.
    if (result == 0 && caseInsensitive)
        result = ordinal(a.folded, b.folded);
    return result;
}

void TGridSortKeys::makeKey(Entry &entry, const QString &text, QHash<QString, size_t> &collated, size_t index)
{
    entry.text = text;
    entry.valid = true;
    // The cached group belonged to the key of the old text, so it is dropped.
    entry.group = nullptr;
    entry.folded = caseInsensitive ? foldCase(text) : text;
    ranksValid = false;
    switch (kind) {
    case SortText: {
        // Texts repeated within one refresh are collated once. The map holds the index of the
        // first entry made from that folded text in this pass, and that entry's key is copied.
        const auto known = collated.constFind(entry.folded);
        if (known != collated.constEnd()) {
            entry.collated = std::make_unique<QCollatorSortKey>(*entries[*known].collated);
        } else {
            entry.collated = std::make_unique<QCollatorSortKey>(collator().sortKey(entry.folded));
            collated.insert(entry.folded, index);
        }
        break;
    }
    case SortDate: {
        const std::optional<QDate> date = parseDate(entry.folded);
        entry.readable = date.has_value();
        // An unreadable date gets 0 and readable false; compare checks readable before it uses the
        // number.
        entry.number = date ? date->toJulianDay() : 0;
        break;
    }
    case SortRating:
        entry.ordinalKey = RatingSortKey(entry.folded, ratingType);
        break;
    default:
        break;
    }
}

void TGridSortKeys::makeRanks()
{
    if (kind != SortText || ranksValid)
        return;
    // Indices are sorted rather than entries, so the entries stay in record order and each rank is
    // written back by index.
    std::vector<quint32> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    const auto compareCollated = [this](quint32 i, quint32 j) {
        const int result = entries[i].collated->compare(*entries[j].collated);
        if (result != 0 || !caseInsensitive)
            return result;
        return ordinal(entries[i].folded, entries[j].folded);
    };
    std::sort(order.begin(), order.end(), [&](quint32 i, quint32 j) { return compareCollated(i, j) < 0; });
    quint32 rank = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        // Neighbours that compare equal share a rank, so ranks stay dense: keys A, A, B get 0, 0,
        // 1.
        if (k > 0 && compareCollated(order[k - 1], order[k]) != 0)
            ++rank;
        entries[order[k]].rank = rank;
    }
    ranksValid = true;
}

bool TGridSortKeys::follows(const std::vector<TGridRow *> &records) const
{
    const size_t count = records.size();
    // Sizes must match and each position must hold the same record pointer; an empty list follows
    // empty entries.
    bool aligned = entries.size() == count;
    for (size_t i = 0; aligned && i < count; ++i)
        aligned = entries[i].record == records[i];
    return aligned;
}

void TGridSortKeys::refresh(const std::vector<TGridRow *> &records)
{
    const size_t count = records.size();
    if (!follows(records)) {
        // Records were added, removed or moved since: each keeps its key wherever it went. The
        // ranks of the keys kept stay in order; new keys are made below.
        std::unordered_map<const TGridRow *, size_t> previous;
        // Maps each record to its old slot. A record new to the list keeps a default Entry with
        // valid false, so makeKey runs for it below.
        previous.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
            previous.emplace(entries[i].record, i);
        std::vector<Entry> moved(count);
        for (size_t i = 0; i < count; ++i) {
            const auto found = previous.find(records[i]);
            if (found != previous.end())
                moved[i] = std::move(entries[found->second]);
            moved[i].record = records[i];
        }
        entries = std::move(moved);
    }
    // dataIndex counts from 1, while the cell arrays are indexed from 0.
    const int cell = dataIndex - 1;
    QHash<QString, size_t> collated;
    for (size_t i = 0; i < count; ++i) {
        // Two prefetch stages: the record object two strides ahead, its cell arrays one stride
        // ahead. At i = 0 that is record 32, then the cells of record 16.
        if (i + 2 * fetchAhead < count)
            __builtin_prefetch(&records[i + 2 * fetchAhead]->Cells);
        if (i + fetchAhead < count) {
            const TGridRow *ahead = records[i + fetchAhead];
            if (!ahead->DisplayCells.isEmpty())
                __builtin_prefetch(ahead->DisplayCells.constData() + cell);
            __builtin_prefetch(ahead->Cells.constData() + cell);
        }
        Entry &entry = entries[i];
        const QString &text = records[i]->displayText(cell);
        if (entry.valid) {
            // A shared text is the very text the key was made from.
            if (entry.text.constData() == text.constData() && entry.text.size() == text.size())
                continue;
            if (entry.text == text) {
                // The texts are equal in content but not shared; taking the new string lets the
                // next refresh pass the pointer test above.
                entry.text = text;
                continue;
            }
        }
        makeKey(entry, text, collated, i);
    }
}
