/*
 * Link editing dialog. Three exclusive radio buttons choose the kind: URL, file or folder. kind()
 * reads them back, and kindChanged updates the open button's icon and disables selection for URLs.
 * Selecting a file or folder goes through the context's prompts and, when LinksStorage is 1,
 * requires a path relative to the program folder. OK checks the trimmed text against the chosen
 * kind and keeps the dialog open with a warning when it does not fit. Opening and checking resolve
 * relative text against the program folder.
 */
#include "tlinkform.h"

#include "tconfiguration.h"
#include "tpaths.h"
#include "tshellopen.h"
#include "tuserprompts.h"
#include "tokcancelbuttons.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TLinkForm::TLinkForm(const TPanelContext &context, QWidget *parent) : TGradientDialog(parent), m_context(context)
{
    setWindowTitle(tr("Ajout d'un lien"));
    if (context.settings)
        setGradient(colorsOf(*context.settings, context.view));

    auto *layout = new QVBoxLayout(this);
    auto *kinds = new QGroupBox(tr("Type"), this);
    kinds->setObjectName(QStringLiteral("zdsType"));
    auto *kindsLayout = new QHBoxLayout(kinds);
    m_url = new QRadioButton(tr("URL"), kinds);
    m_file = new QRadioButton(tr("Fichier"), kinds);
    m_folder = new QRadioButton(tr("Dossier"), kinds);
    auto *group = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default, so exactly one kind stays checked.
    for (QRadioButton *button : {m_url, m_file, m_folder}) {
        group->addButton(button);
        kindsLayout->addWidget(button);
    }
    m_url->setChecked(true);
    layout->addWidget(kinds);

    layout->addWidget(new QLabel(tr("Lien"), this));
    auto *linkRow = new QHBoxLayout;
    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("zdsLink"));
    m_open = new QToolButton(this);
    m_open->setObjectName(QStringLiteral("btnOpenLink"));
    m_open->setToolTip(tr("Affichage du lien"));
    m_select = new QToolButton(this);
    m_select->setObjectName(QStringLiteral("btnSelectLink"));
    m_select->setText(QStringLiteral("..."));
    m_select->setToolTip(tr("Sélection"));
    linkRow->addWidget(m_link, 1);
    linkRow->addWidget(m_select);
    linkRow->addWidget(m_open);
    layout->addLayout(linkRow);

    auto *buttons = OkCancelButtons(this);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    // buttonToggled fires for both the button turned off and the one turned on; reacting only to
    // on updates once per change.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on)
            kindChanged();
    });
    connect(m_select, &QToolButton::clicked, this, &TLinkForm::selectTarget);
    connect(m_open, &QToolButton::clicked, this, &TLinkForm::openLink);
    // Called directly because the URL button was checked before this connection existed.
    kindChanged();
}

QIcon TLinkForm::kindIcon(TLinkType kind)
{
    switch (kind) {
    case ltURL:
        return QIcon(QStringLiteral(":/pictures/LinkURL.png"));
    case ltFolder:
        return QIcon(QStringLiteral(":/pictures/LinkFolder.png"));
    // File, like any value not listed, falls through to the file icon.
    case ltFile:
        break;
    }
    return QIcon(QStringLiteral(":/pictures/LinkFile.png"));
}

void TLinkForm::setLink(const QString &link, TLinkType kind)
{
    m_link->setText(link);
    (kind == ltURL ? m_url : kind == ltFile ? m_file : m_folder)->setChecked(true);
    kindChanged();
}

QString TLinkForm::link() const
{
    // Trimmed here, so spaces never reach selection, opening, checks or the caller.
    return m_link->text().trimmed();
}

TLinkType TLinkForm::kind() const
{
    return m_url->isChecked() ? ltURL : m_file->isChecked() ? ltFile : ltFolder;
}

QString TLinkForm::programFolder() const
{
    return m_context.settings ? m_context.settings->programFolder : QString();
}

bool TLinkForm::relativeStorage() const
{
    return m_context.settings && m_context.settings->LinksStorage == 1;
}

void TLinkForm::warn(const QString &text)
{
    if (m_context.prompts)
        m_context.prompts->tell(TPromptKind::Warning, text);
}

void TLinkForm::kindChanged()
{
    m_open->setIcon(kindIcon(kind()));
    m_select->setEnabled(kind() != ltURL);
}

void TLinkForm::selectTarget()
{
    if (!m_context.prompts || kind() == ltURL)
        return;
    // The current text is made absolute to pick the starting folder; empty text starts in the
    // program folder.
    const QString current = TPaths::makeAbsolute(link(), programFolder());
    const QString start = current.isEmpty() ? programFolder() : QFileInfo(current).absolutePath();
    if (kind() == ltFile) {
        const auto chosen = m_context.prompts->chooseOpenFile(tr("Sélectionner le fichier à associer à l'élément"),
                                                              tr("Tous les fichiers (*.*)|*.*"), start);
        if (!chosen)
            return;
        QString path = QFileInfo(*chosen).absoluteFilePath();
        // makeRelative returning empty is taken as no relative form. The warning then keeps the
        // old text and leaves the dialog open.
        if (relativeStorage()) {
            const QString relative = TPaths::makeRelative(path, programFolder());
            if (relative.isEmpty()) {
                warn(tr("Le fichier sélectionné doit être situé sur le même lecteur que le logiciel pour que lien "
                        "soit stocké de façon relative.\r\nMerci de sélectionner un autre fichier."));
                return;
            }
            path = relative;
        }
        m_link->setText(path);
        return;
    }
    const auto chosen = m_context.prompts->chooseFolder(tr("Sélectionner le répertoire à associer à l'élément"), start);
    if (!chosen)
        return;
    // In relative mode, a folder with no relative form is refused like a file.
    if (relativeStorage() && TPaths::makeRelative(QFileInfo(*chosen).absoluteFilePath(), programFolder()).isEmpty()) {
        warn(tr("Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de "
                "façon relative.\r\nMerci de sélectionner un autre répertoire"));
        return;
    }
    m_link->setText(*chosen);
}

void TLinkForm::openLink()
{
    // Opened needs no message; the other two results get their own warning.
    switch (TShellOpen::open(link(), programFolder())) {
    case TShellOpenResult::Opened:
        break;
    case TShellOpenResult::NoApplication:
        warn(tr("Aucune application n'est associée à ce type de lien.\r\nOuverture impossible."));
        break;
    case TShellOpenResult::Failed:
        warn(tr("Une erreur est intervenue lors de l'ouverture du lien"));
        break;
    }
}

void TLinkForm::accept()
{
    const QString text = link();
    switch (kind()) {
    case ltURL:
        // URLs must be classified as URLs by LinkType. Files and folders must exist, resolved
        // against the program folder. Returning early keeps the dialog open.
        if (LinkType(text, programFolder()) != ltURL) {
            warn(tr("Le lien Internet est invalide"));
            return;
        }
        break;
    case ltFile:
        if (!TPaths::fileExists(text, programFolder())) {
            warn(tr("Le fichier '%1' est introuvable.").arg(text));
            return;
        }
        break;
    case ltFolder:
        if (!TPaths::folderExists(text, programFolder())) {
            warn(tr("Le répertoire est introuvable"));
            return;
        }
        break;
    }
    TGradientDialog::accept();
}
