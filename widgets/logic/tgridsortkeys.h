#pragma once
// The sort keys of one column of a grid for one kind of comparison, kept in the order of the
// record list as the grid last saw it, so that a refill finds each record's key at its place and
// makes anew only the keys of the texts that changed.
#include "tvaluekind.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class QCollator;
class TGridGroup;
class TGridRow;

class TGridSortKeys
{
public:
    // The key of one record's cell, made from the text it holds.
    struct Entry
    {
        TGridRow *record = nullptr;
        bool valid = false;
        bool readable = false;
        quint32 rank = 0;
        QString text;
        // The text, lower-cased for a case-insensitive criterion; the group key of a group column.
        QString folded;
        // SortRating: the rating key, compared ordinally.
        QString ordinalKey;
        // SortText: the collation key, turned into a rank for the sort.
        std::unique_ptr<QCollatorSortKey> collated;
        // SortDate: the Julian day.
        qint64 number = 0;
        // The group of the key on a group column, valid while groupGeneration is the groups' own.
        TGridGroup *group = nullptr;
        quint64 groupGeneration = 0;
    };

    // The records lie scattered in memory: a pass over them fetches the records this far ahead.
    static constexpr size_t fetchAhead = 16;

    int dataIndex = 1;
    TSortKind kind = SortText;
    bool caseInsensitive = false;
    int ratingType = 0;
    std::vector<Entry> entries;
    // SortText: the ranks give the collation order of the current entries.
    bool ranksValid = false;
    quint64 lastUse = 0;

    int compare(const Entry &a, const Entry &b) const;
    // Brings the entries in line with the records (in their order) and the texts they hold now.
    void refresh(const std::vector<TGridRow *> &records);
    // Numbers the SortText entries in collation order (equal keys share a rank).
    void makeRanks();
    // True while the entries follow exactly these records in this order.
    bool follows(const std::vector<TGridRow *> &records) const;

    // The collator of the user's locale, as the cell comparisons use it (no flags).
    static QCollator &collator();
    static int ordinal(QStringView a, QStringView b);

private:
    void makeKey(Entry &entry, const QString &text, QHash<QString, size_t> &collated, size_t index);
};
