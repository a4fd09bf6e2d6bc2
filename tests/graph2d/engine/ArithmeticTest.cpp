#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "graph2d/engine/Engine.h"
#include "tests/graph2d/engine/EngineTestSupport.h"
#include "tests/graph2d/engine/ExactlyRounded.h"
#include "tests/graph2d/engine/Outcome.h"
#include "tests/graph2d/engine/PairForms.h"

namespace graph2d {
namespace {

struct PowerCase {
    int N;
    double X;
    double Expected;
};

const PowerCase PowerCases[] = {
    {0, 0, 1},
    {3, -2, -8},
    {-2, 2, 0.25},
    {2, -0.0, 0},
    {50, 1.1, 117.39085287969573},  // the repeated rounding, not the nearest double to 1.1^50
    {1000, 1.01, 20959.155637813827},
    {INT_MAX, 1, 1},
    {INT_MAX, -1, -1},
    {INT_MIN, -1, 1},
    {INT_MAX, 0.5, 0},
    {INT_MAX, -0.5, -0.0},
    {INT_MIN, 1, 1},
};

TEST(IntPower, RepeatedMultiplication) {
    for (const PowerCase& c : PowerCases) {
        const double v = IntPower(c.N, c.X);
        EXPECT_EQ(v, c.Expected) << c.N << " " << c.X;
        EXPECT_EQ(std::signbit(v), std::signbit(c.Expected)) << c.N << " " << c.X;
    }
}

// Each product rounded to Extended and then to double, as the loop is defined.
// Up to 2^20 multiplications the loop runs exactly, its last steps included.
TEST(IntPower, FollowsTheLoopForAMillionSteps) {
    for (const auto& [n, x] : {std::pair{1075, 1.5}, {100000, 0.999}, {1048576, 1.0000001}, {1048576, 0.99999999}}) {
        EXPECT_EQ(IntPower(n, x), testing::RepeatedProduct(n, x)) << x << "^" << n;
        EXPECT_EQ(IntPower(n, -x), (n % 2 ? -1 : 1) * testing::RepeatedProduct(n, x)) << x << "^" << n;
    }
}

TEST(IntPower, HugeExponentsFinishCloseToThePower) {
    for (const double x : {1.0000001, 1.0000000000000002, 0.9999999999, -1.0000000001}) {
        const double v = IntPower(INT_MAX, x);
        const double exact = static_cast<double>(testing::RoundedIntPower(x, INT_MAX));
        EXPECT_NEAR(v, exact, std::fabs(exact) * 1e-12) << x;
    }
}

TEST(IntPower, OverflowAndZeroProduct) {
    EXPECT_THROW(IntPower(400, 10), OverflowFault);
    EXPECT_THROW(IntPower(INT_MAX, 1.001), OverflowFault);
    EXPECT_THROW(IntPower(INT_MIN, 2), OverflowFault);
    EXPECT_THROW(IntPower(-2, 1e-200), ZeroDivideFault);
    EXPECT_THROW(IntPower(-1, 1e-310), OverflowFault);  // 1 / a subnormal
}

// Halves go to the even neighbour, as nearbyint does in the default rounding mode,
// up to the ends of the 32-bit range and beyond the doubles that still have a fraction.
TEST(TryNearestInt32, HalvesToEvenWithinTheRange) {
    const std::pair<double, std::int32_t> inRange[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-2.5, -2},
        {-3.5, -4},
        {0.49999999999999994, 0},
        {2147483646.5, 2147483646},
        {2147483647.4, 2147483647},
        {-2147483648.5, INT_MIN},
        {-0.0, 0},
    };
    for (const auto& [x, expected] : inRange) {
        std::int32_t n = 7;
        EXPECT_TRUE(TryNearestInt32(x, n)) << x;
        EXPECT_EQ(n, expected) << x;
    }
    for (const double x : {2147483647.5, -2147483648.6, 0x1p51 + 0.5, 0x1p52 + 1, 1e300, -HUGE_VAL, std::nan("")}) {
        std::int32_t n = 7;
        EXPECT_FALSE(TryNearestInt32(x, n)) << x;
    }
}

TEST(Factorial, Values) {
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {5, 120}, {12, 479001600}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(Factorial(n), expected) << n;
    EXPECT_THROW(Factorial(13), IntegerOverflowFault);
    EXPECT_THROW(Factorial(INT_MAX), IntegerOverflowFault);
}

// A pair: true with the double it proves, false where it leaves the double to Extended.
using TPairFunction = bool (*)(double, double, double&);

#if PLANE_FUSED_PAIRS
[[gnu::target("fma")]] bool FusedAddPair(double a, double b, double& out) { return TryAddPair<true>(a, b, out); }
[[gnu::target("fma")]] bool FusedSubtractPair(double a, double b, double& out) {
    return TrySubtractPair<true>(a, b, out);
}
[[gnu::target("fma")]] bool FusedMultiplyPair(double a, double b, double& out) {
    return TryMultiplyPair<true>(a, b, out);
}
[[gnu::target("fma")]] bool FusedQuotientPair(double a, double b, double& out) {
    return TryQuotientPair<true>(a, b, out);
}
#endif

// The four pairs in one form; the fused ones inside functions built for FMA, as the
// evaluators call them.
struct TPairs {
    TPairFunction Add, Subtract, Multiply, Quotient;
};

TPairs PairsIn([[maybe_unused]] testing::TPairForm form) {
#if PLANE_FUSED_PAIRS
    if (form == testing::TPairForm::Fused)
        return {FusedAddPair, FusedSubtractPair, FusedMultiplyPair, FusedQuotientPair};
#endif
    return {TryAddPair<false>, TrySubtractPair<false>, TryMultiplyPair<false>, TryQuotientPair<false>};
}

// Exact values near a midpoint between two doubles, where rounding to Extended first
// moves the double: the Extended's half unit makes a tie that goes to the even double.
// The pairs leave such ties to Extended in either form.
struct DoubleRoundingCase {
    const char* Name;
    double (*Operation)(double, double);
    TPairFunction TPairs::*Pair;
    double A, B, Expected;
    bool Decided;  // by the pair
};

const DoubleRoundingCase DoubleRoundingCases[] = {
    // 1 + 2^-53 + 2^-64: a tie in Extended, which keeps 1 + 2^-53, a tie between doubles.
    {"sum", Add, &TPairs::Add, 1, 0x1.002p-53, 1, false},
    {"difference", Subtract, &TPairs::Subtract, 1, -0x1.002p-53, 1, false},
    // (1 + 2^-51)(1 - 2^-53) = 1 + 3 2^-53 - 2^-104: rounded once it would be 1 + 2^-52.
    {"product", Multiply, &TPairs::Multiply, 0x1.0000000000002p0, 0x1.fffffffffffffp-1, 0x1.0000000000002p0, false},
    // (1 + 2^-51) / (1 - 2^-53) = 1 + 5 2^-53 + 2^-104 + ...: once, 1 + 3 2^-52.
    {"quotient", Quotient, &TPairs::Quotient, 0x1.0000000000002p0, 0x1.fffffffffffffp-1, 0x1.0000000000002p0, false},
    // 2^-63 more is no tie: the double above, which the pair decides, as Extended holds the
    // sum exactly.
    {"sum past the tie", Add, &TPairs::Add, 1, 0x1.004p-53, 0x1.0000000000001p0, true},
};

// Each case in both forms of the pairs.
class ArithmeticPairForms : public testing::TPairForms {};
PLANE_PAIR_FORMS(ArithmeticPairForms);

TEST_P(ArithmeticPairForms, DoubleRoundingNearMidpointsIsLeftToExtended) {
    const TPairs pairs = PairsIn(GetParam());
    for (const DoubleRoundingCase& c : DoubleRoundingCases) {
        EXPECT_EQ(c.Operation(c.A, c.B), c.Expected) << c.Name;
        double out;
        const bool decided = (pairs.*c.Pair)(c.A, c.B, out);
        EXPECT_EQ(decided, c.Decided) << c.Name;
        if (decided) {
            EXPECT_EQ(out, c.Expected) << c.Name;
        }
    }
    // The same through the evaluators, whose operations take the form set: alone, and
    // before a division by t = 1, which makes a program of operations that each test.
    TFormulaContext context;
    context.VarX = 0x1.0000000000002p0, context.VarY = 0x1.fffffffffffffp-1, context.VarT = 1;
    std::string error;
    for (const char* text : {"x*y", "x/y", "x*y/t", "x/y/t"})
        EXPECT_EQ(EvaluateExpression(context, text, error), 0x1.0000000000002p0) << text;
    context.VarX = 1, context.VarY = 0x1.002p-53;
    for (const char* text : {"x+y", "(x+y)/t", "(x-(-y))/t"})
        EXPECT_EQ(EvaluateExpression(context, text, error), 1) << text;
    EXPECT_EQ(error, "");
}

// Where a pair decides, its double is the one rounding through Extended gives, over
// operands drawn every way that matters: any bits at all (subnormals, infinities, NaN,
// overflow), doubles near 1, addends near half a unit of the other, and products and
// quotients of short significands, which are often exact or ties.
TEST_P(ArithmeticPairForms, DecideOnlyWhatExtendedGives) {
    std::mt19937_64 random(28);
    const auto anyBits = [&] { return BitCast<double>(random()); };
    const auto nearOne = [&] { return BitCast<double>(0x3FF0000000000000u | (random() >> 12)); };
    const auto shortSignificand = [&] {
        const std::uint64_t bits = random();
        return BitCast<double>((0x3FF0000000000000u | ((bits >> 12) & 0xFFFFFFC000000u)) ^ (bits & (1ull << 63)));
    };
    struct TOperation {
        const char* Name;
        double (*Extended)(double, double);
        TPairFunction Pair;
        bool Divides;  // Divide refuses the divisors below Eps before the pair sees them
    };
    const TPairs pairs = PairsIn(GetParam());
    const TOperation operations[] = {
        {"+", AddExtended, pairs.Add, false},
        {"-", SubtractExtended, pairs.Subtract, false},
        {"*", MultiplyExtended, pairs.Multiply, false},
        {"/", QuotientExtended, pairs.Quotient, true},
    };
    constexpr int PerKind = 100000;
    for (const TOperation& op : operations) {
        int refusedNearOne = 0;
        for (int kind = 0; kind < 4; ++kind)
            for (int i = 0; i < PerKind; ++i) {
                double a, b;
                switch (kind) {
                    case 0:
                        a = anyBits(), b = anyBits();
                        break;
                    case 1:
                        a = nearOne(), b = nearOne() * std::ldexp(1.0, static_cast<int>(random() % 9) - 4);
                        break;
                    case 2:  // b near half a unit of a: 2^-53 a, off by up to 2^-10 of itself
                        a = nearOne(), b = std::ldexp(nearOne(), -53) * (1 + std::ldexp(nearOne() - 1.5, -10));
                        break;
                    default:
                        a = shortSignificand() * std::ldexp(1.0, static_cast<int>(random() % 2001) - 1000);
                        b = shortSignificand();
                        break;
                }
                if (op.Divides && std::fabs(b) < EpsAbove) continue;
                double out;
                const bool decided = op.Pair(a, b, out);
                if (kind == 1 && !decided) ++refusedNearOne;
                if (!decided) continue;
                // Rounding through Extended faults only where it overflows.
                const TOutcome expected = Outcome([&](std::string&) { return op.Extended(a, b); });
                ASSERT_EQ(expected.FaultType, nullptr) << op.Name << " decided an overflow: " << a << " " << b;
                ASSERT_EQ(BitCast<std::uint64_t>(out), BitCast<std::uint64_t>(expected.Value))
                    << std::hexfloat << a << " " << op.Name << " " << b;
            }
        // The pairs leave few ordinary operands to Extended: a band of 2^-10 units.
        EXPECT_LT(refusedNearOne, PerKind / 200) << op.Name;
    }
}

}  // namespace
}  // namespace graph2d
