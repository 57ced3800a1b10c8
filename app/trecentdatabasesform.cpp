/*
 * Shows the recent databases as list rows built by TRecentDatabase::rows, each item carrying its
 * full path and whether the database exists in two item-data roles. The buttons and keys act on
 * the current row, and after each change refreshButtons works out again which buttons apply.
 * entries reads the paths back in the order shown and passes them to TRecentDatabase::storedList.
 * openSelected records the chosen path and accepts, leaving the opening to the caller.
 */
#include "trecentdatabasesform.h"

#include "tuserprompts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// PathRole holds the full path, which the elided display text and the tool tip cannot be relied on
// for. ExistsRole holds the flag read by openSelected, refreshButtons and deleteInaccessible.
constexpr int PathRole = Qt::UserRole;
constexpr int ExistsRole = Qt::UserRole + 1;

} // namespace

TRecentDatabasesForm::TRecentDatabasesForm(Mode mode, const QStringList &entries, const QString &programFolder,
                                           TUserPrompts &prompts, std::function<bool()> savePrompt, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_prompts(prompts), m_savePrompt(std::move(savePrompt))
{
    setObjectName(QStringLiteral("TRecentDatabasesForm"));
    const bool launcher = mode == Mode::Launcher;
    setWindowTitle(launcher ? tr("Choix de la base de films à ouvrir") : tr("Gestion des bases récentes"));
    setModal(true);

    lblList = new QLabel(launcher ? tr("Double-cliquez sur la base de films que vous souhaitez ouvrir")
                                  : tr("Liste des dernières bases de films ouvertes"),
                         this);
    lstDatabases = new QListWidget(this);
    lstDatabases->setObjectName(QStringLiteral("lstDatabases"));
    lstDatabases->setIconSize(QSize(32, 32));
    lstDatabases->setMinimumWidth(460);
    // The filter lets launcher mode catch Enter and Space on the list before the list itself
    // handles them.
    lstDatabases->installEventFilter(this);
    for (const TRecentDatabase &row : TRecentDatabase::rows(entries, programFolder))
        addRow(row);

    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Without auto-default, a side button that has focus does not become the target of Enter;
        // only btnOk, when made default, takes it.
        b->setAutoDefault(false);
        return b;
    };
    btnOpen = button(QStringLiteral("btnOpen"), tr("Ouvrir"));
    btnDelete = button(QStringLiteral("btnDelete"), tr("Supprimer"));
    btnUp = button(QStringLiteral("btnUp"), tr("Monter"));
    btnDown = button(QStringLiteral("btnDown"), tr("Descendre"));
    btnDeleteInaccessible = button(QStringLiteral("btnDeleteInaccessible"), tr("Supprimer les bases inaccessibles"));
    btnOk = button(QStringLiteral("btnOk"), tr("OK"));
    btnCancel = button(QStringLiteral("btnCancel"), tr("Annuler"));
    btnOk->setDefault(!launcher);

    auto *side = new QVBoxLayout;
    for (QPushButton *b : {btnOpen, btnDelete, btnUp, btnDown, btnDeleteInaccessible})
        side->addWidget(b);
    side->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addWidget(lstDatabases, 1);
    middle->addLayout(side);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblList);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    // In launcher mode all seven buttons are hidden, OK and Cancel included, so the dialog ends by
    // opening an entry or being dismissed.
    for (QPushButton *b : {btnOpen, btnDelete, btnUp, btnDown, btnDeleteInaccessible, btnOk, btnCancel})
        b->setVisible(!launcher);

    connect(btnOpen, &QPushButton::clicked, this, &TRecentDatabasesForm::openSelected);
    connect(btnDelete, &QPushButton::clicked, this, &TRecentDatabasesForm::deleteSelected);
    connect(btnUp, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(btnDeleteInaccessible, &QPushButton::clicked, this, &TRecentDatabasesForm::deleteInaccessible);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The double click opens in both modes; the keyboard equivalent exists only in launcher mode.
    connect(lstDatabases, &QListWidget::itemDoubleClicked, this, [this] { openSelected(); });
    connect(lstDatabases, &QListWidget::currentRowChanged, this, [this] { refreshButtons(); });
    // Starting on the first row lets Enter act at once in launcher mode. On an empty list the
    // current row stays -1 and refreshButtons disables every button.
    if (lstDatabases->count() > 0)
        lstDatabases->setCurrentRow(0);
    refreshButtons();
}

