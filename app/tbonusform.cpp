/*
 * Runs the bonus chooser: two multi-selection lists, buttons that copy or move lines between them,
 * a separator button, and up and down buttons that reorder the chosen list. Every change goes
 * through addLines(), removeLines(), moveBy() or addSeparator(), each of which ends in
 * updateButtons(). That call and the selection signals keep each button enabled only when it has
 * rows to act on. The move option, checked at start, decides whether adding takes lines out of the
 * available list and removing puts them back. choose() runs the dialog modally and returns the
 * chosen texts in list order on OK.
 */
#include "tbonusform.h"

#include "tbonuschoice.h"
#include "tokcancelbuttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPushButton *button(const QString &name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

// Rows come out in ascending order; addLines and removeLines rely on this to delete from the
// bottom up.
QList<int> selectedRows(const QListWidget *list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows << i;
    }
    return rows;
}

QList<int> allRows(const QListWidget *list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        rows << i;
    return rows;
}

QStringList lines(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

TBonusForm::TBonusForm(const QStringList &bonusSetting, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBonusForm"));
    setWindowTitle(tr("Choix des bonus"));

    m_available = new QListWidget(this);
    m_available->setObjectName(QStringLiteral("zdsAvailable"));
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The available list starts from the setting, and the chosen list starts empty.
    m_available->addItems(TBonusChoice::availableLines(bonusSetting));
    m_selected = new QListWidget(this);
    m_selected->setObjectName(QStringLiteral("zdsSelected"));
    m_selected->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_add = button(QStringLiteral("btnAdd"), tr(">"), tr("Ajoute les bonus sélectionnés"), this);
    m_addAll = button(QStringLiteral("btnAddAll"), tr(">>"), tr("Ajoute tous les bonus"), this);
    m_remove = button(QStringLiteral("btnRemove"), tr("<"), tr("Retire les bonus sélectionnés"), this);
    m_removeAll = button(QStringLiteral("btnRemoveAll"), tr("<<"), tr("Retire tous les bonus"), this);
    m_separator = button(
        QStringLiteral("btnSeparator"), tr("Séparateur"),
        tr("Ajoute le séparateur de disque tel qu'il a été défini dans les options du logiciel"), this);
    // The separator button is usable only when the setting defines a separator.
    m_separator->setEnabled(TBonusChoice::hasSeparator(bonusSetting));
    m_up = button(QStringLiteral("btnUp"), tr("Monter"), tr("Monte le bonus sélectionné"), this);
    m_down = button(QStringLiteral("btnDown"), tr("Descendre"), tr("Descend le bonus sélectionné"), this);
    m_move = new QCheckBox(tr("Déplacement des bonus d'une liste à l'autre"), this);
    m_move->setObjectName(QStringLiteral("zdsMove"));
    m_move->setToolTip(
        tr("Décocher cette option si vous souhaitez pouvoir sélectionner plusieurs fois le même bonus"));
    // Checked by default, so adding and removing move lines between the lists unless the user
    // unchecks it.
    m_move->setChecked(true);

    connect(m_add, &QPushButton::clicked, this, &TBonusForm::addSelected);
    connect(m_addAll, &QPushButton::clicked, this, &TBonusForm::addAll);
    connect(m_remove, &QPushButton::clicked, this, &TBonusForm::removeSelected);
    connect(m_removeAll, &QPushButton::clicked, this, &TBonusForm::removeAll);
    connect(m_separator, &QPushButton::clicked, this, &TBonusForm::addSeparator);
    connect(m_up, &QPushButton::clicked, this, &TBonusForm::moveUp);
    connect(m_down, &QPushButton::clicked, this, &TBonusForm::moveDown);
    connect(m_available, &QListWidget::itemSelectionChanged, this, &TBonusForm::updateButtons);
    connect(m_selected, &QListWidget::itemSelectionChanged, this, &TBonusForm::updateButtons);
    // A double-click obeys the same enabled state as the add button and adds only the clicked row.
    connect(m_available, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (!m_add->isEnabled())
            return;
        addLines({m_available->row(item)});
    });
    connect(m_selected, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (!m_remove->isEnabled())
            return;
        removeLines({m_selected->row(item)});
    });

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton *b : {m_add, m_addAll, m_remove, m_removeAll, m_separator})
        middle->addWidget(b);
    middle->addStretch();
    auto *right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(m_up);
    right->addWidget(m_down);
    right->addStretch();

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Liste des bonus disponibles"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Liste des bonus sélectionnés"), this), 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_selected, 1, 2);
    grid->addLayout(right, 1, 3);

    auto *buttons = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_move);
    layout->addWidget(buttons);
    // Called once so the buttons match the empty selections at start; addAll is enabled if lines
    // are available.
    updateButtons();
}

