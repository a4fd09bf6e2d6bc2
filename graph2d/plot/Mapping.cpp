#include "graph2d/plot/Mapping.h"

#include "graph2d/engine/Fault.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace graph2d {
namespace {

std::int32_t ToPixel(Extended v, TPixelRounding rounding) {
    // In the default rounding mode, which nothing changes: ties to even.
    const Extended r = rounding == TPixelRounding::TiesToEven ? NearbyInt(v) : Trunc(v);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw InvalidOperationFault();
    return TruncToInt32(r);
}

// An infinite bound would give a zero scale and a NaN offset: refused before any use.
void CheckBounds(std::initializer_list<double> bounds) {
    for (const double b : bounds) {
        if (std::isnan(b)) throw InvalidOperationFault();
        if (std::isinf(b)) throw OverflowFault();
    }
}

}  // namespace

double StoreDouble(Extended v) {
    const double d = static_cast<double>(v);
    if (!std::isfinite(d)) throw OverflowFault();
    return d;
}

void TMapping::SetView(double x1, double x2, double y1, double y2, int width, int height) {
    CheckBounds({x1, x2, y1, y2});
    const Extended dx = static_cast<Extended>(x2) - x1, dy = static_cast<Extended>(y2) - y1;
    if (dx == 0 || dy == 0) throw ZeroDivideFault();
    // Into a copy first: a fault part-way leaves the old mapping whole.
    TMapping m = *this;
    m.ScaleX = StoreScale(width / dx);
    m.ScaleY = StoreScale(height / dy);
    m.OffsetX = StoreDouble(-static_cast<Extended>(x1) * m.ScaleX);
    m.OffsetY = StoreDouble(static_cast<Extended>(y2) * m.ScaleY);
    *this = m;
}

std::int32_t TMapping::ScreenX(double x) const {
    return ToPixel(static_cast<Extended>(ScaleX) * x + static_cast<Extended>(OffsetX), Rounding);
}

std::int32_t TMapping::ScreenY(double y) const {
    return ToPixel(static_cast<Extended>(OffsetY) - static_cast<Extended>(ScaleY) * y, Rounding);
}

double TMapping::WorldX(std::int32_t column) const {
    return StoreDouble(DivideOrFault(static_cast<Extended>(column) - OffsetX, ScaleX));
}

double TMapping::WorldY(std::int32_t row) const {
    return StoreDouble(DivideOrFault(static_cast<Extended>(OffsetY) - row, ScaleY));
}

}  // namespace graph2d
