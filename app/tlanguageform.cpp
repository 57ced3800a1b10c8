/*
 * Configures the generic TNameForm with two choice rows: the language under "zdsName" and the
 * format under "zdsFormat", each seeded with its current value and with the values already in use.
 * edit runs it modally and copies the two boxes' texts back only when hasLanguage holds.
 */
#include "tlanguageform.h"

#include <QComboBox>

TLanguageForm::TLanguageForm(const QString &language, const QString &format,
                             const QStringList &languagesInUse, const QStringList &formatsInUse,
                             QWidget *parent)
    : TNameForm({{QStringLiteral("zdsName"), tr("Langue"), languagesInUse, language,
                  tr("Langue de la piste audio")},
                 {QStringLiteral("zdsFormat"), tr("Format"), formatsInUse, format,
                  tr("Format de la piste audio (5.1, 2.0...)")}},
                parent)
{
    setObjectName(QStringLiteral("TLanguageForm"));
    setWindowTitle(tr("Langue"));
}

bool TLanguageForm::edit(QString &language, QString &format, const QStringList &languagesInUse,
                         const QStringList &formatsInUse, QWidget *parent)
{
    TLanguageForm dialog(language, format, languagesInUse, formatsInUse, parent);
    // The result of exec is not read: hasLanguage alone decides whether the values are taken.
    dialog.exec();
    // OK without a language leaves the entry as it was.
    if (!dialog.hasLanguage())
        return false;
    language = dialog.nameBox()->currentText();
    // The format is taken as typed, blank included, once a language is present.
    format = dialog.formatBox()->currentText();
    return true;
}
