// The scale of an axis: powers of ten rounded a little above, the first and last
// labels of typical ranges, the index searches against the plain walk they replace,
// and the faults of searches that cannot succeed.
#include "graph2d/engine/Fault.h"
#include "graph2d/plot/AxisScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace graph2d {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(AxisScaleTest, RangesGetTheirUnitAndLabels) {
    struct Case {
        double lower, upper;
        int e;
        double u;
        int firstLabel, lastLabel;
    };
    const Case cases[] = {
        {-9, 9, 0, 1.0000000000000004, -8, 7},  // -9u lies below -9; 8 is left to the note
        {-2, 2, 0, 1.0000000000000004, -1, 0},
        {0, 3, -1, 0.10000000000000005, 1, 28},  // 3 / u < 3 for u just above 1
        {0, 30, 0, 1.0000000000000004, 1, 28},   // and the same one decade up
        {0.5, 2, -1, 0.10000000000000005, 4, 18},
        {-0.5, 0.5, -1, 0.10000000000000005, -4, 3},
        {2.5, 9, 0, 1.0000000000000004, 2, 7},  // the first tick lies left of the axis
        {10, 100, 1, 10.000000000000004, 1, 8},
        {1e9, 1.5e9, 8, 100000000.00000003, 9, 13},
        {0, 1e35, 34, 9.9999999999999995e33, 1, 9},  // beyond 30 units of 10^30 the unit grows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " ... " << c.upper);
        const TAxisUnit unit = FindAxisUnit(c.lower, c.upper);
        EXPECT_EQ(unit.E, c.e);
        EXPECT_EQ(unit.U, c.u);
        const std::int32_t first = FirstTickIndex(c.lower, unit.U);
        EXPECT_EQ(first, c.firstLabel);
        EXPECT_EQ(EndTickIndex(first, c.upper, unit.U) - 1, c.lastLabel);
    }
}

TEST(AxisScaleTest, TicksAreTheExtendedProductsRoundedToDoubles) {
    EXPECT_EQ(TickValue(-9, 1.0000000000000004), -9.0000000000000036);
    EXPECT_EQ(TickValue(3, 0.10000000000000005), 0.30000000000000016);
    EXPECT_EQ(TickValue(0, 1e30), 0.0);
    // Rounded twice, through the 64-bit mantissa; a plain double product gives -9.8470000000000015e33.
    const double u29 = FindAxisUnit(0, 4e29).U;
    ASSERT_EQ(u29, 1.0000000000000001e29);
    EXPECT_EQ(TickValue(-98470, u29), -9.8470000000000003e33);
}

// Steps 4 and 5 as the plain walks they are; the searches must agree to the last index.
std::int32_t WalkFirst(double lower, double u) {
    std::int32_t k = 0;
    if (lower >= 0) {
        do ++k;
        while (!(static_cast<long double>(k + 1) * u > lower));
    } else {
        do --k;
        while (!(static_cast<long double>(k - 1) * u < lower));
    }
    return k;
}

std::int32_t WalkEnd(std::int32_t k, double upper, double u) {
    do ++k;
    while (static_cast<long double>(k + 1) * u <= upper);
    return k;
}

TEST(AxisScaleTest, IndexSearchesAgreeWithTheWalk) {
    for (int e = -3; e <= 3; ++e) {
        const double u = FindAxisUnit(0, 3 * std::pow(10.0, e) * 1.5).U;
        for (int j = -40; j <= 40; ++j) {
            const double multiple = j * std::pow(10.0, e);
            for (double lower : {multiple, std::nextafter(multiple, -Inf), std::nextafter(multiple, Inf),
                                 static_cast<double>(static_cast<long double>(j) * u), multiple + 0.5 * u}) {
                const std::int32_t first = FirstTickIndex(lower, u);
                ASSERT_EQ(first, WalkFirst(lower, u)) << "lower " << lower << ", u " << u;
                for (double upper :
                     {lower + 3 * u, lower + 7.5 * u, static_cast<double>((first + 12) * static_cast<long double>(u))})
                    ASSERT_EQ(EndTickIndex(first, upper, u), WalkEnd(first, upper, u))
                        << "lower " << lower << ", upper " << upper << ", u " << u;
            }
        }
    }
}

// Each index and its neighbour k + 1 or k - 1 are 32-bit integers: one step past the
// last index that fits is the integer overflow, found at once rather than after
// billions of steps.
TEST(AxisScaleTest, IndicesThatOverflowFault) {
    EXPECT_EQ(FirstTickIndex(2147483646.0, 1.0), 2147483646);
    EXPECT_THROW(FirstTickIndex(2147483647.0, 1.0), IntegerOverflowFault);
    EXPECT_EQ(FirstTickIndex(-2147483647.0, 1.0), -2147483647);
    EXPECT_THROW(FirstTickIndex(-2147483648.0, 1.0), IntegerOverflowFault);
    EXPECT_EQ(EndTickIndex(0, 2147483646.0, 1.0), 2147483646);
    EXPECT_THROW(EndTickIndex(0, 2147483647.0, 1.0), IntegerOverflowFault);
    EXPECT_THROW(EndTickIndex(2147483646, 2147483646.0, 1.0), IntegerOverflowFault);

    const double lower = 1e20, upper = 1.00000000001e20;  // a short axis far from 0
    EXPECT_THROW(FirstTickIndex(lower, FindAxisUnit(lower, upper).U), IntegerOverflowFault);
    EXPECT_THROW(FirstTickIndex(-Inf, 1e30), IntegerOverflowFault);
    EXPECT_THROW(EndTickIndex(1, Inf, 1e30), IntegerOverflowFault);
}

// Huge ranges keep between 3 and 30 ticks instead of billions of units of 10^30.
TEST(AxisScaleTest, HugeRangesGrowTheUnit) {
    struct Case {
        double lower, upper;
        int e;
    };
    const Case cases[] = {{0, 2.9e31, 30}, {0, 3.1e31, 31}, {-1e38, 1e38, 37}, {0, 1e40, 39}, {0, 1.7e308, 307}};
    for (const Case& c : cases) {
        const TAxisUnit unit = FindAxisUnit(c.lower, c.upper);
        EXPECT_EQ(unit.E, c.e) << c.upper;
        const long double units = (static_cast<long double>(c.upper) - c.lower) / unit.U;
        EXPECT_TRUE(units >= 3 && units < 30) << c.upper;
        EXPECT_LE(EndTickIndex(FirstTickIndex(c.lower, unit.U), c.upper, unit.U) - FirstTickIndex(c.lower, unit.U), 30);
    }
}

// A range that is not positive never holds three units: the unit underflows to 0 and
// the next division faults. A NaN fails the first comparison.
TEST(AxisScaleTest, RangesThatCannotHoldThreeUnitsFault) {
    EXPECT_THROW(FindAxisUnit(2, 1), ZeroDivideFault);
    EXPECT_THROW(FindAxisUnit(0, -1e-300), ZeroDivideFault);
    EXPECT_THROW(FindAxisUnit(1, 1), InvalidOperationFault);  // 0 / 0
    EXPECT_THROW(FindAxisUnit(NaN, 1), InvalidOperationFault);
    EXPECT_THROW(FindAxisUnit(Inf, Inf), InvalidOperationFault);  // inf - inf
    EXPECT_THROW(FirstTickIndex(NaN, 1.0), InvalidOperationFault);
    EXPECT_THROW(FindAxisUnit(0, Inf), InvalidOperationFault);  // the unit grows to inf: inf / inf
    EXPECT_EQ(FindAxisUnit(0, 1e-300).E, -301);
}

}  // namespace
}  // namespace graph2d
