#pragma once
// The recent-databases dialog. In management mode ("Gestion des bases récentes") the user opens,
// deletes and reorders the entries; OK hands the new list back. In launcher mode ("Choix de la
// base de films à ouvrir", at start) the buttons are hidden and Enter, Space or a double click
// opens the selected entry. The dialog never opens a database itself: it hands the path back.
#include "trecentdatabase.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class TUserPrompts;

class TRecentDatabasesForm : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Management, Launcher };

    // savePrompt runs before an entry is opened; false keeps the dialog open.
    TRecentDatabasesForm(Mode mode, const QStringList &entries, const QString &programFolder, TUserPrompts &prompts,
                         std::function<bool()> savePrompt = {}, QWidget *parent = nullptr);

    QLabel *lblList = nullptr;
    QListWidget *lstDatabases = nullptr;
    QPushButton *btnOpen = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnUp = nullptr;
    QPushButton *btnDown = nullptr;
    QPushButton *btnDeleteInaccessible = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

    // The entries in their new order, filled up to five with "<Aucune>".
    QStringList entries() const;
    // The entry chosen to be opened, if any.
    std::optional<QString> chosenDatabase() const { return m_chosen; }

    void openSelected();
    void deleteSelected();
    void moveSelected(int step);
    void deleteInaccessible();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addRow(const TRecentDatabase &row);
    void refreshButtons();

    Mode m_mode;
    TUserPrompts &m_prompts;
    std::function<bool()> m_savePrompt;
    std::optional<QString> m_chosen;
};
