// Decimal numbers into Extended: what is read and where it ends, ties to even at 64 bits
// (by the two ways, the 128-bit one for short numbers and the long one), and the ends
// of the range; on x86, random numbers of every shape against the C library's reading.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "graph2d/engine/Decimal.h"
#include "tests/support/ReferenceArithmetic.h"

namespace graph2d {
namespace {

using elementary::TExtendedBits;

constexpr int Invalid = -1;

struct TDecimalCase {
    const char* Text;
    bool Exponent;  // whether an exponent is read
    int Length;     // of what is read, or Invalid
    TExtendedBits Bits;
    bool TooLarge = false;
};

// The digits' exact value rounded to 64 bits, ties to even, worked out with exact
// rationals; beyond the range, half a unit past the largest value or below 2^-16382.
const TDecimalCase DecimalCases[] = {
    {"0.1", false, 3, {0xCCCCCCCCCCCCCCCD, 0x3FFB}},
    {".5", false, 2, {0x8000000000000000, 0x3FFE}},
    {"5.", false, 2, {0xA000000000000000, 0x4001}},
    {".", false, Invalid, {}},
    {"", true, Invalid, {}},
    {"e5", true, Invalid, {}},
    {"1.2.3", false, 3, {0x999999999999999A, 0x3FFF}},
    {"000120.5000", false, 11, {0xF100000000000000, 0x4005}},
    {"0.000", false, 5, {0, 0}},
    {"1e5", false, 1, {0x8000000000000000, 0x3FFF}},
    {"1e5", true, 3, {0xC350000000000000, 0x400F}},
    {"1e", true, 1, {0x8000000000000000, 0x3FFF}},
    {"1e+", true, 1, {0x8000000000000000, 0x3FFF}},
    {"2.5E-3", true, 6, {0xA3D70A3D70A3D70A, 0x3FF6}},
    {"0e999999999999999999999", true, 23, {0, 0}},
    // 2^64 + 1 and 2^64 + 3 are ties: to the even neighbour; a little more rounds up.
    {"18446744073709551617", false, 20, {0x8000000000000000, 0x403F}},
    {"18446744073709551619", false, 20, {0x8000000000000002, 0x403F}},
    {"18446744073709551617.000000000000000000001", false, 42, {0x8000000000000001, 0x403F}},
    {"9007199254740993", false, 16, {0x8000000000000400, 0x4034}},
    {"123456789012345678901234567890", false, 30, {0xC77487FB61B9F077, 0x405F}},
    {"3.14159265358979323846264338327950288", false, 37, {0xC90FDAA22168C235, 0x4000}},
    {"0.30000000000000000000000000000000001", false, 37, {0x999999999999999A, 0x3FFD}},
    {"0.00000000000000000000000000000000000000001", false, 43, {0xDF01E85F912E37A3, 0x3F76}},
    // The largest Extended, and past half a unit above it; the smallest normal, and below.
    {"1.189731495357231765053e4932", true, 28, {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
    {"1.18973149535723176506e4932", true, 27, {0, 0}, true},
    {"1e999999999999999999999", true, 23, {0, 0}, true},
    {"3.3621031431120935063e-4932", true, 27, {0x8000000000000000, 0x0001}},
    {"3.362103143112093506e-4932", true, 26, {0, 0}},
    {"1e-999999999999999999999", true, 24, {0, 0}},
};

TEST(ReadDecimal, ReadsTheNearestExtended) {
    for (const TDecimalCase& c : DecimalCases) {
        const char* end = c.Text + std::strlen(c.Text);
        const TDecimalRead read = ReadDecimal(c.Text, end, c.Exponent);
        EXPECT_EQ(read.Valid, c.Length != Invalid) << c.Text;
        EXPECT_EQ(read.End - c.Text, c.Length == Invalid ? 0 : c.Length) << c.Text;
        EXPECT_EQ(read.TooLarge, c.TooLarge) << c.Text;
        const TExtendedBits bits = ExtendedBitsOf(read.Value);
        EXPECT_EQ(bits.Significand, c.Bits.Significand) << c.Text;
        EXPECT_EQ(bits.SignExponent, c.Bits.SignExponent) << c.Text;
    }
}

#if PLANE_REFERENCE_IS_THE_X87

// Decimal digits of n.
std::string Digits(unsigned __int128 n) {
    std::string s;
    do s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    while (n /= 10);
    return s;
}

// The exact decimal of m / 2^k: m 5^k with the point k digits from the right.
std::string Dyadic(unsigned __int128 m, int k) {
    std::string d = Digits(m);
    for (int i = 0; i < k; ++i) {
        int carry = 0;
        for (auto c = d.rbegin(); c != d.rend(); ++c) {
            const int v = (*c - '0') * 5 + carry;
            *c = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        for (; carry; carry /= 10) d.insert(d.begin(), static_cast<char>('0' + carry % 10));
    }
    if (static_cast<int>(d.size()) <= k) d.insert(0, static_cast<std::size_t>(k) + 1 - d.size(), '0');
    d.insert(d.size() - k, ".");
    return d;
}

// Numbers of the shapes that test a reading: plain digits of every length and place of
// the point, with exponents; exact midpoints between two Extended values and the numbers
// a last digit either side of them; numbers at the ends of the range.
std::string RandomDecimal(std::mt19937_64& random, bool exponent) {
    const auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + random() % 10);
        return s;
    };
    switch (random() % 4) {
        case 0: {
            std::string s = digits(1 + static_cast<int>(random() % 25));
            if (random() % 4) s.insert(random() % (s.size() + 1), ".");
            return s;
        }
        case 1: {
            std::string s = digits(static_cast<int>(random() % 3)) + "." + digits(1 + static_cast<int>(random() % 40));
            if (exponent) s += (random() % 2 ? "e-" : "e") + std::to_string(random() % 5000);
            return s;
        }
        default: {
            // (2 m + 1) 2^(s - 1) for a 64-bit m: halfway between m 2^s and (m + 1) 2^s.
            const unsigned __int128 m = random() | std::uint64_t{1} << 63;
            const int s = static_cast<int>(random() % 120) - 60;
            std::string d = s > 0 ? Digits((2 * m + 1) << (s - 1)) : Dyadic(2 * m + 1, 1 - s);
            const std::uint64_t nudge = random() % 3;  // the midpoint, a last digit more or less
            if (nudge == 1) d += "0000000000001";
            if (nudge == 2 && d.back() != '0') --d.back();
            return d;
        }
    }
}

// What the C library reads, through from_chars: the same end, the same number, and where
// it answers that the number is out of range, too large (an infinity) or 0 with us.
void ExpectTheLibrarysReading(const std::string& text, bool exponent) {
    const char* first = text.data();
    const char* last = first + text.size();
    long double expected = 0;
    const auto [end, error] =
        std::from_chars(first, last, expected, exponent ? std::chars_format::general : std::chars_format::fixed);
    const TDecimalRead read = ReadDecimal(first, last, exponent);
    ASSERT_EQ(read.Valid, error != std::errc::invalid_argument) << text;
    if (!read.Valid) return;
    ASSERT_EQ(read.End, end) << text;
    const long double ours = reference::ToReal(read.Value);
    if (error == std::errc::result_out_of_range) {
        ASSERT_TRUE(read.TooLarge || ours == 0) << text;
        return;
    }
    ASSERT_FALSE(read.TooLarge) << text;
    // Below the normal numbers we read 0, which is what any double makes of them.
    if (expected != 0 && std::fabs(expected) < 0x1p-16382L) expected = 0;
    ASSERT_EQ(std::memcmp(&ours, &expected, 10), 0) << text;
}

TEST(ReadDecimal, ReadsAsTheCLibraryDoes) {
    std::mt19937_64 random(0xDEC);
    for (int i = 0; i < 100000; ++i) {
        const bool exponent = i % 2;
        ExpectTheLibrarysReading(RandomDecimal(random, exponent), exponent);
    }
}

#endif

}  // namespace
}  // namespace graph2d
