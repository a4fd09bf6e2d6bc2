#pragma once
// Sine, cosine and tangent as double-double pairs with a proved bound of their error, in
// plain double arithmetic, for |x| below 2^20. The formulas answer with the pair's double
// where Decides (DoubleDouble.h) shows it to be the exact value rounded to Extended and
// then to a double, and ask the Extended routines (Trigonometry.h) otherwise.
//
// x = k pi/128 + t, |t| about pi/256 at most, and with j = k mod 256
//     sin x = S_j cos t + C_j sin t,  S_j = sin(j pi/128),  C_j = cos(j pi/128) = S_(j+64),
// and cos x = sin(x + pi/2) is the same sum at j + 64; TrigTable's entry j holds S_j and
// C_j (TrigPairTables.h). Only C_j t needs an exact product; S_j (cos t - 1), below
// 2^-13.7 of S_j, and C_j (sin t - t), below 2^-15.2 of C_j t, are summed in plain doubles.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "graph2d/engine/elementary/BitCast.h"
#include "graph2d/engine/elementary/DoubleDouble.h"
#include "graph2d/engine/elementary/TrigPairTables.h"

namespace graph2d {

namespace elementary {

// The exact sums and products need every double operation rounded to a double, as SSE2
// and WebAssembly round it; the x87's wider registers would not.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round each operation to double");

// Below it |k| < 2^26, so that k Step1 and k Step2 are exact.
inline constexpr double TrigPairLimit = 0x1p20;

// A pair and a bound of its distance from the exact value.
struct TBoundedPair {
    double Hi, Lo, Bound;
};

// t = x - k pi/128 as the pairs take it, t = h - RN(k Step3) with h = x - k Step1 -
// k Step2, and the series' parts that the sine and the cosine share; Hi = RN(t).
struct TTrigReduced {
    double Head;     // h's Veltkamp head, of 26 bits, for the exact products C_j Head
    double CosTerm;  // cos Hi - 1
    double SinTerm;  // sin t - Head, as sin Hi - Hi + RN(t - Head)
    double Error;    // bound of |t - (x - k pi/128)| and of what t's parts add to it
    unsigned Index;  // k mod 256 in the low bits
};

// The sum Hi + Lo = Leading + Small, Leading = RN(SinHi + CosHead Head), and the bound of
// its error relative to Leading, leaving out the reduction's.
struct TTrigSum {
    double Hi, Lo, Leading, Small, Relative;
};

// The sum's error, SumErrorOfS |S_j| + SumErrorOfProduct |C_j t| (TrigPairTables.h; the
// table's Relative turns that into a share of the sum). u = 2^-53, T = MaxReduced,
// Z = T^2, and z = RN(Hi^2) = Hi^2 (1 + u).
//
// S_j = SinHi + SinLo and C_j = CosHi + CosLo, CosHi = CosHead + CosTail. S_j (cos t - 1)
// is computed as RN(SinHi CosTerm), CosTerm = RN(z RN(-1/2 + v)), v ~ z/24: within
// 1.25 u Z (z's rounding and the product's, each u Z/2, the sum's u Z/4) plus
// CosSeriesError of cos Hi - 1. cos t - cos Hi is up to |t (t - Hi)| <= u Z. The product's
// rounding, the dropped SinLo (cos t - 1) and the two sums it passes add u Z/2 each:
// 4.25 u Z.
//
// C_j t = CosHead Head, exact, + (CosTail + CosLo) Head, as CosTailLo Head, + CosHi
// (t - Head), and C_j (sin t - t) joins the last as CosHi SinTerm, SinTerm = RN(RN(Hi z) w
// + t - Head), w ~ -1/6: within 4 u of its series term (z's rounding, Hi z's, w's, the
// product's), u Z/6 for the sum, each u |t| Z/6, plus SinSeriesError |t|. sin t - sin Hi
// - (t - Hi) is up to |t - Hi| Z/2 <= u |t| Z/2. The product's rounding, the dropped CosLo
// (sin t - t) and the two sums it passes add u |t| Z/6 each: 2 u Z |C_j t|.
//
// The rest (the table's 2^-104, t - Head and CosTailLo Head, below 2^-25 of C_j t,
// rounded in sums, v's roundings, the roundings of terms within 2^-52 of the result) stays
// below 2^-76 of |S_j| + |C_j t|. SumErrorOfS and SumErrorOfProduct take 4.5 and 2.5 for
// 4.25 and 2, for the first-order reckoning. Where Hi^2 falls below the normal doubles
// (|x| < 2^-511, k = 0, the sum is C_0 t = t) each rounding is off by at most 2^-1074, far
// within 2^-64 |t| for every t that Decides takes (above 2^-969).
static_assert(SumErrorOfS >= 4.25 * 0x1p-53 * (MaxReduced * MaxReduced) + CosSeriesError + 0x1p-76);
static_assert(SumErrorOfProduct >= 2 * 0x1p-53 * (MaxReduced * MaxReduced) + SinSeriesError + 0x1p-76);

// Per unit of |k|: k Step3's rounding and Step1 + Step2 + Step3's distance from pi/128,
// each at most 2^-113 |k|, and the roundings of the sums and the product that carry
// -RN(k Step3) in t - Head, 2^-53 |k Step3| <= 2^-113 |k| each, five of them; and that
// |h| may fall short of |t| by |k Step3| in the leading part. None for k = 0.
inline constexpr double ReductionError = 0x1p-109;

// For |x| < TrigPairLimit. k = RN(x InverseStep) to the nearest whole number. Both
// x - k Step1 and the difference less k Step2 are exact: for |x| >= 2^-7, x and the
// products are multiples of 2^-59 and the differences, below 2^-5 and 2^-6, fit 53 bits
// of it; below, k = 0.
template <bool Fused = false>
[[gnu::always_inline]] inline TTrigReduced ReduceForPair(double x) {
    const double shifted = x * InverseStep + RoundingShift;
    const double k = shifted - RoundingShift;
    const double h = (x - k * Step1) - k * Step2;
    const double kStep3 = k * Step3;
    const double hi = h - kStep3;
    const TPair halves = Split(h);
    const double z = hi * hi;
    const double* c = CosSeries;
    const double* s = SinSeries;
    return {halves.Hi, z * Mad<Fused>(z, Mad<Fused>(z, c[1], c[0]), -0.5),
            Mad<Fused>(hi * z, Mad<Fused>(z, Mad<Fused>(z, s[2], s[1]), s[0]), halves.Lo - kStep3),
            std::fabs(k) * ReductionError, static_cast<unsigned>(BitCast<std::uint64_t>(shifted))};
}

// S_j cos t + C_j sin t from TrigTable[j]: sin x for j = k, cos x for j = k + 64.
template <bool Fused = false>
[[gnu::always_inline]] inline TTrigSum TrigPairSum(const TTrigReduced& r, unsigned j) {
    const TTrigEntry& e = TrigTable[j & 255u];
    const double p = e.CosHead * r.Head;  // exact: 26 bits times 26
    // |p| <= T (1 + 2^-25) < sin(pi/128) <= |SinHi| unless SinHi = 0, so the sum is exact.
    const TPair sum = FastTwoSum(e.SinHi, p);
    const double small =
        Mad<Fused>(e.SinHi, r.CosTerm, e.CosHi * r.SinTerm) + Mad<Fused>(e.CosTailLo, r.Head, sum.Lo + e.SinLo);
    const TPair v = FastTwoSum(sum.Hi, small);
    return {v.Hi, v.Lo, sum.Hi, small, e.Relative};
}

template <bool Fused = false>
[[gnu::always_inline]] inline TBoundedPair SinOrCos(const TTrigReduced& r, unsigned j) {
    const TTrigSum v = TrigPairSum<Fused>(r, j);
    return {v.Hi, v.Lo, v.Relative * std::fabs(v.Leading) + r.Error};
}

// The tangent's threshold: below 2^-46 (1.4e-14) the cosine is left to the Extended
// route, which decides whether it passes Eps.
inline constexpr double TanCosLimit = 0x1p-46;

// s / c for the sums of the sine and the cosine, |c.Hi| > TanCosLimit, with the bound of
// its distance from RN64(sin x) / RN64(cos x), the quotient the formula rounds.
//
// The sums' errors, Rs |s| and Rc |c| from the series and up to E each from the
// reduction, move the quotient by up to |q| (Rs + Rc) and E (1 + q^2) (tan's slope) to
// first order; the table's Relative has room for the second order, and
// ReductionError's margin for q against qh. The two roundings to Extended move the
// quotient by up to 2^-63 (1 + 2^-62) |tan x|, and 0x1.0008p-63 |qh| takes that, the
// division's error and q against qh. The division: qh is the 26-bit head of
// RN(s.Hi / c.Hi), its products by c.Hi's halves are exact, s's leading part less the
// first is exact as both lie within 2^-12 of s, and the remainder's roundings, below
// 2^-77 |s|, and 1 / c.Hi for 1 / c leave qh + remainder / c.Hi within 2^-75.9 |q| of s / c.
// Fused, qh is RN(s.Hi / c.Hi) itself, s.Hi - qh c.Hi is a double, exact (qh's and c.Hi's
// exponents add to at least -970 where Decides takes qh), and the remainder's two roundings
// lie below 2^-103 |s|: the bound holds with room.
template <bool Fused = false>
[[gnu::always_inline]] inline TBoundedPair QuotientPair(const TTrigSum& s, const TTrigSum& c, double reduction) {
    const double inverse = 1 / c.Hi;
    double qh, remainder;
    if constexpr (Fused) {
        qh = s.Hi / c.Hi;
        remainder = (__builtin_fma(-qh, c.Hi, s.Hi) + s.Lo) - qh * c.Lo;
    } else {
        qh = Split(s.Hi / c.Hi).Hi;
        const TPair ch = Split(c.Hi);
        remainder = ((s.Leading - qh * ch.Hi) + s.Small) - (qh * ch.Lo + qh * c.Lo);
    }
    const TPair q = FastTwoSum(qh, remainder * inverse);
    const double bound = std::fabs(qh) * (s.Relative + c.Relative + 0x1.0008p-63) + reduction * (1 + qh * qh);
    return {q.Hi, q.Lo, bound};
}

// The formulas' values where the pairs decide them: below TrigPairLimit, and not for 0
// or the tiny arguments, which Decides refuses; false leaves the rest to the Extended
// route. Inline, so that an evaluator's operation computes them in place.
// sin x from the table's entry for k, cos x from the one a quarter turn on.
template <bool Fused = false>
[[gnu::always_inline]] inline bool TrySinOrCosPair(double x, unsigned quarterTurns, double& out) {
    if (!(std::fabs(x) < TrigPairLimit)) [[unlikely]]
        return false;
    const TTrigReduced r = ReduceForPair<Fused>(x);
    const TBoundedPair v = SinOrCos<Fused>(r, r.Index + 64 * quarterTurns);
    out = v.Hi;
    return Decides(v.Hi, v.Lo, v.Bound);
}

// One reduction for both pairs. A cosine near Eps is left to the Extended route, which
// decides whether the tangent exists at all.
template <bool Fused = false>
[[gnu::always_inline]] inline bool TryTanPair(double x, double& out) {
    if (!(std::fabs(x) < TrigPairLimit)) [[unlikely]]
        return false;
    const TTrigReduced r = ReduceForPair<Fused>(x);
    const TTrigSum c = TrigPairSum<Fused>(r, r.Index + 64);
    if (!(std::fabs(c.Hi) > TanCosLimit)) [[unlikely]]
        return false;
    const TBoundedPair q = QuotientPair<Fused>(TrigPairSum<Fused>(r, r.Index), c, r.Error);
    out = q.Hi;
    return Decides(q.Hi, q.Lo, q.Bound);
}

#if PLANE_FUSED_PAIRS
// The fused forms, built for FMA (Functions.cpp); only where UseFusedPairs.
bool TrySinOrCosFused(double x, unsigned quarterTurns, double& out);
bool TryTanFused(double x, double& out);
#endif

// The pair in the form the processor takes best. Inline, so that an evaluator's
// operation computes the plain form in place.
[[gnu::always_inline]] inline bool TrySinOrCos(double x, unsigned quarterTurns, double& out) {
#if PLANE_FUSED_PAIRS
    if (UseFusedPairs) return TrySinOrCosFused(x, quarterTurns, out);
#endif
    return TrySinOrCosPair(x, quarterTurns, out);
}

[[gnu::always_inline]] inline bool TrySin(double x, double& out) { return TrySinOrCos(x, 0, out); }
[[gnu::always_inline]] inline bool TryCos(double x, double& out) { return TrySinOrCos(x, 1, out); }

[[gnu::always_inline]] inline bool TryTan(double x, double& out) {
#if PLANE_FUSED_PAIRS
    if (UseFusedPairs) return TryTanFused(x, out);
#endif
    return TryTanPair(x, out);
}

}  // namespace elementary

// The formulas' sine, cosine and tangent by the Extended routines and quadruple
// precision, as they were before the pairs: where the pairs do not decide, and for tests
// (Functions.cpp).
double SinByExtended(double x);
double CosByExtended(double x);
const char* TanByExtended(double x, double& out);

}  // namespace graph2d
