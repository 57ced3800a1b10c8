#pragma once
// The main() of the benchmarks that show widgets: the offscreen platform, the French locale unless
// LC_ALL is set (amounts are read with the locale's decimal separator), one application for the
// whole run. setUp runs before the benchmarks, tearDown after them, while the application lives.
#include "tbenchsupport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &setUp = {},
                               const std::function<void()> &tearDown = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TBench::pinLocale();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (setUp)
        setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tearDown)
        tearDown();
    return 0;
}
