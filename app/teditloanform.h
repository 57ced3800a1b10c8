#pragma once
// The loan dialog: lends one or several movies, or modifies one or several loans. It is filled
// from a TLoanForm and, once the loan database's checks pass on OK, writes its boxes back into it;
// the loan database applies the form.
#include "tloanform.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TCatalogue;
class TMovie;

class TEditLoanForm : public QDialog
{
    Q_OBJECT
public:
    TEditLoanForm(TCatalogue &catalogue, TLoanForm &form, QWidget *parent = nullptr);

    // The boxes, named after the form's fields (tests reach them by object name as well).
    QComboBox *cbxDirector = nullptr;
    QComboBox *cbxTitle = nullptr;
    QComboBox *cbxNumber = nullptr;
    QComboBox *cbxMovieCode = nullptr;
    QToolButton *btnMovieDetails = nullptr;
    QGroupBox *grpSelectedMovies = nullptr;
    QListWidget *lstSelectedMovies = nullptr;
    QComboBox *cbxLastName = nullptr;
    QComboBox *cbxFirstName = nullptr;
    QComboBox *cbxCode = nullptr;
    QLineEdit *edtLoanDate = nullptr;
    QLineEdit *edtDueDate = nullptr;
    QLineEdit *edtReturnedDate = nullptr;
    QLabel *lblDelay = nullptr;
    QLabel *lblDelayDays = nullptr;
    QPlainTextEdit *memComments = nullptr;
    QPushButton *btnColorChoice = nullptr;

    // The boxes as a form, as OK checks it.
    TLoanForm currentForm() const;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMovieChoice();
    void fillMovieLists();
    void showMovie(const TMovie *movie);
    void directorChosen();
    void movieChosen(QComboBox *box, int index);
    void chooseStyle();
    void updateDelay();
    void paintMixed(QWidget *box, const QString &text);
    void focusField(TLoanField field);
    TMovie *movieOfBoxes() const;
    bool multiRecord() const;

    TCatalogue &m_catalogue;
    TLoanForm &m_form;
    // The movies the movie choice offers: those not lent, and the loan's own.
    QList<TMovie *> m_candidates;
    TMovie *m_movie = nullptr;
    QString m_initialDirector;
    QString m_initialTitle;
    TRowStyle m_style;
    bool m_styleMixed = false;
};
