// The whole default drawing of orbanel (about 2,500 steps of the ellipse, axes
// included) and the same curve under the area rule with every sector filled, each with
// its repaints on the real platform. The goal is well under one second each.
#include "bench/WindowBenchmarks.h"
#include "orbanel/ControlPanel.h"

#include <benchmark/benchmark.h>

namespace {

void DrawRepeatedly(benchmark::State& state, bool areaWithSectors) {
    orbanel::TControl_Panel panel;
    panel.Show();
    graph2d::App().ProcessMessages();  // the plot window is on the screen: repaints really paint
    if (areaWithSectors) {
        panel.RadioButton3->SetChecked(true);
        panel.CheckBox2->SetChecked(true);
    }
    for (auto _ : state) {
        panel.Clear();
        panel.Polar_Curve();
        benchmark::DoNotOptimize(orbanel::Draw2D->VarT);
    }
}

void BM_DefaultDrawing(benchmark::State& state) { DrawRepeatedly(state, false); }
void BM_AreaRuleWithSectors(benchmark::State& state) { DrawRepeatedly(state, true); }
BENCHMARK(BM_DefaultDrawing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AreaRuleWithSectors)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
