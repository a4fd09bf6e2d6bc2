#pragma once
// Readable test failures: colours print as (r, g, b).
#include "graph2d/raster/Color.h"

#include <ostream>

namespace graph2d {
inline void PrintTo(TColor c, std::ostream* os) {
    *os << "(" << int(c.R) << ", " << int(c.G) << ", " << int(c.B) << ")";
}
}  // namespace graph2d
