#pragma once
// "Gestion des bonus": the preset bonus lines and the disc separator lines of the Bonus setting,
// each in a box of one line per entry, and the initialisation of the presets from the movies.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class TMovieCollection;
class TUserPrompts;

class TOptionsBonusForm : public QDialog
{
    Q_OBJECT
public:
    TOptionsBonusForm(const QStringList &bonusSetting, const TMovieCollection &movies, TUserPrompts &prompts,
                      QWidget *parent = nullptr);

    // Opens the dialog modally; on OK the setting takes the two boxes and true is returned.
    static bool edit(QStringList &bonusSetting, const TMovieCollection &movies, TUserPrompts &prompts,
                     QWidget *parent = nullptr);

    // The setting as the two boxes give it.
    QStringList bonusSetting() const;
    // Fills the preset box with the movies' bonus lines, after asking when it is not empty.
    void initialise();

    QPlainTextEdit *presetBox() const { return m_preset; }
    QPlainTextEdit *separatorBox() const { return m_separator; }
    QPushButton *initialiseButton() const { return m_initialise; }

private:
    const TMovieCollection &m_movies;
    TUserPrompts &m_prompts;
    QPlainTextEdit *m_preset = nullptr;
    QPlainTextEdit *m_separator = nullptr;
    QPushButton *m_initialise = nullptr;
};
