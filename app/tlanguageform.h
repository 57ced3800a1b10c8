#pragma once
// The audio-track dialog "Langue" of the movie editor: a language and its format, each chosen
// among the values in use or typed.
#include <QDialog>

class QComboBox;

class TLanguageForm : public QDialog
{
    Q_OBJECT
public:
    TLanguageForm(const QString &language, const QString &format, const QStringList &languagesInUse,
                  const QStringList &formatsInUse, QWidget *parent = nullptr);

    // Opens the dialog modally; true (and the two values taken) only on OK with a language.
    static bool edit(QString &language, QString &format, const QStringList &languagesInUse,
                     const QStringList &formatsInUse, QWidget *parent = nullptr);

    QComboBox *nameBox() const { return m_name; }
    QComboBox *formatBox() const { return m_format; }
    // OK closed the dialog and the language box is not blank.
    bool hasLanguage() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_name = nullptr;
    QComboBox *m_format = nullptr;
};
