#pragma once
// The main of a benchmark that drives windows: the desktop toolkit on the offscreen
// display (unless another is asked for), then, where a benchmark asks for one, a
// platform of its own in its place (the toolkit still draws the axes' text), then the
// registered benchmarks; registerMore adds those that need the toolkit to exist.

#include "graph2d/platform/Platform.h"
#include "graph2d/platform/Toolkit.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <type_traits>

template <class TPlatform = void>
int RunWindowBenchmarks(int argc, char** argv, void (*registerMore)() = nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::unique_ptr<graph2d::TToolkit> toolkit = graph2d::MakeToolkit(argc, argv, {"bench"});
    std::unique_ptr<graph2d::Platform> own;
    if constexpr (!std::is_void_v<TPlatform>) {
        own = std::make_unique<TPlatform>();
        graph2d::SetPlatform(own.get());
    }
    if (registerMore) registerMore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    graph2d::SetPlatform(toolkit.get());
    return 0;
}
