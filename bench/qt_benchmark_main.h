#pragma once
// The main of a benchmark that draws through Qt: headless unless a
// platform is asked for, with the Qt application made before Google
// Benchmark reads its own arguments (Qt takes its options out first).

#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace benchsupport {

template <typename Application>
int runQtBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
