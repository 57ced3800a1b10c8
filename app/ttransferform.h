#pragma once
// The transfer dialog: the target database (a recent one other than the open one, or any movie
// file), move or copy, and whether to open the target, carry the loans and the pictures. OK is
// refused, with the dialog kept open, while the movie database turns the target down.
#include "tcatalogueservices.h"
#include "tmovie.h" // the choice's header returns TMovie by unique_ptr

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TMovieDatabase;
class TUserPrompts;

class TTransferForm : public QDialog
{
    Q_OBJECT
public:
    TTransferForm(int movieCount, const TMovieDatabase &database, TUserPrompts &prompts, bool loanMode,
                  const QString &startFolder, QWidget *parent = nullptr);

    // Opens the dialog modally: the choices on OK, nothing when cancelled.
    static std::optional<TTransferChoice> choose(int movieCount, const TMovieDatabase &database,
                                                 TUserPrompts &prompts, bool loanMode,
                                                 const QString &startFolder, QWidget *parent = nullptr);

    TTransferChoice choice() const;

    QComboBox *targetBox() const { return m_target; }
    QRadioButton *moveButton() const { return m_move; }
    QRadioButton *copyButton() const { return m_copy; }
    QCheckBox *openTargetBox() const { return m_openTarget; }
    QCheckBox *loansBox() const { return m_loans; }
    QCheckBox *picturesBox() const { return m_pictures; }

    void accept() override;

private:
    void browse();

    const TMovieDatabase &m_database;
    TUserPrompts &m_prompts;
    QString m_startFolder;
    QComboBox *m_target = nullptr;
    QRadioButton *m_move = nullptr;
    QRadioButton *m_copy = nullptr;
    QCheckBox *m_openTarget = nullptr;
    QCheckBox *m_loans = nullptr;
    QCheckBox *m_pictures = nullptr;
};
