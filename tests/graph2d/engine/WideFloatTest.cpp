// The portable slow path against libquadmath's value cast to long double, bit for bit:
// random arguments over each function's whole range, the arguments where rounding is
// hardest (near multiples of pi/2, around the thresholds of exp and of the power, at
// exact ties), and the special values.

#include <gtest/gtest.h>
#include <quadmath.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "graph2d/engine/elementary/ExtendedBits.h"
#include "graph2d/engine/elementary/WideFloat.h"
#include "tests/graph2d/engine/HardReductions.h"

namespace graph2d::testing {
namespace {

using elementary::FromLongDouble;
using elementary::TExtendedBits;
using elementary::ToLongDouble;

TExtendedBits Bits(__float128 q) { return FromLongDouble(static_cast<long double>(q)); }

std::string Hex(TExtendedBits b) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", b.SignExponent, static_cast<unsigned long long>(b.Significand));
    return text;
}

std::string Hex(long double v) { return Hex(FromLongDouble(v)); }

// Counts the arguments and those where the two differ, naming the first few.
class TComparison {
public:
    explicit TComparison(std::string name) : Name(std::move(name)) {}

    void Check(TExtendedBits wide, TExtendedBits quad, const std::function<std::string()>& argument) {
        ++Count;
        if (wide == quad) return;
        if (++Mismatches <= 10) Examples += "\n  " + argument() + ": " + Hex(wide) + " against " + Hex(quad);
    }

    ~TComparison() {
        std::printf("[ counted  ] %s: %ld arguments, %ld mismatches\n", Name.c_str(), Count, Mismatches);
        ::testing::Test::RecordProperty(Name + "_arguments", std::to_string(Count));
        EXPECT_EQ(Mismatches, 0) << Name << Examples;
    }

private:
    std::string Name;
    long Count = 0, Mismatches = 0;
    std::string Examples;
};

// A double in [0, 1): the generator's top 53 bits.
double Unit(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1p-53; }

double Uniform(double low, double high, std::mt19937_64& random) { return low + (high - low) * Unit(random); }

// Any finite double, every bit pattern alike.
double AnyFinite(std::mt19937_64& random) {
    for (;;) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) return x;
    }
}

// An x87 value with a random 64-bit significand and a biased exponent in [low, high]
// (0 for denormals), of either sign.
long double AnyExtended(int low, int high, std::mt19937_64& random) {
    const int biased = low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    std::uint64_t significand = random();
    significand = biased ? significand | elementary::ExtendedIntegerBit : significand & ~elementary::ExtendedIntegerBit;
    const std::uint16_t sign = (random() & 1) ? elementary::ExtendedSignBit : 0;
    return ToLongDouble({significand, static_cast<std::uint16_t>(sign | biased)});
}

// A double with 53 random bits scattered to a random exponent in [low, high].
double Geometric(int low, int high, std::mt19937_64& random) {
    const int e = low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    const double x = std::ldexp(1 + Unit(random), e);
    return (random() & 1) ? -x : x;
}

// The x87 values within `steps` units of v in the last place, v among them.
std::vector<long double> Around(long double v, int steps) {
    std::vector<long double> values = {v};
    long double below = v, above = v;
    for (int i = 0; i < steps; ++i) {
        below = std::nextafter(below, -INFINITY), above = std::nextafter(above, INFINITY);
        values.insert(values.end(), {below, above});
    }
    return values;
}

std::vector<double> AroundDouble(double v, int steps) {
    std::vector<double> values = {v};
    double below = v, above = v;
    for (int i = 0; i < steps; ++i) {
        below = std::nextafter(below, -INFINITY), above = std::nextafter(above, INFINITY);
        values.insert(values.end(), {below, above});
    }
    return values;
}

std::string Describe(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

std::string Describe(long double x) { return Hex(x); }

int BitWidth(unsigned __int128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(v));
}

// ---- ln ----

void CheckLn(TComparison& comparison, double x) {
    comparison.Check(elementary::LnWide(x), Bits(logq(x)), [&] { return "ln " + Describe(x); });
}

