/*
 * Prints a grid as a list: Print gathers the rows, measures and places the printable columns into
 * column pages, builds one report per column page (only the first without MultiPage), lets the
 * composite prepare them, then prints or opens the preview; previewClosed ends the run or prints
 * again with force.
 */
#include "tgridreport.h"

#include "tgrid.h"
#include "tgridreportcolumn.h"
#include "treportunits.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>

TGridReport::TGridReport() : Font(QGuiApplication::font()) {}

TGridReport::~TGridReport() = default;

bool TGridReport::Incomplete() const
{
    // Only a single-page layout can leave columns out.
    return !MultiPage && m_placedCount < m_printableCount;
}

bool TGridReport::Empty() const
{
    return m_printableCount == 0;
}

QString TGridReport::incompleteWarning()
{
    return QCoreApplication::translate(
        "TGridReport", "Impossible d'imprimer la totalité des colonnes sélectionnées dans la grille.\r\n"
                       "Modifiez les options d'impression en activant le mode multi-page et/ou en modifiant la fonte utilisée.");
}

QString TGridReport::emptyWarning()
{
    return QCoreApplication::translate(
        "TGridReport", "Une impression personnalisée a été choisie mais aucune colonne n'a été sélectionnée.\r\n"
                       "Modifiez les options de la grille en ajoutant des colonnes à imprimer ou en réactivant l'impression comme la grille.");
}

namespace {

// Measuring a text shapes it, which costs more than anything else in laying out a long list.
// A text of printable Latin-1 characters is never wider than its length at the font's widest
// advance, so a text that could not widen the column is not measured. Other texts (controls,
// tabs, characters that another font may draw) are always measured.
bool mayBeWiderThan(const QString &text, qreal width, qreal widest)
{
    // Measured when there is no usable widest advance or the length at that advance could pass the
    // width: widest 8, width 60 skips a 7-character text (56) and measures an 8-character one
    // (64).
    if (widest <= 0 || qreal(text.size()) * widest > width)
        return true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Control characters, DEL, C1 controls and anything past Latin-1 may be drawn wider or by
        // another font.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF)
            return true;
    }
    return false;
}

} // namespace

void TGridReport::gatherRows()
{
    m_rows.clear();
    const int rows = Grid->rowCount();
    // Row 0 is left out; only record rows and group rows are kept.
    m_rows.reserve(size_t(std::max(0, rows - 1)));
    for (int row = 1; row < rows; ++row) {
        if (Grid->RecordAt(row) || Grid->IsGroupRow(row))
            m_rows.push_back(row);
    }
}

void TGridReport::placeColumns(qreal bandWidth)
{
    m_columns.clear();
    const QFont font = TReportUnits::pixelFont(Font);
    QFont captionFont = font;
    captionFont.setItalic(true);
    const QFontMetricsF data(font);
    const QFontMetricsF captions(captionFont);
    const qreal widest = data.maxWidth();
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        const TGridColumn *column = Grid->Column(i);
        // With CustomPrint the Printable flag decides, otherwise Visible, and only for available
        // columns.
        const bool printable = column->Available && (Grid->CustomPrint ? column->Printable : column->Visible);
        if (!printable)
            continue;
        // The width starts at the italic caption and grows to the widest record text; rows without
        // a record are not measured.
        qreal width = captions.horizontalAdvance(column->Caption);
        for (const int row : m_rows) {
            if (!Grid->RecordAt(row))
                continue;
            const QString text = Grid->recordText(row, *column);
            if (!mayBeWiderThan(text, width, widest))
                continue;
            width = std::max(width, data.horizontalAdvance(text));
        }
        width = std::ceil(width);
        // ColumnSize, when set, caps the width and never widens it.
        if (ColumnSize > 0 && ColumnSize < width)
            width = ColumnSize;
        m_columns.push_back({column, 0, width, 1});
    }
    m_printableCount = int(m_columns.size());

    qreal left = 0;
    int page = 1;
    for (TPlacedColumn &placed : m_columns) {
        // A column passing the band's edge starts a new column page unless it is first on its
        // page, so an over-wide column gets a page to itself. Gaps are 10: widths 300 and 250 in a
        // 500 band put the second on page 2 at left 0.
        if (left > 0 && left + placed.width > bandWidth) {
            ++page;
            left = 0;
        }
        placed.left = left;
        placed.page = page;
        left += placed.width + 10;
    }
    m_columnPageCount = m_columns.empty() ? 1 : m_columns.back().page;
    m_placedCount = MultiPage ? m_printableCount
                              : int(std::count_if(m_columns.begin(), m_columns.end(),
                                                  [](const TPlacedColumn &c) { return c.page == 1; }));
}

TGridReport::Outcome TGridReport::Print(bool force)
{
    if (!Grid || !Composite || Grid->RecordCount() == 0 || Grid->ShownRecordCount() == 0)
        return Outcome::Nothing;
    m_busy = true;
    Composite->Reports.clear();
    m_pages.clear();
    Composite->OnAddReports = [this](TReportComposite &composite) {
        for (const auto &page : m_pages)
            composite.Reports.append(page.get());
    };
    Composite->PaperSize = PaperSize;
    Composite->Orientation = Orientation;

    gatherRows();
    auto first = std::make_unique<TGridReportColumn>(*this, 1);
    first->PageLayout.setPageSize(PaperSize);
    first->PageLayout.setOrientation(Orientation);
    // The layout is set before measuring, as this band width decides where column pages break.
    placeColumns(first->bandWidth());
    m_pages.push_back(std::move(first));
    if (MultiPage) {
        for (int page = 2; page <= m_columnPageCount; ++page)
            m_pages.push_back(std::make_unique<TGridReportColumn>(*this, page));
    }
    for (const auto &page : m_pages)
        page->build();
    // prepare calls the OnAddReports set above, which hands over every built page.
    m_pageCount = Composite->prepare();

    if (!Preview || force || !ReportPreview) {
        bool printed = false;
        QString error;
        if (Printer)
            printed = Composite->print(*Printer, &error);
        else
            error = QCoreApplication::translate("TGridReport", "Aucune imprimante n'est disponible.");
        if (!printed && Prompts)
            Prompts->tell(TPromptKind::Error, error);
        // m_busy stays set while previewing; previewClosed clears it.
        m_busy = false;
        return printed ? Outcome::Printed : Outcome::Failed;
    }
    ReportPreview(*this);
    return Outcome::Previewing;
}

TGridReport::Outcome TGridReport::previewClosed(bool print)
{
    m_busy = false;
    if (!print)
        return Outcome::Nothing;
    // m_printFromPreview is set only during the forced print started from the preview.
    m_printFromPreview = true;
    const Outcome outcome = Print(true);
    m_printFromPreview = false;
    return outcome;
}
