#include "tsubtitleform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSubtitleForm::TSubtitleForm(const QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSubtitleForm"));
    setWindowTitle(tr("Sous-titre"));
    m_name = new QComboBox(this);
    m_name->setObjectName(QStringLiteral("zdsName"));
    m_name->setEditable(true);
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->addItems(subtitlesInUse);
    m_name->setCurrentText(subtitle);
    m_name->setToolTip(tr("Langue du sous-titre"));

    auto *form = new QFormLayout;
    form->addRow(tr("Sous-titre"), m_name);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool TSubtitleForm::hasSubtitle() const
{
    return result() == QDialog::Accepted && !m_name->currentText().trimmed().isEmpty();
}

void TSubtitleForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_name->setFocus();
    m_name->lineEdit()->selectAll();
}

bool TSubtitleForm::edit(QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent)
{
    TSubtitleForm dialog(subtitle, subtitlesInUse, parent);
    dialog.exec();
    if (!dialog.hasSubtitle())
        return false;
    subtitle = dialog.nameBox()->currentText();
    return true;
}
