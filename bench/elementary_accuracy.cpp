// The full accuracy run of the engine's sine, cosine, tangent, exponential, logarithm,
// arc functions and power, the tests' sample writ large:
//   elementary_accuracy [arguments per function, 2000000 unless given]
// For each range: the largest error of our long double routines against quadruple
// precision in units in their last place (and where quadruple precision serves
// instead), how many of their doubles differ from those of the correctly rounded long
// double, how many engine outcomes differ from the reference (each step's exact value
// rounded to long double; none should), and the share of engine calls that took the
// slow path, counted by interposing libquadmath's functions in this binary.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "tests/graph2d/engine/ElementaryReference.h"

namespace {

long quadCalls = 0;

template <class F>
F Quadmath(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

#define COUNT_UNARY(name)                                                     \
    extern "C" __float128 name(__float128 x) noexcept {                       \
        static const auto real = Quadmath<__float128 (*)(__float128)>(#name); \
        ++quadCalls;                                                          \
        return real(x);                                                       \
    }
COUNT_UNARY(logq)
COUNT_UNARY(expq)
COUNT_UNARY(sinq)
COUNT_UNARY(cosq)
COUNT_UNARY(atanq)

extern "C" void sincosq(__float128 x, __float128* s, __float128* c) noexcept {
    static const auto real = Quadmath<void (*)(__float128, __float128*, __float128*)>("sincosq");
    ++quadCalls;
    real(x, s, c);
}

extern "C" __float128 powq(__float128 x, __float128 y) noexcept {
    static const auto real = Quadmath<__float128 (*)(__float128, __float128)>("powq");
    ++quadCalls;
    return real(x, y);
}

namespace {

using namespace graph2d::testing;
using graph2d::TOutcome;

// Whether the engine's evaluation of one outcome took the slow path.
template <class F>
bool TookSlowPath(F evaluate) {
    const long before = quadCalls;
    evaluate();
    return quadCalls != before;
}

void PrintHeader() {
    std::printf("%-7s %-26s %9s %8s %-24s %8s %9s %8s %8s\n", "fn", "arguments", "count", "max ulp", "at", "quad ulp",
                "off exact", "off ref", "slow %");
}

void PrintRow(const char* name, const char* range, const TTally& t, long slow) {
    std::printf("%-7s %-26s %9ld %8.3f %-24.17g %8.3f %9ld %8ld %8.4f\n", name, range, t.Count, t.MaxUlp,
                t.WorstArgument, t.MaxUlpQuad, t.OffCorrect, t.OffReference, 100.0 * slow / t.Count);
}

struct TRun {
    TTally Tally;
    long Slow = 0;
    void Add(const TRun& r) { Tally.Add(r.Tally), Slow += r.Slow; }
};

TRun RunFunction(const TElementary& f, long count, std::mt19937_64& random) {
    TRun total;
    for (const TRange& range : f.Ranges) {
        TRun run;
        for (long i = 0; i < count / static_cast<long>(f.Ranges.size()); ++i) {
            const double x = Draw(range, random);
            // Counted first: the slow path remembers its last argument.
            run.Slow += TookSlowPath([&] { f.Engine(x); });
            Measure(f, x, run.Tally);
        }
        char label[64];
        std::snprintf(label, sizeof label, "%s[%.4g, %.4g]", range.Geometric ? "exp2 " : "", range.Low, range.High);
        PrintRow(f.Name, label, run.Tally, run.Slow);
        total.Add(run);
    }
    TRun edges;
    for (const double x : f.Edges) {
        edges.Slow += TookSlowPath([&] { f.Engine(x); });
        Measure(f, x, edges.Tally);
    }
    PrintRow(f.Name, "edges", edges.Tally, edges.Slow);
    total.Add(edges);
    PrintRow(f.Name, "all", total.Tally, total.Slow);
    return total;
}

TRun RunPower(long count, std::mt19937_64& random) {
    TRun total;
    for (const bool grid : {true, false}) {
        TRun run;
        for (long i = 0; i < count / 2; ++i) {
            const auto [a, b] = DrawPower(grid, random);
            TOutcome engine;
            run.Slow += TookSlowPath([&] { engine = EnginePower(a, b); });
            run.Tally.AddAgreement(engine, ReferencePower(a, b));
        }
        PrintRow("pow", grid ? "(1+1/(kx))^(kx), kx in 8" : "a in 1e+-3, b in 30", run.Tally, run.Slow);
        total.Add(run);
    }
    return total;
}

// The arc functions take quadruple precision every time: only their agreement counts.
TRun RunArc(const char* name, const TRange& range, TOutcome (*engine)(double), TOutcome (*reference)(double),
            long count, std::mt19937_64& random) {
    TRun run;
    for (long i = 0; i < count; ++i) {
        const double x = Draw(range, random);
        TOutcome e;
        run.Slow += TookSlowPath([&] { e = engine(x); });
        run.Tally.AddAgreement(e, reference(x));
    }
    PrintRow(name, "all", run.Tally, run.Slow);
    return run;
}

TOutcome EngineArctan(double x) {
    return OutcomeOf([&](double& o) { return o = graph2d::Arctan(x), nullptr; });
}
TOutcome EngineArcsin(double x) {
    return OutcomeOf([&](double& o) { return graph2d::Arcsin(x, o); });
}
TOutcome ReferenceArcsin(double x) { return ReferenceArc(x, false); }

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 2000000;
    std::mt19937_64 random(15);
    PrintHeader();
    TRun all;
    for (const TElementary& f : Elementaries()) all.Add(RunFunction(f, count, random));
    all.Add(RunPower(count, random));
    all.Add(RunArc("arctan", {1e-10, 1e10, true, true}, EngineArctan, ReferenceArctan, count / 10, random));
    all.Add(RunArc("arcsin", {-1, 1}, EngineArcsin, ReferenceArcsin, count / 10, random));
    std::printf("\n%ld arguments; engine outcomes off the reference: %ld; slow path: %.4f %%\n", all.Tally.Count,
                all.Tally.OffReference, 100.0 * all.Slow / all.Tally.Count);
    return all.Tally.OffReference == 0 ? 0 : 1;
}
