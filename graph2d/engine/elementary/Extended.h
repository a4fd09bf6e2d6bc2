#pragma once
// The type every formula computes in before its result is rounded to a double: the x87
// extended format, with a 64-bit significand. Natively it is the processor's long double;
// with PLANE_SOFT_EXTENDED (the web build, whose long double is a quadruple) it is the same
// format in software, TSoftExtended, whose every operation gives the processor's bits.
// Code computes on it only through its operators and the functions below, never through
// long double, its literals or its library functions, so that both builds compute every
// step alike.
//
// Both types provide: Sqrt, Fabs, Floor, Ceil, Trunc, NearbyInt (ties to even), Ldexp,
// Frexp, IsNan, IsInf, IsFinite, SignBit, IsUnordered, TruncToInt64 and TruncToInt32, and
// the value from its x87 fields and back (ExtendedFromBits, ExtendedBitsOf). A double
// converts to either exactly, and so does every integer; static_cast<double> rounds to
// nearest.

#include <cstdint>

#include "graph2d/engine/elementary/ExtendedBits.h"

#if defined(PLANE_SOFT_EXTENDED)
#include <compare>

#include "graph2d/engine/elementary/SoftExtended.h"
#else
#include <cfloat>
#include <cmath>
#endif

namespace graph2d {

#if defined(PLANE_SOFT_EXTENDED)

using Extended = TSoftExtended;

constexpr bool IsUnordered(Extended a, Extended b) { return (a <=> b) == std::partial_ordering::unordered; }
// Truncated; for a value whose integer part fits the type, as a C cast.
constexpr std::int64_t TruncToInt64(Extended x) { return x.ToInt64(); }
constexpr std::int32_t TruncToInt32(Extended x) { return x.ToInt32(); }

constexpr Extended ExtendedFromBits(elementary::TExtendedBits bits) {
    return TSoftExtended::FromBits(bits.SignExponent, bits.Significand);
}
constexpr elementary::TExtendedBits ExtendedBitsOf(Extended x) { return {x.Significand(), x.SignExponent()}; }

#else

#if !(LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__)))
#error "long double is not the x87 format here: build with PLANE_SOFT_EXTENDED"
#endif

using Extended = long double;

// The library's long double functions that are exact operations, and so the same on every
// processor (the x87's own instructions).
inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline Extended Fabs(Extended x) { return std::fabs(x); }
inline Extended Floor(Extended x) { return std::floor(x); }
inline Extended Ceil(Extended x) { return std::ceil(x); }
inline Extended Trunc(Extended x) { return std::trunc(x); }
inline Extended NearbyInt(Extended x) { return std::nearbyint(x); }
inline Extended Ldexp(Extended x, int n) { return std::ldexp(x, n); }
inline Extended Frexp(Extended x, int& exponent) { return std::frexp(x, &exponent); }
inline bool IsNan(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline bool IsUnordered(Extended a, Extended b) { return std::isunordered(a, b); }
inline std::int64_t TruncToInt64(Extended x) { return static_cast<std::int64_t>(x); }
inline std::int32_t TruncToInt32(Extended x) { return static_cast<std::int32_t>(x); }

inline Extended ExtendedFromBits(elementary::TExtendedBits bits) { return elementary::ToLongDouble(bits); }
inline elementary::TExtendedBits ExtendedBitsOf(Extended x) { return elementary::FromLongDouble(x); }

#endif

// significand * 2^exponent, the significand with its top bit set and the value a normal
// number: a constant written as its x87 fields (the exponent field is exponent + 16446),
// which both types read exactly. Long double literals are not: a compiler whose long
// double is another format would round them to that first.
constexpr Extended MakeExtended(std::uint64_t significand, int exponent) {
    constexpr int Bias = 16383;
    if (!(significand >> 63) || exponent + 63 + Bias <= 0 || exponent + 63 + Bias >= 0x7FFF)
        throw "not the significand and exponent of a normal x87 number";
#if defined(PLANE_SOFT_EXTENDED)
    return TSoftExtended::FromBits(static_cast<std::uint16_t>(exponent + 63 + Bias), significand);
#else
    long double scale = 1;  // exact: a power of two within the range
    for (int i = 0; i < exponent; ++i) scale *= 2;
    for (int i = 0; i > exponent; --i) scale /= 2;
    return static_cast<long double>(significand) * scale;
#endif
}

}  // namespace graph2d
