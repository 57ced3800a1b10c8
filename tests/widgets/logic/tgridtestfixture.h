#pragma once
// A grid named grdLoans showing a small list of text records, with helpers that read back what
// the grid displays; the same grid of eight titles sorted, for the selection, and a recording
// picture view.
#include "tgrid.h"
#include "tgridrow.h"
#include "trecordcollection.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

inline QStringList texts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result << u8(text);
    return result;
}

// A record of as many cells as given.
class TTestRow : public TGridRow
{
public:
    explicit TTestRow(const QStringList &cells) : TGridRow(int(cells.size())) { Cells = cells; }
    QString HintText() const override { return {}; }
};

class GridTest : public testing::Test
{
protected:
    TGrid grid{QStringLiteral("grdLoans")};
    TRecordCollection<TTestRow> records;

    void SetUp() override { grid.setMultiSelect(true); }

    // One column per caption, of the kind given.
    void declare(std::initializer_list<const char *> captions, TSortKind kind = SortText)
    {
        for (const char *caption : captions)
            grid.AddColumn(u8(caption), kind, false);
    }
    TGridColumn *column(const char *caption) const
    {
        for (int i = 0; i < grid.ColumnCount(); ++i) {
            if (grid.Column(i)->Caption == u8(caption))
                return grid.Column(i);
        }
        ADD_FAILURE() << "no column " << caption;
        return nullptr;
    }
    TTestRow *add(std::initializer_list<const char *> cells, bool visible = true)
    {
        TTestRow *row = records.add(std::make_unique<TTestRow>(texts(cells)));
        row->Visible = visible;
        return row;
    }
    void fill()
    {
        QString error;
        ASSERT_TRUE(grid.BindRecords(&records, &error)) << error.toStdString();
        ASSERT_TRUE(grid.FillGrid(true, &error)) << error.toStdString();
    }
    // A refill as the collections do it after a change of records or filter.
    void refill()
    {
        grid.ClearSelection();
        grid.ResetGroups(true);
        ASSERT_TRUE(grid.FillGrid(true));
    }
    // The painted texts of one grid column from row 1 down.
    QStringList shown(int gridColumn) const
    {
        QStringList result;
        for (int row = 1; row < grid.rowCount(); ++row)
            result << grid.paintText(row, gridColumn);
        return result;
    }
    // The cell of every record in the order the grid put the list in.
    QStringList listOrder(int cell = 0) const
    {
        QStringList result;
        for (int i = 0; i < records.rowCount(); ++i)
            result << records.rowAt(i)->cell(cell);
        return result;
    }
    QList<int> selection() const { return grid.selection(); }
};

// The picture view beside a grid, recording what the grid asks of it.
class TRecordingCompanion : public TGridCompanion
{
public:
    bool updating = false;
    QList<TGridRow *> selected;
    int rebuilds = 0;
    bool isUpdating() const override { return updating; }
    void clearPictureSelection() override { selected.clear(); }
    void addPictureSelection(TGridRow *record) override { selected.append(record); }
    void repaintPictures() override {}
    void rebuildPictures() override { ++rebuilds; }
};

class GridSelectionTest : public GridTest
{
protected:
    int rowSelectedCount = 0;

    void SetUp() override
    {
        GridTest::SetUp();
        declare({"Titre"});
        for (const char *title : {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"})
            add({title});
        column("Titre")->SortIndex = 1;
        fill();
        QObject::connect(&grid, &TGrid::rowSelected, [this] { ++rowSelectedCount; });
    }
    // A click as the toolkit reports it: press (the toolkit makes the row current), release.
    void click(int row, bool ctrl = false, bool shift = false)
    {
        grid.mouseDown(row, ctrl, shift);
        grid.setCurrentRow(row);
        grid.mouseUp(row, ctrl, shift);
    }
};
