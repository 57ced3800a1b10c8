/*
 * Builds the transfer dialog and reads the user's choices. The target combo is editable and
 * offered the database's transfer targets, and the browse button can put any chosen file into it.
 * Radio buttons and check boxes hold the operation and the open, loans and pictures options.
 * choose runs the dialog modally and returns choice only on OK. The overridden accept first has
 * the movie database check the trimmed target, keeping the dialog open with the refusal shown when
 * it answers a text.
 */
#include "ttransferform.h"

#include "tmoviedatabase.h"
#include "tuserprompts.h"
#include "tokcancelbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTransferForm::TTransferForm(int movieCount, const TMovieDatabase &database, TUserPrompts &prompts,
                             bool loanMode, const QString &startFolder, QWidget *parent)
    : QDialog(parent), m_database(database), m_prompts(prompts), m_startFolder(startFolder)
{
    setObjectName(QStringLiteral("TTransferForm"));
    // One movie gives the singular title, two or more the plural.
    setWindowTitle(movieCount > 1 ? tr("Transfert des films") : tr("Transfert du film"));

    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("cmbTransferTarget"));
    m_target->setEditable(true);
    m_target->addItems(database.transferTargets());
    // Index -1 leaves the editable box empty, so no recent target is preselected.
    m_target->setCurrentIndex(-1);
    m_target->setMinimumContentsLength(40);
    auto *browseButton = new QPushButton(QStringLiteral("..."), this);
    browseButton->setObjectName(QStringLiteral("btnTransferBrowse"));
    connect(browseButton, &QPushButton::clicked, this, &TTransferForm::browse);
    auto *targetRow = new QHBoxLayout;
    // Stretch 1 gives the combo the spare width while the browse button keeps its own size.
    targetRow->addWidget(m_target, 1);
    targetRow->addWidget(browseButton);

    auto *operation = new QGroupBox(tr("Opération"), this);
    // Both buttons have the group box as parent, which makes them mutually exclusive; move is the
    // default.
    m_move = new QRadioButton(tr("Déplacement"), operation);
    m_move->setObjectName(QStringLiteral("rbTransferMove"));
    m_copy = new QRadioButton(tr("Copie"), operation);
    m_copy->setObjectName(QStringLiteral("rbTransferCopy"));
    m_move->setChecked(true);
    auto *operationLayout = new QHBoxLayout(operation);
    operationLayout->addWidget(m_move);
    operationLayout->addWidget(m_copy);

    m_openTarget = new QCheckBox(tr("Ouverture de la base de destination après le transfert"), this);
    m_openTarget->setObjectName(QStringLiteral("chkTransferOpen"));
    m_openTarget->setChecked(true);
    m_loans = new QCheckBox(tr("Transférer également les éventuels prêts de film"), this);
    m_loans->setObjectName(QStringLiteral("chkTransferLoans"));
    // Outside loan mode the box is both hidden and unchecked, so choice reports withLoans false.
    m_loans->setChecked(loanMode);
    m_loans->setVisible(loanMode);
    m_pictures = new QCheckBox(tr("Transférer également les images associées au film"), this);
    m_pictures->setObjectName(QStringLiteral("chkTransferPictures"));
    m_pictures->setChecked(true);

    auto *buttons = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(targetRow);
    layout->addWidget(operation);
    layout->addWidget(m_openTarget);
    layout->addWidget(m_loans);
    layout->addWidget(m_pictures);
    layout->addWidget(buttons);
}

std::optional<TTransferChoice> TTransferForm::choose(int movieCount, const TMovieDatabase &database,
                                                     TUserPrompts &prompts, bool loanMode,
                                                     const QString &startFolder, QWidget *parent)
{
    TTransferForm dialog(movieCount, database, prompts, loanMode, startFolder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

TTransferChoice TTransferForm::choice() const
{
    TTransferChoice choice;
    // This is the same trimmed text that accept checked, so the target judged and the target
    // returned match.
    choice.target = m_target->currentText().trimmed();
    choice.move = m_move->isChecked();
    choice.openTarget = m_openTarget->isChecked();
    choice.withLoans = m_loans->isChecked();
    choice.withPictures = m_pictures->isChecked();
    return choice;
}

void TTransferForm::browse()
{
    const std::optional<QString> file =
        m_prompts.chooseOpenFile(windowTitle(), TMovieDatabase::fileFilter(), m_startFolder);
    if (file && !file->isEmpty())
        m_target->setEditText(*file);
}

void TTransferForm::accept()
{
    // An empty string means the target is accepted; any other text is the reason to show.
    const QString refusal = m_database.checkTransferTarget(m_target->currentText().trimmed());
    if (!refusal.isEmpty()) {
        m_prompts.tell(TPromptKind::Information, refusal);
        // Returning without calling the base keeps the dialog open so another target can be given.
        return;
    }
    QDialog::accept();
}
