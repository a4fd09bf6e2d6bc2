#include "graph2d/engine/elementary/WideFloat.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "graph2d/engine/elementary/BitCast.h"
#include "graph2d/engine/elementary/WideFloatTables.h"

// Numbers of N 64-bit limbs with a binary exponent, truncating after every operation.
// Each function computes its value at N = 3 with a bound on the relative error, rounds
// both ends of that interval to quadruple precision and then to x87, and answers where
// the two agree; otherwise it computes again at N = 6. Doubles only guess table
// indices and never reach a result.

namespace graph2d::elementary {

namespace {

using TLimb = std::uint64_t;
using TLimbPair = unsigned __int128;

// An approximation's error bound is given as bits, |error| <= 2^-Bits |value|; this
// many mark an exact value.
constexpr int ExactBits = 1 << 20;

// The exponents of the leading bit, alike in quadruple precision and the x87 format,
// and the least subnormal units of each.
constexpr std::int64_t MaxLeadingExponent = 16383;
constexpr std::int64_t QuadrupleLeastUnit = -16494;
constexpr std::int64_t ExtendedLeastUnit = -16445;
constexpr std::int64_t ExtendedBias = 16383;

constexpr TExtendedBits ExtendedOne{ExtendedIntegerBit, 0x3FFF};
// The NaN that the soft-float behind libquadmath makes of an invalid operation.
constexpr TExtendedBits DefaultNaN{0xC000000000000000u, 0xFFFF};

constexpr TExtendedBits Infinity(bool negative) {
    return {ExtendedIntegerBit, static_cast<std::uint16_t>(ExtendedExponentMask | (negative ? ExtendedSignBit : 0))};
}
constexpr TExtendedBits Zero(bool negative) { return {0, static_cast<std::uint16_t>(negative ? ExtendedSignBit : 0)}; }

// A double NaN as libquadmath hands it on: quiet, with its sign and payload.
TExtendedBits QuietNaN(double x) {
    const std::uint64_t bits = BitCast<std::uint64_t>(x);
    return {ExtendedIntegerBit | ExtendedQuietBit | (bits << 11),
            static_cast<std::uint16_t>(bits >> 63 ? 0xFFFF : 0x7FFF)};
}
TExtendedBits QuietNaN(TExtendedBits x) {
    return {x.Significand | ExtendedIntegerBit | ExtendedQuietBit, x.SignExponent};
}

// ---- Limb arrays, least significant limb first ----

// Bits low to low + 63 of the n limbs, zero outside them.
TLimb Bits64(const TLimb* a, int n, std::int64_t low) {
    const std::int64_t index = low >> 6;
    const int shift = static_cast<int>(low & 63);
    const auto limb = [&](std::int64_t i) -> TLimb { return i >= 0 && i < n ? a[i] : 0; };
    if (shift == 0) return limb(index);
    return (limb(index) >> shift) | (limb(index + 1) << (64 - shift));
}

bool Bit(const TLimb* a, int n, std::int64_t i) { return i >= 0 && i < 64 * n && ((a[i >> 6] >> (i & 63)) & 1u); }

bool AnyBitBelow(const TLimb* a, int n, std::int64_t position) {
    if (position <= 0) return false;
    const std::int64_t full = std::min<std::int64_t>(position >> 6, n);
    for (std::int64_t i = 0; i < full; ++i)
        if (a[i]) return true;
    return full < n && (position & 63) && (a[full] << (64 - (position & 63))) != 0;
}

// Shifts left until the top bit is set; the shift, or -1 for zero.
int NormalizeLimbs(TLimb* a, int n) {
    int top = n - 1;
    while (top >= 0 && a[top] == 0) --top;
    if (top < 0) return -1;
    const int limbShift = n - 1 - top, bitShift = std::countl_zero(a[top]);
    for (int i = n - 1; i >= 0; --i) a[i] = i >= limbShift ? a[i - limbShift] : 0;
    if (bitShift)
        for (int i = n - 1; i >= 0; --i) a[i] = (a[i] << bitShift) | (i ? a[i - 1] >> (64 - bitShift) : 0);
    return 64 * limbShift + bitShift;
}

int BitWidth(TLimbPair v) {
    const TLimb high = static_cast<TLimb>(v >> 64);
    return high ? 128 - std::countl_zero(high) : std::bit_width(static_cast<TLimb>(v));
}

// ---- Rounding ----

// S 2^(exponent - 64 n) for the n limbs S, as a multiple of 2^unit rounded to nearest,
// ties to even: the multiple's count, which the caller keeps below 2^127.
TLimbPair RoundToUnit(const TLimb* s, int n, std::int64_t exponent, std::int64_t unit) {
    const std::int64_t shift = unit - (exponent - 64 * n);
    TLimbPair kept = (static_cast<TLimbPair>(Bits64(s, n, shift + 64)) << 64) | Bits64(s, n, shift);
    if (Bit(s, n, shift - 1) && ((kept & 1u) || AnyBitBelow(s, n, shift - 1))) ++kept;
    return kept;
}

// The magnitude S 2^(exponent - 64 n), S with its top bit set, rounded to quadruple
// precision (113 bits, subnormal below 2^-16382) and that to the x87 format (64 bits,
// denormal below the same), with the given sign.
TExtendedBits RoundTwice(const TLimb* s, int n, std::int64_t exponent, bool negative) {
    if (s[n - 1] == 0) return Zero(negative);
    if (exponent - 1 > MaxLeadingExponent) return Infinity(negative);
    const std::int64_t quadUnit = std::max(exponent - 1 - 112, QuadrupleLeastUnit);
    const TLimbPair q = RoundToUnit(s, n, exponent, quadUnit);
    if (q == 0) return Zero(negative);
    const std::int64_t quadLeading = quadUnit + BitWidth(q) - 1;
    if (quadLeading > MaxLeadingExponent) return Infinity(negative);
    std::int64_t unit = std::max(quadLeading - 63, ExtendedLeastUnit);
    const std::int64_t shift = unit - quadUnit;  // the x87 unit is never the finer
    TLimbPair kept = 0;
    if (shift < 128) {
        kept = q >> shift;
        if (shift > 0) {
            const TLimbPair below = q & ((static_cast<TLimbPair>(1) << shift) - 1);
            const TLimbPair half = static_cast<TLimbPair>(1) << (shift - 1);
            if (below > half || (below == half && (kept & 1u))) ++kept;
        }
    }
    if (kept == 0) return Zero(negative);
    if (kept >> 64) kept >>= 1, ++unit;
    const TLimb significand = static_cast<TLimb>(kept);
    std::uint16_t sign = negative ? ExtendedSignBit : 0;
    if (!(significand & ExtendedIntegerBit)) return {significand, sign};  // denormal
    const std::int64_t biased = unit + 63 + ExtendedBias;
    if (biased >= ExtendedExponentMask) return Infinity(negative);
    return {significand, static_cast<std::uint16_t>(sign | biased)};
}

// ---- The numbers ----

// 0.L 2^Exponent, L the limbs with the top bit set; zero where that limb is 0.
template <int N>
struct TWide {
    TLimb Limb[N] = {};
    std::int64_t Exponent = 0;
    bool Negative = false;

