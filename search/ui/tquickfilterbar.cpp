/*
 * Creates and owns the quick-filter widgets without placing them; the window fetches them through
 * filterControls() and switches(). Every control that changes the filter ends in filterChanged.
 * Text edits go through a zero-delay single-shot timer, and they, the flag boxes, the artist-role
 * switches and the AND/OR word choice pass false; the two loan switches pass true. state() reads
 * all controls back into a TQuickFilterState, while the word operator lives in the shared
 * TConfiguration rather than in a widget.
 */
#include "tquickfilterbar.h"

#include "tconfiguration.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

// Each switch is a checkable tool button with an object name; its caption and hint come later from
// retranslate.
QToolButton *switchButton(const char *name)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    return button;
}

// The hint serves as both the tooltip and the status-bar tip.
void setTexts(QToolButton *button, const QString &caption, const QString &hint)
{
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
}

} // namespace

TQuickFilterBar::TQuickFilterBar(TConfiguration &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    m_box = new QLineEdit;
    m_box->setObjectName(QStringLiteral("zdsFilter"));
    m_box->setClearButtonEnabled(false);
    m_box->setMinimumWidth(180);
    m_box->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menu = new QMenu(m_box);
    menu->setObjectName(QStringLiteral("mnpFilter"));
    // The group makes the two actions exclusive, so only one of AND and OR shows checked.
    auto *group = new QActionGroup(menu);
    m_and = menu->addAction(QString());
    m_or = menu->addAction(QString());
    for (QAction *choice : {m_and, m_or}) {
        choice->setCheckable(true);
        group->addAction(choice);
    }
    // The checks are read back from FilterLogicalOperator each time the menu opens, so they follow
    // the stored setting; true means AND.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        m_and->setChecked(m_settings.FilterLogicalOperator);
        m_or->setChecked(!m_settings.FilterLogicalOperator);
    });
    connect(m_and, &QAction::triggered, this, [this] { setAllWords(true); });
    connect(m_or, &QAction::triggered, this, [this] { setAllWords(false); });
    connect(m_box, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(m_box->mapToGlobal(at)); });

    m_clear = new QToolButton;
    m_clear->setObjectName(QStringLiteral("btnClearFilter"));
    m_clear->setText(QStringLiteral("✕"));
    m_clear->setEnabled(false);
    // Clearing the box first fires textChanged, which disables this button and schedules the
    // filter; cleared is emitted right after, before the timer runs the filter.
    connect(m_clear, &QToolButton::clicked, this, [this] {
        m_box->clear();
        emit cleared();
    });

    // With a zero interval, each textChanged restarts the timer, which fires only once control
    // returns to the event loop, so edits that arrive together cause a single
    // filterChanged(false).
    m_textTimer.setSingleShot(true);
    m_textTimer.setInterval(0);
    connect(&m_textTimer, &QTimer::timeout, this, [this] { emit filterChanged(false); });
    connect(m_box, &QLineEdit::textChanged, this, &TQuickFilterBar::textEdited);

    for (int i = 0; i < 4; ++i) {
        auto *box = new QCheckBox;
        box->setObjectName(QStringLiteral("zdsMovieToolbarFlag%1").arg(i + 1));
        // Each flag has three states: partially checked (the start) means any, checked means set,
        // and unchecked means not set, as state() maps them.
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        connect(box, &QCheckBox::clicked, this, [this] { emit filterChanged(false); });
        m_flags[size_t(i)] = box;
    }

    m_roles = {switchButton("btnArtistFilterDirector"), switchButton("btnArtistFilterActor"),
               switchButton("btnArtistFilterScreenwriter"), switchButton("btnArtistFilterComposer"),
               switchButton("btnArtistFilterProducer")};
    m_rolesAnd = switchButton("btnArtistFilterAnd");
    // switches(Artists) returns only tool buttons, which makes this cast valid.
    for (QWidget *button : switches(Switches::Artists))
        connect(static_cast<QToolButton *>(button), &QToolButton::clicked, this, [this] { emit filterChanged(false); });

    m_oldLoans = switchButton("btnFilterOldLoan");
    m_currentLoans = switchButton("btnFilterCurrentLoan");
    for (QToolButton *button : {m_oldLoans, m_currentLoans})
        connect(button, &QToolButton::clicked, this, [this] { emit filterChanged(true); });
    retranslate();
}

