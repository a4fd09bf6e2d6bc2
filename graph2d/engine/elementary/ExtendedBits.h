#pragma once
// An x87 extended value as its bits: the 64-bit significand with its explicit integer
// bit, and the sign with the 15-bit biased exponent, as the processor stores them. The
// portable slow path answers in this form, so that a native build turns it into a long
// double by a copy and the web build into its software type.

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <cfloat>
#include <cstring>
#endif

namespace graph2d::elementary {

struct TExtendedBits {
    std::uint64_t Significand = 0;
    std::uint16_t SignExponent = 0;  // sign in bit 15, biased exponent (16383 for 1) below

    friend bool operator==(const TExtendedBits&, const TExtendedBits&) = default;
};

inline constexpr std::uint16_t ExtendedExponentMask = 0x7FFF;
inline constexpr std::uint16_t ExtendedSignBit = 0x8000;
inline constexpr std::uint64_t ExtendedIntegerBit = 0x8000000000000000u;
inline constexpr std::uint64_t ExtendedQuietBit = 0x4000000000000000u;  // of a NaN

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// Here long double is the x87 format itself: its first ten bytes are these fields.
inline long double ToLongDouble(TExtendedBits bits) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.Significand, 8);
    std::memcpy(bytes + 8, &bits.SignExponent, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

inline TExtendedBits FromLongDouble(long double v) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof v);
    TExtendedBits bits;
    std::memcpy(&bits.Significand, bytes, 8);
    std::memcpy(&bits.SignExponent, bytes + 8, 2);
    return bits;
}
#endif

}  // namespace graph2d::elementary
