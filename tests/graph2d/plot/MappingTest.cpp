// The mapping on its own: both rounding rules, the way back from a pixel, a window's
// own store for its scales, and bounds that are refused before anything changes.
#include "graph2d/engine/Fault.h"
#include "graph2d/plot/Mapping.h"
#include "tests/support/ReferenceArithmetic.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace graph2d {
namespace {

constexpr auto Even = TPixelRounding::TiesToEven;
constexpr auto Zero = TPixelRounding::TowardZero;

TEST(MappingTest, EachRoundingRuleOnHalvesAndAtTheEndsOf32Bits) {
    struct Case {
        TPixelRounding rounding;
        double value;
        std::optional<std::int32_t> pixel;
    };
    const Case cases[] = {
        {Even, 2.5, 2},
        {Even, 3.5, 4},
        {Even, -2.5, -2},
        {Even, -3.5, -4},
        {Even, 0.5, 0},
        {Even, -2.7, -3},
        {Zero, 2.5, 2},
        {Zero, 3.5, 3},
        {Zero, -0.5, 0},
        {Zero, -2.7, -2},
        {Zero, 2.7, 2},
        {Even, 2147483647.4, 2147483647},
        {Even, 2147483647.5, std::nullopt},
        {Even, -2147483648.5, -2147483648},
        {Even, -2147483648.6, std::nullopt},
        {Zero, 2147483647.9, 2147483647},
        {Zero, 2147483648, std::nullopt},
        {Zero, -2147483648.9, -2147483648},
        {Zero, -2147483649, std::nullopt},
        {Zero, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rounding == Even ? "ties to even " : "toward zero ") << c.value);
        TMapping m{.Rounding = c.rounding};
        m.SetView(0, 10, 0, 10, 10, 10);  // one pixel per unit: columns run with x, rows against y
        if (c.pixel) {
            EXPECT_EQ(m.ScreenX(c.value), *c.pixel);
            EXPECT_EQ(m.ScreenY(10 - c.value), *c.pixel);
        } else {
            EXPECT_THROW((void)m.ScreenX(c.value), InvalidOperationFault);
            EXPECT_THROW((void)m.ScreenY(10 - c.value), InvalidOperationFault);
        }
    }
}

// A stand-in for nodrel's six-byte real: 40 significant bits, a half rounded away
// from zero.
double Keep40Bits(Extended x) {
    const long double v = reference::ToReal(x);
    int e = 0;
    const long double m = std::frexp(v, &e);
    return static_cast<double>(std::ldexp(std::round(std::ldexp(m, 40)), e - 40));
}

// nodrel's view -5 ... 5 x -6 ... 6 on 500 x 500 pixels. x is exact; the y scale
// 500 / 12 kept to 40 bits is 715827882667 / 2^34, and the offset 6 times that,
// 250 + 2^-33, so row 250 lies a little above y = 0.
TEST(MappingTest, BackFromAPixelWithScalesInAWindowsOwnStore) {
    TMapping m{.Rounding = Zero, .StoreScale = Keep40Bits};
    m.SetView(-5, 5, -6, 6, 500, 500);
    EXPECT_EQ(m.ScaleX, 50);
    EXPECT_EQ(m.OffsetX, 250);
    EXPECT_EQ(m.WorldX(250), 0);
    EXPECT_EQ(m.WorldX(0), -5);
    EXPECT_EQ(m.WorldX(500), 5);

    const double scaleY = 715827882667.0 * 0x1p-34;
    EXPECT_EQ(m.ScaleY, scaleY);
    EXPECT_EQ(m.OffsetY, 250 + 0x1p-33);
    EXPECT_DOUBLE_EQ(m.WorldY(250), 0x1p-33 / scaleY);  // about 2.8e-12
    EXPECT_EQ(m.ScreenY(-6), 500);                      // 500 + 2^-32: just outside the plot
    EXPECT_EQ(m.ScreenY(6), 0);
}

TEST(MappingTest, BoundsThatCannotBeLaidOutFaultAndLeaveTheMappingAsItWas) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x1, x2, y1, y2;
        const char* fault;
    };
    const Case cases[] = {
        {-Inf, Inf, -1, 1, "Floating point overflow"},
        {0, Inf, -1, 1, "Floating point overflow"},  // once taken, with a zero scale
        {-1, 1, -1, -Inf, "Floating point overflow"},
        {NaN, 1, -1, 1, "Invalid floating point operation"},
        {-1, 1, -1, NaN, "Invalid floating point operation"},
        {2, 2, -1, 1, "Floating point division by zero"},
        {-1, 1, 3, 3, "Floating point division by zero"},
        {0, 1, 0, 1e-320, "Floating point overflow"},  // the y scale beyond a double, after the x scale
    };
    auto fields = [](const TMapping& m) { return std::array{m.ScaleX, m.ScaleY, m.OffsetX, m.OffsetY}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << " ... " << c.x2 << " x " << c.y1 << " ... " << c.y2);
        TMapping m;
        m.SetView(-9, 9, -8, 10, 656, 652);
        const auto before = fields(m);
        try {
            m.SetView(c.x1, c.x2, c.y1, c.y2, 500, 500);
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            EXPECT_STREQ(f.what(), c.fault);
        }
        EXPECT_EQ(fields(m), before);
    }
}

}  // namespace
}  // namespace graph2d
