/*
 * Links panel for a movie: a label, a read-only box and five buttons (add, remove, previous, next,
 * open) over the list held in m_links. Every change to that list, or to the context, ends in
 * showCurrent, which redraws the box, the open icon and the button states. Changes made through
 * the dialogs also emit linksChanged. Adding and changing go through a TLinkForm, and removal asks
 * for confirmation. When m_links reports several values, the box shows MixedValue() and change,
 * remove and open do nothing.
 */
#include "tlinkframe.h"

#include "tconfiguration.h"
#include "tlinkform.h"
#include "tpanelbutton.h"
#include "tshellopen.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TLinkFrame::TLinkFrame(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblLinks"));
    layout->addWidget(m_label);
    auto *row = new QHBoxLayout;
    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("zdsLinks"));
    m_box->setReadOnly(true);
    // The filter turns a double-click on the box into changeLink.
    m_box->installEventFilter(this);
    m_add = newPanelButton(QStringLiteral("btnAddLink"), QStringLiteral("+"), QString(), this);
    m_remove = newPanelButton(QStringLiteral("btnRemoveLink"), QStringLiteral("-"), QString(), this);
    m_previous = newPanelButton(QStringLiteral("btnPreviousLink"), QStringLiteral("<"), QString(), this);
    m_next = newPanelButton(QStringLiteral("btnNextLink"), QStringLiteral(">"), QString(), this);
    m_show = newPanelButton(QStringLiteral("btnShowLink"), QString(), QString(), this);
    // Sets every text and hint; it runs again on a language change.
    retranslate();
    row->addWidget(m_box, 1);
    for (QToolButton *button : {m_add, m_remove, m_previous, m_next, m_show})
        row->addWidget(button);
    layout->addLayout(row);

    connect(m_add, &QToolButton::clicked, this, &TLinkFrame::addLink);
    connect(m_remove, &QToolButton::clicked, this, &TLinkFrame::removeLink);
    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_show, &QToolButton::clicked, this, &TLinkFrame::showLink);
    // Starts in view mode with add and remove hidden.
    setEditMode(false);
    showCurrent();
}

void TLinkFrame::retranslate()
{
    m_label->setText(tr("Liens"));
    m_box->setToolTip(tr("Liens associés à ce film (URL, fichier, dossier)"));
    setPanelButtonHint(m_add, tr("Ajouter un lien|Association d'un nouveau lien à ce film"));
    setPanelButtonHint(m_remove, tr("Supprimer le lien|Suppression du lien actuellement sélectionné"));
    setPanelButtonHint(m_previous, tr("Voir le lien précédent|Affichage du lien précédent"));
    setPanelButtonHint(m_next, tr("Voir le lien suivant|Affichage du lien suivant"));
    setPanelButtonHint(m_show, tr("Affichage du lien|Ouvre le lien courant"));
}

void TLinkFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TLinkFrame::setContext(const TPanelContext &context)
{
    m_context = context;
    // The program folder can change with the context, and it affects the link type and so the
    // icon.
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
    m_links.load(links);
    showCurrent();
}

void TLinkFrame::reset()
{
    m_links.clear();
    showCurrent();
}

QStringList TLinkFrame::links() const
{
    return m_links.entries();
}

bool TLinkFrame::isMultiple() const
{
    return m_links.isMultiple();
}

int TLinkFrame::currentIndex() const
{
    return m_links.index();
}

TLinkType TLinkFrame::linkType() const
{
    return LinkType(m_links.current(), programFolder());
}

void TLinkFrame::showCurrent()
{
    // The cursor moves to 0 so a long link shows its start.
    m_box->setText(m_links.isMultiple() ? MixedValue() : m_links.current());
    m_box->setCursorPosition(0);
    m_show->setIcon(TLinkForm::kindIcon(linkType()));
    updateButtons();
}

void TLinkFrame::updateButtons()
{
    const bool current = m_links.hasCurrent();
    // Add is always enabled; in view mode it is simply hidden.
    m_add->setEnabled(true);
    m_remove->setEnabled(current);
    m_show->setEnabled(current);
    m_previous->setEnabled(m_links.canStepBack());
    m_next->setEnabled(m_links.canStepForward());
}

void TLinkFrame::step(int delta)
{
    // Redraws only when the step actually moved.
    if (m_links.step(delta))
        showCurrent();
}

void TLinkFrame::addLink()
{
    TLinkForm form(m_context, this);
    form.setWindowTitle(tr("Ajout d'un lien"));
    // A new link starts as an empty URL.
    form.setLink(QString(), ltURL);
    if (form.exec() != QDialog::Accepted)
        return;
    m_links.append(form.link());
    showCurrent();
    emit linksChanged();
}

void TLinkFrame::changeLink()
{
    // Changing needs edit mode and a single current link in range.
    if (!m_editMode || m_links.isMultiple() || !m_links.inRange())
        return;
    TLinkForm form(m_context, this);
    form.setWindowTitle(tr("Modification d'un lien"));
    // The form's kind is guessed from the current text.
    form.setLink(m_links.current(), linkType());
    if (form.exec() != QDialog::Accepted)
        return;
    m_links.replaceCurrent(form.link());
    showCurrent();
    emit linksChanged();
}

void TLinkFrame::removeLink()
{
    // Without prompts, no confirmation can be asked, so nothing is removed.
    if (m_links.isMultiple() || !m_links.inRange() || !m_context.prompts)
        return;
    if (m_context.prompts->ask(
            TPromptKind::Confirmation, TPromptButtons::YesNo,
            tr("Le lien '%1' va être supprimé. Voulez vous continuer ?").arg(m_links.current())) !=
        TPromptAnswer::Yes)
        return;
    m_links.removeCurrent();
    showCurrent();
    emit linksChanged();
}

void TLinkFrame::showLink()
{
    if (m_links.isMultiple() || !m_links.inRange())
        return;
    const TShellOpenResult result = TShellOpen::open(m_links.current(), programFolder());
    // Without prompts, a failure to open passes silently.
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
        // The double-click is consumed in every mode, even when changeLink does nothing, so the
        // box never handles it itself.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
