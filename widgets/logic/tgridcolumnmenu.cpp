/*
 * Builds a grid's column menu as a tree of TGridMenuItem values; the grid shows the tree and
 * carries out each item's action. The constructor collects the available columns and sorts them by
 * caption with the shared collator. build then assembles up to four sections from the choices:
 * shown columns, group column, sort criteria and printed columns, each listing those columns in
 * caption order. Items hold non-const pointers to the columns they act on, so a built menu is only
 * meaningful while those columns exist.
 */
#include "tgridcolumnmenu.h"

#include "tgridcolumns.h"
#include "tgridsortkeys.h"

#include <QCollator>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

using Kind = TGridMenuItem::Kind;
using Action = TGridMenuItem::Action;

QString gridText(const char *text)
{
    return QCoreApplication::translate("TGrid", text);
}

// Fills one entry; only entries acting on a column or a sort criterion pass column and criterion.
TGridMenuItem menuItem(Kind kind, const QString &caption, bool enabled, bool checked, Action action,
                       TGridColumn *column = nullptr, int criterion = 0)
{
    TGridMenuItem entry;
    entry.kind = kind;
    entry.caption = caption;
    entry.enabled = enabled;
    entry.checked = checked;
    entry.action = action;
    entry.column = column;
    entry.criterion = criterion;
    return entry;
}

TGridMenuItem separator()
{
    TGridMenuItem entry;
    entry.kind = Kind::Separator;
    return entry;
}

} // namespace

TGridColumnMenu::TGridColumnMenu(const TGridColumns &columns, const Choices &choices)
    : m_columns(columns), m_choices(choices)
{
    // Unavailable columns are left out of every section.
    for (const auto &column : columns.all()) {
        if (column->Available)
            m_byCaption.push_back(column.get());
    }
    // The sort is stable, so equal captions keep the Order they had in all().
    std::stable_sort(m_byCaption.begin(), m_byCaption.end(), [](const TGridColumn *a, const TGridColumn *b) {
        return TGridSortKeys::collator().compare(a->Caption, b->Caption) < 0;
    });
}

QList<TGridMenuItem> TGridColumnMenu::build() const
{
    // Counts the sections offered. With two or more, each section becomes a submenu; with a single
    // one, its items go straight into the top level. Example: offering only sort puts the
    // criterion submenus at the top.
    const int choices =
        int(m_choices.columns) + int(m_choices.group) + int(m_choices.sort) + int(m_choices.print);
    QList<TGridMenuItem> menu;
    const auto addSection = [&](const char *caption, const QList<TGridMenuItem> &items) {
        if (choices > 1) {
            TGridMenuItem section;
            section.kind = Kind::Submenu;
            section.caption = gridText(caption);
            section.children = items;
            menu.append(section);
        } else {
            menu += items;
        }
    };
    if (m_choices.columns)
        addSection("Colonnes", columnItems());
    if (m_choices.group)
        addSection("Groupe", groupItems());
    if (m_choices.sort)
        addSection("Tri", sortItems());
    if (m_choices.print)
        addSection("Impression", printItems());
    return menu;
}

QList<TGridMenuItem> TGridColumnMenu::columnItems() const
{
    const TGridColumn *groupColumn = m_choices.groupColumn;
    // The columns shown in a grid column of their own: the last of them cannot be hidden.
    const int shown = int(std::count_if(m_byCaption.begin(), m_byCaption.end(), [&](const TGridColumn *column) {
        return column->Visible && column != groupColumn;
    }));
    QList<TGridMenuItem> items;
    for (TGridColumn *column : m_byCaption) {
        // Example: with one visible column besides the group column, shown is 1 and that column's
        // item is disabled. Locked columns and the group column are disabled as well.
        const bool lastShown = column->Visible && column != groupColumn && shown <= 1;
        items.append(menuItem(Kind::Check, column->Caption, !column->Locked && column != groupColumn && !lastShown,
                              column->Visible, Action::ToggleVisible, column));
    }
    return items;
}

QList<TGridMenuItem> TGridColumnMenu::groupItems() const
{
    // Grouping requires at least two visible available columns, since the group column leaves the
    // grid columns; hidden columns cannot be picked.
    const int visible = m_columns.visibleCount();
    QList<TGridMenuItem> items;
    items.append(menuItem(Kind::Radio, gridText("Pas de groupe"), true, !m_choices.groupColumn, Action::NoGroup));
    items.append(separator());
    for (TGridColumn *column : m_byCaption) {
        const bool enabled = column->Visible && visible >= 2;
        // A disabled column shows unchecked even when it is the group column, leaving no radio
        // item of the section checked.
        items.append(menuItem(Kind::Radio, column->Caption, enabled, enabled && column == m_choices.groupColumn,
                              Action::GroupOn, column));
    }
    return items;
}

QList<TGridMenuItem> TGridColumnMenu::sortItems() const
{
    // criteria[k - 1] assumes maxSortIndex is at most 4, the size of this table.
    static const char *const criteria[] = {"Premier critère", "Deuxième critère", "Troisième critère",
                                           "Quatrième critère"};
    QList<TGridMenuItem> items;
    for (int k = 1; k <= m_choices.maxSortIndex; ++k) {
        TGridMenuItem criterion;
        criterion.kind = Kind::Submenu;
        criterion.caption = gridText(criteria[k - 1]);
        criterion.criterion = k;
        // Pas de tri is checked when no column holds criterion k.
        const bool held = m_columns.sortedOn(k) != nullptr;
        criterion.children.append(menuItem(Kind::Radio, gridText("Pas de tri"), true, !held, Action::NoSort, nullptr, k));
        criterion.children.append(separator());
        for (TGridColumn *column : m_byCaption) {
            // A column holding another criterion is disabled under k, so it has to leave that
            // criterion first. Fixed criteria of 1000 and more also count as another, so such
            // columns are never selectable.
            const bool other = column->SortIndex != 0 && column->SortIndex != k;
            criterion.children.append(
                menuItem(Kind::Radio, column->Caption, !other, column->SortIndex == k, Action::SortOn, column, k));
        }
        items.append(criterion);
    }
    return items;
}

QList<TGridMenuItem> TGridColumnMenu::printItems() const
{
    // Column items can be toggled only in custom printing, but their checks show Printable either
    // way.
    const bool custom = m_choices.customPrint;
    QList<TGridMenuItem> items;
    items.append(menuItem(Kind::Radio, gridText("Comme la grille"), true, !custom, Action::PrintAsGrid));
    items.append(menuItem(Kind::Radio, gridText("Personnalisée"), true, custom, Action::PrintCustom));
    items.append(separator());
    for (TGridColumn *column : m_byCaption)
        items.append(menuItem(Kind::Check, column->Caption, custom, column->Printable, Action::TogglePrintable, column));
    return items;
}

QString TGridColumnMenu::buttonHint(const Choices &choices)
{
    QStringList lines;
    // The print section adds no line, so offering only printing gives an empty hint.
    if (choices.columns)
        lines << gridText("Choix des colonnes à afficher");
    if (choices.group)
        lines << gridText("Regroupement sur une colonne donnée");
    if (choices.sort)
        lines << gridText("Choix des critères de tri");
    return lines.join(u'\n');
}
