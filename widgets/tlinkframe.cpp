#include "tlinkframe.h"

#include "tconfiguration.h"
#include "tlinkform.h"
#include "tshellopen.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *newButton(const QString &name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    button->setStatusTip(hint.section(QLatin1Char('|'), 1));
    return button;
}
} // namespace

TLinkFrame::TLinkFrame(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(tr("Liens"), this);
    label->setObjectName(QStringLiteral("lblLinks"));
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("zdsLinks"));
    m_box->setToolTip(tr("Liens associés à ce film (URL, fichier, dossier)"));
    m_box->setReadOnly(true);
    m_box->installEventFilter(this);
    m_add = newButton(QStringLiteral("btnAddLink"), QStringLiteral("+"),
                      tr("Ajouter un lien|Association d'un nouveau lien à ce film"), this);
    m_remove = newButton(QStringLiteral("btnRemoveLink"), QStringLiteral("-"),
                         tr("Supprimer le lien|Suppression du lien actuellement sélectionné"), this);
    m_previous = newButton(QStringLiteral("btnPreviousLink"), QStringLiteral("<"),
                           tr("Voir le lien précédent|Affichage du lien précédent"), this);
    m_next = newButton(QStringLiteral("btnNextLink"), QStringLiteral(">"),
                       tr("Voir le lien suivant|Affichage du lien suivant"), this);
    m_show = newButton(QStringLiteral("btnShowLink"), QString(), tr("Affichage du lien|Ouvre le lien courant"), this);
    row->addWidget(m_box, 1);
    for (QToolButton *button : {m_add, m_remove, m_previous, m_next, m_show})
        row->addWidget(button);
    layout->addLayout(row);

    connect(m_add, &QToolButton::clicked, this, &TLinkFrame::addLink);
    connect(m_remove, &QToolButton::clicked, this, &TLinkFrame::removeLink);
    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_show, &QToolButton::clicked, this, &TLinkFrame::showLink);
    setEditMode(false);
    showCurrent();
}

void TLinkFrame::setContext(const TPanelContext &context)
{
    m_context = context;
    showCurrent();
}

QString TLinkFrame::programFolder() const
{
    return m_context.settings ? m_context.settings->programFolder : QString();
}

void TLinkFrame::setEditMode(bool on)
{
    m_editMode = on;
    m_add->setVisible(on);
    m_remove->setVisible(on);
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Base, on ? QColor(Qt::white) : palette.color(QPalette::Window));
    m_box->setPalette(palette);
    updateButtons();
}

void TLinkFrame::load(const QStringList &links)
{
    m_multiple = links.join(QStringLiteral("\r\n")).trimmed() == MixedValue();
    m_links = m_multiple ? QStringList() : links;
    m_index = m_links.isEmpty() ? -1 : 0;
    showCurrent();
}

void TLinkFrame::reset()
{
    m_multiple = false;
    m_links.clear();
    m_index = -1;
    showCurrent();
}

QStringList TLinkFrame::links() const
{
    return m_links;
}

bool TLinkFrame::isMultiple() const
{
    return m_multiple;
}

int TLinkFrame::currentIndex() const
{
    return m_index;
}

TLinkType TLinkFrame::linkType() const
{
    return LinkType(m_index >= 0 ? m_links.at(m_index) : QString(), programFolder());
}

void TLinkFrame::showCurrent()
{
    if (m_multiple)
        m_box->setText(MixedValue());
    else
        m_box->setText(m_index >= 0 && m_index < m_links.size() ? m_links.at(m_index) : QString());
    m_box->setCursorPosition(0);
    m_show->setIcon(TLinkForm::kindIcon(linkType()));
    updateButtons();
}

void TLinkFrame::updateButtons()
{
    const bool current = !m_multiple && m_index >= 0 && m_index < m_links.size() && !m_links.at(m_index).isEmpty();
    m_add->setEnabled(true);
    m_remove->setEnabled(current);
    m_show->setEnabled(current);
    m_previous->setEnabled(m_index > 0);
    m_next->setEnabled(m_index >= 0 && m_index < m_links.size() - 1);
}

void TLinkFrame::step(int delta)
{
    const int index = m_index + delta;
    if (index < 0 || index >= m_links.size())
        return;
    m_index = index;
    showCurrent();
}

void TLinkFrame::addLink()
{
    TLinkForm form(m_context, this);
    form.setWindowTitle(tr("Ajout d'un lien"));
    form.setLink(QString(), ltURL);
    if (form.exec() != QDialog::Accepted)
        return;
    m_multiple = false;
    m_links.append(form.link());
    m_index = int(m_links.size()) - 1;
    showCurrent();
    emit linksChanged();
}

void TLinkFrame::changeLink()
{
    if (!m_editMode || m_multiple || m_index < 0 || m_index >= m_links.size())
        return;
    TLinkForm form(m_context, this);
    form.setWindowTitle(tr("Modification d'un lien"));
    form.setLink(m_links.at(m_index), linkType());
    if (form.exec() != QDialog::Accepted)
        return;
    m_links[m_index] = form.link();
    showCurrent();
    emit linksChanged();
}

void TLinkFrame::removeLink()
{
    if (m_multiple || m_index < 0 || m_index >= m_links.size() || !m_context.prompts)
        return;
    if (m_context.prompts->ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                               tr("Le lien '%1' va être supprimé. Voulez vous continuer ?").arg(m_links.at(m_index)))
        != TPromptAnswer::Yes)
        return;
    m_links.removeAt(m_index);
    m_index = std::min(m_index, int(m_links.size()) - 1);
    showCurrent();
    emit linksChanged();
}

void TLinkFrame::showLink()
{
    if (m_multiple || m_index < 0 || m_index >= m_links.size())
        return;
    const TShellOpenResult result = TShellOpen::open(m_links.at(m_index), programFolder());
    if (result == TShellOpenResult::Opened || !m_context.prompts)
        return;
    m_context.prompts->tell(TPromptKind::Warning,
                            result == TShellOpenResult::NoApplication
                                ? tr("Aucune application n'est associée à ce type de lien.\r\nOuverture impossible.")
                                : tr("Une erreur est intervenue lors de l'ouverture du lien"));
}

bool TLinkFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::MouseButtonDblClick) {
        changeLink();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
