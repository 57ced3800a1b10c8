/*
 * Builds one list box with four buttons for each group (artists, languages and subtitles), and
 * stores the boxes by group and the buttons by object name. Each change goes first to
 * TMovieEditLists, then rebuild refills the box from the lists' lines, restores the current row
 * and sets the buttons. So the box always shows the lists, and its items are never edited in
 * place. One context menu serves every box; m_menuGroup records which box opened it, so "Effacer
 * tout" clears that group.
 */
#include "tmovielistboxes.h"

#include "tartistform.h"
#include "tconfiguration.h"
#include "tgradientdialog.h"
#include "tlanguageform.h"
#include "tmovieeditchoices.h"
#include "tsubtitleform.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Group = TMovieEditLists::Group;

// The tooltip part of a "short|long" hint.
QString shortHint(const QString &hint)
{
    // Keeps the text before the first '|', turning "Ajouter un artiste|Association…" into "Ajouter
    // un artiste"; a hint without '|' is kept whole. CRLF becomes LF.
    return QString(hint.section(QLatin1Char('|'), 0, 0)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The name is used to form button object names (btnRemove + name, btn + name + Up/Down), so the
// names given to build must follow that pattern.
QString groupName(Group group)
{
    switch (group) {
    case Group::Artists:
        return QStringLiteral("Artist");
    case Group::Languages:
        return QStringLiteral("Language");
    case Group::Subtitles:
        break;
    }
    return QStringLiteral("Subtitle");
}

} // namespace

TMovieListBoxes::TMovieListBoxes(TGradientDialog &dialog, TMovieEditLists &lists, const TConfiguration &settings,
                                 const TMovieEditChoices &choices, const TArtistNameCompletion &artistCompletion,
                                 bool multiEdit)
    : QObject(&dialog), m_dialog(dialog), m_lists(lists), m_settings(settings), m_choices(choices),
      m_artistCompletion(artistCompletion), m_multiEdit(multiEdit)
{
}

QWidget *TMovieListBoxes::build(Group group, const QString &name, const QString &hint,
                               const QStringList &buttonNames)
{
    auto *frame = new QWidget(&m_dialog);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new QListWidget(frame);
    list->setObjectName(name);
    list->setToolTip(shortHint(hint));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listBoxes.insert(int(group), list);
    layout->addWidget(list, 1);

    // The menu and its action are made at the first build and shared by the boxes built later.
    if (!m_menu) {
        m_menu = new QMenu(&m_dialog);
        m_menu->setObjectName(QStringLiteral("mnpLists"));
        m_deleteAll = m_menu->addAction(QCoreApplication::translate("TEditMovieForm", "Effacer tout"));
        m_deleteAll->setObjectName(QStringLiteral("actListDeleteAll"));
        connect(m_deleteAll, &QAction::triggered, this, [this] { deleteAll(m_menuGroup); });
    }
    connect(list, &QListWidget::customContextMenuRequested, this, [this, group, list](const QPoint &pos) {
        // The group is recorded before the popup, so the action acts on the box that was
        // right-clicked.
        m_menuGroup = group;
        // "Effacer tout" is disabled when the group has no entries.
        m_deleteAll->setEnabled(m_lists.count(group) > 0);
        m_menu->popup(list->viewport()->mapToGlobal(pos));
    });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, group, list](QListWidgetItem *item) { edit(group, list->row(item)); });
    connect(list, &QListWidget::currentRowChanged, this, [this, group] { updateButtons(group); });

    auto *buttons = new QVBoxLayout;
    // buttonNames must hold at least four names, in the order Add, Remove, Up, Down, to match the
    // captions and the connections below.
    const QString captions[] = {QCoreApplication::translate("TEditMovieForm", "Ajouter"), QCoreApplication::translate("TEditMovieForm", "Supprimer"), QCoreApplication::translate("TEditMovieForm", "Monter"), QCoreApplication::translate("TEditMovieForm", "Descendre")};
    const QString artistHints[] = {QCoreApplication::translate("TEditMovieForm", "Ajouter un artiste|Association d'un nouvel artiste à ce film"),
                                   QCoreApplication::translate("TEditMovieForm", "Supprimer l'artiste sélectionné"), QCoreApplication::translate("TEditMovieForm", "Monter l'artiste sélectionné"),
                                   QCoreApplication::translate("TEditMovieForm", "Descendre l'artiste sélectionné")};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(captions[i], frame);
        button->setObjectName(buttonNames.at(i));
        // Only the artist buttons get tooltips.
        if (group == Group::Artists)
            button->setToolTip(shortHint(artistHints[i]));
        m_buttons.insert(buttonNames.at(i), button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_buttons.value(buttonNames.at(0)), &QPushButton::clicked, this,
            [this, group] { add(group); });
    connect(m_buttons.value(buttonNames.at(1)), &QPushButton::clicked, this,
            [this, group] { remove(group); });
    connect(m_buttons.value(buttonNames.at(2)), &QPushButton::clicked, this,
            [this, group] { move(group, true); });
    connect(m_buttons.value(buttonNames.at(3)), &QPushButton::clicked, this,
            [this, group] { move(group, false); });
    return frame;
}

