// The quick filter and the advanced search on a generated catalogue of 100 000 movies with their
// artists, 200 borrowers and 10 000 loans, through the real main window (offscreen): a keystroke in
// the filter box is timed until every list is filtered and every grid refilled.
#include "tconfiguration.h"
#include "tmain.h"
#include "tmoviegenerator.h"
#include "tquickfilterbar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "tbenchmainwindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int movieCount = 100000;
constexpr int loanCount = 10000;

QLineEdit &filterBox()
{
    return *TBenchMainWindow::instance().main().quickFilterBar().filterBox();
}

// Types "la maison bleue" letter by letter, then erases it letter by letter, over and over: each
// run is one keystroke, timed until the window has filtered and refilled every list.
void QuickFilterKeystroke(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    QLineEdit &box = filterBox();
    const QString typed = QStringLiteral("la maison bleue");
    bool erasing = false;
    std::vector<double> times;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        const qsizetype length = box.text().size();
        if (!erasing && length == typed.size())
            erasing = true;
        else if (erasing && length == 0)
            erasing = false;
        if (erasing)
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            QTest::keyClick(&box, typed.at(length).toLatin1());
        QApplication::processEvents();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Each keystroke's own time: the median and the slowest one.
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.at(times.size() / 2);
    state.counters["max_ms"] = times.back();
    state.counters["movies shown"] = double(bench.main().catalogue().grdMovies.ShownRecordCount());
}

// An advanced search with five criteria of five kinds over the whole base, as "Rechercher un
// film..." runs it once the dialog is confirmed: the movies selected become the result's copies
// and the result's grid is refilled.
void MovieSearchFiveCriteria(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    TCatalogue &catalogue = bench.main().catalogue();
    TSearchCriteria criteria;
    criteria.items = {{SearchField::Category, QStringLiteral("<>"), QStringLiteral("Western"), false},
                      {SearchField::Duration, QStringLiteral(">="), QStringLiteral("90"), false},
                      {SearchField::AcquisitionDate, QStringLiteral(">"), QStringLiteral("01/01/2005"), false},
                      {SearchField::Summary, QStringLiteral("=="), QStringLiteral("la"), false},
                      {SearchField::Language, QStringLiteral("="), QStringLiteral("Français"), false}};
    int selected = 0;
    for (auto _ : state)
        selected = catalogue.searchMovies(criteria, TSearchType::New);
    state.counters["selected"] = selected;
}

} // namespace

BENCHMARK(MovieSearchFiveCriteria)->Arg(movieCount)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(QuickFilterKeystroke)->Arg(movieCount)->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int argc, char **argv)
{
    return TBenchMainWindow::run(argc, argv, [] {
        const auto writeFiles = [](const QString &path, TConfiguration &) {
            const QString error = TMovieGenerator::writeFiles(path, movieCount, 1, true, loanCount);
            if (!error.isEmpty())
                qFatal("%s", qPrintable(error));
        };
        return std::make_unique<TBenchMainWindow>(writeFiles);
    });
}
