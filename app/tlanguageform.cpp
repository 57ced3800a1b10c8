#include "tlanguageform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox *choiceBox(const QString &name, const QStringList &items, const QString &text, const QString &hint,
                     QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentText(text);
    box->setToolTip(hint);
    return box;
}

} // namespace

TLanguageForm::TLanguageForm(const QString &language, const QString &format,
                             const QStringList &languagesInUse, const QStringList &formatsInUse,
                             QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TLanguageForm"));
    setWindowTitle(tr("Langue"));
    m_name =
        choiceBox(QStringLiteral("zdsName"), languagesInUse, language, tr("Langue de la piste audio"), this);
    m_format = choiceBox(QStringLiteral("zdsFormat"), formatsInUse, format,
                         tr("Format de la piste audio (5.1, 2.0...)"), this);

    auto *form = new QFormLayout;
    form->addRow(tr("Langue"), m_name);
    form->addRow(tr("Format"), m_format);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool TLanguageForm::hasLanguage() const
{
    return result() == QDialog::Accepted && !m_name->currentText().trimmed().isEmpty();
}

void TLanguageForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_name->setFocus();
    m_name->lineEdit()->selectAll();
}

bool TLanguageForm::edit(QString &language, QString &format, const QStringList &languagesInUse,
                         const QStringList &formatsInUse, QWidget *parent)
{
    TLanguageForm dialog(language, format, languagesInUse, formatsInUse, parent);
    dialog.exec();
    // OK without a language leaves the entry as it was.
    if (!dialog.hasLanguage())
        return false;
    language = dialog.nameBox()->currentText();
    format = dialog.formatBox()->currentText();
    return true;
}
