// The picture view: laying out 100 000 tiles, and the thumbnails of a first screen of JPEG covers
// of 500 × 700 pixels (1 000 covers generated once per run into a temporary folder). Times are
// wall-clock times: thumbnails are built by worker threads.
#include "tgrid.h"
#include "tgridcache.h"
#include "tgridpicture.h"
#include "tgridrow.h"
#include "trecordcollection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include "twidgetbenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

class TCoverRecord : public TGridRow
{
public:
    TCoverRecord(const QString &title, const QString &picture) : TGridRow(2) { Cells = {title, picture}; }
    QString HintText() const override { return cell(0); }
};

// A grid of records sorted on their titles, their second cell a picture path.
struct TCoverGrid
{
    explicit TCoverGrid(const QStringList &pictures, int count)
    {
        TGridColumn *title = grid.AddColumn(QStringLiteral("Titre"), SortText, false);
        title->SortIndex = 1;
        grid.AddColumn(QStringLiteral("Image"), SortText, true);
        grid.BuildHeader();
        grid.setMultiSelect(true);
        records.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QString path = pictures.isEmpty() ? QString() : pictures.at(i % pictures.size());
            records.add(std::make_unique<TCoverRecord>(
                QStringLiteral("Film %1").arg(i, 6, 10, QLatin1Char('0')), path));
        }
        grid.BindRecords(&records);
        grid.FillGrid(true);
    }

    TGrid grid{QStringLiteral("grdMovies")};
    TRecordCollection<TCoverRecord> records;
};

// 1 000 covers of 500 × 700 pixels, each with a gradient and a number so that no two are alike.
class TCovers
{
public:
    static TCovers &instance()
    {
        static TCovers covers;
        return covers;
    }
    const QStringList &paths() const { return m_paths; }

private:
    TCovers()
    {
        for (int i = 0; i < 1000; ++i) {
            QImage cover(500, 700, QImage::Format_RGB32);
            QPainter painter(&cover);
            QLinearGradient gradient(0, 0, 500, 700);
            gradient.setColorAt(0, QColor::fromHsv(i * 37 % 360, 200, 230));
            gradient.setColorAt(1, QColor::fromHsv(i * 53 % 360, 255, 90));
            painter.fillRect(cover.rect(), gradient);
            painter.setPen(Qt::white);
            painter.setFont(QFont(QStringLiteral("Sans"), 60));
            painter.drawText(cover.rect(), Qt::AlignCenter, QString::number(i));
            painter.end();
            const QString path =
                m_dir.filePath(QStringLiteral("cover%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            cover.save(path, "JPEG", 85);
            m_paths << path;
        }
    }

    QTemporaryDir m_dir;
    QStringList m_paths;
};

void setUpView(TGridPicture &view, TGrid &grid, QSize size)
{
    view.setPictureSize(100);
    view.setRatio(1.38);
    view.setPictureMargin(4);
    view.setMultiSelect(true);
    view.setNoPicture(TGridPicture::defaultNoPicture());
    view.setBadPicture(TGridPicture::defaultBadPicture());
    view.resize(size);
    view.setGrid(&grid);
    view.show();
}

void BM_LayoutTiles(benchmark::State &state)
{
    TCoverGrid covers({}, int(state.range(0)));
    TGridPicture view;
    setUpView(view, covers.grid, {1024, 768});
    for (auto _ : state) {
        view.LayoutTiles();
        benchmark::DoNotOptimize(view.rowCount());
    }
    state.counters["tiles"] = double(covers.grid.ShownRecordCount());
    state.counters["rows"] = double(view.rowCount());
}
BENCHMARK(BM_LayoutTiles)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Runs the event loop as the program does until the condition holds (or 10 s have passed).
template <typename Condition> void runEventsUntil(Condition done)
{
    QElapsedTimer timeout;
    timeout.start();
    while (!done() && timeout.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// From an empty cache to a first screen of 1 024 × 768 whose every tile shows its thumbnail:
// layout, the first paint (which asks for the thumbnails), the workers, and the paints that
// follow their results.
void BM_FirstScreenOfCovers(benchmark::State &state)
{
    const QStringList &paths = TCovers::instance().paths();
    TCoverGrid covers(paths, paths.size());
    int visibleTiles = 0;
    for (auto _ : state) {
        TGridPicture view;
        setUpView(view, covers.grid, {1024, 768});
        const int visibleRows = (view.viewport()->height() + 137) / 138;
        visibleTiles = view.columnCount() * qMin(view.rowCount(), visibleRows);
        runEventsUntil([&] { return view.cache()->count() >= visibleTiles; });
        view.viewport()->repaint();
        if (view.cache()->count() < visibleTiles)
            state.SkipWithError("the first screen did not fill");
    }
    state.counters["tiles"] = visibleTiles;
}
BENCHMARK(BM_FirstScreenOfCovers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Paging through 10 000 covers (10 000 paths: links to the 1 000 files) one screen per step,
// each paint timed as the window's user waits for it; the thumbnails come in behind.
void BM_PagingThroughCovers(benchmark::State &state)
{
    const QStringList &files = TCovers::instance().paths();
    QTemporaryDir links;
    QStringList paths;
    for (int i = 0; i < 10000; ++i) {
        const QString link = links.filePath(QStringLiteral("c%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        QFile::link(files.at(i % files.size()), link);
        paths << link;
    }
    TCoverGrid covers(paths, paths.size());
    double longest = 0;
    double total = 0;
    int paints = 0;
    for (auto _ : state) {
        TGridPicture view;
        setUpView(view, covers.grid, {1024, 768});
        runEventsUntil([&] { return view.windowHandle() && view.windowHandle()->isExposed(); });
        const int page = view.visibleRowCount();
        for (int top = 0; top < view.rowCount(); top += page) {
            view.setTopRow(top);
            QElapsedTimer paint;
            paint.start();
            view.viewport()->repaint();
            const double ms = paint.nsecsElapsed() / 1e6;
            longest = std::max(longest, ms);
            total += ms;
            ++paints;
            QCoreApplication::processEvents();
        }
    }
    state.counters["paints"] = paints;
    state.counters["longest_paint_ms"] = longest;
    state.counters["mean_paint_ms"] = paints ? total / paints : 0;
}
BENCHMARK(BM_PagingThroughCovers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Every one of the 1 000 covers through the workers (as after scrolling to the end).
void BM_AllCovers(benchmark::State &state)
{
    const QStringList &paths = TCovers::instance().paths();
    for (auto _ : state) {
        TGridCache cache;
        cache.setBoxSize({96, 134});
        cache.setMaxPending(paths.size());
        for (const QString &path : paths)
            cache.GetThumbnail(path);
        cache.waitForIdle();
        if (cache.count() != paths.size())
            state.SkipWithError("a thumbnail was not built");
    }
    state.counters["covers"] = double(paths.size());
    state.counters["covers/s"] =
        benchmark::Counter(double(paths.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AllCovers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
