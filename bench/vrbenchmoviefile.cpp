// Reading and writing movie database files of 10 000 and 100 000 generated movies. The files are
// generated once per run into a temporary folder; times are wall-clock times (the reader and the
// writer work on two threads), and the process CPU time is shown beside them.
#include "tbenchsupport.h"
#include "tconfiguration.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tmoviegenerator.h"
#include "tconsoleprompts.h"
#include "tscrambledlinereader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr std::uint32_t seed = 1;

// The generated movies and their file, one set per size, made on first use.
class TBenchData
{
public:
    struct Set
    {
        TConfiguration fileSettings;
        TMovieCollection movies;
        QString path;
        qint64 bytes = 0;
    };

    static TBenchData &instance()
    {
        static TBenchData data;
        return data;
    }

    bool valid() const { return m_dir.isValid(); }
    // Settings of the program as vidorama-cli has them, with its folder in the temporary folder
    // (the generated pictures are missing there, so each is looked for as a real reading does).
    TConfiguration &program() { return m_program; }
    QString pathIn(const QString &name) const { return m_dir.filePath(name); }

    Set &set(int count)
    {
        std::unique_ptr<Set> &set = m_sets[count];
        if (!set) {
            set = std::make_unique<Set>();
            TMovieGenerator::fillHeader(set->fileSettings.Header);
            set->movies.Settings = &set->fileSettings;
            TMovieGenerator(seed).fill(set->movies, count);
            set->path = pathIn(QStringLiteral("movies-%1.fil").arg(count));
            TConsolePrompts prompts;
            TMovieFile file(m_program, prompts);
            if (file.write(set->movies, set->path, false, false).status == TMovieFile::WriteStatus::Written)
                set->bytes = QFileInfo(set->path).size();
        }
        return *set;
    }

private:
    TBenchData()
    {
        m_program.programFolder = m_dir.path() + QLatin1Char('/');
        m_program.MoviePictureFolder = m_program.programFolder;
        // Each written file replaces the previous one; the ".old" copy is not what is measured.
        m_program.BackupDatabases = false;
    }

    QTemporaryDir m_dir;
    TConfiguration m_program;
    std::map<int, std::unique_ptr<Set>> m_sets;
};

