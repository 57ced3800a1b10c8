#pragma once
// One column page of a list print: a report that prints every row of the grid with the columns
// placed on its page number, its bands and controls named as the list printer lays them out
// (lblTitle, lblColumnN, zdsColumnN, shpColumnN, lblSummary, lblFooter...).
#include "treport.h"

class TGridReport;
class TReportLabel;
class TReportShape;

class TGridReportColumn : public TReport
{
public:
    TGridReportColumn(TGridReport &owner, int pageNumber);

    // Lays out its bands and controls from the owner's settings and placed columns.
    void build();

    int PageNumber;
    TGridReport &Owner;

private:
    void buildTitle(qreal lineHeight);
    void buildColumnHeader(qreal lineHeight);
    void buildDetail(qreal lineHeight);
    void buildSummary(qreal lineHeight);
    void buildFooter(qreal lineHeight);
    bool nextRow();

    struct TPrinted
    {
        TReportLabel *data = nullptr;
        int index = 0; // into the owner's placed columns
    };
    std::vector<TPrinted> m_printed;
    TReportLabel *m_group = nullptr;
    TReportShape *m_detailLine = nullptr;
    TReportLabel *m_footer = nullptr;
    qreal m_linesWidth = 0;
    size_t m_next = 0;
};
