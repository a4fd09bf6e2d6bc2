#pragma once
// e^x in Extended: x = (128 m + j) ln 2 / 128 + r with |r| <= ln 2 / 256, so that
// e^x = 2^m 2^(j/128) e^r, with a table for 2^(j/128) and a polynomial for e^r. Inline,
// like the sine, to keep its values in registers.

#include <cmath>
#include <cstdint>

#include "graph2d/engine/elementary/DoubleDouble.h"
#include "graph2d/engine/elementary/ElementaryTables.h"
#include "graph2d/engine/elementary/Quadruple.h"

namespace graph2d {

namespace elementary {

// Within it 2^m is a normal double and k = 128 m + j has at most 18 bits; beyond it the
// result overflows a double or falls below its normal range, left to quadruple precision.
inline constexpr double ExpReductionLimit = 708;

// Adding it to an Extended of magnitude below 2^62 rounds that to a whole number.
inline constexpr Extended RoundingShiftExtended = 0x1.8p63;

}  // namespace elementary

// Within about 0.51 units in the last place of Extended; from |x| = 708 on, and for
// NaN, from quadruple precision.
[[gnu::always_inline]] inline Extended ExpExtended(Extended x) {
    using namespace elementary;
    if (!(Fabs(x) < ExpReductionLimit)) return ExpQuad(x);
    // k = x 128 / ln 2 rounded to a whole number, in Extended: a power's exponent
    // comes as one, and the way through double and back would cost more than this.
    const Extended k = (x * By128OverLn2 + RoundingShiftExtended) - RoundingShiftExtended;
    // Exact: k Ln2By128Hi fits 64 bits, and so does its difference from x, below 2^-8
    // (or x itself where k = 0).
    const Extended r = (x - k * Ln2By128Hi) - k * Ln2By128Lo;
    const std::int64_t ki = static_cast<std::int64_t>(static_cast<double>(k));  // exact: |k| < 2^18
    const TExpEntry& entry = ExpTable[ki & 127];
    const double scale = PowerOfTwo(ki >> 7);
    const Extended hi = entry.Hi * scale, lo = Extended(entry.Lo) * scale;  // exact, off the polynomial's path
    // e^r - 1, its powers paired so that the products overlap.
    const double* c = ExpCoefficients;
    const Extended r2 = r * r;
    const Extended p = r + (r2 * (0.5 + r * c[0]) + (r2 * r2) * ((c[1] + r * c[2]) + r2 * c[3]));
    return hi + (lo + hi * p);
}

}  // namespace graph2d