void readMovieFile(benchmark::State &state, int count)
{
    TBenchData &data = TBenchData::instance();
    const TBenchData::Set &set = data.set(count);
    if (set.bytes <= 0) {
        state.SkipWithError("the generated file could not be written");
        return;
    }
    TConsolePrompts prompts;
    for (auto _ : state) {
        TConfiguration fileSettings;
        auto movies = std::make_unique<TMovieCollection>();
        movies->Settings = &fileSettings;
        TMovieFile file(data.program(), prompts);
        const TMovieFile::ReadResult result = file.read(*movies, set.path, {});
        // Freeing 100 000 movies is not part of reading them.
        state.PauseTiming();
        const bool complete =
            result.status == TMovieFile::ReadStatus::Complete && result.recordsRead == count;
        movies.reset();
        state.ResumeTiming();
        if (!complete || prompts.messages() > 0) {
            state.SkipWithError("the generated file did not read back whole and silently");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * set.bytes);
    state.counters["file_MB"] = double(set.bytes) / 1e6;
}

// With `unchanged`, the file already holds what is written, as at a second save without a change:
// the writer compares and replaces nothing. Without it, the file is removed before each write.
void writeMovieFile(benchmark::State &state, int count, bool unchanged)
{
    TBenchData &data = TBenchData::instance();
    TBenchData::Set &set = data.set(count);
    if (set.bytes <= 0) {
        state.SkipWithError("the generated file could not be written");
        return;
    }
    const QString path = data.pathIn(QStringLiteral("written-%1.fil").arg(count));
    TConsolePrompts prompts;
    QFile::remove(path);
    if (unchanged)
        TMovieFile(data.program(), prompts).write(set.movies, path, false, false);
    for (auto _ : state) {
        if (!unchanged) {
            state.PauseTiming();
            QFile::remove(path);
            state.ResumeTiming();
        }
        TMovieFile file(data.program(), prompts);
        const TMovieFile::WriteResult result = file.write(set.movies, path, false, false);
        if (result.status != TMovieFile::WriteStatus::Written) {
            state.SkipWithError(result.error.toUtf8().constData());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * set.bytes);
    state.counters["file_MB"] = double(set.bytes) / 1e6;
}

void writeNewMovieFile(benchmark::State &state, int count)
{
    writeMovieFile(state, count, false);
}

void saveUnchangedMovieFile(benchmark::State &state, int count)
{
    writeMovieFile(state, count, true);
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The bare loop: every line of the file read and unscrambled, nothing decoded or kept. The lower
// bound of any reading of the file.
qint64 unscrambleAll(const QString &path, double &seconds, double &cpu)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processSeconds();
    TScrambledLineReader lines;
    qint64 restored = 0;
    if (lines.open(path, nullptr)) {
        while (!lines.atEnd())
            restored += lines.next().size();
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = processSeconds() - cpuStart;
    return restored;
}

// A rewrite as `vidorama-cli rewrite` does it, the file read into a new collection and written
// to a new file, against the bare loop over the same file timed just before it: the counter
// `ratio` is rewrite / bare loop in wall time, `cpu_ratio` the same in the process's processor
// time (what a loaded machine changes least). The freeing of the movies is not timed.
void rewriteAgainstBareLoop(benchmark::State &state, int count)
{
    TBenchData &data = TBenchData::instance();
    const TBenchData::Set &set = data.set(count);
    if (set.bytes <= 0) {
        state.SkipWithError("the generated file could not be written");
        return;
    }
    const QString path = data.pathIn(QStringLiteral("rewritten-%1.fil").arg(count));
    TConsolePrompts prompts;
    double bare = 0, rewrite = 0, bestRatio = 0, bareCpu = 0, rewriteCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        double bareSeconds = 0, bareCpuSeconds = 0;
        if (unscrambleAll(set.path, bareSeconds, bareCpuSeconds) <= 0) {
            state.SkipWithError("the bare loop read nothing");
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processSeconds();
        TConfiguration fileSettings;
        auto movies = std::make_unique<TMovieCollection>();
        movies->Settings = &fileSettings;
        const TMovieFile::ReadResult read = TMovieFile(data.program(), prompts).read(*movies, set.path, {});
        const TMovieFile::WriteResult written = TMovieFile(data.program(), prompts).write(*movies, path, false, false);
        const double rewriteSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rewriteCpu += processSeconds() - cpuStart;
        bareCpu += bareCpuSeconds;
        state.PauseTiming();
        movies.reset();
        state.ResumeTiming();
        if (read.recordsRead != count || written.status != TMovieFile::WriteStatus::Written) {
            state.SkipWithError("the rewrite failed");
            return;
        }
        bare += bareSeconds;
        rewrite += rewriteSeconds;
        const double ratio = rewriteSeconds / bareSeconds;
        if (bestRatio == 0 || ratio < bestRatio)
            bestRatio = ratio;
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = 1000 * bare / n;
    state.counters["rewrite_ms"] = 1000 * rewrite / n;
    state.counters["ratio"] = rewrite / bare;
    state.counters["best_ratio"] = bestRatio;
    state.counters["cpu_ratio"] = rewriteCpu / bareCpu;
    std::printf("RewriteAgainstBareLoop/%d: rewrite %.0f ms, bare loop %.0f ms, ratio %.2f (best %.2f); "
                "processor time %.0f ms against %.0f ms, ratio %.2f\n",
                count, 1000 * rewrite / n, 1000 * bare / n, rewrite / bare, bestRatio, 1000 * rewriteCpu / n,
                1000 * bareCpu / n, rewriteCpu / bareCpu);
}

void registerCases()
{
    struct Case
    {
        const char *name;
        void (*function)(benchmark::State &, int);
        int count;
        int iterations;
    };
    // Few iterations: a 100 000-movie file takes about a second each way, and the whole run
    // should stay within a minute or two.
    static const Case cases[] = {
        {"ReadMovieFile/10000", readMovieFile, 10000, 20},
        {"ReadMovieFile/100000", readMovieFile, 100000, 5},
        {"WriteMovieFile/10000", writeNewMovieFile, 10000, 20},
        {"WriteMovieFile/100000", writeNewMovieFile, 100000, 5},
        {"SaveUnchangedMovieFile/100000", saveUnchangedMovieFile, 100000, 5},
        {"RewriteAgainstBareLoop/100000", rewriteAgainstBareLoop, 100000, 5},
    };
    for (const Case &c : cases) {
        benchmark::RegisterBenchmark(c.name, c.function, c.count)
            ->Iterations(c.iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
    }
}

} // namespace

int main(int argc, char **argv)
{
    return TBench::runCoreBenchmarks(argc, argv, [] {
        if (!TBenchData::instance().valid()) {
            std::fputs("vr-bench-moviefile: cannot create a temporary folder\n", stderr);
            return false;
        }
        registerCases();
        return true;
    });
}
