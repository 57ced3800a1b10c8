// The grid view over 100 000 generated movies: painting one screen of 1024 × 768 (ungrouped, and
// grouped on the genre with a selected range in the scheme's shades), and paging through the
// first thousand screens one paint at a time, each paint timed as the user waits for it.
#include "tconfiguration.h"
#include "tgrid.h"
#include "tgridview.h"
#include "tmoviecollection.h"
#include "tmoviegenerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "twidgetbenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int movieCount = 100000;

// The movie grid with the columns a user might show, sorted on the title, shown in a view of
// 1024 × 768 whose window is exposed.
struct TMovieView
{
    explicit TMovieView(bool grouped)
    {
        TBenchMovies &bench = TBenchMovies::instance(movieCount);
        grid.setMultiSelect(true);
        for (const TColumnSpec &spec : TMovie::columnSpecs(bench.settings()))
            grid.AddColumn(spec.caption, spec.kind, spec.pictureColumn, QString(), spec.visible);
        for (const int cell : {MovieCol::Category, MovieCol::Rating, MovieCol::TheatricalYear,
                               MovieCol::Duration, MovieCol::MediaType, MovieCol::Flag1, MovieCol::Comments})
            grid.Column(cell)->Visible = true;
        grid.Column(MovieCol::Title)->SortIndex = 1;
        grid.BindRecords(&bench.movies());
        if (grouped)
            grid.groupOn(grid.Column(MovieCol::Category), false);
        grid.FillGrid(true);
        view.setGrid(&grid);
        view.resize(1024, 768);
        view.show();
        QElapsedTimer timeout;
        timeout.start();
        while (!(view.windowHandle() && view.windowHandle()->isExposed()) && timeout.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }

    TGrid grid{QStringLiteral("grdMovies")};
    TGridView view;
};

void paintScreen(benchmark::State &state, bool grouped)
{
    TMovieView movies(grouped);
    const int middle = movies.grid.rowCount() / 2;
    movies.view.setTopRow(middle);
    if (grouped) {
        for (int row = middle + 3; row < middle + 9; ++row)
            movies.grid.SetRowSelected(row, true);
    }
    for (auto _ : state)
        movies.view.viewport()->repaint();
    state.counters["rows"] = movies.grid.rowCount() - 1;
    state.counters["rows_painted"] = movies.view.visibleRowCount() + 1;
}

void BM_PaintScreen(benchmark::State &state)
{
    paintScreen(state, false);
}
BENCHMARK(BM_PaintScreen)->Unit(benchmark::kMillisecond);

void BM_PaintScreenGroupedAndSelected(benchmark::State &state)
{
    paintScreen(state, true);
}
BENCHMARK(BM_PaintScreenGroupedAndSelected)->Unit(benchmark::kMillisecond);

// Page Down pressed a thousand times: each key's paint measured alone.
void BM_PagingDown(benchmark::State &state)
{
    TMovieView movies(false);
    double longest = 0;
    double total = 0;
    int paints = 0;
    for (auto _ : state) {
        movies.view.setCurrentRow(1);
        for (int page = 0; page < 1000; ++page) {
            const int row = std::min(movies.grid.rowCount() - 1,
                                     movies.grid.currentRow() + movies.view.visibleRowCount());
            movies.view.setTopRow(movies.grid.topRow() + movies.view.visibleRowCount());
            movies.view.setCurrentRow(row);
            QElapsedTimer paint;
            paint.start();
            movies.view.viewport()->repaint();
            const double ms = paint.nsecsElapsed() / 1e6;
            longest = std::max(longest, ms);
            total += ms;
            ++paints;
        }
    }
    state.counters["paints"] = paints;
    state.counters["longest_paint_ms"] = longest;
    state.counters["mean_paint_ms"] = paints ? total / paints : 0;
}
BENCHMARK(BM_PagingDown)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
