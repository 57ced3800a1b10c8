#pragma once
// The printer of movie sheets: the sheets added to it (owned) print as one job, each from a new
// page, or are previewed first through ReportPreview.
#include "tmoviereport.h"
#include "treportcomposite.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class TConfiguration;
class TGrid;
class TUserPrompts;

class TCompositeReport
{
public:
    TCompositeReport();
    ~TCompositeReport();
    TCompositeReport(const TCompositeReport &) = delete;
    TCompositeReport &operator=(const TCompositeReport &) = delete;

    bool Preview = true;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QPageSize PaperSize{QPageSize::A4};
    // Called to show a preview of the prepared job; "Imprimer" there calls Print(true).
    std::function<void(TCompositeReport &)> ReportPreview;
    // Where a print without preview goes, and who hears of its errors.
    QPagedPaintDevice *Printer = nullptr;
    TUserPrompts *Prompts = nullptr;

    // Forgets (and frees) every sheet.
    void Clear();
    // Adds a sheet, owned from then on.
    void Add(std::unique_ptr<TMovieReport> sheet);
    int count() const { return int(m_sheets.size()); }
    TMovieReport *sheet(int i) const { return m_sheets.at(size_t(i)).get(); }

    enum class Outcome { Nothing, Printed, Previewing, Failed };
    Outcome Print(bool force = false);
    TReportComposite &composite() { return m_composite; }
    int pageCount() const { return m_composite.pageCount(); }

    // The sheet command: one sheet per movie, in order (nothing without movies), then printed or
    // previewed. linesOf gives the cast, language and subtitle lines of a movie.
    Outcome printMovieSheets(const QList<TMovie *> &movies, const TConfiguration &settings,
                             const std::function<TMovieSheetLines(const TMovie &)> &linesOf);

private:
    std::vector<std::unique_ptr<TMovieReport>> m_sheets;
    TReportComposite m_composite;
};
