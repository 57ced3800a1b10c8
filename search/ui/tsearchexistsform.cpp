/*
 * Builds the modal choice shown when a search result already exists: three radio buttons (new
 * search, complete, refine) in the group zdsSearchType, with OK and Cancel. choice() maps the
 * checked button to a TSearchType. ask() runs the dialog and returns that choice on OK, or nothing
 * when the dialog is cancelled or closed.
 */
#include "tsearchexistsform.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSearchExistsForm::TSearchExistsForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSearchExistsForm"));
    setWindowTitle(tr("Attention"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Il existe déjà une sélection de films provenant d'une précédente recherche.")));
    auto *group = new QGroupBox(tr("Opération à réaliser"));
    group->setObjectName(QStringLiteral("zdsSearchType"));
    auto *choices = new QVBoxLayout(group);
    m_new = new QRadioButton(tr("Effectuer une nouvelle recherche"));
    m_complete = new QRadioButton(tr("Compléter la sélection actuelle"));
    m_refine = new QRadioButton(tr("Affiner la sélection actuelle"));
    for (QRadioButton *choice : {m_new, m_complete, m_refine})
        choices->addWidget(choice);
    // New is checked from the start, so OK always has a choice; the three buttons share a parent,
    // which makes them exclusive.
    m_new->setChecked(true);
    layout->addWidget(group);
    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TSearchType TSearchExistsForm::choice() const
{
    // New is the fallback: it is returned whenever neither Complete nor Refine is checked.
    return m_complete->isChecked() ? TSearchType::Complete
           : m_refine->isChecked() ? TSearchType::Refine
                                   : TSearchType::New;
}

// Any type other than Complete or Refine selects New.
void TSearchExistsForm::setChoice(TSearchType type)
{
    (type == TSearchType::Complete ? m_complete : type == TSearchType::Refine ? m_refine : m_new)->setChecked(true);
}

std::optional<TSearchType> TSearchExistsForm::ask(QWidget *parent)
{
    TSearchExistsForm form(parent);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.choice();
}
