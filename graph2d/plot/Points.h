#pragma once
// The points of the plot windows: world points in reals, pixel points in 32-bit
// columns and rows, and the fixed-size point lists the programs fill. Plain C++.

#include <array>
#include <cstdint>

namespace graph2d {

struct TWorldPoint {
    double x = 0, y = 0, z = 0;  // z is carried along, never read
};

struct TPixelPoint {
    std::int32_t x = 0, y = 0;  // column, row; row 0 at the top
    friend bool operator==(TPixelPoint, TPixelPoint) = default;
};

using TPointList = std::array<TWorldPoint, 801>;

}  // namespace graph2d
