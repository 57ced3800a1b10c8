#pragma once
// The ticked criteria of an advanced movie search, as the dialog hands them over and as
// vidorama-cli reads them from JSON: each names its field, the operator symbol and its value (a
// text, or for a check box its state).
#include "tsearchfields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TConfiguration;

struct TSearchCriterion
{
    SearchField::Id field = SearchField::Title;
    // The symbol shown in the operator picker; empty for a check box.
    QString op;
    QString value;
    // The state of a check box criterion.
    bool box = false;
    bool operator==(const TSearchCriterion &) const = default;
};

class TSearchCriteria
{
public:
    QList<TSearchCriterion> items;

    bool isTicked(SearchField::Id field) const { return find(field) != nullptr; }
    const TSearchCriterion *find(SearchField::Id field) const;

    // Reads a JSON array of criteria: {"page": ..., "field": ..., "operator": ..., "value": ...},
    // the value a text, or true/false for a check box. Nothing, with the reason, when a criterion
    // names no known field or an operator its field does not offer.
    static std::optional<TSearchCriteria> fromJson(const QByteArray &json, int ratingType, QString *error);
    QByteArray toJson() const;

    // Drops each date criterion whose value is not a date (empty, the mixed value and the
    // replacement text for empty fields count as dates) and answers the messages that name them.
    QStringList dropInvalidDates(const TConfiguration &settings);
    // The message of a date criterion that is not a date, "%s" filled with the value.
    static QString invalidDateMessage(SearchField::Id field, const QString &value);
    static bool isValidDate(const QString &value, const TConfiguration &settings);
};
