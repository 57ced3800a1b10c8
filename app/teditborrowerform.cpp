/*
 * Builds a form dialog with one line box per borrower text cell plus a comments box, fills them
 * from a copy of the given TBorrowerForm, and hands that copy back with the boxes' texts through
 * result() once exec() accepts. When the form covers several borrowers, any box whose text equals
 * MixedValue() is painted yellow and repainted on every change, so the user sees which cells still
 * keep each borrower's own value. Typing in the last name, first name or code box asks the
 * database to fill the other two. The style button changes the style held in the copy, and
 * result() carries that style out.
 */
#include "teditborrowerform.h"

#include "tborrower.h"
#include "tborrowerdatabase.h"
#include "tconfiguration.h"
#include "tfullcolorform.h"
#include "ttexthelpers.h"
#include "tokcancelbuttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEditBorrowerForm::TEditBorrowerForm(const TBorrowerForm &form, const TConfiguration &settings,
                                     const TBorrowerDatabase *database, QWidget *parent)
    : QDialog(parent), m_form(form), m_settings(settings), m_database(database)
{
    setObjectName(QStringLiteral("TEditBorrowerForm"));
    setWindowTitle(form.title);
    const TColumnSpecs specs = TBorrower::columnSpecs();
    const bool several = form.several;

    // The order of this table is the order of the layout rows; each box is stored in m_boxes under
    // its cell, and result() and complete() look the boxes up there.
    const std::pair<int, QString> lines[] = {
        {BorrowerCol::LastName, form.lastName}, {BorrowerCol::FirstName, form.firstName},
        {BorrowerCol::Address, form.address},   {BorrowerCol::PostalCode, form.postalCode},
        {BorrowerCol::City, form.city},         {BorrowerCol::Phone, form.phone},
        {BorrowerCol::Email, form.email},       {BorrowerCol::Code, form.code},
    };
    auto *layout = new QFormLayout;
    for (const auto &[cell, text] : lines) {
        auto *edit = new QLineEdit(text, this);
        edit->setObjectName(QStringLiteral("edtBorrowerCell%1").arg(cell));
        // A maximum of zero or less leaves the box at Qt's default length.
        if (const int max = TBorrower::maxLength(cell); max > 0)
            edit->setMaxLength(max);
        layout->addRow(specs.at(cell).caption, edit);
        m_boxes.insert(cell, edit);
        // The test needs several as well, so for a single borrower a text that happens to equal
        // the marker is never painted.
        paintMixed(edit, several && text == MixedValue());
        connect(edit, &QLineEdit::textChanged, this, [this, edit, several](const QString &now) {
            paintMixed(edit, several && now == MixedValue());
        });
    }
    // textEdited fires only on the user's typing, not on setText, so the texts complete() writes
    // into the other boxes do not start another completion.
    for (int cell : {int(BorrowerCol::LastName), int(BorrowerCol::FirstName), int(BorrowerCol::Code)})
        connect(m_boxes.value(cell), &QLineEdit::textEdited, this, [this, cell] { complete(cell); });

    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName(QStringLiteral("memBorrowerComments"));
    // Comments are held with CRLF breaks while the box uses bare LF; result() turns them back into
    // CRLF.
    m_comments->setPlainText(QString(form.comments).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    paintMixed(m_comments, several && form.comments == MixedValue());
    connect(m_comments, &QPlainTextEdit::textChanged, this, [this, several] {
        paintMixed(m_comments, several && m_comments->toPlainText() == MixedValue());
    });
    layout->addRow(specs.at(BorrowerCol::Comments).caption, m_comments);

    auto *styleButton = new QPushButton(tr("Type d'affichage"), this);
    styleButton->setObjectName(QStringLiteral("btnBorrowerStyle"));
    connect(styleButton, &QPushButton::clicked, this, &TEditBorrowerForm::chooseStyle);

    auto *buttons = OkCancelButtons(this);
    buttons->addButton(styleButton, QDialogButtonBox::ActionRole);

    auto *main = new QVBoxLayout(this);
    main->addLayout(layout);
    main->addWidget(buttons);
}

bool TEditBorrowerForm::edit(TBorrowerForm &form, const TConfiguration &settings,
                             const TBorrowerDatabase *database, QWidget *parent)
{
    TEditBorrowerForm dialog(form, settings, database, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // result() is read after exec() returns, while the dialog and its boxes still exist.
    form = dialog.result();
    return true;
}

TBorrowerForm TEditBorrowerForm::result() const
{
    // Starting from the stored copy keeps what the boxes do not show, such as the title, the
    // several flag and any style chooseStyle set.
    TBorrowerForm form = m_form;
    form.lastName = m_boxes.value(BorrowerCol::LastName)->text();
    form.firstName = m_boxes.value(BorrowerCol::FirstName)->text();
    form.address = m_boxes.value(BorrowerCol::Address)->text();
    form.postalCode = m_boxes.value(BorrowerCol::PostalCode)->text();
    form.city = m_boxes.value(BorrowerCol::City)->text();
    form.phone = m_boxes.value(BorrowerCol::Phone)->text();
    form.email = m_boxes.value(BorrowerCol::Email)->text();
    form.code = m_boxes.value(BorrowerCol::Code)->text();
    form.comments = m_comments->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return form;
}

void TEditBorrowerForm::paintMixed(QWidget *box, bool mixed)
{
    QPalette palette = box->palette();
    // The background of the dialog itself restores a box once it no longer shows the marker.
    palette.setColor(QPalette::Base,
                     mixed ? QColor(255, 255, 170) : QWidget::palette().color(QPalette::Base));
    box->setPalette(palette);
}

void TEditBorrowerForm::complete(int typedCell)
{
    if (!m_database)
        return;
    QLineEdit *last = m_boxes.value(BorrowerCol::LastName);
    QLineEdit *first = m_boxes.value(BorrowerCol::FirstName);
    QLineEdit *code = m_boxes.value(BorrowerCol::Code);
    // An empty optional means no borrower matched, and every box is then left as it is.
    std::optional<TBorrowerName> name;
    if (typedCell == BorrowerCol::LastName)
        name = m_database->completeLastName(last->text());
    else if (typedCell == BorrowerCol::FirstName)
        name = m_database->completeFirstName(first->text(), last->text());
    else
        name = m_database->completeCode(code->text());
    if (!name)
        return;
    // The box being typed in is never overwritten; for example typing in the code box sets only
    // the last and first names from the borrower found.
    if (typedCell != BorrowerCol::LastName)
        last->setText(name->lastName);
    if (typedCell != BorrowerCol::FirstName)
        first->setText(name->firstName);
    if (typedCell != BorrowerCol::Code)
        code->setText(name->code);
}

void TEditBorrowerForm::chooseStyle()
{
    // Working on a copy leaves the form's style untouched when the style dialog is cancelled; once
    // accepted, one style applies to all borrowers, so styleMixed is cleared.
    TRowStyle style = m_form.style;
    if (!TFullColorForm::EditStyle(style, tr("Appliquer également aux prêts de l'emprunteur"),
                                   m_settings.Gradiant, false, m_settings.BorrowerColor,
                                   m_settings.BorrowerColorTo, this))
        return;
    m_form.style = style;
    m_form.styleMixed = false;
}
