#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "graph2d/engine/elementary/TrigPair.h"
#include "tests/graph2d/engine/ElementaryReference.h"
#include "tests/graph2d/engine/EngineTestSupport.h"
#include "tests/graph2d/engine/HardReductions.h"
#include "tests/graph2d/engine/PairForms.h"

namespace graph2d {
namespace {

using elementary::TBoundedPair;
using testing::ShowNumber;
using testing::TRange;

// What the pairs make of an argument, in the form the test sets, before the Extended
// route takes what they leave.
struct TPairAnswer {
    bool Decided = false;
    double Value = 0;
};

template <bool (*Try)(double, double&)>
TPairAnswer PairOf(double x) {
    TPairAnswer v;
    v.Decided = Try(x, v.Value);
    return v;
}

// The sine and the cosine by the Extended route, which always give a value.
template <double (*ByExtended)(double)>
TOutcome ExtendedOf(double x) {
    return testing::OutcomeOf([&](double& o) { return o = ByExtended(x), nullptr; });
}
TOutcome ExtendedTan(double x) {
    return testing::OutcomeOf([&](double& o) { return TanByExtended(x, o); });
}

// One function three ways: the pair alone, the engine's function and the Extended
// route that answered before the pairs.
struct TFunction {
    const char* Name;
    TPairAnswer (*Pair)(double);
    TOutcome (*Engine)(double);
    TOutcome (*Extended)(double);
};

const TFunction Sine{"sin", PairOf<elementary::TrySin>, testing::EngineSin, ExtendedOf<SinByExtended>};
const TFunction Cosine{"cos", PairOf<elementary::TryCos>, testing::EngineCos, ExtendedOf<CosByExtended>};
const TFunction Tangent{"tan", PairOf<elementary::TryTan>, testing::EngineTan, ExtendedTan};
const TFunction Functions[] = {Sine, Cosine, Tangent};

// Each case in both forms of the pairs.
class TrigPairForms : public testing::TPairForms {};
PLANE_PAIR_FORMS(TrigPairForms);

// Where a pair decides, its double is the Extended route's; either way the engine's
// outcome, message or value to the sign of zero, is the Extended route's. Counts the
// arguments the pair decides.
long Compare(const TFunction& f, double x) {
    const TOutcome before = f.Extended(x);
    EXPECT_EQ(f.Engine(x), before) << f.Name << "(" << ShowNumber(x) << ")";
    const TPairAnswer pair = f.Pair(x);
    if (!pair.Decided) return 0;
    EXPECT_EQ(Value(pair.Value), before) << f.Name << "(" << ShowNumber(x) << ") decided by the pair";
    return 1;
}

// Arguments over the ranges the formulas meet, the fast range's end and the tiny
// arguments; where the pairs serve all of a range they decide all but a few in a
// thousand (the rest lie near a midpoint between two doubles).
TEST_P(TrigPairForms, AgreesWithTheExtendedRouteOverRandomArguments) {
    struct TCase {
        TRange Range;
        double DecidedAtLeast;  // 0 where the pairs leave a part of the range
    };
    const TCase cases[] = {
        {{-0.7853981633974483, 0.7853981633974483}, 0.99},
        {{-10, 10}, 0.99},
        {{-1000, 1000}, 0.99},
        {{-1048576, 1048576}, 0.99},
        {{0x1p-30, 1048576, true, true}, 0.99},
        {{1e-300, 1e-3, true, true}, 0},
        {{1048576 - 1024, 1048576 + 1024}, 0},
    };
    constexpr int PerRange = 150000;
    for (const TFunction& f : Functions) {
        std::mt19937_64 random(29);
        for (const TCase& c : cases) {
            long decided = 0;
            for (int i = 0; i < PerRange; ++i) decided += Compare(f, testing::Draw(c.Range, random));
            EXPECT_GE(decided, c.DecidedAtLeast * PerRange)
                << f.Name << " over [" << c.Range.Low << ", " << c.Range.High << "]";
        }
    }
}

// Doubles near an odd multiple of pi/2, n units of the last place from the nearest: the
// cosine runs through Eps and 1e-14, the threshold below which the tangent goes the
// Extended way.
std::vector<double> NearPoles() {
    std::vector<double> v;
    for (const double pole : {1.5707963267948966, -4.71238898038469, 7.853981633974483, 20.420352248333657,
                              1572.3671231216915, 1048574.0923776457}) {
        double up = pole, down = pole;
        for (int n = 0; n <= 40; ++n) {
            v.insert(v.end(), {up, down});
            up = std::nextafter(up, INFINITY);
            down = std::nextafter(down, -INFINITY);
        }
    }
    return v;
}

// Zeros, tiny and subnormal arguments, the ends of the fast range, multiples of pi/2
// and the doubles nearest them (HardReductions.h), the table's own points k pi/128 as
// doubles, the poles of the tangent, infinities and NaN.
TEST_P(TrigPairForms, AgreesWithTheExtendedRouteAtTheEdges) {
    std::vector<double> edges = testing::TrigEdges();
    for (const double x : testing::HardReductions) edges.insert(edges.end(), {x, -x});
    for (const double x : NearPoles()) edges.push_back(x);
    for (const int k : {1, 2, 3, 31, 32, 33, 63, 64, 65, 127, 128, 129, 255, 256, 257, 1000, 123457, 33554431})
        for (const double x : {k * 0.02454369260617026, -k * 0.02454369260617026})
            edges.insert(edges.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, INFINITY)});
    const double limit = elementary::TrigPairLimit;
    edges.insert(edges.end(),
                 {limit, std::nextafter(limit, 0.0), -std::nextafter(limit, 0.0), 2 * limit, 0x1p-969,
                  std::nextafter(0x1p-969, 0.0), -0x1p-969, 0x1p-511, 0x1p-510, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN,
                  DBL_MAX, -DBL_MAX, INFINITY, -INFINITY, std::numeric_limits<double>::quiet_NaN()});
    for (const TFunction& f : Functions)
        for (const double x : edges) Compare(f, x);
}

