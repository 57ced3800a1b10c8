#pragma once
// The audio-track dialog "Langue" of the movie editor: a language and its format, each chosen
// among the values in use or typed.
#include "tnameform.h"

class TLanguageForm : public TNameForm
{
    Q_OBJECT
public:
    TLanguageForm(const QString &language, const QString &format, const QStringList &languagesInUse,
                  const QStringList &formatsInUse, QWidget *parent = nullptr);

    // Opens the dialog modally; true (and the two values taken) only on OK with a language.
    static bool edit(QString &language, QString &format, const QStringList &languagesInUse,
                     const QStringList &formatsInUse, QWidget *parent = nullptr);

    QComboBox *formatBox() const { return choiceBox(1); }
    // OK closed the dialog and the language box is not blank.
    bool hasLanguage() const { return hasName(); }
};
