/*
 * Owns the main window's printers and connects them to a single preview window. The constructor
 * links the list printer utlPrint to its job utlComposite, and both printers to the shared
 * high-resolution QPrinter and the prompts. It also gives each printer a ReportPreview callback
 * that opens the preview. When the preview closes, utlPrint always receives previewClosed, while
 * the sheet printer prints only if printing was asked for. printList and printSheets copy the
 * settings first, and a new preview replaces any open one.
 */
#include "tmainprint.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "tmoviedisplaylines.h"
#include "treportpreviewform.h"
#include "tuserprompts.h"

#include <QPrinter>

TMainPrint::TMainPrint(TCatalogue &catalogue, TConfiguration &settings, TUserPrompts &prompts, QWidget *window)
    : QObject(window), m_catalogue(catalogue), m_settings(settings), m_prompts(prompts), m_window(window),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // These raw pointers stay valid because the job, the printer and this object are destroyed
    // together.
    utlPrint.Composite = &utlComposite;
    utlPrint.Printer = m_printer.get();
    utlPrint.Prompts = &prompts;
    utlPrint.ReportPreview = [this](TGridReport &report) {
        // An empty report gets NoColumn, an incomplete one gets Incomplete, and any other gets
        // None; the hint travels as an int.
        const int hint = int(report.Empty()       ? TReportPreviewForm::Hint::NoColumn
                             : report.Incomplete() ? TReportPreviewForm::Hint::Incomplete
                                                   : TReportPreviewForm::Hint::None);
        openPreview(utlComposite, hint, [this](bool print) { utlPrint.previewClosed(print); });
    };
    utlCompositeReport.Printer = m_printer.get();
    utlCompositeReport.Prompts = &prompts;
    utlCompositeReport.ReportPreview = [this](TCompositeReport &sheets) {
        openPreview(sheets.composite(), int(TReportPreviewForm::Hint::None), [this](bool print) {
            if (print)
                utlCompositeReport.Print(true);
        });
    };
}

TMainPrint::~TMainPrint()
{
    // Closed is cleared before the deletion so that its callback, which uses this object, cannot
    // run during it.
    if (m_preview) {
        m_preview->Closed = nullptr;
        delete m_preview;
    }
}

void TMainPrint::applySettings()
{
    // The settings are copied again before each print, so changes made in the options reach the
    // printers.
    TListPrint::applySettings(utlPrint, m_settings);
    utlCompositeReport.Preview = m_settings.PrintPreview;
}

void TMainPrint::printList(TListKind kind)
{
    applySettings();
    TCatalogue &c = m_catalogue;
    TGrid *grid = nullptr;
    switch (kind) {
    case TListKind::Movies: grid = &c.grdMovies; break;
    case TListKind::Search: grid = &c.grdMoviesSearch; break;
    case TListKind::Artists: grid = &c.grdArtists; break;
    case TListKind::Loans: grid = &c.grdLoans; break;
    case TListKind::Borrowers: grid = &c.grdBorrowers; break;
    }
    // The header texts take the shown record count of the chosen grid together with the counts of
    // the search result and the movie list.
    const TListPrint::TTexts texts = TListPrint::texts(kind, m_settings.Header.DatabaseDescription,
                                                       grid->ShownRecordCount(), c.search.count(), c.movies.count());
    TListPrint::print(utlPrint, *grid, texts, m_settings, m_prompts);
}

void TMainPrint::printSheets(TGrid &grid)
{
    applySettings();
    // A grid that shows no records prints nothing.
    if (grid.ShownRecordCount() == 0)
        return;
    const TConfiguration &settings = m_settings;
    // The sheet lines for each movie are built with the same display helpers and settings as the
    // record panels.
    utlCompositeReport.printMovieSheets(m_catalogue.selectedMovies(grid), settings, [&settings](const TMovie &movie) {
        return TMovieSheetLines{TMovieDisplayLines::artists(movie, settings), TMovieDisplayLines::languages(movie, settings),
                                TMovieDisplayLines::subtitles(movie, settings)};
    });
}

void TMainPrint::openPreview(TReportComposite &job, int hint, const std::function<void(bool)> &closed)
{
    // An open preview is closed before the new form takes its place in m_preview.
    if (m_preview)
        m_preview->close();
    auto *form = new TReportPreviewForm(job, *m_printer, m_prompts, m_window);
    m_preview = form;
    form->OptionsRequested = [this] {
        if (showPrintingOptions)
            showPrintingOptions();
    };
    form->Closed = [this, form, closed](bool print) {
        // The window goes once its own handling is over; the print it asked for runs now.
        form->deleteLater();
        // m_preview is cleared only if it still points at this form, since a newer preview may
        // already have replaced it.
        if (m_preview == form)
            m_preview = nullptr;
        closed(print);
    };
    // The hook runs before showPages, so whatever it sets up applies to the first layout of the
    // pages.
    if (previewOpened)
        previewOpened(*form);
    form->showPages(TReportPreviewForm::Hint(hint));
}
