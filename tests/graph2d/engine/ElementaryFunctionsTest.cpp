#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <stdexcept>
#include <string>

#include "tests/graph2d/engine/ElementaryReference.h"
#include "tests/graph2d/engine/EngineTestSupport.h"

namespace graph2d {
namespace {

using testing::Elementaries;
using testing::TElementary;
using testing::TTally;

TOutcome MessageOutcome(const char* message) {
    TOutcome o;
    o.Message = message;
    return o;
}

const TElementary& Function(const std::string& name) {
    for (const TElementary& f : Elementaries())
        if (f.Name == name) return f;
    throw std::invalid_argument(name);
}

// How far our long double routines may stray: their largest error in units in their
// last place, and the share of their doubles that differ from those of the correctly
// rounded long double. Sine and cosine round twice more than exp and ln; the tangent is
// their quotient. The engine's outcomes, which decide those cases in quadruple
// precision, never differ from the reference.
struct Bounds {
    const char* Name;
    double Ulp, OffCorrect;
};

const Bounds BoundsOf[] = {
    {"sin", 1, 1e-4}, {"cos", 1, 1e-4}, {"tan", 2.5, 5e-4}, {"exp", 0.6, 1e-4}, {"ln", 0.6, 1e-4},
};

// A sample of the full run in bench/elementary_accuracy: random arguments over each
// range, then every edge.
TEST(ElementaryFunctions, SampleAgainstQuadruplePrecision) {
    constexpr int PerRange = 20000;
    for (const Bounds& bounds : BoundsOf) {
        const TElementary& f = Function(bounds.Name);
        TTally tally;
        std::mt19937_64 random(15);
        for (const testing::TRange& range : f.Ranges)
            for (int i = 0; i < PerRange; ++i) testing::Measure(f, testing::Draw(range, random), tally);
        for (const double x : f.Edges) testing::Measure(f, x, tally);
        EXPECT_LE(tally.MaxUlp, bounds.Ulp) << f.Name << " at " << testing::ShowNumber(tally.WorstArgument);
        EXPECT_LE(tally.OffCorrect, tally.Count * bounds.OffCorrect) << f.Name;
        EXPECT_EQ(tally.OffReference, 0) << f.Name;
    }
}

// Where |b ln a| is large, a unit in the last place of ln a grows in the power: there
// quadruple precision decides most powers.
TEST(ElementaryFunctions, PowerAgreesWithTheReference) {
    constexpr int Pairs = 20000;
    for (const bool grid : {true, false}) {
        TTally tally;
        std::mt19937_64 random(15);
        for (int i = 0; i < Pairs; ++i) {
            const auto [a, b] = testing::DrawPower(grid, random);
            tally.AddAgreement(testing::EnginePower(a, b), testing::ReferencePower(a, b));
        }
        EXPECT_EQ(tally.OffReference, 0) << grid;
    }
}

// Arguments whose logarithm or power lies near the midpoint of two doubles, where the
// x87's logl and expl part between processors. Expected: each step's exact value
// rounded to 64 bits, then to 53, computed with mpmath at 400 bits. From |b ln a| = 400
// on quadruple precision computes every power.
TEST(ElementaryFunctions, QuadruplePrecisionDecidesNearTheMidpointOfTwoDoubles) {
    EXPECT_EQ(Function("ln").Engine(1.5441743226833062), Value(0.43448934852178417));
    EXPECT_EQ(Function("ln").Engine(1.585078653115636), Value(0.46063402951484794));
    EXPECT_EQ(testing::EnginePower(1.7337250038817018, 25.845596863564793), Value(1501710.5593957324));
    EXPECT_EQ(testing::EnginePower(1.561681256428274, 11.116386562366962), Value(141.9214141794345));
    EXPECT_EQ(testing::EnginePower(0.5, 300.5), Value(3.47125327879059e-91));
    EXPECT_EQ(testing::EnginePower(10, -250.25), Value(5.6234132519034905e-251));
}

struct ValueCase {
    const char* Function;
    double X;
    double Expected;
};

// Exact values rounded to long double, then to double, as the engine rounds (mpmath at
// 400 bits, rounded to 64 bits, then to 53): multiples
// of pi/2 down to the worst reduction below 2^20, both sides of 2^20, the ends of exp's
// reduction and ln near 1 and at the ends of its range.
const ValueCase ValueCases[] = {
    {"sin", 3.141592653589793, 1.2246467991473532e-16},
    {"cos", 1.5707963267948966, 6.123233995736766e-17},
    {"sin", 45.553093477052, 1},
    {"cos", 45.553093477052, -6.189806365883577e-19},
    {"sin", 642615.9188844458, 8.859201669192259e-17},
    {"sin", 1e6, -0.34999350217129294},
    {"cos", 1048575.5, 0.9867166399134658},
    {"sin", 1048576, 0.3304931400217347},
    {"sin", 1e15, 0.8582727931702359},
    {"cos", 1e15, -0.5131937377869703},
    {"sin", 0x1p62 + 1024, -0.5812735352064279},
    {"tan", 0.7853981633974483, 0.9999999999999999},
    {"exp", 1, 2.718281828459045},
    {"exp", -1, 0.36787944117144233},
    {"exp", 0.0027, 1.0027036482827156},
    {"exp", 1e-300, 1},
    {"exp", 709, 8.218407461554972e+307},
    {"exp", 709.782712893384, 1.7976931348622732e+308},
    {"exp", -707.5, 5.453232991066742e-308},
    {"exp", -740, 4.2e-322},
    {"ln", 2, 0.6931471805599453},
    {"ln", 1 + 0x1p-52, 2.2204460492503128e-16},
    {"ln", 1 - 0x1p-53, -1.1102230246251565e-16},
    {"ln", 0.9990234375, -0.0009770396478266127},
    {"ln", 1.99609375, 0.691192145724142},
    {"ln", 1e-15, -34.538776394910684},
    {"ln", DBL_MAX, 709.782712893384},
};

TEST(ElementaryFunctions, Values) {
    for (const ValueCase& c : ValueCases)
        EXPECT_EQ(Function(c.Function).Engine(c.X), Value(c.Expected)) << c.Function << "(" << c.X << ")";
}

TEST(ElementaryFunctions, SignedZeroMessagesAndFaults) {
    EXPECT_EQ(Function("sin").Engine(-0.0), Value(-0.0));
    EXPECT_EQ(Function("tan").Engine(-0.0), Value(-0.0));
    EXPECT_EQ(Function("cos").Engine(-0x1p63), Value(0));
    EXPECT_EQ(Function("tan").Engine(-1.5707963267948966), MessageOutcome(messages::UndefinedTangent));
    EXPECT_EQ(Function("ln").Engine(9.999999999999999e-16), MessageOutcome(messages::BadLogArgument));
    EXPECT_EQ(Function("exp").Engine(-745.1332191019412), Value(0));
    EXPECT_TRUE(Function("exp").Engine(709.7827128933841).IsFault<OverflowFault>());
}

struct PowerCase {
    double A, B, Expected;
};

// e^(b ln a) with ln a and the product rounded to long double, as the engine computes it.
const PowerCase PowerCases[] = {
    {2, 0.5, 1.4142135623730951},
    {1.001, 1000.5, 2.7182820547559214},
    {10, -2.5, 0.0031622776601683794},
    {0.5, 100.5, 5.578088954947358e-31},
};

TEST(ElementaryFunctions, PowerValues) {
    for (const PowerCase& c : PowerCases)
        EXPECT_EQ(testing::EnginePower(c.A, c.B), Value(c.Expected)) << c.A << "^" << c.B;
    EXPECT_TRUE(testing::EnginePower(1e300, 2.3).IsFault<OverflowFault>());
}

}  // namespace
}  // namespace graph2d
