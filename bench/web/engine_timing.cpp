// The engine's time per evaluation for the formulas of bench/engine_eval, as a plain
// program that builds both natively and for WebAssembly, so that the browser's engine
// (Extended in software, run by Node's V8) is measured against the desktop's on the
// same code: per point over the implicit curve's grid, and column by column as lumora
// fills it. Fastest of 7 runs; prints one line per formula.
//   bench/web/engine_ratio.sh   builds both and prints the ratios

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "graph2d/engine/Engine.h"
#include "lumora/ImplicitGrid.h"

namespace {

using namespace graph2d;

constexpr int Columns = 657, Rows = 652;
constexpr double X1 = -8, X2 = 8, Y1 = -6, Y2 = 6;
const char* const Formulas[] = {"y-tan(x)", "x^3+y^3-9*x*y", "x^2/16+y^2/9-1", "(1+1/(k*x))^(k*x)",
                                "9*sin(2*t)*cos(t)"};

volatile double Sink;

// Nanoseconds per evaluation of the fastest of the runs.
template <class Run>
double Fastest(Run run) {
    double best = 1e300;
    for (int i = 0; i < 7; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Sink = run();
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / (double(Columns) * Rows));
    }
    return best;
}

// Without destructors or handlers, as lumora's rows are filled: the browser's build pays
// for every call made where an exception could be caught. By columns as lumora fills
// them, with its own formula (TEngineFormula): the parts without y once, the rest over the
// column at once.
[[gnu::noinline]] double OverGrid(lumora::TEngineFormula& formula, bool columns, std::string& error) {
    double ys[Rows], column[Rows];
    for (int j = 0; j < Rows; ++j) ys[j] = Y1 + j * (Y2 - Y1) / (Rows - 1);
    double sum = 0;
    for (int i = 0; i < Columns; ++i) {
        const double x = X1 + i * (X2 - X1) / (Columns - 1);
        formula.Context.VarT = x;  // t runs with x
        if (columns && formula.WholeColumn(x, ys, column)) {
            for (int j = 0; j < Rows; ++j) sum += column[j];
            continue;
        }
        formula.Context.VarX = x;
        for (int j = 0; j < Rows; ++j) {
            formula.Context.VarY = ys[j];
            sum += EvaluateCompiled(formula.Context, *formula.Program, error);
        }
    }
    return sum;
}

}  // namespace

int main() {
    std::printf("%-22s %12s %12s %14s %14s\n", "formula", "per point ns", "columns ns", "sum", "by columns");
    for (const char* text : Formulas) {
        TFormulaContext context;
        TCompiledProgram program;
        std::string error;
        CompileExpression(context, text, error, program);
        context.VarK = 1;
        lumora::TEngineFormula formula(context, &program);
        const double perPoint = Fastest([&] { return OverGrid(formula, false, error); });
        const double columns = Fastest([&] { return OverGrid(formula, true, error); });
        // The sums of every value, the same bits in both builds and both ways.
        std::printf("%-22s %12.2f %12.2f %14a %14a\n", text, perPoint, columns, OverGrid(formula, false, error),
                    OverGrid(formula, true, error));
    }
}
