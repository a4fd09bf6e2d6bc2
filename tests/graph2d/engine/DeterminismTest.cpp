// The engine's doubles are the reference's on every processor: each elementary step its
// exact value rounded to Extended (quadruple precision, in software), the formula's
// Extended arithmetic, then the double. This sweep runs in two binaries: one as it is,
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
#include "tests/graph2d/engine/PairForms.h"
#ifdef PLANE_PERTURBED_LIBRARY
#include "tests/graph2d/engine/PerturbedLibrary.h"
#endif

namespace graph2d {
namespace {

using testing::TRange;

// x^n for whole n beyond the exactly followed 2^20 multiplications: those, then the rest
// of the power at once.
TOutcome ReferenceIntPower(double x, double n) {
    return Outcome([&](std::string&) {
        constexpr long Exact = 1L << 20;
        return testing::RoundReal(testing::TReal(testing::RepeatedProduct(Exact, x)) *
                                  testing::RoundedIntPower(x, n - Exact));
    });
}

struct TSweep {
    const char* Formula;
    TRange X, Y;
    TOutcome (*Reference)(double x, double y);
    int Count;
};

const TSweep Sweeps[] = {
    {"ln(x)", {1e-15, 1e300, true}, {0, 0}, [](double x, double) { return testing::ReferenceLn(x); }, 40000},
    {"exp(x)", {-745, 710}, {0, 0}, [](double x, double) { return testing::ReferenceExp(x); }, 40000},
    {"sin(x)", {-1e3, 1e3}, {0, 0}, [](double x, double) { return testing::ReferenceSin(x); }, 40000},
    {"cos(x)", {-1e3, 1e3}, {0, 0}, [](double x, double) { return testing::ReferenceCos(x); }, 40000},
    {"tan(x)", {-1e3, 1e3}, {0, 0}, [](double x, double) { return testing::ReferenceTan(x); }, 40000},
    {"sin(x)", {0x1p20, 0x1p64, true, true}, {0, 0}, [](double x, double) { return testing::ReferenceSin(x); }, 4000},
    {"tan(x)", {0x1p20, 0x1p62, true, true}, {0, 0}, [](double x, double) { return testing::ReferenceTan(x); }, 4000},
    {"arctan(x)",
     {1e-10, 1e10, true, true},
     {0, 0},
     [](double x, double) { return testing::ReferenceArctan(x); },
     20000},
    {"arcsin(x)", {-1.01, 1.01}, {0, 0}, [](double x, double) { return testing::ReferenceArc(x, false); }, 20000},
    {"arccos(x)", {-1.01, 1.01}, {0, 0}, [](double x, double) { return testing::ReferenceArc(x, true); }, 20000},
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

// Each case in both forms of the pairs, which the programs' operations take.
class DeterminismForms : public testing::TPairForms {};
PLANE_PAIR_FORMS(DeterminismForms);

TEST_P(DeterminismForms, EveryFunctionGivesTheReference) {
#ifdef PLANE_PERTURBED_LIBRARY
    const long before = testing::PerturbedCalls();
#endif
    for (const TSweep& sweep : Sweeps) RunSweep(sweep);
#ifdef PLANE_PERTURBED_LIBRARY
    // The sweeps reached none of the interposed functions.
    EXPECT_EQ(testing::PerturbedCalls(), before);
#endif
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
// The interposed functions are in effect: a call reaches them and answers a unit off.
TEST(Determinism, TheInterposedLibraryAnswersAUnitOff) {
    const long before = testing::PerturbedCalls();
    EXPECT_NE(testing::InterposedLog(3), testing::LibraryLog(3));
    EXPECT_EQ(testing::PerturbedCalls(), before + 1);
}
#endif

}  // namespace
}  // namespace graph2d
