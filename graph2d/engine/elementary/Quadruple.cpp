#include "graph2d/engine/elementary/Quadruple.h"

#include <quadmath.h>

namespace graph2d::elementary {

namespace {
// Long double converts to quadruple precision exactly; back, it rounds to nearest in
// software (libgcc), whatever the processor.
inline Extended Rounded(__float128 q) { return static_cast<Extended>(q); }
}  // namespace

Extended LnQuad(double x) { return Rounded(logq(x)); }
Extended ExpQuad(Extended x) { return Rounded(expq(x)); }
// sinq and cosq reduce any argument exactly, in software.
Extended SinQuad(double x) { return Rounded(sinq(x)); }
Extended CosQuad(double x) { return Rounded(cosq(x)); }
Extended ArctanQuad(Extended x) { return Rounded(atanq(x)); }

Extended PowerQuad(double a, double b) {
    const Extended y = Extended(b) * LnQuad(a);
    return ExpQuad(y);
}

Extended IntPowerQuad(double x, std::uint32_t n) { return Rounded(powq(x, n)); }

}  // namespace graph2d::elementary
