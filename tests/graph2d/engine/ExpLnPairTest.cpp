// e^x, ln x and the power through pairs of doubles (ExpLnPair.h) against the Extended
// routes they stand in for: the same double, message or fault for every argument, since
// a pair answers only where it proves the Extended route's double. Their tables against
// the Extended tables and the reference, and, on x86, their error bounds against
// quadruple precision.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "graph2d/engine/elementary/ElementaryTables.h"
#include "graph2d/engine/elementary/ExpLnPair.h"
#include "tests/graph2d/engine/ElementaryReference.h"
#include "tests/graph2d/engine/PairForms.h"

namespace graph2d {
namespace {

using elementary::TPair;
using reference::TReal;
using testing::OutcomeOf;
using testing::TRange;

// The Extended routes alone, which the engine's functions, the pairs first, must match.
TOutcome ExtendedExp(double x) {
    return OutcomeOf([&](double& o) { return o = ExpByExtended(x), nullptr; });
}
TOutcome ExtendedLn(double x) {
    return OutcomeOf([&](double& o) { return LnByExtended(x, o); });
}

// Both dialects of a base near zero, one outcome each. The loops that call these stop at
// the first failure (ASSERT_NO_FATAL_FAILURE), so that a fault reports once, not thousands
// of times.
void ExpectSamePower(double a, double b) {
    for (const bool zeroBase : {false, true}) {
        const TOutcome pair = OutcomeOf([&](double& o) { return Power(a, b, zeroBase, o); });
        const TOutcome extended = OutcomeOf([&](double& o) { return PowerByExtended(a, b, zeroBase, o); });
        ASSERT_EQ(pair, extended) << a << " ^ " << b << (zeroBase ? ", 0^b = 0" : "");
    }
}

void ExpectSameExp(double x) { ASSERT_EQ(testing::EngineExp(x), ExtendedExp(x)) << "exp " << x; }
void ExpectSameLn(double x) { ASSERT_EQ(testing::EngineLn(x), ExtendedLn(x)) << "ln " << x; }

// The low 11 bits of an Extended significand: 1024 where it lies on a midpoint between
// two doubles.
int Below53(Extended v) { return static_cast<int>(ExtendedBitsOf(v).Significand & 0x7FF); }
bool NearMidpoint(Extended v) { return std::abs(Below53(v) - 1024) <= 3; }

constexpr int PerRange = 200000;

// Each case in both forms of the pairs.
class ExpLnPairForms : public testing::TPairForms {};
PLANE_PAIR_FORMS(ExpLnPairForms);

TEST(ExpLnPairTables, ExpEntriesSquareToTheExtendedTable) {
    // (2^(j/256))^2 = 2^(j/128), which the Extended table holds to 2^-117; the square of
    // Hi + Lo in the x87 format, Hi^2 exact, is within 2^-88 of exact. An entry 2^-79 off
    // its value would be off by 2^-78 here.
    const TReal tolerance = 0x1p-76;
    for (int j = 0; j < 256; ++j) {
        const elementary::TExpPairEntry& e = elementary::ExpPairTable[j];
        const elementary::TExpEntry& old = elementary::ExpTable[j % 128];
        const TReal factor = j < 128 ? 1 : 2;
        const TReal hi = e.Hi, lo = e.Lo;
        const TReal square = (hi * hi - factor * reference::ToReal(old.Hi)) + (2 * hi * lo - factor * old.Lo) + lo * lo;
        EXPECT_LE(reference::Fabs(square), tolerance) << j;
        EXPECT_LE(std::fabs(e.Lo), 0x1p-26) << j;
        EXPECT_EQ(e.Hi, std::ldexp(std::nearbyint(std::ldexp(e.Hi, 25)), -25)) << j;  // 26 bits
    }
}

TEST(ExpLnPairTables, LogEntriesAreMinusTheLogarithmOfTheirInverse) {
    // Hi + Lo against ln c rounded once to long double, within 2^-64 of itself; ln 2 for
    // the folded buckets from the Extended table's two parts.
    const TReal ln2 = reference::ToReal(elementary::Ln2Hi) + reference::ToReal(elementary::Ln2Lo);
    for (int i = 0; i <= 256; ++i) {
        const elementary::TLogPairEntry& e = elementary::LogPairTable[i];
        const TReal folded = i >= elementary::LogPairFoldBucket ? ln2 : TReal(0);
        const TReal sum = (TReal(e.Hi) + testing::RoundedLn(e.Inverse)) + folded + e.Lo;
        EXPECT_LE(reference::Fabs(sum), 0x1p-62) << i;
        // r = m c - 1 is exact only for c a multiple of 2^-9 and |r| below 2^-8 over the
        // bucket, whose ends are 1/512 from its centre.
        EXPECT_EQ(e.Inverse, std::ldexp(std::nearbyint(std::ldexp(e.Inverse, 9)), -9)) << i;
        for (const double end : {std::fmax(1.0, 1 + (i - 0.5) / 256), std::fmin(2.0, 1 + (i + 0.5) / 256)})
            EXPECT_LT(std::fabs(end * e.Inverse - 1), 0x1p-8) << i;
    }
}

TEST_P(ExpLnPairForms, EpsAboveDecidesWhatIsAboveEps) {
    const double below = std::nextafter(EpsAbove, 0.0);
    EXPECT_TRUE(Extended(EpsAbove) > Eps);
    EXPECT_FALSE(Extended(below) > Eps);
    for (const double x : {EpsAbove, below, -EpsAbove, -below, 1e-15}) {
        ASSERT_NO_FATAL_FAILURE(ExpectSameLn(x));
        for (const double b : {-0.5, 0.5, -2.0, 2.0}) ASSERT_NO_FATAL_FAILURE(ExpectSamePower(x, b));
    }
    double out;
    EXPECT_STREQ(Ln(below, out), messages::BadLogArgument);
    EXPECT_EQ(Ln(EpsAbove, out), nullptr);
}

TEST_P(ExpLnPairForms, ExpAgreesWithTheExtendedRoute) {
    std::mt19937_64 random(41);
    const std::vector<TRange> ranges = {
        {-1, 1}, {-708, 708}, {0x1p-70, 708, true, true}, {1e-300, 1e-10, true, true}, {-760, 760}};
    for (const TRange& range : ranges)
        for (int i = 0; i < PerRange; ++i) ASSERT_NO_FATAL_FAILURE(ExpectSameExp(testing::Draw(range, random)));
    // Beside the Extended tests' edges: the doubles' own, where e^x leaves 1, and the ends
    // of the pair's range.
    const double more[] = {5e-324,   -5e-324,   0x1p-1022, DBL_MAX,  -DBL_MAX,
                           INFINITY, -INFINITY, NAN,       0x1p-54,  -0x1p-54,
                           0x1p-53,  -0x1p-53,  0x1p-64,   -0x1p-65, 0x1.0000000000001p-64};
    std::vector<double> edges = testing::ExpEdges();
    edges.insert(edges.end(), std::begin(more), std::end(more));
    for (const double end : {708.0, -708.0, -671.0})
        edges.insert(edges.end(), {end, std::nextafter(end, 0.0), std::nextafter(end, 2 * end)});
    for (const double x : edges) ASSERT_NO_FATAL_FAILURE(ExpectSameExp(x));
    // The reduction's steps k ln 2 / 256 and the points halfway, where k turns, near 0 and
    // near the end of the range.
    constexpr double Step = 0.6931471805599453 / 256;
    for (const int from : {-300, 261000, -261400})
        for (int k = from; k <= from + 600; ++k)
            for (const double x : {k * Step, (k + 0.5) * Step})
                for (const double y : {x, std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)})
                    ASSERT_NO_FATAL_FAILURE(ExpectSameExp(y));
}

TEST_P(ExpLnPairForms, LnAgreesWithTheExtendedRoute) {
    std::mt19937_64 random(43);
    const std::vector<TRange> ranges = {{0.5, 2},
                                        {1 - 0x1p-9, 1 + 0x1p-9},
                                        {0.99, 1.01},
                                        {1e-15, 1e15, true},
                                        {1e-15, DBL_MAX, true},
                                        {1e-300, 1e-10, true}};
    for (const TRange& range : ranges)
        for (int i = 0; i < PerRange; ++i) ASSERT_NO_FATAL_FAILURE(ExpectSameLn(testing::Draw(range, random)));
    std::vector<double> edges = testing::LnEdges();
    edges.insert(edges.end(), {0.0, -0.0, -1.0, 5e-324, 0x1p-1022, DBL_MAX, INFINITY, -INFINITY, NAN});
    // Every bucket's ends, in and just out of the fold, beside 1 and far from it.
    for (int i = 0; i <= 512; ++i) {
        const double m = 1 + i / 512.0;
        for (const double x : {m, std::nextafter(m, 0.0), m / 2, std::nextafter(m / 2, 0.0), std::ldexp(m, 700)})
            edges.push_back(x);
    }
    for (int k = 1; k <= 64; ++k) edges.insert(edges.end(), {1 + k * 0x1p-52, 1 - k * 0x1p-53});
    for (const double x : edges) ASSERT_NO_FATAL_FAILURE(ExpectSameLn(x));
}

TEST_P(ExpLnPairForms, PowerAgreesWithTheExtendedRoute) {
    std::mt19937_64 random(47);
    struct TPowerRange {
        TRange A, B;
    };
    // Bases near 1 and far, exponents small and large, |b ln a| up to and past 400.
    const std::vector<TPowerRange> ranges = {
        {{0.1, 10}, {-10, 10}},
        {{1e-15, 1e15, true}, {-20, 20}},
        {{1e-15, DBL_MAX, true}, {1e-3, 1e3, true, true}},
        {{0.999, 1.001}, {-1e5, 1e5}},
        {{1e-15, 1e10, true}, {0x1p-60, 1, true, true}},
        {{2, 3}, {360, 420}},
    };
    for (const TPowerRange& range : ranges)
        for (int i = 0; i < PerRange / 2; ++i)
            ASSERT_NO_FATAL_FAILURE(ExpectSamePower(testing::Draw(range.A, random), testing::Draw(range.B, random)));
    // The benchmark's (1 + 1/x)^x over its grid, every column.
    for (int i = 0; i < 657; ++i) {
        const double x = -8 + i * (8.0 - -8.0) / 656;
        double q;
        if (Divide(1, x, q)) continue;
        ASSERT_NO_FATAL_FAILURE(ExpectSamePower(Add(1, q), x));
    }
    // Bases near zero and beyond the doubles, whole and near-whole exponents, faults.
    const double bases[] = {0.0, -0.0, 1e-16, -1e-16, 5e-324,  1e-15,    1,         1.0000000000000002,
                            2,   -2,   -0.5,  1e300,  DBL_MAX, INFINITY, -INFINITY, NAN};
    const double exponents[] = {0.0,    -0.0,    0.5, -0.5, 1,        -1,        3,  2.5,
                                1e-300, -1e-300, 3e9, 1e10, INFINITY, -INFINITY, NAN};
    const double nearWhole[] = {1000000000.5, 2147483647.5, 2.0000000000000004};
    for (const double a : bases) {
        for (const double b : exponents) ASSERT_NO_FATAL_FAILURE(ExpectSamePower(a, b));
        for (const double b : nearWhole) ASSERT_NO_FATAL_FAILURE(ExpectSamePower(a, b));
    }
    // Powers whose exact value is a double, or a midpoint between two: square and cube
    // roots of whole numbers, halves of powers of two.
    for (int k = 2; k <= 300; ++k) {
        ASSERT_NO_FATAL_FAILURE(ExpectSamePower(double(k) * k, 0.5));
        ASSERT_NO_FATAL_FAILURE(ExpectSamePower(double(k) * k * k, 1.0 / 3));
        ASSERT_NO_FATAL_FAILURE(ExpectSamePower(2, k / 4.0 + 0.5));
        ASSERT_NO_FATAL_FAILURE(ExpectSamePower(std::ldexp(1.0 + 0x1p-52, 2 * k - 300), 0.5));
    }
    // |b ln a| beside 400, where the pair gives way: the bases with their logarithms.
    const double logs[][2] = {{2, 0.6931471805599453}, {0.5, -0.6931471805599453}, {1e10, 23.025850929940457}};
    for (const double y : {399.0, 399.99999999999994, 400.0, 400.00000000000006})
        for (const auto& [a, ln] : logs)
            for (const double b : {y / ln, std::nextafter(y / ln, 0.0), std::nextafter(y / ln, INFINITY)})
                ASSERT_NO_FATAL_FAILURE(ExpectSamePower(a, b));
}

// Arguments whose Extended value lies within 3 units of the last place of Extended of
// a midpoint between two doubles, picked from random ones: where the double rests on
// the last bits and the pairs mostly give way.
TEST_P(ExpLnPairForms, AgreesNearTheMidpointsOfDoubles) {
    std::mt19937_64 random(53);
    int found[3] = {};
    for (int i = 0; i < 2 * PerRange; ++i) {
        const double x = testing::Uniform(-700, 700, random);
        if (NearMidpoint(ExpExtended(x))) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameExp(x));
            ++found[0];
        }
        const double l = testing::Draw({1e-15, 1e300, true}, random);
        if (NearMidpoint(LnExtended(l))) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameLn(l));
            ++found[1];
        }
        const double a = testing::Uniform(0.01, 100, random), b = testing::Uniform(-50, 50, random);
        const Extended y = Extended(b) * LnExtended(a);
        if (Fabs(y) < 700 && NearMidpoint(ExpExtended(y))) {
            ASSERT_NO_FATAL_FAILURE(ExpectSamePower(a, b));
            ++found[2];
        }
    }
    for (const int n : found) EXPECT_GT(n, 500);
    // Values that quadruple precision decides, from the Extended route's tests.
    ExpectSamePower(1.7337250038817018, 25.845596863564793);
    ExpectSamePower(1.561681256428274, 11.116386562366962);
    ExpectSamePower(0.5, 300.5);
    ExpectSamePower(10, -250.25);
}