    bool IsZero() const { return Limb[N - 1] == 0; }
};

template <int N>
struct TApprox {
    TWide<N> Value;
    int Bits;  // |error| <= 2^-Bits |Value|
};

template <int N>
TWide<N> FromUnsigned(std::uint64_t v) {
    TWide<N> w;
    if (v == 0) return w;
    const int zeros = std::countl_zero(v);
    w.Limb[N - 1] = v << zeros;
    w.Exponent = 64 - zeros;
    return w;
}

template <int N>
TWide<N> FromSigned(std::int64_t v) {
    TWide<N> w = FromUnsigned<N>(v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
    w.Negative = v < 0;
    return w;
}

// Exact, for finite doubles.
template <int N>
TWide<N> FromDouble(double x) {
    const std::uint64_t bits = BitCast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
    TWide<N> w = FromUnsigned<N>(biased ? fraction | (1ull << 52) : fraction);
    w.Exponent += (biased ? biased : 1) - 1075;
    w.Negative = bits >> 63;
    return w;
}

// Exact, for finite x87 values.
template <int N>
TWide<N> FromExtended(TExtendedBits x) {
    const int biased = x.SignExponent & ExtendedExponentMask;
    TWide<N> w = FromUnsigned<N>(x.Significand);
    w.Exponent += (biased ? biased : 1) - ExtendedBias - 63;
    w.Negative = x.SignExponent & ExtendedSignBit;
    return w;
}

template <int N>
TWide<N> Wide(const TWideConstant& c) {
    static_assert(N <= WideConstantLimbs);
    TWide<N> w;
    for (int i = 0; i < N; ++i) w.Limb[N - 1 - i] = c.Limbs[i];
    w.Exponent = c.Exponent;
    w.Negative = c.Negative;
    return w;
}

// The top M limbs, or the N limbs with zeros below.
template <int M, int N>
TWide<M> Resize(const TWide<N>& a) {
    TWide<M> w;
    for (int i = 0; i < M && i < N; ++i) w.Limb[M - 1 - i] = a.Limb[N - 1 - i];
    w.Exponent = a.Exponent;
    w.Negative = a.Negative;
    return w;
}

template <int N>
TWide<N> Negate(TWide<N> a) {
    a.Negative = !a.Negative;
    return a;
}

template <int N>
TWide<N> Scaled(TWide<N> a, std::int64_t powerOfTwo) {
    a.Exponent += powerOfTwo;
    return a;
}

// |a|, near enough to choose a table entry; 0 below 2^-900 and 2^900 above 2^900.
template <int N>
double Approximate(const TWide<N>& a) {
    if (a.IsZero() || a.Exponent < -900) return 0;
    if (a.Exponent > 900) return 0x1p900;
    const std::uint64_t power = static_cast<std::uint64_t>(a.Exponent - 53 + 1023) << 52;
    return static_cast<double>(a.Limb[N - 1] >> 11) * BitCast<double>(power);
}

template <int N>
int CompareMagnitude(const TWide<N>& a, const TWide<N>& b) {
    if (a.IsZero() || b.IsZero()) return static_cast<int>(!a.IsZero()) - static_cast<int>(!b.IsZero());
    if (a.Exponent != b.Exponent) return a.Exponent < b.Exponent ? -1 : 1;
    for (int i = N - 1; i >= 0; --i)
        if (a.Limb[i] != b.Limb[i]) return a.Limb[i] < b.Limb[i] ? -1 : 1;
    return 0;
}

// The product truncated: below one unit of its last limb off. `inexact` learns whether
// any bit was dropped.
template <int N>
TWide<N> Multiply(const TWide<N>& a, const TWide<N>& b, bool* inexact = nullptr) {
    TWide<N> r;
    if (a.IsZero() || b.IsZero()) return r;
    TLimb p[2 * N] = {};
    for (int i = 0; i < N; ++i) {
        TLimb carry = 0;
        for (int j = 0; j < N; ++j) {
            const TLimbPair t = static_cast<TLimbPair>(a.Limb[i]) * b.Limb[j] + p[i + j] + carry;
            p[i + j] = static_cast<TLimb>(t);
            carry = static_cast<TLimb>(t >> 64);
        }
        p[i + N] = carry;
    }
    r.Exponent = a.Exponent + b.Exponent;
    if (!(p[2 * N - 1] >> 63)) {
        for (int i = 2 * N - 1; i > 0; --i) p[i] = (p[i] << 1) | (p[i - 1] >> 63);
        p[0] <<= 1;
        --r.Exponent;
    }
    for (int i = 0; i < N; ++i) r.Limb[i] = p[N + i];
    if (inexact)
        for (int i = 0; i < N; ++i) *inexact = *inexact || p[i];
    r.Negative = a.Negative != b.Negative;
    return r;
}

// The sum truncated. The smaller operand is aligned into one guard limb below the
// larger, so that it loses only bits below that limb: where the two cancel (exponents
// at most one apart) nothing is lost at all.
template <int N>
TWide<N> Add(const TWide<N>& a, const TWide<N>& b) {
    if (b.IsZero()) return a;
    if (a.IsZero()) return b;
    const bool aLarger = CompareMagnitude(a, b) >= 0;
    const TWide<N>& large = aLarger ? a : b;
    const TWide<N>& small = aLarger ? b : a;
    const std::int64_t distance = large.Exponent - small.Exponent;
    TLimb x[N + 1], y[N + 1];
    x[0] = 0;
    for (int i = 0; i < N; ++i) x[i + 1] = large.Limb[i];
    for (int i = 0; i <= N; ++i) y[i] = Bits64(small.Limb, N, 64 * (i - 1) + distance);
    TWide<N> r;
    r.Exponent = large.Exponent;
    r.Negative = large.Negative;
    if (large.Negative == small.Negative) {
        TLimb carry = 0;
        for (int i = 0; i <= N; ++i) {
            const TLimbPair t = static_cast<TLimbPair>(x[i]) + y[i] + carry;
            x[i] = static_cast<TLimb>(t);
            carry = static_cast<TLimb>(t >> 64);
        }
        if (carry) {
            for (int i = 0; i < N; ++i) x[i] = (x[i] >> 1) | (x[i + 1] << 63);
            x[N] = (x[N] >> 1) | (static_cast<TLimb>(1) << 63);
            ++r.Exponent;
        }
    } else {
        bool borrow = false;
        for (int i = 0; i <= N; ++i) {
            const TLimb xi = x[i], yi = y[i];
            x[i] = xi - yi - borrow;
            borrow = xi < yi || (borrow && xi == yi);
        }
        const int shift = NormalizeLimbs(x, N + 1);
        if (shift < 0) return TWide<N>{};
        r.Exponent -= shift;
    }
    for (int i = 0; i < N; ++i) r.Limb[i] = x[i + 1];
    return r;
}

template <int N>
TWide<N> Subtract(const TWide<N>& a, const TWide<N>& b) {
    return Add(a, Negate(b));
}

// a / k, truncated.
template <int N>
TWide<N> DivideBySmall(const TWide<N>& a, std::uint64_t k) {
    TLimb q[N + 1];
    TLimbPair remainder = 0;
    for (int i = N; i >= 0; --i) {
        const TLimbPair current = (remainder << 64) | (i ? a.Limb[i - 1] : 0);
        q[i] = static_cast<TLimb>(current / k);
        remainder = current % k;
    }
    const int shift = NormalizeLimbs(q, N + 1);
    TWide<N> r;
    for (int i = 0; i < N; ++i) r.Limb[i] = q[i + 1];
    r.Exponent = a.Exponent - shift;
    r.Negative = a.Negative;
    return r;
}

// 1/x from a double's 53 bits, each Newton step y + y (1 - x y) doubling them: within a
// few units of the last limb.
template <int N>
TWide<N> Reciprocal(const TWide<N>& x) {
    TWide<N> y = FromDouble<N>(1.0 / static_cast<double>(x.Limb[N - 1] >> 11));
    y.Exponent += 53 - x.Exponent;
    y.Negative = x.Negative;
    const TWide<N> one = FromUnsigned<N>(1);
    for (int bits = 50; bits < 64 * N + 8; bits *= 2) y = Add(y, Multiply(y, Subtract(one, Multiply(x, y))));
    return y;
}

// ---- Series ----

constexpr double TwoToMinus(int bits) {
    double v = 1;
    for (int i = 0; i < bits; ++i) v *= 0.5;
    return v;
}

// How many terms come before the first below 2^-(64 N + 4) of the leading one; every
// series here shrinks faster than by half, so the rest adds less than twice that.
template <class TTerm>
constexpr int TermsNeeded(int limbs, TTerm term) {
    const double limit = TwoToMinus(64 * limbs + 4);
    int k = 1;
    while (term(k) >= limit) ++k;
    return k;
}

constexpr double Power(double v, int k) {
    double p = 1;
    for (int i = 0; i < k; ++i) p *= v;
    return p;
}

constexpr double Factorial(int k) { return k <= 1 ? 1 : k * Factorial(k - 1); }

// The bounds of the reduced arguments, with room for the doubles that chose them.
constexpr double ExpReduced = 0.000339;                               // ln 2 / 2048
constexpr double SinCosReduced = 1.0 / 64 * 1.0001;                   // half the table's step
constexpr double AtanReduced = 1.0 / 128 * 1.0001;                    // likewise
constexpr double LnReduced = 1.0 / 128 / (1.5 - 1.0 / 128) * 1.0001;  // (m - c) / (m + c)

template <int N>
constexpr int ExpTerms = TermsNeeded(N, [](int k) { return Power(ExpReduced, k) / Factorial(k); });
template <int N>
constexpr int SinTerms = TermsNeeded(N, [](int k) { return Power(SinCosReduced, 2 * k) / Factorial(2 * k + 1); });
template <int N>
constexpr int CosTerms = TermsNeeded(N, [](int k) { return Power(SinCosReduced, 2 * k) / Factorial(2 * k); });
template <int N>
constexpr int AtanTerms = TermsNeeded(N, [](int k) { return Power(AtanReduced, 2 * k) / (2 * k + 1); });
template <int N>
constexpr int AtanhTerms = TermsNeeded(N, [](int k) { return Power(LnReduced, 2 * k) / (2 * k + 1); });

constexpr int FactorialCount = 44;
constexpr int OddCount = 32;
static_assert(ExpTerms<6> <= FactorialCount && 2 * SinTerms<6> <= FactorialCount && 2 * CosTerms<6> <= FactorialCount);
static_assert(AtanTerms<6> <= OddCount && AtanhTerms<6> <= OddCount);

template <int N>
struct TCoefficients {
    TWide<N> InverseFactorial[FactorialCount];  // 1/k!
    TWide<N> InverseOdd[OddCount];              // 1/(2k + 1)

    TCoefficients() {
        InverseFactorial[0] = FromUnsigned<N>(1);
        for (int k = 1; k < FactorialCount; ++k) InverseFactorial[k] = DivideBySmall(InverseFactorial[k - 1], k);
        for (int k = 0; k < OddCount; ++k) InverseOdd[k] = DivideBySmall(FromUnsigned<N>(1), 2 * k + 1);
    }
};

template <int N>
const TCoefficients<N>& Coefficients() {
    static const TCoefficients<N> coefficients;
    return coefficients;
}

// The sum of c[first + stride k] w^k over `count` terms, by Horner's rule.
template <int N>
TWide<N> Horner(const TWide<N>* c, int first, int stride, int count, const TWide<N>& w) {
    TWide<N> p = c[first + stride * (count - 1)];
    for (int k = count - 2; k >= 0; --k) p = Add(Multiply(p, w), c[first + stride * k]);
    return p;
}

// ---- Deciding ----

// Rounds both ends of the interval; true with the result where they agree, false with
// the middle's rounding where they do not.
template <int N>
bool TryRound(const TApprox<N>& a, TExtendedBits& out) {
    const TWide<N>& v = a.Value;
    if (a.Bits >= ExactBits || v.IsZero() || a.Bits < 2 || a.Bits > 64 * N) {
        out = RoundTwice(v.Limb, N, v.Exponent, v.Negative);
        return a.Bits >= ExactBits || v.IsZero();
    }
    // v (1 -+ 2^-Bits) in one limb more, so that neither end drops a bit.
    TLimb low[N + 1], high[N + 1];
    low[0] = high[0] = 0;
    for (int i = 0; i < N; ++i) low[i + 1] = high[i + 1] = v.Limb[i];
    const int position = 64 * (N + 1) - a.Bits;
    const TLimb unit = static_cast<TLimb>(1) << (position & 63);
    bool carry = true, borrow = true;
    for (int i = position >> 6; i <= N && (carry || borrow); ++i) {
        const TLimb add = carry ? (i == position >> 6 ? unit : 1) : 0;
        const TLimb subtract = borrow ? (i == position >> 6 ? unit : 1) : 0;
        const TLimb h = high[i] + add, l = low[i] - subtract;
        carry = carry && h < high[i];
        borrow = borrow && low[i] < subtract;
        high[i] = h, low[i] = l;
    }
    std::int64_t highExponent = v.Exponent, lowExponent = v.Exponent;
    if (carry) {  // up to the next power of two: the bit shifted out is a zero of the spare limb
        for (int i = 0; i < N; ++i) high[i] = (high[i] >> 1) | (high[i + 1] << 63);
        high[N] = (high[N] >> 1) | (static_cast<TLimb>(1) << 63);
        ++highExponent;
    }
    lowExponent -= NormalizeLimbs(low, N + 1);
    out = RoundTwice(low, N + 1, lowExponent, v.Negative);
    if (out == RoundTwice(high, N + 1, highExponent, v.Negative)) return true;
    out = RoundTwice(v.Limb, N, v.Exponent, v.Negative);
    return false;
}

// The first attempt's limbs, and those of the second where the first leaves the
// rounding open. A test build starts at the second, to hold it to libquadmath as well.
#ifndef PLANE_WIDE_FLOAT_FIRST_LIMBS
#define PLANE_WIDE_FLOAT_FIRST_LIMBS 3
#endif
constexpr int FirstLimbs = PLANE_WIDE_FLOAT_FIRST_LIMBS;
constexpr int SecondLimbs = 6;

// Past the second attempt the middle's rounding, which no argument has been seen to
// need.
template <class TKernel>
TExtendedBits Decide(const TKernel& kernel) {
    TExtendedBits out;
    if (TryRound(kernel.template operator()<FirstLimbs>(), out)) return out;
    if constexpr (FirstLimbs < SecondLimbs) TryRound(kernel.template operator()<SecondLimbs>(), out);
    return out;
}

// ---- The functions ----

// ln x = e ln 2 + ln c + 2 artanh s, x = 2^e m with m in [0.75, 1.5), c = 1 + j/64 the
// nearest table point and s = (m - c) / (m + c), |s| < 2^-7.5. The three terms never
// cancel by more than a factor of three: e ln 2 outweighs |ln m| < 0.41, and ln c
// outweighs the series' 2|s| < 0.0105.
template <int N>
TApprox<N> LnKernel(double x) {
    TWide<N> m = FromDouble<N>(x);
    std::int64_t e = m.Exponent;
    if ((m.Limb[N - 1] >> 62) == 3)
        m.Exponent = 0;
    else
        m.Exponent = 1, --e;
    const int j = static_cast<int>((Approximate(m) - 1) * 64 + 16.5) - 16;
    const TWide<N> c = Scaled(FromUnsigned<N>(64 + j), -6);
    const TWide<N> s = Multiply(Subtract(m, c), Reciprocal(Add(m, c)));  // m - c and m + c exact
    const TCoefficients<N>& k = Coefficients<N>();
    const TWide<N> series = Scaled(Multiply(s, Horner(k.InverseOdd, 0, 1, AtanhTerms<N>, Multiply(s, s))), 1);
    TWide<N> v = Add(Wide<N>(WideLnBy64[j + 16]), series);
    if (e != 0) v = Add(Multiply(FromSigned<N>(e), Wide<N>(WideLn2)), v);
    return {v, 64 * N - 8};
}

// e^x = 2^(k/1024) e^r, k = x 1024 / ln 2 to the nearest whole number, |r| <= ln 2 / 2048
// and 2^(k/1024) = 2^m 2^(j1/32) 2^(j2/1024). An error in r is one relative to the
// result, so r takes a limb more: k ln 2 / 1024 has up to 25 bits above r's.
template <int N>
TApprox<N> ExpKernel(TExtendedBits x) {
    const TWide<N + 1> wide = FromExtended<N + 1>(x);
    std::int64_t k = 0;
    if (wide.Exponent > -40) {
        const double scaled = Approximate(wide) * 1477.3197218702985;  // 1024 / ln 2
        k = static_cast<std::int64_t>(scaled + 0.5);
        if (wide.Negative) k = -k;
    }
    const TWide<N + 1> kLn2 = Scaled(Multiply(FromSigned<N + 1>(k), Wide<N + 1>(WideLn2)), -10);
    const TWide<N> r = Resize<N>(Subtract(wide, kLn2));
    TWide<N> p = Horner(Coefficients<N>().InverseFactorial, 0, 1, ExpTerms<N>, r);
    p = Multiply(Multiply(p, Wide<N>(WideExp2By32[(k & 1023) >> 5])), Wide<N>(WideExp2By1024[k & 31]));
    return {Scaled(p, k >> 10), 64 * N - 8};
}

// x 2/pi mod 4 for |x| >= 0.78 (Payne and Hanek): the quadrant, and the rest f in
// [-1/2, 1/2) with its error bound. With x = M 2^E, M below 2^53, the bits of 2/pi
// before bit E - 1 add multiples of 4 to x 2/pi, and the ones after the window of N + 2
// limbs less than M units of its last bit: more than 64 N bits for f even at the
// doubles nearest a multiple of pi/2, whose f is near 2^-62.
template <int N>
struct TReduction {
    TWide<N> Fraction;
    int Bits;
    unsigned Quadrant;
};

TLimb TwoOverPiWindow(std::int64_t offset) {
    const std::int64_t word = offset >> 6;
    const int shift = static_cast<int>(offset & 63);
    const TLimb next = word + 1 < static_cast<std::int64_t>(std::size(TwoOverPiBits)) ? TwoOverPiBits[word + 1] : 0;
    return shift ? (TwoOverPiBits[word] << shift) | (next >> (64 - shift)) : TwoOverPiBits[word];
}

template <int N>
TReduction<N> Reduce(double ax) {
    constexpr int K = N + 2;
    const std::uint64_t bits = BitCast<std::uint64_t>(ax);
    const TLimb mantissa = (bits & 0xFFFFFFFFFFFFFu) | (1ull << 52);
    const std::int64_t e = static_cast<std::int64_t>(bits >> 52) - 1075;
    const std::int64_t first = std::max<std::int64_t>(1, e - 1);  // bit of 2/pi, from 1
    TLimb window[K];
    for (int i = 0; i < K; ++i) window[K - 1 - i] = TwoOverPiWindow(first - 1 + 64 * i);
    TLimb p[K + 1];
    TLimb carry = 0;
    for (int i = 0; i < K; ++i) {
        const TLimbPair t = static_cast<TLimbPair>(window[i]) * mantissa + carry;
        p[i] = static_cast<TLimb>(t);
        carry = static_cast<TLimb>(t >> 64);
    }
    p[K] = carry;
    // p 2^-point = x 2/pi mod 4, less the tail.
    const std::int64_t point = 64 * K + first - 1 - e;
    unsigned quadrant = Bit(p, K + 1, point) | (Bit(p, K + 1, point + 1) << 1);
    const bool up = Bit(p, K + 1, point - 1);
    const auto keepFraction = [&] {
        for (int i = 0; i <= K; ++i) {
            if (64 * i >= point)
                p[i] = 0;
            else if (64 * (i + 1) > point)
                p[i] &= (static_cast<TLimb>(1) << (point - 64 * i)) - 1;
        }
    };
    keepFraction();
    if (up) {  // 1 minus the fraction, and the next quadrant
        bool borrow = false;
        for (int i = 0; i <= K; ++i) {
            const TLimb v = p[i];
            p[i] = 0 - v - borrow;
            borrow = borrow || v != 0;
        }
        keepFraction();
        ++quadrant;
    }
    TReduction<N> r;
    r.Quadrant = quadrant & 3u;
    const int shift = NormalizeLimbs(p, K + 1);
    if (shift < 0) return {TWide<N>{}, ExactBits, r.Quadrant};
    const std::int64_t leading = 64 * (K + 1) - 1 - shift;  // f's leading bit, before the shift
    for (int i = 0; i < N; ++i) r.Fraction.Limb[i] = p[K + 1 - N + i];
    r.Fraction.Exponent = leading + 1 - point;
    r.Fraction.Negative = up;
    r.Bits = static_cast<int>(std::min<std::int64_t>(leading - 53, 64 * N - 1)) - 1;
    return r;
}

// sin and cos of x = k pi/2 + r, |r| <= pi/4, from those of r = j/32 + t, |t| <= 1/64,
// with the table's sin(j/32) and cos(j/32). Neither sum cancels: sin(j/32) outweighs
// |sin t| twice, and cos r is above 0.7. An error of r carries over to both values
// relatively at most as large.
template <int N>
struct TSinCosApprox {
    TApprox<N> Sin, Cos;
};

template <int N>
TSinCosApprox<N> SinCosKernel(double x) {
    const double ax = BitCast<double>(BitCast<std::uint64_t>(x) & 0x7FFFFFFFFFFFFFFFu);
    TWide<N> r;
    int bits = 64 * N;
    unsigned quadrant = 0;
    if (ax < 0.78) {
        r = FromDouble<N>(ax);
    } else {
        const TReduction<N> reduced = Reduce<N>(ax);
        r = Multiply(reduced.Fraction, Wide<N>(WidePiHalf));
        bits = reduced.Bits - 2;
        quadrant = reduced.Quadrant;
    }
    const bool rNegative = r.Negative;
    r.Negative = false;
    const int j = static_cast<int>(Approximate(r) * 32 + 0.5);
    const TWide<N> t = j ? Subtract(r, Scaled(FromUnsigned<N>(j), -5)) : r;  // exact
    const TWide<N> w = Negate(Multiply(t, t));
    const TCoefficients<N>& k = Coefficients<N>();
    TWide<N> s = Multiply(t, Horner(k.InverseFactorial, 1, 2, SinTerms<N>, w));
    TWide<N> c = Horner(k.InverseFactorial, 0, 2, CosTerms<N>, w);
    if (j) {
        const TWide<N> sj = Wide<N>(WideSinBy32[j]), cj = Wide<N>(WideCosBy32[j]);
        const TWide<N> sum = Add(Multiply(sj, c), Multiply(cj, s));
        c = Subtract(Multiply(cj, c), Multiply(sj, s));
        s = sum;
    }
    if (rNegative) s = Negate(s);
    TWide<N> sinX = quadrant & 1u ? c : s, cosX = quadrant & 1u ? s : c;
    if (quadrant & 2u) sinX = Negate(sinX);
    if ((quadrant + 1) & 2u) cosX = Negate(cosX);
    if (x < 0) sinX = Negate(sinX);
    const int b = std::min(bits, 64 * N - 8) - 1;
    return {{sinX, b}, {cosX, b}};
}

// arctan a = arctan c + arctan t with c = j/64 nearest a and t = (a - c) / (1 + a c), or
// for a > 1 pi/2 less that of 1/a, with c nearest 1/a and t = (1 - c a) / (a + c); |t|
// <= 1/128 either way. arctan c outweighs |arctan t| twice, and pi/2 the rest.
template <int N>
TApprox<N> AtanKernel(TExtendedBits x) {
    TWide<N> a = FromExtended<N>(x);
    a.Negative = false;
    const TWide<N> one = FromUnsigned<N>(1);
    const bool inverted = CompareMagnitude(a, one) > 0;
    const double approximate = Approximate(a);
    const int j = static_cast<int>((inverted ? 1 / approximate : approximate) * 64 + 0.5);
    TWide<N> t;
    if (j == 0) {
        t = inverted ? Reciprocal(a) : a;
    } else {
        const TWide<N> c = Scaled(FromUnsigned<N>(j), -6);
        const TWide<N> ca = Multiply(c, a);  // these sums and differences are exact
        t = inverted ? Multiply(Subtract(one, ca), Reciprocal(Add(a, c)))
                     : Multiply(Subtract(a, c), Reciprocal(Add(one, ca)));
    }
    const TWide<N> w = Negate(Multiply(t, t));
    TWide<N> v = Multiply(t, Horner(Coefficients<N>().InverseOdd, 0, 1, AtanTerms<N>, w));
    if (j) v = Add(Wide<N>(WideAtanBy64[j]), v);
    if (inverted) v = Subtract(Wide<N>(WidePiHalf), v);
    v.Negative = x.SignExponent & ExtendedSignBit;
    return {v, 64 * N - 10};
}

// |x|^n by squaring, from the top bit of n down. Each truncation errs by 2^(1 - 64 N) at
// most and each squaring doubles the error so far: (2n - 1) 2^(1 - 64 N) in all. Where
// no product dropped a bit the power is exact, and its rounding decides ties too.
template <int N>
TApprox<N> IntPowerKernel(double x, std::uint32_t n) {
    TWide<N> base = FromDouble<N>(x);
    base.Negative = false;
    TWide<N> p = base;
    bool inexact = false;
    for (int i = std::bit_width(n) - 2; i >= 0; --i) {
        p = Multiply(p, p, &inexact);
        if ((n >> i) & 1u) p = Multiply(p, base, &inexact);
    }
    p.Negative = x < 0 && (n & 1u);
    return {p, inexact ? 64 * N - 3 - static_cast<int>(std::bit_width(n)) : ExactBits};
}

}  // namespace

TExtendedBits LnWide(double x) {
    if (x != x) return QuietNaN(x);
    if (x == 0) return Infinity(true);
    if (x < 0) return DefaultNaN;
    if (x > 0x1.fffffffffffffp1023) return Infinity(false);
    if (x == 1) return Zero(false);
    return Decide([x]<int N>() { return LnKernel<N>(x); });
}

TExtendedBits ExpWide(TExtendedBits x) {
    const int biased = x.SignExponent & ExtendedExponentMask;
    const bool negative = x.SignExponent & ExtendedSignBit;
    if (biased == ExtendedExponentMask) {
        if (x.Significand << 1) return QuietNaN(x);
        return negative ? Zero(false) : Infinity(false);
    }
    if (x.Significand == 0) return ExtendedOne;
    // Past these e^x lies beyond the largest quadruple number or below half its least.
    const double magnitude = biased > ExtendedBias + 20 ? 0x1p30 : Approximate(FromExtended<1>(x));
    if (!negative && magnitude > 11360) return Infinity(false);
    if (negative && magnitude > 11440) return Zero(false);
    return Decide([x]<int N>() { return ExpKernel<N>(x); });
}

TExtendedBits SinWide(double x) {
    if (x != x) return QuietNaN(x);
    if (x - x != 0) return DefaultNaN;
    if (x == 0) return Zero(BitCast<std::uint64_t>(x) >> 63);
    return Decide([x]<int N>() { return SinCosKernel<N>(x).Sin; });
}

TExtendedBits CosWide(double x) {
    if (x != x) return QuietNaN(x);
    if (x - x != 0) return DefaultNaN;
    if (x == 0) return ExtendedOne;
    return Decide([x]<int N>() { return SinCosKernel<N>(x).Cos; });
}

void SinCosWide(double x, TExtendedBits& sin, TExtendedBits& cos) {
    if (x != x || x - x != 0 || x == 0) {
        sin = SinWide(x), cos = CosWide(x);
        return;
    }
    const TSinCosApprox<FirstLimbs> first = SinCosKernel<FirstLimbs>(x);
    const bool sinDecided = TryRound(first.Sin, sin), cosDecided = TryRound(first.Cos, cos);
    if constexpr (FirstLimbs < SecondLimbs) {
        if (sinDecided && cosDecided) return;
        const TSinCosApprox<SecondLimbs> second = SinCosKernel<SecondLimbs>(x);
        if (!sinDecided) TryRound(second.Sin, sin);
        if (!cosDecided) TryRound(second.Cos, cos);
    }
}

TExtendedBits ArctanWide(TExtendedBits x) {
    const int biased = x.SignExponent & ExtendedExponentMask;
    const bool negative = x.SignExponent & ExtendedSignBit;
    if (biased == ExtendedExponentMask) {
        if (x.Significand << 1) return QuietNaN(x);
        const TWide<WideConstantLimbs> halfPi = Wide<WideConstantLimbs>(WidePiHalf);
        return RoundTwice(halfPi.Limb, WideConstantLimbs, halfPi.Exponent, negative);
    }
    if (x.Significand == 0) return Zero(negative);
    return Decide([x]<int N>() { return AtanKernel<N>(x); });
}

TExtendedBits IntPowerWide(double x, std::uint32_t n) {
    if (n == 0) return ExtendedOne;
    if (x != x) return QuietNaN(x);
    const bool negative = BitCast<std::uint64_t>(x) >> 63 && (n & 1u);
    if (x == 0) return Zero(negative);
    if (x - x != 0) return Infinity(negative);
    return Decide([x, n]<int N>() { return IntPowerKernel<N>(x, n); });
}

}  // namespace graph2d::elementary
