/*
 * Shows the backup dialog: a folder box with a browse button and two check boxes that request()
 * packs with the folder, its last field always false. OK runs accept(), which closes the dialog
 * only when the folder is an existing empty one, or when TDatabaseBackup::prepareFolder reports it
 * Ready. An existing folder with contents is prepared only after the user answers Yes. Messages
 * and the folder chooser go through a TUserPrompts reference, which must outlive the dialog.
 */
#include "tbackupform.h"

#include "tuserprompts.h"
#include "tokcancelbuttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TBackupForm::TBackupForm(const QString &programFolder, TUserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_programFolder(programFolder), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TBackupForm"));
    setWindowTitle(tr("Sauvegarder les bases de données"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Dossier de sauvegarde")));
    auto *row = new QHBoxLayout;
    m_folder = new QLineEdit;
    m_folder->setObjectName(QStringLiteral("zdsBackupFolder"));
    m_folder->setMinimumWidth(360);
    row->addWidget(m_folder);
    auto *browse = new QToolButton;
    browse->setObjectName(QStringLiteral("btnBackupFolder"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(tr("Choix du répertoire parmi ceux existants sur le disque dur"));
    row->addWidget(browse);
    layout->addLayout(row);
    m_pictures = new QCheckBox(tr("Sauvegarder également les images des répertoires de stockage par défaut"));
    m_pictures->setObjectName(QStringLiteral("zdsBackupPictures"));
    layout->addWidget(m_pictures);
    m_settings = new QCheckBox(tr("Sauvegarder également la configuration du logiciel"));
    m_settings->setObjectName(QStringLiteral("zdsBackupConf"));
    layout->addWidget(m_settings);
    auto *buttons = OkCancelButtons(this);
    // As the default button, OK is triggered by Enter from the folder box.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    connect(browse, &QToolButton::clicked, this, &TBackupForm::chooseFolder);
}

TBackupRequest TBackupForm::request() const
{
    return {m_folder->text(), m_pictures->isChecked(), m_settings->isChecked(), false};
}

void TBackupForm::chooseFolder()
{
    const QString typed = m_folder->text();
    // Browsing starts from the typed folder only if it exists as a directory; otherwise it starts
    // from the program folder.
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : m_programFolder;
    const std::optional<QString> chosen =
        m_prompts.chooseFolder(tr("Sélectionner le dossier  de sauvegarde des bases de données"), start);
    if (chosen)
        m_folder->setText(QFileInfo(*chosen).isDir() ? *chosen : m_programFolder);
    // Runs after every browse, chosen or cancelled, so the current directory always ends at the
    // program folder.
    QDir::setCurrent(m_programFolder);
}

void TBackupForm::refuse()
{
    m_prompts.tell(TPromptKind::Warning, tr("La création du dossier de sauvegarde est impossible. Opération annulée."));
    m_folder->setFocus();
}

void TBackupForm::accept()
{
    const QString folder = m_folder->text();
    const QFileInfo info(folder);
    // An empty or nonexistent path skips both questions and goes straight to prepareFolder.
    if (!folder.isEmpty() && info.isDir()) {
        // An existing empty folder is accepted without calling prepareFolder.
        if (TDatabaseBackup::isEmptyFolder(folder)) {
            QDialog::accept();
            return;
        }
        if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                          tr("Le dossier de sauvegarde n'est pas vide. Souhaitez-vous continuer ?\r\nATTENTION : Tout "
                             "le contenu de ce dossier sera irrémédiablement effacé")) != TPromptAnswer::Yes) {
            // Answering No keeps the dialog open with focus on the folder box.
            m_folder->setFocus();
            return;
        }
    }
    // Any result other than Ready shows the warning and keeps the dialog open.
    if (TDatabaseBackup::prepareFolder(folder) != TBackupFolderResult::Ready) {
        refuse();
        return;
    }
    QDialog::accept();
}
