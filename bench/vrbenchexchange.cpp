// Export of 100 000 generated movies to an XML exchange document and to delimited text (every
// field), and the import of that XML document into an empty database. Files go to a temporary folder.
#include "tbenchsupport.h"
#include "tconfiguration.h"
#include "tdataexport.h"
#include "texportfields.h"
#include "tmoviecollection.h"
#include "tmoviegenerator.h"
#include "trecordimport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int movieCount = 100000;

// Built once through instance() and shared by every case: settings holding a filled header, 100
// 000 movies generated with seed 1, and an export source whose records point into those movies.
// Members are built in declaration order and destroyed in reverse, so the source goes before the
// movies it points into.
struct TBenchData
{
    TBenchData()
    {
        TMovieGenerator::fillHeader(settings.Header);
        // The collection's Settings must be set before fill, which builds the movies with them.
        movies.Settings = &settings;
        TMovieGenerator(1).fill(movies, movieCount);
        source.kind = TExchangeKind::Movies;
        source.settings = &settings;
        source.databaseFile = QStringLiteral("/tmp/Films.FIL");
        for (const auto &movie : movies)
            source.records.append(movie.get());
        // The count matches the records appended above, 100 000.
        source.databaseCount = int(source.records.size());
    }
    static TBenchData &instance()
    {
        // A function-local static, so the movies are generated on the first call, which every case
        // makes before its timed loop.
        static TBenchData data;
        return data;
    }
    QTemporaryDir dir;
    TConfiguration settings;
    TMovieCollection movies;
    TExportSource source;
};

void exportMovies(benchmark::State &state, TExportType type)
{
    TBenchData &data = TBenchData::instance();
    TExportSettings options;
    options.type = type;
    // Every movie field, passed by its titles, so the export writes them all.
    options.fields = TExportFields::titles(TExportFields::fields(TExchangeKind::Movies, data.settings));
    const QString path = data.dir.filePath(type == TExportType::Xml ? QStringLiteral("films.xml")
                                                                    : QStringLiteral("films.csv"));
    // Each iteration rewrites the same file.
    for (auto _ : state) {
        if (!TDataExport::writeFile(path, data.source, options).written)
            state.SkipWithError("the export failed");
    }
    // The size of the file after the last iteration's export.
    state.counters["bytes"] = double(QFile(path).size());
}

void importMovieXml(benchmark::State &state)
{
    TBenchData &data = TBenchData::instance();
    const QString path = data.dir.filePath(QStringLiteral("import.xml"));
    TExportSettings options;
    options.type = TExportType::Xml;
    // Written once before timing, with only the type set. Its result is not checked; a failed
    // write shows up as a short import below.
    TDataExport::writeFile(path, data.source, options);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // Only building the importer and reading the XML are timed; creating the empty configuration
    // and collection is paused.
    for (auto _ : state) {
        state.PauseTiming();
        auto settings = std::make_unique<TConfiguration>();
        auto movies = std::make_unique<TMovieCollection>();
        state.ResumeTiming();
        TImportTarget target;
        target.kind = TExchangeKind::Movies;
        target.settings = settings.get();
        target.movies = movies.get();
        TRecordImport import(target);
        import.fromXml(bytes);
        // Each iteration starts from an empty collection, so exactly movieCount movies must come
        // back.
        if (movies->count() != movieCount)
            state.SkipWithError("not every movie was imported");
        state.PauseTiming();
        // The 100 000 imported movies are freed with timing paused; the settings and the importer
        // are released when the body ends.
        movies.reset();
        state.ResumeTiming();
    }
}

} // namespace

// Wall-clock time in milliseconds, since one export takes far longer than a microsecond.
BENCHMARK_CAPTURE(exportMovies, Xml100000, TExportType::Xml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(exportMovies, Csv100000, TExportType::Delimited)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importMovieXml)->Name("ImportXml100000")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return TBench::runCoreBenchmarks(argc, argv);
}