TEST(WideFloat, LnMatchesQuadmathOverAllDoubles) {
    TComparison comparison("ln");
    std::mt19937_64 random(101);
    for (int i = 0; i < 400000; ++i) CheckLn(comparison, std::fabs(AnyFinite(random)));
    // Near 1, where ln x is small and the table's bucket is 1 itself.
    for (int i = 0; i < 150000; ++i) CheckLn(comparison, Uniform(1 - 0x1p-7, 1 + 0x1p-7, random));
    for (int i = 0; i < 50000; ++i) CheckLn(comparison, 1 + static_cast<double>(random() % 4097) * 0x1p-52 - 0x1p-41);
    // Subnormal arguments, and the buckets' edges, where the table's index may go either way.
    for (int i = 0; i < 50000; ++i) CheckLn(comparison, std::bit_cast<double>(random() >> 12));
    for (int j = -16; j <= 32; ++j)
        for (const double m : AroundDouble(1 + (j + 0.5) / 64, 30))
            for (const int e : {-1074, -1022, -1, 0, 1, 1023})
                if (std::isfinite(std::ldexp(m, e)) && std::ldexp(m, e) > 0) CheckLn(comparison, std::ldexp(m, e));
}

// ---- exp ----

void CheckExp(TComparison& comparison, long double x) {
    comparison.Check(elementary::ExpWide(FromLongDouble(x)), Bits(expq(x)), [&] { return "exp " + Describe(x); });
}

TEST(WideFloat, ExpMatchesQuadmathOverTheWholeRange) {
    TComparison comparison("exp");
    std::mt19937_64 random(202);
    // Every x87 exponent, from denormal arguments (e^x = 1) to ones far past overflow.
    for (int i = 0; i < 300000; ++i) CheckExp(comparison, AnyExtended(0, 16383 + 16, random));
    // The range where the result is finite and not zero, with full 64-bit arguments.
    for (int i = 0; i < 300000; ++i) {
        const long double x =
            static_cast<long double>(Uniform(-11450, 11360, random)) + Uniform(-1, 1, random) * 0x1p-40L;
        CheckExp(comparison, x);
    }
}

// Where e^x crosses a rounding boundary of long double: past the largest x87 number,
// past the largest quadruple one, at the least normal, at the midpoints between the
// least denormals, and at half the least quadruple subnormal. Below the normal range
// quadruple precision keeps a fixed unit 2^-16494, only 2^-49 of the x87 one, and
// steps of x there move e^x by 2^-50: some arguments land on the midpoint exactly in
// quadruple precision and then tie, where the exact value would round the other way.
// So it is near 1: e^(2^-64) is 1 + 2^-64 in quadruple precision, a tie that gives 1.
TEST(WideFloat, ExpMatchesQuadmathAtTheRoundingThresholds) {
    TComparison comparison("exp thresholds");
    struct TThreshold {
        const char* Name;
        __float128 Value;
        int Steps;
        bool Ties;  // whether the steps show ties of the second rounding
    };
    const TThreshold thresholds[] = {
        {"overflow of long double", ldexpq(2 - ldexpq(1, -64), 16383), 20000, false},
        {"overflow of quadruple precision", ldexpq(2 - ldexpq(1, -113), 16383), 2000, false},
        {"least normal", ldexpq(1, -16382), 2000, false},
        {"half the least denormal", ldexpq(1, -16446), 20000, true},
        {"one and a half denormals", ldexpq(3, -16446), 20000, true},
        {"two and a half denormals", ldexpq(5, -16446), 20000, true},
        {"half the least quadruple subnormal", ldexpq(1, -16495), 2000, false},
    };
    for (const TThreshold& t : thresholds) {
        int ties = 0;
        for (const long double x : Around(static_cast<long double>(logq(t.Value)), t.Steps)) {
            CheckExp(comparison, x);
            const __float128 q = expq(x);
            const long double rounded = static_cast<long double>(q);
            const long double other =
                q > rounded ? std::nextafter(rounded, INFINITY) : std::nextafter(rounded, -INFINITY);
            ties += q != rounded && std::isfinite(other) && (static_cast<__float128>(rounded) + other) / 2 == q;
        }
        if (t.Ties) {
            EXPECT_GT(ties, 0) << t.Name;
        }
    }
    // Near 0: 2^-k with a few neighbours, down to the least denormal.
    for (int k = 0; k <= 16445; k += (k < 200 ? 1 : 37))
        for (const long double x : Around(std::ldexp(1.0L, -k), 3)) {
            CheckExp(comparison, x);
            CheckExp(comparison, -x);
        }
    int ties = 0;
    for (const long double x : Around(0x1p-64L, 3)) ties += static_cast<long double>(expq(x)) == 1 && expq(x) != 1;
    EXPECT_GT(ties, 0);
}

