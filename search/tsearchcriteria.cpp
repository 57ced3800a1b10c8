/*
 * Holds the ticked criteria as a plain list and moves them to and from a compact JSON array whose
 * entries name their field by its translated page and caption. fromJson stops at the first bad
 * entry and reports it by its position, checking each operator against those the field's scheme
 * offers. toJson writes the same shape back, so a round trip needs the same translation in force.
 * dropInvalidDates filters the date criteria through isValidDate and gathers one message per
 * dropped entry from invalidDateMessage.
 */
#include "tsearchcriteria.h"

#include "tconfiguration.h"
#include "tformat.h"
#include "ttexthelpers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A linear scan that answers a pointer into items, valid only until items changes; with two
// criteria on the same field, the first one wins.
const TSearchCriterion *TSearchCriteria::find(SearchField::Id field) const
{
    for (const TSearchCriterion &criterion : items) {
        if (criterion.field == field)
            return &criterion;
    }
    return nullptr;
}

std::optional<TSearchCriteria> TSearchCriteria::fromJson(const QByteArray &json, int ratingType, QString *error)
{
    // Records the reason only when the caller gave somewhere to put it, and yields an empty
    // optional so each check below can return it directly.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A parse failure gives a null document, and the parser's own error text is passed on.
    if (document.isNull())
        return fail(QStringLiteral("not JSON: ") + parseError.errorString());
    if (!document.isArray())
        return fail(QStringLiteral("the criteria must be a JSON array of objects"));
    TSearchCriteria criteria;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Positions count from 1, so the third entry reports as "criterion 3: ".
        const QString where = QStringLiteral("criterion %1: ").arg(i + 1);
        if (!array.at(i).isObject())
            return fail(where + QStringLiteral("not an object"));
        const QJsonObject object = array.at(i).toObject();
        const QString page = object.value(QLatin1String("page")).toString();
        const QString caption = object.value(QLatin1String("field")).toString();
        // The lookup compares against the translated page and field names, case aside, so a
        // missing or misspelled key finds no field and fails here.
        const std::optional<SearchField::Id> field = TSearchFields::find(page, caption);
        if (!field)
            return fail(where + QStringLiteral("no field \"%1\" on the page \"%2\"").arg(caption, page));
        const TSearchFieldSpec &spec = TSearchFields::spec(*field);
        TSearchCriterion criterion;
        criterion.field = *field;
        const QJsonValue value = object.value(QLatin1String("value"));
        // A check box criterion takes a JSON boolean and keeps an empty operator; every other kind
        // takes a text value.
        if (spec.comparison == TSearchComparison::Presence) {
            if (!value.isBool())
                return fail(where + QStringLiteral("the value of \"%1\" is true or false").arg(caption));
            criterion.box = value.toBool();
        } else {
            if (!value.isString())
                return fail(where + QStringLiteral("the value of \"%1\" is a text").arg(caption));
            criterion.value = value.toString();
            // A missing or non-text operator falls back to the scheme's default: {"page": "Général
            // (1/2)", "field": "Titre", "value": "x"} with no translation loaded gets "=", which
            // the Alpha scheme offers.
            criterion.op = object.value(QLatin1String("operator"))
                               .toString(TSearchFields::defaultOperator(TSearchFields::schemeOf(spec, ratingType)));
            // The rating field's scheme depends on ratingType, so "==" passes only when ratingType
            // is not 0.
            bool offered = false;
            for (const TSearchFields::TOperator &op : TSearchFields::operators(TSearchFields::schemeOf(spec, ratingType)))
                offered = offered || criterion.op == QLatin1String(op.symbol);
            if (!offered)
                return fail(where + QStringLiteral("\"%1\" has no operator \"%2\"").arg(caption, criterion.op));
        }
        criteria.items.append(criterion);
    }
    return criteria;
}

// Check box entries get a boolean value and no operator.
QByteArray TSearchCriteria::toJson() const
{
    QJsonArray array;
    for (const TSearchCriterion &criterion : items) {
        const TSearchFieldSpec &spec = TSearchFields::spec(criterion.field);
        QJsonObject object;
        object.insert(QLatin1String("page"), TSearchFields::pageName(spec));
        object.insert(QLatin1String("field"), TSearchFields::caption(spec));
        if (spec.comparison == TSearchComparison::Presence) {
            object.insert(QLatin1String("value"), criterion.box);
        } else {
            object.insert(QLatin1String("operator"), criterion.op);
            object.insert(QLatin1String("value"), criterion.value);
        }
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

bool TSearchCriteria::isValidDate(const QString &value, const TConfiguration &settings)
{
    // Empty, the mixed value and the replacement text pass without parsing; anything else must be
    // read by parseDate.
    return value.isEmpty() || value == MixedValue() || value == settings.ReplacementString
           || parseDate(value).has_value();
}

QString TSearchCriteria::invalidDateMessage(SearchField::Id field, const QString &value)
{
    // The texts are only marked for extraction and are translated at the end under the same
    // context, so both contexts must match; a field missing from the switch gives an empty text.
    const char *text = nullptr;
    switch (field) {
    case SearchField::AcquisitionDate:
        text = QT_TRANSLATE_NOOP("TSearchMovieForm", "La date d'achat ayant un format incorrect (%s), elle a été ignorée.");
        break;
    case SearchField::ReservationDate:
        text = QT_TRANSLATE_NOOP("TSearchMovieForm",
                                 "La date de réservation ayant un format incorrect (%s), elle a été ignorée.");
        break;
    case SearchField::ArtistBirthDate:
        text = QT_TRANSLATE_NOOP("TSearchMovieForm",
                                 "La date de naissance ayant un format incorrect (%s), elle a été ignorée.");
        break;
    case SearchField::ArtistDeathDate:
        text = QT_TRANSLATE_NOOP("TSearchMovieForm", "La date de décès ayant un format incorrect (%s), elle a été ignorée.");
        break;
    case SearchField::LoanDate:
        text = QT_TRANSLATE_NOOP("TSearchMovieForm", "La date de prêt ayant un format incorrect (%s), elle a été ignorée.");
        break;
    case SearchField::LoanDueDate:
        text = QT_TRANSLATE_NOOP("TSearchMovieForm",
                                 "La date de retour prévue ayant un format incorrect (%s), elle a été ignorée.");
        break;
    case SearchField::LoanReturnedDate:
        text = QT_TRANSLATE_NOOP("TSearchMovieForm",
                                 "La date de retour effective ayant un format incorrect (%s), elle a été ignorée.");
        break;
    default: return {};
    }
    return FormatText(QCoreApplication::translate("TSearchMovieForm", text), {value});
}

QStringList TSearchCriteria::dropInvalidDates(const TConfiguration &settings)
{
    QStringList messages;
    // The predicate both decides removal and collects the message, so the messages come in the
    // criteria's order; fields not compared as dates always stay.
    items.removeIf([&](const TSearchCriterion &criterion) {
        if (TSearchFields::spec(criterion.field).comparison != TSearchComparison::Date
            || isValidDate(criterion.value, settings))
            return false;
        messages.append(invalidDateMessage(criterion.field, criterion.value));
        return true;
    });
    return messages;
}