std::optional<QStringList> TBonusForm::choose(const QStringList &bonusSetting, QWidget *parent)
{
    TBonusForm dialog(bonusSetting, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedLines();
}

QStringList TBonusForm::selectedLines() const
{
    return lines(m_selected);
}

QStringList TBonusForm::availableLines() const
{
    return lines(m_available);
}

void TBonusForm::addSelected()
{
    addLines(selectedRows(m_available));
}

void TBonusForm::addAll()
{
    addLines(allRows(m_available));
}

void TBonusForm::removeSelected()
{
    removeLines(selectedRows(m_selected));
}

void TBonusForm::removeAll()
{
    removeLines(allRows(m_selected));
}

void TBonusForm::addSeparator()
{
    // The separator is added no matter the move option, can appear any number of times, and never
    // leaves the available list.
    m_selected->addItem(TBonusChoice::separatorMarker());
    updateButtons();
}

void TBonusForm::moveUp()
{
    moveBy(-1);
}

void TBonusForm::moveDown()
{
    moveBy(1);
}

void TBonusForm::addLines(const QList<int> &rows)
{
    // Copying in ascending row order keeps the lines in their original order in the chosen list.
    for (int row : rows)
        m_selected->addItem(m_available->item(row)->text());
    if (m_move->isChecked()) {
        // Deletes from the highest row down so the remaining indices stay valid. With rows {1, 3},
        // row 3 goes first; taking row 1 first would shift row 3 to 2 and remove the wrong item.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            delete m_available->takeItem(*it);
    }
    updateButtons();
}

void TBonusForm::removeLines(const QList<int> &rows)
{
    // The texts are saved before the items are deleted below.
    QStringList removed;
    for (int row : rows)
        removed << m_selected->item(row)->text();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        delete m_selected->takeItem(*it);
    // Lines that go back are appended at the end of the available list, not at their old position.
    if (m_move->isChecked()) {
        // Quoted lines were typed in, not offered; the separator is a button of its own, not a bonus.
        for (const QString &line : removed) {
            if (!line.startsWith(QLatin1Char('"')) && line != TBonusChoice::separatorMarker())
                m_available->addItem(line);
        }
    }
    updateButtons();
}

void TBonusForm::moveBy(int step)
{
    const QList<int> rows = selectedRows(m_selected);
    const int count = m_selected->count();
    // Moving needs exactly one selected row and at least two rows; otherwise nothing happens.
    if (rows.size() != 1 || count < 2)
        return;
    const int from = rows.first();
    // Wraps around: with four rows, moving up from row 0 gives (0 - 1 + 4) % 4 = 3, and moving
    // down from row 3 gives (3 + 1 + 4) % 4 = 0.
    const int to = (from + step + count) % count;
    // The same item is taken out and reinserted, then made current and the only selected item, so
    // repeated clicks keep moving it.
    QListWidgetItem *item = m_selected->takeItem(from);
    m_selected->insertItem(to, item);
    m_selected->clearSelection();
    m_selected->setCurrentItem(item);
    item->setSelected(true);
    updateButtons();
}

void TBonusForm::updateButtons()
{
    const int available = m_available->count();
    const int chosen = m_selected->count();
    const int chosenSelected = int(selectedRows(m_selected).size());
    // Adding needs a selection in the available list, while adding all needs only one available
    // line.
    m_add->setEnabled(available > 0 && !selectedRows(m_available).isEmpty());
    m_addAll->setEnabled(available > 0);
    m_remove->setEnabled(chosenSelected > 0);
    m_removeAll->setEnabled(chosen > 0);
    // Up and down use the same rule as moveBy: two or more chosen lines with exactly one selected.
    m_up->setEnabled(chosen >= 2 && chosenSelected == 1);
    m_down->setEnabled(chosen >= 2 && chosenSelected == 1);
}
