#include "tesvik/Settings.h"

#include "graph2d/engine/Fault.h"
#include "graph2d/kit/PlainNumber.h"

#include <cmath>

namespace tesvik {

// A number too large for a double is no count either, rather than a fault.
std::optional<std::int32_t> ReadSegmentCount(const std::string& text) {
    double value = 0;
    try {
        value = graph2d::ReadPlainNumber(text);
    } catch (const graph2d::OverflowFault&) {
        return std::nullopt;
    }
    const double whole = std::trunc(value);
    if (!(whole >= 1 && whole <= MaxSegments)) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

int CountSamples(double x1, double x2, double h, int limit) {
    int n = 0;
    double x = x1;
    do {
        ++n;
        x += h;
    } while (!(x > x2) && n <= limit);
    return n;
}

}  // namespace tesvik
