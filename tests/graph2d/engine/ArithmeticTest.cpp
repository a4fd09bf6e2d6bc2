#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "graph2d/engine/Engine.h"
#include "tests/graph2d/engine/EngineTestSupport.h"
#include "tests/graph2d/engine/ExactlyRounded.h"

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

}  // namespace
}  // namespace graph2d
