#include "tnameform.h"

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
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(choice.items);
        box->setCurrentText(choice.text);
        box->setToolTip(choice.hint);
        form->addRow(choice.caption, box);
        m_boxes.append(box);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool TNameForm::hasName() const
{
    return result() == QDialog::Accepted && !nameBox()->currentText().trimmed().isEmpty();
}

void TNameForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    nameBox()->setFocus();
    nameBox()->lineEdit()->selectAll();
}