TEST_P(ExpLnPairForms, ValuesFromOutside) {
    // Correctly rounded, each far from a midpoint (mpmath): a value, and no message.
    struct TCase {
        const char* Call;
        TOutcome Got;
        double Expected;
    };
    const TCase cases[] = {
        {"exp(1)", testing::EngineExp(1), 2.718281828459045},
        {"exp(-1)", testing::EngineExp(-1), 0.36787944117144233},
        {"exp(100)", testing::EngineExp(100), 2.6881171418161356e43},
        {"exp(-700)", testing::EngineExp(-700), 9.85967654375977e-305},
        {"ln(10)", testing::EngineLn(10), 2.302585092994046},
        {"ln(1e300)", testing::EngineLn(1e300), 690.7755278982137},
        {"ln(0.999)", testing::EngineLn(0.999), -0.0010005003335835344},
        {"2^0.5", testing::EnginePower(2, 0.5), 1.4142135623730951},
        {"1.1^1.1", testing::EnginePower(1.1, 1.1), 1.1105342410545758},
    };
    for (const TCase& c : cases) EXPECT_EQ(c.Got, Value(c.Expected)) << c.Call;
}

#if PLANE_REFERENCE_IS_THE_X87
// The pairs' error bounds against quadruple precision (113 bits, far finer than 2^-64):
// the largest error over the sample, as a share of the bound, must stay below 1.
double ShareOfBound(double hi, double lo, __float128 exact, double bound) {
    return static_cast<double>(fabsq((static_cast<__float128>(hi) + lo) - exact) / (bound * std::fabs(hi)));
}

