/*
 * Builds and feeds one column page of a list print. build() reads the owner's settings and placed
 * columns, adds the title, column header, detail, summary and footer bands, and hooks BeforeStart
 * and NeedData so that each run starts at the first of the owner's gathered rows. nextRow then
 * fills the detail band once per row. Every placed column gets a caption, a data label and a line
 * on every column page, but only those placed on this page are enabled, so control names match
 * across pages.
 */
#include "tgridreportcolumn.h"

#include "tgrid.h"
#include "tgridreport.h"
#include "treportlabel.h"
#include "treportshape.h"
#include "treportunits.h"

#include <QCoreApplication>
#include <cmath>

// Page size and orientation are copied from the owner when the page is created; later changes to
// the owner do not reach it.
TGridReportColumn::TGridReportColumn(TGridReport &owner, int pageNumber) : PageNumber(pageNumber), Owner(owner)
{
    PageLayout.setPageSize(owner.PaperSize);
    PageLayout.setOrientation(owner.Orientation);
}

void TGridReportColumn::build()
{
    const qreal h = TReportUnits::lineHeight(Owner.Font);
    // m_linesWidth spans this page's columns, each counted with a 10-pixel gap: widths 100 and 60
    // give 180. The horizontal rules run from -4 to m_linesWidth + 4.
    m_linesWidth = 0;
    for (const TGridReport::TPlacedColumn &placed : Owner.m_columns) {
        if (placed.page == PageNumber)
            m_linesWidth += placed.width + 10;
    }
    // Only the first column page carries the title.
    if (PageNumber == 1 && Owner.BandTitle)
        buildTitle(h);
    if (Owner.BandColumnHeader)
        buildColumnHeader(h);
    buildDetail(h);
    // The summary closes the list: it prints after the last column page printed only.
    if (Owner.BandSummary && PageNumber == (Owner.MultiPage ? Owner.columnPageCount() : 1))
        buildSummary(h);
    if (Owner.BandFooter)
        buildFooter(h);
    // Restarting at row 0 lets each run print every row from the first.
    BeforeStart = [this] { m_next = 0; };
    NeedData = [this] { return nextRow(); };
}

void TGridReportColumn::buildTitle(qreal)
{
    TReportBand *band = addBand(TBandKind::Title, QStringLiteral("bandTitle"));
    auto *title = band->add<TReportLabel>(QStringLiteral("lblTitle"));
    title->Font = Owner.Font;
    title->Font.setBold(true);
    title->Font.setPointSizeF(Owner.Font.pointSizeF() + 2);
    title->Caption = Owner.Title;
    title->fitToCaption();
    // Centred horizontally and 15 below the band top: in a band 700 wide, a title 200 wide starts
    // at 250. The band height leaves 15 below it too.
    title->Rect.moveTo(std::round((bandWidth() - title->Rect.width()) / 2), 15);
    title->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    band->Height = title->Rect.height() + 30;
}

void TGridReportColumn::buildColumnHeader(qreal h)
{
    TReportBand *band = addBand(TBandKind::ColumnHeader, QStringLiteral("bandColumnHeader"));
    band->Height = h + 6;
    const bool anyLines = Owner.VerticalLines || Owner.HorizontalLines || Owner.ExternalLines;
    // The header's bottom rule, 2 thick, is drawn whenever any kind of line is on.
    auto *bottom = band->add<TReportShape>(QStringLiteral("shpColumnHeader"), TReportShape::Kind::HorizontalLine);
    bottom->Rect = QRectF(-4, band->Height - 2, m_linesWidth + 8, 2);
    bottom->Enabled = anyLines;
    // With external lines, the frame starts 6 above the band where the top rule lies, and the
    // vertical lines reach up to it.
    const qreal top = Owner.ExternalLines ? -6 : 0;
    if (Owner.ExternalLines) {
        auto *line = band->add<TReportShape>(QStringLiteral("shpHeaderTop"), TReportShape::Kind::HorizontalLine);
        line->Rect = QRectF(-4, -6, m_linesWidth + 8, 1);
        auto *last = band->add<TReportShape>(QStringLiteral("shpHeaderLast"), TReportShape::Kind::VerticalLine);
        last->Rect = QRectF(m_linesWidth + 4, top, 1, band->Height - top);
    }
    QFont captionFont = Owner.Font;
    captionFont.setItalic(true);
    for (const TGridReport::TPlacedColumn &placed : Owner.m_columns) {
        const int index = placed.column->DataIndex;
        auto *caption = band->add<TReportLabel>(QStringLiteral("lblColumn%1").arg(index));
        caption->Font = captionFont;
        caption->Caption = placed.column->Caption;
        const qreal captionWidth = std::ceil(TReportUnits::textWidth(captionFont, caption->Caption));
        // A caption narrower than its column is centred: a width of 100 and a caption of 40 put it
        // at left + 30. A wider caption starts at the column's left with the column's width + 5.
        if (captionWidth < placed.width)
            caption->Rect = QRectF(placed.left + std::round((placed.width - captionWidth) / 2), 3, captionWidth + 5, h);
        else
            caption->Rect = QRectF(placed.left, 3, placed.width + 5, h);
        caption->Enabled = placed.page == PageNumber;
        if (Owner.VerticalLines || Owner.ExternalLines) {
            auto *line = band->add<TReportShape>(QStringLiteral("shpColumn%1").arg(index), TReportShape::Kind::VerticalLine);
            line->Rect = QRectF(placed.left - 5, top, 1, band->Height - top);
            // A line sits 5 left of its column. At left 0 it is part of the outer frame and
            // follows ExternalLines; elsewhere it follows VerticalLines.
            line->Enabled = placed.page == PageNumber
                            && ((Owner.VerticalLines && placed.left > 0) || (Owner.ExternalLines && placed.left == 0));
        }
    }
}

