/*
 * Asks for a picture's web address and an optional new file name, keeping the new name's extension
 * in step with the address. The names are checked only when OK is pressed. targetName then gives
 * the file name the download should use.
 */
#include "tpictureform.h"

#include "tconfiguration.h"
#include "tpicturelink.h"
#include "tuserprompts.h"
#include "tokcancelbuttons.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A "short|long" hint: the short part as tool tip, the long one in the status bar.
void setHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    widget->setStatusTip(hint.section(QLatin1Char('|'), 1));
}
} // namespace

TPictureForm::TPictureForm(const TPanelContext &context, QWidget *parent)
    : TGradientDialog(parent), m_context(context)
{
    setWindowTitle(tr("Choix d'une image"));
    // Without settings, the dialog keeps TGradientDialog's own colours.
    if (context.settings)
        setGradient(colorsOf(*context.settings, context.view));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Lien de l'image"), this));
    auto *linkRow = new QHBoxLayout;
    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("zdsLink"));
    setHint(m_link, tr("Adresse Web de l'image à télécharger"));
    auto *paste = new QToolButton(this);
    paste->setObjectName(QStringLiteral("btnPaste"));
    paste->setText(tr("Coller"));
    setHint(paste, tr("Coller|Collage du presse papier dans la zone du lien"));
    linkRow->addWidget(m_link, 1);
    linkRow->addWidget(paste);
    layout->addLayout(linkRow);

    m_rename = new QCheckBox(tr("Renommer le fichier"), this);
    m_rename->setObjectName(QStringLiteral("zdsRenameFile"));
    layout->addWidget(m_rename);
    layout->addWidget(new QLabel(tr("Nouveau nom du fichier"), this));
    m_newName = new QLineEdit(this);
    m_newName->setObjectName(QStringLiteral("zdsNewName"));
    setHint(m_newName, tr("Nom du fichier image à appliquer après le téléchargement"));
    m_newName->setEnabled(false);
    layout->addWidget(m_newName);

    auto *buttons = OkCancelButtons(this);
    layout->addWidget(buttons);
    setMinimumWidth(420);

    // Pasting trims the clipboard text; setText fires textChanged, so linkChanged runs just as it
    // does for typing.
    connect(paste, &QToolButton::clicked, this, [this] { m_link->setText(QApplication::clipboard()->text().trimmed()); });
    connect(m_link, &QLineEdit::textChanged, this, &TPictureForm::linkChanged);
    connect(m_rename, &QCheckBox::toggled, this, &TPictureForm::renameToggled);
}

void TPictureForm::setProposedName(const QString &name)
{
    // An empty record title leaves the box empty, so no bare ".jpg" is proposed.
    m_newName->setText(name.isEmpty() ? QString() : name + QStringLiteral(".jpg"));
}

QString TPictureForm::link() const
{
    return m_link->text().trimmed();
}

bool TPictureForm::renaming() const
{
    // Renaming needs both the tick and a name; a ticked box with an empty name falls back to the
    // address's file name.
    return m_rename->isChecked() && !m_newName->text().isEmpty();
}

QString TPictureForm::targetName() const
{
    return renaming() ? m_newName->text() : TPictureLink::fileNameOf(link());
}

void TPictureForm::linkChanged()
{
    // Only a name already present is passed through TPictureLink::followExtension with the current
    // address; an empty one stays empty.
    if (!m_newName->text().isEmpty())
        m_newName->setText(TPictureLink::followExtension(m_newName->text(), link()));
}

void TPictureForm::renameToggled(bool on)
{
    m_newName->setEnabled(on);
}

// An empty message means the check passed. Otherwise the message is told when prompts exist, focus
// moves to the box at fault, and true stops accept.
bool TPictureForm::refuse(const QString &message, QWidget *focus)
{
    if (message.isEmpty())
        return false;
    if (m_context.prompts)
        m_context.prompts->tell(TPromptKind::Information, message);
    if (focus)
        focus->setFocus();
    return true;
}

// The address's file name must never be empty. Then either that name or the new name goes through
// the extension and forbidden-character checks, in opposite orders. The first failing check keeps
// the dialog open with focus on its box.
void TPictureForm::accept()
{
    const QString fileName = TPictureLink::fileNameOf(link());
    if (refuse(TPictureLink::emptyNameMessage(fileName), m_link))
        return;
    if (!renaming()) {
        if (refuse(TPictureLink::extensionMessage(fileName), m_link)
            || refuse(TPictureLink::forbiddenCharacterMessage(fileName), m_link))
            return;
    } else {
        const QString newName = m_newName->text();
        if (refuse(TPictureLink::forbiddenCharacterMessage(newName), m_newName)
            || refuse(TPictureLink::extensionMessage(newName), m_newName))
            return;
    }
    TGradientDialog::accept();
}