// ---- sine and cosine ----

void CheckTrig(TComparison& comparison, double x) {
    TExtendedBits s, c;
    elementary::SinCosWide(x, s, c);
    __float128 qs, qc;
    sincosq(x, &qs, &qc);
    const auto name = [&] { return Describe(x); };
    comparison.Check(elementary::SinWide(x), Bits(sinq(x)), [&] { return "sin " + name(); });
    comparison.Check(elementary::CosWide(x), Bits(cosq(x)), [&] { return "cos " + name(); });
    comparison.Check(s, Bits(qs), [&] { return "sincos: sin " + name(); });
    comparison.Check(c, Bits(qc), [&] { return "sincos: cos " + name(); });
}

TEST(WideFloat, SinCosMatchQuadmathOverAllDoubles) {
    TComparison comparison("sin and cos");
    std::mt19937_64 random(303);
    for (int i = 0; i < 150000; ++i) CheckTrig(comparison, AnyFinite(random));
    for (int i = 0; i < 100000; ++i) CheckTrig(comparison, Uniform(-10, 10, random));
    // Where the engine hands them over: from 2^20 to 2^63, and tiny arguments.
    for (int i = 0; i < 100000; ++i) CheckTrig(comparison, Geometric(20, 63, random));
    for (int i = 0; i < 50000; ++i) CheckTrig(comparison, Geometric(-1074, -1, random));
}

// The doubles nearest a multiple of pi/2, where the reduced argument cancels furthest:
// the hardest one of each binade and its neighbours, and the doubles nearest k pi/2 for
// k up to 2^62.
TEST(WideFloat, SinCosMatchQuadmathNearMultiplesOfHalfPi) {
    TComparison comparison("sin and cos near k pi/2");
    for (const double hard : HardReductions)
        for (const double x : AroundDouble(hard, 8)) {
            CheckTrig(comparison, x);
            CheckTrig(comparison, -x);
        }
    std::mt19937_64 random(304);
    for (int i = 0; i < 40000; ++i) {
        const int bits = 1 + static_cast<int>(random() % 62);
        const double k = static_cast<double>(random() >> (64 - bits));
        for (const double x : AroundDouble(static_cast<double>(k * (2 * atanq(1))), 1)) CheckTrig(comparison, x);
    }
}

// ---- arctan ----

void CheckArctan(TComparison& comparison, long double x) {
    comparison.Check(elementary::ArctanWide(FromLongDouble(x)), Bits(atanq(x)),
                     [&] { return "arctan " + Describe(x); });
}

TEST(WideFloat, ArctanMatchesQuadmathOverAllExtendedValues) {
    TComparison comparison("arctan");
    std::mt19937_64 random(404);
    // Every exponent, from denormals (arctan x = x) to the largest values (pi/2).
    for (int i = 0; i < 400000; ++i) CheckArctan(comparison, AnyExtended(0, 32766, random));
    for (int i = 0; i < 200000; ++i) CheckArctan(comparison, AnyExtended(16383 - 40, 16383 + 40, random));
    // Around the table's points j/64 and their inverses 64/j, where the index may go either way.
    for (int j = 1; j <= 64; ++j)
        for (const long double c : {(j - 0.5L) / 64, 64 / (j - 0.5L), j / 64.0L, 64.0L / j})
            for (const long double x : Around(c, 40)) {
                CheckArctan(comparison, x);
                CheckArctan(comparison, -x);
            }
}

// ---- whole powers ----

void CheckPower(TComparison& comparison, double x, std::uint32_t n) {
    comparison.Check(elementary::IntPowerWide(x, n), Bits(powq(x, n)),
                     [&] { return "power " + Describe(x) + " ^ " + std::to_string(n); });
}

