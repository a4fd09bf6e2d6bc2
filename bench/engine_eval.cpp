// Evaluating a compiled formula over the implicit curve's grid, against the same
// formulas written by hand with the same arithmetic (long double, rounded to double,
// with the domain checks): the hand-written time is the limit for these semantics.
// Where muparser is installed it runs over the same grid in the same process, in
// double, as a yardstick; so does the engine as an implicit curve runs it, a column
// at a time. At the end a table gives each formula's ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "graph2d/engine/Engine.h"
#include "lumora/ImplicitGrid.h"

#ifdef PLANE_BENCH_MUPARSER
#include <muParser.h>
#endif

namespace graph2d {
namespace {

// One pass over the grid makes 657 * 652 = 428,364 evaluations. Column 328 gives x = -8 + 328 * 16
// / 656 = 0 exactly, so the compound formula is asked to divide by zero there, and for x between
// -1 and 0 its base 1 + 1/x is negative.
constexpr int Columns = 657, Rows = 652;
constexpr double X1 = -8, X2 = 8, Y1 = -6, Y2 = 6;

// As the evaluator begins: a pending compile message stops, any other is cleared.
inline bool Begin(std::string& errorText) {
    // The text of the previous call's message is the only state carried between calls. Most
    // evaluations find it empty, hence the hint to the compiler; after a failed grid point the
    // next call clears it and computes normally.
    if (!errorText.empty()) [[unlikely]] {
        if (errorText == messages::BadExpressionCompile || errorText == messages::BadNumber) return false;
        errorText.clear();
    }
    return true;
}

// The 0 returned leaves OverGrid's sum unchanged, and the message stays in errorText until the
// next call reaches Begin.
inline double Failed(std::string& errorText, const char* message) {
    errorText = message;
    return 0;
}

double HandTan(const TFormulaContext& c, std::string& e) {
    if (!Begin(e)) return 0;
    double t;
    // A null message means success; t has no value of its own before that, so it is read only past
    // this check.
    if (const char* m = Tan(c.VarX, t)) return Failed(e, m);
    return Subtract(c.VarY, t);
}

double HandFolium(const TFormulaContext& c, std::string& e) {
    if (!Begin(e)) return 0;
    // The product is grouped as (9 * x) * y, the order in which the text reads. Each operation
    // rounds its result, so another grouping could give a different last digit.
    return Subtract(Add(Cube(c.VarX), Cube(c.VarY)), Multiply(Multiply(9, c.VarX), c.VarY));
}

double HandEllipse(const TFormulaContext& c, std::string& e) {
    if (!Begin(e)) return 0;
    double a, b;
    if (const char* m = Divide(Square(c.VarX), 16, a)) return Failed(e, m);
    if (const char* m = Divide(Square(c.VarY), 9, b)) return Failed(e, m);
    return Subtract(Add(a, b), 1);
}

// For k = 1 and x = 2, q is 0.5 and the result 1.5 ^ 2 = 2.25. The division comes first, so its
// message is the one reported when both steps would fail. The product k * x is computed twice
// because the text writes it twice.
double HandCompound(const TFormulaContext& c, std::string& e) {
    if (!Begin(e)) return 0;
    double q, p;
    if (const char* m = Divide(1, Multiply(c.VarK, c.VarX), q)) return Failed(e, m);
    if (const char* m = Power(Add(1, q), Multiply(c.VarK, c.VarX), c.Dialect.ZeroBasePowerIsZero, p))
        return Failed(e, m);
    return p;
}

// OverGrid gives t the same value as x, so this formula varies by column and repeats the same
// argument down all 652 rows.
double HandRose(const TFormulaContext& c, std::string& e) {
    if (!Begin(e)) return 0;
    return Multiply(Multiply(9, Sin(Multiply(2, c.VarT))), Cos(c.VarT));
}

// Text is both the formula to compile and the tail of the benchmark's name. RatioReporter rebuilds
// that name to look up the times, so the prefixes in main and in Finalize must stay the same.
struct Formula {
    const char* Text;
    double (*Hand)(const TFormulaContext&, std::string&);
};

const Formula Formulas[] = {
    {"y-tan(x)", HandTan},           {"x^3+y^3-9*x*y", HandFolium},
    {"x^2/16+y^2/9-1", HandEllipse}, {"(1+1/(k*x))^(k*x)", HandCompound},
    {"9*sin(2*t)*cos(t)", HandRose},
};

// Runs any evaluator over the same points, so the times differ only by what evaluate does. The
// error string lives outside the loops, as the evaluators expect to find the previous call's
// message in it.
template <class Evaluate>
void OverGrid(benchmark::State& state, Evaluate evaluate) {
    TFormulaContext context;
    context.VarK = 1;
    std::string error;
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < Columns; ++i) {
            context.VarX = context.VarT = X1 + i * (X2 - X1) / (Columns - 1);
            for (int j = 0; j < Rows; ++j) {
                context.VarY = Y1 + j * (Y2 - Y1) / (Rows - 1);
                sum += evaluate(context, error);
            }
        }
    }
    // Using the sum keeps the optimizer from dropping the evaluations as dead code.
    benchmark::DoNotOptimize(sum);
    // The rate is evaluations per second, and inverting it gives seconds per evaluation: a pass of
    // 4.28 ms comes out as about 1e-8, which the reporter turns into 10 ns.
    state.counters["per_eval"] = benchmark::Counter(double(state.iterations()) * Columns * Rows,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EngineCompiled(benchmark::State& state, const Formula& f) {
    TFormulaContext context;
    TCompiledProgram program;
    std::string error;
    // Compiling happens once, before the timed loop, so only the evaluation of the finished
    // program is measured.
    CompileExpression(context, f.Text, error, program);
    OverGrid(state, [&](const TFormulaContext& c, std::string& e) { return EvaluateCompiled(c, program, e); });
}

void HandWritten(benchmark::State& state, const Formula& f) { OverGrid(state, f.Hand); }

// The same grid as an implicit curve fills it: column by column, the parts without y
// evaluated once per column and the rest over the whole column at once, by lumora's own
// formula (TEngineFormula). Where a column fails its points are taken one by one, every
// one of them, as over the grid above.
void EngineColumns(benchmark::State& state, const Formula& f) {
    TFormulaContext context;
    context.VarK = 1;
    TCompiledProgram program;
    std::string error;
    CompileExpression(context, f.Text, error, program);
    lumora::TEngineFormula formula(context, &program);
    std::vector<double> ys(Rows), column(Rows);
    for (int j = 0; j < Rows; ++j) ys[j] = Y1 + j * (Y2 - Y1) / (Rows - 1);
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < Columns; ++i) {
            const double x = X1 + i * (X2 - X1) / (Columns - 1);
            formula.Context.VarT = x;  // t runs with x, as over the grid above
            if (formula.WholeColumn(x, ys, column)) {
                for (int j = 0; j < Rows; ++j) sum += column[j];
                continue;
            }
            for (int j = 0; j < Rows; ++j) sum += formula(x, ys[j], error);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["per_eval"] = benchmark::Counter(double(state.iterations()) * Columns * Rows,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#ifdef PLANE_BENCH_MUPARSER
void Muparser(benchmark::State& state, const Formula& f) {
    double x = 0, y = 0, t = 0, k = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("t", &t);
    parser.DefineVar("k", &k);
    parser.SetExpr(f.Text);
    OverGrid(state, [&](const TFormulaContext& c, std::string&) {
        x = c.VarX, y = c.VarY, t = c.VarT, k = c.VarK;
        return parser.Eval();
    });
}
#endif

// Times a single point, with the formula's text handed over on every call. It sets no per_eval
// counter, so the reporter leaves it out of the table.
void OneCall(benchmark::State& state, const Formula& f) {
    TFormulaContext context;
    context.VarX = context.VarT = 0.7, context.VarY = 1.3, context.VarK = 2;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateExpression(context, f.Text, error));
}

// Collects the per-evaluation times of both kinds and prints their ratios at the end;
// with --benchmark_repetitions the table takes the fastest of the repetitions, the
// figure a busy machine disturbs least.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("per_eval");
            if (it == run.counters.end()) continue;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (fastest || run.run_type == Run::RT_Iteration)
                (fastest ? fastest_ : times_)[run.run_name.str()] = it->second.value * 1e9;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %10s %10s %7s %12s %7s %11s %7s\n", "formula", "engine ns", "hand ns", "ratio",
                    "muparser ns", "ratio", "columns ns", "ratio");
        for (const Formula& f : Formulas) {
            const double engine = Time("EvaluateCompiled/" + std::string(f.Text));
            const double hand = Time("HandWritten/" + std::string(f.Text));
            const double peer = Time("Muparser/" + std::string(f.Text));
            const double columns = Time("EngineColumns/" + std::string(f.Text));
            if (engine > 0 && hand > 0)
                std::printf("%-22s %10.2f %10.2f %7.2f %12.2f %7.2f %11.2f %7.2f\n", f.Text, engine, hand,
                            engine / hand, peer, peer > 0 ? engine / peer : 0.0, columns,
                            peer > 0 ? columns / peer : 0.0);
        }
    }

private:
    // For a name that never ran, the lookup in times_ inserts and returns 0, which Finalize reads
    // as "not measured".
    double Time(const std::string& name) { return fastest_.count(name) ? fastest_[name] : times_[name]; }
    std::map<std::string, double> times_, fastest_;
};

}  // namespace
}  // namespace graph2d

int main(int argc, char** argv) {
    using namespace graph2d;
    const auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    for (const Formula& f : Formulas) {
        benchmark::RegisterBenchmark(("EvaluateCompiled/" + std::string(f.Text)).c_str(), EngineCompiled, f)
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("HandWritten/" + std::string(f.Text)).c_str(), HandWritten, f)
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("EngineColumns/" + std::string(f.Text)).c_str(), EngineColumns, f)
            ->ComputeStatistics("min", fastest);
#ifdef PLANE_BENCH_MUPARSER
        benchmark::RegisterBenchmark(("Muparser/" + std::string(f.Text)).c_str(), Muparser, f)
            ->ComputeStatistics("min", fastest);
#endif
    }
    for (const Formula& f : Formulas)
        benchmark::RegisterBenchmark(("EvaluateExpression/" + std::string(f.Text)).c_str(), OneCall, f);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
