#pragma once
// Exact sums and products of doubles as pairs, and the proof that a pair decides a
// result. The engine's results are the exact value rounded to Extended and then to a
// double; these let plain double arithmetic (SSE, or WebAssembly's f64) reach the same
// double wherever it can prove it, and leave the rest to the Extended routines. The
// transformations are exact in IEEE double arithmetic without fused multiply-add (the
// build forbids contraction), so every processor and the browser decide alike.

#include <cmath>
#include <cstdint>

#include "graph2d/engine/elementary/BitCast.h"

namespace graph2d::elementary {

// Adding it to a double of magnitude below 2^51 rounds that to a whole number, ties to
// even, in the low bits of the sum.
inline constexpr double RoundingShift = 0x1.8p52;

// 2^m for -1022 <= m <= 1023.
constexpr double PowerOfTwo(std::int64_t m) { return BitCast<double>(static_cast<std::uint64_t>(m + 1023) << 52); }

// a + b = Sum + Error exactly, whatever the magnitudes (Knuth), barring overflow.
struct TPair {
    double Hi, Lo;
};

[[gnu::always_inline]] inline TPair TwoSum(double a, double b) {
    const double s = a + b;
    const double bPart = s - a;
    return {s, (a - (s - bPart)) + (b - bPart)};
}

// The same for |a| >= |b| or a = 0 (Dekker).
[[gnu::always_inline]] inline TPair FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = Hi + Lo with both halves of at most 26 significant bits (Veltkamp), for
// |a| < 2^995.
[[gnu::always_inline]] inline TPair Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a b = Hi + Lo exactly (Dekker), from a's halves computed once, for |a|, |b| < 2^995
// and a product whose error is not below the normal doubles; there the error is off
// by at most a few 2^-1074.
[[gnu::always_inline]] inline TPair TwoProduct(double a, TPair aHalves, double b) {
    const double p = a * b;
    const TPair bh = Split(b);
    const double error = (((aHalves.Hi * bh.Hi - p) + aHalves.Hi * bh.Lo) + aHalves.Lo * bh.Hi) + aHalves.Lo * bh.Lo;
    return {p, error};
}

[[gnu::always_inline]] inline TPair TwoProduct(double a, double b) { return TwoProduct(a, Split(a), b); }

// The pairs come in two forms. The plain one rounds every product and every sum. The
// fused one, for processors with a fused multiply-add (FMA: a b + c rounded once), takes
// the same steps with a b + c as one operation and exact products in two; it runs only
// inside functions built for FMA (gnu::target), which the pairs' callers pick at run time
// (UseFusedPairs). Both give the same results: where a step is exact, it is exact either
// way; where it rounds, fusing leaves out the product's rounding, so the error bounds,
// which count a rounding for every operation, hold for both; and a pair answers only
// with the double it proves. The browser and processors without FMA take the plain form.
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define PLANE_FUSED_PAIRS 1
#endif

// a b + c; in the fused form only where the caller is built for FMA, which always_inline
// brings it into, as a call to the C library's fma would be slow.
template <bool Fused>
[[gnu::always_inline]] inline double Mad(double a, double b, double c) {
    if constexpr (Fused)
        return __builtin_fma(a, b, c);
    else
        return a * b + c;
}

// a b = Hi + Lo exactly, as TwoProduct; fused, for every product that does not overflow.
template <bool Fused>
[[gnu::always_inline]] inline TPair ExactProduct(double a, double b) {
    if constexpr (Fused) {
        const double p = a * b;
        return {p, __builtin_fma(a, b, -p)};
    } else {
        return TwoProduct(a, b);
    }
}

#if PLANE_FUSED_PAIRS
// Whether the pairs take their fused form: the processor has FMA (set before main). Tests
// clear it to hold the plain form to the same results.
extern bool UseFusedPairs;
// Whether the processor can take the fused form at all.
bool ProcessorFuses();
#endif

// Half a unit in the last place of hi, toward zero, a power of two; false where it is no
// normal double or hi is infinite or NaN.
[[gnu::always_inline]] inline bool HalfUnit(double hi, double& half) {
    const std::uint64_t bits = BitCast<std::uint64_t>(hi);
    const std::uint64_t exponent = bits & 0x7FF0000000000000u;
    constexpr std::uint64_t Lowest = std::uint64_t{54} << 52, Highest = std::uint64_t{2046} << 52;
    if (exponent - Lowest > Highest - Lowest) [[unlikely]]
        return false;
    // hi's exponent less 53; at a power of two the unit below is half as large.
    half = BitCast<double>(exponent - (std::uint64_t{53} << 52));
    if (!(bits & 0xFFFFFFFFFFFFFu)) [[unlikely]]
        half *= 0.5;
    return true;
}

// Whether every number within `bound` of hi + lo, with |lo| at most half a unit in the
// last place of hi, rounds to hi when it is rounded to Extended and then to a double.
// A double rounding moves a value only where it lies within half a unit of Extended
// (2^-11 of a unit of double) of a midpoint between two doubles, so the test keeps that
// far, and a little more, from the midpoints on either side of hi; at a power of two
// the one below is twice as near. It answers false for a hi below 2^-969, whose half unit
// is no normal double, and for infinities and NaN (a NaN anywhere compares false), so
// that the caller's Extended path decides those.
[[gnu::always_inline]] inline bool Decides(double hi, double lo, double bound) {
    // 1 - 2^-10: the band of 2^-11 around each midpoint, and room for the rounding of
    // the sum on the left.
    double half;
    return HalfUnit(hi, half) && std::fabs(lo) + bound < half * (1 - 0x1p-10);
}

// The same for the quotient q + r / b with its exact remainder r, without dividing:
// |r / b| is held to the band as |r| to |b| times it, a product rounded twice (once
// below the normal doubles, for b near 2^-1022), which the factor's 2^-50 covers.
[[gnu::always_inline]] inline bool DecidesQuotient(double q, double r, double b) {
    constexpr double Band = (1 - 0x1p-10) * (1 - 0x1p-50);
    double half;
    return HalfUnit(q, half) && std::fabs(r) < std::fabs(b) * (half * Band);
}

// An exact pair, hi + lo the value itself, that Extended holds exactly (lo a whole
// multiple of its unit, 2^-63 of hi's binade): it is rounded only once, to hi, as IEEE
// rounds ties to even, near a midpoint too. Sums and products of short significands,
// 9 x or x + 0.5, are often such ties.
[[gnu::always_inline]] inline bool HeldByExtended(double hi, double lo) {
    const std::uint64_t exponent = BitCast<std::uint64_t>(hi) & 0x7FF0000000000000u;
    constexpr std::uint64_t Lowest = std::uint64_t{64} << 52, Highest = std::uint64_t{2046} << 52;
    if (exponent - Lowest > Highest - Lowest) return false;
    // lo in units of Extended: hi's exponent E gives the scale 2^(63 - E), exactly.
    const double units = lo * BitCast<double>((std::uint64_t{2109} << 52) - exponent);
    return (units + RoundingShift) - RoundingShift == units;  // |units| <= 2^10
}

// Whether an exact pair rounds to hi through Extended: Decides, or held by Extended.
[[gnu::always_inline]] inline bool DecidesExact(double hi, double lo) {
    if (Decides(hi, lo, 0)) [[likely]]
        return true;
    return HeldByExtended(hi, lo);
}

// The growth of an exact pair's error under which the fused test below still rounds it
// away from hi.
inline constexpr double BandGrowth = 1 + 0x1p-10;

// DecidesExact in the pairs' form, fused taking the first test in one operation: hi + lo
// (1 + 2^-10) rounds to hi exactly where lo, grown by 2^-10, stays within hi's interval of
// rounding, whose half-widths are the half units on either side, so that lo keeps more
// than 2^-11 of a unit from the midpoints (1 / (1 + 2^-10) < 1 - 2^-11). It holds at any
// magnitude; infinities and NaN fail it. Whatever Decides takes it takes too.
template <bool Fused>
[[gnu::always_inline]] inline bool DecidesExactPair(double hi, double lo) {
    if constexpr (Fused)
        return __builtin_fma(lo, BandGrowth, hi) == hi || HeldByExtended(hi, lo);
    else
        return DecidesExact(hi, lo);
}

}  // namespace graph2d::elementary
