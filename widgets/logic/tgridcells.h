#pragma once
// What the cells of a grid's display show and how its rows are painted: header texts, the first
// line of a record's cell, flags as "Oui"/"Non", the text and counts of a group row, and the
// style of a record or group row.
#include "trowstyle.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TGridColumn;
class TGridColumns;
class TGridGroup;
class TGridRowLayout;

class TGridCells
{
public:
    // The grid's settings for group rows.
    struct GroupRows
    {
        const TGridColumn *column = nullptr; // the group column; nullptr when not grouped
        bool numberInGroup = true;
        const std::function<QString(const TGridGroup &)> *information = nullptr; // when shown
        const TRowStyle *style = nullptr;
        // The text shown for what a record holds, where the two differ (TGrid::shownText).
        const std::function<QString(int cell, const QString &held)> *shownText = nullptr;
    };

    TGridCells(const TGridRowLayout &rows, const TGridColumns &columns, const GroupRows &groups)
        : m_rows(rows), m_columns(columns), m_groups(groups)
    {
    }

    // The text the fill writes in a cell (first line of the record's text; the group value in
    // grid column 1 of a group row; the header text in row 0).
    QString cellText(int row, int gridColumn) const;
    // The text painted: flags as "Oui"/"Non", "<Vide>" and the counts of group rows.
    QString paintText(int row, int gridColumn) const;
    // The text a record row shows for a column, as the grid paints it; empty for other rows.
    QString recordText(int row, const TGridColumn &column) const;
    TRowStyle rowStyle(int row) const;
    std::optional<TRowStyle> transparentSelectionStyle(int row) const;

    // A text of the grid, translated.
    static QString text(const char *source);
    // The translated text with each "%s" or "%d" replaced by the next argument.
    static QString formatted(const char *source, const QList<QString> &args);

private:
    QString groupRowText(int row) const;

    const TGridRowLayout &m_rows;
    const TGridColumns &m_columns;
    GroupRows m_groups;
};
