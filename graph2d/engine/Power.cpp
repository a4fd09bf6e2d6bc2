// The general power a ^ b: whole exponents by repeated multiplication, the others as
// e^(b ln a) with ln a and the product rounded to Extended, as each step's exact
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
// the products with b, y = b ln a, differ by up to 2.01 |y| 2^-63 with their roundings,
// and e^y by as many times itself, 1.01 times 2^-63 more with our exp's error and the
// rounding of the exact one. From |y| = 400 on that slack covers every double; below,
// e^y is a normal double.
constexpr Extended FastPowerLimit = 400;

// With ln a from quadruple precision y is exact, and only our exp's error is left.
[[gnu::noinline]] Extended DecidedPower(double a, double b) {
    const Extended y = Extended(b) * elementary::LnQuad(a);
    if (Fabs(y) < FastPowerLimit) {
        const Extended v = ExpExtended(y);
        if (!elementary::Undecided(v, elementary::FunctionSlack)) return v;
    }
    return elementary::ExpQuad(y);
}

// e^(b ln a) for a > Eps.
Extended PositiveBasePower(double a, double b) {
    const Extended y = Extended(b) * LnExtended(a);
    const Extended ay = Fabs(y);
    if (!(ay < FastPowerLimit)) [[unlikely]]
        return DecidedPower(a, b);
    const Extended v = ExpExtended(y);
    if (elementary::Undecided(v, 1.5 + 2.5 * ay)) [[unlikely]]
        return DecidedPower(a, b);
    return v;
}

}  // namespace

const char* Power(double a, double b, bool zeroBasePowerIsZero, double& out) {
    const Extended absA = Fabs(Extended(a));
    if (absA < Eps && b < 0) return messages::BadPowerBase;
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
