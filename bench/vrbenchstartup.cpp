// The start of the program on a generated catalogue, as the user waits from the start to the movie
// list: the real main window created, the artist, movie, borrower and loan files read, the grids
// filled and the window painted on the offscreen screen. Catalogues of 10 000 and 100 000 movies,
// each with N/25 loans (about 40 % open), 200 borrowers and an artist for every name of the movies.
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tmain.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tmoviegenerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr std::uint32_t seed = 1;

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
            if (!dir->isValid() || !write(dir->path() + QLatin1Char('/'), count))
                return {};
        }
        return dir->path() + QLatin1Char('/');
    }

private:
    static bool write(const QString &folder, int count)
    {
        TConfiguration program;
        program.programFolder = folder;
        program.MoviePictureFolder = folder;
        program.BackupDatabases = false;
        TConfiguration fileSettings;
        TMovieGenerator::fillHeader(fileSettings.Header);
        TMovieCollection movies;
        movies.Settings = &fileSettings;
        TMovieGenerator generator(seed);
        generator.fill(movies, count);
        TArtistCollection artists;
        TMovieGenerator::fillArtists(artists, movies, program);
        TBorrowerCollection borrowers;
        generator.fillBorrowers(borrowers, program, 200);
        TLoanCollection loans;
        generator.fillLoans(loans, movies, borrowers, program, count / 25);
        TConsolePrompts prompts;
        return TMovieFile(program, prompts).write(movies, folder + QStringLiteral("Films.FIL"), false, false).status
                   == TMovieFile::WriteStatus::Written
               && TLoanFile(program, prompts).write(loans, folder + QStringLiteral("Films.PRE")).written
               && TArtistFile(program, prompts).write(artists, folder + QStringLiteral("Vidorama.rea"), false).status
                      == TArtistFile::WriteStatus::Written
               && TBorrowerFile(program, prompts).write(borrowers, folder + QStringLiteral("Vidorama.emp")).written;
    }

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
        state.ResumeTiming();
    }
    if (watch.dialogs() > 0)
        state.SkipWithError("a dialog opened during the start");
    state.counters["movies_shown"] = movies;
    state.counters["loans"] = loans;
    state.counters["artists"] = artists;
    state.counters["borrowers"] = borrowers;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Amounts are read with the locale's decimal separator.
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_ALL", "fr_FR.UTF-8");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