void TGridReportColumn::buildDetail(qreal h)
{
    TReportBand *band = addBand(TBandKind::Detail, QStringLiteral("bandDetail"));
    band->Height = h + 6;
    m_detailLine = band->add<TReportShape>(QStringLiteral("shpDetail"), TReportShape::Kind::HorizontalLine);
    m_detailLine->Rect = QRectF(-4, band->Height - 1, m_linesWidth + 8, 1);
    if (Owner.ExternalLines) {
        auto *last = band->add<TReportShape>(QStringLiteral("shpDetailLast"), TReportShape::Kind::VerticalLine);
        last->Rect = QRectF(m_linesWidth + 4, 0, 1, band->Height);
    }
    // m_printed keeps only this page's data labels, with their index into the owner's placed
    // columns, so nextRow fills just those.
    m_printed.clear();
    for (size_t i = 0; i < Owner.m_columns.size(); ++i) {
        const TGridReport::TPlacedColumn &placed = Owner.m_columns[i];
        const int index = placed.column->DataIndex;
        auto *data = band->add<TReportLabel>(QStringLiteral("zdsColumn%1").arg(index));
        data->Font = Owner.Font;
        data->Rect = QRectF(placed.left, 3, placed.width + 5, h);
        data->Enabled = placed.page == PageNumber;
        if (data->Enabled)
            m_printed.push_back({data, int(i)});
        if (Owner.VerticalLines || Owner.ExternalLines) {
            auto *line = band->add<TReportShape>(QStringLiteral("shpColumn%1").arg(index), TReportShape::Kind::VerticalLine);
            line->Rect = QRectF(placed.left - 5, 0, 1, band->Height);
            line->Enabled = placed.page == PageNumber
                            && ((Owner.VerticalLines && placed.left > 0) || (Owner.ExternalLines && placed.left == 0));
        }
    }
    // A group row prints its group's text across the page's columns.
    m_group = band->add<TReportLabel>(QStringLiteral("lblGroup"));
    m_group->Font = Owner.Font;
    m_group->Font.setBold(true);
    // The group label spans the page's columns less the last gap, plus 5: an m_linesWidth of 180
    // gives 175. It is never narrower than 5.
    m_group->Rect = QRectF(0, 3, std::max<qreal>(m_linesWidth - 10, 0) + 5, h);
    m_group->Enabled = false;
}

void TGridReportColumn::buildSummary(qreal h)
{
    TReportBand *band = addBand(TBandKind::Summary, QStringLiteral("bandSummary"));
    band->Height = h + 35;
    auto *summary = band->add<TReportLabel>(QStringLiteral("lblSummary"));
    summary->Font = Owner.Font;
    summary->Caption = Owner.Summary;
    summary->fitToCaption();
    // The band is h + 35 high, so the summary sits at x 20 and y 30.
    summary->Rect.moveTo(20, band->Height - (h + 5));
}

void TGridReportColumn::buildFooter(qreal h)
{
    TReportBand *band = addBand(TBandKind::PageFooter, QStringLiteral("bandFooter"));
    band->Height = h + 15;
    m_footer = band->add<TReportLabel>(QStringLiteral("lblFooter"));
    m_footer->Font = Owner.Font;
    m_footer->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    m_footer->Rect = QRectF(0, 5, bandWidth(), h);
    band->BeforePrint = [this](TReportBand &) {
        // The total shown is at least the current page, so a smaller count such as 0 still reads
        // Page 3/3 on page 3.
        m_footer->Caption = QCoreApplication::translate("TGridReport", "Page %1/%2")
                                .arg(pageNumber())
                                .arg(std::max(Owner.pageCount(), pageNumber()));
        return true;
    };
}

bool TGridReportColumn::nextRow()
{
    const std::vector<int> &rows = Owner.m_rows;
    // Returns false once every gathered row has been handed out; with no rows it returns false at
    // once.
    if (m_next >= rows.size())
        return false;
    const int row = rows[m_next++];
    const TGrid &grid = *Owner.Grid;
    const bool groupRow = grid.IsGroupRow(row);
    m_group->Enabled = groupRow;
    // A group row hides the column labels and shows the grid's paint text for column 1; a record
    // row does the reverse.
    if (groupRow)
        m_group->Caption = grid.paintText(row, 1);
    for (const TPrinted &printed : m_printed) {
        printed.data->Enabled = !groupRow;
        if (!groupRow)
            printed.data->Caption = grid.recordText(row, *Owner.m_columns[size_t(printed.index)].column);
    }
    const bool last = m_next >= rows.size();
    // The last row's bottom rule belongs to the frame and follows ExternalLines; the other rows
    // follow HorizontalLines.
    m_detailLine->Enabled = last ? Owner.ExternalLines : Owner.HorizontalLines;
    return true;
}