// Arguments whose value rounded to Extended is the midpoint of two doubles, where it
// rounds to even and the exact value rounded once to a double would be the other
// neighbour: the pairs, which cannot tell the two apart, leave them to the Extended
// route. Found by a search over [-20, 20]; the expected doubles from mpmath at 400 bits,
// rounded to 64 bits and then to 53, for the tangent the quotient of the sine and the
// cosine each rounded to 64 bits.
TEST_P(TrigPairForms, LeavesMidpointsBetweenDoublesToTheExtendedRoute) {
    struct TCase {
        const TFunction& Function;
        double X, Expected;
    };
    const TCase cases[] = {
        {Sine, 0x1.09c984368d96p+2, -0x1.b1f0b26c2627ep-1},     {Sine, -0x1.10921c2e259bep+4, 0x1.f0f26353eb28p-1},
        {Cosine, 0x1.62bd1f8743d88p+1, -0x1.dd50b6cf4aee6p-1},  {Cosine, 0x1.267cca307cfa4p+4, 0x1.ce564c5e02a36p-1},
        {Tangent, -0x1.19dbb758c8c7bp+4, 0x1.6ce2edeb0c04ap+1}, {Tangent, -0x1.f4602fe19c2a9p+3, 0x1.2437e1d66302ap-4},
    };
    for (const TCase& c : cases) {
        EXPECT_FALSE(c.Function.Pair(c.X).Decided) << c.Function.Name << "(" << ShowNumber(c.X) << ")";
        EXPECT_EQ(c.Function.Engine(c.X), Value(c.Expected)) << c.Function.Name << "(" << ShowNumber(c.X) << ")";
    }
}