void TMovieListBoxes::rebuild(Group group)
{
    QListWidget *list = listBox(group);
    const int current = list->currentRow();
    list->clear();
    list->addItems(m_lists.lines(group, m_settings));
    // The old row is restored only if it still exists; for example, row 3 after the list shrinks
    // from 4 lines to 3 leaves no current row.
    if (current >= 0 && current < list->count())
        list->setCurrentRow(current);
    // The undecided look is used only when several movies are edited and their lists differ.
    TGradientDialog::paintUndecided(list, m_multiEdit && m_lists.isMixed(group));
    updateButtons(group);
}

void TMovieListBoxes::updateButtons(Group group)
{
    QListWidget *list = listBox(group);
    const QString name = groupName(group);
    const int row = list->currentRow();
    // A current row alone is not enough; its item must also be selected.
    const bool selected = row >= 0 && list->currentItem() && list->currentItem()->isSelected();
    m_buttons.value(QStringLiteral("btnRemove") + name)->setEnabled(selected);
    // Up is disabled on the first row and Down on the last, so a one-line list has both off.
    m_buttons.value(QStringLiteral("btn") + name + QStringLiteral("Up"))->setEnabled(selected && row > 0);
    m_buttons.value(QStringLiteral("btn") + name + QStringLiteral("Down"))
        ->setEnabled(selected && row < list->count() - 1);
}

void TMovieListBoxes::add(Group group)
{
    bool added = false;
    switch (group) {
    case Group::Artists: {
        TMovieArtistEntry entry;
        // A cancelled dialog returns before the rebuild, leaving the lists and the box as they
        // were.
        if (!TArtistForm::edit(entry, &m_artistCompletion, m_settings, m_dialog.gradient(), &m_dialog))
            return;
        added = m_lists.addArtist(entry, m_settings);
        break;
    }
    case Group::Languages: {
        QString language, format;
        if (!TLanguageForm::edit(language, format, m_choices.languages, m_choices.formats, &m_dialog))
            return;
        added = m_lists.addLanguage({language, format}, m_settings);
        break;
    }
    case Group::Subtitles: {
        QString subtitle;
        if (!TSubtitleForm::edit(subtitle, m_choices.subtitles, &m_dialog))
            return;
        added = m_lists.addSubtitle(subtitle, m_settings);
        break;
    }
    }
    rebuild(group);
    // When the lists accepted the entry, the last row is selected.
    if (added)
        listBox(group)->setCurrentRow(m_lists.count(group) - 1);
}

void TMovieListBoxes::edit(Group group, int row)
{
    // An out-of-range row is ignored.
    if (row < 0 || row >= m_lists.count(group))
        return;
    switch (group) {
    case Group::Artists: {
        // A copy is edited, so the lists change only when the dialog is accepted.
        TMovieArtistEntry entry = m_lists.artists.at(row);
        if (!TArtistForm::edit(entry, &m_artistCompletion, m_settings, m_dialog.gradient(), &m_dialog))
            return;
        m_lists.replaceArtist(row, entry, m_settings);
        break;
    }
    case Group::Languages: {
        TMovieLanguageEntry entry = m_lists.languages.at(row);
        if (!TLanguageForm::edit(entry.language, entry.format, m_choices.languages, m_choices.formats, &m_dialog))
            return;
        m_lists.replaceLanguage(row, entry, m_settings);
        break;
    }
    case Group::Subtitles: {
        QString subtitle = m_lists.subtitles.at(row);
        if (!TSubtitleForm::edit(subtitle, m_choices.subtitles, &m_dialog))
            return;
        m_lists.replaceSubtitle(row, subtitle, m_settings);
        break;
    }
    }
    rebuild(group);
}

void TMovieListBoxes::remove(Group group)
{
    QListWidget *list = listBox(group);
    const int row = list->currentRow();
    // Nothing is removed when there is no current row. After the rebuild, the same index stays
    // current, which is the entry that followed.
    if (row < 0)
        return;
    m_lists.remove(group, row);
    rebuild(group);
}

void TMovieListBoxes::move(Group group, bool up)
{
    QListWidget *list = listBox(group);
    const int row = list->currentRow();
    // The lists refuse a move that cannot happen, such as row 0 up or the last row down; then
    // nothing is redrawn.
    if (!(up ? m_lists.moveUp(group, row) : m_lists.moveDown(group, row)))
        return;
    rebuild(group);
    // The selection follows the entry to its new row; for example, moving row 2 up selects row 1.
    list->setCurrentRow(up ? row - 1 : row + 1);
}

// Reached from the context menu, for the group stored in m_menuGroup.
void TMovieListBoxes::deleteAll(Group group)
{
    m_lists.deleteAll(group);
    rebuild(group);
}