void TQuickFilterBar::retranslate()
{
    m_box->setPlaceholderText(tr("Rechercher..."));
    m_and->setText(tr("ET logique"));
    m_and->setStatusTip(
        tr("Applique un ET logique entre les différents mots saisis dans la zone de filtrage automatique"));
    m_or->setText(tr("OU logique"));
    m_or->setStatusTip(
        tr("Applique un OU logique entre les différents mots saisis dans la zone de filtrage automatique"));
    m_clear->setToolTip(tr("Efface la zone de filtrage rapide"));
    setTexts(m_roles[0], tr("Réalisateur"), tr("Affiche les réalisateurs"));
    setTexts(m_roles[1], tr("Acteur"), tr("Affiche les acteurs"));
    setTexts(m_roles[2], tr("Scénariste"), tr("Affiche les scénaristes"));
    setTexts(m_roles[3], tr("Compositeur"), tr("Affiche les compositeurs"));
    setTexts(m_roles[4], tr("Producteur"), tr("Affiche les producteurs"));
    setTexts(m_rolesAnd, tr("ET"), tr("Affiche les artistes ayant exactement les fonctions sélectionnées"));
    setTexts(m_oldLoans, tr("Prêts rendus"), tr("Masque/affiche les prêts déjà rendus"));
    setTexts(m_currentLoans, tr("Prêts en cours"), tr("Masque/affiche les prêts en cours"));
}

QList<QWidget *> TQuickFilterBar::filterControls() const
{
    return {m_box, m_clear};
}

QList<QWidget *> TQuickFilterBar::switches(Switches tab) const
{
    // Loans breaks out of the switch and reaches the final return of the two loan switches.
    switch (tab) {
    case Switches::Movies: return {m_flags.begin(), m_flags.end()};
    case Switches::Artists: {
        QList<QWidget *> buttons(m_roles.begin(), m_roles.end());
        buttons.append(m_rolesAnd);
        return buttons;
    }
    case Switches::Loans: break;
    }
    return {m_oldLoans, m_currentLoans};
}

void TQuickFilterBar::textEdited()
{
    // The clear button is usable only while the box holds text.
    m_clear->setEnabled(!m_box->text().isEmpty());
    m_textTimer.start();
}

// The choice is kept only in the settings, where the menu reads it back the next time it opens.
void TQuickFilterBar::setAllWords(bool all)
{
    m_settings.FilterLogicalOperator = all;
    emit filterChanged(false);
}

TQuickFilterState TQuickFilterBar::state() const
{
    TQuickFilterState state;
    state.text = m_box->text();
    for (size_t i = 0; i < 4; ++i) {
        const Qt::CheckState check = m_flags[i]->checkState();
        state.flags[i] = check == Qt::Checked     ? TFlagFilter::Set
                         : check == Qt::Unchecked ? TFlagFilter::Unset
                                                  : TFlagFilter::Any;
    }
    // Roles keep the order of the buttons: director, actor, screenwriter, composer, producer.
    for (size_t i = 0; i < 5; ++i)
        state.roles[i] = m_roles[i]->isChecked();
    state.rolesExactly = m_rolesAnd->isChecked();
    state.showReturnedLoans = m_oldLoans->isChecked();
    state.hideCurrentLoans = m_currentLoans->isChecked();
    return state;
}

void TQuickFilterBar::setFlagNames(const std::array<QString, 4> &names)
{
    for (size_t i = 0; i < 4; ++i) {
        m_flags[i]->setText(names[i]);
        // An empty name hides the box, but state() still reads the hidden box, which keeps
        // whatever state it had.
        m_flags[i]->setVisible(!names[i].isEmpty());
    }
}

void TQuickFilterBar::setNothingShown(bool nothing)
{
    QPalette palette = m_box->palette();
    // The box turns red only when a non-empty text matches nothing; otherwise the Base colour of a
    // default palette is restored, which undoes an earlier red.
    palette.setColor(QPalette::Base, nothing && !m_box->text().isEmpty() ? QColor(255, 128, 128)
                                                                         : QPalette().color(QPalette::Base));
    m_box->setPalette(palette);
}
