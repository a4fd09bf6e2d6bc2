#pragma once
// Readable test failures: colours print as (r, g, b); points, sizes and rectangles of
// windows by their numbers.
#include "graph2d/platform/Geometry.h"
#include "graph2d/raster/Color.h"

#include <ostream>

namespace graph2d {
inline void PrintTo(TColor c, std::ostream* os) {
    *os << "(" << int(c.R) << ", " << int(c.G) << ", " << int(c.B) << ")";
}
inline void PrintTo(TPoint p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
inline void PrintTo(TSize s, std::ostream* os) { *os << s.Width << " x " << s.Height; }
inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << r.Width << " x " << r.Height << " at (" << r.Left << ", " << r.Top << ")";
}
}  // namespace graph2d
