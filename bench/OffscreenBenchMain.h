#pragma once
// The main of a benchmark program that paints with Qt widgets: the frames
// are painted without a screen, so the program runs on the offscreen
// platform whatever the environment says.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace tarvek::bench {

inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvek::bench
