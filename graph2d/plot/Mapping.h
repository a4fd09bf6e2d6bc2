#pragma once
// The world-to-pixel mapping of a plot window: a view rectangle of the world plane
// laid onto a plot of width x height pixels. Computed in Extended (a 64-bit mantissa);
// a pixel that does not fit a signed 32-bit integer is the invalid-operation fault.
// Plain C++, so that every plot window, whatever its class, can hold one.

#include "graph2d/engine/elementary/Extended.h"
#include "graph2d/plot/Points.h"

#include <cstdint>

namespace graph2d {

// How a pixel value becomes a column or row: the nearest integer with a half going
// to the even one, or its integer part.
enum class TPixelRounding { TiesToEven, TowardZero };

// Rounds a value of the mapping to a double; beyond its range is the overflow fault.
double StoreDouble(Extended v);

// A window that keeps its scales in a narrower real sets StoreScale to its own
// conversion (which faults or gives 0 out of its range); the stored scale is then
// the one the offsets and every conversion use. A window with 6-byte reals, say:
//     TMapping Mapping{.Rounding = TPixelRounding::TowardZero, .StoreScale = AsReal6};
// with AsReal6 rounding to the 6-byte real and giving that value back as a double.
using TScaleStore = double (*)(Extended);

struct TMapping {
    double ScaleX = 0, ScaleY = 0;    // pixels per world unit along x and along y
    double OffsetX = 0, OffsetY = 0;  // the column of world x = 0, the row of world y = 0
    TPixelRounding Rounding = TPixelRounding::TiesToEven;
    TScaleStore StoreScale = StoreDouble;

    // Lays x1 ... x2 x y1 ... y2 onto the plot: x1 at column 0 and x2 at column width,
    // y2 at row 0 and y1 at row height. A bound that is not finite, equal bounds, or a
    // scale out of range is a fault, and the mapping stays as it was.
    void SetView(double x1, double x2, double y1, double y2, int width, int height);

    std::int32_t ScreenX(double x) const;
    std::int32_t ScreenY(double y) const;
    TPixelPoint ScreenPoint(const TWorldPoint& p) const { return {ScreenX(p.x), ScreenY(p.y)}; }

    // Back from a pixel to the world, not rounded to any grid.
    double WorldX(std::int32_t column) const;
    double WorldY(std::int32_t row) const;
};

}  // namespace graph2d
