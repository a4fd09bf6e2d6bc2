#pragma once
// e^x and ln x as pairs of doubles, within about 2^-66 and 2^-64 of themselves, for the
// fast paths of Exp, Ln and the power (Power.cpp). Plain double arithmetic, exact where
// it has to be, so every processor and the browser compute the same pair; Decides then
// turns a pair into the engine's double wherever it can prove it, and the Extended
// routines decide the rest. Inline, so that the callers keep the values in registers.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "graph2d/engine/elementary/BitCast.h"
#include "graph2d/engine/elementary/DoubleDouble.h"
#include "graph2d/engine/elementary/ExpLnPairTables.h"

namespace graph2d::elementary {

// x's bits and `mask`, or `set`: in a vector register, where SSE's and, or take a cycle and
// the moves to and from an integer register would take several.
[[gnu::always_inline]] inline double MaskBits(double x, std::uint64_t mask, std::uint64_t set = 0) {
    using TDoubles = double __attribute__((vector_size(16)));
    using TBits = std::uint64_t __attribute__((vector_size(16)));
    const TBits bits = (BitCast<TBits>(TDoubles{x, 0}) & TBits{mask, 0}) | TBits{set, 0};
    return BitCast<TDoubles>(bits)[0];
}

// t with the last 27 bits of its significand cleared: its first 26 bits, so that the
// product with another 26 bits is exact, and so is t less it.
[[gnu::always_inline]] inline double Leading26(double t) { return MaskBits(t, ~std::uint64_t{0x7FFFFFF}); }

// Below it k = x 256 / ln 2 is under 2^18 in magnitude and 2^(k/256) a normal double.
inline constexpr double ExpPairLimit = 708;

// ExpPair's error relative to its Hi: the polynomial's (ExpPolynomialError, twice what the
// generator measured), and below 2^-67 more: the roundings of P(r) and r^2 P(r), 6 units
// of 2^-53 of r^2 P(r) < 2^-20; the sums of the small terms and their products, 4 more of
// 2^-72; Hi + Lo rounded before its product with s, 2^-52 of s; r's own, under 2^-78, the
// table's, 2^-79; Lo xl, left out, below 2^-69 (the table's Lo is below 2^-26); and
// Hi xl (s - r^2/2), below 2^-43 r^3/3 < 2^-73.
inline constexpr double ExpPairError = ExpPolynomialError + 0x1p-67;

// e^(xh + xl) = (Hi + Lo) Scale for |xh| < ExpPairLimit and |xl| <= 2^-43, with |Lo| at most
// half a unit in the last place of Hi, Hi within [0.99, 2] and Scale a power of two between
// 2^-1022 and 2^1022. Arguments below 2^-1000 in magnitude lose up to 2^-1074 in products,
// which the bound's room covers.
struct TScaledPair {
    double Hi, Lo, Scale;
};

// Fused, k is the whole number nearest xh 256 / ln 2 itself, which keeps r within the same
// bound.
template <bool Fused = false>
[[gnu::always_inline]] inline TScaledPair ExpPairUnscaled(double xh, double xl) {
    // k = xh 256 / ln 2 rounded to a whole number, read off the sum's low bits.
    const double shifted = Mad<Fused>(xh, ExpStepsPerUnit, RoundingShift);
    const double k = shifted - RoundingShift;
    const std::int64_t ki =
        static_cast<std::int64_t>(BitCast<std::uint64_t>(shifted) - BitCast<std::uint64_t>(RoundingShift));
    // r = xh - k ln 2 / 256 = t + w, |r| <= ln 2 / 512 and a little. t is exact: k ExpStep1
    // has at most 53 bits, and xh less it is a multiple of 2^-61 or of xh's unit (for k != 0,
    // |xh| >= 2^-9), below 2^-8 or 2^(exponent of xh + 1). w, below 2^-25, within 2^-78.
    const double t = Mad<Fused>(-k, ExpStep1, xh);
    const double w = Mad<Fused>(-k, ExpStep3, -(k * ExpStep2));
    const double r = t + w;
    const TExpPairEntry& entry = ExpPairTable[ki & ((1 << ExpTableBits) - 1)];
    // e^r = 1 + r + s, s = r^2 P(r); e^xl = 1 + xl within 2^-87, xl taken in last, as it
    // comes last from a product.
    const double* p = ExpPolynomial;
    const double r2 = r * r;
    const double s = r2 * Mad<Fused>(r2, Mad<Fused>(r, p[3], p[2]), Mad<Fused>(r, p[1], p[0]));
    // (Hi + Lo)(1 + r + s)(1 + xl) = Hi + Hi t1 + Hi (t2 + w) + Lo (1 + r) + Hi xl (1 + r + s)
    // + (Hi + Lo) s with t = t1 + t2, and Lo xl left out: Hi t1 is exact, 26 bits by 26, and
    // so is its sum with Hi; the rest is below 2^-18, s taken last, as it comes last.
    const double t1 = Leading26(t);
    const TPair lead = FastTwoSum(entry.Hi, entry.Hi * t1);
    const double hx = entry.Hi * xl;
    const double early = Mad<Fused>(entry.Hi, (t - t1) + w, Mad<Fused>(entry.Lo, r, entry.Lo) + hx);
    const double tail = Mad<Fused>(entry.Hi + entry.Lo, s, Mad<Fused>(hx, Mad<Fused>(r2, 0.5, r), early));
    const TPair sum = FastTwoSum(lead.Hi, lead.Lo + tail);
    // 2^m, m = k >> 8 within -1022 .. 1022.
    const double scale = PowerOfTwo(ki >> ExpTableBits);
    return {sum.Hi, sum.Lo, scale};
}

// LnPair's error relative to its Hi. Where Hi + Lo in the table is 0 (x within 2^-9 of 1)
// ln x is ln(1 + r) with r exact: the polynomial's error (LogPolynomialError, twice what
// the generator measured) and the roundings of r^3 Q(r) and of the sums, below 2^-68 of
// |r|. Elsewhere those count relative to ln(1 + r), at most LogReachOverLn times |ln x|;
// the terms of e ln 2 and the table add less than 2^-78 of it.
inline constexpr double LnPairError = (LogPolynomialError + 0x1p-68) * LogReachOverLn;

// ln x for normal positive finite x, with |Lo| at most half a unit in the last place of
// Hi; ln 1 is (0, 0).
template <bool Fused = false>
[[gnu::always_inline]] inline TPair LnPair(double x) {
    // x = 2^e m; bucket: m's first 9 bits rounded to 8, from LogPairFoldBucket on with
    // the bucket's ln 2 moved into e, so that numbers just below 1 find no ln 2 to cancel.
    const std::uint64_t bits = BitCast<std::uint64_t>(x);
    const int bucket = static_cast<int>(((bits >> 43) & 0x1FF) + 1) >> 1;
    const int e = static_cast<int>(bits >> 52) - 1023 + (bucket >= LogPairFoldBucket);
    const double m = MaskBits(x, 0xFFFFFFFFFFFFFu, 0x3FF0000000000000u);
    const TLogPairEntry& entry = LogPairTable[bucket];
    // r = m c - 1, exact: m's first 44 bits times c's 9, less 1 (Sterbenz), plus the last
    // 9 bits times c; r itself is a multiple of 2^-61 below 2^-8.
    double r;
    if constexpr (Fused) {
        r = __builtin_fma(m, entry.Inverse, -1);
    } else {
        const double mHigh = MaskBits(m, ~std::uint64_t{0x1FF});
        r = (mHigh * entry.Inverse - 1) + (m - mHigh) * entry.Inverse;
    }
    // ln x = e ln 2 + Hi + Lo + ln(1 + r), ln(1 + r) = r - r^2/2 + r^3 Q(r). The sum of
    // e ln 2 and Hi is exact, multiples of 2^-42 below 2^10; r^2/2 = r1^2/2 + r2 (r + r1)/2
    // with r1 the first 26 bits of r, the first part exact. Fused, r^2 is the exact pair
    // rr + rr's error instead, the second part then exact too.
    const double high = Mad<Fused>(e, LogPairLn2Hi, entry.Hi);
    // high is 0 (and so are the table's Lo and e), or above |r| by far; then sum.Hi is r,
    // or far above r^2/2.
    const TPair sum = FastTwoSum(high, r);
    const double* q = LogPolynomial;
    const double rr = r * r;
    double squareHigh, squareLow;
    if constexpr (Fused) {
        squareHigh = rr, squareLow = __builtin_fma(r, r, -rr);
    } else {
        const double r1 = Leading26(r);
        squareHigh = r1 * r1, squareLow = (r - r1) * (r + r1);
    }
    const TPair lead = FastTwoSum(sum.Hi, -0.5 * squareHigh);
    const double cubic =
        (rr * r) * Mad<Fused>(rr, Mad<Fused>(rr, q[4], Mad<Fused>(r, q[3], q[2])), Mad<Fused>(r, q[1], q[0]));
    const double small = (sum.Lo + lead.Lo) + Mad<Fused>(-0.5, squareLow, cubic);
    return FastTwoSum(lead.Hi, Mad<Fused>(e, LogPairLn2Lo, entry.Lo) + small);
}

// What the two roundings to Extended, of ln a and of b times it, can move e^(b ln a) by,
// relative to it, per unit of |y| = |b ln a|: 2^-63 times 1 + 2^-52 below |y| = 400, where
// e^d - 1 is d (1 + 2^-54) at most; and our ln's error, which b carries into y. 2^-40 more
// for y's low part, |y| against |y.Hi| and the roundings of the bound.
inline constexpr double PowerErrorPerUnit = (0x1p-63 + LnPairError) * (1 + 0x1p-40);
// From |y| = 400 on the Extended route decides (Power.cpp).
inline constexpr double PairPowerLimit = 400;

// e^(b ln a) for a > Eps and b not whole, into out where the pair proves the double, as
// rounding e^(b ln a) with ln a and the product rounded to Extended would give it.
template <bool Fused = false>
[[gnu::always_inline]] inline bool TryPowerPair(double a, double b, double& out) {
    if (!(a <= DBL_MAX)) [[unlikely]]
        return false;
    const TPair ln = LnPair<Fused>(a);
    // Exact, |b| < 2^31 and |ln a| < 710, but for |y| below 2^-960, where the few units
    // of 2^-1074 it may lose count for nothing beside e^y, near 1.
    const TPair y = ExactProduct<Fused>(b, ln.Hi);
    const double ay = std::fabs(y.Hi);
    if (!(ay < PairPowerLimit)) [[unlikely]]
        return false;
    // The low part, below 2^-52 |y| < 2^-43. e^y lies within 2^-578 .. 2^578, so the
    // pair decides alike before its scaling, which is then exact.
    const TScaledPair v = ExpPairUnscaled<Fused>(y.Hi, Mad<Fused>(b, ln.Lo, y.Lo));
    out = v.Hi * v.Scale;
    return Decides(v.Hi, v.Lo, v.Hi * (ExpPairError + ay * PowerErrorPerUnit));
}

}  // namespace graph2d::elementary

namespace graph2d {

// The Extended routes that Exp, Ln and Power take where their pairs decide nothing, each
// deciding as it did before them: the tests hold the pairs to them.
double ExpByExtended(double x);
const char* LnByExtended(double x, double& out);
const char* PowerByExtended(double a, double b, bool zeroBasePowerIsZero, double& out);

}  // namespace graph2d
