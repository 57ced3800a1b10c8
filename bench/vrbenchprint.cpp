// Printing a list of 10 000 generated movies (VR_BENCH_PRINT_MOVIES to choose another number)
// with 8 columns through the real main window (offscreen): "Base des films..." prepares the list
// (column widths from every row, the column pages, the page count) and opens the preview, which
// shows the first page, then lays out the others. The time of the command, and when the first
// page showed, are reported, each beside a rewrite of the same movie file timed in the run.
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

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

int movieCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("VR_BENCH_PRINT_MOVIES", &ok);
    return ok && count > 0 ? count : 10000;
}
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
    // The best wall time of a rewrite of the movie file (read into a new collection, written to
    // a new file), the reference the printing is compared with.
    double rewriteSeconds() const { return m_rewriteSeconds; }

private:
    QTemporaryDir m_dir;
    TConfiguration m_settings;
    std::unique_ptr<TMain> m_window;
    double m_rewriteSeconds = 0;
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
        TMovieGenerator(1).fill(movies, movieCount());
        TConsolePrompts prompts;
        TMovieFile(m_settings, prompts).write(movies, path, false, false);
    }
    for (int run = 0; run < 2; ++run) {
        TConsolePrompts prompts;
        const auto start = std::chrono::steady_clock::now();
        TConfiguration fileSettings;
        TMovieCollection movies;
        movies.Settings = &fileSettings;
        TMovieFile(m_settings, prompts).read(movies, path, {});
        TMovieFile(m_settings, prompts).write(movies, m_dir.filePath(QStringLiteral("Rewritten.FIL")), false, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (m_rewriteSeconds == 0 || seconds < m_rewriteSeconds)
            m_rewriteSeconds = seconds;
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
    double firstPages = 0, commands = 0, bestFirstPage = 0;
    int pages = 0;
    for (auto _ : state) {
        firstPage = 0;
        clock.start();
        command->trigger();
        state.PauseTiming();
        commands += clock.nsecsElapsed() / 1e9;
        firstPages += firstPage;
        if (bestFirstPage == 0 || firstPage < bestFirstPage)
            bestFirstPage = firstPage;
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
    const double rewrite = TBenchWindow::instance().rewriteSeconds();
    const double commandSeconds = commands / double(state.iterations());
    state.counters["rewrite_s"] = rewrite;
    state.counters["ratio"] = commandSeconds / rewrite;
    std::printf("PreviewMovieList on %d movies: first page after %.0f ms (best %.0f ms), every page laid out after "
                "%.0f ms, %.2f x a rewrite of %.0f ms\n",
                movieCount(), 1000 * firstPages / double(state.iterations()), 1000 * bestFirstPage, 1000 * commandSeconds,
                commandSeconds / rewrite, 1000 * rewrite);
}
BENCHMARK(PreviewMovieList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(
        argc, argv, [] { TBenchWindow::holder() = std::make_unique<TBenchWindow>(); },
        [] { TBenchWindow::holder().reset(); });
}
