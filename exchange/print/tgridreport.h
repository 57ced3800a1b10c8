#pragma once
// The list printer: prints the rows a grid shows as a table of its printable columns, sized from
// their contents. Columns that do not fit across the paper go on further column pages (each a
// report of its own, TGridReportColumn, printing every row again) when MultiPage is on; without
// it the list is Incomplete and prints the columns of the first column page. The column pages
// are printed as one job by the composite, or previewed through ReportPreview.
#include "treportcomposite.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class TGrid;
class TGridColumn;
class TGridReportColumn;
class TUserPrompts;

class TGridReport
{
public:
    TGridReport();
    ~TGridReport();
    TGridReport(const TGridReport &) = delete;
    TGridReport &operator=(const TGridReport &) = delete;

    bool BandTitle = true;
    bool BandColumnHeader = true;
    bool BandSummary = true;
    bool BandFooter = true;
    bool VerticalLines = true;
    bool HorizontalLines = true;
    bool ExternalLines = true;
    bool MultiPage = true;
    bool Preview = true;
    QPageLayout::Orientation Orientation = QPageLayout::Landscape;
    QPageSize PaperSize{QPageSize::A4};
    QString Title = QStringLiteral("< a title >");
    QString Summary = QStringLiteral("< a summary >");
    QFont Font;
    TGrid *Grid = nullptr;
    // The job; it refers to this printer's column pages until the next print.
    TReportComposite *Composite = nullptr;
    // Called to show a preview of the prepared job; the preview ends with previewClosed.
    std::function<void(TGridReport &)> ReportPreview;
    // Maximum column width in pixels; 0 for none.
    int ColumnSize = 0;
    // Some printable columns did not fit and MultiPage is off.
    bool Incomplete() const;
    // The grid has no printable column.
    bool Empty() const;
    // The warnings shown for an incomplete list and for a list without printable column.
    static QString incompleteWarning();
    static QString emptyWarning();

    // Where a print without preview goes (a printer or a PDF writer), and who hears of its errors.
    QPagedPaintDevice *Printer = nullptr;
    TUserPrompts *Prompts = nullptr;

    enum class Outcome { Nothing, Printed, Previewing, Failed };
    // Builds the column pages, then prints them (Preview off, or force) or shows the preview.
    Outcome Print(bool force = false);
    // A list print is being prepared, printed or previewed: another one does nothing meanwhile.
    bool busy() const { return m_busy; }
    // The preview closed; with print, the user chose to print from it (the printer settings are
    // on the composite), and the job is printed.
    Outcome previewClosed(bool print);
    // True while the print requested from the preview runs.
    bool printingFromPreview() const { return m_printFromPreview; }

    // The last job: its column pages, total page count and the columns placed.
    struct TPlacedColumn
    {
        const TGridColumn *column = nullptr;
        qreal left = 0;
        qreal width = 0;
        int page = 1;
    };
    const std::vector<TPlacedColumn> &placedColumns() const { return m_columns; }
    int columnPageCount() const { return m_columnPageCount; }
    int pageCount() const { return m_pageCount; }
    const std::vector<std::unique_ptr<TGridReportColumn>> &columnPages() const { return m_pages; }

private:
    friend class TGridReportColumn;
    void placeColumns(qreal bandWidth);
    // The rows printed, in display order (record rows and group rows the grid shows).
    void gatherRows();

    std::vector<std::unique_ptr<TGridReportColumn>> m_pages;
    std::vector<TPlacedColumn> m_columns;
    std::vector<int> m_rows;
    int m_printableCount = 0;
    int m_placedCount = 0;
    int m_columnPageCount = 0;
    int m_pageCount = 0;
    bool m_printFromPreview = false;
    bool m_busy = false;
};
