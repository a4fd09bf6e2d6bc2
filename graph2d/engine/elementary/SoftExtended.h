#pragma once
// The x87 extended format in plain integers, with the x87's own results: for builds whose
// long double is something else (WebAssembly's is a software quadruple), so that their
// formulas compute every step exactly as the desktop builds do. Rounding is to nearest
// even at 64 bits with every exception masked: the control word Linux starts with.
//
// A value is a sign bit, a 15-bit biased exponent and a 64-bit significand whose top bit
// is the explicit integer bit. Exponent field 0 holds the zeros and the denormals (at the
// scale of field 1), field 0x7FFF the infinities and NaNs. Results are rounded once from
// the exact value, denormal ones included.
//
// Encodings no arithmetic yields are read as the x87 reads them: a pseudo-denormal (field
// 0, integer bit set) by its value; an unnormal, pseudo-infinity or pseudo-NaN (integer
// bit clear, field not 0) as an invalid operand, which gives the default NaN and compares
// unordered. Negation and Fabs only touch the sign, as fchs and fabs do.
//
// Integers convert exactly and implicitly, as they do to long double; a long double does not
// convert at all, since where it is not this format its value would be rounded again.
//
// Conversion to an integer truncates, as a C cast does. A NaN, an infinity or a value
// whose truncation lies outside the target type gives that type's minimum (what the x87's
// fistp stores); C++ leaves the case undefined, so callers must not rely on it.

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

#include "graph2d/engine/elementary/BitCast.h"
#include "graph2d/engine/elementary/ExtendedBits.h"

namespace graph2d {

class TSoftExtended;

namespace extended80 {

using TUint128 = unsigned __int128;

using elementary::ExtendedExponentMask;
using elementary::ExtendedIntegerBit;
using elementary::ExtendedQuietBit;
using elementary::ExtendedSignBit;
inline constexpr int Bias = 16383;

constexpr TSoftExtended Add(TSoftExtended a, TSoftExtended b, bool subtract);
constexpr TSoftExtended Multiply(TSoftExtended a, TSoftExtended b);
constexpr TSoftExtended Divide(TSoftExtended a, TSoftExtended b);
constexpr std::partial_ordering Compare(TSoftExtended a, TSoftExtended b);
constexpr TSoftExtended FromDouble(double x);
constexpr double ToDouble(TSoftExtended x);
constexpr TSoftExtended FromInt64(std::int64_t n);
constexpr TSoftExtended FromUint64(std::uint64_t n);
constexpr std::int64_t ToInt64(TSoftExtended x);

}  // namespace extended80

class TSoftExtended {
public:
    constexpr TSoftExtended() = default;
    // Every double converts exactly, as it does to long double, so the conversion is implicit.
    constexpr TSoftExtended(double x) : TSoftExtended(extended80::FromDouble(x)) {}
    template <std::signed_integral T>
    constexpr TSoftExtended(T n) : TSoftExtended(extended80::FromInt64(n)) {}
    template <std::unsigned_integral T>
    constexpr TSoftExtended(T n) : TSoftExtended(extended80::FromUint64(n)) {}
    TSoftExtended(long double) = delete;

    static constexpr TSoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        TSoftExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    constexpr double ToDouble() const { return extended80::ToDouble(*this); }
    constexpr explicit operator double() const { return ToDouble(); }
    constexpr std::int64_t ToInt64() const { return extended80::ToInt64(*this); }
    constexpr std::int32_t ToInt32() const {
        const std::int64_t n = ToInt64();
        const bool fits =
            n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
        return fits ? static_cast<std::int32_t>(n) : std::numeric_limits<std::int32_t>::min();
    }

    constexpr TSoftExtended operator-() const {
        return FromBits(signExponent_ ^ elementary::ExtendedSignBit, significand_);
    }
    constexpr TSoftExtended& operator+=(TSoftExtended b) { return *this = extended80::Add(*this, b, false); }
    constexpr TSoftExtended& operator-=(TSoftExtended b) { return *this = extended80::Add(*this, b, true); }
    constexpr TSoftExtended& operator*=(TSoftExtended b) { return *this = extended80::Multiply(*this, b); }
    constexpr TSoftExtended& operator/=(TSoftExtended b) { return *this = extended80::Divide(*this, b); }

    friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b) { return extended80::Add(a, b, false); }
    friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b) { return extended80::Add(a, b, true); }
    friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b) { return extended80::Multiply(a, b); }
    friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b) { return extended80::Divide(a, b); }

    // IEEE comparisons: NaNs unordered, -0 == +0.
    friend constexpr std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b) {
        return extended80::Compare(a, b);
    }
    friend constexpr bool operator==(TSoftExtended a, TSoftExtended b) { return extended80::Compare(a, b) == 0; }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

namespace extended80 {

// How the x87 reads an encoding.
enum class EKind : std::uint8_t { Zero, Finite, Infinite, Nan, Invalid };

constexpr int FieldOf(TSoftExtended x) { return x.SignExponent() & ExtendedExponentMask; }
constexpr bool NegativeOf(TSoftExtended x) { return (x.SignExponent() & ExtendedSignBit) != 0; }
constexpr std::uint16_t SignField(bool negative) { return negative ? ExtendedSignBit : 0; }

constexpr EKind KindOf(TSoftExtended x) {
    const int field = FieldOf(x);
    const std::uint64_t s = x.Significand();
    if (field == 0) return s == 0 ? EKind::Zero : EKind::Finite;
    if (!(s & ExtendedIntegerBit)) return EKind::Invalid;
    if (field != ExtendedExponentMask) return EKind::Finite;
    return s == ExtendedIntegerBit ? EKind::Infinite : EKind::Nan;
}

// A zero or a finite number: what the arithmetic's fast path takes.
constexpr bool IsOrdinary(TSoftExtended x) {
    const int field = FieldOf(x);
    return field == 0 || (field != ExtendedExponentMask && (x.Significand() & ExtendedIntegerBit));
}

constexpr TSoftExtended Zero(bool negative) { return TSoftExtended::FromBits(SignField(negative), 0); }
constexpr TSoftExtended Infinity(bool negative) {
    return TSoftExtended::FromBits(SignField(negative) | ExtendedExponentMask, ExtendedIntegerBit);
}
// The "real indefinite": what an invalid operation answers.
constexpr TSoftExtended DefaultNan() { return TSoftExtended::FromBits(0xFFFF, ExtendedIntegerBit | ExtendedQuietBit); }
constexpr TSoftExtended Quiet(TSoftExtended x) {
    return TSoftExtended::FromBits(x.SignExponent(), x.Significand() | ExtendedQuietBit);
}

// The x87's choice between NaN operands: the larger significand (so a quiet NaN before a
// signalling one), and of two equal ones the positive, made quiet.
constexpr TSoftExtended NanOf(TSoftExtended a, TSoftExtended b) {
    if (KindOf(b) != EKind::Nan) return Quiet(a);
    if (KindOf(a) != EKind::Nan) return Quiet(b);
    if (a.Significand() != b.Significand()) return Quiet(a.Significand() > b.Significand() ? a : b);
    return Quiet(TSoftExtended::FromBits(a.SignExponent() & b.SignExponent(), a.Significand()));
}

// An invalid encoding answers the default NaN before any NaN operand is looked at.
constexpr bool EitherInvalid(EKind a, EKind b) { return a == EKind::Invalid || b == EKind::Invalid; }
constexpr bool EitherNan(EKind a, EKind b) { return a == EKind::Nan || b == EKind::Nan; }

// The value Significand * 2^(Exponent - Bias - 63); field 0 reads as 1, so a denormal's
// significand has leading zeros.
struct TUnpacked {
    bool Negative;
    int Exponent;
    std::uint64_t Significand;
};

constexpr TUnpacked Unpack(TSoftExtended x) {
    const int field = FieldOf(x);
    return {NegativeOf(x), field == 0 ? 1 : field, x.Significand()};
}

// With the integer bit set: a denormal's exponent goes below 1. Not for zeros.
constexpr TUnpacked Normalized(TSoftExtended x) {
    TUnpacked u = Unpack(x);
    const int shift = std::countl_zero(u.Significand);
    u.Significand <<= shift;
    u.Exponent -= shift;
    return u;
}

constexpr int CountLeadingZeros(TUint128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// m >> n with every bit shifted out folded into the lowest, so rounding still sees them.
constexpr TUint128 ShiftRightSticky(TUint128 m, int n) {
    if (n == 0) return m;
    if (n >= 128) return m != 0;
    return (m >> n) | ((m << (128 - n)) != 0);
}

// The value m * 2^(exponent - Bias - 127), m not 0, rounded to nearest even: to 64 bits,
// or to the fixed scale of the denormals below the normals, in one step.
constexpr TSoftExtended Round(bool negative, int exponent, TUint128 m) {
    const int shift = CountLeadingZeros(m);
    m <<= shift;
    exponent -= shift;
    if (exponent < 1) {
        m = ShiftRightSticky(m, 1 - exponent);
        exponent = 0;
    }
    auto significand = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    if (rest > Half || (rest == Half && (significand & 1))) {
        if (++significand == 0) {  // carried out of the significand
            significand = ExtendedIntegerBit;
            ++exponent;
        } else if (exponent == 0 && significand == ExtendedIntegerBit) {  // up to the smallest normal
            exponent = 1;
        }
    }
    if (exponent >= ExtendedExponentMask) return Infinity(negative);
    return TSoftExtended::FromBits(SignField(negative) | exponent, significand);
}

constexpr TSoftExtended AddNonFinite(TSoftExtended a, TSoftExtended b, bool subtract) {
    const EKind ka = KindOf(a), kb = KindOf(b);
    if (EitherInvalid(ka, kb)) return DefaultNan();
    if (EitherNan(ka, kb)) return NanOf(a, b);
    const bool negativeB = NegativeOf(b) != subtract;
    if (ka != EKind::Infinite) return Infinity(negativeB);
    return kb == EKind::Infinite && NegativeOf(a) != negativeB ? DefaultNan() : a;
}

constexpr TSoftExtended Add(TSoftExtended a, TSoftExtended b, bool subtract) {
    if (!IsOrdinary(a) || !IsOrdinary(b)) [[unlikely]]
        return AddNonFinite(a, b, subtract);
    TUnpacked x = Unpack(a), y = Unpack(b);
    y.Negative = y.Negative != subtract;
    if (x.Exponent < y.Exponent || (x.Exponent == y.Exponent && x.Significand < y.Significand)) std::swap(x, y);
    // 63 bits below the significand: far more than the round and sticky bits need.
    const TUint128 mx = TUint128{x.Significand} << 63;
    const TUint128 my = ShiftRightSticky(TUint128{y.Significand} << 63, x.Exponent - y.Exponent);
    const TUint128 m = x.Negative == y.Negative ? mx + my : mx - my;
    // An exact zero is +0 when rounding to nearest, unless both terms were -0.
    if (m == 0) return Zero(x.Negative && y.Negative);
    return Round(x.Negative, x.Exponent + 1, m);
}

constexpr TSoftExtended MultiplyNonFinite(TSoftExtended a, TSoftExtended b) {
    const EKind ka = KindOf(a), kb = KindOf(b);
    if (EitherInvalid(ka, kb)) return DefaultNan();
    if (EitherNan(ka, kb)) return NanOf(a, b);
    if (ka == EKind::Zero || kb == EKind::Zero) return DefaultNan();
    return Infinity(NegativeOf(a) != NegativeOf(b));
}

constexpr TSoftExtended Multiply(TSoftExtended a, TSoftExtended b) {
    if (!IsOrdinary(a) || !IsOrdinary(b)) [[unlikely]]
        return MultiplyNonFinite(a, b);
    const bool negative = NegativeOf(a) != NegativeOf(b);
    if (a.Significand() == 0 || b.Significand() == 0) return Zero(negative);
    const TUnpacked x = Unpack(a), y = Unpack(b);
    return Round(negative, x.Exponent + y.Exponent - Bias + 1, TUint128{x.Significand} * y.Significand);
}

constexpr TSoftExtended DivideNonFinite(TSoftExtended a, TSoftExtended b) {
    const EKind ka = KindOf(a), kb = KindOf(b);
    if (EitherInvalid(ka, kb)) return DefaultNan();
    if (EitherNan(ka, kb)) return NanOf(a, b);
    const bool negative = NegativeOf(a) != NegativeOf(b);
    if (ka != EKind::Infinite) return Zero(negative);
    return kb == EKind::Infinite ? DefaultNan() : Infinity(negative);
}

constexpr TSoftExtended Divide(TSoftExtended a, TSoftExtended b) {
    if (!IsOrdinary(a) || !IsOrdinary(b)) [[unlikely]]
        return DivideNonFinite(a, b);
    const bool negative = NegativeOf(a) != NegativeOf(b);
    if (b.Significand() == 0) return a.Significand() == 0 ? DefaultNan() : Infinity(negative);
    if (a.Significand() == 0) return Zero(negative);
    const TUnpacked x = Normalized(a), y = Normalized(b);
    const std::uint64_t d = y.Significand;
    // The significands' quotient is below 2. With its integer bit taken off first, 64 more
    // bits come from one division of a 64-bit quotient (a single machine division), one
    // more from the remainder, and what is left of that is the sticky bit.
    const bool one = x.Significand >= d;
    const TUint128 n = TUint128{one ? x.Significand - d : x.Significand} << 64;
    const auto q = static_cast<std::uint64_t>(n / d);
    const auto r = static_cast<std::uint64_t>(n - TUint128{q} * d);
    const bool half = r >= d - r;
    const bool sticky = half ? r != d - r : r != 0;
    const TUint128 m = (TUint128{one} << 127) | (TUint128{q} << 63) | (TUint128{half} << 62) | sticky;
    return Round(negative, x.Exponent - y.Exponent + Bias, m);
}

// m in [2^126, 2^128): floor(sqrt(m)). A double's root of the top half is good to about
// 52 bits, one Newton step takes it past 64 (and not below the answer), and the last unit
// is settled exactly. However rough the double, the answer is exact; only the settling
// would take longer.
inline std::uint64_t IntegerSqrt(TUint128 m) {
    constexpr std::uint64_t Largest = ~std::uint64_t{0};
    const double estimate = std::sqrt(static_cast<double>(static_cast<std::uint64_t>(m >> 64))) * 0x1p32;
    const std::uint64_t s0 = estimate >= 0x1p64 ? Largest : static_cast<std::uint64_t>(estimate);
    const TUint128 next = (s0 + m / s0) >> 1;
    std::uint64_t s = next > Largest ? Largest : static_cast<std::uint64_t>(next);
    while (TUint128{s} * s > m) --s;
    while (s != Largest && TUint128{s + 1} * (s + 1) <= m) ++s;
    return s;
}

inline TSoftExtended SqrtNonFinite(TSoftExtended x) {
    const EKind k = KindOf(x);
    if (k == EKind::Nan) return Quiet(x);
    return k == EKind::Invalid || NegativeOf(x) ? DefaultNan() : x;
}

inline TSoftExtended Sqrt(TSoftExtended x) {
    if (!IsOrdinary(x)) [[unlikely]]
        return SqrtNonFinite(x);
    if (x.Significand() == 0) return x;
    if (NegativeOf(x)) return DefaultNan();
    const TUnpacked u = Normalized(x);
    // x = m * 2^(2 half) with m of 127 or 128 bits, so its root has 64.
    const int t = u.Exponent - Bias - 63;
    const int width = (t & 1) ? 63 : 64;
    const TUint128 m = TUint128{u.Significand} << width;
    const int half = (t - width) / 2;
    const std::uint64_t s = IntegerSqrt(m);
    const TUint128 r = m - TUint128{s} * s;
    // The root is never s + 1/2 exactly: it lies above that when r > s.
    const TUint128 rounding = (TUint128{s} << 64) | (r > s ? ExtendedIntegerBit : 0) | (r != 0);
    return Round(false, half + Bias + 63, rounding);
}

// Zero for both zeros; otherwise ordered as the magnitudes are. Pseudo-denormals meet the
// normals of field 1, whose scale they share.
constexpr TUint128 MagnitudeKey(TSoftExtended x) {
    if (x.Significand() == 0) return 0;
    return (TUint128(std::max(FieldOf(x), 1)) << 64) | x.Significand();
}

constexpr bool IsOrderable(TSoftExtended x) {
    const EKind k = KindOf(x);
    return k != EKind::Nan && k != EKind::Invalid;
}

constexpr std::partial_ordering Compare(TSoftExtended a, TSoftExtended b) {
    if (!IsOrderable(a) || !IsOrderable(b)) return std::partial_ordering::unordered;
    const TUint128 ka = MagnitudeKey(a), kb = MagnitudeKey(b);
    if (ka == 0 && kb == 0) return std::partial_ordering::equivalent;
    const bool na = NegativeOf(a), nb = NegativeOf(b);
    if (na != nb) return na ? std::partial_ordering::less : std::partial_ordering::greater;
    return na ? kb <=> ka : ka <=> kb;
}

inline constexpr std::uint64_t DoubleFraction = (std::uint64_t{1} << 52) - 1;
inline constexpr std::uint64_t DoubleInfinity = std::uint64_t{0x7FF} << 52;
inline constexpr int DoubleBias = 1023;

constexpr TSoftExtended FromDouble(double x) {
    const auto bits = BitCast<std::uint64_t>(x);
    const std::uint16_t sign = SignField((bits >> 63) != 0);
    const int field = static_cast<int>(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & DoubleFraction;
    if (field == 0x7FF)  // a signalling NaN loads quiet
        return TSoftExtended::FromBits(sign | ExtendedExponentMask,
                                       ExtendedIntegerBit | (fraction << 11) | (fraction ? ExtendedQuietBit : 0));
    if (field != 0)
        return TSoftExtended::FromBits(sign | (field - DoubleBias + Bias), ExtendedIntegerBit | (fraction << 11));
    if (fraction == 0) return TSoftExtended::FromBits(sign, 0);
    // A subnormal double is a normal number here: fraction * 2^-1074, its top bit moved up.
    const int shift = std::countl_zero(fraction);
    return TSoftExtended::FromBits(sign | (Bias - 1074 + 63 - shift), fraction << shift);
}

// The bits of significand * 2^(exponent - DoubleBias - 63), integer bit set, rounded to
// nearest even: to 53 bits, or to the fixed scale of the subnormals below the normals.
constexpr std::uint64_t RoundedToDouble(int exponent, std::uint64_t significand) {
    if (exponent >= 0x7FF) return DoubleInfinity;
    const int shift = exponent < 1 ? 12 - exponent : 11;
    if (shift > 64) return 0;
    const std::uint64_t kept = shift == 64 ? 0 : significand >> shift;
    const std::uint64_t rest = shift == 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t rounded = kept + (rest > half || (rest == half && (kept & 1)));
    // A carry runs on into the exponent field by itself: to the next binade, from the
    // subnormals to the smallest normal, from the largest double to infinity.
    return exponent < 1 ? rounded : (std::uint64_t(exponent - 1) << 52) + rounded;
}

constexpr double ToDouble(TSoftExtended x) {
    const std::uint64_t sign = std::uint64_t{NegativeOf(x)} << 63;
    switch (KindOf(x)) {
        case EKind::Zero:
            return BitCast<double>(sign);
        case EKind::Infinite:
            return BitCast<double>(sign | DoubleInfinity);
        case EKind::Nan:  // quiet, the payload's top bits kept
            return BitCast<double>(sign | DoubleInfinity | ((x.Significand() >> 11) & DoubleFraction) |
                                   (std::uint64_t{1} << 51));
        case EKind::Invalid:
            return BitCast<double>(std::uint64_t{0xFFF8} << 48);
        case EKind::Finite:
            break;
    }
    const TUnpacked u = Normalized(x);
    return BitCast<double>(sign | RoundedToDouble(u.Exponent - Bias + DoubleBias, u.Significand));
}

constexpr TSoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return {};
    const int shift = std::countl_zero(magnitude);
    return TSoftExtended::FromBits(SignField(negative) | (Bias + 63 - shift), magnitude << shift);
}

constexpr TSoftExtended FromInt64(std::int64_t n) {
    const bool negative = n < 0;
    return FromMagnitude(negative, negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
}

constexpr TSoftExtended FromUint64(std::uint64_t n) { return FromMagnitude(false, n); }

constexpr std::int64_t ToInt64(TSoftExtended x) {
    constexpr std::int64_t Indefinite = std::numeric_limits<std::int64_t>::min();
    const EKind k = KindOf(x);
    if (k == EKind::Zero) return 0;
    if (k != EKind::Finite) return Indefinite;
    const TUnpacked u = Normalized(x);
    const int e = u.Exponent - Bias;  // of the integer bit
    if (e < 0) return 0;
    if (e > 63) return Indefinite;
    const std::uint64_t magnitude = u.Significand >> (63 - e);
    // Beyond the largest int64_t only -2^63 is in range, and it equals the indefinite.
    if (magnitude > std::uint64_t{std::numeric_limits<std::int64_t>::max()}) return Indefinite;
    const auto n = static_cast<std::int64_t>(magnitude);
    return u.Negative ? -n : n;
}

enum class EDirection : std::uint8_t { TowardZero, Down, Up, NearestEven };

// x rounded to an integer in the given direction, as frndint does with that rounding.
constexpr TSoftExtended Integral(TSoftExtended x, EDirection direction) {
    const EKind k = KindOf(x);
    if (k == EKind::Nan) return Quiet(x);
    if (k == EKind::Invalid) return DefaultNan();
    if (k != EKind::Finite) return x;
    const TUnpacked u = Unpack(x);
    const int e = u.Exponent - Bias;
    if (e >= 63) return x;
    // Whether a value with a fraction moves away from zero. To nearest, that depends on the
    // fraction against a half (for e = -1 the whole significand is the fraction, and the
    // integer part, 0, is even).
    const std::uint64_t fraction = e < 0 ? ~std::uint64_t{0} : ~std::uint64_t{0} >> (e + 1);
    const std::uint64_t rest = e < -1 ? 1 : u.Significand & fraction, half = (fraction >> 1) + 1;
    const bool odd = e >= 0 && ((u.Significand >> (63 - e)) & 1);
    const bool away = direction == EDirection::NearestEven ? rest > half || (rest == half && odd)
                      : direction == EDirection::Up        ? !u.Negative
                                                           : direction == EDirection::Down && u.Negative;
    if (e < 0)
        return away ? TSoftExtended::FromBits(SignField(u.Negative) | Bias, ExtendedIntegerBit) : Zero(u.Negative);
    if (rest == 0) return x;
    std::uint64_t significand = u.Significand & ~fraction;
    int field = u.Exponent;
    if (away && (significand += fraction + 1) == 0) {
        significand = ExtendedIntegerBit;
        ++field;
    }
    return TSoftExtended::FromBits(SignField(u.Negative) | field, significand);
}

}  // namespace extended80

inline TSoftExtended Sqrt(TSoftExtended x) { return extended80::Sqrt(x); }
constexpr TSoftExtended Fabs(TSoftExtended x) {
    return TSoftExtended::FromBits(x.SignExponent() & elementary::ExtendedExponentMask, x.Significand());
}
constexpr TSoftExtended Trunc(TSoftExtended x) { return extended80::Integral(x, extended80::EDirection::TowardZero); }
constexpr TSoftExtended Floor(TSoftExtended x) { return extended80::Integral(x, extended80::EDirection::Down); }
constexpr TSoftExtended Ceil(TSoftExtended x) { return extended80::Integral(x, extended80::EDirection::Up); }
// To nearest with ties to even, the rounding the control word keeps: as std::nearbyint.
constexpr TSoftExtended NearbyInt(TSoftExtended x) {
    return extended80::Integral(x, extended80::EDirection::NearestEven);
}

// As std::isnan and its kin on the x87: an invalid encoding compares unordered with
// itself, so it counts as a NaN.
constexpr bool IsNan(TSoftExtended x) { return !extended80::IsOrderable(x); }
constexpr bool IsInf(TSoftExtended x) { return extended80::KindOf(x) == extended80::EKind::Infinite; }
constexpr bool IsFinite(TSoftExtended x) {
    const extended80::EKind k = extended80::KindOf(x);
    return k == extended80::EKind::Zero || k == extended80::EKind::Finite;
}
constexpr bool SignBit(TSoftExtended x) { return extended80::NegativeOf(x); }

// x * 2^n rounded once, as fscale does.
constexpr TSoftExtended Ldexp(TSoftExtended x, int n) {
    using namespace extended80;
    const EKind k = KindOf(x);
    if (k == EKind::Nan) return Quiet(x);
    if (k == EKind::Invalid) return DefaultNan();
    if (k != EKind::Finite) return x;
    const TUnpacked u = Unpack(x);
    // Past this every finite value has overflowed or vanished; it keeps the sum an int.
    const int scale = std::clamp(n, -0x10000, 0x10000);
    return Round(u.Negative, u.Exponent + scale, TUint128{u.Significand} << 64);
}

// x = m * 2^exponent with 0.5 <= |m| < 1, as std::frexp; zeros, infinities and NaNs come
// back as they are (NaNs quiet) with exponent 0.
constexpr TSoftExtended Frexp(TSoftExtended x, int& exponent) {
    using namespace extended80;
    exponent = 0;
    const EKind k = KindOf(x);
    if (k == EKind::Nan) return Quiet(x);
    if (k == EKind::Invalid) return DefaultNan();
    if (k != EKind::Finite) return x;
    const TUnpacked u = Normalized(x);
    exponent = u.Exponent - Bias + 1;
    return TSoftExtended::FromBits(SignField(u.Negative) | (Bias - 1), u.Significand);
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// The processor's own long double, bit for bit: for checking us against it.
inline long double ToLongDouble(TSoftExtended x) {
    return elementary::ToLongDouble({x.Significand(), x.SignExponent()});
}

inline TSoftExtended FromLongDouble(long double x) {
    const elementary::TExtendedBits bits = elementary::FromLongDouble(x);
    return TSoftExtended::FromBits(bits.SignExponent, bits.Significand);
}
#endif

}  // namespace graph2d
