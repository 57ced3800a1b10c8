// The start of the program on a generated catalogue, as the user waits from the start to the movie
// list: the real main window created, the artist, movie, borrower and loan files read, the grids
// filled and the window painted on the offscreen screen. Catalogues of 10 000 and 100 000 movies,
// each with N/25 loans (about 40 % open), 200 borrowers and an artist for every name of the movies.
#include "tconfiguration.h"
#include "tmain.h"
#include "tmoviegenerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "twidgetbenchmarks.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::uint32_t seed = 1;

// A program starts on a fresh heap: the memory of the generated catalogue, or of the window of the
// previous run, is handed back before the clock runs, or the first allocations of the next start
// would pay for sorting out the freed blocks.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// One program folder per size, with its four database files, made on first use.
class TBenchCatalogue
{
public:
    static TBenchCatalogue &instance()
    {
        static TBenchCatalogue catalogue;
        return catalogue;
    }

    // The program folder of a catalogue of that many movies; empty when it could not be written.
    QString folder(int count)
    {
        std::unique_ptr<QTemporaryDir> &dir = m_folders[count];
        if (!dir) {
            dir = std::make_unique<QTemporaryDir>();
            if (!dir->isValid() ||
                !TMovieGenerator::writeFiles(dir->filePath(QStringLiteral("Films.FIL")), count, seed, true)
                     .isEmpty())
                return {};
            releaseFreedMemory();
        }
        return dir->path() + QLatin1Char('/');
    }

private:
    std::map<int, std::unique_ptr<QTemporaryDir>> m_folders;
};

// Any dialog that opens during the start would wait for a click: it is closed and counted, and
// the run reports an error.
class TDialogWatch
{
public:
    TDialogWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                ++m_dialogs;
                dialog->close();
            }
        });
        m_timer.start(100);
    }
    int dialogs() const { return m_dialogs; }

private:
    QTimer m_timer;
    int m_dialogs = 0;
};

void BM_MainWindowStartUp(benchmark::State &state)
{
    const QString folder = TBenchCatalogue::instance().folder(int(state.range(0)));
    if (folder.isEmpty()) {
        state.SkipWithError("the catalogue could not be written");
        return;
    }
    TDialogWatch watch;
    double windowMs = 0;
    double loadMs = 0;
    double showMs = 0;
    int movies = 0, loans = 0, artists = 0, borrowers = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TConfiguration settings;
        settings.setUpProgram(folder);
        settings.settingsFile = folder + QStringLiteral("Vidorama.ini");
        // The generated pictures do not exist: the report on their links would wait for a click.
        settings.NoWarning = true;
        auto window = std::make_unique<TMain>(settings);
        window->resize(1200, 800);
        windowMs += clock.nsecsElapsed() / 1e6;
        clock.restart();
        window->loadDatabases(folder + QStringLiteral("Films.FIL"));
        loadMs += clock.nsecsElapsed() / 1e6;
        clock.restart();
        window->show();
        QApplication::processEvents();
        window->repaint();
        showMs += clock.nsecsElapsed() / 1e6;

        state.PauseTiming();
        TCatalogue &catalogue = window->catalogue();
        movies = catalogue.grdMovies.ShownRecordCount();
        loans = catalogue.loans.count();
        artists = catalogue.artists.count();
        borrowers = catalogue.borrowers.count();
        catalogue.borrowerDatabase.releaseLock();
        window.reset();
        releaseFreedMemory();
        state.ResumeTiming();
    }
    if (watch.dialogs() > 0)
        state.SkipWithError("a dialog opened during the start");
    state.counters["movies_shown"] = movies;
    state.counters["loans"] = loans;
    state.counters["artists"] = artists;
    state.counters["borrowers"] = borrowers;
    state.counters["window_ms"] = benchmark::Counter(windowMs, benchmark::Counter::kAvgIterations);
    state.counters["load_ms"] = benchmark::Counter(loadMs, benchmark::Counter::kAvgIterations);
    state.counters["show_ms"] = benchmark::Counter(showMs, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_MainWindowStartUp)
    ->Name("MainWindowStartUp")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