#if PLANE_REFERENCE_IS_THE_X87
// Every entry against sin(j pi/128) and cos(j pi/128) in quadruple precision (the angle
// off by at most 2^-110), its low parts within half a unit of the high ones, its cosine's
// head as Split makes it; the quarter turns exactly.
TEST(TrigPair, TableHoldsTheSinesAndCosinesOfItsAngles) {
    constexpr double QuarterTurns[] = {0, 1, 0, -1};
    for (int j = 0; j < 256; ++j) {
        const elementary::TTrigEntry& e = elementary::TrigTable[j];
        const elementary::TPair halves = elementary::Split(e.CosHi);
        const double cosLo = e.CosTailLo - halves.Lo;  // within 2^-78 of CosLo: TailLo is rounded
        EXPECT_EQ(e.CosHead, halves.Hi) << j;
        EXPECT_LE(std::fabs(e.SinLo), std::ldexp(std::fabs(e.SinHi), -53)) << j;
        EXPECT_LE(std::fabs(cosLo), std::ldexp(std::fabs(e.CosHi), -52)) << j;
        const __float128 angle = j * (atanq(1) / 32);  // atan 1 = pi/4
        const auto relative = [](__float128 hi, double lo, __float128 exact) {
            return static_cast<double>(fabsq(hi + lo - exact) / fabsq(exact));
        };
        if (j % 64 == 0) {
            EXPECT_EQ(e.SinHi, QuarterTurns[j / 64]) << j;
            EXPECT_EQ(e.SinLo, 0) << j;
            EXPECT_EQ(e.CosHi, QuarterTurns[(j / 64 + 1) % 4]) << j;
            EXPECT_EQ(e.CosTailLo, 0) << j;
        } else {
            EXPECT_LE(relative(e.SinHi, e.SinLo, sinq(angle)), 0x1p-102) << j;
            EXPECT_LE(relative(e.CosHi, cosLo, cosq(angle)), 0x1p-77) << j;
        }
    }
}

// The three pairs of one argument, and whether the tangent's exists (the cosine above
// TanCosLimit).
struct TTrigPairs {
    TBoundedPair Sin, Cos, Tan;
    bool HasTan;
};

template <bool Fused>
[[gnu::always_inline]] inline TTrigPairs PairsOf(double x) {
    const elementary::TTrigReduced r = elementary::ReduceForPair<Fused>(x);
    TTrigPairs v{elementary::SinOrCos<Fused>(r, r.Index), elementary::SinOrCos<Fused>(r, r.Index + 64), {}, false};
    const elementary::TTrigSum c = elementary::TrigPairSum<Fused>(r, r.Index + 64);
    v.HasTan = std::fabs(c.Hi) > elementary::TanCosLimit;
    if (v.HasTan) v.Tan = elementary::QuotientPair<Fused>(elementary::TrigPairSum<Fused>(r, r.Index), c, r.Error);
    return v;
}

TTrigPairs PlainPairsOf(double x) { return PairsOf<false>(x); }
#if PLANE_FUSED_PAIRS
[[gnu::target("fma")]] TTrigPairs FusedPairsOf(double x) { return PairsOf<true>(x); }
#endif

// The bounds hold, in both forms: each pair lies within its bound of the exact value (the
// tangent's of the quotient of the sine and the cosine rounded to Extended), in quadruple
// precision, over random arguments, the table's points and the doubles nearest multiples
// of pi/2.
TEST_P(TrigPairForms, PairsLieWithinTheirBounds) {
    std::vector<double> arguments;
    std::mt19937_64 random(31);
    for (const TRange& range : {TRange{-10, 10}, TRange{-1048576, 1048576}, TRange{0x1p-40, 1048576, true, true}})
        for (int i = 0; i < 50000; ++i) arguments.push_back(testing::Draw(range, random));
    for (const double x : testing::HardReductions)
        if (x < elementary::TrigPairLimit) arguments.push_back(x);
    for (int k = -600; k <= 600; ++k) arguments.push_back(k * 0.02454369260617026);
    const auto within = [](const TBoundedPair& v, __float128 exact) {
        return fabsq(static_cast<__float128>(v.Hi) + v.Lo - exact) <= v.Bound;
    };
    TTrigPairs (*pairsOf)(double) = PlainPairsOf;
#if PLANE_FUSED_PAIRS
    if (GetParam() == testing::TPairForm::Fused) pairsOf = FusedPairsOf;
#endif
    for (const double x : arguments) {
        const TTrigPairs v = pairsOf(x);
        EXPECT_TRUE(within(v.Sin, sinq(x))) << "sin(" << ShowNumber(x) << ")";
        EXPECT_TRUE(within(v.Cos, cosq(x))) << "cos(" << ShowNumber(x) << ")";
        if (!v.HasTan) continue;
        const __float128 quotient =
            static_cast<__float128>(static_cast<long double>(sinq(x))) / static_cast<long double>(cosq(x));
        EXPECT_TRUE(within(v.Tan, quotient)) << "tan(" << ShowNumber(x) << ")";
    }
}
#endif

}  // namespace
}  // namespace graph2d
