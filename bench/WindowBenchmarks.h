#pragma once
// The main of a benchmark that drives windows: an application on the offscreen display
// (unless another is asked for), the platform of its choice, then the registered
// benchmarks; registerMore adds those that need the application to exist.

#include "graph2d/platform/Platform.h"
#include "graph2d/platform/QtPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

template <class TPlatform = graph2d::QtPlatform>
int RunWindowBenchmarks(int argc, char** argv, void (*registerMore)() = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TPlatform platform;
    graph2d::SetPlatform(&platform);
    if (registerMore) registerMore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    graph2d::SetPlatform(nullptr);
    return 0;
}