TEST(WideFloat, IntPowerMatchesQuadmathForLargeExponents) {
    TComparison comparison("power");
    std::mt19937_64 random(505);
    // Bases near 1 with exponents up to 2^32 - 1: results from 0 to +inf, most finite.
    for (int i = 0; i < 150000; ++i) {
        const double x = 1 + static_cast<double>(static_cast<std::int64_t>(random() >> 43) - (1 << 20)) * 0x1p-52;
        CheckPower(comparison, (random() & 1) ? x : -x, static_cast<std::uint32_t>(random()));
    }
    // Any base with small exponents: mostly overflow and underflow.
    for (int i = 0; i < 100000; ++i) CheckPower(comparison, AnyFinite(random), 2 + random() % 63);
    // Exponents that bring |x|^n near 2^16384, the least normal and the least denormals.
    for (int i = 0; i < 100000; ++i) {
        const double x = Uniform(0.5, 2, random);
        const double target = std::array{16384.0, -16382.0, -16445.0, -16446.0}[random() % 4];
        const double n = std::nearbyint(target / std::log2(x)) + static_cast<double>(random() % 5) - 2;
        if (n >= 1 && n < 0x1p32) CheckPower(comparison, x, static_cast<std::uint32_t>(n));
    }
}

// Powers of odd whole numbers that are exact in quadruple precision, where long double
// meets ties: 3^41 has 65 bits, (2^32 + 1)^2 = 2^64 + 2^33 + 1. Every power of an odd
// M below 2^16 that fits 127 bits, and of 2^k + 1 and 2^k - 1 for every k.
TEST(WideFloat, IntPowerMatchesQuadmathOnExactPowers) {
    TComparison comparison("exact powers");
    int ties = 0;
    const auto check = [&](std::uint64_t m) {
        unsigned __int128 p = m;
        for (std::uint32_t n = 1; n < 128; ++n) {
            CheckPower(comparison, static_cast<double>(m), n);
            ties += BitWidth(p) == 65;
            if (p > (~static_cast<unsigned __int128>(0)) / m) break;
            p *= m;
        }
    };
    for (std::uint64_t m = 3; m < (1u << 16); m += 2) check(m);
    for (int k = 2; k <= 52; ++k) check((1ull << k) + 1), check((1ull << k) - 1);
    EXPECT_GT(ties, 0);
}

// ---- special values ----

// NaNs keep sign and payload and turn quiet, as libquadmath hands them on; invalid
// operations give its default NaN.
TEST(WideFloat, SpecialValuesMatchQuadmath) {
    TComparison comparison("special values");
    const double nan = std::bit_cast<double>(0x7FF8000000012345ull),
                 negativeSignaling = std::bit_cast<double>(0xFFF0000000000001ull);
    const double doubles[] = {0.0,           -0.0,
                              1.0,           -1.0,
                              INFINITY,      -INFINITY,
                              nan,           negativeSignaling,
                              DBL_MIN,       DBL_TRUE_MIN,
                              -DBL_TRUE_MIN, DBL_MAX,
                              -DBL_MAX,      0x1p-1022 - 0x1p-1074,
                              0.78,          0.7799999999999999};
    for (const double x : doubles) {
        CheckLn(comparison, x);
        CheckTrig(comparison, x);
        for (const std::uint32_t n : {0u, 1u, 2u, 3u, 4294967295u, 4294967294u}) CheckPower(comparison, x, n);
    }
    const long double extended[] = {0.0L,
                                    -0.0L,
                                    INFINITY,
                                    -INFINITY,
                                    LDBL_MAX,
                                    -LDBL_MAX,
                                    LDBL_MIN,
                                    LDBL_TRUE_MIN,
                                    -LDBL_TRUE_MIN,
                                    1.0L,
                                    -1.0L,
                                    std::nan(""),
                                    ToLongDouble({0xC000000000000ABCull, 0xFFFF}),
                                    ToLongDouble({0x8000000000000ABCull, 0x7FFF})};
    for (const long double x : extended) {
        CheckExp(comparison, x);
        CheckArctan(comparison, x);
    }
}

}  // namespace
}  // namespace graph2d::testing
