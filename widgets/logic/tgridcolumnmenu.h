#pragma once
// The column menu of a grid, rebuilt at each opening: which columns are shown, the group column,
// the sort criteria and the printed columns, as the grid's choices allow.
#include <QList>
#include <QString>

#include <vector>

class TGridColumn;
class TGridColumns;

// One entry of the column menu.
struct TGridMenuItem
{
    enum class Kind { Submenu, Check, Radio, Separator };
    enum class Action { None, ToggleVisible, NoGroup, GroupOn, NoSort, SortOn, PrintAsGrid, PrintCustom,
                        TogglePrintable };
    Kind kind = Kind::Check;
    QString caption;
    bool enabled = true;
    bool checked = false;
    Action action = Action::None;
    TGridColumn *column = nullptr;
    int criterion = 0;
    QList<TGridMenuItem> children;
};

class TGridColumnMenu
{
public:
    // The sections the grid offers and the state they show.
    struct Choices
    {
        bool columns = true;
        bool group = true;
        bool sort = true;
        bool print = true;
        int maxSortIndex = 4;
        bool customPrint = false;
        const TGridColumn *groupColumn = nullptr;
    };

    TGridColumnMenu(const TGridColumns &columns, const Choices &choices);
    QList<TGridMenuItem> build() const;
    // The hint of the column button: one line per section offered.
    static QString buttonHint(const Choices &choices);

private:
    QList<TGridMenuItem> columnItems() const;
    QList<TGridMenuItem> groupItems() const;
    QList<TGridMenuItem> sortItems() const;
    QList<TGridMenuItem> printItems() const;

    const TGridColumns &m_columns;
    Choices m_choices;
    // The available columns by caption.
    std::vector<TGridColumn *> m_byCaption;
};
