#include "graph2d/plot/CoordinateText.h"

#include <cmath>
#include <cstdio>

namespace graph2d {
namespace {

// A value rounded to the decimals; "-0.00" reads "0.00". Far beyond the screen's
// world the fixed form would grow without bound: such a value is shown in exponent form.
std::string Number(double v, int decimals) {
    char text[64];
    if (std::fabs(v) >= 1e15) {
        std::snprintf(text, sizeof text, "%.*e", MaxReadoutDecimals - 1, v);
        return text;
    }
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string s = text;
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

// Powers of ten up to 10^22 are exact doubles, so the comparison is exact.
int MeaningfulDecimals(double pixelsPerUnit) {
    const double scale = std::fabs(pixelsPerUnit);
    double power = 1;
    int d = 0;
    while (d < MaxReadoutDecimals && !(scale <= power)) {
        power *= 10;
        ++d;
    }
    return d;
}

std::string CoordinateText(const TWorldPoint& p, double scaleX, double scaleY) {
    return "x = " + Number(p.x, MeaningfulDecimals(scaleX)) + "  y = " + Number(p.y, MeaningfulDecimals(scaleY));
}

}  // namespace graph2d