// The exponential's, the logarithm's and the power's pairs of one sample.
struct TExpLnPairs {
    elementary::TScaledPair Exp;
    TPair Ln;
    elementary::TScaledPair Power;  // only where HasPower
    double PowerLn;                 // |y.Hi|, for the power's bound

    bool HasPower() const { return PowerLn < 400; }  // |b ln a| < 400
};

template <bool Fused>
[[gnu::always_inline]] inline TExpLnPairs PairsOf(double x, double l, double a, double b) {
    TExpLnPairs v{elementary::ExpPairUnscaled<Fused>(x, 0), elementary::LnPair<Fused>(l), {}, 0};
    // The power's chain: e^(b (Hi + Lo)) through the exponential's pair, as Power takes it.
    const TPair la = elementary::LnPair<Fused>(a);
    const TPair y = elementary::ExactProduct<Fused>(b, la.Hi);
    v.PowerLn = std::fabs(y.Hi);
    if (v.HasPower()) v.Power = elementary::ExpPairUnscaled<Fused>(y.Hi, elementary::Mad<Fused>(b, la.Lo, y.Lo));
    return v;
}

TExpLnPairs PlainPairsOf(double x, double l, double a, double b) { return PairsOf<false>(x, l, a, b); }
#if PLANE_FUSED_PAIRS
[[gnu::target("fma")]] TExpLnPairs FusedPairsOf(double x, double l, double a, double b) {
    return PairsOf<true>(x, l, a, b);
}
#endif

