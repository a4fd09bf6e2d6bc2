// Whole drawing runs of lumora without the display: the platform repaints nothing and
// has no messages to process, so what is measured is reading the fields, the axes and
// tracing the curves. The goal: the family of 100 curves in under 150 ms.
#include "graph2d/platform/Platform.h"
#include "lumora/ControlPanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <stdexcept>

namespace {

class TSilentPlatform : public graph2d::Platform {
public:
    void ProcessMessages() override {}
    void AwaitMessages() override {}
    void Sleep(int) override {}
    void Repaint(QWidget&) override {}
    std::chrono::nanoseconds Now() override { return {}; }
    double RefreshRate() override { return 60; }
    void AwaitMessagesUntil(std::chrono::nanoseconds) override {}
    void ShowErrorBox(QWidget*, const std::string& text) override { throw std::runtime_error(text); }
    void ShowFaultBox(const std::string& message) override { throw std::runtime_error(message); }
    std::optional<graph2d::TColor> ChooseColor(QWidget*, graph2d::TColor) override { return std::nullopt; }
    std::optional<std::string> ChooseSavePicture(QWidget*) override { return std::nullopt; }
    void Quit() override {}
    void Finish() override {}
};

// One run of a drawing handler per iteration; the curves accumulate on the plot.
template <class TSetUp>
void Runs(benchmark::State& state, TSetUp setUp, void (lumora::TControl_Panel::*handler)()) {
    lumora::TControl_Panel panel;
    setUp(panel);
    for (auto _ : state) {
        (panel.*handler)();
        benchmark::DoNotOptimize(lumora::Draw2D->ReadPixel(328, 326));
    }
}

void NoAxes(lumora::TControl_Panel& panel) { panel.RadioButton3->setChecked(true); }

// "2^x" from -8 to 8 in the view -9 ... 9: about 445 segments, two evaluations each.
void BM_DefaultFunctionCurve(benchmark::State& state) { Runs(state, NoAxes, &lumora::TControl_Panel::Funkce); }

// The four-leaved rose: 500 segments, four evaluations each.
void BM_DefaultRose(benchmark::State& state) { Runs(state, NoAxes, &lumora::TControl_Panel::Param); }

// (1 + 1/(kx))^(kx) for k = 0.5, 1, ... 50 over x from 0.1 to 50, on the axes.
void BM_ConvergingFamily(benchmark::State& state) {
    Runs(
        state,
        [](lumora::TControl_Panel& panel) {
            panel.EditFce->setText("(1+1/(k*x))^(k*x)");
            panel.EditDefX1->setText("0.1");
            panel.EditDefX2->setText("50");
            panel.EditX1->setText("-5");
            panel.EditX2->setText("50");
            panel.EditY1->setText("1.5");
            panel.EditY2->setText("3.5");
            panel.Editk1->setText("0.5");
            panel.EditK2->setText("50");
            panel.Edithk->setText("0.5");
        },
        &lumora::TControl_Panel::Funkce);
}

BENCHMARK(BM_DefaultFunctionCurve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefaultRose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvergingFamily)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TSilentPlatform platform;
    graph2d::SetPlatform(&platform);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    graph2d::SetPlatform(nullptr);
    return 0;
}
