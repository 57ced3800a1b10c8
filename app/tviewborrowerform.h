#pragma once
// The read-only sheet of one borrower TViewBorrowerForm: the names, address, telephone, e-mail,
// code and comments beside their column captions, and a "Fermer" button.
#include <QDialog>
#include <QHash>

class QLabel;
class QPlainTextEdit;
class TBorrower;

class TViewBorrowerForm : public QDialog
{
    Q_OBJECT
public:
    explicit TViewBorrowerForm(const TBorrower &borrower, QWidget *parent = nullptr);

    // Opens the sheet modally.
    static void view(const TBorrower &borrower, QWidget *parent = nullptr);

    // The value shown for a borrower cell (BorrowerCol), the comments excepted; null for none.
    QLabel *value(int cell) const { return m_values.value(cell); }
    QPlainTextEdit *commentsBox() const { return m_comments; }

private:
    QHash<int, QLabel *> m_values;
    QPlainTextEdit *m_comments = nullptr;
};