void TRecentDatabasesForm::addRow(const TRecentDatabase &row)
{
    auto *item = new QListWidgetItem(lstDatabases);
    // The folder is cut in the middle to fit 400 pixels, so both the drive and the last folder
    // stay visible; the tool tip keeps the whole path.
    const QString folder = fontMetrics().elidedText(row.folder, Qt::ElideMiddle, 400);
    QString text = row.caption() + QLatin1Char('\n') + folder;
    // Date and count are shown only for databases that exist, so a missing one has two lines
    // instead of three.
    if (row.exists)
        text += QLatin1Char('\n') + row.dateText() + QStringLiteral("    ") + row.countText();
    item->setText(text);
    item->setToolTip(row.path);
    item->setData(PathRole, row.path);
    item->setData(ExistsRole, row.exists);
    item->setIcon(style()->standardIcon(row.exists ? QStyle::SP_DriveHDIcon : QStyle::SP_MessageBoxWarning));
    // Missing entries get the warning icon and the disabled text colour.
    if (!row.exists)
        item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
}

QStringList TRecentDatabasesForm::entries() const
{
    QStringList paths;
    for (int i = 0; i < lstDatabases->count(); ++i)
        paths.append(lstDatabases->item(i)->data(PathRole).toString());
    // Deleted rows are simply absent from the paths passed on, and moved rows appear in their new
    // place.
    return TRecentDatabase::storedList(paths);
}

void TRecentDatabasesForm::openSelected()
{
    const QListWidgetItem *item = lstDatabases->currentItem();
    // Nothing happens with no current row or when the selected database is missing.
    if (!item || !item->data(ExistsRole).toBool())
        return;
    // A false answer from the save prompt leaves the dialog open with nothing chosen, since
    // m_chosen is only set after the prompt passes.
    if (m_savePrompt && !m_savePrompt())
        return;
    m_chosen = item->data(PathRole).toString();
    accept();
}

void TRecentDatabasesForm::deleteSelected()
{
    const int row = lstDatabases->currentRow();
    if (row < 0)
        return;
    // Only a Yes goes on. Removing the row drops the link from the list, not the database.
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Suppression du lien vers la base sélectionnée\r\nCeci n'effacera pas la base en question"))
        != TPromptAnswer::Yes)
        return;
    // takeItem only detaches the item, so it is deleted here.
    delete lstDatabases->takeItem(row);
    refreshButtons();
}

void TRecentDatabasesForm::moveSelected(int step)
{
    const int row = lstDatabases->currentRow();
    const int target = row + step;
    // For example, Up on row 0 gives target -1, and Down on the last of three rows gives target 3
    // == count; both are ignored.
    if (row < 0 || target < 0 || target >= lstDatabases->count())
        return;
    QListWidgetItem *item = lstDatabases->takeItem(row);
    lstDatabases->insertItem(target, item);
    // The selection follows the moved item, so repeated clicks keep moving the same entry.
    lstDatabases->setCurrentRow(target);
    refreshButtons();
}

void TRecentDatabasesForm::deleteInaccessible()
{
    // Going from the end means a removal never shifts the rows still to be checked. With rows 1
    // and 2 missing out of four, row 2 goes first, then row 1.
    for (int i = lstDatabases->count() - 1; i >= 0; --i) {
        if (!lstDatabases->item(i)->data(ExistsRole).toBool())
            delete lstDatabases->takeItem(i);
    }
    refreshButtons();
}

void TRecentDatabasesForm::refreshButtons()
{
    const int row = lstDatabases->currentRow();
    const QListWidgetItem *item = lstDatabases->currentItem();
    btnOpen->setEnabled(item && item->data(ExistsRole).toBool());
    btnDelete->setEnabled(item != nullptr);
    btnUp->setEnabled(row > 0);
    // For example, with three rows Down is enabled on rows 0 and 1 only.
    btnDown->setEnabled(row >= 0 && row < lstDatabases->count() - 1);
    bool anyMissing = false;
    // The button stays enabled while at least one row is missing.
    for (int i = 0; i < lstDatabases->count(); ++i)
        anyMissing = anyMissing || !lstDatabases->item(i)->data(ExistsRole).toBool();
    btnDeleteInaccessible->setEnabled(anyMissing);
}

bool TRecentDatabasesForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only launcher mode handles these keys here. In management mode Enter reaches the default OK
    // button instead.
    if (watched == lstDatabases && event->type() == QEvent::KeyPress && m_mode == Mode::Launcher) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            openSelected();
            // Returning true consumes the key, so the list does not also act on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
