// The six-byte real: its byte layout, the rounding of the top 40 bits with ties away
// from zero, the ends of its range, and the exact way back.
#include "nodrel/Real6.h"

#include "graph2d/engine/Fault.h"
#include "tests/support/ReferenceArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nodrel {
namespace {

using Bytes = Real6::TBytes;

// The values are written as the processor's long doubles, taken over exactly.
Real6 Of(long double v) { return Real6(graph2d::reference::FromReal(v)); }
long double Held(const Real6& r) { return graph2d::reference::ToReal(r.Extended()); }

struct TCase {
    const char* What;
    long double In;
    long double Out;  // the value it keeps
};

// The steps of the 40-bit significand near 1 are 2^-39; the hex literals are exact.
const TCase Cases[] = {
    {"one", 1.0L, 1.0L},
    {"a tie rounds away from zero", 1.0L + 0x1p-40L, 1.0L + 0x1p-39L},
    {"a negative tie too", -(1.0L + 0x1p-40L), -(1.0L + 0x1p-39L)},
    {"just below a tie rounds down", 1.0L + 0x1p-40L - 0x1p-63L, 1.0L},
    {"the carry runs into the exponent", 2.0L - 0x1p-40L, 2.0L},
    {"500/12, 41.66666666668607", 500.0L / 12.0L, 0x1.4d55555556p5L},
    {"the sample step", 0.05L, 0x1.999999999ap-5L},
    {"the smallest", 0x1p-128L, 0x1p-128L},
    {"rounds up into the range", 0x1p-128L - 0x1p-169L, 0x1p-128L},
    {"the largest", 0x1.fffffffffep126L, 0x1.fffffffffep126L},
    {"underflow", 0x1p-129L, 0.0L},
    {"far below", std::numeric_limits<long double>::denorm_min(), 0.0L},
    {"zero", 0.0L, 0.0L},
};

TEST(NodrelReal6Test, KeepsTheTop40BitsRoundingTiesAwayFromZero) {
    for (const TCase& c : Cases) {
        const Real6 r = Of(c.In);
        EXPECT_EQ(Held(r), c.Out) << c.What;
        EXPECT_EQ(static_cast<long double>(r.Double()), c.Out) << c.What;
    }
    EXPECT_EQ(Of(500.0L / 12.0L).Double(), 41.66666666668607);  // as printed: the nearest double
}

TEST(NodrelReal6Test, LaysOutExponentFractionAndSignInSixBytes) {
    EXPECT_EQ(Of(0.0L).Bytes(), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Of(-0.0L).Bytes(), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Of(1.0L).Bytes(), (Bytes{129, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Of(-0.5L).Bytes(), (Bytes{128, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(Of(1.0L + 0x1p-39L).Bytes(), (Bytes{129, 1, 0, 0, 0, 0}));  // byte 1 the lowest
    EXPECT_EQ(Of(500.0L / 12.0L).Bytes(), (Bytes{134, 0xAB, 0xAA, 0xAA, 0xAA, 0x26}));
    EXPECT_EQ(Of(-500.0L / 12.0L).Bytes(), (Bytes{134, 0xAB, 0xAA, 0xAA, 0xAA, 0xA6}));
    EXPECT_EQ(Of(0x1p-128L).Bytes(), (Bytes{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Of(0x1.fffffffffep126L).Bytes(), (Bytes{255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(NodrelReal6Test, ConvertsBackExactlyFromAnyBytes) {
    EXPECT_EQ(Held(Real6::FromBytes({129, 0, 0, 0, 0, 0x40})), 1.5L);
    EXPECT_EQ(Held(Real6::FromBytes({255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})), -0x1.fffffffffep126L);
    EXPECT_EQ(Held(Real6::FromBytes({0, 7, 7, 7, 7, 0x87})), 0.0L);  // exponent 0 is 0
    EXPECT_EQ(Held(Real6::FromBytes({130, 1, 0, 0, 0, 0})), 2.0L + 0x1p-38L);
}

TEST(NodrelReal6Test, AboveTheRangeIsTheOverflowFault) {
    for (const long double v : {0x1p127L, -0x1p127L, 0x1.ffffffffffp126L /* rounds up to 2^127 */,
                                std::numeric_limits<long double>::infinity(), 1e300L})
        EXPECT_THROW(Of(v), graph2d::OverflowFault) << static_cast<double>(v);
    EXPECT_THROW(Of(std::nanl("")), graph2d::InvalidOperationFault);
}

}  // namespace
}  // namespace nodrel
