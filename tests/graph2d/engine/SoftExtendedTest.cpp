// The software x87 format: its rules as literals (these hold on any processor), and on
// x86-64 millions of operands checked bit for bit against the processor's long double.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "graph2d/engine/elementary/SoftExtended.h"

namespace graph2d {
namespace {

// A number with field e from 1 up and significand s is worth s * 2^(e - Bias - 63), the leading
// bit being stored in s rather than implied. One is therefore field Bias with bit 63 alone set.
// Field 0 uses the scale of field 1, so the smallest denormal is 2^-16445.
constexpr int Bias = 16383;
constexpr int MaxField = 0x7FFE;  // of the finite numbers
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
// With field 0x7FFF and the integer bit set, this bit tells a quiet NaN from a signalling one. If
// all the bits below the integer bit are clear, the encoding is an infinity.
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// Takes the encoding as it is, the integer bit included, so the tests can also build operands
// whose integer bit disagrees with their field.
TSoftExtended Bits(std::uint16_t signExponent, std::uint64_t significand) {
    return TSoftExtended::FromBits(signExponent, significand);
}

// Compares encodings, not values: == would hold +0 equal to -0 and a NaN unequal to itself, and
// would hide a wrong sign or payload.
bool Same(TSoftExtended a, TSoftExtended b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// Prints the raw encoding in hex, so One reads 3fff:8000000000000000. That takes 21 characters and
// the terminator, well within the buffer.
std::string Show(TSoftExtended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.SignExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return text;
}

const TSoftExtended PlusZero = Bits(0, 0);
const TSoftExtended MinusZero = Bits(0x8000, 0);
const TSoftExtended One = Bits(Bias, IntegerBit);
const TSoftExtended MinusOne = Bits(0x8000 | Bias, IntegerBit);
const TSoftExtended Two = Bits(Bias + 1, IntegerBit);
const TSoftExtended Infinity = Bits(0x7FFF, IntegerBit);
const TSoftExtended MinusInfinity = Bits(0xFFFF, IntegerBit);
// What an invalid operation answers on the x87: a quiet NaN with the sign set and no payload. The
// sign matters, since Same compares it too.
const TSoftExtended DefaultNan = Bits(0xFFFF, IntegerBit | QuietBit);
const TSoftExtended Largest = Bits(MaxField, AllOnes);
const TSoftExtended SmallestNormal = Bits(1, IntegerBit);
// One unit below SmallestNormal. Adding that unit carries into the integer bit, and the field must
// then go from 0 to 1.
const TSoftExtended LargestDenormal = Bits(0, IntegerBit - 1);
const TSoftExtended SmallestDenormal = Bits(0, 1);

// Rules of the format, written out: signed zeros, infinities, invalid operations, and
// rounding where the denormals begin.
struct TRuleCase {
    // One row reads A Operation B = Expected, with Expected compared as an encoding by Same.
    TSoftExtended A;
    char Operation;
    TSoftExtended B;
    TSoftExtended Expected;
};

// Any character but '+', '-' and '*' divides, so a mistyped operation in a table would run as a
// division.
TSoftExtended Apply(TSoftExtended a, char operation, TSoftExtended b) {
    switch (operation) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        default:
            return a / b;
    }
}

// The sign of a zero counts here: 1 + -1 must give +0, while -0 + -0 stays -0. The last three rows
// overflow, which in rounding to nearest gives an infinity with the sign of the exact result.
TEST(SoftExtendedRules, ZerosInfinitiesAndInvalidOperations) {
    const TRuleCase cases[] = {
        {One, '+', MinusOne, PlusZero},
        {MinusOne, '-', MinusOne, PlusZero},
        {MinusZero, '+', MinusZero, MinusZero},
        {MinusZero, '+', PlusZero, PlusZero},
        {MinusZero, '-', PlusZero, MinusZero},
        {PlusZero, '-', PlusZero, PlusZero},
        {PlusZero, '*', MinusOne, MinusZero},
        {MinusZero, '*', MinusZero, PlusZero},
        {MinusZero, '/', One, MinusZero},
        {One, '/', MinusInfinity, MinusZero},
        {One, '/', PlusZero, Infinity},
        {MinusOne, '/', PlusZero, MinusInfinity},
        {One, '/', MinusZero, MinusInfinity},
        {Infinity, '+', Infinity, Infinity},
        {Infinity, '-', Infinity, DefaultNan},
        {MinusInfinity, '+', Infinity, DefaultNan},
        {Infinity, '*', PlusZero, DefaultNan},
        {MinusZero, '*', MinusInfinity, DefaultNan},
        {PlusZero, '/', PlusZero, DefaultNan},
        {Infinity, '/', MinusInfinity, DefaultNan},
        {Infinity, '*', MinusOne, MinusInfinity},
        {Largest, '+', Largest, Infinity},
        {Largest, '*', Bits(0x8000 | (Bias + 1), IntegerBit), MinusInfinity},
        {Largest, '/', Bits(Bias - 1, IntegerBit), Infinity},
    };
    // The loop goes on after a failure, so one run reports each row that is wrong.
    for (const TRuleCase& c : cases) {
        const TSoftExtended r = Apply(c.A, c.Operation, c.B);
        EXPECT_TRUE(Same(r, c.Expected)) << Show(c.A) << " " << c.Operation << " " << Show(c.B) << " = " << Show(r);
    }
}

// The rows are easiest to read in units of the smallest denormal. 1 * 3/2 is 1.5 units, a tie that
// goes to the even 2; 1 * 5/2 is 2.5 units, a tie that also goes to 2; 1 * 3/4 is past the half
// and goes to 1.
TEST(SoftExtendedRules, RoundingAtTheDenormals) {
    const TSoftExtended half = Bits(Bias - 1, IntegerBit);
    // The bit below the integer bit adds half of the leading power of two: 1/2 + 1/4.
    const TSoftExtended threeQuarters = Bits(Bias - 1, IntegerBit | IntegerBit >> 1);
    const TSoftExtended threeHalves = Bits(Bias, IntegerBit | IntegerBit >> 1);
    // The second bit below the integer bit adds a quarter of the leading power of two: 2 + 1/2.
    const TSoftExtended fiveHalves = Bits(Bias + 1, IntegerBit | IntegerBit >> 2);
    const TRuleCase cases[] = {
        {SmallestNormal, '*', half, Bits(0, IntegerBit >> 1)},
        {LargestDenormal, '+', SmallestDenormal, SmallestNormal},
        {SmallestNormal, '-', SmallestDenormal, LargestDenormal},
        {SmallestDenormal, '*', half, PlusZero},  // a tie, to the even zero
        {Bits(0x8000, 1), '*', half, MinusZero},
        {SmallestDenormal, '*', threeQuarters, SmallestDenormal},
        {SmallestDenormal, '*', threeHalves, Bits(0, 2)},
        {SmallestDenormal, '*', fiveHalves, Bits(0, 2)},
        {Bits(0, 3), '/', Two, Bits(0, 2)},
        // 2^63 - 1/2 units: halfway below the smallest normal, rounded up to it; 2^63 - 3/2
        // units: halfway, down to the even denormal.
        {Bits(Bias, AllOnes), '*', Bits(0, IntegerBit >> 1), SmallestNormal},
        {Bits(Bias - 1, AllOnes - 2), '*', SmallestNormal, Bits(0, IntegerBit - 2)},
        {Largest, '*', SmallestNormal, Bits(Bias + 1, AllOnes)},
    };
    for (const TRuleCase& c : cases) {
        const TSoftExtended r = Apply(c.A, c.Operation, c.B);
        EXPECT_TRUE(Same(r, c.Expected)) << Show(c.A) << " " << c.Operation << " " << Show(c.B) << " = " << Show(r);
    }
}

// The rows pin down which operand's NaN survives: a quiet one before a signalling one, then the
// larger significand, then the positive sign. A signalling NaN that survives comes out with its
// quiet bit set, so significand 0x8000000000000009 becomes 0xC000000000000009.
TEST(SoftExtendedRules, NanOperands) {
    const TSoftExtended quiet5 = Bits(0x7FFF, 0xC000000000000005), minusQuiet7 = Bits(0xFFFF, 0xC000000000000007);
    const TSoftExtended signalling9 = Bits(0x7FFF, 0x8000000000000009), minusQuiet5 = Bits(0xFFFF, 0xC000000000000005);
    const TRuleCase cases[] = {
        {quiet5, '+', minusQuiet7, minusQuiet7},  // the larger significand
        {minusQuiet7, '*', quiet5, minusQuiet7},
        {signalling9, '-', quiet5, quiet5},  // a quiet one before a signalling one
        {signalling9, '/', One, Bits(0x7FFF, 0xC000000000000009)},
        {One, '-', minusQuiet5, minusQuiet5},  // no sign change
        {quiet5, '+', minusQuiet5, quiet5},    // equal significands: the positive
        {minusQuiet5, '*', minusQuiet5, minusQuiet5},
        {Bits(0x3FFF, 0), '+', quiet5, DefaultNan},  // an unnormal beats the NaN
        {Infinity, '*', quiet5, quiet5},
    };
    for (const TRuleCase& c : cases) {
        const TSoftExtended r = Apply(c.A, c.Operation, c.B);
        EXPECT_TRUE(Same(r, c.Expected)) << Show(c.A) << " " << c.Operation << " " << Show(c.B) << " = " << Show(r);
    }
    // Minus zero is the one negative number with a root, itself; the others are invalid and give
    // DefaultNan.
    EXPECT_TRUE(Same(Sqrt(Bits(0x8000, 0)), MinusZero));
    EXPECT_TRUE(Same(Sqrt(MinusOne), DefaultNan));
    EXPECT_TRUE(Same(Sqrt(MinusInfinity), DefaultNan));
    // A NaN operand is not an invalid negative: it keeps its sign and payload and only becomes
    // quiet.
    EXPECT_TRUE(Same(Sqrt(Bits(0xFFFF, 0x8000000000000003)), Bits(0xFFFF, 0xC000000000000003)));
}

TEST(SoftExtendedRules, ComparisonsFollowIeee) {
    EXPECT_TRUE(PlusZero == MinusZero);
    EXPECT_FALSE(PlusZero < MinusZero);
    EXPECT_TRUE(DefaultNan != DefaultNan);
    EXPECT_FALSE(DefaultNan == DefaultNan);
    // A NaN is unordered, so all four orderings must be false. An operator written as the negation
    // of another, such as a <= b as !(a > b), would fail here.
    EXPECT_FALSE(DefaultNan < One || DefaultNan > One || DefaultNan <= One || DefaultNan >= One);
    EXPECT_TRUE(MinusInfinity < -Largest && -Largest < MinusOne && MinusOne < MinusZero);
    EXPECT_TRUE(SmallestDenormal > PlusZero && LargestDenormal < SmallestNormal && Largest < Infinity);
    EXPECT_TRUE(Bits(0, IntegerBit | 5) == Bits(1, IntegerBit | 5));                // a pseudo-denormal by its value
    EXPECT_TRUE(Bits(Bias, 0x4000000000000000) != Bits(Bias, 0x4000000000000000));  // an unnormal: unordered
    // Mixed comparisons have to work with an int or a double on either side, without a cast.
    EXPECT_TRUE(TSoftExtended(2.5) > 2 && 1.0 < TSoftExtended(1.5) && TSoftExtended(3) == 3.0);
}

TEST(SoftExtendedRules, Conversions) {
    EXPECT_TRUE(Same(TSoftExtended(1.0), One));
    EXPECT_TRUE(Same(TSoftExtended(-0.0), MinusZero));
    // The smallest double denormal, 2^-1074, is far above this format's smallest normal, so its
    // lone bit has to move up to the integer bit.
    EXPECT_TRUE(Same(TSoftExtended(std::numeric_limits<double>::denorm_min()), Bits(Bias - 1074, IntegerBit)));
    // The 53 ones of the largest double fill the top of the significand and leave the low 64 - 53
    // = 11 bits clear.
    EXPECT_TRUE(Same(TSoftExtended(std::numeric_limits<double>::max()), Bits(Bias + 1023, AllOnes << 11)));
    // The magnitude of this minimum, 2^63, does not fit in an int64_t, so the conversion cannot
    // simply negate the signed value.
    EXPECT_TRUE(Same(TSoftExtended(std::numeric_limits<std::int64_t>::min()), Bits(0x8000 | (Bias + 63), IntegerBit)));
    EXPECT_TRUE(Same(TSoftExtended(-3), Bits(0x8000 | (Bias + 1), IntegerBit | IntegerBit >> 1)));
    // One bit past a double's 53, exactly halfway: to the even neighbour.
    EXPECT_EQ(Bits(Bias, IntegerBit | 1 << 10).ToDouble(), 1.0);
    // Bits 11 and 10 are set, so the value is 1 + 2^-52 + 2^-53, halfway between two doubles. The
    // even one is the upper, 1 + 2^-51.
    EXPECT_EQ(Bits(Bias, IntegerBit | 3 << 10).ToDouble(), 1.0 + 0x1p-51);
    // The value is below 2^1024, but rounding to 53 bits carries it there, past the largest
    // double.
    EXPECT_EQ(Bits(Bias + 1023, AllOnes).ToDouble(), HUGE_VAL);
    // 2^-1075 is half of the smallest double denormal, a tie that goes to the even zero. With one
    // more bit set, as in the next case, it is past the half and rounds up.
    EXPECT_EQ(Bits(Bias - 1075, IntegerBit).ToDouble(), 0.0);
    EXPECT_EQ(Bits(Bias - 1075, IntegerBit | 1).ToDouble(), std::numeric_limits<double>::denorm_min());
    // Just under 2^-1022: rounding as a double denormal must carry into the smallest normal
    // double.
    EXPECT_EQ(static_cast<double>(Bits(Bias - 1023, AllOnes)), std::numeric_limits<double>::min());
}

// Truncation, and what we chose where C++ leaves the result undefined: the minimum.
TEST(SoftExtendedRules, ConversionToIntegers) {
    constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
    // INT_MIN and Min64 serve both as true results and as the answer for whatever does not fit,
    // infinities and NaNs included.
    struct TCase {
        TSoftExtended X;
        std::int32_t Int32;
        std::int64_t Int64;
    };
    // The range is judged after truncation: 2147483647.75 still fits an int as 2147483647, and
    // -2147483648.75 as INT_MIN. Field Bias + 62 with all ones is 2^63 - 1/2, which truncates to
    // the largest int64_t.
    const TCase cases[] = {
        {TSoftExtended(-0.99), 0, 0},
        {TSoftExtended(2147483647.75), INT_MAX, 2147483647},
        {TSoftExtended(-2147483648.75), INT_MIN, -2147483648LL},
        {TSoftExtended(2147483648.0), INT_MIN, 2147483648LL},
        {TSoftExtended(-2147483649.0), INT_MIN, -2147483649LL},
        {Bits(Bias + 62, AllOnes), INT_MIN, std::numeric_limits<std::int64_t>::max()},
        {Bits(0x8000 | (Bias + 63), IntegerBit), INT_MIN, Min64},
        {Bits(Bias + 63, IntegerBit), INT_MIN, Min64},
        {TSoftExtended(1e30), INT_MIN, Min64},
        {Infinity, INT_MIN, Min64},
        {MinusInfinity, INT_MIN, Min64},
        {DefaultNan, INT_MIN, Min64},
        {SmallestDenormal, 0, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.X.ToInt32(), c.Int32) << Show(c.X);
        EXPECT_EQ(c.X.ToInt64(), c.Int64) << Show(c.X);
    }
}

TEST(SoftExtendedRules, ScalingPastTheRange) {
    // The extreme exponents also show that adding one to the operand's field must not overflow an
    // int.
    EXPECT_TRUE(Same(Ldexp(One, INT_MAX), Infinity));
    EXPECT_TRUE(Same(Ldexp(-Largest, INT_MIN), MinusZero));
    // The smallest denormal is 2^-16445, so this scaling gives exactly 1. It raises the exponent
    // by more than Bias, which no single finite power of two in this format could do.
    EXPECT_TRUE(Same(Ldexp(SmallestDenormal, 16445), One));
    EXPECT_TRUE(Same(Ldexp(One, -16446), PlusZero));                        // halfway: to the even zero
    EXPECT_TRUE(Same(Ldexp(Bits(Bias, AllOnes), -16383), SmallestNormal));  // halfway, up to the normals
    // Starts at a value that is not the answer, so a Frexp that left the exponent alone would be
    // noticed.
    int e = 7;
    // The fraction lies in [1/2, 1) even for a denormal: 2^-16445 is 1/2 * 2^-16444.
    EXPECT_TRUE(Same(Frexp(SmallestDenormal, e), Bits(Bias - 1, IntegerBit)));
    EXPECT_EQ(e, -16444);
}

// To nearest with ties to even, as frndint in the default rounding: halves to the even
// neighbour, the sign of zero kept, and the largest values that still have a fraction.
TEST(SoftExtendedRules, NearestIntegers) {
    // At field Bias + 62 the last place is worth 1/2, and from Bias + 63 up every number is an
    // integer. 2^62 + 3/2 lies between 2^62 + 1 and 2^62 + 2 and goes to the even one, which sets
    // bit 2 of the significand.
    const std::pair<TSoftExtended, TSoftExtended> cases[] = {
        {TSoftExtended(0.5), PlusZero},
        {TSoftExtended(-0.5), MinusZero},
        {TSoftExtended(0.75), One},
        {TSoftExtended(0.25), PlusZero},
        {TSoftExtended(1.5), Two},
        {TSoftExtended(2.5), Two},
        {TSoftExtended(-3.5), TSoftExtended(-4)},
        {TSoftExtended(0.49999999999999994), PlusZero},
        {SmallestDenormal, PlusZero},
        {Bits(Bias + 62, IntegerBit | 1), Bits(Bias + 62, IntegerBit)},      // 2^62 + 1/2
        {Bits(Bias + 62, IntegerBit | 3), Bits(Bias + 62, IntegerBit | 4)},  // 2^62 + 3/2
        {Bits(Bias + 62, AllOnes), Bits(Bias + 63, IntegerBit)},             // 2^63 - 1/2: the carry into the exponent
        {Bits(Bias + 63, AllOnes), Bits(Bias + 63, AllOnes)},                // no fraction left
        {Infinity, Infinity},
    };
    for (const auto& [x, expected] : cases) EXPECT_TRUE(Same(NearbyInt(x), expected)) << Show(x);
}

// Every integer converts exactly and without a cast, as to long double; a long double
// does not convert at all.
static_assert(std::is_convertible_v<int, TSoftExtended> && std::is_convertible_v<std::uint64_t, TSoftExtended>);
// A long double has to go through FromLongDouble by name, so it cannot slip in through a narrower
// type and lose bits on the way.
static_assert(!std::is_constructible_v<TSoftExtended, long double>);
// 2^64 - 1 needs all 64 bits of the significand; a conversion by way of a double would round it to
// 2^64.
static_assert(TSoftExtended(std::uint64_t{0xFFFFFFFFFFFFFFFF}).Significand() == AllOnes);

// The type computes at compile time too.
static_assert(TSoftExtended(1.5) * 2 - 0.5 == TSoftExtended(2.5));
// The quotient is rounded to 64 bits and then to a double's 53. For 1/3 the two roundings end in
// the same double as a single one.
static_assert((TSoftExtended(1.0) / 3).ToDouble() == 1.0 / 3);

#if defined(__x86_64__)

// Bit for bit against the processor. Randomness from our own mapping of mt19937_64's
// numbers, so every run checks the same operands.
using TRandom = std::mt19937_64;
using TOperands = std::pair<TSoftExtended, TSoftExtended>;

// Brings a processor result back for Same. Each check takes its operands out through Hardware,
// lets the processor compute, and returns the answer through here.
TSoftExtended Processor(long double x) { return FromLongDouble(x); }
// TBinaryOperation has a member of the same name that performs an operation; this function only
// carries a value over to long double.
long double Hardware(TSoftExtended x) { return ToLongDouble(x); }

bool Coin(TRandom& random) { return random() >> 63; }
// Both ends are included, and low must not exceed high: with high one below low the remainder
// would be taken by zero.
int Between(TRandom& random, int low, int high) {
    return low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
}

// Significands with the shapes rounding cares about: runs of ones that carry, powers of
// two, short significands that make exact results, and plain random bits.
std::uint64_t Significand(TRandom& random) {
    // The integer bit is left to chance in several cases below, because Make sets or clears it to
    // suit the field.
    const std::uint64_t x = random();
    switch (random() % 12) {
        case 0:
            return AllOnes;
        case 1:
            // Flips at most the low 24 bits, so at least 40 ones remain at the top and a small
            // rounding can carry a long way.
            return AllOnes ^ (x >> Between(random, 40, 63));
        case 2:
            return IntegerBit;
        case 3:
            // A power of two with something only in its low 24 bits, close above the point where
            // the exponent changes.
            return IntegerBit | (x >> Between(random, 40, 63));
        case 4:
            // Clears 1 to 63 low bits. Short significands give exact sums, products and quotients,
            // where nothing may be rounded.
            return x & (AllOnes << Between(random, 1, 63));
        case 5:
            // A bit survives three draws with a chance of one in eight, which leaves sparse
            // significands.
            return x & random() & random();
        default:
            return x;
    }
}

// The integer bit as the field wants it: clear for the zeros and denormals.
TSoftExtended Make(bool negative, int field, std::uint64_t significand) {
    // The field is or-ed with the sign, so it must lie in 0 to 0x7FFF. At 0x7FFF the result is an
    // infinity or a NaN, depending on the bits below the integer bit.
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (field == 0) return Bits(sign, significand & ~IntegerBit);
    return Bits(sign | field, significand | IntegerBit);
}

// Any encoding arithmetic yields, over the whole range.
TSoftExtended AnyValue(TRandom& random) {
    // Fields run up to 0x7FFF, so NaNs and infinities do turn up, but only about once in 32768
    // draws. Edge supplies them more often.
    return Make(Coin(random), static_cast<int>(random() % 0x8000), Significand(random));
}

TSoftExtended RandomNan(TRandom& random) {
    const std::uint16_t sign = Coin(random) ? 0xFFFF : 0x7FFF;
    // A shift of at least 2 keeps bits 62 and 63 clear, so the payload cannot turn a signalling
    // NaN into a quiet one.
    const std::uint64_t payload = random() >> Between(random, 2, 63);
    // A signalling NaN needs a bit below the quiet one, hence the or with 1; without it a zero
    // payload would make an infinity. A quiet NaN may have an empty payload.
    return Bits(sign, Coin(random) ? IntegerBit | QuietBit | payload : IntegerBit | ((payload | 1) & ~QuietBit));
}

TSoftExtended Edge(TRandom& random) {
    const TSoftExtended values[] = {PlusZero,   MinusZero, Infinity,         MinusInfinity,   One,
                                    Largest,    -Largest,  SmallestNormal,   LargestDenormal, SmallestDenormal,
                                    DefaultNan, Two,       -SmallestDenormal};
    const auto n = static_cast<int>(std::size(values));
    // Three picks lie past the end of the table, so with its 13 values 3 draws in 16 are random
    // NaNs.
    const int pick = Between(random, 0, n + 2);
    return pick < n ? values[pick] : RandomNan(random);
}

// n * 2^scale, n not 0, if it is a normal number.
bool Scaled(std::uint64_t n, int scale, bool negative, TSoftExtended& out) {
    // Moves n's top bit up to the integer bit and makes up for it in the field. For n = 5 and
    // scale 0 the width is 3, the field Bias + 2 and the significand 5 << 61, which is 1.25 * 4. A
    // zero n would shift by 64, which is undefined. When the field is out of range, out stays
    // untouched.
    const int width = std::bit_width(n);
    const int field = Bias + width - 1 + scale;
    if (field < 1 || field > MaxField) return false;
    out = Make(negative, field, n << (64 - width));
    return true;
}

// The scales that make n * 2^scale a normal number.
std::pair<int, int> ScalesOfNormals(std::uint64_t n) {
    // Solves the field formula of Scaled for the scale, at fields 1 and MaxField. For n = 1 that
    // gives -16382 to 16383.
    const int width = std::bit_width(n);
    return {1 - Bias - (width - 1), MaxField - Bias - (width - 1)};
}

// m * 2^s and n * 2^t, both normal, with s + t (or s - t) the given total.
TOperands Place(TRandom& random, std::uint64_t m, std::uint64_t n, int total, bool quotient) {
    const auto [lowM, highM] = ScalesOfNormals(m);
    const auto [lowN, highN] = ScalesOfNormals(n);
    // The bounds on s keep both operands normal: s must suit m, and the scale it leaves for n,
    // total - s or s - total, must suit n. With m = n = 1 and a product total of -16446, s runs
    // from -16382 to -64. The total must leave this range non-empty, as Between needs.
    const int low = std::max(lowM, quotient ? lowN + total : total - highN);
    const int high = std::min(highM, quotient ? highN + total : total - lowN);
    const int s = Between(random, low, high);
    TSoftExtended a, b;
    // The calls inside the expectation also fill a and b. Random signs do no harm, since rounding
    // to nearest even treats both signs alike.
    EXPECT_TRUE(Scaled(m, s, Coin(random), a) && Scaled(n, quotient ? s - total : total - s, Coin(random), b));
    return {a, b};
}

// Sets the top and the lowest bit and draws those between, so the width is exact and there are no
// trailing zeros. Width 1 gives 1; widths from 1 to 64 are valid.
std::uint64_t OddOfWidth(TRandom& random, int width) {
    const std::uint64_t top = std::uint64_t{1} << (width - 1);
    return (random() & (top - 1)) | top | 1;
}

// Fields of two operands whose result lies near the given field.
std::pair<int, int> AddFields(TRandom& random, int result) {
    const int a = std::clamp(result, 0, MaxField);
    // Half the gaps are small, where opposite signs can cancel many leading bits. The others go up
    // to 130, well past the 64 bits of the significand, where the smaller operand can only affect
    // rounding.
    const int gap = Coin(random) ? Between(random, 0, 3) : Between(random, 0, 130);
    const int b = std::clamp(a - gap, 0, MaxField);
    return Coin(random) ? std::pair{a, b} : std::pair{b, a};
}

// A product's field is a + b - Bias, or one more when the product of the significands reaches 2;
// the random 0 or 1 allows for that. For result -70 and a = 1, b is 16312 or 16311. It draws again
// until b is a field of a finite number.
std::pair<int, int> MultiplyFields(TRandom& random, int result) {
    for (;;) {
        const int a = Between(random, 1, MaxField);
        const int b = result + Bias - a - Between(random, 0, 1);
        if (b >= 0 && b <= MaxField) return {a, b};
    }
}

// A quotient's field is a - b + Bias, or one less when a's significand is the smaller, hence the
// random 0 or 1. For result Bias, a is b or b + 1.
std::pair<int, int> DivideFields(TRandom& random, int result) {
    for (;;) {
        const int b = Between(random, 1, MaxField);
        const int a = result - Bias + b + Between(random, 0, 1);
        if (a >= 0 && a <= MaxField) return {a, b};
    }
}

// Halfway cases. A sum: b's bits below a's last place are exactly one half of it (a
// carry or a cancellation may move the place, which is fine too).
TOperands AddTie(TRandom& random) {
    const int fa = Coin(random) ? Between(random, 2, 66) : Between(random, 67, MaxField);
    // fa is at least 2 and fb at least 1, so their distance d stays within 1 to 64 and the shift
    // by d - 1 below is defined.
    const int fb = std::max(fa - Between(random, 1, 64), 1);
    const int d = fa - fb;
    const TSoftExtended a = Make(Coin(random), fa, Significand(random));
    const std::uint64_t low = std::uint64_t{1} << (d - 1);
    // One unit in a's last place is 2^d units of b, so half of it is b's bit d - 1, with the bits
    // below clear. For d = 3 the low three bits of b become 100. At d = 64 the half is b's integer
    // bit itself, and b is a power of two.
    const std::uint64_t tie = d == 64 ? IntegerBit : (Significand(random) & ~(low * 2 - 1)) | low;
    // Fields 0 and 1 have the same scale, so moving b from 1 to 0 turns it into a denormal and
    // leaves the tie where it was. Not at d = 64: there Make would clear the integer bit, which is
    // the tie.
    const TSoftExtended b = Make(Coin(random), fb == 1 && d < 64 && Coin(random) ? 0 : fb, tie);
    return Coin(random) ? TOperands{a, b} : TOperands{b, a};
}

// A product of two odd numbers is halfway when it has one bit more than is kept: 65 bits
// among the normals, or any width at the scale 2^-16446 below them.
TOperands MultiplyTie(TRandom& random) {
    const bool normal = Coin(random);
    for (;;) {
        const int wu = Between(random, 1, 64);
        // Numbers of wu and wv bits have a product of wu + wv - 1 or wu + wv bits. Widths adding
        // up to 65 or 66 can therefore give 65 bits, and a sum of at most 65 can give a product of
        // 64 or fewer.
        const int wv = normal ? Between(random, 65, 66) - wu : Between(random, 1, 65 - wu);
        if (wv < 1 || wv > 64) continue;
        const std::uint64_t u = OddOfWidth(random, wu), v = OddOfWidth(random, wv);
        // The full product needs up to 128 bits; 64 would drop the very bits that decide the
        // width.
        const auto product = static_cast<unsigned __int128>(u) * v;
        const int width = 128 - (product >> 64 ? std::countl_zero(static_cast<std::uint64_t>(product >> 64))
                                               : 64 + std::countl_zero(static_cast<std::uint64_t>(product)));
        if (normal && width != 65) continue;
        // At the scale 2^-16446 a product of up to 64 bits stays below 2^-16382, the smallest
        // normal. Being odd, it is halfway between two neighbouring denormals.
        if (!normal && width > 64) continue;
        // A 65-bit product with these totals has a field from 1 to MaxField before rounding: 64 -
        // Bias - 63 gives exponent 1 - Bias, and 64 + Bias - 64 gives Bias.
        const int total = normal ? Between(random, -Bias - 63, Bias - 64) : -16446;
        return Place(random, u, v, total, false);
    }
}

// No quotient of normal numbers is halfway at 64 bits, but below the normals it can be:
// (u q) / u with q odd at the scale 2^-16446. Exact quotients among the normals besides.
TOperands DivideTie(TRandom& random) {
    const int wq = Between(random, 1, 63);
    // The widths of u and q add up to at most 64, so u * q below cannot overflow, and dividing it
    // by u gives back exactly q.
    const std::uint64_t q = OddOfWidth(random, wq), u = OddOfWidth(random, Between(random, 1, 64 - wq));
    const int total = Coin(random) ? -16446 : Between(random, -Bias, Bias - 64);
    return Place(random, u * q, u, total, true);
}

// One operation in both arithmetics, with two ways to aim at it: FieldsFor picks fields that bring
// the result near a given field, and Tie picks operands whose exact result lies at or near a
// halfway point.
struct TBinaryOperation {
    const char* Name;
    TSoftExtended (*Soft)(TSoftExtended, TSoftExtended);
    long double (*Hardware)(long double, long double);
    std::pair<int, int> (*FieldsFor)(TRandom&, int result);
    TOperands (*Tie)(TRandom&);
};

// The order matters: the comparison test takes entry 0 for the sums, and an entry's index goes
// into the seed of its operands. Subtraction shares the addition's fields and ties, because the
// operands' signs are random anyway.
const TBinaryOperation BinaryOperations[] = {
    {"Add", [](TSoftExtended a, TSoftExtended b) { return a + b; }, [](long double a, long double b) { return a + b; },
     AddFields, AddTie},
    {"Subtract", [](TSoftExtended a, TSoftExtended b) { return a - b; },
     [](long double a, long double b) { return a - b; }, AddFields, AddTie},
    {"Multiply", [](TSoftExtended a, TSoftExtended b) { return a * b; },
     [](long double a, long double b) { return a * b; }, MultiplyFields, MultiplyTie},
    {"Divide", [](TSoftExtended a, TSoftExtended b) { return a / b; },
     [](long double a, long double b) { return a / b; }, DivideFields, DivideTie},
};

// Only the fields are aimed; signs and significands are drawn freely, so the result lands on
// either side of the boundary.
TOperands Targeted(TRandom& random, const TBinaryOperation& operation, int result) {
    const auto [fa, fb] = operation.FieldsFor(random, result);
    return {Make(Coin(random), fa, Significand(random)), Make(Coin(random), fb, Significand(random))};
}

// A neighbour of a: the same or the next field, a significand a little apart.
TSoftExtended Near(TRandom& random, TSoftExtended a) {
    // The clamp at MaxField keeps the neighbour finite even when a is not.
    const int field = std::clamp((a.SignExponent() & 0x7FFF) + Between(random, -1, 1), 0, MaxField);
    const std::uint64_t delta = random() >> Between(random, 36, 63);
    // The change is below 2^28 and may wrap around; Make then restores the integer bit to suit the
    // field. With equal fields the operands mostly agree in their leading 36 bits or so, and a
    // difference cancels them.
    return Make(Coin(random), field, Coin(random) ? a.Significand() + delta : a.Significand() - delta);
}

// Picks a field that makes a denormal matter in different ways: another denormal, a small normal
// it can be added to, a number around 1 that scales it a little, or one near the top of the range.
int PartnerOfDenormal(TRandom& random) {
    switch (random() % 4) {
        case 0:
            return 0;
        case 1:
            return Between(random, 1, 130);
        case 2:
            return Bias + Between(random, -70, 70);
        default:
            return MaxField - Between(random, 0, 70);
    }
}

// Draw gets the operation so that a class can aim at its result; classes that do not need it
// ignore it. The name becomes part of a test's name, so it must be unique and made of letters and
// digits.
struct TOperandClass {
    const char* Name;
    TOperands (*Draw)(TRandom&, const TBinaryOperation&);
};

// The aimed classes go past the limits on purpose. NearOverflow reaches MaxField + 1, the first
// field that is too large. NearDenormals reaches down to -70; below field -63 less than half of
// the smallest denormal is left, and the result rounds to zero.
const TOperandClass OperandClasses[] = {
    {"WholeRange",
     [](TRandom& r, const TBinaryOperation&) {
         return TOperands{AnyValue(r), AnyValue(r)};
     }},
    {"Moderate", [](TRandom& r, const TBinaryOperation& op) { return Targeted(r, op, Bias + Between(r, -200, 200)); }},
    {"NearOverflow",
     [](TRandom& r, const TBinaryOperation& op) { return Targeted(r, op, MaxField + Between(r, -2, 1)); }},
    {"NearDenormals", [](TRandom& r, const TBinaryOperation& op) { return Targeted(r, op, Between(r, -70, 3)); }},
    {"NearlyEqual",
     [](TRandom& r, const TBinaryOperation&) {
         const TSoftExtended a = Make(Coin(r), Between(r, 0, MaxField), Significand(r));
         return TOperands{a, Near(r, a)};
     }},
    {"Denormals",
     [](TRandom& r, const TBinaryOperation&) {
         const TSoftExtended a = Make(Coin(r), 0, Significand(r));
         const TSoftExtended b = Make(Coin(r), PartnerOfDenormal(r), Significand(r));
         return Coin(r) ? TOperands{a, b} : TOperands{b, a};
     }},
    {"Ties", [](TRandom& r, const TBinaryOperation& op) { return op.Tie(r); }},
    {"Edges",
     [](TRandom& r, const TBinaryOperation&) {
         const TSoftExtended a = Edge(r), b = Coin(r) ? Edge(r) : AnyValue(r);
         return Coin(r) ? TOperands{a, b} : TOperands{b, a};
     }},
};

// 2^19 operand pairs per class: 8 classes, 4.2 million pairs per operation.
constexpr int PairsPerClass = 1 << 19;

// Mismatches, and the first few for the message.
struct TTally {
    long Mismatches = 0;
    std::string Examples;

