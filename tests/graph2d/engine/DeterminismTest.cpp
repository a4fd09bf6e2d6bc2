// The engine's doubles are the reference's on every processor: each elementary step its
// exact value rounded to long double (quadruple precision, in software), the formula's
// long double arithmetic, then the double. This sweep runs in two binaries: one as it is,
// and one in which the C library's long double functions answer a unit off
// (PerturbedLibrary.cpp). Both give the reference's doubles, so no engine value hangs on
// the last bit of those functions, which differs between processors.

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "tests/graph2d/engine/ElementaryReference.h"
#include "tests/graph2d/engine/EngineTestSupport.h"
#ifdef PLANE_PERTURBED_LIBRARY
#include "tests/graph2d/engine/PerturbedLibrary.h"
#endif

namespace graph2d {
namespace {

using testing::Ld;
using testing::TRange;

TOutcome ReferenceArctan(double x, double) {
    return Outcome([&](std::string&) { return Round(Ld(atanq(x))); });
}

// arcsin x = arctan(x / sqrt(1 - x^2)) in long double; arccos x = pi/2 - arcsin x.
TOutcome ReferenceArc(double x, bool cosine) {
    return Outcome([&](std::string& message) -> double {
        if (!(std::fabs(x) < 1)) {
            message = cosine ? messages::BadArccosArgument : messages::BadArcsinArgument;
            return 0;
        }
        const long double e = x;
        const long double arcsin = Ld(atanq(e / std::sqrt(1.0L - e * e)));
        return Round(cosine ? PiExtended / 2 - arcsin : arcsin);
    });
}

// x^n for whole n beyond the exactly followed 2^20 multiplications: those, then the rest
// of the power at once.
TOutcome ReferenceIntPower(double x, double n) {
    return Outcome([&](std::string&) {
        constexpr long Exact = 1L << 20;
        double r = 1;
        for (long k = 0; k < Exact; ++k) r = Round(static_cast<long double>(r) * x);
        return Round(r * Ld(powq(x, n - Exact)));
    });
}

TOutcome Unary(TOutcome (*f)(double), double x) { return f(x); }

struct TSweep {
    const char* Formula;
    TRange X, Y;
    TOutcome (*Reference)(double x, double y);
    int Count;
};

const TSweep Sweeps[] = {
    {"ln(x)", {1e-15, 1e300, true}, {0, 0}, [](double x, double) { return Unary(testing::ReferenceLn, x); }, 40000},
    {"exp(x)", {-745, 710}, {0, 0}, [](double x, double) { return Unary(testing::ReferenceExp, x); }, 40000},
    {"sin(x)", {-1e3, 1e3}, {0, 0}, [](double x, double) { return Unary(testing::ReferenceSin, x); }, 40000},
    {"cos(x)", {-1e3, 1e3}, {0, 0}, [](double x, double) { return Unary(testing::ReferenceCos, x); }, 40000},
    {"tan(x)", {-1e3, 1e3}, {0, 0}, [](double x, double) { return Unary(testing::ReferenceTan, x); }, 40000},
    {"sin(x)",
     {0x1p20, 0x1p64, true, true},
     {0, 0},
     [](double x, double) { return Unary(testing::ReferenceSin, x); },
     4000},
    {"tan(x)",
     {0x1p20, 0x1p62, true, true},
     {0, 0},
     [](double x, double) { return Unary(testing::ReferenceTan, x); },
     4000},
    {"arctan(x)", {1e-10, 1e10, true, true}, {0, 0}, ReferenceArctan, 20000},
    {"arcsin(x)", {-1.01, 1.01}, {0, 0}, [](double x, double) { return ReferenceArc(x, false); }, 20000},
    {"arccos(x)", {-1.01, 1.01}, {0, 0}, [](double x, double) { return ReferenceArc(x, true); }, 20000},
    // Powers near |b ln a| = 1, across six decades, and beyond 400 where the fast path ends.
    {"x^y", {0.5, 2}, {-2, 2}, testing::ReferencePower, 40000},
    {"x^y", {1e-3, 1e3, true}, {-30, 30}, testing::ReferencePower, 40000},
    {"x^y", {1e-14, 1e14, true}, {-20, 20}, testing::ReferencePower, 10000},
};

// The formula over random arguments, by the fast and the checked evaluator.
void RunSweep(const TSweep& sweep) {
    TFormulaContext context;
    std::string error;
    TCompiledProgram program;
    CompileExpression(context, sweep.Formula, error, program);
    ASSERT_TRUE(error.empty()) << sweep.Formula;
    std::mt19937_64 random(20);
    long off = 0;
    for (int i = 0; i < sweep.Count; ++i) {
        context.VarX = testing::Draw(sweep.X, random);
        context.VarY = sweep.Y.High > sweep.Y.Low ? testing::Draw(sweep.Y, random) : 0;
        const TOutcome expected = sweep.Reference(context.VarX, context.VarY);
        const TOutcome fast = Outcome([&](std::string& e) { return EvaluateCompiled(context, program, e); });
        const TOutcome checked = Outcome([&](std::string& e) { return EvaluateChecked(context, program, e); });
        if ((fast == expected && checked == expected) || ++off > 3) continue;
        ADD_FAILURE() << sweep.Formula << " at x = " << testing::ShowNumber(context.VarX)
                      << ", y = " << testing::ShowNumber(context.VarY) << ": " << fast << " / " << checked
                      << ", expected " << expected;
    }
    EXPECT_EQ(off, 0) << sweep.Formula;
}

TEST(Determinism, EveryFunctionGivesTheReference) {
    for (const TSweep& sweep : Sweeps) RunSweep(sweep);
}

// Whole exponents beyond the 2^20 multiplications the loop follows exactly.
TEST(Determinism, HugeWholePowersGiveTheReference) {
    std::mt19937_64 random(20);
    for (int i = 0; i < 6; ++i) {
        const double x = 1 + testing::Uniform(-1e-6, 1e-6, random);
        const double n = std::floor(testing::Uniform(0x1p20 + 1, 0x1p21, random));
        EXPECT_EQ(testing::OutcomeOf([&](double& o) { return o = IntPower(static_cast<int>(n), x), nullptr; }),
                  ReferenceIntPower(x, n))
            << x << "^" << n;
    }
}

#ifdef PLANE_PERTURBED_LIBRARY
// The sweeps above reached none of the interposed functions, and they are in effect.
TEST(Determinism, TheEngineCallsNoCLibraryLongDoubleFunction) {
    for (const TSweep& sweep : Sweeps) RunSweep(sweep);
    EXPECT_EQ(testing::PerturbedCalls(), 0);
    EXPECT_NE(testing::InterposedLog(3), testing::LibraryLog(3));
    EXPECT_EQ(testing::PerturbedCalls(), 1);
}
#endif

}  // namespace
}  // namespace graph2d
