#pragma once
// The slow path of the elementary functions: each value computed in quadruple precision
// (libquadmath, software arithmetic, so the same on every processor) and rounded once to
// Extended. That is the exact value rounded to Extended except where it lies
// within about 2^-112 of a midpoint between two Extended values, which no argument in
// billions has been seen to do. Out of line, so that the fast routines keep their long
// doubles in registers.

#include <cstdint>

#include "graph2d/engine/elementary/Extended.h"

namespace graph2d::elementary {

Extended LnQuad(double x);
Extended ExpQuad(Extended x);
Extended SinQuad(double x);
Extended CosQuad(double x);
Extended ArctanQuad(Extended x);
// Both at the price of one reduction.
void SinCosQuad(double x, Extended& sin, Extended& cos);

// x^n rounded to Extended.
Extended IntPowerQuad(double x, std::uint32_t n);

}  // namespace graph2d::elementary
