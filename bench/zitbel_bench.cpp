// One frame of the Brownian motion without the repaint: 5000 particles read, drawn and
// moved, the ball, the clearing rectangle and the flood fill of the 500 x 500 plot.
// The goal is at most 1 ms, so that the display, not the computation, sets the pace.
#include "bench/WindowBenchmarks.h"
#include "zitbel/ControlPanel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ZitbelFrame(benchmark::State& state) {
    zitbel::TForm1 form;
    form.StartRun();
    for (auto _ : state) {
        form.Ball = {250, 250};  // keeps the fill's seed inside the plot, as in most frames
        form.MoveParticles();
        form.DrawBall();
        form.ClearFrame();
        benchmark::DoNotOptimize(zitbel::Draw2D->ReadPixel(250, 250));
    }
}
BENCHMARK(BM_ZitbelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
