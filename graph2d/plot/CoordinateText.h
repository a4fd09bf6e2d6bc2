#pragma once
// The text of the coordinate readout: a world point with as many decimals as the
// view's scale makes meaningful. Plain C++.

#include "graph2d/plot/Points.h"

#include <string>

namespace graph2d {

// The fewest decimals at which two neighbouring pixels read differently: the smallest
// d >= 0 with a pixel's world width 1/|scale| at least 10^-d, that is |scale| <= 10^d.
// Capped at MaxReadoutDecimals, beyond which a double carries no more digits.
inline constexpr int MaxReadoutDecimals = 17;
int MeaningfulDecimals(double pixelsPerUnit);

// "x = -4.52  y = 3.60": each value to the decimals of its own axis's scale; a value
// that rounds to zero reads without a sign.
std::string CoordinateText(const TWorldPoint& p, double scaleX, double scaleY);

}  // namespace graph2d
