#pragma once
// What the benchmark programs share: the locale they run in, the main() of those without widgets,
// and the generated movies made once per run.
#include "tconfiguration.h"
#include "tmoviecollection.h"
#include "tmoviegenerator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace TBench {

// Texts sort by the user's collation and amounts are read with its decimal separator: the French
// locale the catalogue is written for, unless the caller chose one with LC_ALL.
inline void pinLocale()
{
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_ALL", "fr_FR.UTF-8");
}

// The main() of a benchmark program without widgets: one application for the whole run; setUp
// runs before the benchmarks (false ends the program with 1).
inline int runCoreBenchmarks(int argc, char **argv, const std::function<bool()> &setUp = {})
{
    pinLocale();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (setUp && !setUp())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace TBench

// The generated movies (seed 1), made once per run at their first use; each case binds them to a
// grid of its own.
class TBenchMovies
{
public:
    static TBenchMovies &instance(int count)
    {
        static TBenchMovies movies(count);
        return movies;
    }
    TMovieCollection &movies() { return m_movies; }
    const TConfiguration &settings() const { return m_settings; }

private:
    explicit TBenchMovies(int count)
    {
        m_movies.Settings = &m_settings;
        TMovieGenerator(1).fill(m_movies, count);
    }
    TConfiguration m_settings;
    TMovieCollection m_movies;
};