    // describe is called only for the first five mismatches, so the millions of matches build no
    // strings. Later mismatches are still counted.
    template <class Describe>
    void Count(bool same, Describe describe) {
        if (same) [[likely]]
            return;
        if (++Mismatches <= 5) Examples += describe() + "\n";
    }
};

using TClassParam = std::tuple<int, int>;

// The parameter holds an index into BinaryOperations and one into OperandClasses.
class BinaryOperation : public testing::TestWithParam<TClassParam> {};

TEST_P(BinaryOperation, MatchesTheProcessor) {
    const auto [op, cls] = GetParam();
    const TBinaryOperation& operation = BinaryOperations[op];
    // The seed differs for each pair of operation and class as long as there are no more than 16
    // classes. A failing test can be run alone and draws the same operands.
    TRandom random(0x5EED0000 + 16 * op + cls);
    TTally tally;
    for (int i = 0; i < PairsPerClass; ++i) {
        const TOperands operands = OperandClasses[cls].Draw(random, operation);
        const TSoftExtended a = operands.first, b = operands.second;
        const TSoftExtended soft = operation.Soft(a, b);
        const TSoftExtended hard = Processor(operation.Hardware(Hardware(a), Hardware(b)));
        // One expectation after the loop, instead of one per pair, keeps a broken operation from
        // flooding the log.
        tally.Count(Same(soft, hard),
                    [&] { return Show(a) + " " + Show(b) + ": " + Show(soft) + " not " + Show(hard); });
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

// Joins the prefix and the class into a test name, such as MultiplyTies.
std::string ClassName(const testing::TestParamInfo<TClassParam>& info, const char* prefix) {
    return std::string(prefix) + OperandClasses[std::get<1>(info.param)].Name;
}

// The ranges follow the sizes of the two tables, so a new row in either gets its tests without a
// change here.
INSTANTIATE_TEST_SUITE_P(SoftExtended, BinaryOperation,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(BinaryOperations))),
                                          testing::Range(0, static_cast<int>(std::size(OperandClasses)))),
                         [](const testing::TestParamInfo<TClassParam>& info) {
                             return ClassName(info, BinaryOperations[std::get<0>(info.param)].Name);
                         });

// All six comparisons as one mask.
template <class T>
int Comparisons(T a, T b) {
    // Bits 0 to 5 stand for ==, !=, <, <=, > and >=. A smaller a gives 2 + 4 + 8 = 14, equal
    // values give 1 + 8 + 32 = 41, and an unordered pair gives 2 alone.
    return (a == b) | ((a != b) << 1) | ((a < b) << 2) | ((a <= b) << 3) | ((a > b) << 4) | ((a >= b) << 5);
}

// The sums' operand classes, a quarter of them with b made equal to a or to -a.
class Comparison : public testing::TestWithParam<TClassParam> {};

TEST_P(Comparison, MatchesTheProcessor) {
    const int cls = std::get<1>(GetParam());
    TRandom random(0xC0DE0000 + cls);
    TTally tally;
    for (int i = 0; i < PairsPerClass; ++i) {
        const TOperands operands = OperandClasses[cls].Draw(random, BinaryOperations[0]);
        const TSoftExtended a = operands.first;
        // Independent draws are hardly ever equal, so equality has to be made. -a also brings +0
        // against -0, and a NaN may meet itself.
        const TSoftExtended b = random() % 4 ? operands.second : Coin(random) ? a : -a;
        const int soft = Comparisons(a, b), hard = Comparisons(Hardware(a), Hardware(b));
        tally.Count(soft == hard, [&] { return Show(a) + " " + Show(b) + ": " + std::to_string(soft); });
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

// The first index is fixed at 0 only to share the parameter type and ClassName; the test itself
// does not read it.
INSTANTIATE_TEST_SUITE_P(SoftExtended, Comparison,
                         testing::Combine(testing::Values(0),
                                          testing::Range(0, static_cast<int>(std::size(OperandClasses)))),
                         [](const testing::TestParamInfo<TClassParam>& info) { return ClassName(info, ""); });

// Square roots: no root of a 64-bit significand is ever halfway, but exact squares and
// their neighbours come close to the representable roots.
TSoftExtended SquareNear(TRandom& random, int offset) {
    // At 2 to 32 bits q is at least 3 and its square fits 64 bits. With an offset from -3 to 3 the
    // number stays between 6 and 2^64 - 1, so it neither wraps nor becomes the zero that Scaled
    // does not take.
    const std::uint64_t q = OddOfWidth(random, Between(random, 2, 32));
    // An even scale keeps a square a square.
    const int scale = offset == 0 ? 2 * Between(random, -8191, 8159) : Between(random, -Bias + 2, Bias - 64);
    TSoftExtended x;
    EXPECT_TRUE(Scaled(q * q + offset, scale, false, x));
    return x;
}

using TUnaryDraw = TSoftExtended (*)(TRandom&);

// Half of the WholeRange draws are negative and give little but DefaultNan, so most of the other
// classes keep to positive operands.
const std::pair<const char*, TUnaryDraw> RootClasses[] = {
    {"WholeRange", AnyValue},
    {"Positive", [](TRandom& r) { return Make(false, Between(r, 0, MaxField), Significand(r)); }},
    {"Denormals", [](TRandom& r) { return Make(false, 0, Significand(r)); }},
    {"NearOne", [](TRandom& r) { return Make(false, Bias + Between(r, -1, 1), Significand(r)); }},
    {"ExactSquares", [](TRandom& r) { return SquareNear(r, 0); }},
    {"NearSquares", [](TRandom& r) { return SquareNear(r, Coin(r) ? Between(r, 1, 3) : -Between(r, 1, 3)); }},
    {"Edges", Edge},
};

// 2^19 operands per class: 7 classes, 3.7 million square roots.
TEST(SoftExtended, SqrtMatchesTheProcessor) {
    // One generator runs through the classes in turn, so a class added in the middle changes the
    // operands of those after it.
    TRandom random(0x5C1A5E);
    TTally tally;
    for (const auto& [className, draw] : RootClasses) {
        const char* name = className;
        for (int i = 0; i < PairsPerClass; ++i) {
            const TSoftExtended x = draw(random);
            const TSoftExtended soft = Sqrt(x), hard = Processor(std::sqrt(Hardware(x)));
            tally.Count(Same(soft, hard), [&] { return std::string(name) + " " + Show(x) + ": " + Show(soft); });
        }
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

// Doubles of every kind: random bits, subnormals, and NaNs, infinities and zeros with
// random payloads and signs. 2^22 of them.
TEST(SoftExtended, FromDoubleMatchesTheProcessor) {
    TRandom random(0xD0B1E);
    TTally tally;
    for (int i = 0; i < 1 << 22; ++i) {
        // The changes below can meet on one number: the exponent set to all ones wins over the one
        // cleared before it, and clearing the fraction last leaves a zero, a power of two or an
        // infinity.
        std::uint64_t bits = random();
        if (random() % 4 == 0) bits &= (std::uint64_t{1} << 63) | ((std::uint64_t{1} << 52) - 1);  // subnormal or 0
        if (random() % 4 == 0) bits |= std::uint64_t{0x7FF} << 52;                                 // NaN or infinity
        if (random() % 16 == 0) bits &= std::uint64_t{0xFFF} << 52;
        const double d = std::bit_cast<double>(bits);
        // The processor's side is the widening from double to long double. It makes a signalling
        // NaN quiet, so the constructor is held to that as well.
        const TSoftExtended soft(d), hard = Processor(d);
        tally.Count(Same(soft, hard), [&] { return std::to_string(bits) + ": " + Show(soft) + " not " + Show(hard); });
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

// A double's last place falls at bit 11 of the significand among its normals and higher
// below them; a tie there, or a run of ones that carries.
TSoftExtended DoubleTie(TRandom& random) {
    const int exponent = Coin(random) ? Between(random, -1022, 1023) : Between(random, -1077, -1022);
    // For each power of two below 2^-1022 a double loses one bit, and its last place moves one bit
    // up. At -1074 it is bit 63, and at -1075 the whole significand lies below it. The clamps to
    // 63 that follow keep the shifts defined.
    const int shift = exponent < -1022 ? 11 + (-1022 - exponent) : 11;
    std::uint64_t significand = random() & (AllOnes << std::min(shift, 63));
    // Ones from the last place up make it odd, so the tie rounds up and carries through to the
    // exponent.
    if (Coin(random)) significand |= AllOnes << std::min(shift, 63);
    // Sets the bit worth half of the last place. At exponent -1075 that is the integer bit, the
    // tie between zero and the smallest denormal double.
    significand |= std::uint64_t{1} << std::min(shift - 1, 63);
    // In a quarter of the draws bits below the half put the value just past the tie, where it must
    // round up whatever the last place is.
    if (random() % 4 == 0) significand |= random() & ((std::uint64_t{1} << std::min(shift - 1, 63)) - 1);
    return Make(Coin(random), Bias + exponent, significand);
}

const std::pair<const char*, TUnaryDraw> NarrowingClasses[] = {
    {"WholeRange", AnyValue},
    {"DoubleRange", [](TRandom& r) { return Make(Coin(r), Bias + Between(r, -1100, 1024), Significand(r)); }},
    {"Ties", DoubleTie},
    {"Limits",
     [](TRandom& r) {
         // The exponents on both sides of each limit of a double: the last finite one and the
         // first overflow, the smallest normal and the first denormal, the smallest denormal, its
         // half, and a quarter of it, which rounds to zero.
         const int exponents[] = {1023, 1024, -1022, -1023, -1074, -1075, -1076};
         return Make(Coin(r), Bias + exponents[r() % 7], Significand(r));
     }},
    {"Edges", Edge},
};

// 2^20 values per class: 5 classes, 5.2 million conversions, each rounded once.
TEST(SoftExtended, ToDoubleMatchesTheProcessor) {
    TRandom random(0x70D0B1E);
    TTally tally;
    for (const auto& [className, draw] : NarrowingClasses) {
        const char* name = className;
        for (int i = 0; i < 2 * PairsPerClass; ++i) {
            const TSoftExtended x = draw(random);
            const double soft = x.ToDouble(), hard = static_cast<double>(Hardware(x));
            // Compares bits, since == would pass a zero of the wrong sign and fail on equal NaNs.
            tally.Count(std::bit_cast<std::uint64_t>(soft) == std::bit_cast<std::uint64_t>(hard),
                        [&] { return std::string(name) + " " + Show(x); });
        }
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

// 2^21 integers of every width and sign each way, the conversions to integers within
// their range (beyond it the rules test holds our choice).
TEST(SoftExtended, IntegerConversionsMatchTheProcessor) {
    TRandom random(0x1A7);
    TTally tally;
    for (int i = 0; i < 1 << 21; ++i) {
        const std::uint64_t magnitude = random() >> Between(random, 0, 63);
        // Negates in unsigned arithmetic, where wrapping is defined. A magnitude of 2^63 or more
        // wraps too, so the sign of n need not follow the coin.
        const auto n = static_cast<std::int64_t>(Coin(random) ? 0 - magnitude : magnitude);
        const auto m = static_cast<std::int32_t>(n);
        tally.Count(Same(TSoftExtended(n), Processor(static_cast<long double>(n))), [&] { return std::to_string(n); });
        tally.Count(Same(TSoftExtended(m), Processor(static_cast<long double>(m))), [&] { return std::to_string(m); });
        tally.Count(Same(TSoftExtended(magnitude), Processor(static_cast<long double>(magnitude))),
                    [&] { return std::to_string(magnitude); });
        // With exponents up to 62 the value stays below 2^63 in magnitude, and with 30 below 2^31.
        // Past that the cast on the processor's side would be undefined. Exponents from -3 to -1
        // must truncate to 0.
        const TSoftExtended x = Make(Coin(random), Bias + Between(random, -3, 62), Significand(random));
        const TSoftExtended y = Make(Coin(random), Bias + Between(random, -3, 30), Significand(random));
        tally.Count(x.ToInt64() == static_cast<std::int64_t>(Hardware(x)), [&] { return Show(x); });
        tally.Count(y.ToInt32() == static_cast<std::int32_t>(Hardware(y)), [&] { return Show(y); });
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

// Half of the draws that are not edges have exponents from -3 to 66, from below 1/2 to where no
// fraction is left. The others are an odd number times 1/4, 1/2 or 1; the or with 1 also keeps
// zero away from Scaled.
TSoftExtended NearIntegers(TRandom& random) {
    if (random() % 8 == 0) return Edge(random);
    TSoftExtended x;
    if (Coin(random)) return Make(Coin(random), Bias + Between(random, -3, 66), Significand(random));
    // Halves and integers.
    while (!Scaled((random() >> Between(random, 0, 63)) | 1, Between(random, -2, 0), Coin(random), x)) {
    }
    return x;
}

// 2^20 values each for trunc, floor, ceil and nearbyint, and the classification and sign functions,
// against the C library's long double functions and the processor's comparisons.
TEST(SoftExtended, IntegralAndClassificationMatchTheLongDoubleFunctions) {
    TRandom random(0x1F100);
    TTally tally;
    for (int i = 0; i < 1 << 20; ++i) {
        const TSoftExtended x = NearIntegers(random);
        const long double h = Hardware(x);
        const auto describe = [&] { return Show(x); };
        // Same also checks the sign of a zero result: truncating -0.5 must give -0.
        tally.Count(Same(Trunc(x), Processor(std::trunc(h))), describe);
        tally.Count(Same(Floor(x), Processor(std::floor(h))), describe);
        tally.Count(Same(Ceil(x), Processor(std::ceil(h))), describe);
        // std::nearbyint follows the current rounding mode, so this holds only while the mode is
        // the default, to nearest even.
        tally.Count(Same(NearbyInt(x), Processor(std::nearbyint(h))), describe);
        // Classification and sign need the whole range and the special values, which the draws
        // near the integers seldom give.
        const TSoftExtended y = Coin(random) ? AnyValue(random) : Edge(random);
        const long double k = Hardware(y);
        tally.Count(IsNan(y) == std::isnan(k) && IsInf(y) == std::isinf(k) && IsFinite(y) == std::isfinite(k) &&
                        SignBit(y) == std::signbit(k),
                    [&] { return Show(y); });
        tally.Count(Same(Fabs(y), Processor(std::fabs(k))) && Same(-y, Processor(-k)), [&] { return Show(y); });
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

long double PowerOfTwo(int n) {  // n in [-16445, 16383]
    // Down to -16382 the power is a normal number; below that it is a single bit of a denormal,
    // bit 62 for -16383 and bit 0 for -16445.
    return Hardware(n >= 1 - Bias ? Bits(Bias + n, IntegerBit) : Bits(0, std::uint64_t{1} << (n + 16445)));
}

// 2^21 scalings toward the ends of the range, each against one multiplication by the
// power of two; 2^20 decompositions against the C library.
TEST(SoftExtended, LdexpAndFrexpMatchTheProcessor) {
    TRandom random(0x1DE8);
    TTally tally;
    for (int i = 0; i < 1 << 21; ++i) {
        const TSoftExtended x = random() % 8 ? AnyValue(random) : Edge(random);
        // Fields to aim at: around and below the denormals, around the overflow, and anywhere
        // between.
        const int targets[] = {Between(random, -70, 3), MaxField + Between(random, -2, 1),
                               Between(random, 0, MaxField)};
        // Subtracting x's field gives the scaling that moves it to the target. The clamp keeps 2^n
        // representable, so that one multiplication does the whole scaling.
        const int n = std::clamp(targets[random() % 3] - (x.SignExponent() & 0x7FFF), -16445, Bias);
        // The multiplication rounds once, and Ldexp must do the same: rounding in two steps could
        // give a different denormal.
        const TSoftExtended soft = Ldexp(x, n), hard = Processor(Hardware(x) * PowerOfTwo(n));
        tally.Count(Same(soft, hard), [&] { return Show(x) + " " + std::to_string(n) + ": " + Show(soft); });
        if (i % 2) continue;
        // Both start at 0, so a function that leaves the exponent alone, for an infinity say,
        // counts as having answered 0.
        int softExponent = 0, hardExponent = 0;
        const TSoftExtended m = Frexp(x, softExponent), h = Processor(std::frexp(Hardware(x), &hardExponent));
        tally.Count(Same(m, h) && softExponent == hardExponent, [&] { return "frexp " + Show(x); });
    }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

// Every operation on NaNs of both kinds, both signs and related significands, with each
// other and with numbers, and on the encodings arithmetic never yields.
std::vector<TSoftExtended> Nans() {
    std::vector<TSoftExtended> nans;
    for (const std::uint64_t significand : {0xC000000000000000, 0xC000000000000005, 0xFFFFFFFFFFFFFFFF,
                                            0x8000000000000001, 0x8000000000000005, 0xBFFFFFFFFFFFFFFF})
        for (const std::uint16_t signExponent : {0x7FFF, 0xFFFF}) nans.push_back(Bits(signExponent, significand));
    return nans;
}

// In these the integer bit disagrees with the field, so Make cannot produce them. Pseudo-denormals
// count by their value, as if the field were 1; the others are invalid operands.
const TSoftExtended Noncanonical[] = {
    Bits(0, IntegerBit),
    Bits(0x8000, AllOnes),
    Bits(0, IntegerBit | 1),  // pseudo-denormals
    Bits(Bias, QuietBit),
    Bits(1, 0),
    Bits(0xC000, IntegerBit - 1),  // unnormals
    Bits(0x4000, 0),
    Bits(0x7FFF, 0),
    Bits(0xFFFF, 0),  // pseudo-zero, -inf
    Bits(0x7FFF, QuietBit | 1),
    Bits(0x7FFF, 1),  // pseudo-NaNs
};

// The caller passes both orders of each pair, which matters for the operations that do not commute
// and for the choice between two NaNs.
void CheckEveryOperation(TSoftExtended a, TSoftExtended b, TTally& tally) {
    for (const TBinaryOperation& operation : BinaryOperations) {
        const TSoftExtended soft = operation.Soft(a, b);
        const TSoftExtended hard = Processor(operation.Hardware(Hardware(a), Hardware(b)));
        tally.Count(Same(soft, hard),
                    [&] { return Show(a) + " " + operation.Name + " " + Show(b) + ": " + Show(soft); });
    }
    tally.Count(Comparisons(a, b) == Comparisons(Hardware(a), Hardware(b)), [&] { return Show(a) + " ? " + Show(b); });
}

void CheckUnary(TSoftExtended x, TTally& tally) {
    const long double h = Hardware(x);
    tally.Count(Same(Sqrt(x), Processor(std::sqrt(h))), [&] { return "sqrt " + Show(x); });
    tally.Count(std::bit_cast<std::uint64_t>(x.ToDouble()) == std::bit_cast<std::uint64_t>(static_cast<double>(h)),
                [&] { return "double " + Show(x); });
    // Keeps the cast on the processor's side within the range of int64_t. An unnormal compares as
    // unordered, so the second condition is false for it and it is left out.
    if (IsFinite(x) && Fabs(x) < 0x1p62)
        tally.Count(x.ToInt64() == static_cast<std::int64_t>(h), [&] { return "int64 " + Show(x); });
    tally.Count(IsNan(x) == std::isnan(h) && IsInf(x) == std::isinf(h) && IsFinite(x) == std::isfinite(h),
                [&] { return "class " + Show(x); });
}

// 12 NaNs, 11 odd encodings and 10 ordinary or special values make 33 operands, and each is
// combined with all of them, itself included: 1089 pairs. DefaultNan occurs twice, which does no
// harm.
TEST(SoftExtended, NansAndOddEncodingsMatchTheProcessor) {
    std::vector<TSoftExtended> values = Nans();
    values.insert(values.end(), std::begin(Noncanonical), std::end(Noncanonical));
    for (const TSoftExtended x : {PlusZero, MinusZero, One, MinusOne, Infinity, MinusInfinity, SmallestDenormal,
                                  SmallestNormal, Largest, DefaultNan})
        values.push_back(x);
    TTally tally;
    for (const TSoftExtended a : values) {
        CheckUnary(a, tally);
        for (const TSoftExtended b : values) CheckEveryOperation(a, b, tally);
    }
    // Bit 51 is a double's quiet bit, so the payloads without it are signalling. Widening moves
    // the fraction up by 11 bits, which puts bit 51 at bit 62, the quiet bit here. None of them is
    // 0, which would make an infinity.
    for (const std::uint64_t payload : {1ULL, 5ULL, 1ULL << 51, (1ULL << 51) | 3, (1ULL << 52) - 1})
        for (const std::uint64_t sign : {0ULL, 1ULL << 63}) {
            const double d = std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) | payload);
            tally.Count(Same(TSoftExtended(d), Processor(d)), [&] { return std::to_string(payload); });
        }
    EXPECT_EQ(tally.Mismatches, 0) << tally.Examples;
}

#endif

}  // namespace
}  // namespace graph2d
