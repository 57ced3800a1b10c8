/*
 * Builds the read-only loan sheet. Nine loan cells appear as selectable plain-text labels under
 * their captions, followed by a delay row worked out from today's date, then the comments and a
 * Fermer button. The delay's label and day count take the colour the loan gives, converted against
 * each label's palette. view shows the sheet modally and ignores its result.
 */
#include "tviewloanform.h"

#include "tclock.h"
#include "tloan.h"
#include "tsystemcolors.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TViewLoanForm::TViewLoanForm(const TLoan &loan, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TViewLoanForm"));
    setWindowTitle(loan.MovieTitle());
    const TColumnSpecs specs = TLoan::columnSpecs();

    auto *layout = new QFormLayout;
    // The list fixes which cells appear and their order; value() returns null for cells outside
    // it.
    for (int cell : {int(LoanCol::MovieTitle), int(LoanCol::MovieDirector), int(LoanCol::BorrowerLastName),
                     int(LoanCol::BorrowerFirstName), int(LoanCol::BorrowerCode), int(LoanCol::LoanDate),
                     int(LoanCol::DueDate), int(LoanCol::ReturnedDate), int(LoanCol::LastReminder)}) {
        auto *label = new QLabel(loan.cell(cell), this);
        label->setObjectName(QStringLiteral("lblLoanCell%1").arg(cell));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText);
        layout->addRow(specs.at(cell).caption, label);
        m_values.insert(cell, label);
    }

    // The delay is computed once, at construction, from TClock's today, so the row reflects the
    // day the sheet was opened.
    const TLoanDelay delay = loan.delay(TClock::current().today(), TLoan::DelayView::Sheet);
    m_delayLabel = new QLabel(delay.label, this);
    m_delayLabel->setObjectName(QStringLiteral("lblLoanDelay"));
    m_delayDays = new QLabel(delay.days, this);
    m_delayDays->setObjectName(QStringLiteral("lblLoanDelayDays"));
    // Each label gets its own palette copy with WindowText recoloured; the conversion is given
    // that palette, from which it may draw the colour.
    for (QLabel *label : {m_delayLabel, m_delayDays}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, TSystemColors::toQColor(delay.color, palette));
        label->setPalette(palette);
    }
    // The delay label itself serves as the row's caption, so both sides of the row show in the
    // delay colour.
    layout->addRow(m_delayLabel, m_delayDays);

    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName(QStringLiteral("memLoanComments"));
    m_comments->setReadOnly(true);
    // CRLF line ends are turned into LF on a copy before display.
    m_comments->setPlainText(QString(loan.Comments()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    layout->addRow(specs.at(LoanCol::Comments).caption, m_comments);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &TViewLoanForm::reject);

    auto *main = new QVBoxLayout(this);
    main->addLayout(layout);
    main->addWidget(buttons);
}

void TViewLoanForm::view(const TLoan &loan, QWidget *parent)
{
    TViewLoanForm dialog(loan, parent);
    dialog.exec();
}
