#pragma once
// The interpolation polynomial through a set of points, in Lagrange's form and in
// Real6: every product, difference and quotient is formed in extended precision and
// rounded when it is stored. With a rounding after every factor the result depends on
// the order of the factors and terms, which is therefore fixed: by index, upward.

#include "graph2d/plot/Points.h"
#include "nodrel/Real6.h"

#include <array>

namespace nodrel {

// The most points one polynomial goes through.
inline constexpr int MaxNodes = 21;
// Samples of one drawing: from the view's left edge on, the last one a step short of
// its right edge.
inline constexpr int SampleCount = 200;

struct TNodes {
    int N = 0;
    std::array<Real6, MaxNodes> X{}, Y{};
};

// The first n points of the list, rounded to Real6; 1 <= n <= MaxNodes.
TNodes TakeNodes(const graph2d::TPointList& points, int n);

// Two nodes with the same abscissa divide by zero: the zero-divide fault, or the
// invalid operation when the numerator is zero too. A weight or sum beyond the Real6
// range is the overflow fault.
Real6 LagrangeValue(const TNodes& nodes, Real6 x);

// samples[k] for k < SampleCount: x = x1 + k steps of (x2 - x1) / SampleCount, the
// step in Real6 and the abscissae accumulated in double precision; y the polynomial's
// value there. Either every sample is computed or a fault leaves through.
void SamplePolynomial(const TNodes& nodes, Real6 x1, Real6 x2, graph2d::TPointList& samples);

}  // namespace nodrel
