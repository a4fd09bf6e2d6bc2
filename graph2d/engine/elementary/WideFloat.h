#pragma once
// The slow path in plain integer arithmetic, for builds without libquadmath (the web
// build, clang): each value computed to 192 bits, or 384 where those leave the
// rounding open, rounded to quadruple precision and from there to the x87 format, as
// libquadmath's value cast to long double is; below the normal range too, where that
// double rounding can differ from rounding the exact value once. The two agree unless
// libquadmath's own value is a unit of its last place off and that moves it across a
// rounding boundary of long double: for an argument not built to hit one, a chance
// below 2^-48.

#include <cstdint>

#include "graph2d/engine/elementary/ExtendedBits.h"

namespace graph2d::elementary {

// ln x for any double: -inf at zero, NaN below it.
TExtendedBits LnWide(double x);
// e^x for any x87 value: +inf past about 11356.5, x87 denormals below about -11355,
// and 0 once the value falls below half the least of them.
TExtendedBits ExpWide(TExtendedBits x);
// For every finite double, with the argument reduced exactly.
TExtendedBits SinWide(double x);
TExtendedBits CosWide(double x);
void SinCosWide(double x, TExtendedBits& sin, TExtendedBits& cos);
TExtendedBits ArctanWide(TExtendedBits x);
// x^n; x^0 = 1 for every x, NaN included.
TExtendedBits IntPowerWide(double x, std::uint32_t n);

}  // namespace graph2d::elementary
