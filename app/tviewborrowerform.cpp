/*
 * Builds the read-only borrower sheet. Eight cells appear in a fixed order, each a selectable
 * plain-text label under its column caption and kept in m_values by cell. The comments follow in a
 * read-only box with CRLF turned into LF, then a Close button renamed Fermer that rejects the
 * dialog. view shows it modally.
 */
#include "tviewborrowerform.h"

#include "tborrower.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TViewBorrowerForm::TViewBorrowerForm(const TBorrower &borrower, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TViewBorrowerForm"));
    setWindowTitle(borrower.DisplayName());
    const TColumnSpecs specs = TBorrower::columnSpecs();

    auto *layout = new QFormLayout;
    // This list fixes both which cells appear and their order; other cells have no label, so
    // value() returns null for them.
    for (int cell : {int(BorrowerCol::LastName), int(BorrowerCol::FirstName), int(BorrowerCol::Address),
                     int(BorrowerCol::PostalCode), int(BorrowerCol::City), int(BorrowerCol::Phone),
                     int(BorrowerCol::Email), int(BorrowerCol::Code)}) {
        auto *label = new QLabel(borrower.cell(cell), this);
        label->setObjectName(QStringLiteral("lblBorrowerCell%1").arg(cell));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText);
        layout->addRow(specs.at(cell).caption, label);
        m_values.insert(cell, label);
    }
    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName(QStringLiteral("memBorrowerComments"));
    m_comments->setReadOnly(true);
    m_comments->setPlainText(QString(borrower.Comments()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    layout->addRow(specs.at(BorrowerCol::Comments).caption, m_comments);

    // Close maps to rejected, so the sheet always ends rejected, and view ignores the result.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &TViewBorrowerForm::reject);

    auto *main = new QVBoxLayout(this);
    main->addLayout(layout);
    main->addWidget(buttons);
}

void TViewBorrowerForm::view(const TBorrower &borrower, QWidget *parent)
{
    TViewBorrowerForm dialog(borrower, parent);
    dialog.exec();
}
