#pragma once
// The fields a user can export, by kind: each title (the column heading and the key that chooses
// the value) with the rule that gives its value in delimited text and in an HTML page.
#include "texchangekind.h"

#include <QList>
#include <QString>
#include <QStringList>

class TBoundStringList;
class TConfiguration;
class TGridRow;

struct TExportField
{
    enum class Rule {
        Cell,    // the record's display text
        YesNo,   // "Oui" or "Non"
        Lines,   // lines joined with the line-break replacement; "<br>" in HTML
        List,    // entries joined with the multi-value separator; the first one in HTML
        Picture, // nothing in delimited text; the picture cell in HTML
    };
    QString title;
    Rule rule = Rule::Cell;
    int cell = 0;
    // The HTML value is wrapped in "<strong>" and "</strong>".
    bool strong = false;
    // The list of a List or Picture field.
    const TBoundStringList &(*list)(const TGridRow &) = nullptr;
};

namespace TExportFields {
// Every field of the kind, in the order the export dialog offers them. Movie flags are offered only
// when their label is neither empty nor "à compléter".
QList<TExportField> fields(TExchangeKind kind, const TConfiguration &settings);
QStringList titles(const QList<TExportField> &fields);

// A selected entry made by the custom separator button: the text between double quotes.
bool isCustomSeparator(const QString &entry);
QString customSeparatorText(const QString &entry);
QString makeCustomSeparator(const QString &text);
// "Commentaire", "Résumé" and "Bonus": the fields a default HTML template gives a row of their own.
bool isMultiLineTitle(const QString &title);
QString pictureTitle();

// Joining rules of the delimited text: no entry gives nothing; an empty separator or one entry
// gives the first entry; otherwise all entries with the separator between them.
QString joinList(const QStringList &entries, const QString &separator);
// Every line followed by the replacement, the last replacement removed.
QString joinLines(const QString &text, const QString &replacement);

QString delimitedValue(const TExportField &field, const TGridRow &row, const QString &lineBreak,
                       const QString &multiValue);
// Every rule but Picture (its cell is built by the page, which knows where the pictures go), as
// HTML text: the record's texts escaped, the markup of the rule added.
QString htmlValue(const TExportField &field, const TGridRow &row);
} // namespace TExportFields
