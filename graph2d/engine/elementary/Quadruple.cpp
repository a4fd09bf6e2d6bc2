#include "graph2d/engine/elementary/Quadruple.h"

// libquadmath's functions, declared here: its header lies in GCC's own include folder,
// where clang (the fuzzing build) does not look.
extern "C" {
__float128 logq(__float128) noexcept;
__float128 expq(__float128) noexcept;
__float128 sinq(__float128) noexcept;
__float128 cosq(__float128) noexcept;
void sincosq(__float128, __float128*, __float128*) noexcept;
__float128 atanq(__float128) noexcept;
__float128 powq(__float128, __float128) noexcept;
}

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

void SinCosQuad(double x, Extended& sin, Extended& cos) {
    __float128 s, c;
    sincosq(x, &s, &c);
    sin = Rounded(s), cos = Rounded(c);
}

Extended IntPowerQuad(double x, std::uint32_t n) { return Rounded(powq(x, n)); }

}  // namespace graph2d::elementary
