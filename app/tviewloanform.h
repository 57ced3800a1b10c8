#pragma once
// The read-only loan sheet TViewLoanForm: the movie, the borrower, the dates, the code, the
// latest reminder and the comments of one loan beside their column captions, the delay as of
// the clock's today ("Retard" in red with the days from the due date on, "Reste" before it),
// and a "Fermer" button.
#include <QDialog>
#include <QHash>

class QLabel;
class QPlainTextEdit;
class TLoan;

class TViewLoanForm : public QDialog
{
    Q_OBJECT
public:
    explicit TViewLoanForm(const TLoan &loan, QWidget *parent = nullptr);

    // Opens the sheet modally.
    static void view(const TLoan &loan, QWidget *parent = nullptr);

    // The value shown for a loan cell (LoanCol), the comments excepted; null for none.
    QLabel *value(int cell) const { return m_values.value(cell); }
    QPlainTextEdit *commentsBox() const { return m_comments; }
    // "Retard" or "Reste", or empty; and the days beside it.
    QLabel *delayLabel() const { return m_delayLabel; }
    QLabel *delayDays() const { return m_delayDays; }

private:
    QHash<int, QLabel *> m_values;
    QPlainTextEdit *m_comments = nullptr;
    QLabel *m_delayLabel = nullptr;
    QLabel *m_delayDays = nullptr;
};
