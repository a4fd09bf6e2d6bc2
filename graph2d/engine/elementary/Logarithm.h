#pragma once
// ln x in Extended: x = 2^e m, and ln x = e ln 2 - ln c + ln(1 + r) with c from a
// table near 1/m, short enough that r = m c - 1 is exact, and a polynomial for
// ln(1 + r), |r| < 0.0041. Inline, like the sine, to keep its values in registers.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "graph2d/engine/elementary/BitCast.h"
#include "graph2d/engine/elementary/ElementaryTables.h"
#include "graph2d/engine/elementary/Estrin.h"
#include "graph2d/engine/elementary/Quadruple.h"

namespace graph2d {

// For x > 0; within about 0.51 units in the last place of Extended. Below the
// normal doubles, and for infinity and NaN, from quadruple precision.
[[gnu::always_inline]] inline Extended LnExtended(double x) {
    using namespace elementary;
    if (!(x >= DBL_MIN && x <= DBL_MAX)) return LnQuad(x);
    const std::uint64_t bits = BitCast<std::uint64_t>(x);
    // The mantissa's first 8 bits, rounded to 7, choose the bucket; from LogFoldBucket
    // on the table holds m/2, so that numbers just below 1 land next to the first
    // bucket's 0 instead of cancelling -ln 2 against ln m.
    const int bucket = static_cast<int>(((bits >> 44) & 0xFF) + 1) >> 1;
    const int e = static_cast<int>(bits >> 52) - 1023 + (bucket >= LogFoldBucket);
    const double m = BitCast<double>((bits & 0xFFFFFFFFFFFFFu) | 0x3FF0000000000000u);
    const TLogEntry& entry = LogTable[bucket];
    const Extended r = Extended(m) * entry.Inverse - 1;  // exact: 53 + 11 bits, then Sterbenz
    const Extended high = e * Ln2Hi + entry.Hi;          // exact: multiples of 2^-52 below 2^11
    const Extended sum = high + r;
    const Extended sumError = (high - sum) + r;  // Fast2Sum: high is 0 or not below r in exponent
    // ln(1 + r) - r = r^2 (c0 + c1 r) + r^4 D(r). The far terms r^4 D(r), below 2^-25
    // of the result, in double, from a double copy of r within 2^-53 of it.
    const Extended* c = LogLeading;
    const double rd = m * entry.Inverse - 1;
    const double far = (rd * rd) * (rd * rd) * FarTerms(LogTrailing, rd);
    const Extended tail = (r * r) * (c[0] + r * c[1]) + far;
    return sum + (sumError + ((e * Ln2Lo + entry.Lo) + tail));
}

}  // namespace graph2d
