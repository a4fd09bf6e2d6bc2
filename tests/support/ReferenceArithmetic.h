#pragma once
// The arithmetic in which tests work out what the formulas must give. On x86 it is the
// processor's own long double, the x87 format in hardware, so that a build whose Extended
// is the software type is held to the processor too. Elsewhere (the web build, whose long
// double is a quadruple) it is Extended itself, which the x86 builds hold to the
// processor bit for bit. Header only: the engine's tests use it without the rest of the
// support library.

#include <cmath>

#include "graph2d/engine/elementary/Extended.h"

#if defined(__x86_64__) || defined(__i386__)
#define PLANE_REFERENCE_IS_THE_X87 1
#endif

namespace graph2d::reference {

#if PLANE_REFERENCE_IS_THE_X87
using TReal = long double;

// Exact both ways: the same ten bytes.
inline TReal ToReal(Extended x) { return elementary::ToLongDouble(ExtendedBitsOf(x)); }
inline Extended FromReal(TReal x) { return ExtendedFromBits(elementary::FromLongDouble(x)); }
inline TReal Sqrt(TReal x) { return std::sqrt(x); }
inline TReal Fabs(TReal x) { return std::fabs(x); }
#else
using TReal = Extended;

inline TReal ToReal(Extended x) { return x; }
inline Extended FromReal(TReal x) { return x; }
inline TReal Sqrt(TReal x) { return graph2d::Sqrt(x); }
inline TReal Fabs(TReal x) { return graph2d::Fabs(x); }
#endif

}  // namespace graph2d::reference
