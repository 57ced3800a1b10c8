/*
 * Turns a grid's row layout, its columns and its group-row settings into what each cell shows and
 * how each row is styled. cellText gives the raw first line used to fill cells. paintText builds
 * on it for painting: flags become translated Oui/Non, and group rows get their value, information
 * and counts. rowStyle and transparentSelectionStyle choose a row's style. Row 0 is the header
 * row; any other data row in the layout is either a group row or a record row. The class holds
 * references to the layout and columns, so both must outlive it, and the grid columns must already
 * be built when texts are asked for.
 */
#include "tgridcells.h"

#include "tgridcolumns.h"
#include "tgridgroup.h"
#include "tgridrow.h"
#include "tgridrowlayout.h"

#include <QCoreApplication>

// Uses the TGrid translation context, the same one the column menu uses, so both share one set of
// translations.
QString TGridCells::text(const char *source)
{
    return QCoreApplication::translate("TGrid", source);
}

QString TGridCells::cellText(int row, int gridColumn) const
{
    // When grouped, the bound is one past the grid column count. Example: a node column plus two
    // shown columns give 3 grid columns and a bound of 4. Column 3 passes this check, but at(3) is
    // nullptr, so a header or record there yields an empty string.
    if (gridColumn < 0 || gridColumn >= m_columns.gridColumnCount() + (m_groups.column ? 1 : 0))
        return {};
    // Row 0 is the header and shows the column's Header text; the node column has no TGridColumn
    // and shows nothing.
    if (row == 0) {
        const TGridColumn *column = m_columns.at(gridColumn);
        return column ? column->Header : QString();
    }
    if (!m_rows.isDataRow(row))
        return {};
    const TGridRowLayout::Row &layout = m_rows[row];
    // A group row has text only in grid column 1, the first column after the node column.
    if (layout.group)
        return gridColumn == 1 ? layout.groupText : QString();
    const TGridColumn *column = m_columns.at(gridColumn);
    if (!layout.record || !column)
        return {};
    // DataIndex is 1-based while displayText takes a 0-based cell, hence the -1; only the first
    // line of a multi-line value is kept.
    return TGridRowLayout::firstLine(layout.record->displayText(column->DataIndex - 1));
}

QString TGridCells::groupRowText(int row) const
{
    // Only paintText calls this, and only for data rows whose layout has a group, so group is not
    // null here.
    const TGridGroup *group = m_rows[row].group;
    QString shown = m_rows[row].groupText;
    // The first matching case wins. Check boxes become Oui or Non, image indexes become empty,
    // flag-sorted 1/0 become Oui/Non, and an empty value becomes <Vide>. Otherwise the shownText
    // callback, when set, maps the held value.
    if (const TGridColumn *column = m_groups.column) {
        if (column->CellKind == 1)
            shown = text(shown.size() == 2 && shown.at(0) == u'C' ? "Oui" : "Non");
        else if (column->CellKind == 2)
            shown.clear();
        else if (column->CompareKind == SortFlag && (shown == u"1" || shown == u"0"))
            shown = text(shown == u"1" ? "Oui" : "Non");
        else if (shown.isEmpty())
            shown = text("<Vide>");
        else if (m_groups.shownText && *m_groups.shownText)
            shown = (*m_groups.shownText)(column->DataIndex - 1, shown);
    }
    // The callbacks are held by pointer, so both the pointer and the std::function must be
    // non-empty before the call.
    if (m_groups.information && *m_groups.information)
        shown += QStringLiteral(" - ") + (*m_groups.information)(*group);
    // Example: 3 of 5 records shown gives " (3/5)"; 5 of 5 gives " (5)".
    if (m_groups.numberInGroup) {
        if (group->ShownCount == group->TotalCount)
            shown += formatted(" (%d)", {QString::number(group->ShownCount)});
        else
            shown += formatted(" (%d/%d)", {QString::number(group->ShownCount), QString::number(group->TotalCount)});
    }
    return shown;
}

QString TGridCells::paintText(int row, int gridColumn) const
{
    // Group rows are handled before the column lookup because grid column 1 of a group row may
    // also show a record column.
    if (m_rows.isDataRow(row) && m_rows[row].group)
        return gridColumn == 1 ? groupRowText(row) : QString();
    const TGridColumn *column = m_columns.at(gridColumn);
    // Record rows go through recordText; row 0 and the node column fall back to cellText.
    if (row > 0 && column)
        return recordText(row, *column);
    return cellText(row, gridColumn);
}

QString TGridCells::recordText(int row, const TGridColumn &column) const
{
    if (!m_rows.isDataRow(row) || !m_rows[row].record)
        return {};
    QString shown = TGridRowLayout::firstLine(m_rows[row].record->displayText(column.DataIndex - 1));
    // Unlike groupRowText, shownText runs here before the flag check, so the callback's result is
    // what gets compared with 1 and 0.
    if (m_groups.shownText && *m_groups.shownText)
        shown = (*m_groups.shownText)(column.DataIndex - 1, shown);
    if (column.CompareKind == SortFlag) {
        if (shown == u"1")
            return text("Oui");
        if (shown == u"0")
            return text("Non");
    }
    return shown;
}

TRowStyle TGridCells::rowStyle(int row) const
{
    if (!m_rows.isDataRow(row))
        return TRowStyle::plainDefault();
    const TGridRowLayout::Row &layout = m_rows[row];
    // Every group row takes the shared group style, which must be set whenever rows are grouped.
    if (layout.group)
        return *m_groups.style;
    if (!layout.record)
        return TRowStyle::plainDefault();
    const TGridRow &record = *layout.record;
    // A record linked to another whose style has ApplyOnLinks takes the link's style; a state
    // style with a colour other than clNone overrides either.
    TRowStyle style =
        record.Link && record.Link->UserStyle.ApplyOnLinks ? record.Link->UserStyle : record.UserStyle;
    if (record.StateStyle.Color != TColors::clNone)
        style = record.StateStyle;
    return style;
}

std::optional<TRowStyle> TGridCells::transparentSelectionStyle(int row) const
{
    if (!m_rows.isDataRow(row))
        return std::nullopt;
    const TGridRowLayout::Row &layout = m_rows[row];
    if (layout.group)
        return *m_groups.style;
    if (!layout.record)
        return std::nullopt;
    const TGridRow &record = *layout.record;
    std::optional<TRowStyle> style;
    // A record's own style counts only when Color or ColorTo differs from clWindow; nullopt means
    // the row has nothing beyond the default window colours.
    if (record.Link && record.Link->UserStyle.ApplyOnLinks)
        style = record.Link->UserStyle;
    else if (record.UserStyle.Color != TColors::clWindow || record.UserStyle.ColorTo != TColors::clWindow)
        style = record.UserStyle;
    if (record.StateStyle.Color != TColors::clNone)
        style = record.StateStyle;
    return style;
}

QString TGridCells::formatted(const char *source, const QList<QString> &args)
{
    const QString format = text(source);
    QString result;
    qsizetype next = 0;
    // Walks the translated format once, replacing each %s or %d with the next argument in turn,
    // whatever the letter. Extra specifiers stay as written and extra arguments are ignored.
    // Example: " (%d/%d)" with 3 and 5 gives " (3/5)".
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == u'%' && i + 1 < format.size() &&
            (format.at(i + 1) == u's' || format.at(i + 1) == u'd') && next < args.size()) {
            result += args.at(next++);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}
