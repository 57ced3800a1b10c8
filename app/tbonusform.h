#pragma once
// The bonus chooser "Choix des bonus": the preset bonus lines on one side, the lines chosen for
// the movie on the other, with the disc separator as a line of its own.
#include <QDialog>
#include <optional>

class QCheckBox;
class QListWidget;
class QPushButton;

class TBonusForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBonusForm(const QStringList &bonusSetting, QWidget *parent = nullptr);

    // Opens the chooser modally; the chosen lines ("<Séparateur>" included) on OK, nothing on Cancel.
    static std::optional<QStringList> choose(const QStringList &bonusSetting, QWidget *parent = nullptr);

    QStringList selectedLines() const;
    QStringList availableLines() const;

    QListWidget *availableList() const { return m_available; }
    QListWidget *selectedList() const { return m_selected; }
    QCheckBox *moveOption() const { return m_move; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *addAllButton() const { return m_addAll; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *removeAllButton() const { return m_removeAll; }
    QPushButton *separatorButton() const { return m_separator; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }

    void addSelected();
    void addAll();
    void removeSelected();
    void removeAll();
    void addSeparator();
    void moveUp();
    void moveDown();

private:
    void addLines(const QList<int> &rows);
    void removeLines(const QList<int> &rows);
    void moveBy(int step);
    void updateButtons();

    QListWidget *m_available = nullptr;
    QListWidget *m_selected = nullptr;
    QCheckBox *m_move = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_addAll = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_removeAll = nullptr;
    QPushButton *m_separator = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
};
