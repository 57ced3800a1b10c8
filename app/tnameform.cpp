/*
 * Builds the name dialog from its choices: one editable combo box per choice, in the given order,
 * in a form above OK and Cancel. The first box is the name, which hasName reads and showEvent
 * focuses.
 */
#include "tnameform.h"
#include "tokcancelbuttons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNameForm::TNameForm(const QList<Choice> &choices, QWidget *parent) : QDialog(parent)
{
    Q_ASSERT(!choices.isEmpty());
    auto *form = new QFormLayout;
    for (const Choice &choice : choices) {
        auto *box = new QComboBox(this);
        box->setObjectName(choice.objectName);
        box->setEditable(true);
        // NoInsert keeps typed text out of the item list, so the items stay the values in use.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(choice.items);
        box->setCurrentText(choice.text);
        box->setToolTip(choice.hint);
        form->addRow(choice.caption, box);
        m_boxes.append(box);
    }

    auto *buttons = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool TNameForm::hasName() const
{
    // A name of only spaces counts as no name.
    return result() == QDialog::Accepted && !nameBox()->currentText().trimmed().isEmpty();
}

void TNameForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    nameBox()->setFocus();
    nameBox()->lineEdit()->selectAll();
}
