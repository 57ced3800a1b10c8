/*
 * A modal dialog edits a borrower's last name, first name and code in three editable combo boxes.
 * The box lists come from the catalogue's borrowers and from the borrower fields of its loans.
 * Typing or picking in any box completes the other two from the borrower database. On OK the texts
 * must pass the reservations check before they are written into the caller's TBorrowerName, which
 * is held by reference and must outlive the dialog.
 */
#include "tborrowerchooser.h"

#include "tcatalogue.h"
#include "tuserprompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The values arrive by copy. Empty strings are dropped, then the rest is sorted in locale order
// and made unique. The sort must come first because std::unique only removes neighbours. Example:
// {"Durand", "", "Martin", "Durand"} gives "Durand", "Martin".
QComboBox *newCombo(const QString &name, QStringList values, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // NoInsert keeps typed text out of the drop-down list. With no completer of its own,
    // ConnectBorrowerCompletion is the box's only source of completion.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    values.removeAll(QString());
    std::sort(values.begin(), values.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    values.erase(std::unique(values.begin(), values.end()), values.end());
    box->addItems(values);
    return box;
}

} // namespace

TBorrowerChooser::TBorrowerChooser(TCatalogue &catalogue, TBorrowerName &name, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue), m_name(name)
{
    setObjectName(QStringLiteral("TBorrowerForm"));
    setWindowTitle(tr("Réservation"));
    setModal(true);

    // Loans are read too, so a name that appears only on a loan can still be picked.
    QStringList lastNames, firstNames, codes;
    for (const auto &borrower : catalogue.borrowers) {
        lastNames << borrower->LastName();
        firstNames << borrower->FirstName();
        codes << borrower->Code();
    }
    for (const auto &loan : catalogue.loans) {
        lastNames << loan->BorrowerLastName();
        firstNames << loan->BorrowerFirstName();
        codes << loan->BorrowerCode();
    }
    cbxLastName = newCombo(QStringLiteral("cbxLastName"), lastNames, this);
    cbxFirstName = newCombo(QStringLiteral("cbxFirstName"), firstNames, this);
    cbxCode = newCombo(QStringLiteral("cbxCode"), codes, this);
    // The boxes open on the caller's name even when it is not in the lists, since an editable
    // combo shows any text.
    cbxLastName->setCurrentText(name.lastName);
    cbxFirstName->setCurrentText(name.firstName);
    cbxCode->setCurrentText(name.code);

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Nom de l'emprunteur"), cbxLastName);
    layout->addRow(tr("Prénom de l'emprunteur"), cbxFirstName);
    layout->addRow(tr("Code de l'emprunteur"), cbxCode);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    // accepted goes to the overridden accept, so OK always passes through the reservation check.
    connect(buttons, &QDialogButtonBox::accepted, this, &TBorrowerChooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TBorrowerChooser::reject);
    layout->addRow(buttons);

    ConnectBorrowerCompletion(m_catalogue.borrowerDatabase, cbxLastName, cbxFirstName, cbxCode);
}

namespace {

// A last name is completed on its own, and a first name within the last name now shown. Text in
// any other box is taken as a code. With no match nothing changes. With a match only the two other
// boxes change, so the typed box keeps its text.
void completeBorrowerBoxes(const TBorrowerDatabase &borrowers, QComboBox *typed, QComboBox *lastName,
                           QComboBox *firstName, QComboBox *code)
{
    const QString text = typed->currentText();
    std::optional<TBorrowerName> found;
    if (typed == lastName)
        found = borrowers.completeLastName(text);
    else if (typed == firstName)
        found = borrowers.completeFirstName(text, lastName->currentText());
    else
        found = borrowers.completeCode(text);
    if (!found)
        return;
    if (typed != lastName)
        lastName->setCurrentText(found->lastName);
    if (typed != firstName)
        firstName->setCurrentText(found->firstName);
    if (typed != code)
        code->setCurrentText(found->code);
}

} // namespace

void ConnectBorrowerCompletion(const TBorrowerDatabase &borrowers, QComboBox *lastName, QComboBox *firstName,
                               QComboBox *code)
{
    for (QComboBox *box : {lastName, firstName, code}) {
        const auto complete = [&borrowers, box, lastName, firstName, code] {
            completeBorrowerBoxes(borrowers, box, lastName, firstName, code);
        };
        // textEdited fires only for typing, not for setCurrentText, so filling the other boxes
        // sets off no further completion. textActivated covers a pick from the list.
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, complete);
        QObject::connect(box, &QComboBox::textActivated, box, complete);
    }
}

TBorrowerName TBorrowerChooser::currentName() const
{
    return {cbxLastName->currentText(), cbxFirstName->currentText(), cbxCode->currentText()};
}

// OK closes the dialog only when checkChooser returns an empty message. Otherwise the message is
// shown as an error and focus returns to the last name. m_name is assigned only after the check,
// so Cancel or a refused OK leaves the caller's name as it was.
void TBorrowerChooser::accept()
{
    const TBorrowerName name = currentName();
    const QString message = m_catalogue.reservations.checkChooser(name);
    if (!message.isEmpty()) {
        m_catalogue.prompts().tell(TPromptKind::Error, message);
        cbxLastName->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_name = name;
    QDialog::accept();
}
