// Wide-pen lines on a plot of lumora's size: the cost should follow the pixels covered,
// not the square of the pen width per pixel of the thin line.
#include "graph2d/raster/Canvas.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PlotWidth = 656, PlotHeight = 652;

// One line across the plot with the pen width of the argument; the range picks the line.
void WideLine(benchmark::State& state, int x0, int y0, int x1, int y1) {
    graph2d::TBitmap24 bitmap;
    bitmap.SetSize(PlotWidth, PlotHeight);
    graph2d::TCanvas canvas{bitmap};
    canvas.PenWidth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        benchmark::DoNotOptimize(bitmap.Row(PlotHeight / 2)[0]);
    }
}

void BM_WideDiagonal(benchmark::State& state) { WideLine(state, 0, 0, PlotWidth, PlotHeight); }
void BM_WideHorizontal(benchmark::State& state) { WideLine(state, 0, 300, PlotWidth, 300); }
void BM_WideSteep(benchmark::State& state) { WideLine(state, 200, -100, 450, PlotHeight + 100); }

BENCHMARK(BM_WideDiagonal)->Arg(3)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideHorizontal)->Arg(3)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideSteep)->Arg(3)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
