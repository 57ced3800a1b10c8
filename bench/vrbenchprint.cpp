// Printing a list of 10 000 generated movies with 8 columns through the real main window
// (offscreen): "Base des films..." prepares the list (column widths from every row, the column
// pages, the page count) and opens the preview, which shows the first page, then lays out the
// others. The time of the command, and when the first page showed, are reported.
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tmain.h"
#include "tmainprint.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tmoviegenerator.h"
#include "treportpreviewform.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "twidgetbenchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int movieCount = 10000;
constexpr int printedColumns = 8;

class TBenchWindow
{
public:
    static std::unique_ptr<TBenchWindow> &holder()
    {
        static std::unique_ptr<TBenchWindow> window;
        return window;
    }
    static TBenchWindow &instance() { return *holder(); }
    TBenchWindow();

    TMain &main() { return *m_window; }

private:
    QTemporaryDir m_dir;
    TConfiguration m_settings;
    std::unique_ptr<TMain> m_window;
};

TBenchWindow::TBenchWindow()
{
    m_settings.setUpProgram(m_dir.path());
    m_settings.settingsFile = m_dir.filePath(QStringLiteral("Vidorama.ini"));
    m_settings.PrintPreview = true;
    m_settings.PrintMultiPage = true;
    m_settings.Portrait = false;
    const QString path = m_dir.filePath(QStringLiteral("Films.FIL"));
    {
        TConfiguration fileSettings;
        TMovieGenerator::fillHeader(fileSettings.Header);
        TMovieCollection movies;
        movies.Settings = &fileSettings;
        TMovieGenerator(1).fill(movies, movieCount);
        TConsolePrompts prompts;
        TMovieFile(m_settings, prompts).write(movies, path, false, false);
    }
    m_window = std::make_unique<TMain>(m_settings);
    m_window->resize(1200, 800);
    m_window->show();
    m_window->loadDatabases(path);
    // Eight columns shown, and printed as the grid shows them: director, title, original title,
    // rating, category, medium, nationality, theatrical year.
    TGrid &grid = m_window->catalogue().grdMovies;
    const int shown[] = {MovieCol::Director, MovieCol::Title, MovieCol::OriginalTitle, MovieCol::Rating,
                         MovieCol::Category, MovieCol::MediaType, MovieCol::Nationality, MovieCol::TheatricalYear};
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        TGridColumn *column = grid.Column(i);
        column->Visible = std::find(std::begin(shown), std::end(shown), column->DataIndex - 1) != std::end(shown);
    }
    grid.BuildHeader();
    grid.FillGrid();
    QApplication::processEvents();
}

void PreviewMovieList(benchmark::State &state)
{
    TMain &window = TBenchWindow::instance().main();
    TMainPrint &printing = window.printing();
    QAction *command = window.action(QStringLiteral("actFilePrintMovie"));
    QElapsedTimer clock;
    double firstPage = 0;
    printing.previewOpened = [&](TReportPreviewForm &form) {
        QObject::connect(&form, &TReportPreviewForm::pageShown, &form, [&](int page) {
            if (page == 1 && firstPage == 0)
                firstPage = clock.nsecsElapsed() / 1e9;
        });
    };
    double firstPages = 0;
    int pages = 0;
    for (auto _ : state) {
        firstPage = 0;
        clock.start();
        command->trigger();
        state.PauseTiming();
        firstPages += firstPage;
        TReportPreviewForm *preview = printing.preview();
        if (!preview) {
            state.SkipWithError("no preview");
            break;
        }
        pages = preview->pageCount();
        preview->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["columns"] = double(printing.utlPrint.placedColumns().size());
    state.counters["first_page_s"] = firstPages / double(state.iterations());
}
BENCHMARK(PreviewMovieList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(
        argc, argv, [] { TBenchWindow::holder() = std::make_unique<TBenchWindow>(); },
        [] { TBenchWindow::holder().reset(); });
}
