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
// them: the parts without y once (FixAllBut), the rest over the column (EvaluateColumn).
[[gnu::noinline]] double OverGrid(const TCompiledProgram& program, bool columns, TCompiledProgram& fixed,
                                  std::string& error, std::vector<double>& scratch) {
    TFormulaContext context;
    context.VarK = 1;
    double ys[Rows], column[Rows];
    for (int j = 0; j < Rows; ++j) ys[j] = Y1 + j * (Y2 - Y1) / (Rows - 1);
    double sum = 0;
    for (int i = 0; i < Columns; ++i) {
        context.VarX = context.VarT = X1 + i * (X2 - X1) / (Columns - 1);
        if (columns && FixAllBut(context, program, 'Y', fixed) &&
            EvaluateColumn(context, fixed, 'Y', ys, column, scratch)) {
            for (const double v : column) sum += v;
            continue;
        }
        for (int j = 0; j < Rows; ++j) {
            context.VarY = ys[j];
            sum += EvaluateCompiled(context, program, error);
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
        TCompiledProgram fixed;
        std::vector<double> scratch;
        const double perPoint = Fastest([&] { return OverGrid(program, false, fixed, error, scratch); });
        const double columns = Fastest([&] { return OverGrid(program, true, fixed, error, scratch); });
        // The sums of every value, the same bits in both builds and both ways.
        std::printf("%-22s %12.2f %12.2f %14a %14a\n", text, perPoint, columns,
                    OverGrid(program, false, fixed, error, scratch), OverGrid(program, true, fixed, error, scratch));
    }
}