TEST_P(ExpLnPairForms, PairsStayWithinTheirBounds) {
    TExpLnPairs (*pairsOf)(double, double, double, double) = PlainPairsOf;
#if PLANE_FUSED_PAIRS
    if (GetParam() == testing::TPairForm::Fused) pairsOf = FusedPairsOf;
#endif
    std::mt19937_64 random(59);
    double worstExp = 0, worstLn = 0, worstPower = 0;
    for (int i = 0; i < PerRange; ++i) {
        const double x = i % 2 ? testing::Uniform(-707, 707, random) : testing::Draw({0x1p-60, 1, true, true}, random);
        const double l =
            i % 2 ? testing::Draw({0x1p-1022, DBL_MAX, true}, random) : testing::Uniform(0.99, 1.01, random);
        const double a = testing::Draw({1e-15, 1e15, true}, random), b = testing::Uniform(-20, 20, random);
        const TExpLnPairs v = pairsOf(x, l, a, b);
        worstExp =
            std::fmax(worstExp, ShareOfBound(v.Exp.Hi, v.Exp.Lo, expq(x) / v.Exp.Scale, elementary::ExpPairError));
        if (l != 1) worstLn = std::fmax(worstLn, ShareOfBound(v.Ln.Hi, v.Ln.Lo, logq(l), elementary::LnPairError));
        // Against e^(b ln a).
        if (v.HasPower()) {
            const double bound = elementary::ExpPairError + v.PowerLn * elementary::LnPairError;
            worstPower =
                std::fmax(worstPower, ShareOfBound(v.Power.Hi, v.Power.Lo, expq(b * logq(a)) / v.Power.Scale, bound));
        }
    }
    EXPECT_LT(worstExp, 1);
    EXPECT_LT(worstLn, 1);
    EXPECT_LT(worstPower, 1);
}
#endif

}  // namespace
}  // namespace graph2d
