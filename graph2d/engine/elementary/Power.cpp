// The general power a ^ b: whole exponents by repeated multiplication, the others as
// e^(b ln a) with ln a and the product rounded to long double, as each step's exact
// value would be.

#include <cstdint>

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/elementary/Exponential.h"
#include "graph2d/engine/elementary/Logarithm.h"
#include "graph2d/engine/elementary/Quadruple.h"
#include "graph2d/engine/elementary/Rounding.h"

namespace graph2d {

namespace {

// Our ln a lies within 1.01 units in its last place of the exact one rounded, so that
// the products with b differ by up to 2.01 |y| units of 2^-63 |y|, y = b ln a, and e^y
// by up to 4.02 |y| + 1.01 units of its own with our exp's error and the rounding.
// From |y| = 204 on the slack would cover every double; below, e^y is a normal double.
constexpr double FastPowerLimit = 204;

// e^(b ln a) for a > Eps. The slack goes through double: the x87's own conversion to an
// integer would switch its rounding mode, slowly, twice.
Extended PositiveBasePower(double a, double b) {
    const Extended y = Extended(b) * LnExtended(a);
    const double ay = std::fabs(static_cast<double>(y));
    if (!(ay < FastPowerLimit)) [[unlikely]]
        return elementary::PowerQuad(a, b);
    const Extended v = ExpExtended(y);
    if (elementary::NearMidpoint(v, 2 + static_cast<std::uint32_t>(5 * ay))) [[unlikely]]
        return elementary::PowerQuad(a, b);
    return v;
}

}  // namespace

const char* Power(double a, double b, bool zeroBasePowerIsZero, double& out) {
    const Extended absA = std::fabs(Extended(a));
    if (absA < Eps && b < 0)
        return messages::BadPowerBase;
    const std::int32_t n = NearestInt32(b);
    if (double(n) == b) {
        out = IntPower(n, a);
        return nullptr;
    }
    if (Extended(a) > Eps) {
        out = Round(PositiveBasePower(a, b));
        return nullptr;
    }
    if (zeroBasePowerIsZero && absA < Eps) {
        out = 0;
        return nullptr;
    }
    return messages::BadPowerBase;
}

}  // namespace graph2d
