#pragma once
// Sine and cosine in Extended: x = k pi/2 + r with |r| <= pi/4, then a polynomial in
// r for sin r or cos r, chosen and signed by k mod 4. Inline, so that the arithmetic
// keeps its values in registers: the x87 stores and loads them slowly.

#include <cmath>
#include <cstdint>

#include "graph2d/engine/elementary/DoubleDouble.h"
#include "graph2d/engine/elementary/ElementaryTables.h"
#include "graph2d/engine/elementary/Estrin.h"
#include "graph2d/engine/elementary/Quadruple.h"

namespace graph2d {

namespace elementary {

// Below 2^20 the multiple k has at most 20 bits, so k * PiHalf1 and k * PiHalf2 are
// exact, and the three parts of pi/2 leave r accurate even for the double nearest a
// multiple of pi/2 (|r| down to 2^-61).
inline constexpr double TrigReductionLimit = 1048576.0;

// x - k pi/2 = Hi + Lo, and Z, a double near Hi^2 for the polynomials' far terms. Hi
// may pass pi/4 by a rounding of x 2/pi, which the polynomials allow for.
struct TReduced {
    Extended Hi;
    Extended Lo;
    double Z;
    unsigned Quadrant;  // k mod 4
};

[[gnu::always_inline]] inline TReduced Reduce(double x) {
    const double kd = (x * TwoOverPi + RoundingShift) - RoundingShift;
    const Extended k = kd;
    const Extended a = Extended(x) - k * PiHalf1;  // exact: both terms and the difference fit 64 bits
    const Extended b = -(k * PiHalf2);             // exact
    // Two-sum: a + b = hi + error exactly, whatever the magnitudes.
    const Extended hi = a + b;
    const Extended bPart = hi - a;
    const Extended error = (a - (hi - bPart)) + (b - bPart);
    // The same reduction in double, off the Extended values' path: its error, near 2^-53
    // absolute, reaches the result only through terms below 2^-18 of it.
    const double rd = (x - kd * PiHalf1Short) - kd * PiHalf2Short;
    return {hi, error - k * PiHalf3, rd * rd, static_cast<unsigned>(static_cast<std::int64_t>(kd)) & 3u};
}

// sin(hi + lo) = sin hi + lo cos hi, with cos hi = 1 - z/2 as far as lo needs it. The
// terms from r^9 on, below 2^-21 of the result, are summed in double.
[[gnu::always_inline]] inline Extended SinKernel(const TReduced& r, Extended z) {
    const Extended* c = SinLeading;
    const double far = r.Z * r.Z * r.Z * FarTerms(SinTrailing, r.Z);
    const Extended s = (c[0] + c[1] * z) + (z * z) * c[2] + far;
    return r.Hi + ((r.Hi * z) * s + (r.Lo - r.Lo * (0.5 * z)));
}

// cos(hi + lo) = cos hi - lo hi. The leading 1 - z/2 is rounded once and its rounding
// error carried into the small terms; the terms from r^8 on, below 2^-18 of the
// result, are summed in double.
[[gnu::always_inline]] inline Extended CosKernel(const TReduced& r, Extended z) {
    const Extended* c = CosLeading;
    const double far = r.Z * r.Z * FarTerms(CosTrailing, r.Z);
    const Extended tail = (z * z) * ((c[0] + c[1] * z) + far) - r.Lo * r.Hi;
    const Extended half = 0.5 * z;
    const Extended w = 1 - half;
    return w + (((1 - w) - half) + tail);
}

// The kernel's value, signed: quadrant q turns sin r into sin, cos, -sin, -cos.
[[gnu::always_inline]] inline Extended SinOfQuadrant(const TReduced& r, unsigned quadrant) {
    const Extended z = r.Hi * r.Hi;
    const Extended v = (quadrant & 1u) ? CosKernel(r, z) : SinKernel(r, z);
    return (quadrant & 2u) ? -v : v;
}

}  // namespace elementary

// For |x| below 2^20, within about 0.8 units in the last place of Extended; beyond,
// and for NaN, from quadruple precision.
[[gnu::always_inline]] inline Extended SinExtended(double x) {
    if (!(std::fabs(x) < elementary::TrigReductionLimit)) return elementary::SinQuad(x);
    if (x == 0) return x;  // keeps the sign of zero, which the sum in SinKernel would lose
    const elementary::TReduced r = elementary::Reduce(x);
    return elementary::SinOfQuadrant(r, r.Quadrant);
}

[[gnu::always_inline]] inline Extended CosExtended(double x) {
    if (!(std::fabs(x) < elementary::TrigReductionLimit)) return elementary::CosQuad(x);
    const elementary::TReduced r = elementary::Reduce(x);
    return elementary::SinOfQuadrant(r, r.Quadrant + 1);
}

// Both at the price of one reduction.
[[gnu::always_inline]] inline void SinCosExtended(double x, Extended& sin, Extended& cos) {
    using namespace elementary;
    if (!(std::fabs(x) < TrigReductionLimit) || x == 0) {
        sin = SinExtended(x);
        cos = CosExtended(x);
        return;
    }
    const TReduced r = Reduce(x);
    const Extended z = r.Hi * r.Hi;
    const Extended s = SinKernel(r, z), c = CosKernel(r, z);
    const bool swap = r.Quadrant & 1u, negateSin = r.Quadrant & 2u, negateCos = (r.Quadrant + 1) & 2u;
    sin = swap ? c : s;
    cos = swap ? s : c;
    if (negateSin) sin = -sin;
    if (negateCos) cos = -cos;
}

}  // namespace graph2d
