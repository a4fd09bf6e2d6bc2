// Extended's constants as x87 fields: MakeExtended across the range of normal numbers,
// and the engine's constants that no double holds, against their fields worked out by
// hand and, on x86, against the processor's long double literals.

#include <gtest/gtest.h>

#include <cstdint>

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/elementary/ElementaryTables.h"
#include "tests/support/ReferenceArithmetic.h"

namespace graph2d {
namespace {

using elementary::TExtendedBits;

struct TConstantCase {
    const char* What;
    Extended Value;
    TExtendedBits Bits;
};

const TConstantCase ConstantCases[] = {
    {"1", MakeExtended(0x8000000000000000, -63), {0x8000000000000000, 0x3FFF}},
    {"-1.5", -MakeExtended(0xC000000000000000, -63), {0xC000000000000000, 0xBFFF}},
    {"the smallest normal", MakeExtended(0x8000000000000000, -16445), {0x8000000000000000, 0x0001}},
    {"the largest", MakeExtended(0xFFFFFFFFFFFFFFFF, 16320), {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
    {"Eps, 1e-15", Eps, {0x901D7CF73AB0ACD9, 0x3FCD}},
    {"pi", PiExtended, {0xC90FDAA22168C235, 0x4000}},
    {"0.1 as a quotient", Extended(1) / 10, {0xCCCCCCCCCCCCCCCD, 0x3FFB}},
    {"a table's pi/2 part", elementary::PiHalf3, {0xB80DC1CD129024E1, 0x3FA3}},
};

TEST(ExtendedConstants, HoldTheirX87Fields) {
    for (const TConstantCase& c : ConstantCases) {
        const TExtendedBits bits = ExtendedBitsOf(c.Value);
        EXPECT_EQ(bits.Significand, c.Bits.Significand) << c.What;
        EXPECT_EQ(bits.SignExponent, c.Bits.SignExponent) << c.What;
    }
}

#if PLANE_REFERENCE_IS_THE_X87
// The literals as the processor reads them, which is what the desktop always computed with.
TEST(ExtendedConstants, AreTheProcessorsLongDoubleLiterals) {
    EXPECT_EQ(reference::ToReal(Eps), 1e-15L);
    EXPECT_EQ(reference::ToReal(PiExtended), 3.14159265358979323846264338327950288L);
    EXPECT_EQ(reference::ToReal(Extended(1) / 20), 0.05L);
    EXPECT_EQ(reference::ToReal(Extended(1) / 500), 0.002L);
    EXPECT_EQ(reference::ToReal(Extended(1) / 1e10), 1e-10L);
    EXPECT_EQ(reference::ToReal(elementary::Ln2Lo), -0xCA86C3898CFF81A1p-117L);
    EXPECT_EQ(reference::ToReal(elementary::ExpTable[127].Hi), 0xFE9E115C7B8F884Cp-63L);
}
#endif

}  // namespace
}  // namespace graph2d
