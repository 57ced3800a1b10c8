#pragma once
// A grid of text records printed by the list printer to a PDF file in a temporary folder, and
// the comparison of a rendered page with a reference picture of tests/fixtures.
#include "tgrid.h"
#include "tgridreport.h"
#include "tgridrow.h"
#include "trecordcollection.h"

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class TPrintTestRow : public TGridRow
{
public:
    explicit TPrintTestRow(const QStringList &cells) : TGridRow(int(cells.size())) { Cells = cells; }
    QString HintText() const override { return {}; }
};

class PrintTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    TGrid grid{QStringLiteral("grdLoans")};
    TRecordCollection<TPrintTestRow> records;
    TReportComposite composite;
    TGridReport report;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        report.Composite = &composite;
        report.Grid = &grid;
        report.Preview = false;
        report.Orientation = QPageLayout::Portrait;
        report.Font = QFont(QStringLiteral("DejaVu Sans"), 10);
    }
    void TearDown() override { grid.BindRecords(nullptr); }

    void columns(const QStringList &captions)
    {
        for (const QString &caption : captions)
            grid.AddColumn(caption, SortText, false);
        grid.BuildHeader();
    }
    TPrintTestRow *add(const QStringList &cells)
    {
        return records.add(std::make_unique<TPrintTestRow>(cells));
    }
    void fill()
    {
        QString error;
        ASSERT_TRUE(grid.BindRecords(&records, &error)) << error.toStdString();
        ASSERT_TRUE(grid.FillGrid(true, &error)) << error.toStdString();
    }
    QString pdfPath(const QString &name = QStringLiteral("list.pdf")) const { return dir.filePath(name); }
    // Prints without preview into the PDF file; the outcome.
    TGridReport::Outcome printTo(const QString &pdf, bool force = false)
    {
        QPdfWriter writer(pdf);
        report.Printer = &writer;
        const TGridReport::Outcome outcome = report.Print(force);
        report.Printer = nullptr;
        return outcome;
    }
};

// The share of the inked pixels (dark in either picture) whose grey differs by more than 64
// between two pictures of the same size; 1 when the sizes differ.
double differingPixels(const QImage &a, const QImage &b);
// Compares a PDF page with the reference picture tests/fixtures/NAME rendered at `dpi`; with
// VR_UPDATE_PRINT_REFERENCES=1 in the environment the reference is written instead.
void expectPageLooksLike(const QString &pdf, int page, const QString &referenceName, int dpi = 50);
