#include "graph2d/engine/elementary/Quadruple.h"

#include <cmath>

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

// The same argument as last time on this thread. A plot asks for one argument many
// times in a row (an implicit curve's column keeps its x while y runs, a family keeps
// its k), and a slow value costs hundreds of nanoseconds. Equal with equal signs, so
// -0 and +0 stay apart; a NaN never matches and is simply computed again.
template <class T>
bool Same(T a, T b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// One remembered argument and its value per function and thread.
template <class TArgument, class TValue>
struct TLastValue {
    bool Known = false;
    TArgument Argument{};
    TValue Value{};

    template <class Compute>
    TValue Get(TArgument x, Compute compute) {
        if (!(Known && Same(x, Argument))) {
            Value = compute(x);
            Argument = x;
            Known = true;
        }
        return Value;
    }
};

struct TSinCos {
    Extended Sin, Cos;
};
}  // namespace

Extended LnQuad(double x) {
    thread_local TLastValue<double, Extended> last;
    return last.Get(x, [](double a) { return Rounded(logq(a)); });
}

Extended ExpQuad(Extended x) {
    thread_local TLastValue<Extended, Extended> last;
    return last.Get(x, [](Extended a) { return Rounded(expq(a)); });
}

// sinq and cosq reduce any argument exactly, in software.
Extended SinQuad(double x) {
    thread_local TLastValue<double, Extended> last;
    return last.Get(x, [](double a) { return Rounded(sinq(a)); });
}

Extended CosQuad(double x) {
    thread_local TLastValue<double, Extended> last;
    return last.Get(x, [](double a) { return Rounded(cosq(a)); });
}

Extended ArctanQuad(Extended x) {
    thread_local TLastValue<Extended, Extended> last;
    return last.Get(x, [](Extended a) { return Rounded(atanq(a)); });
}

void SinCosQuad(double x, Extended& sin, Extended& cos) {
    thread_local TLastValue<double, TSinCos> last;
    const TSinCos both = last.Get(x, [](double a) {
        __float128 s, c;
        sincosq(a, &s, &c);
        return TSinCos{Rounded(s), Rounded(c)};
    });
    sin = both.Sin, cos = both.Cos;
}

Extended IntPowerQuad(double x, std::uint32_t n) { return Rounded(powq(x, n)); }

}  // namespace graph2d::elementary
