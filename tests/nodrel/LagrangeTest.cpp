// The interpolation polynomial in Real6: its values, the rounding after every factor
// in the fixed order, its faults, and the abscissae of the samples.
#include "nodrel/Lagrange.h"

#include "graph2d/engine/Fault.h"
#include "tests/support/ReferenceArithmetic.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace nodrel {
namespace {

// The values are written as the processor's long doubles, taken over exactly.
Real6 Of(long double v) { return Real6(graph2d::reference::FromReal(v)); }
long double Held(const Real6& r) { return graph2d::reference::ToReal(r.Extended()); }
long double Kept(long double v) { return Held(Of(v)); }  // what a Real6 keeps of v

TNodes Nodes(std::initializer_list<std::pair<long double, long double>> points) {
    TNodes nodes;
    for (const auto& [x, y] : points) {
        nodes.X[nodes.N] = Of(x);
        nodes.Y[nodes.N] = Of(y);
        ++nodes.N;
    }
    return nodes;
}

struct TCase {
    const char* What;
    TNodes Nodes;
    long double X;
    long double Expected;
};

TEST(NodrelLagrangeTest, ValuesOfThePolynomialThroughThePoints) {
    const TCase cases[] = {
        {"one point: a constant", Nodes({{1, 2.5L}}), -4, 2.5L},
        {"two points: their line", Nodes({{-1, 0}, {1, 2}}), 3, 4},
        {"three points of x^2", Nodes({{-1, 1}, {0, 0}, {2, 4}}), 0.5L, 0.25L},
        {"three points of x^2, outside them", Nodes({{-1, 1}, {0, 0}, {2, 4}}), -3, 9},
        // At a node every other weight has the factor 0 and its own is exactly 1.
        {"at a node, its own ordinate", Nodes({{0.1L, 0.7L}, {0.35L, -3}, {1.9L, 1e-3L}}), Kept(0.35L), Kept(-3.0L)},
        {"at the last node", Nodes({{0.1L, 0.7L}, {0.35L, -3}, {1.9L, 1e-3L}}), Kept(1.9L), Kept(1e-3L)},
    };
    for (const TCase& c : cases) EXPECT_EQ(Held(LagrangeValue(c.Nodes, Of(c.X))), c.Expected) << c.What;
}

// Worked out in exact rational arithmetic: rounding every quotient and sum to 40 bits
// in the order of the indices gives 0x1.000000003p0; rounding only the result would
// give 0x1.000000000cp0, and the nodes taken in reverse order 0x1.fffffffffp-1.
TEST(NodrelLagrangeTest, RoundsAfterEveryFactorInTheOrderOfTheIndices) {
    const TNodes nodes = Nodes({{Kept(0.1L), 1}, {Kept(0.3L), 2}, {Kept(0.7L), 3}});
    EXPECT_EQ(Held(LagrangeValue(nodes, Of(1.5L))), 0x1.000000003p0L);
}

TEST(NodrelLagrangeTest, SameAbscissaOrAWeightBeyondTheRangeIsAFault) {
    const TNodes twins = Nodes({{0.5L, 1}, {0.5L, 2}});
    EXPECT_THROW(LagrangeValue(twins, Of(1.0L)), graph2d::ZeroDivideFault);
    EXPECT_THROW(LagrangeValue(twins, Of(0.5L)), graph2d::InvalidOperationFault);  // 0 / 0
    // Abscissae 2^-100 apart make the first weight 2^199 at x = 1.
    const TNodes crowded = Nodes({{0, 1}, {0x1p-100L, 1}, {0x1p-99L, 1}});
    EXPECT_THROW(LagrangeValue(crowded, Of(1.0L)), graph2d::OverflowFault);
}

TEST(NodrelLagrangeTest, SamplesStepAcrossTheViewAndStopAStepShortOfItsEnd) {
    graph2d::TPointList samples{};
    SamplePolynomial(Nodes({{1, -2}}), Of(-5.0L), Of(5.0L), samples);
    // The step 0.05 in Real6 is 0x1.999999999ap-5, added up in double precision.
    EXPECT_EQ(samples[0].x, -5.0);
    EXPECT_EQ(samples[1].x, -5.0 + 0x1.999999999ap-5);
    EXPECT_EQ(samples[100].x, 1.1368683772161603e-12);
    EXPECT_EQ(samples[199].x, 4.950000000002262);
    EXPECT_EQ(samples[200].x, 0.0);  // untouched beyond the samples
    for (int k = 0; k < SampleCount; ++k) ASSERT_EQ(samples[k].y, -2.0) << k;
}

}  // namespace
}  // namespace nodrel
