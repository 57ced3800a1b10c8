/*
 * Owns the movie sheets and hands them to a composite job, which asks for them through
 * OnAddReports at prepare; Print lays the job out, then either hands it to ReportPreview or prints
 * it on Printer, telling Prompts of a failure.
 */
#include "tcompositereport.h"

#include "tuserprompts.h"

#include <QCoreApplication>

TCompositeReport::TCompositeReport()
{
    m_composite.OnAddReports = [this](TReportComposite &composite) {
        for (const auto &sheet : m_sheets)
            composite.Reports.append(sheet.get());
    };
}

TCompositeReport::~TCompositeReport() = default;

void TCompositeReport::Clear()
{
    // The composite's raw pointers go first, before the sheets they point to are freed.
    m_composite.Reports.clear();
    m_sheets.clear();
}

void TCompositeReport::Add(std::unique_ptr<TMovieReport> sheet)
{
    m_sheets.push_back(std::move(sheet));
}

TCompositeReport::Outcome TCompositeReport::Print(bool force)
{
    if (m_sheets.empty())
        return Outcome::Nothing;
    m_composite.PaperSize = PaperSize;
    m_composite.Orientation = Orientation;
    m_composite.prepare();
    // The preview shows only when a preview handler exists and force is off.
    if (Preview && !force && ReportPreview) {
        ReportPreview(*this);
        return Outcome::Previewing;
    }
    QString error;
    bool printed = false;
    if (Printer)
        printed = m_composite.print(*Printer, &error);
    else
        error = QCoreApplication::translate("TGridReport", "Aucune imprimante n'est disponible.");
    if (!printed && Prompts)
        Prompts->tell(TPromptKind::Error, error);
    return printed ? Outcome::Printed : Outcome::Failed;
}

TCompositeReport::Outcome TCompositeReport::printMovieSheets(const QList<TMovie *> &movies, const TConfiguration &settings,
                                                             const std::function<TMovieSheetLines(const TMovie &)> &linesOf)
{
    if (movies.isEmpty())
        return Outcome::Nothing;
    Clear();
    for (const TMovie *movie : movies) {
        auto sheet = std::make_unique<TMovieReport>(settings);
        // Each movie is dereferenced, so the list must hold no null pointers.
        sheet->setMovie(*movie, linesOf(*movie));
        Add(std::move(sheet));
    }
    return Print(false);
}
