#pragma once
// The borrower edit dialog TEditBorrowerForm: the names, address, telephone, e-mail, code,
// comments and style of one borrower, or of several edited together (boxes showing "..." keep
// each borrower's own value). Filled from a TBorrowerForm, it hands the boxes back on OK.
#include "tborrowerform.h"

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPlainTextEdit;
class TBorrowerDatabase;
class TConfiguration;

class TEditBorrowerForm : public QDialog
{
    Q_OBJECT
public:
    // The database completes the names and code as they are typed; it may be null.
    TEditBorrowerForm(const TBorrowerForm &form, const TConfiguration &settings,
                      const TBorrowerDatabase *database, QWidget *parent = nullptr);

    // Opens the dialog modally; on OK the form takes the boxes and the result is true.
    static bool edit(TBorrowerForm &form, const TConfiguration &settings, const TBorrowerDatabase *database,
                     QWidget *parent = nullptr);

    // The form as the boxes show it now.
    TBorrowerForm result() const;

    // The box of a borrower cell (BorrowerCol), the comments excepted.
    QLineEdit *box(int cell) const { return m_boxes.value(cell); }
    QPlainTextEdit *commentsBox() const { return m_comments; }

private:
    void chooseStyle();
    void complete(int typedCell);
    void paintMixed(QWidget *box, bool mixed);

    TBorrowerForm m_form;
    const TConfiguration &m_settings;
    const TBorrowerDatabase *m_database;
    QHash<int, QLineEdit *> m_boxes;
    QPlainTextEdit *m_comments = nullptr;
};
