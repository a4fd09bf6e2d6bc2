#pragma once
// Each elementary step's exact value rounded once to the x87 format, in the tests'
// reference arithmetic: on x86 libquadmath's quadruple precision (software, the same on
// every processor) rounded by the processor. Where there is no libquadmath (the web
// build) the portable slow path, which the x86 builds hold to libquadmath bit for bit
// (WideFloatTest); the engine's fast routines and their decisions are still held to it.

#include <cmath>
#include <cstdint>

#include "graph2d/engine/Fault.h"
#include "tests/support/ReferenceArithmetic.h"

#if PLANE_REFERENCE_IS_THE_X87
#include <quadmath.h>
#else
#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/elementary/WideFloat.h"
#endif

namespace graph2d::testing {

using reference::TReal;

#if PLANE_REFERENCE_IS_THE_X87
// Quadruple precision rounded to long double, once, in software.
inline long double Ld(__float128 q) { return static_cast<long double>(q); }

inline TReal RoundedLn(double x) { return Ld(logq(x)); }
inline TReal RoundedExp(TReal x) { return Ld(expq(x)); }
inline TReal RoundedSin(double x) { return Ld(sinq(x)); }
inline TReal RoundedCos(double x) { return Ld(cosq(x)); }
inline TReal RoundedArctan(TReal x) { return Ld(atanq(x)); }
inline TReal RoundedIntPower(double x, double n) { return Ld(powq(x, n)); }

// The engine's constants, written here on their own.
inline constexpr TReal ReferenceEps = 1e-15L;
inline constexpr TReal ReferencePi = 3.14159265358979323846264338327950288L;
#else
inline TReal Wide(elementary::TExtendedBits bits) { return ExtendedFromBits(bits); }

inline TReal RoundedLn(double x) { return Wide(elementary::LnWide(x)); }
inline TReal RoundedExp(TReal x) { return Wide(elementary::ExpWide(ExtendedBitsOf(x))); }
inline TReal RoundedSin(double x) { return Wide(elementary::SinWide(x)); }
inline TReal RoundedCos(double x) { return Wide(elementary::CosWide(x)); }
inline TReal RoundedArctan(TReal x) { return Wide(elementary::ArctanWide(ExtendedBitsOf(x))); }
inline TReal RoundedIntPower(double x, double n) {
    return Wide(elementary::IntPowerWide(x, static_cast<std::uint32_t>(n)));
}

inline constexpr TReal ReferenceEps = Eps;
inline constexpr TReal ReferencePi = PiExtended;
#endif

// To a double as the engine rounds a result: beyond the doubles the overflow fault.
inline double RoundReal(TReal v) {
    const double d = static_cast<double>(v);
    if (std::isinf(d)) throw OverflowFault();
    return d;
}

}  // namespace graph2d::testing
