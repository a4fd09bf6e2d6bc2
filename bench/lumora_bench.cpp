// Whole drawing runs of lumora without the display: the platform repaints nothing and
// has no messages to process, so what is measured is reading the fields, the axes and
// tracing the curves. The goal: the family of 100 curves in under 150 ms.
//
// One implicit curve (the grid filled, the sign changes marked) at 656 × 652, through
// the engine and with the formula written by hand in the engine's arithmetic, on one
// thread and on every core. The goal: the engine within 1.5 × the hand-written time.
#include "bench/WindowBenchmarks.h"
#include "graph2d/engine/Engine.h"
#include "graph2d/platform/Platform.h"
#include "lumora/ControlPanel.h"
#include "lumora/ImplicitGrid.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

class TSilentPlatform : public graph2d::Platform {
public:
    void ProcessMessages() override {}
    void AwaitMessages() override {}
    void Sleep(int) override {}
    void Repaint(graph2d::TWidget&) override {}
    std::chrono::nanoseconds Now() override { return {}; }
    double RefreshRate() override { return 60; }
    void AwaitMessagesUntil(std::chrono::nanoseconds) override {}
    void ShowErrorBox(graph2d::TWindow*, const std::string& text) override { throw std::runtime_error(text); }
    void ShowFaultBox(const std::string& message) override { throw std::runtime_error(message); }
    std::optional<graph2d::TColor> ChooseColor(graph2d::TWindow*, graph2d::TColor) override { return std::nullopt; }
    std::optional<std::string> ChooseSavePicture(graph2d::TWindow*) override { return std::nullopt; }
    std::optional<std::string> ChooseLessonFile(graph2d::TWindow*, bool) override { return std::nullopt; }
    void Quit() override {}
    void Finish() override {}
    void Beep() override {}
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

void NoAxes(lumora::TControl_Panel& panel) { panel.RadioButton3->SetChecked(true); }

// "2^x" from -8 to 8 in the view -9 ... 9: about 445 segments, two evaluations each.
void BM_DefaultFunctionCurve(benchmark::State& state) { Runs(state, NoAxes, &lumora::TControl_Panel::Funkce); }

// The four-leaved rose: 500 segments, four evaluations each.
void BM_DefaultRose(benchmark::State& state) { Runs(state, NoAxes, &lumora::TControl_Panel::Param); }

// (1 + 1/(kx))^(kx) for k = 0.5, 1, ... 50 over x from 0.1 to 50, on the axes.
void BM_ConvergingFamily(benchmark::State& state) {
    Runs(
        state,
        [](lumora::TControl_Panel& panel) {
            panel.EditFce->SetText("(1+1/(k*x))^(k*x)");
            panel.EditDefX1->SetText("0.1");
            panel.EditDefX2->SetText("50");
            panel.EditX1->SetText("-5");
            panel.EditX2->SetText("50");
            panel.EditY1->SetText("1.5");
            panel.EditY2->SetText("3.5");
            panel.Editk1->SetText("0.5");
            panel.EditK2->SetText("50");
            panel.Edithk->SetText("0.5");
        },
        &lumora::TControl_Panel::Funkce);
}

// "y-tan(x)" over the square view, on its axes.
void BM_DefaultImplicitRun(benchmark::State& state) {
    Runs(
        state, [](lumora::TControl_Panel&) {}, &lumora::TControl_Panel::Implicit);
}

// The formulas of the implicit benchmark by hand, with the engine's arithmetic and checks.
struct THandTan {
    double operator()(double x, double y, std::string& errorText) const {
        double t;
        if (const char* message = graph2d::Tan(x, t)) {
            errorText = message;
            return 0;
        }
        return graph2d::Subtract(y, t);
    }
};

struct THandEllipse {
    double operator()(double x, double y, std::string&) const {
        using namespace graph2d;
        return Subtract(Add(Quotient(Square(x), 16), Quotient(Square(y), 9)), 1);
    }
};

struct TEngineCurve {
    explicit TEngineCurve(const char* text) {
        std::string error;
        graph2d::CompileExpression(context, text, error, program);
        if (!error.empty()) throw std::runtime_error(error);
    }
    lumora::TEngineFormula Formula() const { return {context, &program}; }
    graph2d::TFormulaContext context;
    graph2d::TCompiledProgram program;
};

// One curve per iteration onto the plot of a control window, in the default view.
template <class TFormula>
void ImplicitCurve(benchmark::State& state, const TFormula& formula, int threads) {
    lumora::TControl_Panel panel;
    const int w = lumora::Draw2D->PlotWidth(), h = lumora::Draw2D->PlotHeight();
    const lumora::TGridPlaces places = lumora::GridPlaces(-9, 9, -9, 18.0 / w, 18.0 / h, w, h);
    lumora::TImplicitGrid grid;
    grid.Allocate(w, h);
    int marked = 0;
    for (auto _ : state) {
        if (lumora::FillGrid(grid, places, formula, threads)) throw std::runtime_error("a grid point failed");
        lumora::MarkSignChanges(grid, [&](int c, int j) {
            lumora::Draw2D->PutPixel(c, j, lumora::Draw2D->CurveColor);
            ++marked;
        });
    }
    benchmark::DoNotOptimize(marked);
}

void RegisterImplicitCurves() {
    static const TEngineCurve tanCurve("y-tan(x)"), ellipseCurve("x^2/16+y^2/9-1");
    for (int threads : {1, lumora::GridThreads()}) {
        const std::string suffix = "/threads:" + std::to_string(threads);
        benchmark::RegisterBenchmark(("BM_ImplicitTan/engine" + suffix).c_str(), [threads](benchmark::State& s) {
            ImplicitCurve(s, tanCurve.Formula(), threads);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ImplicitTan/hand" + suffix).c_str(), [threads](benchmark::State& s) {
            ImplicitCurve(s, THandTan{}, threads);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ImplicitEllipse/engine" + suffix).c_str(), [threads](benchmark::State& s) {
            ImplicitCurve(s, ellipseCurve.Formula(), threads);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ImplicitEllipse/hand" + suffix).c_str(), [threads](benchmark::State& s) {
            ImplicitCurve(s, THandEllipse{}, threads);
        })->Unit(benchmark::kMillisecond);
    }
}

BENCHMARK(BM_DefaultFunctionCurve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefaultRose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvergingFamily)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DefaultImplicitRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks<TSilentPlatform>(argc, argv, RegisterImplicitCurves); }
